/*
 * Checks the Qt canvas on which formula layouts are drawn and saved as greyscale BMP pictures. The
 * fixture lays a formula out with TFormulaToPicture using the services' text measurer, saves it to
 * a temporary folder and reads it back. Other tests cast that measurer to TQtFormulaFonts to draw
 * on canvases directly. Together they cover picture sizes by number of rows, axis lines matching
 * Qt's own anti-aliased strokes, text measured and drawn as QFontMetricsF and QPainter give it,
 * pixels independent of the canvas size, and files that ImageMagick and FormulaToHtml use.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>

#include "output/formula_to_picture.h"
#include "output/qt/qt_formula_canvas.h"
#include "output/qt/qt_picture_services.h"
#include "output/report_files.h"
#include "tests/output_qt/gui_application.h"

namespace balka {

namespace frm {
namespace {

// WithGuiApplication is the first base, so the QGuiApplication exists before Services and its
// fonts are made.
class QtCanvasTest : private WithGuiApplication, public ::testing::Test {
protected:
    // Writes the formula's picture and reads it back.
    QImage Render(const std::string& formula, const char* name = "f.bmp") {
        const auto path = std::filesystem::path(Folder.path().toStdString()) / name;
        TFormulaToPicture(formula, Services.FormulaTextMeasurer()).Save(path, Services);
        // The reader is told the format; if the read fails, its error string goes into the failure
        // and a null image is returned.
        QImageReader reader(QString::fromStdString(path.string()), "bmp");
        QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
        return image;
    }

    // qGray weighs red, green and blue into one 0 to 255 value, so it serves RGB and greyscale
    // pictures alike.
    static int Grey(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

    // Leftmost, rightmost, top and bottom pixel darker than mid-grey, or an empty rectangle.
    static QRect Ink(const QImage& image) {
        // A default QRect is empty, and uniting it with a 1 by 1 rectangle gives that rectangle,
        // so the result grows to the bounds of all pixels below 128, or stays empty on a blank
        // picture.
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (Grey(image, x, y) < 128) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        return ink;
    }

    QTemporaryDir Folder;
    TQtPictureServices Services;
};

TEST_F(QtCanvasTest, OneRowIsTwentyThreePixelsHighAndAsWideAsItsRow) {
    const std::string formula = "A$sub${п}=h$sub${п}*b-t$sub${ст}*a=45*45-9*15=1890 мм$sup${2}";
    const TFormulaToPicture layout(formula, Services.FormulaTextMeasurer());
    ASSERT_EQ(layout.Rows().size(), 1u);
    // One row gives a 23-pixel-high picture exactly as wide as the row, with no margin added.
    const QImage image = Render(formula);
    EXPECT_EQ(image.height(), 23);
    EXPECT_EQ(image.width(), layout.Rows()[0]->Width);
    EXPECT_TRUE(image.isGrayscale());
    // The text reaches into both halves of the picture.
    const QRect ink = Ink(image);
    // The bounds allow at most 2 blank pixels at the left and 11 at the right.
    EXPECT_LE(ink.left(), 2);
    EXPECT_GE(ink.right(), image.width() - 12);
}

TEST_F(QtCanvasTest, TwoRowsMakeSixtyOnePixels) {
    std::string formula = "x";
    // Twenty-five repetitions of "+abc" make the formula too wide for one row, which the assertion
    // below confirms before any pixels are checked.
    for (int i = 0; i < 25; ++i) {
        formula += "+abc";
    }
    const TFormulaToPicture layout(formula, Services.FormulaTextMeasurer());
    ASSERT_EQ(layout.Rows().size(), 2u);
    const QImage image = Render(formula);
    EXPECT_EQ(image.height(), 61);
    // The picture takes the wider of the two rows' widths.
    EXPECT_EQ(image.width(), std::max(layout.Rows()[0]->Width, layout.Rows()[1]->Width));
    // the gap between the rows stays white
    for (int y = 24; y < 37; ++y) {
        // Rows 24 to 36 must all be nearly white, above 200, across the whole width; the assertion
        // stops at the first dark pixel instead of reporting each.
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_GT(Grey(image, x, y), 200) << x << "," << y;
        }
    }
}

TEST_F(QtCanvasTest, HorizontalSignsAreCrispOnePixelLines) {
    // "-" alone: a 1-pixel line on the reference line (row 11) from x 1 to x 9
    const QImage image = Render("-");
    ASSERT_EQ(image.size(), QSize(11, 23));
    // The end pixels 1 and 9 are left unchecked; row 11 must be near black with rows 10 and 12
    // near white, so the line is one pixel thick, and pixels 0 and 10 stay white beside it.
    for (int x = 2; x <= 8; ++x) {
        EXPECT_LT(Grey(image, x, 11), 40) << x;
        EXPECT_GT(Grey(image, x, 10), 215) << x;
        EXPECT_GT(Grey(image, x, 12), 215) << x;
    }
    EXPECT_GT(Grey(image, 0, 11), 215);
    EXPECT_GT(Grey(image, 10, 11), 215);
}

TEST_F(QtCanvasTest, SlantedStrokesAreAntiAliased) {
    // The root over a fraction holds slanted strokes; a pixel strictly between 30 and 225 counts
    // as partly covered, and more than 10 such pixels show anti-aliasing.
    const QImage image = Render("$root${a/b}{2}");
    int greys = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int g = Grey(image, x, y);
            greys += g > 30 && g < 225;
        }
    }
    EXPECT_GT(greys, 10);
}

TEST_F(QtCanvasTest, SamePixelsAsOnALargeCanvas) {
    const std::string formula =
        "I$sub${п}=$frac${b*h$subsup${п}{3}}{12}-$frac${t$sub${ст}*a$sup${3}}{12}+A$sub${п}*$squarebrace${$"
        "frac${h}{2}-"
        "y$sub${п}}$sup${2}=$frac${45*45$sup${3}}{12}-$frac${9*15$sup${3}}{12}+1890*$squarebrace${$frac${240}"
        "{2}-23,"
        "94}$sup${2}=2,21*$root${&sigma&$sub${ст}+&tau&}{3}$deg$*10$sup${7} мм$sup${4} $pm$ 5$le$7$me$3<4>2";
    const TFormulaToPicture layout(formula, Services.FormulaTextMeasurer());
    ASSERT_GT(layout.Rows().size(), 1u);
    // The reference dynamic_cast throws std::bad_cast if the measurer is not TQtFormulaFonts,
    // which fails the test.
    const auto& fonts = dynamic_cast<const TQtFormulaFonts&>(Services.FormulaTextMeasurer());
    // The same layout drawn on a 2000 by 2000 canvas and on one of the picture's exact size must
    // crop to equal pixels, so the canvas size does not change what is drawn within the picture.
    TQtFormulaCanvas large(fonts, 2000, 2000);
    TQtFormulaCanvas exact(fonts, layout.PictureWidth(), layout.PictureHeight());
    layout.Draw(large);
    layout.Draw(exact);
    const TGreyImage a = large.Crop(layout.PictureWidth(), layout.PictureHeight());
    const TGreyImage b = exact.Crop(layout.PictureWidth(), layout.PictureHeight());
    EXPECT_EQ(a.Pixels, b.Pixels);
}

TEST_F(QtCanvasTest, TextIsMeasuredWithoutMarginAndDrawnFromTheTopLeftOfItsBox) {
    const auto& fonts = dynamic_cast<const TQtFormulaFonts&>(Services.FormulaTextMeasurer());
    const TTextExtent extent = fonts.MeasureText(u"HHH", TFontKind::Text);
    // Measuring adds no side offset, and the width is QFontMetricsF's advance truncated to whole
    // pixels.
    EXPECT_EQ(extent.Offset, 0);
    EXPECT_EQ(extent.Width,
              static_cast<int>(QFontMetricsF(fonts.Font(TFontKind::Text)).horizontalAdvance("HHH")));
    EXPECT_GT(extent.Width, 25);  // 13 pt: about 12 pixels per capital
    // Empty text is 0 wide, and the script font sets HHH in less than two thirds of the text
    // font's width.
    EXPECT_EQ(fonts.MeasureText(u"", TFontKind::Script).Width, 0);
    EXPECT_LT(fonts.MeasureText(u"HHH", TFontKind::Script).Width, extent.Width * 2 / 3);

    TQtFormulaCanvas canvas(fonts, 60, 30);
    // The box's top left is at (10, 2); the ink must start within 1 pixel of x 10 and end within 2
    // of the measured width.
    canvas.DrawText(u"HHH", TFontKind::Text, 10, 2);
    const TGreyImage pixels = canvas.Crop(60, 30);
    QImage image(pixels.Pixels.data(), 60, 30, 60, QImage::Format_Grayscale8);
    const QRect ink = Ink(image);
    EXPECT_NEAR(ink.left(), 10, 1);
    EXPECT_NEAR(ink.right(), 10 + extent.Width - 1, 2);
    // capitals stand on the baseline, the font's ascent (about 15 pixels) below the top of the box
    EXPECT_NEAR(ink.bottom() + 1, 2 + QFontMetricsF(fonts.Font(TFontKind::Text)).ascent(), 1);
}

// The canvas draws the glyphs kept from measuring: the same pixels and width as QPainter::drawText and
// QFontMetricsF give for the text, with kerning, Greek letters, blanks at either end, and characters the
// font lacks; also for a text drawn after the kept glyphs were dropped.
TEST_F(QtCanvasTest, KeptGlyphsDrawAsQtDrawsTheText) {
    const auto& fonts = dynamic_cast<const TQtFormulaFonts&>(Services.FormulaTextMeasurer());
    const std::u16string texts[] = {u"AVAWAV To", u"=13,86 МПа", u" мм ", u"σγτ", u"ст,1", u"x√y∑中"};
    for (const TFontKind font : {TFontKind::Text, TFontKind::Script, TFontKind::Greek}) {
        for (const std::u16string& text : texts) {
            const QString string = QString::fromStdU16String(text);
            const TTextExtent extent = fonts.MeasureText(text, font);
            EXPECT_EQ(extent.Width,
                      static_cast<int>(QFontMetricsF(fonts.Font(font)).horizontalAdvance(string)))
                << string.toStdString();
            if (text == texts[0]) {
                // Drop what is kept: the text is shaped again when it is drawn.
                for (std::size_t i = 0; i < TQtFormulaFonts::kMaxShapedTexts; ++i) {
                    // Numbering the texts 0 to kMaxShapedTexts minus 1 makes each one new, so each
                    // takes a place among the kept ones.
                    fonts.MeasureText(QString::number(i).toStdU16String(), font);
                }
            }
            TQtFormulaCanvas canvas(fonts, 200, 40);
            canvas.DrawText(text, font, 3, 5);
            QImage expected(200, 40, QImage::Format_RGB32);
            expected.fill(Qt::white);
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(fonts.Font(font));
            // The reference text has its baseline at the box top 5 plus the font's BaselineOffset,
            // rounded to a whole pixel, and starts at x 3 as the canvas was given.
            painter.drawText(QPointF(3, std::round(5 + fonts.BaselineOffset(font))), string);
            painter.end();
            // Whole images are compared, so any single pixel that differs fails.
            EXPECT_EQ(canvas.Image(), expected) << string.toStdString();
        }
    }
}

// Horizontal and vertical lines are filled as rectangles: the same pixels as Qt's anti-aliased stroke,
// either way round, over grey pixels drawn before, and running off the canvas.
TEST_F(QtCanvasTest, AxisLinesGiveTheStrokedLinesPixels) {
    const auto& fonts = dynamic_cast<const TQtFormulaFonts&>(Services.FormulaTextMeasurer());
    // The list has a line and its reverse on each axis, lines running off the canvas at both ends,
    // and a two-pixel line.
    const std::array<std::array<int, 4>, 7> lines{{{2, 5, 40, 5},
                                                   {40, 7, 2, 7},
                                                   {10, 1, 10, 30},
                                                   {12, 30, 12, 1},
                                                   {-5, 20, 70, 20},
                                                   {30, -4, 30, 50},
                                                   {8, 12, 9, 12}}};
    for (const auto& [x1, y1, x2, y2] : lines) {
        TQtFormulaCanvas canvas(fonts, 60, 40);
        // A 2.5-pixel diagonal drawn first leaves grey pixels for the axis line to cross.
        canvas.DrawLineF({0, 0}, {59, 39}, 2.5f);
        canvas.DrawLine(x1, y1, x2, y2);
        QImage expected(60, 40, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawLine(QPointF(0.5, 0.5), QPointF(59.5, 39.5));
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        // Adding 0.5 puts the ends at pixel centres: with flat caps the stroke from (2.5, 5.5) to
        // (40.5, 5.5) covers pixels 2 and 40 by half and those between fully.
        painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
        painter.end();
        EXPECT_EQ(canvas.Image(), expected) << x1 << "," << y1 << "-" << x2 << "," << y2;
    }
}

TEST_F(QtCanvasTest, PicturesOpenInImageMagick) {
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) {
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    }
    const QImage bmp = Render("$frac${M$sub${max}}{W$sub${пр.п}}$le$R$sub${р}", "f1.bmp");
    const QString png = Folder.filePath(QStringLiteral("f1.png"));
    QProcess process;
    // convert reads f1.bmp and writes f1.png; equal greys at every pixel show another decoder
    // reads the BMP as Qt does.
    process.start(convert, {Folder.filePath(QStringLiteral("f1.bmp")), png});
    // waitForFinished returns false if the process has not ended within 30 seconds.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage converted(png);
    ASSERT_EQ(converted.size(), bmp.size());
    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            ASSERT_EQ(Grey(converted, x, y), Grey(bmp, x, y)) << x << "," << y;
        }
    }
}

TEST_F(QtCanvasTest, FormulaToHtmlWritesARealPicture) {
    int counter = 1;
    const std::filesystem::path folder = Folder.path().toStdString();
    // FormulaToHtml names the picture f followed by the counter, writes it into the folder,
    // returns a div with the alignment and the formula as plain text in alt, and moves the counter
    // on by one.
    EXPECT_EQ(FormulaToHtml("&gamma&=$frac${2*b*h$sub${п}}{t$sub${ст}*(h-h$sub${п})}=2,31", "left", counter,
                            folder, Services),
              "<div align=\"left\"><img src=\"f1.bmp\" alt=\"γ=(2·b·hп)/(tст·(h-hп))=2,31\"></div>");
    EXPECT_EQ(counter, 2);
    const QImage image(QString::fromStdString((folder / "f1.bmp").string()));
    ASSERT_FALSE(image.isNull());
    // The fraction makes the picture 47 pixels high, more than one plain row's 23.
    EXPECT_EQ(image.height(), 47);
    // The fraction bar runs along the reference line, 23 pixels below the top.
    const QRect ink = Ink(image);
    // Ink must begin within the first 10 rows, above the bar.
    EXPECT_EQ(ink.top() >= 0 && ink.top() < 10, true);
    int bar = 0;
    for (int x = 0; x < image.width(); ++x) {
        // More than 40 pixels darker than 60 on row 23 show a long horizontal bar there, not just
        // stray ink.
        bar += Grey(image, x, 23) < 60;
    }
    EXPECT_GT(bar, 40);
}

}  // namespace
}  // namespace frm

}  // namespace balka
