// The holes in the web in the check report: their section after the web's shear with each hole's formulas,
// the chart as a table and a picture, and the conclusion naming a failed hole; nothing of it without holes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "common/number_format.h"
#include "design/check_result.h"
#include "report/check_report.h"
#include "report/hole_chart_picture.h"
#include "tests/report/report_fixtures.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

using reporttest::SectionText;
using reporttest::TableRows;

HoleForm Round(const char* x, const char* diameter) {
    HoleForm hole;
    hole.X = x;
    hole.Diameter = diameter;
    return hole;
}

struct Reported {
    TempFolder Folder;
    frm::fakes::FakePictureServices Services;
    CheckResult Result;
    CheckReport Report;
    int FormulaCounter = 0;

    explicit Reported(const FormState& form) {
        const SectionCatalog catalog = samples::TypicalFloorCatalog();
        DesignInput input;
        Outcome<CheckResult> outcome = CalculateCheck(form, ',', catalog, input);
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            ADD_FAILURE() << refusal->Message;
            return;
        }
        Result = std::get<CheckResult>(std::move(outcome));
        Report = WriteCheckReport(form, Result, ',', Folder.Path(), FormulaCounter, Services);
    }
};

// The typical floor (two spans of 4.8 m, Б360: h_ст = 270 mm) with four holes, the fourth of 250 mm beside
// the middle support, where the web keeps 20 mm of its 270 under the largest shear.
TEST(CheckReportHoles, SectionFormulasChartAndTheFailedHoleInTheConclusion) {
    FormState form = samples::TypicalFloor(samples::TypicalFloorCatalog(), ',');
    form.Holes = {Round("2,4", "50"), Round("7,2", "100"), Round("1,5", "60"), Round("4,3", "250")};
    const Reported r(form);
    const std::string& html = r.Report.Document;
    const std::size_t shear = html.find("Проверка прочности стенки на срез");
    const std::size_t holes = html.find("Отверстия в стенке");
    const std::size_t bending = html.find("Проверка прочности стенки на изгиб");
    ASSERT_NE(holes, std::string::npos);
    EXPECT_LT(shear, holes);
    EXPECT_LT(holes, bending);
    const std::string section = SectionText(html, "Отверстия в стенке");
    EXPECT_NE(section.find("Прогибы вычислены без учета ослабления стенки отверстиями"), std::string::npos);
    EXPECT_NE(section.find("<b>Отверстие 4</b>: круглое, d = 250 мм"), std::string::npos);

    const HoleRecord& fourth = r.Result.Section.Holes.at(3);
    EXPECT_FALSE(fourth.ShearPassed);
    // The shear formula with its numbers: the whole web's stress times 270/(270 − 250) = 13,5.
    const std::string shearFormula = "{270-250}=" + FormatNumber(fourth.WebShearStress, ',') +
                                     "*13,5=" + FormatNumber(fourth.ShearStress, ',') + " МПа>R$sub${ср}=";
    bool found = false;
    for (const std::string& formula : r.Report.Formulas) {
        found = found || formula.find(shearFormula) != std::string::npos;
    }
    EXPECT_TRUE(found) << shearFormula;
    EXPECT_NE(html.find("«Прочность стенки на срез у отверстия» (отверстие 4)"), std::string::npos);

    // The chart: a row per diameter 50 … 250 under its header, and its picture in the folder.
    EXPECT_EQ(r.Result.HoleChart.size(), 9u);
    EXPECT_EQ(TableRows(html, "Допустимые отверстия").size(), 1u + r.Result.HoleChart.size());
    EXPECT_TRUE(std::filesystem::exists(r.Folder.Path() / kHoleChartPictureName));
}

TEST(CheckReportHoles, NoneOfItWithoutHoles) {
    const Reported r(samples::TypicalFloor(samples::TypicalFloorCatalog(), ','));
    EXPECT_EQ(r.Report.Document.find("Отверстия в стенке"), std::string::npos);
    EXPECT_EQ(r.Report.Document.find("Допустимые отверстия"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(r.Folder.Path() / kHoleChartPictureName));
}

}  // namespace

}  // namespace balka
