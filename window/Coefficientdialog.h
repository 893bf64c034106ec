#pragma once
// What the four coefficient dialogs share: a fixed border with only the system menu, the form font, an
// "OK" button that closes the dialog, and a close handler that writes the checked row back into the
// main window however the dialog is closed (the button, the close box or Escape).

#include <QDialog>
#include <string_view>

class QBoxLayout;
class QPushButton;

namespace balka {

class CoefficientDialog : public QDialog {
public:
    void done(int result) override;

protected:
    CoefficientDialog(QWidget* parent, const char* objectName, std::string_view caption);

    // Writes the dialog's choice back into the main window.
    virtual void FormClose() = 0;

    // Puts the "OK" button at the bottom right of the layout.
    QPushButton& AddOkButton(QBoxLayout& layout);
};

}  // namespace balka
