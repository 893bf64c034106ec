#pragma once
// The mark on the result pane that says its page no longer matches the inputs: shown when an input
// changes after "Проверка" or "Подбор" has shown its page, gone with the next command's page.

#include <QString>

class QLabel;
class QTextBrowser;

namespace balka {

class TStaleMark {
public:
    // The mark lies over the top of the pane's page; the pane owns it.
    explicit TStaleMark(QTextBrowser& pane);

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
