#include "design/check_result.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "design/commands.h"
#include "design_fixtures.h"

namespace balka {

namespace {

constexpr char kSep = '.';

// One set with the LVL section of the worked examples.
SectionCatalog LvlCatalog() {
    TMarka row;
    row.SetName = "Набор 1";
    row.MarkName = "Л240";
    row.FlangeMaterial = "LVL";
    row.WebMaterial = "OSB-3";
    row.FlangeGrade = "2";
    row.Height = 240;
    row.Width = 45;
    row.FlangeHeight = 45;
    row.WebThickness = 9;
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {row}});
    return catalog;
}

// Two equal spans under the worked loads, the LVL section chosen; with the live load arranged
// unfavourably when asked.
FormState TwoSpans(const char* length, bool arranged) {
    FormState form = WorkedForm();
    form.CBBeamSet = "Набор 1";
    form.CBBeamMarka = "Л240";
    form.SpanCount = 2;
    form.LESpanA = form.LESpanB = length;
    form.CBLiveLoadPatterns = arranged;
    return form;
}

CheckResult Calculated(const FormState& form) {
    DesignInput input;
    Outcome<CheckResult> outcome = CalculateCheck(form, kSep, LvlCatalog(), input);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) {
        ADD_FAILURE() << refusal->Message;
        return {};
    }
    EXPECT_EQ(std::get<CheckResult>(outcome).Input, input) << "the result holds the validation's record";
    return std::get<CheckResult>(std::move(outcome));
}

TEST(CalculateCheck, WithoutArrangementsTheRowsAreTheSectionsOwn) {
    const CheckResult check = Calculated(TwoSpans("4.8", false));
    EXPECT_TRUE(check.Arrangements.empty());
    EXPECT_TRUE(check.ArrangementRows.empty());
    EXPECT_EQ(check.Rows, SummaryRows(check.Section, check.Input));
    EXPECT_EQ(check.Governing, GoverningRow(check.Rows));
    ASSERT_TRUE(check.Governing);
    EXPECT_EQ(check.DeflectionArrangement, 0u);
    EXPECT_EQ(check.Passed, check.Section.AllPassed);
}

// At 4.8 m the deflection passes with the live load on both spans and fails with it on one: the check
// fails although the section of every span loaded passes.
TEST(CalculateCheck, ArrangementsGiveTheGoverningRowsAndTheVerdictOfEveryArrangement) {
    const CheckResult check = Calculated(TwoSpans("4.8", true));
    ASSERT_EQ(check.Arrangements.size(), 3u);
    EXPECT_EQ(check.Section, check.Arrangements[0].Section) << "the all-spans arrangement is the section";
    ASSERT_EQ(check.ArrangementRows.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(check.ArrangementRows[k],
                  SummaryRows(check.Arrangements[k].Section, check.Arrangements[k].Input))
            << k;
    }
    EXPECT_EQ(check.Rows, GoverningSummaryRows(check.Arrangements));
    EXPECT_EQ(check.Governing, GoverningRow(check.Rows));

    EXPECT_TRUE(check.Section.AllPassed);
    EXPECT_FALSE(check.Arrangements[1].Section.AllPassed);
    EXPECT_FALSE(check.Passed);
    // Span A's deflection is the larger of the two (its live load alone), so its elastic line is shown.
    EXPECT_EQ(check.DeflectionArrangement, 1u);
}

TEST(MakeCheckResult, PassesOnlyWhenEveryArrangementPasses) {
    CheckResult check = Calculated(TwoSpans("4", true));
    ASSERT_EQ(check.Arrangements.size(), 3u);
    ASSERT_TRUE(check.Passed);
    std::vector<LoadArrangement> arrangements = check.Arrangements;
    arrangements[2].Section.AllPassed = false;
    EXPECT_FALSE(MakeCheckResult(check.Input, check.Section, arrangements).Passed);
    TCalculateSection failing = check.Section;
    failing.AllPassed = false;
    EXPECT_FALSE(MakeCheckResult(check.Input, failing).Passed);
}

TEST(CalculateCheck, RefusedAsThePreparationIs) {
    FormState badSpan = TwoSpans("4", true);
    badSpan.LESpanB = "x";
    FormState unknownMark = TwoSpans("4", true);
    unknownMark.CBBeamMarka = "Б999";
    for (const FormState& form : {badSpan, unknownMark}) {
        DesignInput input;
        const Outcome<CheckResult> outcome = CalculateCheck(form, kSep, LvlCatalog(), input);
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
        DesignInput again;
        const Outcome<TCalculateSection> prepared = PrepareCheck(form, kSep, LvlCatalog(), again);
        ASSERT_TRUE(std::holds_alternative<Refusal>(prepared));
        EXPECT_EQ(std::get<Refusal>(outcome), std::get<Refusal>(prepared));
    }
}

}  // namespace

}  // namespace balka
