/*
 * Lays a formula out once and keeps the result: the constructor parses the UTF-16 form of the
 * markup into items, breaks them into rows and sums their sizes, and Draw and Save then read only
 * Rows_ and the two clamped sizes.
 */
#include "output/formula_to_picture.h"

#include <algorithm>

#include "common/functions.h"
#include "common/utf8.h"
#include "output/bmp_file.h"
#include "output/file_writing.h"
#include "output/picture_services.h"

namespace balka {

namespace frm {

TFormulaToPicture::TFormulaToPicture(const std::string& formula, const TTextMeasurer& measurer) {
    const TTypesetContext context{measurer, formula};
    TItems items(Utf8ToUtf16(formula));
    items.Parse(context);
    Rows_ = BreakIntoRows(items.TakeItems());

    int widest = 0;
    long long height = 0;
    for (const auto& row : Rows_) {
        widest = MaxInt(widest, row->Width);
        height += row->Height;
    }
    // Summed in long long so that many tall rows cannot overflow before the clamp; n rows get n -
    // 1 gaps, so 3 rows get 2 and a single row gets none.
    height += static_cast<long long>(RowGap) * (static_cast<long long>(Rows_.size()) - 1);
    // The lower bound of 1 gives a formula with no visible row its 1 x 1 picture; a wider unbroken
    // row is cut at MaxRowWidth.
    PictureWidth_ = std::clamp(widest, 1, MaxRowWidth);
    PictureHeight_ = static_cast<int>(std::clamp<long long>(height, 1, MaxPictureHeight));
}

void TFormulaToPicture::Draw(TCanvas& canvas) const {
    int top = 0;
    for (const auto& row : Rows_) {
        // Rows starting at or below the height limit would fall outside the clamped picture, so
        // drawing stops there.
        if (top >= MaxPictureHeight) {
            break;
        }
        row->Draw(canvas, 0, top);
        top += row->Height + RowGap;
    }
}

void TFormulaToPicture::Save(const std::filesystem::path& path, TPictureServices& services) const {
    const std::unique_ptr<TCanvas> canvas = services.CreateFormulaCanvas(PictureWidth_, PictureHeight_);
    Draw(*canvas);
    WriteStagedFile(path, EncodeGreyBmp(canvas->Crop(PictureWidth_, PictureHeight_)),
                    services.TemporaryNames().Temporaries());
}

}  // namespace frm

}  // namespace balka
