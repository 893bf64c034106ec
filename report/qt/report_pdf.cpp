#include "report/qt/report_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextOption>
#include <QTextTable>
#include <QThread>
#include <algorithm>
#include <barrier>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/parallel_indices.h"
#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/formula_to_picture.h"
#include "output/qt/drawing_painter.h"
#include "output/qt/qt_formula_canvas.h"
#include "output/temporary_names.h"
#include "report/qt/painter_formula_canvas.h"
#include "report/qt/pdf_join.h"
#include "report/report_commands.h"
#include "report/scheme_picture.h"
#include "report/title_block.h"

namespace balka {

namespace pdf {

// The report is laid out in the pixels of a browser (96 to the inch), as wide as its data tables; each page
// scales that to the width between its margins.
constexpr qreal kLayoutWidth = 695;
constexpr qreal kLayoutDpi = 96;

// The page, mm: A4 with its margins; the header and the footer stand in the top and bottom margins.
constexpr qreal kLeftMargin = 20;
constexpr qreal kRightMargin = 10;
constexpr qreal kTopMargin = 20;
constexpr qreal kBottomMargin = 20;
constexpr qreal kHeaderBaseline = 13;  // from the top edge
constexpr qreal kFooterBaseline = 12;  // from the bottom edge
constexpr qreal kMarginTextPoints = 9;

// A formula in the text: the object type and the property holding k of its picture f<k>.bmp.
constexpr int kFormulaObject = QTextFormat::UserObject + 1;
constexpr int kFormulaNumber = QTextFormat::UserProperty + 1;
// The scheme of the beam in the text.
constexpr int kSchemeObject = QTextFormat::UserObject + 2;

// The formulas of the report laid out for their pictures, drawn into the text as vectors.
class FormulaObjects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    FormulaObjects(const std::vector<std::string>& markup, const frm::TQtFormulaFonts& fonts) : Fonts(fonts) {
        Formulas.reserve(markup.size());
        for (const std::string& formula : markup) {
            Formulas.push_back(std::make_unique<frm::TFormulaToPicture>(formula, fonts));
        }
    }

    // Whether f<number>.bmp is one of the formulas.
    bool Has(int number) const { return number >= 1 && static_cast<std::size_t>(number) <= Formulas.size(); }

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        const frm::TFormulaToPicture& formula = Of(format);
        return QSizeF(formula.PictureWidth(), formula.PictureHeight());
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        painter->save();
        painter->translate(rect.topLeft());
        TPainterFormulaCanvas canvas(Fonts, *painter);
        Of(format).Draw(canvas);
        painter->restore();
    }

private:
    const frm::TFormulaToPicture& Of(const QTextFormat& format) const {
        return *Formulas.at(static_cast<std::size_t>(format.intProperty(kFormulaNumber) - 1));
    }

    const frm::TQtFormulaFonts& Fonts;
    std::vector<std::unique_ptr<frm::TFormulaToPicture>> Formulas;
};

// The scheme of the beam drawn into the text as vectors, at the size of its picture in the report.
class SchemeObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit SchemeObject(const Drawing& scheme) : Scheme(scheme) {}

    bool Has() const { return Scheme.Width > 0 && Scheme.Height > 0; }

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override {
        return QSizeF(Scheme.Width, Scheme.Height) * kReportSchemeScale;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat&) override {
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(kReportSchemeScale, kReportSchemeScale);
        PaintDrawingOn(*painter, Scheme);
        painter->restore();
    }

private:
    const Drawing& Scheme;
};

namespace {

constexpr QChar kLineBreak(QChar::LineSeparator);  // <br> inside a paragraph

// k of a formula picture's name f<k>.bmp, or 0.
int FormulaNumber(const QString& name) {
    if (!IsFormulaPictureName(std::filesystem::path(name.toStdU16String()))) {
        return 0;
    }
    return name.mid(1, name.size() - 5).toInt();
}

// Every picture of a formula becomes its formula, and the scheme's picture its drawing, drawn as vectors;
// every other picture is read from the report folder into the document.
void PlacePictures(QTextDocument& document, const FormulaObjects& formulas, const SchemeObject& scheme,
                   const THeldReport* held, const std::filesystem::path& target) {
    std::vector<std::pair<int, int>> formulaPlaces;  // position in the text, k
    std::vector<int> schemePlaces;
    QStringList pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) {
                continue;
            }
            const QString name = fragment.charFormat().toImageFormat().name();
            const int number = FormulaNumber(name);
            if (formulas.Has(number)) {
                for (int i = 0; i < fragment.length(); ++i) {
                    formulaPlaces.emplace_back(fragment.position() + i, number);
                }
            } else if (scheme.Has() && name == QLatin1String(kSchemePictureName)) {
                for (int i = 0; i < fragment.length(); ++i) {
                    schemePlaces.push_back(fragment.position() + i);
                }
            } else if (!pictures.contains(name)) {
                pictures.append(name);
            }
        }
    }
    QTextCursor cursor(&document);
    for (const auto& [position, number] : formulaPlaces) {
        QTextCharFormat formula;
        formula.setObjectType(kFormulaObject);
        formula.setProperty(kFormulaNumber, number);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(formula);
    }
    for (const int position : schemePlaces) {
        QTextCharFormat drawing;
        drawing.setObjectType(kSchemeObject);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(drawing);
    }
    for (const QString& name : pictures) {
        if (held == nullptr) {
            throw FileWriteError(
                target, "документ показывает рисунок «" + name.toStdString() + "», а папки с ним нет",
                "Выполните проверку снова.");
        }
        const std::string bytes = held->Read(name.toStdString());
        QImage image;
        if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                static_cast<int>(bytes.size()))) {
            throw FileWriteError(target, "не удалось прочитать рисунок отчета «" + name.toStdString() + "»",
                                 "Выполните проверку снова.");
        }
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
}

// Whether the paragraph lies in the text itself, not in a table.
bool InText(const QTextDocument& document, const QTextBlock& block) {
    return document.frameAt(block.position()) == document.rootFrame();
}

// A browser ends a paragraph at a line break that ends it, where Qt starts an empty line: the last line
// break of each paragraph of the text goes.
void DropClosingLineBreaks(QTextDocument& document) {
    std::vector<int> closing;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (InText(document, block) && block.text().endsWith(kLineBreak)) {
            closing.push_back(block.position() + block.length() - 2);
        }
    }
    QTextCursor cursor(&document);
    for (auto it = closing.rbegin(); it != closing.rend(); ++it) {
        cursor.setPosition(*it);
        cursor.deleteChar();
    }
}

// Gives each heading a paragraph of its own: the HTML reader puts a picture or text that follows a heading
// directly into the heading's paragraph.
void SeparateHeadings(QTextDocument& document) {
    std::vector<int> breaks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) {
            continue;
        }
        const QString text = block.text();
        for (int i = 1; i < text.size(); ++i) {
            if (text[i] == kLineBreak || text[i] == QChar::ObjectReplacementCharacter) {
                breaks.push_back(block.position() + i);
                break;
            }
        }
    }
    // From the end, so that the positions found stay right.
    QTextCursor cursor(&document);
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) {
        cursor.setPosition(*it);
        if (document.characterAt(*it) == kLineBreak) {
            cursor.deleteChar();
        }
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
}

// The text of a paragraph without the line breaks that end it.
QString TrimmedText(const QTextBlock& block) {
    QString text = block.text();
    while (text.endsWith(kLineBreak)) {
        text.chop(1);
    }
    return text;
}

// Whether every character of the text from start to end (positions in the document) is bold.
bool AllBold(const QTextBlock& block, int start, int end) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const bool overlaps = fragment.position() < end && fragment.position() + fragment.length() > start;
        if (overlaps && fragment.charFormat().fontWeight() < QFont::Bold) {
            return false;
        }
    }
    return true;
}

// The lines of the text that stay on the page of what follows them become paragraphs of their own: the line
// that introduces a picture or a table (the last line of the text before it), and a line all in bold, which
// heads what follows it ("Пролет А."). Returns their starts. Only line breaks give way to paragraph
// separators, so every position in the text stays as it was.
std::vector<int> SeparateLinesKeptWithNext(QTextDocument& document) {
    std::vector<int> starts;
    std::vector<int> breaks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!InText(document, block) || block.blockFormat().headingLevel() > 0) {
            continue;
        }
        const QString text = block.text();
        const qsizetype textEnd = TrimmedText(block).size();
        const QTextBlock next = block.next();
        const bool beforePicture =
            next.isValid() &&
            (next.text().startsWith(QChar::ObjectReplacementCharacter) || !InText(document, next));
        for (qsizetype start = 0; start < textEnd;) {
            qsizetype end = text.indexOf(kLineBreak, start);
            if (end < 0) {
                end = text.size();
            }
            const qsizetype object = text.indexOf(QChar::ObjectReplacementCharacter, start);
            const bool hasText = end > start && (object < 0 || object >= end);
            const bool last = end >= textEnd;
            const int at = block.position() + static_cast<int>(start);
            const int stop = block.position() + static_cast<int>(end);
            if (hasText && ((last && beforePicture) || AllBold(block, at, stop))) {
                starts.push_back(at);
                if (start > 0) {
                    breaks.push_back(at - 1);
                }
                if (!last) {
                    breaks.push_back(stop);
                }
            }
            start = end + 1;
        }
    }
    // A line break between two such lines is found twice.
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    QTextCursor cursor(&document);
    for (const int position : breaks) {
        const QTextBlockFormat format = document.findBlock(position).blockFormat();
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.insertBlock(format, QTextCharFormat());
    }
    return starts;
}

// Headings, and the lines kept with what follows them, in the order of the text: the paragraphs that stay on
// the page of what follows them.
std::vector<QTextBlock> KeptWithNext(QTextDocument& document) {
    DropClosingLineBreaks(document);
    SeparateHeadings(document);
    const std::vector<int> lines = SeparateLinesKeptWithNext(document);
    std::vector<QTextBlock> kept;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if ((block.blockFormat().headingLevel() > 0 && InText(document, block)) ||
            std::binary_search(lines.begin(), lines.end(), block.position())) {
            kept.push_back(block);
        }
    }
    return kept;
}

// A data table without header rows of its own repeats its first row, the head of its columns, on each page.
void RepeatTableHeads(QTextFrame& frame) {
    for (QTextFrame* child : frame.childFrames()) {
        RepeatTableHeads(*child);
        auto* table = qobject_cast<QTextTable*>(child);
        if (table == nullptr) {
            continue;
        }
        QTextTableFormat format = table->format();
        if (format.border() > 0 && format.headerRowCount() == 0 && table->rows() > 2) {
            format.setHeaderRowCount(1);
            table->setFormat(format);
        }
    }
}

// The document is laid out as one long page; the pages are stretches of it, cut between lines and between
// the rows of tables, never through them.

// A table as the pages see it: its rows' tops, and the rows of its head.
struct TableRows {
    qreal Top = 0;
    std::vector<qreal> RowTops;  // RowTops[0] is Top; one more than the rows: the last is the table's bottom
    int HeaderRows = 0;

    // The head's stretch, from the table's top to the first row below it.
    qreal HeadBottom() const { return RowTops[static_cast<std::size_t>(HeaderRows)]; }
};

// A place where a page may end, and whether it may end there.
struct CutPlace {
    qreal Y = 0;
    bool Allowed = true;
};

// A page: the stretch of the document it shows and, when it continues a table with a head, that head above
// it.
struct PageStretch {
    qreal Top = 0;
    qreal Bottom = 0;
    const TableRows* Head = nullptr;
};

qreal CellPadding(const QTextTable& table, const QTextTableCell& cell, QTextFormat::Property side) {
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    return format.hasProperty(side) ? format.doubleProperty(side) : table.format().cellPadding();
}

// The rows of a table that stands below top. Qt's rectangle of a table frame does not match what it draws;
// the rows are found from their cells' text: a rule between rows lies centred below the padding under the
// tallest cell above it, and a row starts below that rule.
TableRows RowsOf(const QTextTable& table, const QAbstractTextDocumentLayout& layout, qreal top) {
    TableRows rows;
    rows.Top = top;
    rows.HeaderRows = std::min(table.format().headerRowCount(), table.rows() - 1);
    rows.RowTops.assign(static_cast<std::size_t>(table.rows()) + 1, top);
    const qreal rule = table.format().border();
    for (int row = 0; row < table.rows(); ++row) {
        qreal bottom = rows.RowTops[static_cast<std::size_t>(row)];
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() + cell.rowSpan() - 1 != row || cell.column() != column) {
                continue;
            }
            const QTextBlock last = cell.lastCursorPosition().block();
            bottom = std::max(bottom, layout.blockBoundingRect(last).bottom() +
                                          CellPadding(table, cell, QTextFormat::TableCellBottomPadding) +
                                          rule / 2);
        }
        rows.RowTops[static_cast<std::size_t>(row) + 1] = bottom;
    }
    return rows;
}

// Whether a cell of the table runs from the row above into the row.
bool SpansInto(const QTextTable& table, int row) {
    for (int column = 0; column < table.columns(); ++column) {
        if (table.cellAt(row, column).row() < row) {
            return true;
        }
    }
    return false;
}

// The places where pages may end, down the document, and its tables. A page may end before any line of the
// text and between the rows of a table, except inside a kept paragraph, right after it (it stays with what
// follows), inside or right after the head of a table, and between rows that a cell spans.
std::vector<CutPlace> CutPlaces(const QTextDocument& document, const std::vector<QTextBlock>& kept,
                                std::vector<TableRows>& tables) {
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    std::vector<int> keptStarts;
    for (const QTextBlock& block : kept) {
        keptStarts.push_back(block.position());
    }
    std::vector<CutPlace> places;
    bool afterKept = false;
    qreal bottom = 0;  // of what is placed so far
    const auto add = [&](qreal y, bool allowed) {
        places.push_back({y, allowed && !afterKept});
        afterKept = false;
    };
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            // A table starts right below what stands before it.
            add(bottom, true);
            if (const auto* table = qobject_cast<QTextTable*>(frame)) {
                tables.push_back(RowsOf(*table, layout, bottom));
                const TableRows& rows = tables.back();
                for (int row = 1; row < table->rows(); ++row) {
                    add(rows.RowTops[static_cast<std::size_t>(row)],
                        row > rows.HeaderRows && !SpansInto(*table, row));
                }
                bottom = rows.RowTops.back();
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        const QTextLayout* lines = block.layout();
        const bool keep = std::binary_search(keptStarts.begin(), keptStarts.end(), block.position());
        const qreal top = layout.blockBoundingRect(block).top();
        for (int line = 0; lines != nullptr && line < lines->lineCount(); ++line) {
            const QTextLine text = lines->lineAt(line);
            add(top + text.y(), line == 0 || !keep);
            bottom = top + text.y() + text.height();
        }
        afterKept = keep;
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const CutPlace& a, const CutPlace& b) { return a.Y < b.Y; });
    return places;
}

// Fills pages of the height given down the document: each ends at the lowest place it may end that fits,
// or where anything may end when nothing fits so, or where the page is full when not even that.
std::vector<PageStretch> Pages(const std::vector<CutPlace>& places, const std::vector<TableRows>& tables,
                               qreal documentHeight, qreal pageHeight) {
    std::vector<PageStretch> pages;
    qreal top = 0;
    while (pages.empty() || top < documentHeight - 0.5) {
        PageStretch page{top, documentHeight, nullptr};
        for (const TableRows& table : tables) {
            // A page that starts between rows of a table below its head shows the head first, unless the head
            // would take much of the page.
            const bool amongRows =
                std::any_of(table.RowTops.begin() + table.HeaderRows + 1, table.RowTops.end() - 1,
                            [top](qreal row) { return std::abs(row - top) < 0.5; });
            if (table.HeaderRows > 0 && amongRows && table.HeadBottom() - table.Top < pageHeight / 3) {
                page.Head = &table;
            }
        }
        const qreal room = pageHeight - (page.Head != nullptr ? page.Head->HeadBottom() - page.Head->Top : 0);
        const qreal limit = top + room;
        if (limit < documentHeight) {
            qreal best = -1;
            qreal any = -1;
            for (const CutPlace& place : places) {
                if (place.Y > top + 0.5 && place.Y <= limit) {
                    any = place.Y;
                    if (place.Allowed) {
                        best = place.Y;
                    }
                }
            }
            page.Bottom = best > 0 ? best : any > 0 ? any : limit;
        }
        pages.push_back(page);
        top = page.Bottom;
    }
    return pages;
}

// The running header: the object and element on the left, who made and checked the design on the right.
struct RunningHeader {
    QString Left;
    QString Right;
};

// The running header (when there is one) over a rule, and the page number.
void DrawMargins(QPainter& painter, const QRectF& body, qreal unitsPerMm, const RunningHeader& header,
                 int page, int pages) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(kMarginTextPoints);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 0.2 * unitsPerMm));
    const QFontMetricsF metrics(font, painter.device());
    if (!header.Left.isEmpty() || !header.Right.isEmpty()) {
        const qreal baseline = kHeaderBaseline * unitsPerMm;
        // The names stay whole; the object and element give way where the line is short.
        const qreal right = std::min(metrics.horizontalAdvance(header.Right), body.width());
        painter.drawText(QPointF(body.right() - right, baseline),
                         metrics.elidedText(header.Right, Qt::ElideRight, right));
        const qreal gap = header.Right.isEmpty() ? 0 : 5 * unitsPerMm;
        painter.drawText(
            QPointF(body.left(), baseline),
            metrics.elidedText(header.Left, Qt::ElideRight, std::max<qreal>(body.width() - right - gap, 0)));
        const qreal rule = baseline + metrics.descent() + 0.8 * unitsPerMm;
        painter.drawLine(QPointF(body.left(), rule), QPointF(body.right(), rule));
    }
    const QString number = QStringLiteral("стр. %1 из %2").arg(page).arg(pages);
    const qreal baseline = body.bottom() + (kBottomMargin - kFooterBaseline) * unitsPerMm;
    painter.drawText(QPointF(body.right() - metrics.horizontalAdvance(number), baseline), number);
}

// The stretch of the document from top to bottom at the height y of the page's body.
void DrawStretch(QPainter& painter, const QRectF& body, qreal scale, QTextDocument& document, qreal top,
                 qreal bottom, qreal y) {
    painter.save();
    painter.translate(body.topLeft());
    painter.scale(scale, scale);
    painter.translate(0, y - top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    // The layout draws every line and table cell that touches its clip, and a line cut off by the painter
    // would still be text of the page: the layout's clip stops short of what only touches the stretch.
    // Sideways, whatever sticks out of the margins.
    constexpr qreal kHair = 0.01;
    painter.setClipRect(QRectF(-kLayoutWidth, top, 3 * kLayoutWidth, bottom - top));
    context.clip = QRectF(-kLayoutWidth, top + kHair, 3 * kLayoutWidth, bottom - top - 2 * kHair);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The body of a page between its margins, in the writer's units, and the scale from the layout's pixels.
struct PageFrame {
    QRectF Body;
    qreal UnitsPerMm = 1;
    qreal Scale = 1;
    qreal PageHeight = 0;  // of the body, in the layout's pixels
};

PageFrame FrameOf(const QPdfWriter& writer) {
    PageFrame frame;
    frame.UnitsPerMm = writer.resolution() / 25.4;
    const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    frame.Body = QRectF(kLeftMargin * frame.UnitsPerMm, kTopMargin * frame.UnitsPerMm,
                        (paper.width() - kLeftMargin - kRightMargin) * frame.UnitsPerMm,
                        (paper.height() - kTopMargin - kBottomMargin) * frame.UnitsPerMm);
    frame.Scale = frame.Body.width() / kLayoutWidth;
    frame.PageHeight = frame.Body.height() / frame.Scale;
    return frame;
}

// One report laid out and cut into pages, ready to be drawn page by page.
class PagedReport {
public:
    PagedReport(const PrintableReport& report, const std::filesystem::path& target,
                const frm::TQtFormulaFonts& fonts, const PageFrame& frame)
        : LayoutDevice(1, 1, QImage::Format_RGB32),
          Formulas(report.Report.Formulas, fonts),
          Scheme(report.Report.Scheme),
          Header{FromUtf8(report.RunningHeader), FromUtf8(report.RunningSigners)} {
        // Laid out at the browser's 96 dpi whatever the screen, so that the pages come out the same
        // everywhere.
        LayoutDevice.setDotsPerMeterX(static_cast<int>(std::lround(kLayoutDpi / 0.0254)));
        LayoutDevice.setDotsPerMeterY(static_cast<int>(std::lround(kLayoutDpi / 0.0254)));
        Document.setUndoRedoEnabled(false);
        Document.documentLayout()->setPaintDevice(&LayoutDevice);
        Document.documentLayout()->registerHandler(kFormulaObject, &Formulas);
        Document.documentLayout()->registerHandler(kSchemeObject, &Scheme);
        // No layout until the document is complete: each edit below would lay out again what it touches, and
        // the text at its width is laid out once, at the end. A document of no size is not laid out.
        Document.setPageSize(QSizeF(0, 0));
        Document.setDocumentMargin(0);
        QFont font(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        font.setPointSizeF(12);
        Document.setDefaultFont(font);
        // Lines break between words only, as in a browser: a word wider than its table column ("1." of the
        // literature, "Загружение" over the summary) widens the column rather than breaking in two.
        QTextOption wrapping = Document.defaultTextOption();
        wrapping.setWrapMode(QTextOption::WordWrap);
        Document.setDefaultTextOption(wrapping);
        Document.setDefaultStyleSheet(QStringLiteral(
            "table[border=\"1\"] {border-collapse: collapse; border: 0.75px solid black;} "
            "table[border=\"1\"] td {border: 0.75px solid black;} td[nowrap] {white-space: nowrap;}"));
        Document.setHtml(FromUtf8(report.Report.PrintDocument));
        {
            // A document that shows pictures of a folder reads them while holding it.
            std::optional<THeldReport> held;
            if (!report.Folder.empty()) {
                held.emplace(report, target);
            }
            PlacePictures(Document, Formulas, Scheme, held ? &*held : nullptr, target);
        }
        // The changes as one: the document tells of them once.
        QTextCursor edits(&Document);
        edits.beginEditBlock();
        RepeatTableHeads(*Document.rootFrame());
        const std::vector<QTextBlock> kept = KeptWithNext(Document);
        edits.endEditBlock();

        Document.setTextWidth(kLayoutWidth);
        // A word longer than the page is wide (a name typed without a blank) would run off the paper: such a
        // report breaks words where it must, as before.
        if (Document.size().width() > kLayoutWidth + 0.5) {
            wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            Document.setDefaultTextOption(wrapping);
        }
        const std::vector<CutPlace> places = CutPlaces(Document, kept, Tables);
        Stretches = Pages(places, Tables, Document.size().height(), frame.PageHeight);
    }
    PagedReport(const PagedReport&) = delete;
    PagedReport& operator=(const PagedReport&) = delete;

    std::size_t PageCount() const { return Stretches.size(); }
    QString Title() const { return Document.metaInformation(QTextDocument::DocumentTitle); }

    // Page k of this report as page number of count of the whole document.
    void DrawPage(QPainter& painter, const PageFrame& frame, std::size_t k, int number, int count) {
        const PageStretch& page = Stretches[k];
        qreal y = 0;
        if (page.Head != nullptr) {
            DrawStretch(painter, frame.Body, frame.Scale, Document, page.Head->Top, page.Head->HeadBottom(),
                        y);
            y += page.Head->HeadBottom() - page.Head->Top;
        }
        DrawStretch(painter, frame.Body, frame.Scale, Document, page.Top, page.Bottom, y);
        DrawMargins(painter, frame.Body, frame.UnitsPerMm, Header, number, count);
    }

private:
    QImage LayoutDevice;
    FormulaObjects Formulas;
    SchemeObject Scheme;
    QTextDocument Document;
    RunningHeader Header;
    std::vector<TableRows> Tables;  // the pages' heads point into it
    std::vector<PageStretch> Stretches;
};

// A run of consecutive reports that one thread lays out and draws into a PDF of its own.
struct ReportRun {
    std::size_t First = 0;  // its reports: [First, End)
    std::size_t End = 0;
    std::size_t Pages = 0;  // once laid out
    std::string Pdf{};
    std::exception_ptr Failure{};
};

// The reports in runs of about equal text, at most one for each of threads, none empty.
std::vector<ReportRun> SplitIntoRuns(const std::vector<const PrintableReport*>& reports,
                                     std::size_t threads) {
    std::size_t total = 0;
    for (const PrintableReport* report : reports) {
        total += report->Report.PrintDocument.size();
    }
    // A report opens the next run when its middle lies past that run's share of the whole.
    std::vector<ReportRun> runs;
    std::size_t done = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const std::size_t size = reports[i]->Report.PrintDocument.size();
        if (runs.empty() ||
            (runs.size() < threads && (2 * done + size) * threads >= 2 * total * runs.size())) {
            runs.push_back({i, i});
        }
        runs.back().End = i + 1;
        done += size;
    }
    return runs;
}

// A PDF being made in memory, on A4 with the pages' frame.
class PdfPages {
public:
    PdfPages() : Writer(&Buffer) {
        Buffer.open(QIODevice::WriteOnly);
        Writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                         QPageLayout::Millimeter));
        Writer.setCreator(QString::fromUtf8(kProgramTitle));
        Frame_ = FrameOf(Writer);
    }

    const PageFrame& Frame() const { return Frame_; }

    // Draws the pages of the laid-out reports, numbered from first + 1 of count, and gives the document's
    // bytes.
    std::string Draw(const std::vector<std::unique_ptr<PagedReport>>& parts, const QString& title, int first,
                     int count, const std::filesystem::path& target, CommandProgress* progress) {
        Writer.setTitle(title);
        // A painter destroyed while it paints ends the document and writes its tail. When memory ran out on
        // a page it would run out again there, inside a destructor, which ends the program; so on an error
        // the painter is left unended (and unfreed) and the document goes with its writer.
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(&Writer)) {
            throw FileWriteError(target, "не удалось начать документ PDF");
        }
        try {
            int number = first;
            for (const std::unique_ptr<PagedReport>& part : parts) {
                for (std::size_t k = 0; k < part->PageCount(); ++k) {
                    StopIfCancelled(progress);
                    if (++number > first + 1) {
                        Writer.newPage();
                    }
                    part->DrawPage(*painter, Frame_, k, number, count);
                    AdvanceStage(progress);
                }
            }
            painter->end();
        } catch (...) {
            if (painter->isActive()) {
                static_cast<void>(painter.release());
            }
            throw;
        }
        return Buffer.data().toStdString();
    }

private:
    QBuffer Buffer;
    QPdfWriter Writer;
    PageFrame Frame_;
};

// The PDF of the reports, one after another, each from a new page, the pages numbered through the whole; its
// title that of the first. The reports are shared among a few threads in runs of consecutive reports: each
// thread lays out its run, and once every run knows its pages draws them into a PDF of its own; the parts are
// then joined. Everything of a report's document happens on the one thread that made it (QThread, whose
// timers the text layout may start).
std::string PdfOf(const std::vector<const PrintableReport*>& reports, const std::filesystem::path& target,
                  CommandProgress* progress) {
    std::vector<ReportRun> runs = SplitIntoRuns(reports, 1 + HelperThreadsFor(reports.size()));
    if (runs.empty()) {
        runs.emplace_back();
    }
    StartStage(progress, "PDF: разметка", "отчет", reports.size());
    // Once every run is laid out, before any draws: the pages to draw.
    const auto drawingStarts = [&]() noexcept {
        std::size_t pages = 0;
        for (const ReportRun& run : runs) {
            pages += run.Pages;
        }
        try {
            StartStage(progress, "PDF", "страница", pages);
        } catch (...) {
            // Without the stage's words the pages are drawn all the same.
        }
    };
    std::barrier laidOut(static_cast<std::ptrdiff_t>(runs.size()), drawingStarts);
    const auto work = [&](ReportRun& run) {
        const frm::TQtFormulaFonts fonts;
        std::optional<PdfPages> pdf;
        std::vector<std::unique_ptr<PagedReport>> parts;
        try {
            pdf.emplace();
            for (std::size_t i = run.First; i < run.End; ++i) {
                StopIfCancelled(progress);
                parts.push_back(std::make_unique<PagedReport>(*reports[i], target, fonts, pdf->Frame()));
                run.Pages += parts.back()->PageCount();
                AdvanceStage(progress);
            }
        } catch (...) {
            run.Failure = std::current_exception();
        }
        laidOut.arrive_and_wait();
        int first = 0;
        int count = 0;
        for (const ReportRun& other : runs) {
            if (other.Failure) {
                return;
            }
            first += &other < &run ? static_cast<int>(other.Pages) : 0;
            count += static_cast<int>(other.Pages);
        }
        try {
            const QString title =
                &run == &runs.front() && !parts.empty() ? parts.front()->Title() : QString();
            run.Pdf = pdf->Draw(parts, title, first, count, target, progress);
        } catch (...) {
            run.Failure = std::current_exception();
        }
    };
    std::vector<std::unique_ptr<QThread>> helpers;
    for (std::size_t k = 1; k < runs.size(); ++k) {
        helpers.emplace_back(QThread::create(work, std::ref(runs[k])))->start();
        if (!helpers.back()->isRunning()) {
            // It cannot lay out its run: the others are not kept waiting for it.
            runs[k].Failure = std::make_exception_ptr(FileWriteError(target, "не удалось запустить поток"));
            laidOut.arrive_and_drop();
        }
    }
    work(runs.front());
    for (const std::unique_ptr<QThread>& helper : helpers) {
        helper->wait();
    }
    std::vector<std::string> parts;
    for (ReportRun& run : runs) {
        if (run.Failure) {
            std::rethrow_exception(run.Failure);
        }
        parts.push_back(std::move(run.Pdf));
    }
    return parts.size() == 1 ? std::move(parts.front()) : JoinPdfDocuments(parts, target);
}

}  // namespace

}  // namespace pdf

std::string ReportPdf(const PrintableReport& report, const std::filesystem::path& target,
                      CommandProgress* progress) {
    return pdf::PdfOf({&report}, target, progress);
}

std::string ReportsPdf(const std::vector<PrintableReport>& reports, const std::filesystem::path& target,
                       CommandProgress* progress) {
    std::vector<const PrintableReport*> parts;
    for (const PrintableReport& report : reports) {
        parts.push_back(&report);
    }
    return pdf::PdfOf(parts, target, progress);
}

void SaveReportPdf(const PrintableReport& report, const std::filesystem::path& file, const InputFiles& inputs,
                   CommandProgress* progress) {
    if (const std::optional<TargetProblem> problem = PdfFileProblem(file, report.Folder, inputs)) {
        throw FileWriteError(problem->Path, problem->Cause, {});
    }
    TTemporaryNames names;
    // Made before the document, so that a file that cannot be written is known before the work.
    TAtomicFileWriter writer(file, names, FileNaming::User);
    writer.Write(ReportPdf(report, file, progress));
    writer.Commit();
}

}  // namespace balka

#include "report_pdf.moc"
