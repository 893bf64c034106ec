/*
 * Checks an HTML selection table for sections: a fixed style and header, a set row whenever the
 * set name changes, and per section a mark cell followed by four cells coloured only by verdict.
 * The expected output is kHead followed directly by the rows, compared byte for byte or by
 * position. Catalogue texts are escaped, and a refused section shows its fault in place of the
 * verdicts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/Selectionreport.h"

namespace balka {

namespace {

// The header row has five columns, mark and four verdicts, which is why a set row spans colspan 5.
const std::string kHead =
    "<style type=\"text/css\">TABLE {border-collapse:collapse; border:1px solid black;}TD {border:1px solid "
    "black;}</style><body style=\"border:none\"><table style=\"font-size:10px Tahoma\" align=\"center\" "
    "border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"100%\"><tr><td align=\"center\">Марка</td><td "
    "width=\"60\" align=\"center\">Прочн.</td><td width=\"60\" align=\"center\">Устойч.<br>балки</td><td "
    "width=\"60\" align=\"center\">Прогиб</td><td width=\"60\" align=\"center\">Зыбк.</td></tr>";

// These cells carry their verdict in bgcolor only, with a non-breaking space as content.
const std::string kGreen = "<td align=\"center\" bgcolor=\"#00FF00\">&nbsp;</td>";
const std::string kRed = "<td align=\"center\" bgcolor=\"#FF0000\">&nbsp;</td>";

// Builds only names and the four flags; rows here have no mass, utilisation or notes.
SelectionRow Section(std::string set, std::string mark, bool strength = true, bool stability = true,
                     bool deflection = true, bool vibration = true) {
    SelectionRow s;
    s.SetName = std::move(set);
    s.MarkName = std::move(mark);
    s.StrengthPassed = strength;
    s.StabilityPassed = stability;
    s.DeflectionPassed = deflection;
    s.VibrationPassed = vibration;
    return s;
}

std::string SetRow(const std::string& name) {
    return "<tr><td align=\"center\" colspan=\"5\">" + name + "</td></tr>";
}

TEST(SelectionReport, TinyCatalogueByteForByte) {
    const std::vector<SelectionRow> sections{
        Section("Набор 1", "Б200"),
        Section("Набор 1", "Б240", false, true, true, true),
        Section("Набор 2", "Л300", true, false, false, false),
    };
    // Mark cells are plain text, not links, and nothing follows the last row.
    EXPECT_EQ(SelectionReportDocument(sections, VerdictColours{"#00FF00", "#FF0000", "#FFFF00"}),
              kHead + SetRow("Набор 1") + "<tr><td align=\"center\">Б200</td>" + kGreen + kGreen + kGreen +
                  kGreen + "</tr>" + "<tr><td align=\"center\">Б240</td>" + kRed + kGreen + kGreen + kGreen +
                  "</tr>" + SetRow("Набор 2") + "<tr><td align=\"center\">Л300</td>" + kGreen + kRed + kRed +
                  kRed + "</tr>");
}

TEST(SelectionReport, EmptyCatalogueIsTheHeaderOnly) {
    // Empty input gives exactly the header text.
    EXPECT_EQ(SelectionReportDocument({}, VerdictColours{"#00FF00", "#FF0000", "#FFFF00"}), kHead);
}

TEST(SelectionReport, ConsecutiveSetsOfOneNameShareTheirRow) {
    // Two sets whose first rows carry the same name, then another set, then the first name again.
    const std::vector<SelectionRow> sections{
        Section("Набор 1", "A"), Section("Набор 1", "B"), Section("Набор 1", "C"),
        Section("Набор 2", "D"), Section("Набор 1", "E"),
    };
    const std::string html =
        SelectionReportDocument(sections, VerdictColours{"#00FF00", "#FF0000", "#FFFF00"});
    // The offset assumes the output begins exactly with kHead.
    const std::string body = html.substr(kHead.size());
    EXPECT_EQ(body.find(SetRow("Набор 1")), 0u);
    std::size_t setRows = 0;
    // A, B and C share one set row, D gets one, and E gets another after D: 3 in all.
    for (std::size_t at = body.find("colspan=\"5\""); at != std::string::npos;
         at = body.find("colspan=\"5\"", at + 1)) {
        ++setRows;
    }
    EXPECT_EQ(setRows, 3u);
    EXPECT_NE(body.find("</tr>" + SetRow("Набор 2") + "<tr><td align=\"center\">D</td>"), std::string::npos);
    EXPECT_NE(body.find("</tr>" + SetRow("Набор 1") + "<tr><td align=\"center\">E</td>"), std::string::npos);
}

TEST(SelectionReport, ColoursAreTheGivenTexts) {
    const std::string html = SelectionReportDocument({Section("S", "M", true, false, true, true)},
                                                     VerdictColours{"lime", "tomato", "#FFFF00"});
    // The single row is the last thing in the output, so its cells are matched at the end.
    EXPECT_TRUE(
        html.ends_with("<tr><td align=\"center\">M</td><td align=\"center\" bgcolor=\"lime\">&nbsp;</td><td "
                       "align=\"center\" bgcolor=\"tomato\">&nbsp;</td><td align=\"center\" "
                       "bgcolor=\"lime\">&nbsp;</td><td align=\"center\" bgcolor=\"lime\">&nbsp;</td></tr>"));
}

TEST(SelectionReport, CatalogueTextsAreNeverMarkup) {
    const std::string html = SelectionReportDocument({Section("Набор \"A&B\"", "<b>Б1</b>")},
                                                     VerdictColours{"#00FF00", "#FF0000", "#FFFF00"});
    // Quotes and ampersands in the set name and angle brackets in the mark are written as
    // entities.
    EXPECT_NE(html.find(SetRow("Набор &quot;A&amp;B&quot;") +
                        "<tr><td align=\"center\">&lt;b&gt;Б1&lt;/b&gt;</td>"),
              std::string::npos);
}

TEST(SelectionReport, ARefusedSectionSaysWhyInsteadOfItsVerdicts) {
    SelectionRow refused = Section("Набор 1", "Б<1>", false, false, false, false);
    refused.Fault = "толщина стенки ts = 50 мм должна быть меньше ширины полки b = 45 мм";
    // The four verdict cells become one colspan 4 cell in the failing colour, prefixed with the
    // fault text.
    EXPECT_EQ(
        SelectionReportDocument({refused}, VerdictColours{"#00FF00", "#FF0000", "#FFFF00"}),
        kHead + SetRow("Набор 1") +
            "<tr><td align=\"center\">Б&lt;1&gt;</td><td colspan=\"4\" align=\"center\" bgcolor=\"#FF0000\">"
            "не проверено: толщина стенки ts = 50 мм должна быть меньше ширины полки b = 45 мм</td></tr>");
}

}  // namespace

}  // namespace balka
