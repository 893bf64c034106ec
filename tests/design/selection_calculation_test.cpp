#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "design/section_from_catalogue.h"
#include "design/selection_calculation.h"
#include "design/summary_rows.h"
#include "input/run_analysis.h"
#include "tests/input/input_fixtures.h"

namespace balka {

namespace {

// A catalogue of many chunks: sections of varied sizes in both flange materials, passing and failing,
// with a row the catalogue refused and one of an unknown material among them.
std::vector<TMarka> ManyRows() {
    std::vector<TMarka> rows;
    for (int i = 0; i < 1000; ++i) {
        TMarka row;
        row.SetName = "Набор " + std::to_string(1 + i / 250);
        row.MarkName = "Б" + std::to_string(i + 1);
        row.FlangeMaterial = i % 2 == 0 ? "Древесина" : "LVL";
        row.WebMaterial = "OSB-3";
        row.FlangeGrade = "1";
        row.Height = 200 + (i % 20) * 15;
        row.Width = 45 + (i % 3) * 15;
        row.FlangeHeight = 45;
        row.WebThickness = 9 + i % 3;
        rows.push_back(row);
    }
    rows[301].Fault = "высота не больше двух толщин полки";
    rows[702].FlangeMaterial = "Сталь";
    return rows;
}

using Visited = std::vector<std::pair<TCalculateSection, SelectionRow>>;

struct SelectionCase {
    const char* Name;
    bool Arranged;
};

class OrderedRowsTest : public testing::TestWithParam<SelectionCase> {
protected:
    OrderedRowsTest() {
        for (const TMarka& row : Catalogue) {
            Rows.push_back(&row);
        }
        FormState form = WorkedForm();
        form.SpanCount = 3;
        form.LESpanA = "4.2";
        form.LESpanB = "3.6";
        form.LESpanC = "4.8";
        form.CBContinuousFixing = false;
        form.CBLiveLoadPatterns = GetParam().Arranged;
        EXPECT_EQ(RunAnalysis(form, '.', Input), std::nullopt);
        Arrangements = std::get<std::vector<LoadArrangement>>(AnalyseArrangements(form, Input));
        Restraint = FlangeRestraintOf(form);
    }

    Visited Run(std::size_t helpers) const {
        Visited visited;
        CalculateRowsInOrder(
            Rows, Input, Arrangements, Restraint, helpers,
            [&](const TCalculateSection& s, const SelectionRow& r) { visited.emplace_back(s, r); });
        return visited;
    }

    const std::vector<TMarka> Catalogue = ManyRows();
    std::vector<const TMarka*> Rows;
    DesignInput Input;
    std::vector<LoadArrangement> Arrangements;
    FlangeRestraint Restraint;
};

// However many threads calculate, the visits are the rows of the catalogue in its order with the records
// one thread alone makes. Repeated, so that chunks finish in many orders.
TEST_P(OrderedRowsTest, AnyNumberOfThreadsVisitsTheSameRowsInCatalogueOrder) {
    ASSERT_EQ(Arrangements.size(), GetParam().Arranged ? 7u : 0u);
    const Visited alone = Run(0);
    ASSERT_EQ(alone.size(), Catalogue.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        ASSERT_EQ(alone[i].second.MarkName, Catalogue[i].MarkName);
    }
    EXPECT_FALSE(alone[0].second.AllPassed && alone[1].second.AllPassed && alone[999].second.AllPassed &&
                 alone[998].second.AllPassed)
        << "the catalogue should hold failing rows too";
    EXPECT_NE(alone[301].second.Fault, "");
    EXPECT_FALSE(alone[702].second.MassPerMetre.has_value());
    for (const std::size_t helpers : {1u, 3u}) {
        for (int run = 0; run < 5; ++run) {
            SCOPED_TRACE(std::to_string(helpers) + " helper threads, run " + std::to_string(run));
            const Visited together = Run(helpers);
            ASSERT_EQ(together.size(), alone.size());
            for (std::size_t i = 0; i < alone.size(); ++i) {
                ASSERT_EQ(together[i].second, alone[i].second) << "row " << i;
                // A record holding a NaN (the unknown material's) equals not even itself; its row is
                // compared.
                if (alone[i].first == alone[i].first) {
                    ASSERT_EQ(together[i].first, alone[i].first) << "row " << i;
                }
            }
        }
    }
}

// A visit that throws ends the calculation: the exception reaches the caller, no thread is left waiting,
// and no later row is visited.
TEST_P(OrderedRowsTest, AVisitThatThrowsStopsEveryThread) {
    for (const std::size_t helpers : {0u, 1u, 3u}) {
        SCOPED_TRACE(helpers);
        std::size_t visits = 0;
        const auto visit = [&](const TCalculateSection&, const SelectionRow&) {
            if (++visits == 500) {
                throw std::runtime_error("диск заполнен");
            }
        };
        EXPECT_THROW(CalculateRowsInOrder(Rows, Input, Arrangements, Restraint, helpers, visit),
                     std::runtime_error);
        EXPECT_EQ(visits, 500u);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, OrderedRowsTest,
                         testing::Values(SelectionCase{"all_spans", false}, SelectionCase{"arranged", true}),
                         [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.Name; });

// With arrangements a row is the section of the all-parts arrangement with the worst verdicts and the
// largest utilisation over every arrangement: what checking the section under each of them one by one
// gives, for spans alone and with overhangs and further loads (31 arrangements).
TEST(ArrangedSelection, EqualsTheSectionCheckedUnderEveryArrangement) {
    FormState plain = WorkedForm();
    plain.SpanCount = 3;
    plain.LESpanA = "4.2";
    plain.LESpanB = "3.6";
    plain.LESpanC = "4.8";
    plain.CBContinuousFixing = false;
    plain.CBLiveLoadPatterns = true;
    plain.LETempLoadValue = "300";
    FormState loaded = plain;
    loaded.LEOverhangLeft = "1.2";
    loaded.LEOverhangRight = "2";
    loaded.LEBottomFixingLength = "1";
    ExtraLoadForm post;
    post.X = "14.6";
    post.Permanent = "150";
    post.Live = "200";
    ExtraLoadForm storage;
    storage.Type = ExtraLoadType::Line;
    storage.From = "3";
    storage.To = "9";
    storage.Live = "250";
    loaded.ExtraLoads = {post, storage};
    const std::vector<TMarka> catalogue = ManyRows();
    std::vector<const TMarka*> rows;
    for (const TMarka& row : catalogue) {
        rows.push_back(&row);
    }
    for (const FormState& form : {plain, loaded}) {
        DesignInput input;
        ASSERT_EQ(RunAnalysis(form, '.', input), std::nullopt);
        const auto arrangements = std::get<std::vector<LoadArrangement>>(AnalyseArrangements(form, input));
        ASSERT_EQ(arrangements.size(), form.ExtraLoads.empty() ? 7u : 31u);
        const FlangeRestraint restraint = FlangeRestraintOf(form);
        std::size_t governedByAnother = 0;
        std::size_t row = 0;
        CalculateRowsInOrder(
            rows, input, arrangements, restraint, 0, [&](const TCalculateSection& s, const SelectionRow& r) {
                TCalculateSection expected = SectionForSelection(*rows[row], input.Spans.size());
                const TCalculateSection blank = expected;
                CalculateSection(expected, input, restraint);
                SelectionRow expectedRow = SelectionRowOf(expected, input);
                std::optional<RowWeight> governing = GoverningWeight(expected, input);
                for (std::size_t k = 1; k < arrangements.size(); ++k) {
                    TCalculateSection arranged = blank;
                    CalculateSection(arranged, arrangements[k].Input, restraint);
                    KeepWorstVerdicts(expected, arranged);
                    governing = Heavier(governing, GoverningWeight(arranged, arrangements[k].Input));
                }
                const std::optional<double> utilisation =
                    expectedRow.MassPerMetre ? (governing ? governing->Utilisation : std::nullopt)
                                             : expectedRow.Utilisation;
                const SelectionRow allParts = expectedRow;
                expectedRow = SelectionRowOf(expected, input);
                expectedRow.Utilisation = utilisation;
                governedByAnother += expectedRow != allParts ? 1 : 0;
                ASSERT_EQ(r, expectedRow) << "row " << row;
                if (expected ==
                    expected) {  // a record holding a NaN (the unknown material's) equals not itself
                    ASSERT_EQ(s, expected) << "row " << row;
                }
                ++row;
            });
        EXPECT_EQ(row, rows.size());
        EXPECT_GT(governedByAnother, 0u)
            << "some row should take a verdict or its utilisation from an arrangement other than all parts";
    }
}

TEST(SelectionHelperThreads, NoneForACatalogueOfUsualSize) {
    EXPECT_EQ(SelectionHelperThreads(0), 0u);
    EXPECT_EQ(SelectionHelperThreads(500), 0u);
    EXPECT_LE(SelectionHelperThreads(10000), 3u);
}

}  // namespace

}  // namespace balka
