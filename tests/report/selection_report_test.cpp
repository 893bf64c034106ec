/*
 * Checks the HTML of the section selection report: one row per catalogue section with four verdict
 * cells, mass, utilisation and a notes column, grouped under set rows, then a paragraph naming the
 * lightest passing section. Expected documents are assembled from the fragments below (kHead,
 * SetRow, Mark, Values) and compared byte for byte or searched for. WriteSelectionReportDocument
 * streams the same document in pieces to a callback, while SelectionReportDocument returns it
 * whole. LightestPassing and LightestWithoutNotes return indexes into the input rows, and
 * SelectionRowOfLink turns a row's anchor back into its index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_html.h"
#include "report/selection_report.h"
#include "report_fixtures.h"

namespace balka {

namespace {

// The first text is the colour of a passing verdict and the second of a failing one, as kGreen and
// kRed show; the third never appears in these expectations.
const VerdictColours kColours{"#00FF00", "#FF0000", "#FFFF00"};

// Placed in the head by Document; every expected document here carries it.
const std::string kStyle =
    "<style type=\"text/css\">TABLE {border-collapse:collapse; border:1px solid black;}TD {border:1px solid "
    "black;}</style>";

// The header has eight columns (mark, four verdicts, mass, utilisation, notes), which is why a set
// row spans colspan 8.
const std::string kHead =
    "<table style=\"font-size:10px Tahoma\" align=\"center\" "
    "border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"100%\"><thead><tr><td "
    "align=\"center\">Марка</td><td "
    "width=\"60\" align=\"center\">Прочн.</td><td width=\"60\" align=\"center\">Устойч.<br>балки</td><td "
    "width=\"60\" align=\"center\">Прогиб</td><td width=\"60\" align=\"center\">Зыбк.</td><td width=\"60\" "
    "align=\"center\">Масса,<br>кг/м</td><td width=\"60\" align=\"center\">Исп., %</td><td width=\"60\" "
    "align=\"center\">Замеч.</td></tr></thead>";

// The selection document around its body, its own style sheet in the head.
std::string Document(const std::string& body) {
    return HtmlDocument("Проверка сечений сортамента", body, kStyle);
}

// Follows the lightest-section paragraph; a report with no passing row ends with kNone instead,
// and an empty one has neither.
const std::string kNotesLegend =
    "<p align=\"center\">Замеч. &mdash; есть ли у проходящего сечения замечания, меняющие вывод (их "
    "перечисляет "
    "отчет его проверки).</p>";

// A verdict in its colour and by its mark, which a print in black and white keeps.
const std::string kGreen = "<td align=\"center\" bgcolor=\"#00FF00\">+</td>";
// The failing mark is an en dash, while the notes cell of a failing row holds a plain hyphen (see
// Values).
const std::string kRed = "<td align=\"center\" bgcolor=\"#FF0000\">–</td>";
// The marks said in words under a table with rows.
const std::string kMarksLegend = "<p align=\"center\">+ &mdash; проходит, – &mdash; не проходит.</p>";
// Closes the document when no row passes every check, standing where the lightest-section
// paragraph would be.
const std::string kNone =
    "<p align=\"center\">Ни одно сечение сортамента не проходит все выполненные проверки.</p>";

// Defaults give a row that passes everything at 5 kg/m and 50 % utilisation; NotesChangeVerdict is
// left unset, so tests that need it assign it afterwards.
SelectionRow Section(std::string set, std::string mark, bool strength = true, bool stability = true,
                     bool deflection = true, bool vibration = true, double mass = 5.0,
                     double utilisation = 0.5) {
    SelectionRow s;
    s.SetName = std::move(set);
    s.MarkName = std::move(mark);
    s.StrengthPassed = strength;
    s.StabilityPassed = stability;
    s.DeflectionPassed = deflection;
    s.VibrationPassed = vibration;
    // AllPassed is kept equal to the conjunction of the four flags, so a row failing one check
    // (row A in the lightest-row test, 3 kg/m) is never taken as passing.
    s.AllPassed = strength && stability && deflection && vibration;
    s.MassPerMetre = mass;
    s.Utilisation = utilisation;
    return s;
}

std::string SetRow(const std::string& name) {
    // Spans all eight header columns.
    return "<tr><td align=\"center\" colspan=\"8\">" + name + "</td></tr>";
}

// The anchor index is the row's position in the whole input vector, not within its set: D, the
// fourth row, is section-3 although it opens set 2.
std::string Mark(int index, const std::string& text) {
    return "<tr><td align=\"center\"><a href=\"#section-" + std::to_string(index) + "\">" + text +
           "</a></td>";
}

// The mass, the utilisation and the notes that would fail the row ("-" for a row that does not pass).
std::string Values(const std::string& mass, const std::string& utilisation, const std::string& notes = "-") {
    // Closes the row that Mark opened and four verdict cells continued.
    return "<td align=\"center\">" + mass + "</td><td align=\"center\">" + utilisation +
           "</td><td align=\"center\">" + notes + "</td></tr>";
}

// The table of a large catalogue is handed on in pieces: more than one, and together the whole document
// with every row once and in order.
TEST(SelectionReport, ALargeTableComesInPiecesThatMakeTheWholeDocument) {
    std::vector<SelectionRow> sections;
    // Row i goes to set 1 + i / 1000, so there are three sets of 1000; strength fails when i is a
    // multiple of 3, and the mass cycles through 5 to 11 kg/m by i % 7.
    for (int i = 0; i < 3000; ++i) {
        sections.push_back(Section("Набор " + std::to_string(1 + i / 1000), "Б" + std::to_string(i),
                                   i % 3 != 0, true, true, true, 5.0 + i % 7, 0.5));
    }
    std::vector<std::string> pieces;
    // Each piece is kept as its own string and joined afterwards, so the checks see exactly the
    // concatenation of what was handed on.
    WriteSelectionReportDocument(sections, kColours, ',', {},
                                 [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    // A single piece would mean the whole table was built before anything was handed on.
    ASSERT_GT(pieces.size(), 1u);
    std::string joined;
    for (const std::string& piece : pieces) {
        joined += piece;
    }
    std::size_t at = 0;
    // Mass 5 needs i % 7 == 0 and passing strength needs i % 3 != 0; i = 0 fails strength, so i =
    // 7 is the first that qualifies and is the only bold mark.
    for (int i = 0; i < 3000; ++i) {
        // the lightest passing row: the first of 5 kg/m whose strength passes
        const std::string mark = Mark(i, i == 7 ? "<b>Б7</b>" : "Б" + std::to_string(i));
        // Searching from the end of the previous match checks the order; the anchor's closing
        // quote and the closing tag keep Б1 from matching inside Б10.
        const std::size_t found = joined.find(mark, at);
        ASSERT_NE(found, std::string::npos) << "row " << i;
        at = found + mark.size();
        // A second match after this one would mean the row was written twice, for example across a
        // piece boundary.
        EXPECT_EQ(joined.find(mark, at), std::string::npos) << "row " << i << " twice";
    }
    // The document frame also has to arrive through the pieces, not only the rows.
    EXPECT_TRUE(joined.starts_with("<!DOCTYPE html>"));
    EXPECT_TRUE(joined.ends_with("</body></html>"));
}

TEST(SelectionReport, TinyCatalogueByteForByte) {
    // With ',' as the separator, 4.5 prints as 4,5, 0.93 as 93 %, 1.2 as 120 %, and 6.0 as 6
    // without a fractional part; only Б200 passes, so it is bold and failing rows get "-" in the
    // notes column.
    std::vector<SelectionRow> sections{
        Section("Набор 1", "Б200", true, true, true, true, 4.5, 0.93),
        Section("Набор 1", "Б240", false, true, true, true, 5.25, 1.2),
        Section("Набор 2", "Л300", true, false, false, false, 6.0, 2.5),
    };
    // Because no other row passes, the paragraph says there is no passing section without such
    // notes.
    sections[0].NotesChangeVerdict = true;
    // The lightest passing row is bold and named under the table; it tells whether a note would fail it.
    EXPECT_EQ(
        SelectionReportDocument(sections, kColours, ','),
        Document(
            kHead + SetRow("Набор 1") + Mark(0, "<b>Б200</b>") + kGreen + kGreen + kGreen + kGreen +
            Values("<b>4,5</b>", "<b>93&nbsp;%</b>", "<b>есть</b>") + Mark(1, "Б240") + kRed + kGreen +
            kGreen + kGreen + Values("5,25", "120&nbsp;%") + SetRow("Набор 2") + Mark(2, "Л300") + kGreen +
            kRed + kRed + kRed + Values("6", "250&nbsp;%") + "</table>" + kMarksLegend +
            "<p align=\"center\">Самое легкое сечение, проходящее все выполненные проверки: <b>Б200</b> "
            "(Набор 1), 4,5 кг/м.<br>У него есть замечания, меняющие вывод; сечения, проходящего без таких "
            "замечаний, в сортаменте нет.</p>" +
            kNotesLegend));
}

// Beside the lightest passing section the document names the lightest one that passes with no note
// changing its verdict, or says that it is the same one.
TEST(SelectionReport, TheLightestSectionWithoutVerdictChangingNotesIsNamed) {
    std::vector<SelectionRow> sections{
        Section("Набор 1", "Б200", true, true, true, true, 4.5, 0.93),
        Section("Набор 1", "Б240", true, true, true, true, 5.25, 0.7),
    };
    // Б200 is lighter but has verdict-changing notes, so the heavier Б240, which passes with none,
    // is named beside it.
    sections[0].NotesChangeVerdict = true;
    // Set explicitly because a row counts as having no such notes only when this is false, not
    // when it is left unset; Б240 then shows "нет".
    sections[1].NotesChangeVerdict = false;
    const std::string under =
        "<p align=\"center\">Самое легкое сечение, проходящее все выполненные проверки: <b>Б200</b> (Набор "
        "1), "
        "4,5 кг/м.<br>У него есть замечания, меняющие вывод; самое легкое сечение без таких замечаний: "
        "<b>Б240</b> (Набор 1), 5,25 кг/м.</p>" +
        kNotesLegend;
    std::string document = SelectionReportDocument(sections, kColours, ',');
    EXPECT_TRUE(document.ends_with(under + "</body></html>")) << document;
    EXPECT_NE(document.find(Values("<b>4,5</b>", "<b>93&nbsp;%</b>", "<b>есть</b>") + Mark(1, "Б240") +
                            kGreen + kGreen + kGreen + kGreen + Values("5,25", "70&nbsp;%", "нет")),
              std::string::npos)
        << document;
    // When the lightest row itself has no such notes, the paragraph says so instead of naming a
    // second row.
    sections[0].NotesChangeVerdict = false;
    document = SelectionReportDocument(sections, kColours, ',');
    EXPECT_NE(document.find("4,5 кг/м.<br>Замечаний, меняющих вывод, у него нет.</p>"), std::string::npos)
        << document;
}

TEST(SelectionReport, EmptyCatalogueIsTheHeaderOnly) {
    // No set row, no marks legend and no closing paragraph: just the header and the closed table.
    EXPECT_EQ(SelectionReportDocument({}, kColours, ','), Document(kHead + "</table>"));
}

TEST(SelectionReport, ConsecutiveSetsOfOneNameShareTheirRow) {
    // Two sets whose first rows carry the same name, then another set, then the first name again.
    const std::vector<SelectionRow> sections{
        Section("Набор 1", "A"), Section("Набор 1", "B"), Section("Набор 1", "C"),
        Section("Набор 2", "D"), Section("Набор 1", "E"),
    };
    const std::string html = SelectionReportDocument(sections, kColours, ',');
    // Body drops the document frame; the offset assumes the body begins exactly with kHead.
    const std::string body = reporttest::Body(html).substr(kHead.size());
    EXPECT_EQ(body.find(SetRow("Набор 1")), 0u);
    std::size_t setRows = 0;
    // Each set row is the only cell with colspan 8; A, B and C share one, and E opens a new one
    // because only the previous row's name is compared, giving 3.
    for (std::size_t at = body.find("colspan=\"8\""); at != std::string::npos;
         at = body.find("colspan=\"8\"", at + 1)) {
        ++setRows;
    }
    EXPECT_EQ(setRows, 3u);
    EXPECT_NE(body.find("</tr>" + SetRow("Набор 2") + Mark(3, "D")), std::string::npos);
    EXPECT_NE(body.find("</tr>" + SetRow("Набор 1") + Mark(4, "E")), std::string::npos);
}

TEST(SelectionReport, ColoursAreTheGivenTexts) {
    // Colour texts go into bgcolor verbatim; the one row fails stability, so the document ends
    // with kNone.
    const std::string html = SelectionReportDocument({Section("S", "M", true, false, true, true)},
                                                     VerdictColours{"lime", "tomato", "#FFFF00"}, ',');
    EXPECT_NE(html.find(Mark(0, "M") + "<td align=\"center\" bgcolor=\"lime\">+</td><td "
                                       "align=\"center\" bgcolor=\"tomato\">–</td><td align=\"center\" "
                                       "bgcolor=\"lime\">+</td><td align=\"center\" bgcolor=\"lime\">+</td>"),
              std::string::npos);
    EXPECT_TRUE(html.ends_with(kNone + "</body></html>"));
}

TEST(SelectionReport, CatalogueTextsAreNeverMarkup) {
    // The single row passes, so its escaped mark also sits inside the bold tags of the lightest
    // row.
    const std::string html = SelectionReportDocument({Section("Набор \"A&B\"", "<b>Б1</b>")}, kColours, ',');
    EXPECT_NE(html.find(SetRow("Набор &quot;A&amp;B&quot;") + Mark(0, "<b>&lt;b&gt;Б1&lt;/b&gt;</b>")),
              std::string::npos);
    // The paragraph under the table escapes the mark and set name the same way.
    EXPECT_NE(html.find("<b>&lt;b&gt;Б1&lt;/b&gt;</b> (Набор &quot;A&amp;B&quot;)"), std::string::npos);
}

TEST(SelectionReport, ARefusedSectionSaysWhyInsteadOfItsVerdicts) {
    // A refused row has a Fault and no mass or utilisation; its seven cells after the mark become
    // one cell in the failing colour with the fault text, and it cannot be the lightest row.
    SelectionRow refused = Section("Набор 1", "Б<1>", false, false, false, false);
    refused.Fault = "толщина стенки ts = 50 мм должна быть меньше ширины полки b = 45 мм";
    refused.MassPerMetre.reset();
    refused.Utilisation.reset();
    EXPECT_EQ(
        SelectionReportDocument({refused}, kColours, ','),
        Document(
            kHead + SetRow("Набор 1") + Mark(0, "Б&lt;1&gt;") +
            "<td colspan=\"7\" align=\"center\" bgcolor=\"#FF0000\">не проверено: толщина стенки ts = 50 мм "
            "должна быть меньше ширины полки b = 45 мм</td></tr></table>" +
            kMarksLegend + kNone));
}

TEST(SelectionReport, TheLightestPassingRowIsTheFirstOfEqualMasses) {
    // A is lightest but fails strength; C and D tie at 4 kg/m, and the first of them, index 2,
    // wins over the heavier B.
    const std::vector<SelectionRow> rows{
        Section("Набор 1", "A", false, true, true, true, 3.0),
        Section("Набор 1", "B", true, true, true, true, 5.0),
        Section("Набор 1", "C", true, true, true, true, 4.0),
        Section("Набор 1", "D", true, true, true, true, 4.0),
    };
    EXPECT_EQ(LightestPassing(rows), 2u);
    // A single failing row gives no result.
    EXPECT_EQ(LightestPassing({rows[0]}), std::nullopt);
    // Among the rows no note fails: a row whose notes were not weighed does not count as one.
    std::vector<SelectionRow> noted = rows;
    // With B weighed and free of notes, C noted and D unweighed, B at 5 kg/m is the only
    // candidate: index 1.
    noted[1].NotesChangeVerdict = false;
    noted[2].NotesChangeVerdict = true;
    EXPECT_EQ(LightestWithoutNotes(noted), 1u);
    noted[3].NotesChangeVerdict = false;
    // Once D is weighed and free, its 4 kg/m beats B's 5: index 3.
    EXPECT_EQ(LightestWithoutNotes(noted), 3u);
    noted[1].NotesChangeVerdict = noted[3].NotesChangeVerdict = true;
    // B and D now have notes and C already had them, so no row qualifies.
    EXPECT_EQ(LightestWithoutNotes(noted), std::nullopt);
}

TEST(SelectionReport, LinksNameTheirRow) {
    // Only "#section-" followed by digits and nothing else is accepted; a missing '#', no digits,
    // letters, or trailing characters give no row.
    EXPECT_EQ(SelectionRowOfLink("#section-0"), 0u);
    EXPECT_EQ(SelectionRowOfLink("#section-12"), 12u);
    for (const char* other :
         {"", "#section-", "#section-x", "#section-1x", "section-1", "https://example.org"}) {
        EXPECT_EQ(SelectionRowOfLink(other), std::nullopt) << other;
    }
}

}  // namespace

}  // namespace balka
