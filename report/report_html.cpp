#include "report/report_html.h"

#include "output/html_text.h"

namespace balka {

namespace {

// For printing from a browser. A caption is the text line before a picture block (a div, or the p of the
// window's diagrams), so a picture that may not be parted from what comes before keeps its caption on its
// page. Only the rows of the bordered data tables are kept whole (with the rows a cell spans: a set of the
// catalogue, the spans of one check): the report's frame is a one-row table of its own, and a row that
// may not break over many pages would leave every other rule unheeded.
constexpr std::string_view kPrintStyle =
    "<style media=\"print\">"
    "@page {size: A4; margin: 15mm 12mm 15mm 15mm;} "
    "h1, h2, h3, h4 {break-after: avoid; page-break-after: avoid;} "
    "div, p, img, table[border=\"1\"] tr {break-inside: avoid; page-break-inside: avoid;} "
    "div {break-before: avoid; page-break-before: avoid;} "
    "thead {display: table-header-group;}"
    "</style>";

}  // namespace

std::string HtmlDocumentStart(std::string_view title, std::string_view style, std::string_view titleBlock) {
    std::string html = "<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><title>";
    html += HtmlText(title);
    html += "</title>";
    html += kPrintStyle;
    html += style;
    html += "</head><body>";
    html += titleBlock;
    return html;
}

void EndHtmlDocument(std::string& html) {
    html += "</body></html>";
}

std::string HtmlDocument(std::string_view title, std::string_view body, std::string_view style,
                         std::string_view titleBlock) {
    std::string html = HtmlDocumentStart(title, style, titleBlock);
    html.reserve(html.size() + body.size() + 16);
    html += body;
    EndHtmlDocument(html);
    return html;
}

std::string Index(std::string_view index) {
    return "<font size=\"-2\"> " + std::string(index) + "</font>";
}

std::string Cell(std::string_view content, std::string_view attributes) {
    return "<td" + std::string(attributes) + ">" + std::string(content) + "</td>";
}

std::string NoBreak(std::string_view text) {
    std::string result;
    for (const char c : text) {
        result += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
    }
    return result;
}

std::string WithoutTags(std::string_view html) {
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            text += c == '"' ? std::string("&quot;") : std::string(1, c);
        }
    }
    return text;
}

std::string ValueCell(std::string_view content) {
    return Cell(content, kCentred);
}

std::string QuantityCell(std::string_view content) {
    return Cell(content, std::string(kCentred) + std::string(kNoWrap));
}

std::string Width(std::string_view attributes, int width) {
    return std::string(attributes) + " width=\"" + std::to_string(width) + "\"";
}

std::string ColourCell(std::string_view colour, std::string_view attributes) {
    return Cell("&nbsp;",
                std::string(kCentred) + std::string(attributes) + " bgcolor=\"" + std::string(colour) + "\"");
}

}  // namespace balka
