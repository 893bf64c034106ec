#pragma once
// The files of the reports: formula pictures with the HTML that shows them, and HTML documents.

#include <filesystem>
#include <string>
#include <string_view>

#include "output/temporary_names.h"

namespace balka {

class TPictureServices;

// Typesets `formula` (markup text, UTF-8) into the picture "f<formulaCounter>.bmp" in `reportFolder`, the
// staging folder of the report being written (WriteStagedFile), increments `formulaCounter`, and returns the
// HTML that shows the picture:
//   <div align="left"><img src="f1.bmp" alt="a=(b)/(c)"></div>
// (`align` is the value of the align attribute; the image source is the bare file name, relative to the
// report folder; the alt text is the formula's plain text, FormulaPlainText). A missing folder is created; an
// existing picture of that name is replaced. Throws frm::FormulaError for a formula that cannot be typeset
// and FileWriteError when the picture cannot be written; the counter is then left as it was.
std::string FormulaToHtml(const std::string& formula, const std::string& align, int& formulaCounter,
                          const std::filesystem::path& reportFolder, TPictureServices& services);

// What follows the last byte of every saved document.
inline constexpr std::string_view kDocumentEnding = "\r\n";

// Saves an HTML document built as one line: its bytes (UTF-8) followed by CR LF, no byte-order mark,
// replacing the file in one step and creating a missing folder. Throws FileWriteError naming the path.
void SaveDocument(const std::filesystem::path& path, const std::string& html, TTemporaryNames& names);

}  // namespace balka
