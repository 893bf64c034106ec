#pragma once
// Test doubles of the picture platform, for any test that typesets formulas or writes reports without
// Qt. Text has fixed, simple metrics (by default 7 pixels per UTF-16 code unit in the text font, 5 in
// the script font, 9 for Greek, offset 0), so layouts can be checked to the pixel; canvases record what
// is drawn on them as readable lines:
//   text Text "h" 1,2      line 1,11-9,11      linef 1.0,9.0-4.0,8.0 w2.5
//   polyline 4,3 1,3 ...   ellipse 1,4 3x3     fill 1,10 3x3
// Pictures saved from a fake canvas are real (white) BMP files of the right size. The texts of drawings
// measure half their font's pixel size per character.

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/utf8.h"
#include "output/file_error.h"
#include "output/file_writing.h"
#include "output/formula_canvas.h"
#include "output/picture_services.h"

namespace balka {

namespace frm::fakes {

inline const char* FontName(TFontKind font) {
    switch (font) {
        case TFontKind::Text:
            return "Text";
        case TFontKind::Script:
            return "Script";
        case TFontKind::Greek:
            return "Greek";
    }
    return "?";
}

class FakeTextMeasurer : public TTextMeasurer {
public:
    // Pixels per code unit and offset of each font, indexed by TFontKind.
    std::array<int, 3> CharWidth{7, 5, 9};
    std::array<int, 3> Offset{0, 0, 0};

    TTextExtent MeasureText(std::u16string_view text, TFontKind font) const override {
        const auto k = static_cast<std::size_t>(font);
        return {Offset[k], CharWidth[k] * static_cast<int>(text.size())};
    }
};

class FakeDrawingMeasurer : public DrawingTextMeasurer {
public:
    double TextWidth(std::string_view text, const DrawingFont& font) const override {
        return static_cast<double>(Utf8Length(text)) * font.PixelSize / 2.0;
    }
};

// What was drawn on one canvas.
struct FakeDrawing {
    int Width = 0;
    int Height = 0;
    std::vector<std::string> Log;
};

class FakeCanvas : public TCanvas {
public:
    explicit FakeCanvas(std::shared_ptr<FakeDrawing> drawing = std::make_shared<FakeDrawing>())
        : Drawing(std::move(drawing)) {}

    void DrawText(std::u16string_view text, TFontKind font, int left, int top) override {
        Record("text " + std::string(FontName(font)) + " \"" + Utf16ToUtf8(text) + "\" " + Point(left, top));
    }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        Record("line " + Point(x1, y1) + "-" + Point(x2, y2));
    }
    void DrawLineF(TPointF from, TPointF to, float penWidth) override {
        Record("linef " + PointF(from) + "-" + PointF(to) + " w" + Number(penWidth));
    }
    void DrawPolyline(std::span<const TPoint> points) override {
        std::string line = "polyline";
        for (const TPoint& p : points) {
            line += " " + Point(p.X, p.Y);
        }
        Record(line);
    }
    void DrawEllipse(int left, int top, int width, int height) override {
        Record("ellipse " + Point(left, top) + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void FillEllipse(int left, int top, int width, int height) override {
        Record("fill " + Point(left, top) + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    TGreyImage Crop(int width, int height) const override {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 255)};
    }

    const std::vector<std::string>& Log() const { return Drawing->Log; }

    static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string Number(float v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
        return buffer;
    }
    static std::string PointF(TPointF p) { return Number(p.X) + "," + Number(p.Y); }

private:
    void Record(std::string line) { Drawing->Log.push_back(std::move(line)); }
    std::shared_ptr<FakeDrawing> Drawing;
};

// Picture services over the fake canvas. Every canvas handed out is kept in `Drawings`; the JPEG export
// writes a small stand-in file (so folder and write failures behave as with the real one) and records the
// call.
class FakePictureServices : public TPictureServices {
public:
    FakeTextMeasurer Measurer;
    std::vector<std::shared_ptr<FakeDrawing>> Drawings;
    FakeDrawingMeasurer DrawingTexts;
    std::vector<std::pair<Drawing, std::filesystem::path>> DrawingExports;

    const TTextMeasurer& FormulaTextMeasurer() const override { return Measurer; }

    std::unique_ptr<TCanvas> CreateFormulaCanvas(int width, int height) override {
        auto drawing = std::make_shared<FakeDrawing>();
        drawing->Width = width;
        drawing->Height = height;
        Drawings.push_back(drawing);
        return std::make_unique<FakeCanvas>(drawing);
    }

    const DrawingTextMeasurer& DrawingMeasurer() const override { return DrawingTexts; }

    void SaveDrawingAsJpeg(const Drawing& drawing, double, const std::filesystem::path& path) override {
        WriteFileAtomically(path, "fake jpeg drawing", TemporaryNames());
        DrawingExports.emplace_back(drawing, path);
    }
};

}  // namespace frm::fakes

}  // namespace balka
