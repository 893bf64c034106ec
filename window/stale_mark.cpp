#include "window/stale_mark.h"

#include <QHBoxLayout>
#include <QLabel>

#include "window/form_style.h"

namespace balka {

TStaleMark::TStaleMark(QLabel& paneHeader) : Label(new QLabel(Text(), &paneHeader)) {
    Label->setObjectName("LabelStale");
    // The form's font, smaller than the header's caption: the mark leaves the caption its room.
    Label->setFont(formstyle::FormFont());
    Label->setStyleSheet(
        "QLabel { background: #FFF4C0; color: #A00000; border: 1px solid #A00000; padding: 1px 6px; }");
    // The header's caption is its own text, at the left; the layout keeps the mark at the right end.
    auto* layout = new QHBoxLayout(&paneHeader);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->addStretch();
    layout->addWidget(Label, 0, Qt::AlignVCenter);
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
