#pragma once
// A numeric edit 70 pixels wide with its caption on the right, 6 pixels apart. The edit carries the
// control's name too, so that both the pair and its edit can be found by it.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace balka {

class LabeledEdit : public QWidget {
public:
    static constexpr int kEditWidth = 70;
    static constexpr int kLabelSpacing = 6;

    LabeledEdit(QWidget* parent, const char* objectName, const QString& caption, const QString& text);

    QLineEdit& Edit() const { return *Edit_; }
    QLabel& Label() const { return *Label_; }
    QString text() const;
    void setText(const QString& text);

private:
    QLineEdit* Edit_;
    QLabel* Label_;
};

}  // namespace balka
