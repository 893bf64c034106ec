/*
 * Tests the HTML check report built by the reporttest::WrittenReport fixture: the order of its
 * headings, its span lines, the numbering and files of its pictures, worked formula texts, input
 * values, material wording and escaping of catalogue text. Each test builds a FormState with
 * reporttest::BeamForm, often edits the form or the fixture's Input or Section, then calls Write
 * and searches the returned HTML with string helpers. Headings and AfterPicture pick parts out of
 * that HTML, and ExpectedHeadings gives the outline to compare against. The layout test runs over
 * four combinations of span count and inclination.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "design/section_calculation.h"
#include "report_fixtures.h"

namespace balka {

namespace {

using reporttest::Between;
using reporttest::Count;
using reporttest::SectionText;
using reporttest::WrittenReport;

// Collects the h2 and h3 heading texts, each prefixed with "h2 " or "h3 ", in the order they stand
// in the document. Between returns each tag kind separately, so each text is located again with
// find and the list is sorted by that offset.
std::vector<std::string> Headings(const std::string& html) {
    std::vector<std::string> headings;
    for (const std::string& h : Between(html, "<h2 align=\"center\">", "</h2>")) {
        headings.push_back("h2 " + h);
    }
    std::vector<std::string> sections = Between(html, "<h3 align=\"left\">", "</h3>");
    // Keep the document order: chapters and sections interleave, so merge by position.
    std::vector<std::pair<std::size_t, std::string>> ordered;
    for (const std::string& h : headings) {
        // substr(3) drops the "h2 " prefix so the search uses the bare text. find returns only the
        // first occurrence, so two headings with the same text would share one offset.
        ordered.emplace_back(html.find(">" + h.substr(3) + "</h2>"), h);
    }
    for (const std::string& h : sections) {
        ordered.emplace_back(html.find(">" + h + "</h3>"), "h3 " + h);
    }
    // Pairs sort by offset first; text only breaks ties.
    std::sort(ordered.begin(), ordered.end());
    std::vector<std::string> result;
    for (auto& [position, text] : ordered) {
        result.push_back(text);
    }
    return result;
}

// What follows the block of a picture.
std::string AfterPicture(const std::string& html, const std::string& file) {
    // The text after the closing div that follows the picture's img tag, or an empty string if
    // either the tag or the div is absent. If the image is not found, the second find starts at
    // npos and also returns npos. end + 6 skips the six characters of "</div>".
    const std::size_t image = html.find("<img src=\"" + file + "\"");
    const std::size_t end = html.find("</div>", image);
    return image == std::string::npos || end == std::string::npos ? std::string() : html.substr(end + 6);
}

// An inclined scheme adds section 1.3 and shifts the two sections after it: for a level beam they
// are 1.3 and 1.4, for an inclined one 1.4 and 1.5. Chapters 2 and 3 and the literature heading do
// not change.
std::vector<std::string> ExpectedHeadings(bool inclined) {
    std::vector<std::string> h{"h2 1 Исходные данные", "h3 1.1 Схема балки", "h3 1.2 Нагрузки"};
    if (inclined) {
        h.push_back("h3 1.3 Приведение наклонной схемы к горизонтальной");
    }
    const std::string n = inclined ? "1.4" : "1.3";
    const std::string m = inclined ? "1.5" : "1.4";
    for (const std::string& s : {
             "h3 " + n + " Параметры сечения",
             "h3 " + m + " Прочее",
             std::string("h2 2 Расчет"),
             std::string("h3 2.1 Внутренние усилия в сечениях балки"),
             std::string("h3 2.2 Прочностные характеристики"),
             std::string("h3 2.3 Геометрические характеристики сечения"),
             std::string("h3 2.4 Проверка прочности растянутого пояса балки"),
             std::string("h3 2.5 Проверка устойчивости плоской формы деформирования"),
             std::string("h3 2.6 Проверка прочности стенки на срез"),
             std::string("h3 2.7 Проверка прочности стенки на изгиб"),
             std::string("h3 2.8 Проверка прочности клеевого соединения полки со стенкой"),
             std::string("h3 2.9 Проверка по прогибам"),
             std::string("h3 2.10 Проверка по зыбкости"),
             std::string("h3 2.11 Проверка стенки на устойчивость"),
             std::string("h3 2.12 Проверка стенки на главные растягивающие напряжения"),
             std::string("h3 2.13 Опирание балки на опоры"),
             std::string("h2 3 Заключение"),
         }) {
        h.push_back(s);
    }
    h.push_back("h2 Литература");
    return h;
}

// One report scheme: the number of spans (1 to 3 in the instantiations, matching the three span
// letters below) and whether the beam is inclined.
struct LayoutCase {
    int Spans;
    bool Inclined;
};

class CheckReportLayout : public ::testing::TestWithParam<LayoutCase> {};

// Headings, span lines, span headings and the column groups of the forces table follow the scheme; every
// picture the document shows exists and the formula pictures are numbered 1..K in document order.
TEST_P(CheckReportLayout, NumberingSpansAndPictures) {
    const LayoutCase c = GetParam();
    const FormState form = reporttest::Unrestrained(reporttest::BeamForm(c.Spans, c.Inclined));
    WrittenReport written(form);
    const std::string& html = written.Write(form);

    EXPECT_EQ(Headings(html), ExpectedHeadings(c.Inclined));
    const std::string body = reporttest::Body(html);
    // rfind with start position 0 can only match at offset 0, so this checks that the body begins
    // with the outer table and the title.
    EXPECT_EQ(body.rfind("<table align=\"center\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
                         "width=\"695\"><tr><td><h1 align=\"center\">Расчет балки</h1>",
                         0),
              0u);
    EXPECT_TRUE(body.ends_with("</table></td></tr></table><br>"));

    // Span letters for up to three spans. For example, with Spans = 2, "Пролет В: " must be
    // absent, and the А and Б headings each appear 3 times.
    const char* letters[] = {"А", "Б", "В"};
    for (int i = 0; i < 3; ++i) {
        const std::string line = std::string("Пролет ") + letters[i] + ": ";
        EXPECT_EQ(Count(html, line), i < c.Spans ? 1u : 0u) << line;
        // Stability, deflection and vibration each have a part per span, headed when there are several.
        const std::string heading = std::string("<b>Пролет ") + letters[i] + ".</b><br><br>";
        // A one-span beam writes its stability, deflection and vibration parts without a span
        // heading, so the expected count is 0.
        EXPECT_EQ(Count(html, heading), c.Spans > 1 && i < c.Spans ? 3u : 0u) << heading;
    }
    EXPECT_EQ(Count(html, "Угол наклона: 30&deg;.<br>"), c.Inclined ? 1u : 0u);
    // The forces table has one three-column group per span.
    EXPECT_EQ(Count(html, "colspan=\"3\">Пролет "), static_cast<std::size_t>(c.Spans));

    // The scheme picture: drawn with a hinge at every support, shown by its bare name.
    ASSERT_EQ(written.Services.DrawingExports.size(), 1u);
    const Drawing& scheme = written.Services.DrawingExports[0].first;
    // One circle (hinge) per support, so a beam of n spans has n + 1. For example, 3 spans give 4.
    EXPECT_EQ(
        std::count_if(scheme.Items.begin(), scheme.Items.end(),
                      [](const DrawingItem& item) { return std::holds_alternative<DrawnCircle>(item); }),
        c.Spans + 1);
    EXPECT_EQ(written.Services.DrawingExports[0].second, written.Folder.Path() / "scheme.jpg");

    // The scheme, the three diagrams under the forces table (an inclined beam's axial force the fourth), then
    // the formulas in order.
    const std::vector<std::string> images = Between(html, "<img src=\"", "\"");
    // This guards the slicing below, which needs at least first + 1 entries; the bound of 40 also
    // requires that a full set of formula pictures was written.
    ASSERT_GT(images.size(), 40u);
    std::vector<std::string> diagrams{"d1.bmp", "d2.bmp", "d3.bmp"};
    if (c.Inclined) {
        diagrams.push_back("d4.bmp");
    }
    // The index of the first formula picture: after the scheme and 3 diagrams it is 4, or 5 when
    // an inclined beam adds d4.
    const std::size_t first = diagrams.size() + 1;
    EXPECT_EQ(images[0], "scheme.jpg");
    EXPECT_EQ(std::vector<std::string>(images.begin() + 1, images.begin() + first), diagrams);
    const std::size_t formulas = images.size() - first;
    // Formula k sits at images[k + first - 1]. For a level beam, f1.bmp is images[4].
    for (std::size_t k = 1; k <= formulas; ++k) {
        EXPECT_EQ(images[k + first - 1], "f" + std::to_string(k) + ".bmp");
        EXPECT_TRUE(std::filesystem::exists(written.Folder.Path() / images[k + first - 1]))
            << images[k + first - 1];
    }
    for (const std::string& diagram : diagrams) {
        EXPECT_TRUE(std::filesystem::exists(written.Folder.Path() / diagram)) << diagram;
    }
    EXPECT_TRUE(std::filesystem::exists(written.Folder.Path() / "scheme.jpg"));
    // No picture is numbered past the last one shown, so no stray formula file is left in the
    // folder.
    EXPECT_FALSE(
        std::filesystem::exists(written.Folder.Path() / ("f" + std::to_string(formulas + 1) + ".bmp")));
    EXPECT_EQ(written.Report.Formulas.size(), formulas);
    // The counter holds the next free number, one past the count. With K formulas it ends at K +
    // 1.
    EXPECT_EQ(written.FormulaCounter, static_cast<int>(formulas) + 1);
}

// The test names come from the parameters, for example "1Level" and "3Inclined".
INSTANTIATE_TEST_SUITE_P(Schemes, CheckReportLayout,
                         ::testing::Values(LayoutCase{1, false}, LayoutCase{1, true}, LayoutCase{2, false},
                                           LayoutCase{3, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.Spans) +
                                    (info.param.Inclined ? "Inclined" : "Level");
                         });

// Writing twice with the same fixture must restart the formula numbering. The counter ends where
// it ended after the first write, and the first formula picture of the second document is f1
// again.
TEST(CheckReport, SecondReportStartsItsPicturesAtOneAgain) {
    const FormState form = reporttest::BeamForm(1, false);
    WrittenReport written(form);
    written.Write(form);
    const int afterFirst = written.FormulaCounter;
    written.Write(form);
    EXPECT_EQ(written.FormulaCounter, afterFirst);
    // The opening delimiter includes the "f", so f1.bmp yields "1.bmp".
    EXPECT_EQ(Between(written.Report.Document, "<img src=\"f", "\"")[0], "1.bmp");
}

TEST(CheckReport, WorkedSectionGeometryFormulas) {
    const FormState form = reporttest::BeamForm(1, false);
    WrittenReport written(form);
    written.Write(form);
    const std::vector<std::string>& f = written.Report.Formulas;
    // The first formula text that begins with the given prefix, or an empty string, so a missing
    // formula fails the comparison instead of throwing.
    const auto starting = [&](const std::string& start) {
        const auto it =
            std::find_if(f.begin(), f.end(), [&](const std::string& x) { return x.starts_with(start); });
        return it == f.end() ? std::string() : *it;
    };
    // Worked: 240 - 2*45 + 2*15 = 180, and 9*180 = 1620. 45*45 - 9*15 = 2025 - 135 = 1890.
    EXPECT_EQ(starting("A$sub${ст}="),
              "A$sub${ст}=t$sub${ст}*(h-2*h$sub${п}+2*a)=9*(240-2*45+2*15)=1620 мм$sup${2}");
    EXPECT_EQ(starting("A$sub${п}="), "A$sub${п}=h$sub${п}*b-t$sub${ст}*a=45*45-9*15=1890 мм$sup${2}");
    EXPECT_EQ(starting("h$sub${ст}="), "h$sub${ст}=h-2*h$sub${п}=240-2*45=150 мм");
    // The first picture is the first design value; the last of the design values and of the geometry have no
    // line break after them.
    EXPECT_TRUE(f.front().starts_with("R$sub${с}=R$sub${с,н}*m$sub${в}")) << f.front();
    const std::string& html = written.Report.Document;
    EXPECT_TRUE(AfterPicture(html, "f9.bmp").starts_with("<h3")) << AfterPicture(html, "f9.bmp");
    EXPECT_TRUE(AfterPicture(html, "f21.bmp").starts_with("<h3"));
    EXPECT_TRUE(AfterPicture(html, "f8.bmp").starts_with("<br>"));
}

// Units of the input in the first chapter and the threshold of the forces table.
TEST(CheckReport, InputChapterValues) {
    // A two-span inclined beam fixed at points 1.5 m apart. Index 2 of the operating class list is
    // written as class 3.
    FormState form = reporttest::BeamForm(2, true);
    form.CBKlasExpIndex = 2;
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    form.LEFixingLength = "1,5";
    WrittenReport written(form);
    // Input is edited after the fixture is built and before Write. The checks below rely on Write
    // reading these edited values.
    written.Input.Spans[0].MomentStart = 0.005;  // a hundredth or less shows as 0 in the forces table
    written.Input.Spans[0].MomentEnd = 0.05;
    written.Input.Spans[0].HasExtreme = true;
    written.Input.Spans[1].HasExtreme = false;  // its middle column shows "-"
    const std::string& html = written.Write(form);

    EXPECT_NE(html.find("Пролет А: 6 м.<br>Пролет Б: 4 м.<br>Угол наклона: 30&deg;.<br>Шаг балок: 1 м.<br>"),
              std::string::npos);
    // 6 m divided by cos 30 = 0,866 gives 6,928 m, written with a decimal comma.
    EXPECT_NE(html.find("L<font size=\"-2\"> А</font> = А / cos 30 = 6 / 0,866 = 6,928 м.<br>"),
              std::string::npos);
    EXPECT_NE(html.find("Класс условий эксплуатации - 3 (по табл.Г.2 [1]).<br>"), std::string::npos);
    EXPECT_NE(html.find("Сжатый пояс балки раскреплен из плоскости. Расстояние между точками раскрепления "
                        "l<font size=\"-2\"> p</font> = 1,5 м.<br>"),
              std::string::npos);
    const std::vector<std::string> forces = reporttest::TableRows(html, "Внутренние усилия");
    // Two heading rows and three rows of values; the rows of values are 2 to 4, and the moment row
    // is 3.
    ASSERT_EQ(forces.size(), 5u);
    // The start moment of 0.005 is written as 0, while 0.05 keeps its two decimals as 0,05.
    EXPECT_TRUE(forces[3].starts_with("<td align=\"center\" nowrap>M, кгс·м</td><td align=\"center\">0</td>"))
        << forces[3];
    EXPECT_NE(forces[3].find(">0,05</td>"), std::string::npos) << forces[3];
    // Span B has no in-span extremum: the middle cell of its group is "-" in the three rows of values.
    for (std::size_t row = 2; row < 5; ++row) {
        const std::vector<std::string> cells = Between(forces[row], "<td align=\"center\">", "</td>");
        // The name cell of the rows of values keeps its unit on one line (nowrap), so it is not among them.
        ASSERT_EQ(cells.size(), 6u) << forces[row];
        const std::size_t middleOfB = 4;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i] == "-", i == middleOfB) << forces[row];
        }
    }
}

TEST(CheckReport, PermanentLoadOnTheSlopeShowsItsOwnReduction) {
    FormState form = reporttest::BeamForm(1, true);
    form.CBPermanentOnSlope = true;
    WrittenReport written(form);
    // Worked: 110 · 0,866 = 95,26 and 195 · 0,75 = 146,25, which sum to 241,51, written as 241,5.
    const std::string& html = written.Write(form);
    // 110 kgf/m of permanent and 195 kgf/m of live design load at 30°.
    EXPECT_NE(
        html.find("Постоянная нагрузка задана на 1 м² ската.<br>q = q<font size=\"-2\"> пост</font> &bull; "
                  "cos 30 + q<font size=\"-2\"> вр</font> &bull; cos&sup2; 30 = 110 &bull; 0,866 + 195 "
                  "&bull; 0,75 = 241,5 кгс/м."),
        std::string::npos);
    // When the permanent load is given on the slope, the single-term reduction that applies cos²
    // to the whole load must not be written.
    EXPECT_EQ(html.find("q = q &bull; cos&sup2;"), std::string::npos);
}

TEST(CheckReport, HorizontalBeamHasNoInclinationLines) {
    const FormState form = reporttest::BeamForm(1, false);
    WrittenReport written(form);
    const std::string& html = written.Write(form);
    // A level beam writes neither the angle nor any cos² reduction. With the form's default
    // restraint, the text states continuous restraint.
    EXPECT_EQ(html.find("Угол наклона"), std::string::npos);
    EXPECT_EQ(html.find("cos&sup2;"), std::string::npos);
    EXPECT_NE(html.find("Сжатый пояс балки имеет сплошное раскрепление из плоскости.<br>"),
              std::string::npos);
}

TEST(CheckReport, LvlFlangesChangeTheMaterialWords) {
    FormState form = reporttest::BeamForm(1, false);
    WrittenReport written(form);
    // After the flange material is changed, the section is recalculated, so the written section
    // values follow LVL, not the form's original material.
    written.Section.FlangeMaterial = "LVL";
    CalculateSection(written.Section, written.Input, FlangeRestraintOf(form));
    const std::string materials = SectionText(written.Write(form), "Прочностные характеристики");
    EXPECT_NE(materials.find("Табличное расчетное сопротивление LVL на сжатие"), std::string::npos);
    // The LVL tabulated resistances cite table 4 twice in the strength chapter.
    EXPECT_EQ(reporttest::Count(materials, "табл.4 [1]"), 2u);
    EXPECT_NE(materials.find("для расчетов по 2 группе предельных состояний</td><td align=\"center\">E<font "
                             "size=\"-2\"> п,2,н</font></td><td align=\"center\">МПа</td><td "
                             "align=\"center\">12000</td><td align=\"center\">табл.13 [1]</td>"),
              std::string::npos);
}

// Catalogue texts read as they stand in the catalogue and never open a tag.
TEST(CheckReport, CatalogueTextsAreNeverMarkup) {
    FormState form = reporttest::BeamForm(1, false);
    WrittenReport written(form);
    // Catalogue text with "<", ">" and "&" must come out as &lt;, &gt; and &amp;. The last check
    // confirms that the raw "<усил.>" never reaches the HTML.
    written.Section.MarkName = "Б240 <усил.>";
    written.Section.FlangeGrade = "1 & 2";
    const std::string& html = written.Write(form);
    EXPECT_NE(html.find(">Б240 &lt;усил.&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find(">Древесина, сорт 1 &amp; 2</td>"), std::string::npos);
    EXPECT_EQ(html.find("<усил.>"), std::string::npos);
}

}  // namespace

}  // namespace balka
