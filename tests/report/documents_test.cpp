// What every document of the program holds to as HTML: the frame of a whole document with its declared
// encoding and title, tags that open and close in order, no stray "<" in the text, a text for every
// picture; and one decimal separator in the formulas of a report.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "design/selection_row.h"
#include "output/formula_plain_text.h"
#include "output/html_text.h"
#include "report/catalog_table.h"
#include "report/report_caption.h"
#include "report/selection_report.h"
#include "report/title_block.h"
#include "report/window_report.h"
#include "report_fixtures.h"

namespace balka {

namespace {

using reporttest::Between;

const VerdictColours kColours{"#00FF00", "#FF0000", "#FFFF00"};

// One span held at points 0.9 m apart: a slenderness below 70, whose sentence compares with "<".
FormState OneSpanHeldAtPoints() {
    FormState form = reporttest::BeamForm(1, false);
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    form.LEFixingLength = "0,9";
    return form;
}

std::string CheckReportDocument(const FormState& form, const std::string& mark) {
    reporttest::WrittenReport written(form);
    FormState shown = form;
    shown.CBBeamMarka = mark;  // the name as the title shows it; the section stays the one calculated
    return written.Write(shown);
}

std::string SummaryDocument() {
    const FormState form = reporttest::BeamForm(2, false);
    reporttest::WrittenReport written(form);
    return WindowReportDocument(written.Check(), kColours, ',', CheckCaption(form, written.Input, ','),
                                {{"dw1.bmp", "Эпюра M<sub>x</sub> &lt;1&gt;"}, {"dw2.bmp", "Эпюра Q"}});
}

std::string SelectionDocument() {
    SelectionRow passing;
    passing.SetName = "Набор 1";
    passing.MarkName = "Б<240>";
    passing.StrengthPassed = passing.StabilityPassed = passing.DeflectionPassed = passing.VibrationPassed =
        passing.AllPassed = true;
    passing.MassPerMetre = 4.5;
    passing.Utilisation = 0.8;
    SelectionRow refused;
    refused.SetName = "Набор 2";
    refused.MarkName = "Б300";
    refused.Fault = "толщина стенки ts = 50 мм должна быть меньше ширины полки b = 45 мм";
    return SelectionReportDocument({passing, refused}, kColours, ',');
}

std::string CatalogueDocument() {
    SectionCatalog catalog = reporttest::WorkedCatalog();
    catalog.Sets[0].Sections[0].MarkName = "Б<240>";
    return CatalogDocument(catalog);
}

// The name of the tag that starts at `at` ("<td ...>" gives "td", "</td>" gives "/td").
std::string TagName(std::string_view html, std::size_t at) {
    std::size_t end = at + 1;
    if (end < html.size() && html[end] == '/') {
        ++end;
    }
    while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) {
        ++end;
    }
    return std::string(html.substr(at + 1, end - at - 1));
}

// Every "<" opens a tag that ends with ">" before the next "<" (so none stands in text or in an
// attribute), and elements close in the order they opened; the first fault found, or nothing.
std::string MarkupFault(std::string_view html) {
    static const std::vector<std::string> kVoid{"br", "hr", "img", "meta"};
    std::vector<std::string> open;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const std::size_t end = html.find('>', at);
        const std::size_t next = html.find('<', at + 1);
        const std::string context(html.substr(at, 40));
        if (end == std::string_view::npos || (next != std::string_view::npos && next < end)) {
            return "a \"<\" that opens no tag: " + context;
        }
        if (html.substr(at, 2) == "<!") {
            continue;
        }
        const std::string name = TagName(html, at);
        if (name.empty() || name == "/") {
            return "a \"<\" that opens no tag: " + context;
        }
        if (name[0] == '/') {
            if (open.empty() || open.back() != name.substr(1)) {
                return "closes " + name.substr(1) + " while " + (open.empty() ? "nothing" : open.back()) +
                       " is open: " + context;
            }
            open.pop_back();
        } else if (std::find(kVoid.begin(), kVoid.end(), name) == kVoid.end()) {
            open.push_back(name);
        }
    }
    return open.empty() ? std::string() : "left open: " + open.back();
}

struct DocumentCase {
    const char* Name;
    std::function<std::string()> Make;
    const char* Title;  // as written in the head
    bool HasPictures;
};

class Documents : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(Documents, AreWholeValidHtml) {
    const DocumentCase& c = GetParam();
    const std::string html = c.Make();
    const std::string head =
        std::string("<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><title>") + c.Title +
        "</title><style media=\"print\">";
    EXPECT_TRUE(html.starts_with(head)) << html.substr(0, 300);
    EXPECT_TRUE(html.ends_with("</body></html>"))
        << html.substr(html.size() - std::min<std::size_t>(100, html.size()));
    EXPECT_EQ(reporttest::Count(html, "<body>"), 1u);
    // Every style sheet is in the head.
    EXPECT_LT(html.rfind("<style"), html.find("</head><body>"));
    EXPECT_EQ(html.find("</br>"), std::string::npos);
    EXPECT_EQ(MarkupFault(html), "");

    const std::vector<std::string> images = Between(html, "<img ", ">");
    for (const std::string& image : images) {
        const std::vector<std::string> alt = Between(image, " alt=\"", "\"");
        ASSERT_EQ(alt.size(), 1u) << image;
        EXPECT_FALSE(alt[0].empty()) << image;
    }
    EXPECT_EQ(!images.empty(), c.HasPictures);
}

INSTANTIATE_TEST_SUITE_P(
    AllFour, Documents,
    ::testing::Values(
        DocumentCase{"ReportOfOneSpan", [] { return CheckReportDocument(OneSpanHeldAtPoints(), "Б240"); },
                     "Расчет балки — Б240, набор 1", true},
        DocumentCase{"ReportOfThreeInclinedSpans",
                     [] {
                         return CheckReportDocument(reporttest::Unrestrained(reporttest::BeamForm(3, true)),
                                                    "Б<240>");
                     },
                     "Расчет балки — Б&lt;240&gt;, набор 1", true},
        DocumentCase{"WindowSummary", SummaryDocument, "Проверка — Б240, набор 1; 2 пролета 6 + 4 м", true},
        DocumentCase{"SelectionTable", SelectionDocument, "Проверка сечений сортамента", false},
        DocumentCase{"CatalogueTable", CatalogueDocument, "Сортамент", false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A title block of texts full of markup characters keeps every document whole and valid.
TEST(Documents, StayValidWithTheTitleBlock) {
    const ProjectInfo project{"<table> & \"</td>\"", "Б-1 </b><br>", "<script>"};
    const std::string block = TitleBlockHtml(project, {{2026, 12, 13, 14, 5}, "<a>&.ini"});
    const FormState form = reporttest::BeamForm(2, false);
    reporttest::WrittenReport written(form);
    written.Report = WriteCheckReport(form, written.Check(), ',', written.Folder.Path(),
                                      written.FormulaCounter, written.Services, block);
    SelectionRow row;
    row.SetName = "Набор 1";
    row.MarkName = "Б240";
    const std::string documents[] = {written.Report.Document, written.Report.PrintDocument,
                                     WindowReportDocument(written.Check(), kColours, ',', "Б240", {}, block),
                                     SelectionReportDocument({row}, kColours, ',', block)};
    for (const std::string& html : documents) {
        EXPECT_EQ(MarkupFault(html), "") << html.substr(0, 400);
        EXPECT_NE(html.find("<body>" + block), std::string::npos);
        EXPECT_EQ(reporttest::Count(html, "<script>"), 0u);
    }
}

// The pictures say what they show: a formula its plain text, the scheme and the diagrams their caption.
TEST(Documents, PictureTextsOfTheReport) {
    const FormState form = reporttest::BeamForm(3, true);
    reporttest::WrittenReport written(form);
    const std::string& html = written.Write(form);
    const std::vector<std::string>& formulas = written.Report.Formulas;
    ASSERT_FALSE(formulas.empty());
    for (std::size_t k = 1; k <= formulas.size(); ++k) {
        const std::vector<std::string> alt =
            Between(html, "<img src=\"f" + std::to_string(k) + ".bmp\" alt=\"", "\">");
        ASSERT_EQ(alt.size(), 1u) << k;
        EXPECT_EQ(alt[0], HtmlText(frm::FormulaPlainText(formulas[k - 1]))) << k;
    }
    EXPECT_NE(html.find("<img src=\"scheme.jpg\" alt=\"Схема балки\">"), std::string::npos);
    EXPECT_NE(
        html.find("<img src=\"d1.bmp\" alt=\"Эпюра изгибающих моментов M, кгс·м (расчетная нагрузка)\">"),
        std::string::npos);

    const std::string summary = SummaryDocument();
    // A caption is HTML, shown as it is; its text is the picture's alt text.
    EXPECT_NE(
        summary.find("Эпюра M<sub>x</sub> &lt;1&gt;<br><img src=\"dw1.bmp\" alt=\"Эпюра Mx &lt;1&gt;\">"),
        std::string::npos);
}

// Under either separator the numbers written into the formulas themselves follow the one of the numbers
// put into them: no formula of a full three-span report mixes the two.
class FormulaSeparator : public ::testing::TestWithParam<char> {};

TEST_P(FormulaSeparator, IsTheReportsOne) {
    const char separator = GetParam();
    const char other = separator == ',' ? '.' : ',';
    const FormState form = reporttest::Unrestrained(reporttest::BeamForm(3, true));
    reporttest::WrittenReport written(form);
    const CheckReport report = WriteCheckReport(form, written.Check(), separator, written.Folder.Path(),
                                                written.FormulaCounter, written.Services);
    ASSERT_GT(report.Formulas.size(), 60u);
    const std::regex mixed(std::string("[0-9]\\") + other + "[0-9]");
    const std::regex own(std::string("[0-9]\\") + separator + "[0-9]");
    bool anyDecimal = false;
    for (const std::string& formula : report.Formulas) {
        EXPECT_FALSE(std::regex_search(formula, mixed)) << formula;
        anyDecimal = anyDecimal || std::regex_search(formula, own);
    }
    EXPECT_TRUE(anyDecimal) << "the report's numbers have fractions to show the separator by";
    const std::string half = std::string("0") + separator + "5";
    const auto centroid = std::find_if(report.Formulas.begin(), report.Formulas.end(),
                                       [](const std::string& f) { return f.starts_with("y$sub${п}="); });
    ASSERT_NE(centroid, report.Formulas.end());
    EXPECT_TRUE(centroid->starts_with("y$sub${п}=$frac${" + half +
                                      "*b*h$subsup${п}{2}-t$sub${ст}*a*(h$sub${п}-" + half +
                                      "*a)}{A$sub${п}}=$frac${" + half + "*45*45$sup${2}-"))
        << *centroid;
}

INSTANTIATE_TEST_SUITE_P(Separators, FormulaSeparator, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

}  // namespace

}  // namespace balka
