#include "output/qt/qt_formula_canvas.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace balka {

namespace frm {

namespace {

constexpr qreal Dpi = 96;
constexpr qreal TextPoints = 13;
constexpr qreal ScriptPoints = 7;

// Qt loads fonts at whole pixel sizes; this is the size it would pick for the point size at 96 dpi.
QFont FormulaFont(const QString& family, qreal points) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);  // what stands in when the family is missing
    font.setPixelSize(static_cast<int>(std::lround(points * Dpi / 72)));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Line ends sit on pixel centres: Qt puts the centre of pixel i at i + 0.5.
QPointF Centre(qreal x, qreal y) {
    return {x + 0.5, y + 0.5};
}

// "Times New Roman" where it is installed; elsewhere the family Qt finds in its place (Liberation Serif,
// by fontconfig's metric alias). Qt would search for the stand-in again for every script and size of
// text; named once, it is found at once.
QString FormulaFamily() {
    return QFontInfo(FormulaFont(QStringLiteral("Times New Roman"), TextPoints)).family();
}

std::array<QFont, 3> MakeFonts() {
    const QString family = FormulaFamily();
    return {FormulaFont(family, TextPoints), FormulaFont(family, ScriptPoints),
            FormulaFont(family, TextPoints)};
}

}  // namespace

TQtFormulaFonts::TQtFormulaFonts() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::logic_error("formula pictures need a QGuiApplication for their fonts");
    }
}

const TQtFormulaFonts::TFontSet& TQtFormulaFonts::Set() const {
    if (!Set_) {
        const std::array<QFont, 3> fonts = MakeFonts();
        Set_.emplace(
            TFontSet{fonts, {QFontMetricsF(fonts[0]), QFontMetricsF(fonts[1]), QFontMetricsF(fonts[2])}});
    }
    return *Set_;
}

TTextExtent TQtFormulaFonts::MeasureText(std::u16string_view text, TFontKind font) const {
    if (text.empty()) {
        return {};
    }
    return {0, Shaped(text, font).Width};
}

const TShapedText& TQtFormulaFonts::Shaped(std::u16string_view text, TFontKind font) const {
    ShapedTexts& shaped = Shaped_[static_cast<std::size_t>(font)];
    if (const auto found = shaped.find(text); found != shaped.end()) {
        return found->second;
    }
    if (shaped.size() >= kMaxShapedTexts) {
        shaped.clear();
    }
    // One line without a width: the whole text, as QPainter::drawText lays it out.
    QTextLayout layout(ToQString(text), Font(font));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    TShapedText result;
    result.Width = static_cast<int>(line.horizontalAdvance());
    result.Runs = line.glyphRuns();
    for (QGlyphRun& run : result.Runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) {
            position.ry() -= line.ascent();
        }
        run.setPositions(positions);
    }
    return shaped.emplace(text, std::move(result)).first->second;
}

TQtFormulaCanvas::TQtFormulaCanvas(const TQtFormulaFonts& fonts, int width, int height)
    : Fonts(fonts), Image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
    Image_.setDotsPerMeterX(static_cast<int>(std::lround(Dpi / 0.0254)));
    Image_.setDotsPerMeterY(static_cast<int>(std::lround(Dpi / 0.0254)));
    Image_.fill(Qt::white);
    Painter.begin(&Image_);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setBrush(Qt::black);
    UsePen(1);
}

TQtFormulaCanvas::~TQtFormulaCanvas() = default;

void TQtFormulaCanvas::UsePen(qreal width) {
    if (width != PenWidth) {
        Painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        PenWidth = width;
    }
}

void TQtFormulaCanvas::DrawText(std::u16string_view text, TFontKind font, int left, int top) {
    if (text.empty()) {
        return;
    }
    // The baseline on a whole pixel keeps the hinted glyphs crisp.
    const QPointF origin(left, std::round(top + Fonts.BaselineOffset(font)));
    for (const QGlyphRun& run : Fonts.Shaped(text, font).Runs) {
        Painter.drawGlyphRun(origin, run);
    }
}

void TQtFormulaCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    // A horizontal or vertical line gives the same pixels as the rectangle its pen sweeps, which Qt fills
    // hundreds of times faster than it strokes an anti-aliased line (150 µs for the beam of a diagram).
    if ((x1 == x2) != (y1 == y2)) {
        const QRectF swept = x1 == x2 ? QRectF(x1, std::min(y1, y2) + 0.5, 1, std::abs(y2 - y1))
                                      : QRectF(std::min(x1, x2) + 0.5, y1, std::abs(x2 - x1), 1);
        Painter.fillRect(swept, Qt::black);
        return;
    }
    UsePen(1);
    Painter.drawLine(Centre(x1, y1), Centre(x2, y2));
}

void TQtFormulaCanvas::DrawLineF(TPointF from, TPointF to, float penWidth) {
    UsePen(penWidth);
    Painter.drawLine(Centre(from.X, from.Y), Centre(to.X, to.Y));
}

void TQtFormulaCanvas::DrawPolyline(std::span<const TPoint> points) {
    UsePen(1);
    std::vector<QPointF> centres;
    centres.reserve(points.size());
    for (const TPoint& p : points) {
        centres.push_back(Centre(p.X, p.Y));
    }
    Painter.drawPolyline(centres.data(), static_cast<int>(centres.size()));
}

void TQtFormulaCanvas::DrawEllipse(int left, int top, int width, int height) {
    UsePen(1);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(QRectF(Centre(left, top), QSizeF(width, height)));
    Painter.setBrush(Qt::black);
}

void TQtFormulaCanvas::FillEllipse(int left, int top, int width, int height) {
    const QPen pen = Painter.pen();
    Painter.setPen(Qt::NoPen);
    Painter.drawEllipse(QRectF(Centre(left, top), QSizeF(width, height)));
    Painter.setPen(pen);
}

TGreyImage TQtFormulaCanvas::Crop(int width, int height) const {
    TGreyImage crop{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 255)};
    const int rows = std::min(height, Image_.height());
    const int columns = std::min(width, Image_.width());
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(Image_.constScanLine(y));
        std::uint8_t* out = crop.Pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < columns; ++x) {
            // Black on white: the three channels are equal; green stands for all.
            out[x] = static_cast<std::uint8_t>(qGreen(line[x]));
        }
    }
    return crop;
}

}  // namespace frm

}  // namespace balka
