// The web build's drawings and picture files: shapes and texts painted in their colours, the scheme picture
// written as a JPEG that decodes to the drawing's pixels.

#include "output/web/web_picture_services.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <array>
#include <memory>

#include "common/error.h"
#include "output/web/image_encoding.h"
#include "tests/output_web/web_fonts.h"
#include "tests/support/expect_error.h"

namespace balka {

namespace {

// Reads the RGB bytes at column x, row y of an image packed row by row, 3 bytes per pixel. For
// (50, 40) in a 200-wide image the bytes start at (40 × 200 + 50) × 3 = 24150. The row is widened
// to size_t before multiplying, and nothing checks bounds, so callers keep x below Width and y
// below Height.
std::array<int, 3> Pixel(const RasterImage& image, int x, int y) {
    const std::uint8_t* p = image.Pixels.data() + (static_cast<std::size_t>(y) * image.Width + x) * 3;
    return {p[0], p[1], p[2]};
}

// Each test gets fresh services built from the Liberation font files. Building them reads the
// fonts, which is why the last test, needing a bad font, builds its own.
class WebPictureServicesTest : public testing::Test {
protected:
    WebPictureServicesTest() : Services(LiberationFontFiles()) {}

    TWebPictureServices Services;
};

Drawing SampleDrawing() {
    Drawing drawing{100, 60, {250, 250, 250}, {}};
    drawing.Items.emplace_back(
        DrawnPolygon{{{10, 10}, {40, 10}, {40, 30}, {10, 30}}, Rgb{200, 0, 0}, Rgb{0, 0, 0}, 1.0});
    drawing.Items.emplace_back(DrawnLine{{50, 5}, {50, 55}, 2.0, {0, 0, 200}});
    drawing.Items.emplace_back(DrawnCircle{{75, 20}, 8, Rgb{0, 150, 0}, std::nullopt, 1.0});
    drawing.Items.emplace_back(DrawnText{"Пролет А", {10, 50}, {12, true}, {0, 0, 0}});
    return drawing;
}

TEST_F(WebPictureServicesTest, PaintsTheShapesOfADrawingInTheirColours) {
    // Scale 2 doubles the canvas and every coordinate and width, so drawing point (x, y) is read
    // at (2x, 2y).
    const RasterImage image = Services.Paint(SampleDrawing(), 2.0);
    ASSERT_EQ(image.Width, 200);
    ASSERT_EQ(image.Height, 120);
    EXPECT_EQ(Pixel(image, 50, 40), (std::array<int, 3>{200, 0, 0}));   // the polygon's fill
    EXPECT_EQ(Pixel(image, 20, 40), (std::array<int, 3>{0, 0, 0}));     // its outline, 2 pixels wide at 2x
    EXPECT_EQ(Pixel(image, 100, 60), (std::array<int, 3>{0, 0, 200}));  // the line, 4 pixels wide at 2x
    // Drawing point (52.5, 30) lies past the line, which spans about x 98–102 at 2x, so the
    // background shows.
    EXPECT_EQ(Pixel(image, 105, 60), (std::array<int, 3>{250, 250, 250}));
    EXPECT_EQ(Pixel(image, 150, 40), (std::array<int, 3>{0, 150, 0}));  // the disc's centre
    // The text stands on its baseline (y 50, 100 at 2x) from x 10 (20).
    int dark = 0;
    // Rows 70–99 are drawing y 35–50, which lies below the rectangle, its outline and the disc.
    // The blue line and the red fill fail the test that both red and blue are under 100, so only
    // dark glyph pixels count. More than 100 of them shows the text was drawn without pinning its
    // shape.
    for (int y = 70; y < 100; ++y) {
        for (int x = 20; x < 200; ++x) {
            dark += Pixel(image, x, y)[0] < 100 && Pixel(image, x, y)[2] < 100;
        }
    }
    EXPECT_GT(dark, 100);
}

TEST_F(WebPictureServicesTest, MeasuresTheDrawingsTextsAsItPaintsThem) {
    // Widths are in drawing units. The 16 characters at size 10 fall between 60 and 90, setting
    // the style's second field widens them, doubling the size doubles the width exactly, and an
    // empty text measures 0.
    const DrawingTextMeasurer& measurer = Services.DrawingMeasurer();
    const double regular = measurer.TextWidth("Пролет А = 4,8 м", {10, false});
    EXPECT_GT(regular, 60);
    EXPECT_LT(regular, 90);
    EXPECT_GT(measurer.TextWidth("Пролет А = 4,8 м", {10, true}), regular);
    EXPECT_DOUBLE_EQ(measurer.TextWidth("Пролет А = 4,8 м", {20, false}), 2 * regular);
    EXPECT_EQ(measurer.TextWidth("", {10, false}), 0.0);
}

TEST_F(WebPictureServicesTest, WritesTheSchemeAsAJpegOfTheDrawingsPixels) {
    const TempFolder folder;
    const std::filesystem::path path = folder.Path() / "scheme.jpg";
    // At scale 1.5 the drawing becomes 150 × 90, and the disc's centre (75, 20) lands at (112.5,
    // 30), read at column 112, row 30. JPEG is lossy, so each channel only needs to fall within 20
    // of the drawn green.
    Services.SaveDrawingAsJpeg(SampleDrawing(), 1.5, path);
    const std::string bytes = ReadBytes(path);
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, &channels, 3),
        stbi_image_free);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, 150);
    EXPECT_EQ(height, 90);
    const stbi_uc* centre = pixels.get() + (static_cast<std::size_t>(30) * width + 112) * 3;  // the disc
    EXPECT_NEAR(centre[0], 0, 20);
    EXPECT_NEAR(centre[1], 150, 20);
    EXPECT_NEAR(centre[2], 0, 20);
}

TEST_F(WebPictureServicesTest, EncodesALosslessPng) {
    const RasterImage image = Services.Paint(SampleDrawing(), 1.0);
    const std::string bytes = EncodePng(image);
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, &channels, 3),
        stbi_image_free);
    ASSERT_NE(pixels, nullptr);
    // The sizes must agree before std::equal walks the decoded buffer for the painted image's full
    // length. Because PNG keeps every byte, every byte must then match.
    ASSERT_EQ(width * height * 3, static_cast<int>(image.Pixels.size()));
    EXPECT_TRUE(std::equal(image.Pixels.begin(), image.Pixels.end(), pixels.get()));
}

// This is a plain test rather than a fixture test, because the fixture would build its services
// from good fonts.
TEST(WebPictureServices, RefusesAFileThatIsNoFont) {
    WebFontFiles fonts = LiberationFontFiles();
    fonts.Sans = "not a font";
    EXPECT_THROW_MSG(TWebPictureServices{fonts}, ErrorKind::Internal,
                     "Шрифт «Liberation Sans» не прочитан: это не шрифт TrueType.");
}

}  // namespace

}  // namespace balka
