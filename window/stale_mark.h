#pragma once
// The mark that says the result pane's page no longer matches the inputs: shown when an input changes
// after "Проверка" or "Подбор" has shown its page, gone with the next command's page. It stands at the
// right end of the pane's header, where it hides neither the page nor the header's caption.

#include <QString>

class QLabel;

namespace balka {

class TStaleMark {
public:
    // The header owns the mark.
    explicit TStaleMark(QLabel& paneHeader);

    // A command has shown its page.
    void PageShown();
    // The pane shows something that is not a command's page (a notice, nothing).
    void PageCleared();
    // An input of the window changed.
    void InputChanged();

    bool IsShown() const;
    static QString Text() { return QStringLiteral("исходные данные изменены"); }

private:
    QLabel* Label;
    bool HasPage = false;
};

}  // namespace balka
