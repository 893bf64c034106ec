#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "design/check_result.h"
#include "design/summary_rows.h"
#include "output/html_text.h"
#include "report/report_caption.h"
#include "report/report_html.h"
#include "report/window_report.h"
#include "report_fixtures.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

using reporttest::TableRows;

const VerdictColours kColours{"#00FF00", "#FF0000", "#FFFF00"};
const std::string kCaption = "Б240, набор 1; 2 пролета 6 + 4 м";

// A verdict cell: its colour and its mark.
std::string Coloured(const std::string& colour, const std::string& mark) {
    return "<td align=\"center\" bgcolor=\"" + colour + "\">" + mark + "</td>";
}

// A calculated two-span section with one check in each state: a failed tension flange, stability not needed
// (continuous restraint), a web needing the check the program does not make, and passes elsewhere.
struct TwoSpanSummary : ::testing::Test {
    FormState Form = reporttest::BeamForm(2, false);
    reporttest::WrittenReport Written{Form};

    std::vector<std::string> Rows() {
        TCalculateSection& s = Written.Section;
        s.TensionPassed = false;
        s.WebShearPassed = s.WebBendingPassed = s.GluePassed = true;
        s.WebStabilityNeeded = true;
        for (TCalculateSectionSpan& span : s.Spans) {
            span.DeflectionPassed = span.VibrationPassed = true;
        }
        return TableRows(WindowReportDocument(MakeCheckResult(Written.Input, s), kColours, ',', kCaption));
    }
};

TEST_F(TwoSpanSummary, FourStatesInTheirColours) {
    const std::vector<std::string> rows = Rows();
    // The last row: the short span's end support, which the live load on the long span alone lifts.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_TRUE(
        rows[16].starts_with("<td align=\"left\" rowspan=\"1\">Отрыв от опоры</td><td "
                             "align=\"center\">Оп. 3</td><td align=\"center\">кгс</td>"))
        << rows[16];
    EXPECT_TRUE(rows[16].ends_with(Coloured("#FFFF00", "н/д"))) << rows[16];
    EXPECT_EQ(
        rows[0],
        "<td align=\"center\" colspan=\"2\">Наименование проверки</td><td align=\"center\" width=\"45\">Ед. "
        "изм.</td><td align=\"center\" width=\"50\">Дейст. знач.</td><td align=\"center\" width=\"50\">Пред. "
        "знач.</td><td align=\"center\" width=\"45\">Исп., %</td><td align=\"center\" "
        "width=\"35\">Закл.</td>");
    // The failed tension flange governs (in bold): a failed check does whenever there is one.
    EXPECT_TRUE(rows[1].starts_with("<td align=\"left\" colspan=\"2\"><b>Растянутый пояс</b></td>"));
    EXPECT_TRUE(rows[1].ends_with(Coloured("#FF0000", "–")));
    EXPECT_EQ(rows[2],
              "<td align=\"left\" rowspan=\"2\">Сжатый пояс</td><td align=\"center\" width=\"50\">Пр. "
              "А</td><td align=\"center\" colspan=\"3\">проверка не нужна</td><td align=\"center\">-</td>" +
                  Coloured("#00FF00", "н/т"));
    EXPECT_EQ(rows[3],
              "<td align=\"center\">Пр. Б</td><td align=\"center\" colspan=\"3\">проверка не нужна</td><td "
              "align=\"center\">-</td>" +
                  Coloured("#00FF00", "н/т"));
    EXPECT_TRUE(rows[4].starts_with("<td align=\"left\" colspan=\"2\">Стенка на срез</td>"));
    EXPECT_TRUE(rows[4].ends_with(Coloured("#00FF00", "+")));
    EXPECT_TRUE(rows[6].starts_with("<td align=\"left\" colspan=\"2\">Клеевой шов</td>"));
    EXPECT_TRUE(
        rows[7].starts_with("<td align=\"left\" rowspan=\"2\">Прогибы</td><td align=\"center\">Пр. А</td>"));
    EXPECT_TRUE(rows[9].starts_with("<td align=\"left\" rowspan=\"2\">Зыбкость</td>"));
    EXPECT_EQ(rows[11],
              "<td align=\"left\" colspan=\"2\">Устойчивость стенки</td><td align=\"center\">-</td><td "
              "align=\"center\">16,67</td><td align=\"center\">50</td><td align=\"center\">-</td>" +
                  Coloured("#FFFF00", "н/д"));
    EXPECT_TRUE(rows[12].starts_with(
        "<td align=\"left\" rowspan=\"4\">Главные растягивающие напряжения в стенке</td><td "
        "align=\"center\">Сеч. 1</td><td align=\"center\">МПа</td>"));
    EXPECT_TRUE(rows[12].ends_with("<td align=\"center\">-</td><td align=\"center\">-</td>" +
                                   Coloured("#FFFF00", "н/д")));
    EXPECT_TRUE(rows[15].starts_with("<td align=\"center\">Сеч. 4</td>"));
    EXPECT_TRUE(rows[15].ends_with(Coloured("#FFFF00", "н/д")));
}

TEST_F(TwoSpanSummary, ColoursComeFromTheForm) {
    Written.Section.TensionPassed = false;
    const std::string html =
        WindowReportDocument(Written.Check(), VerdictColours{"green", "red", "yellow"}, ',', kCaption);
    EXPECT_NE(html.find(Coloured("red", "–")), std::string::npos);
    EXPECT_EQ(html.find("#FF0000"), std::string::npos);
    const std::vector<std::string> legend = TableRows(html, "class=\"table2\"");
    ASSERT_EQ(legend.size(), 4u);
    EXPECT_EQ(legend[0],
              "<td align=\"center\" class=\"td1\" width=\"30\" bgcolor=\"green\">+</td><td "
              "class=\"td1\">&nbsp;проверка проходит</td>");
    EXPECT_EQ(legend[1],
              "<td align=\"center\" class=\"td1\" bgcolor=\"green\">н/т</td><td class=\"td1\">&nbsp;проверка "
              "не нужна</td>");
    EXPECT_EQ(legend[2],
              "<td align=\"center\" class=\"td1\" bgcolor=\"red\">–</td><td class=\"td1\">&nbsp;проверка не "
              "проходит</td>");
    EXPECT_EQ(legend[3],
              "<td align=\"center\" class=\"td1\" bgcolor=\"yellow\">н/д</td><td "
              "class=\"td1\">&nbsp;проверка не "
              "выполнялась из-за недостатка данных</td>");
}

// Each verdict has a mark besides its colour, and the note under the legend names what the program lacks
// for each check it did not perform: the principal stresses always, the web's stability when it is slender.
TEST_F(TwoSpanSummary, MarksTellTheVerdictsWithoutColourAndTheNoteNamesTheMissingData) {
    const std::string principal =
        " Главные растягивающие напряжения в стенке: нет расчетного сопротивления OSB-3 растяжению под углом "
        "к "
        "волокнам.";
    const std::string web =
        " Устойчивость стенки: нет шага ребер жесткости стенки и коэффициентов k<sub>и</sub>, k<sub>с</sub> "
        "для "
        "OSB-3.";
    // The short span's end support lifts off: its anchoring is reckoned apart.
    const std::string uplift =
        " Отрыв от опоры: крепление балки к опоре на отрывающее усилие рассчитывается вне расчета балки.";
    const std::string notePrefix = "<p align=\"center\">н/д — программе не хватает данных для проверки.";
    for (const bool slenderWeb : {true, false}) {
        SCOPED_TRACE(slenderWeb);
        Written.Section.WebStabilityNeeded = slenderWeb;
        const std::string html = WindowReportDocument(Written.Check(), kColours, ',', kCaption);
        const std::string body = reporttest::Body(html);
        const std::string note =
            notePrefix + (slenderWeb ? web : std::string()) + principal + uplift + "</p>";
        EXPECT_TRUE(body.ends_with("</table>" + note)) << body.substr(body.size() - 600);
        // Every verdict cell of the table holds a mark, whatever its colour.
        for (const std::string& row : TableRows(html)) {
            if (row.find("bgcolor") != std::string::npos) {
                EXPECT_TRUE(row.ends_with("\">+</td>") || row.ends_with("\">–</td>") ||
                            row.ends_with("\">н/т</td>") || row.ends_with("\">н/д</td>"))
                    << row;
            }
        }
    }
}

TEST_F(TwoSpanSummary, DocumentFrame) {
    const std::string html = WindowReportDocument(Written.Check(), kColours, ',', kCaption);
    EXPECT_NE(html.find("<title>Проверка — Б240, набор 1; 2 пролета 6 + 4 м</title>"), std::string::npos);
    // The style sheet of the summary is in the head.
    EXPECT_NE(html.find("<style>.table1 {border-collapse:collapse; border:1px solid black;} .table2 "
                        "{border-collapse:collapse; border:0px;} .td1 {border-collapse:collapse; "
                        "border:0px;} td {border:1px solid black;}</style></head>"),
              std::string::npos);
    const std::string body = reporttest::Body(html);
    EXPECT_TRUE(
        body.starts_with("<p align=\"center\">Б240, набор 1; 2 пролета 6 + 4 м</p><p align=\"center\"><b>"
                         "Вывод: "))
        << body.substr(0, 300);
    EXPECT_NE(
        body.find("</p><table class=\"table1\" style=\"font-size:10px Tahoma\" align=\"center\" border=\"1\" "
                  "cellspacing=\"0\" cellpadding=\"3\"><thead><tr>"),
        std::string::npos)
        << body.substr(0, 600);
    // Under the summary table the lines of the supports, then the legend.
    EXPECT_NE(body.find("</table><p>Реакции, кгс: "), std::string::npos);
    EXPECT_NE(body.find("</p><br><table class=\"table2\" style=\"font-size:10px Tahoma\" align=\"center\" "
                        "border=\"0\" cellspacing=\"0\" cellpadding=\"3\">"),
              std::string::npos);
    // The legend ends the body, with the note on what the checks not performed lack under it.
    EXPECT_NE(body.find("</table><p align=\"center\">н/д — "), std::string::npos);
    EXPECT_TRUE(body.ends_with("</p>"));
}

// Acting values and limits have the report's digits, enough to explain the percentage beside them (the glue's
// 0,745 / 0,8 gives 93 %, where 0,7 / 0,8 would not); a value the report would print as 0 keeps one
// significant digit.
TEST_F(TwoSpanSummary, ValuesExplainTheirPercentageAndSmallOnesKeepADigit) {
    TCalculateSection& s = Written.Section;
    s.TensionStress = 0.00005;
    s.Rp = 0.46;
    s.TensionPassed = true;
    s.GlueShearStress = 0.745;
    s.Rglue = 0.8;
    s.GluePassed = true;
    s.Spans[0].Deflection = 0.0;
    s.Spans[0].DeflectionPassed = true;
    const std::vector<std::string> rows =
        TableRows(WindowReportDocument(MakeCheckResult(Written.Input, s), kColours, ',', kCaption));
    EXPECT_NE(rows[1].find("<td align=\"center\">0,00005</td><td align=\"center\">0,46</td>"),
              std::string::npos)
        << rows[1];
    EXPECT_NE(rows[6].find("<td align=\"center\">0,745</td><td align=\"center\">0,8</td><td "
                           "align=\"center\">93&nbsp;%</td>"),
              std::string::npos)
        << rows[6];
    EXPECT_NE(rows[7].find("<td align=\"center\">мм</td><td align=\"center\">0</td>"), std::string::npos)
        << rows[7];
}

// The utilisation column and the governing row: the largest utilisation is bold, every other row is not.
TEST_F(TwoSpanSummary, UtilisationColumnAndTheGoverningRowInBold) {
    TCalculateSection& s = Written.Section;
    const std::vector<SummaryRow> summary = SummaryRows(s, Written.Input);
    const std::optional<std::size_t> governing = GoverningRow(summary);
    ASSERT_TRUE(governing.has_value());
    const std::vector<std::string> rows =
        TableRows(WindowReportDocument(MakeCheckResult(Written.Input, s), kColours, ',', kCaption));
    for (std::size_t i = 0; i < summary.size(); ++i) {
        const std::string& row = rows[i + 1];
        EXPECT_EQ(row.find("<b>") != std::string::npos, i == *governing) << row;
        if (summary[i].Utilisation) {
            EXPECT_NE(row.find(NoBreak(UtilisationPercent(*summary[i].Utilisation, ',')) + "</"),
                      std::string::npos)
                << row;
        }
    }
    const std::string html =
        WindowReportDocument(MakeCheckResult(Written.Input, s), kColours, ',', "Б<1>, набор 1");
    EXPECT_NE(html.find("<p align=\"center\">Б&lt;1&gt;, набор 1</p>"), std::string::npos);
}

TEST(CheckCaption, NamesTheSectionAndTheScheme) {
    FormState form = reporttest::BeamForm(3, true);
    form.CBBeamMarka = "ЛБ-300";
    form.CBBeamSet = "Набор 1";
    DesignInput input;
    input.SpanA = 5;
    input.SpanB = 4;
    input.SpanC = 1;
    input.Angle = 30;
    input.Spans.resize(3);
    EXPECT_EQ(CheckCaption(form, input, ','), "ЛБ-300, набор 1; 3 пролета 5 + 4 + 1 м, наклон 30°");
    form.CBNaklon = false;
    input.SpanA = 4.5;
    input.Spans.resize(1);
    EXPECT_EQ(CheckCaption(form, input, ','), "ЛБ-300, набор 1; 1 пролет 4,5 м");
    input.Spans.resize(2);
    EXPECT_EQ(CheckCaption(form, input, '.'), "ЛБ-300, набор 1; 2 пролета 4.5 + 4 м");
    input.Spans.resize(1);
    input.OverhangRight = 1.4;
    EXPECT_EQ(CheckCaption(form, input, ','), "ЛБ-300, набор 1; 1 пролет 4,5 м, консоль справа 1,4 м");
    input.OverhangLeft = 0.6;
    form.CBNaklon = true;
    EXPECT_EQ(CheckCaption(form, input, ','),
              "ЛБ-300, набор 1; 1 пролет 4,5 м, консоль слева 0,6 м, консоль справа 1,4 м, наклон 30°");
}

TEST(WindowReport, OneSpanHasNoSpanLabels) {
    const FormState form = reporttest::Unrestrained(reporttest::BeamForm(1, false));
    reporttest::WrittenReport written(form);
    const std::vector<std::string> rows =
        TableRows(WindowReportDocument(written.Check(), kColours, ',', kCaption));
    // Header and one row per check, the principal stresses at both supports.
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t i = 1; i + 2 < rows.size(); ++i) {
        EXPECT_NE(rows[i].find("colspan=\"2\""), std::string::npos) << rows[i];
        EXPECT_EQ(rows[i].find("Пр. "), std::string::npos) << rows[i];
    }
}

// The typical floor of a reviewer: two spans of 4.8 m, beams at 0.6 m, permanent 150 kgf/m² (γf 1.1), live
// 200 kgf/m² (γf 1.2, Kd 0.35), on an LVL section with a 58 mm flange. q = 243 kgf/m design: the supports
// carry 0.375, 1.25 and 0.375 of q·L = 1166.4 kgf.
struct TypicalFloorSummary : ::testing::Test {
    SectionCatalog Catalog = samples::TypicalFloorCatalog();
    FormState Form = samples::TypicalFloor(Catalog, ',');

    CheckResult Checked() const {
        DesignInput input;
        Outcome<CheckResult> outcome = CalculateCheck(Form, ',', Catalog, input);
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            ADD_FAILURE() << refusal->Message;
            return {};
        }
        return std::get<CheckResult>(std::move(outcome));
    }

    // The body from the end of the summary table to the legend.
    static std::string UnderTheTable(const CheckResult& check) {
        const std::string body = reporttest::Body(WindowReportDocument(check, kColours, ',', kCaption));
        const std::size_t from = body.find("</table>") + 8;
        return body.substr(from, body.find("<br><table class=\"table2\"") - from);
    }
};

// Required lengths 10·R / (b·R_см.90) rounded up, with R_см.90 = 3 MPa for class 1: 10·437.4 / (58·3) = 25.1
// and 10·1458 / (58·3) = 83.8 mm. The least reactions: at the end supports with the live load on the far span
// and the near one relieved, 97.2 kgf; at the middle one with no live load, the permanent load at 0.9, 486
// kgf.
TEST_F(TypicalFloorSummary, ReactionsRequiredBearingAndTheNotes) {
    const CheckResult check = Checked();
    ASSERT_EQ(check.Bearing.size(), 3u);
    ASSERT_DOUBLE_EQ(check.Bearing[1].Resistance, 3.0);
    const std::string lines = UnderTheTable(check);
    EXPECT_TRUE(lines.starts_with(
        "<p>Реакции, кгс: опора 1 — 437 (наим. 97), опора 2 — 1458 (наим. 486), опора 3 — 437 (наим. 97)<br>"
        "Требуемая длина опирания, мм: 26, 84, 26</p>"))
        << lines;
    // Every note of the check, in its order; only the bottom flange's in bold here: over the hogging zone of
    // the least moment, 2.4 m, the flange fails.
    ASSERT_FALSE(check.Notes.empty());
    std::string notes =
        "<p>Замечания: " + std::to_string(check.Notes.size()) + ", из них меняют вывод: 1</p><ol>";
    for (const EngineeringNote& note : check.Notes) {
        EXPECT_EQ(note.VerdictChanges, note.Kind == NoteKind::BottomFlange) << note.Text;
        const std::string text = HtmlText(note.Text);
        notes += "<li>" +
                 (note.VerdictChanges ? "<font color=\"#FF0000\"><b>" + text + "</b></font>" : text) +
                 "</li>";
    }
    EXPECT_TRUE(lines.ends_with(notes + "</ol>")) << lines;
}

// In service class 3 the glue joint with its factors and the bottom flange over the middle support fail:
// those two notes are bold in the colour of a failure and counted, the others are not.
TEST_F(TypicalFloorSummary, NotesThatChangeTheVerdictAreBoldAndCounted) {
    Form.CBKlasExpIndex = 2;
    const CheckResult check = Checked();
    const std::string lines = UnderTheTable(check);
    EXPECT_NE(
        lines.find("<p>Замечания: " + std::to_string(check.Notes.size()) + ", из них меняют вывод: 2</p>"),
        std::string::npos)
        << lines;
    for (const EngineeringNote& note : check.Notes) {
        const std::string item = "<li>" + HtmlText(note.Text) + "</li>";
        const std::string bold = "<li><font color=\"#FF0000\"><b>" + HtmlText(note.Text) + "</b></font></li>";
        EXPECT_NE(lines.find(note.VerdictChanges ? bold : item), std::string::npos) << note.Text;
        EXPECT_EQ(note.VerdictChanges,
                  note.Kind == NoteKind::GlueFactors || note.Kind == NoteKind::BottomFlange)
            << note.Text;
    }
}

// The verdict line under the caption: the verdict as computed, the governing check with its utilisation and,
// in the colour of the notes that change it, their numbers.
TEST_F(TypicalFloorSummary, TheVerdictLineNamesTheGoverningCheckAndTheNotesThatChangeIt) {
    const auto verdictLine = [](const CheckResult& check) {
        const std::string body = reporttest::Body(WindowReportDocument(check, kColours, ',', kCaption));
        const std::size_t from = body.find("</p>") + 4;
        return body.substr(from, body.find("</p>", from) + 4 - from);
    };
    // The bottom flange held every 1 m: no note changes the verdict.
    Form.LEBottomFixingLength = "1";
    const CheckResult plain = Checked();
    ASSERT_TRUE(plain.Passed);
    ASSERT_TRUE(plain.VerdictChangingNotes.empty());
    Form.LEBottomFixingLength.clear();
    const SummaryRow& governing = plain.Rows.at(*plain.Governing);
    EXPECT_EQ(verdictLine(plain), "<p align=\"center\"><b>Вывод: проходит</b>; определяющая проверка «" +
                                      std::string(ShortCheckName(governing.Check)) + "», использование " +
                                      UtilisationPercent(*governing.Utilisation, ',') + "</p>");

    Form.CBKlasExpIndex = 2;
    const CheckResult changed = Checked();
    ASSERT_TRUE(changed.Passed);
    ASSERT_EQ(changed.VerdictChangingNotes.size(), 2u);
    const std::string line = verdictLine(changed);
    EXPECT_TRUE(line.starts_with("<p align=\"center\"><b>Вывод: проходит</b>; определяющая проверка «"))
        << line;
    EXPECT_TRUE(line.ends_with("<font color=\"#FF0000\"><b>; замечания " +
                               NoteNumberList(changed.VerdictChangingNotes) + " меняют вывод</b></font></p>"))
        << line;

    // One note alone, and a check that fails as computed.
    CheckResult one = changed;
    one.VerdictChangingNotes = {2};
    one.Passed = false;
    EXPECT_NE(verdictLine(one).find("<b>Вывод: не проходит</b>"), std::string::npos);
    EXPECT_NE(verdictLine(one).find("<b>; замечание 2 меняет вывод</b>"), std::string::npos);
}

// Given lengths stand before the required ones; the bearing note is gone.
TEST_F(TypicalFloorSummary, GivenBearingLengthsBeforeTheRequiredOnes) {
    Form.LEBearing = "0,09 0,0605 0,09";
    const CheckResult check = Checked();
    const std::string lines = UnderTheTable(check);
    EXPECT_NE(lines.find("<br>Длина опирания, мм: задана 90, 60,5, 90; требуется 26, 84, 26</p>"),
              std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("Требуемая длина"), std::string::npos) << lines;
}

// A check without reactions, bearing or notes has nothing between its table and the legend.
TEST_F(TypicalFloorSummary, NothingToShowShowsNothing) {
    CheckResult check = Checked();
    check.Reactions.clear();
    check.Bearing.clear();
    check.Notes.clear();
    EXPECT_EQ(UnderTheTable(check), "");
}

}  // namespace

}  // namespace balka
