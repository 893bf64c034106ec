#pragma once
// FAbout: the program's name and version, what it checks and by which codes, the authors' disclaimer and
// the copyright line.

#include <QDialog>

namespace balka {

class TFAbout : public QDialog {
public:
    explicit TFAbout(QWidget* parent);
};

}  // namespace balka
