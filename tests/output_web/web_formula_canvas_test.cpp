// The web build's formula canvas: Liberation Serif measured and drawn by whole-pixel advances, lines through
// pixel centres as the desktop's canvas draws them.

#include "output/web/web_formula_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/utf8.h"
#include "output/formula_to_picture.h"
#include "tests/output_web/web_fonts.h"

namespace balka {

namespace frm {

namespace {

struct InkBox {
    int Left = 1 << 20;
    int Top = 1 << 20;
    int Right = -1;
    int Bottom = -1;
};

// The pixels darker than mid-grey.
InkBox Ink(const TGreyImage& image) {
    InkBox box;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            if (image.Pixels[static_cast<std::size_t>(y * image.Width + x)] < 128) {
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                       std::max(box.Bottom, y)};
            }
        }
    }
    return box;
}

int Grey(const TGreyImage& image, int x, int y) {
    return image.Pixels[static_cast<std::size_t>(y * image.Width + x)];
}

class WebFormulaCanvasTest : public testing::Test {
protected:
    WebFormulaCanvasTest() : Services(LiberationFontFiles()) {}

    const TWebFormulaFonts& Fonts() const {
        return dynamic_cast<const TWebFormulaFonts&>(Services.FormulaTextMeasurer());
    }

    TWebPictureServices Services;
};

TEST_F(WebFormulaCanvasTest, MeasuresTextInWholePixelsWithoutMargin) {
    const TTextExtent extent = Fonts().MeasureText(u"HHH", TFontKind::Text);
    EXPECT_EQ(extent.Offset, 0);
    // 17 pixels to the em: a capital H of Liberation Serif advances 12 pixels.
    EXPECT_EQ(extent.Width, 36);
    EXPECT_EQ(Fonts().MeasureText(u"", TFontKind::Script).Width, 0);
    EXPECT_LT(Fonts().MeasureText(u"HHH", TFontKind::Script).Width, extent.Width * 2 / 3);
    // Measured again from what is kept, also once more texts came than are kept.
    for (std::size_t i = 0; i <= TWebFormulaFonts::kMaxMeasuredTexts; ++i) {
        Fonts().MeasureText(Utf8ToUtf16(std::to_string(i)), TFontKind::Text);
    }
    EXPECT_EQ(Fonts().MeasureText(u"HHH", TFontKind::Text).Width, 36);
}

TEST_F(WebFormulaCanvasTest, TheFontHasTheLettersOfTheFormulas) {
    for (const std::u16string text : {u"σ", u"γ", u"τ", u"Ж", u"м", u"√", u"±", u"≤"}) {
        EXPECT_GT(Fonts().MeasureText(text, TFontKind::Greek).Width, 3) << Utf16ToUtf8(text);
    }
}

TEST_F(WebFormulaCanvasTest, DrawsTextFromTheTopLeftOfItsBox) {
    const int width = Fonts().MeasureText(u"HHH", TFontKind::Text).Width;
    TWebFormulaCanvas canvas(Fonts(), 60, 30);
    canvas.DrawText(u"HHH", TFontKind::Text, 10, 2);
    const InkBox ink = Ink(canvas.Crop(60, 30));
    EXPECT_NEAR(ink.Left, 10, 1);
    EXPECT_NEAR(ink.Right, 10 + width - 1, 2);
    // Capitals stand on the baseline, the font's ascent (16 pixels, rounded up) below the top of the box.
    EXPECT_EQ(ink.Bottom + 1, 2 + 16);
    EXPECT_NEAR(ink.Top, 2 + 16 - 11, 1);  // a capital is 11 pixels high
}

TEST_F(WebFormulaCanvasTest, LinesCoverThePixelsWhoseCentresTheyJoin) {
    TWebFormulaCanvas canvas(Fonts(), 20, 12);
    canvas.DrawLine(2, 5, 12, 5);
    canvas.DrawLine(16, 1, 16, 9);
    const TGreyImage image = canvas.Crop(20, 12);
    for (int x = 3; x < 12; ++x) {
        EXPECT_EQ(Grey(image, x, 5), 0) << x;
        EXPECT_EQ(Grey(image, x, 4), 255) << x;
        EXPECT_EQ(Grey(image, x, 6), 255) << x;
    }
    // The ends reach the centres of the end pixels: half of each is covered.
    EXPECT_NEAR(Grey(image, 2, 5), 128, 2);
    EXPECT_NEAR(Grey(image, 12, 5), 128, 2);
    for (int y = 2; y < 9; ++y) {
        EXPECT_EQ(Grey(image, 16, y), 0) << y;
        EXPECT_EQ(Grey(image, 15, y), 255) << y;
    }
}

TEST_F(WebFormulaCanvasTest, SlantedLinesAndEllipsesAreAntiAliased) {
    TWebFormulaCanvas canvas(Fonts(), 40, 40);
    canvas.DrawLineF({2, 2}, {30, 20}, 2.5f);
    canvas.DrawEllipse(5, 22, 12, 12);
    canvas.FillEllipse(24, 24, 10, 10);
    const TGreyImage image = canvas.Crop(40, 40);
    const int greys = static_cast<int>(
        std::count_if(image.Pixels.begin(), image.Pixels.end(), [](int g) { return g > 30 && g < 225; }));
    EXPECT_GT(greys, 20);
    EXPECT_LT(Grey(image, 29, 29), 30);   // inside the disc
    EXPECT_EQ(Grey(image, 11, 28), 255);  // inside the ring
    EXPECT_LT(Grey(image, 11, 22), 128);  // on the ring, at its top
}

TEST_F(WebFormulaCanvasTest, CropKeepsTheTopLeftAndIsWhiteBeyondTheCanvas) {
    TWebFormulaCanvas canvas(Fonts(), 10, 10);
    canvas.FillEllipse(-20, -20, 60, 60);
    const TGreyImage image = canvas.Crop(15, 12);
    EXPECT_EQ(image.Width, 15);
    EXPECT_EQ(image.Height, 12);
    EXPECT_EQ(Grey(image, 9, 9), 0);
    EXPECT_EQ(Grey(image, 12, 3), 255);
    EXPECT_EQ(Grey(image, 3, 11), 255);
}

TEST_F(WebFormulaCanvasTest, TypesetsAFormulaIntoItsPicture) {
    const std::string formula = "A$sub${п}=h$sub${п}*b-t$sub${ст}*a=45*45-9*15=1890 мм$sup${2}";
    const TFormulaToPicture layout(formula, Services.FormulaTextMeasurer());
    ASSERT_EQ(layout.Rows().size(), 1u);
    EXPECT_EQ(layout.PictureHeight(), 23);
    TWebFormulaCanvas canvas(Fonts(), layout.PictureWidth(), layout.PictureHeight());
    layout.Draw(canvas);
    const InkBox ink = Ink(canvas.Crop(layout.PictureWidth(), layout.PictureHeight()));
    EXPECT_LE(ink.Left, 2);
    EXPECT_GE(ink.Right, layout.PictureWidth() - 12);
}

}  // namespace

}  // namespace frm

}  // namespace balka
