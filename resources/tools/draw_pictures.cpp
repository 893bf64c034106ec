// Draws the pictures compiled into the program and writes them as PNG files into the folder given on
// the command line (and, given a second folder, the section pictures with sample captions in the
// label boxes of output/section_picture.h): the two I-section pictures (170 x 170) and the logo (160 x 160
// and 50 x 50). The beam's scheme is no picture of these: the program draws it from the design. Everything is
// drawn anti-aliased from the numbers below, so the pictures can be redrawn at will.

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QString>
#include <cmath>
#include <cstdio>
#include <vector>

#include "output/section_picture.h"

namespace {

const QColor Ink(20, 20, 20);
const QColor BrandGreen(13, 117, 20);
const QColor BrandYellow(251, 240, 104);

QImage Canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void Save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = folder + "/" + name + ".png";
    if (!image.convertToFormat(QImage::Format_RGB32).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%s\n", qPrintable(path));
}

// ---------------------------------------------------------------- section pictures

using namespace sectionpicture;

const QColor WoodFill(226, 188, 128);
const QColor WoodRing(168, 112, 52);
const QColor LvlFill(238, 204, 140);
const QColor LvlLayer(182, 128, 62);
const QColor OsbFill(212, 176, 116);
const QColor DimensionInk(30, 30, 30);

QRectF TopFlange() {
    return QRectF(FlangeLeft, TopFlangeTop, FlangeRight - FlangeLeft, TopFlangeBottom - TopFlangeTop);
}
QRectF BottomFlange() {
    return QRectF(FlangeLeft, BottomFlangeTop, FlangeRight - FlangeLeft,
                  BottomFlangeBottom - BottomFlangeTop);
}
QRectF Web() {
    return QRectF(WebLeft, TopFlangeBottom - 6, WebRight - WebLeft, BottomFlangeTop - TopFlangeBottom + 12);
}

// End grain of sawn timber: parts of annual rings around a pith outside the flange.
void WoodTexture(QPainter& p, const QRectF& flange, bool pithBelow) {
    p.save();
    p.setClipRect(flange);
    p.fillRect(flange, WoodFill);
    const QPointF pith(flange.center().x() - 14, pithBelow ? flange.bottom() + 22 : flange.top() - 22);
    for (int r = 8; r < 90; r += 5) {
        p.setPen(QPen(WoodRing, r % 10 == 3 ? 1.3 : 0.8));
        p.drawEllipse(pith, r * 1.25, r);
    }
    p.restore();
}

// Laminated veneer lumber: thin veneers glued face to face, seen on end as horizontal layers.
void LvlTexture(QPainter& p, const QRectF& flange) {
    p.save();
    p.setClipRect(flange);
    p.fillRect(flange, LvlFill);
    p.setPen(QPen(LvlLayer, 0.8));
    for (double y = flange.top() + 2.5; y < flange.bottom(); y += 3) {
        p.drawLine(QPointF(flange.left(), y), QPointF(flange.right(), y));
    }
    p.restore();
}

// OSB: pressed strands in random directions.
void OsbTexture(QPainter& p, const QRectF& web) {
    p.save();
    p.setClipRect(web);
    p.fillRect(web, OsbFill);
    QRandomGenerator random(1234);
    for (int i = 0; i < 140; ++i) {
        const double x = web.left() + random.bounded(web.width());
        const double y = web.top() + random.bounded(web.height());
        const double angle = random.bounded(3.1416);
        const double length = 3 + random.bounded(5.0);
        const int shade = 150 + random.bounded(70);
        p.setPen(QPen(QColor(shade, shade * 3 / 4, shade / 2), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + length * std::cos(angle), y + length * std::sin(angle) * 0.4));
    }
    p.restore();
}

void DimensionTick(QPainter& p, QPointF at) {
    p.setPen(QPen(DimensionInk, 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(at + QPointF(-3, 3), at + QPointF(3, -3));
}

void ThinLine(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(DimensionInk, 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
}

// Pixel centres for crisp 1-pixel lines.
QPointF C(double x, double y) {
    return {x + 0.5, y + 0.5};
}

void Leader(QPainter& p, QPointF target, double shelfY, double shelfRight) {
    ThinLine(p, C(LeaderShelfLeft, shelfY), C(shelfRight, shelfY));
    ThinLine(p, C(shelfRight, shelfY), target);
    p.setPen(Qt::NoPen);
    p.setBrush(DimensionInk);
    p.drawEllipse(target, 2, 2);
}

QImage Section(bool lvl) {
    QImage image = Canvas(Size, Size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    OsbTexture(p, Web());
    if (lvl) {
        LvlTexture(p, TopFlange());
        LvlTexture(p, BottomFlange());
    } else {
        WoodTexture(p, TopFlange(), false);
        WoodTexture(p, BottomFlange(), true);
    }
    // The web sits in grooves of the flanges: its edges show through as dashed lines.
    p.setPen(QPen(QColor(90, 60, 30), 1.0, Qt::DashLine));
    p.drawRect(QRectF(WebLeft + 0.5, TopFlangeBottom - 6 + 0.5, WebRight - WebLeft, 6));
    p.drawRect(QRectF(WebLeft + 0.5, BottomFlangeTop + 0.5, WebRight - WebLeft, 6));
    // Outlines.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(TopFlange().translated(0.5, 0.5));
    p.drawRect(BottomFlange().translated(0.5, 0.5));
    p.drawLine(C(WebLeft, TopFlangeBottom), C(WebLeft, BottomFlangeTop));
    p.drawLine(C(WebRight, TopFlangeBottom), C(WebRight, BottomFlangeTop));

    // b: above the section.
    ThinLine(p, C(FlangeLeft, TopFlangeTop - 3), C(FlangeLeft, WidthLineY - 4));
    ThinLine(p, C(FlangeRight, TopFlangeTop - 3), C(FlangeRight, WidthLineY - 4));
    ThinLine(p, C(FlangeLeft - 5, WidthLineY), C(FlangeRight + 5, WidthLineY));
    DimensionTick(p, C(FlangeLeft, WidthLineY));
    DimensionTick(p, C(FlangeRight, WidthLineY));
    // h_f: left of the top flange.
    ThinLine(p, C(FlangeLeft - 3, TopFlangeTop), C(FlangeDepthLineX - 4, TopFlangeTop));
    ThinLine(p, C(FlangeLeft - 3, TopFlangeBottom), C(FlangeDepthLineX - 4, TopFlangeBottom));
    ThinLine(p, C(FlangeDepthLineX, TopFlangeTop - 5), C(FlangeDepthLineX, TopFlangeBottom + 5));
    DimensionTick(p, C(FlangeDepthLineX, TopFlangeTop));
    DimensionTick(p, C(FlangeDepthLineX, TopFlangeBottom));
    // t_s: across the web, its shelf running out to the label on the right.
    ThinLine(p, C(WebLeft - 9, WebLineY), C(WebLineRight, WebLineY));
    DimensionTick(p, C(WebLeft, WebLineY));
    DimensionTick(p, C(WebRight, WebLineY));
    // h: right of the section.
    ThinLine(p, C(FlangeRight + 3, TopFlangeTop), C(HeightLineX + 4, TopFlangeTop));
    ThinLine(p, C(FlangeRight + 3, BottomFlangeBottom), C(HeightLineX + 4, BottomFlangeBottom));
    ThinLine(p, C(HeightLineX, TopFlangeTop - 5), C(HeightLineX, BottomFlangeBottom + 5));
    DimensionTick(p, C(HeightLineX, TopFlangeTop));
    DimensionTick(p, C(HeightLineX, BottomFlangeBottom));
    // Leaders to the web and to the lower flange.
    Leader(p, QPointF((WebLeft + WebRight) / 2.0 + 0.5, 100), WebLeaderShelfY, WebLeaderShelfRight);
    Leader(p, QPointF(FlangeLeft + 18, BottomFlangeTop + 10), FlangeLeaderShelfY, FlangeLeaderShelfRight);
    return image;
}

// The section picture with sample captions in the label boxes, to check that they fit (not compiled in).
QImage SectionPreview(bool lvl) {
    QImage image = Section(lvl);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    p.setFont(font);
    const char* samples[] = {"120", "45", "10", "1200", "OSB-3", "Древесина"};
    for (std::size_t i = 0; i < LabelPlaces.size(); ++i) {
        const TLabelPlace& place = LabelPlaces[i];
        const QRect box(place.X, place.Y, place.Width, place.Height);
        p.setPen(QColor(0, 160, 255));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        const int align = place.Align == TAlign::Left    ? Qt::AlignLeft
                          : place.Align == TAlign::Right ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
        p.setPen(Qt::black);
        p.drawText(box, align | Qt::AlignVCenter, QString::fromUtf8(samples[i]));
    }
    return image;
}

// ---------------------------------------------------------------- logo

// A green rounded square carrying a yellow I-section: drawn at 160 x 160, scaled for other sizes.
QImage Logo(int size) {
    QImage image = Canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 160.0, size / 160.0);
    p.setPen(Qt::NoPen);
    p.setBrush(BrandGreen);
    p.drawRoundedRect(QRectF(4, 4, 152, 152), 28, 28);
    QPainterPath section;
    section.addRect(QRectF(38, 30, 84, 22));   // top flange
    section.addRect(QRectF(71, 52, 18, 56));   // web
    section.addRect(QRectF(38, 108, 84, 22));  // bottom flange
    p.setBrush(BrandYellow);
    p.drawPath(section.simplified());
    p.setPen(QPen(BrandGreen, 3));
    p.drawLine(QPointF(46, 41), QPointF(114, 41));
    p.drawLine(QPointF(46, 119), QPointF(114, 119));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [PREVIEW_FOLDER]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    Save(Section(false), folder, QStringLiteral("WOOD_SECTION"));
    Save(Section(true), folder, QStringLiteral("LVL_SECTION"));
    Save(Logo(160), folder, QStringLiteral("LOGO"));
    Save(Logo(50), folder, QStringLiteral("LOGO_SMALL"));
    if (argc == 3) {
        const QString preview = QString::fromLocal8Bit(argv[2]);
        Save(SectionPreview(false), preview, QStringLiteral("WOOD_SECTION_with_labels"));
        Save(SectionPreview(true), preview, QStringLiteral("LVL_SECTION_with_labels"));
    }
    return 0;
}
