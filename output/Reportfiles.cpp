/*
 * Turns a formula into a numbered picture file in the report folder plus an HTML tag that shows
 * it, and saves a report document together with its fixed ending.
 */
#include "output/Reportfiles.h"

#include "output/Filewriting.h"
#include "output/Formulaplaintext.h"
#include "output/Formulatopicture.h"
#include "output/Htmltext.h"
#include "output/Pictureservices.h"

namespace balka {

std::string FormulaToHtml(const std::string& formula, const std::string& align, int& formulaCounter,
                          const std::filesystem::path& reportFolder, TPictureServices& services) {
    const std::string name = "f" + std::to_string(formulaCounter) + ".bmp";
    const std::string alt = HtmlText(frm::FormulaPlainText(formula));
    const frm::TFormulaToPicture picture(formula, services.FormulaTextMeasurer());
    picture.Save(reportFolder / name, services);
    // The counter advances only after Save returns, so if Save throws, the name is not used up.
    ++formulaCounter;
    return "<div align=\"" + align + "\"><img src=\"" + name + "\" alt=\"" + alt + "\"></div>";
}

void SaveDocument(const std::filesystem::path& path, const std::string& html, TTemporaryNames& names) {
    // The two pieces are written one after another, without building a joined copy of html.
    WritePiecesAtomically(path, {html, kDocumentEnding}, names);
}

}  // namespace balka
