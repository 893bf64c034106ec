#pragma once
// What the four coefficient dialogs share: a fixed border with only the system menu, the form font, an
// "OK" button that closes the dialog, and a close handler that writes the checked row back into the
// main window when the dialog is closed by "OK" or by the close box. Escape cancels: the main window
// keeps what the user typed there, and the dialog is as it was opened. The dialog's form scrolls when the
// screen has no room for it.

#include <QDialog>
#include <functional>
#include <string_view>

class QBoxLayout;
class QCloseEvent;
class QPushButton;
class QShowEvent;

namespace balka {

class ScreenFit;

class CoefficientDialog : public QDialog {
public:
    void done(int result) override;

protected:
    CoefficientDialog(QWidget* parent, const char* objectName, std::string_view caption);

    // Writes the dialog's choice back into the main window.
    virtual void FormClose() = 0;
    // What puts the dialog's choice back as it is now.
    virtual std::function<void()> ChoiceRestorer() = 0;

    // The form the dialog's controls go on, and its vertical layout, with the margins of a window.
    QWidget& Form() const { return *Form_; }
    QBoxLayout& FormLayout() const { return *FormLayout_; }
    // Puts the "OK" button at the bottom right of the layout.
    QPushButton& AddOkButton(QBoxLayout& layout);
    // Gives the form a fixed size of at least the given one, and the dialog that size where it fits.
    void FixFormSize(int width, int height);

    // The close box (and the window menu's "Close") comes here before rejecting, Escape does not.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* Form_;
    QBoxLayout* FormLayout_;
    ScreenFit* Fitter;
    bool ClosingByCloseBox = false;
    std::function<void()> RestoreOpeningChoice;
};

}  // namespace balka
