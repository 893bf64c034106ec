/*
 * Small builders of HTML table fragments, each returning a string. Attribute texts are pasted
 * directly after the tag name, so each must begin with its own space. For example, Width("
 * align=\"center\"", 45) gives " align=\"center\" width=\"45\"".
 */
#include "report/Reporthtml.h"

namespace balka {

std::string Index(std::string_view index) {
    return "<font size=\"-2\"> " + std::string(index) + "</font>";
}

std::string Cell(std::string_view content, std::string_view attributes) {
    return "<td" + std::string(attributes) + ">" + std::string(content) + "</td>";
}

std::string ValueCell(std::string_view content) {
    return Cell(content, kCentred);
}

std::string Width(std::string_view attributes, int width) {
    return std::string(attributes) + " width=\"" + std::to_string(width) + "\"";
}

// The cell holds only a non-breaking space, so its background colour is what it shows.
std::string ColourCell(std::string_view colour, std::string_view attributes) {
    return Cell("&nbsp;",
                std::string(kCentred) + std::string(attributes) + " bgcolor=\"" + std::string(colour) + "\"");
}

}  // namespace balka
