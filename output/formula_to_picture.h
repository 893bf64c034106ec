#pragma once
// One formula picture: the formula text is parsed into items, broken into rows, measured, drawn on a
// canvas of exactly the picture's size and saved as an 8-bit grey BMP file.
//
//   frm::TFormulaToPicture picture(formula, services.FormulaTextMeasurer());   // lay out
//   picture.Save(path, services);                                              // draw and write
//
// The picture is as wide as its widest row, at most MaxRowWidth (a row that could not be broken is cut
// there), and as tall as its rows with RowGap between them, at most MaxPictureHeight. A formula without
// any visible row gives a 1 x 1 white picture.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "output/formula_canvas.h"
#include "output/formula_rows.h"

namespace balka {

class TPictureServices;

namespace frm {

class TFormulaToPicture {
public:
    // Parses and lays the formula (UTF-8 markup text) out. Throws FormulaError.
    TFormulaToPicture(const std::string& formula, const TTextMeasurer& measurer);

    int PictureWidth() const { return PictureWidth_; }
    int PictureHeight() const { return PictureHeight_; }
    const std::vector<std::unique_ptr<TRow>>& Rows() const { return Rows_; }

    // Draws the rows from the top-left corner of the canvas.
    void Draw(TCanvas& canvas) const;
    // Draws on a canvas of the picture's size and writes the BMP file into a report's staging folder
    // (WriteStagedFile: replacing it, creating a missing folder). Throws FileWriteError naming the path.
    void Save(const std::filesystem::path& path, TPictureServices& services) const;

private:
    std::vector<std::unique_ptr<TRow>> Rows_;
    int PictureWidth_ = 1;
    int PictureHeight_ = 1;
};

}  // namespace frm

}  // namespace balka
