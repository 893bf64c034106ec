#pragma once
// What the four coefficient dialogs share: a fixed border with only the system menu, the form font, the
// "OK" and "Отмена" buttons, and a close handler that writes the checked row back into the main window when
// the dialog is accepted. "Отмена", Escape and the close box discard: the main window keeps what the user
// typed there, and the dialog is as it was opened. A dialog whose values the user can also type into the
// main window opens on the row that has the typed values, or says that none has them and what "OK" would do.
// The dialog's form scrolls when the screen has no room for it.

#include <QDialog>
#include <functional>
#include <string_view>

class QBoxLayout;
class QLabel;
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
    // Checks the row with the values the main window shows, when the user can type them there; called as the
    // dialog opens, after its choice has been kept for "Отмена".
    virtual void OpenOnMainWindowValues() {}

    // The form the dialog's controls go on, and its vertical layout, with the margins of a window.
    QWidget& Form() const { return *Form_; }
    QBoxLayout& FormLayout() const { return *FormLayout_; }
    // Puts the note on the main window's values and the "OK" and "Отмена" buttons at the bottom of the
    // layout; returns "OK".
    QPushButton& AddButtons(QBoxLayout& layout);
    // The note over the buttons, as rich text: what "OK" would replace in the main window; hidden when empty.
    void ShowTypedValuesNote(const QString& note);
    // Gives the form a fixed size of at least the given one, and the dialog that size where it fits.
    void FixFormSize(int width, int height);

    void showEvent(QShowEvent* event) override;

private:
    QWidget* Form_;
    QBoxLayout* FormLayout_;
    QLabel* TypedValuesNote = nullptr;
    ScreenFit* Fitter;
    std::function<void()> RestoreOpeningChoice;
};

}  // namespace balka
