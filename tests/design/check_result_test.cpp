#include "design/check_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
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

// The rows compared field by field: check, part, values, verdict, utilisation and arrangement.
bool SameRows(const std::vector<SummaryRow>& a, const std::vector<SummaryRow>& b) {
    const auto fields = [](const SummaryRow& r) {
        return std::tie(r.Check, r.Part, r.PartCount, r.Unit, r.Acting, r.Limit, r.State, r.Utilisation,
                        r.Arrangement);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const SummaryRow& x, const SummaryRow& y) { return fields(x) == fields(y); });
}

CheckResult Calculated(const FormState& form) {
    DesignInput input;
    Outcome<CheckResult> outcome = CalculateCheck(form, kSep, LvlCatalog(), input);
    if (auto* refusal = std::get_if<Refusal>(&outcome)) {
        ADD_FAILURE() << refusal->Message;
        return {};
    }
    // The result holds the validation's record.
    EXPECT_EQ(std::get<CheckResult>(outcome).Input.Spans, input.Spans);
    EXPECT_EQ(std::get<CheckResult>(outcome).Input.Diagram, input.Diagram);
    return std::get<CheckResult>(std::move(outcome));
}

TEST(CalculateCheck, WithoutArrangementsTheRowsAreTheSectionsOwn) {
    const CheckResult check = Calculated(TwoSpans("4.8", false));
    EXPECT_TRUE(check.Arrangements.empty());
    EXPECT_TRUE(check.ArrangementRows.empty());
    EXPECT_TRUE(SameRows(check.Rows, SummaryRows(check.Section, check.Input)));
    EXPECT_EQ(check.Governing, GoverningRow(check.Rows));
    ASSERT_TRUE(check.Governing);
    EXPECT_EQ(check.DeflectionArrangement, 0u);
    EXPECT_EQ(check.Passed, check.Section.AllPassed);
}

TEST(CalculateCheck, ArrangementsGiveTheGoverningRowsAndTheVerdictOfEveryArrangement) {
    const CheckResult check = Calculated(TwoSpans("4.8", true));
    ASSERT_EQ(check.Arrangements.size(), 3u);
    EXPECT_EQ(check.Section, check.Arrangements[0].Section) << "the all-spans arrangement is the section";
    ASSERT_EQ(check.ArrangementRows.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(SameRows(check.ArrangementRows[k],
                             SummaryRows(check.Arrangements[k].Section, check.Arrangements[k].Input)))
            << k;
    }
    EXPECT_TRUE(SameRows(check.Rows, GoverningSummaryRows(check.Arrangements)));
    EXPECT_EQ(check.Governing, GoverningRow(check.Rows));
    // Span A's deflection is the larger of the two (its live load alone), so its elastic line is shown.
    EXPECT_EQ(check.DeflectionArrangement, 1u);
}

// A light load on two spans of 3 m, which the section carries in every arrangement: the check fails as
// soon as one arrangement, or the section under the live load on both spans, fails.
TEST(MakeCheckResult, PassesOnlyWhenEveryArrangementPasses) {
    FormState form = TwoSpans("3", true);
    form.LETempLoadValue = "100";
    const CheckResult check = Calculated(form);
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
