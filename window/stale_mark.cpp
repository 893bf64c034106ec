#include "window/stale_mark.h"

#include <QLabel>
#include <QTextBrowser>

namespace balka {

TStaleMark::TStaleMark(QTextBrowser& pane) : Label(new QLabel(Text(), pane.viewport())) {
    Label->setObjectName("LabelStale");
    Label->setStyleSheet(
        "QLabel { background: #FFF4C0; color: #A00000; border: 1px solid #A00000; padding: 1px 6px; }");
    Label->adjustSize();
    Label->move(4, 4);
    Label->hide();
}

void TStaleMark::PageShown() {
    HasPage = true;
    Label->hide();
}

void TStaleMark::PageCleared() {
    HasPage = false;
    Label->hide();
}

void TStaleMark::InputChanged() {
    if (HasPage) {
        Label->show();
        Label->raise();
    }
}

bool TStaleMark::IsShown() const {
    return !Label->isHidden();
}

}  // namespace balka
