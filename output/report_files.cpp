/*
 * Writes the files of a report. Each formula becomes a numbered bitmap in the report folder, with
 * an HTML img tag that shows it, and documents are saved with their CR LF ending.
 */
#include "output/report_files.h"

#include "output/file_writing.h"
#include "output/formula_plain_text.h"
#include "output/formula_to_picture.h"
#include "output/html_text.h"
#include "output/picture_services.h"

namespace balka {

std::string FormulaToHtml(const std::string& formula, const std::string& align, int& formulaCounter,
                          const std::filesystem::path& reportFolder, TPictureServices& services) {
    const std::string name = "f" + std::to_string(formulaCounter) + ".bmp";
    const std::string alt = HtmlText(frm::FormulaPlainText(formula));
    const frm::TFormulaToPicture picture(formula, services.FormulaTextMeasurer());
    picture.Save(reportFolder / name, services);
    // The counter is incremented only after Save returns, so a throw from typesetting or saving
    // leaves it unchanged.
    ++formulaCounter;
    return "<div align=\"" + align + "\"><img src=\"" + name + "\" alt=\"" + alt + "\"></div>";
}

void SaveDocument(const std::filesystem::path& path, const std::string& html, TTemporaryNames& names) {
    WritePiecesAtomically(path, {html, kDocumentEnding}, names);
}

}  // namespace balka
