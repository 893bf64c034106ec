/*
 * Tables wider than the pane's room give up their fixed column widths, and tables that fit stay
 * untouched. FitPaneTables works out the room, and FitTables walks the frame tree depth first, so
 * inner tables are handled before the table that holds them.
 */
#include "window/pane_tables.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>

namespace balka {

namespace {

bool HasFixedColumns(const QTextTableFormat& format) {
    for (const QTextLength& width : format.columnWidthConstraints()) {
        if (width.type() == QTextLength::FixedLength) {
            return true;
        }
    }
    return false;
}

// Each table's width is measured by the layout's bounding rectangle, and that width is compared
// with the same room at every depth.
void FitTables(QTextFrame& frame, const QAbstractTextDocumentLayout& layout, qreal room) {
    for (QTextFrame* child : frame.childFrames()) {
        FitTables(*child, layout, room);
        auto* table = qobject_cast<QTextTable*>(child);
        if (table == nullptr) {
            continue;
        }
        QTextTableFormat format = table->format();
        // A table with only percentage or variable columns is left alone, as is one whose laid-out
        // width fits the room.
        if (!HasFixedColumns(format) || layout.frameBoundingRect(table).width() <= room) {
            continue;
        }
        QList<QTextLength> widths = format.columnWidthConstraints();
        for (QTextLength& width : widths) {
            if (width.type() == QTextLength::FixedLength) {
                // A default QTextLength is variable, so the column then sizes to its contents and
                // wraps between words.
                width = QTextLength();
            }
        }
        format.setColumnWidthConstraints(widths);
        table->setFormat(format);
    }
}

}  // namespace

void FitPaneTables(QTextBrowser& pane) {
    QTextDocument& page = *pane.document();
    // The width the page is laid out to: the pane's, less the page's own margins.
    const qreal room = page.textWidth() > 0 ? page.textWidth() - 2 * page.documentMargin()
                                            : pane.viewport()->width() - 2 * page.documentMargin();
    FitTables(*page.rootFrame(), *page.documentLayout(), room);
}

}  // namespace balka
