#pragma once
// Small pieces of HTML shared by the report documents. Attribute texts start with a blank, so that
// Cell("5", kCentred) gives <td align="center">5</td>.

#include <string>
#include <string_view>

namespace balka {

inline constexpr std::string_view kCentred = " align=\"center\"";
inline constexpr std::string_view kLeft = " align=\"left\"";

// A centred table 695 pixels wide with cell borders (data table) or without them (plain table).
inline constexpr std::string_view kDataTableOpen =
    "<table align=\"center\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"695\">";
inline constexpr std::string_view kPlainTableOpen =
    "<table align=\"center\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\" width=\"695\">";

// A whole document around its body: the doctype, <html lang="ru">, a head declaring UTF-8 with the title
// (plain text, escaped here), the print rules shared by every document (A4 pages, headings and captions
// kept with what follows, pictures and table rows never split, table headers repeated on every page)
// and the document's own <style> element when it has one, then the body, which the title block
// (report/title_block.h), when given, opens.
std::string HtmlDocument(std::string_view title, std::string_view body, std::string_view style = {},
                         std::string_view titleBlock = {});
// The same in two halves around a body written in place, for a body of megabytes (the selection table):
// the document up to and with the title block, and its end.
std::string HtmlDocumentStart(std::string_view title, std::string_view style, std::string_view titleBlock);
void EndHtmlDocument(std::string& html);

// A symbol's index written after its letter: a smaller font holding a blank and the index, so that
// "q" + Index("н1") reads q with the index н1.
std::string Index(std::string_view index);

// The text with its blanks made non-breaking, so that "93 %" never breaks between its number and its sign.
std::string NoBreak(std::string_view text);

// The text of a piece of HTML without its tags ("f<sub>0</sub>" gives "f0"), its entities kept and its
// double quotes escaped: the value of an attribute such as alt.
std::string WithoutTags(std::string_view html);

// <td attributes>content</td>
std::string Cell(std::string_view content, std::string_view attributes = {});

// A centred cell holding a number or a short text.
std::string ValueCell(std::string_view content);
// A centred cell whose text never breaks across lines: a number with its unit ("120 кгс/м"), a symbol with
// its unit ("M, кгс·м").
std::string QuantityCell(std::string_view content);
inline constexpr std::string_view kNoWrap = " nowrap";

// attributes with a width: Width(kCentred, 80) gives  align="center" width="80".
std::string Width(std::string_view attributes, int width);

// A centred cell with the background colour (an HTML colour text) and a blank as its content.
std::string ColourCell(std::string_view colour, std::string_view attributes = {});

}  // namespace balka
