#pragma once
// FAbout: what the program does and does not check, the authors' disclaimer, and where to order the
// beams (the e-mail label starts a new mail message).

#include <QDialog>

namespace balka {

class DesktopOpener;
class ClickableLabel;

class TFAbout : public QDialog {
public:
    TFAbout(QWidget* parent, DesktopOpener& opener);

    ClickableLabel& Label4() const { return *Label4_; }

private:
    void Label4Click();

    DesktopOpener& Opener;
    ClickableLabel* Label4_;
};

}  // namespace balka
