#include "window/pane_page.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <utility>
#include <vector>

namespace balka {

namespace {

// The padding a table's cells keep on a narrow pane.
constexpr qreal kLeastPadding = 1.5;

bool HasFixedColumns(const QTextTableFormat& format) {
    for (const QTextLength& width : format.columnWidthConstraints()) {
        if (width.type() == QTextLength::FixedLength) {
            return true;
        }
    }
    return false;
}

void FitTables(QTextFrame& frame, const QAbstractTextDocumentLayout& layout, qreal room) {
    for (QTextFrame* child : frame.childFrames()) {
        FitTables(*child, layout, room);
        auto* table = qobject_cast<QTextTable*>(child);
        if (table == nullptr) {
            continue;
        }
        QTextTableFormat format = table->format();
        if (layout.frameBoundingRect(table).width() <= room) {
            continue;
        }
        if (HasFixedColumns(format)) {
            QList<QTextLength> widths = format.columnWidthConstraints();
            for (QTextLength& width : widths) {
                if (width.type() == QTextLength::FixedLength) {
                    width = QTextLength();
                }
            }
            format.setColumnWidthConstraints(widths);
            table->setFormat(format);
        }
        // A table that takes the width it is given is laid out to the pane with its rules outside it: it is
        // given the pane's width less its rules. Where its words side by side need more still, its cells give
        // up a little of their padding, keeping a pixel between every word and its rule.
        if (layout.frameBoundingRect(table).width() > room &&
            format.width().type() != QTextLength::FixedLength) {
            format.setWidth(
                QTextLength(QTextLength::FixedLength, room - 2 * (format.border() + format.margin())));
            table->setFormat(format);
        }
        if (layout.frameBoundingRect(table).width() > room && format.cellPadding() > kLeastPadding) {
            format.setCellPadding(kLeastPadding);
            table->setFormat(format);
        }
    }
}

// Each picture of the page at its own size where it fits, else as wide as the room with its proportions.
void FitPictures(QTextDocument& page, qreal room) {
    std::vector<std::pair<int, QTextImageFormat>> changes;  // position, new format
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) {
                continue;
            }
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage picture =
                page.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (picture.isNull()) {
                continue;
            }
            const qreal width = picture.width() / picture.devicePixelRatio();
            const qreal height = picture.height() / picture.devicePixelRatio();
            const qreal scale = width > room && room > 0 ? room / width : 1.0;
            if (format.width() == width * scale && format.height() == height * scale) {
                continue;
            }
            format.setWidth(width * scale);
            format.setHeight(height * scale);
            changes.emplace_back(fragment.position(), format);
        }
    }
    QTextCursor cursor(&page);
    for (const auto& [position, format] : changes) {
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

}  // namespace

void FitPanePage(QTextBrowser& pane) {
    if (!pane.isVisible()) {
        return;  // laid out to no width yet: it is fitted once shown
    }
    QTextDocument& page = *pane.document();
    // The width the page is laid out to: the pane's, less the page's own margins.
    const qreal room = pane.viewport()->width() - 2 * page.documentMargin();
    FitPictures(page, room);
    FitTables(*page.rootFrame(), *page.documentLayout(), room);
}

}  // namespace balka
