// Fuzzing the formula typesetter: any text is parsed, broken into rows and drawn. Besides the
// sanitizers' checks, the picture's invariants are checked: sizes within bounds, every row's width the
// sum of its items, every item owned once, drawing coordinates finite and near the picture; the plain
// text of any formula is well-formed UTF-8.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "common/utf8.h"
#include "output/bmp_file.h"
#include "output/formula_error.h"
#include "output/formula_plain_text.h"
#include "output/formula_to_picture.h"
#include "tests/support/fake_canvas.h"

namespace balka {

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Checks what is drawn instead of drawing it. Items of a row that is cut off may lie far beyond the
// picture (blanks of up to 10000 pixels), but a coordinate out of all proportion means arithmetic
// gone wrong.
class CheckingCanvas : public frm::TCanvas {
public:
    static constexpr int Reach = 100'000'000;

    void DrawText(std::u16string_view, frm::TFontKind, int left, int top) override { Point(left, top); }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        Point(x1, y1);
        Point(x2, y2);
    }
    void DrawLineF(frm::TPointF from, frm::TPointF to, float penWidth) override {
        Require(penWidth == 1.0f || penWidth == 2.5f);
        PointF(from);
        PointF(to);
    }
    void DrawPolyline(std::span<const frm::TPoint> points) override {
        for (const auto& p : points) {
            Point(p.X, p.Y);
        }
    }
    void DrawEllipse(int left, int top, int width, int height) override {
        Point(left, top);
        Require(width == 3 && height == 3);
    }
    void FillEllipse(int left, int top, int width, int height) override {
        Point(left, top);
        Require(width == 3 && height == 3);
    }
    frm::TGreyImage Crop(int width, int height) const override {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 255)};
    }

private:
    static void Point(int x, int y) { Require(std::abs(x) < Reach && std::abs(y) < Reach); }
    static void PointF(frm::TPointF p) {
        Require(std::isfinite(p.X) && std::isfinite(p.Y));
        Point(static_cast<int>(p.X), static_cast<int>(p.Y));
    }
};

}  // namespace

}  // namespace balka

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace balka;
    const std::string formula(reinterpret_cast<const char*>(data), size);
    const frm::fakes::FakeTextMeasurer measurer;
    Require(IsValidUtf8(frm::FormulaPlainText(formula)));
    try {
        const frm::TFormulaToPicture picture(formula, measurer);
        Require(picture.PictureWidth() >= 1 && picture.PictureWidth() <= frm::MaxRowWidth);
        Require(picture.PictureHeight() >= 1 && picture.PictureHeight() <= frm::MaxPictureHeight);
        Require(!picture.Rows().empty());
        std::set<const frm::TItem*> owned;
        for (const auto& row : picture.Rows()) {
            int width = 0;
            for (const auto& item : row->Items) {
                Require(item != nullptr);
                Require(owned.insert(item.get()).second);
                width += item->Width;
            }
            Require(width == row->Width);
            Require(row->Height >= 0 && row->Ascent >= frm::SingleLineAscent);
        }
        CheckingCanvas canvas;
        picture.Draw(canvas);
        const std::string bmp = EncodeGreyBmp(canvas.Crop(picture.PictureWidth(), picture.PictureHeight()));
        Require(bmp.size() == 14u + 40u + 1024u +
                                  (static_cast<std::size_t>(picture.PictureWidth()) + 3) / 4 * 4 *
                                      static_cast<std::size_t>(picture.PictureHeight()));
    } catch (const Error& error) {
        // A bad "sp" width or nesting too deep: the formula is refused as a whole, by a FormulaError.
        Require(error.Kind() == ErrorKind::Internal && error.Field() == formula);
    }
    return 0;
}
