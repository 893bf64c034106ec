#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "design/arranged_checks.h"
#include "design/section_from_catalogue.h"
#include "design/selection_calculation.h"
#include "design/selection_notes.h"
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
    // Some rows give the web's capacities, small enough that some forces need stiffeners or fail.
    for (std::size_t i = 0; i < rows.size(); i += 5) {
        const std::int32_t scale = static_cast<std::int32_t>(200 + (i % 7) * 150);
        rows[i].Web = WebCapacities{scale, 2 * scale, 2 * scale, std::nullopt, scale, 3 * scale};
    }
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
        FormState& form = Form;
        form = WorkedForm();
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
    FormState Form;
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

// Notes prepared while the helpers already calculate rows weigh every passing row as notes ready from the
// start do, whichever thread calculated it and whenever; a refusal or a failure of the preparation ends the
// selection before any visit.
TEST_P(OrderedRowsTest, NotesPreparedMeanwhileWeighEveryPassingRow) {
    // The compressed flange held at points, so that many rows pass and the notes weigh them.
    FormState form = Form;
    form.CBPointFixing = true;
    form.LEFixingLength = "1.2";
    DesignInput input;
    ASSERT_EQ(RunAnalysis(form, '.', input), std::nullopt);
    const auto arrangements = std::get<std::vector<LoadArrangement>>(AnalyseArrangements(form, input));
    const FlangeRestraint restraint = FlangeRestraintOf(form);
    const auto prepare = [&] {
        Outcome<SelectionNoteVariants> notes = PrepareSelectionNotes(form, '.', input, arrangements);
        // Slow enough that the helpers calculate rows before the notes are there.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return notes;
    };
    const SelectionNoteVariants ready = std::get<SelectionNoteVariants>(prepare());
    Visited expected;
    CalculateRowsInOrder(
        Rows, input, arrangements, restraint, 0,
        [&](const TCalculateSection& s, const SelectionRow& r) { expected.emplace_back(s, r); }, &ready);
    ASSERT_EQ(expected.size(), Catalogue.size());
    std::size_t weighed = 0;
    for (const auto& [section, row] : expected) {
        ASSERT_EQ(row.NotesChangeVerdict.has_value(), row.AllPassed) << row.MarkName;
        weighed += row.AllPassed ? 1 : 0;
    }
    EXPECT_GT(weighed, 100u) << "many rows should pass, so that the notes weigh them";

    const NotesPreparation refusing = [] {
        return Outcome<SelectionNoteVariants>(Refusal{std::nullopt, "Расчет невозможен"});
    };
    const NotesPreparation throwing = []() -> Outcome<SelectionNoteVariants> {
        throw std::runtime_error("нет памяти");
    };
    for (const std::size_t helpers : {0u, 1u, 3u}) {
        SCOPED_TRACE(std::to_string(helpers) + " helper threads");
        Visited visited;
        const auto keep = [&](const TCalculateSection& s, const SelectionRow& r) {
            visited.emplace_back(s, r);
        };
        ASSERT_EQ(CalculateRowsInOrder(Rows, input, arrangements, restraint, helpers, keep, prepare),
                  std::nullopt);
        ASSERT_EQ(visited.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(visited[i].second, expected[i].second) << "row " << i;
        }

        visited.clear();
        const std::optional<Refusal> refused =
            CalculateRowsInOrder(Rows, input, arrangements, restraint, helpers, keep, refusing);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->Message, "Расчет невозможен");
        EXPECT_TRUE(visited.empty());
        EXPECT_THROW(CalculateRowsInOrder(Rows, input, arrangements, restraint, helpers, keep, throwing),
                     std::runtime_error);
        EXPECT_TRUE(visited.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, OrderedRowsTest,
                         testing::Values(SelectionCase{"all_spans", false}, SelectionCase{"arranged", true}),
                         [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.Name; });

// The record's fields as bytes, nested records and lists field by field: two records flatten alike only
// when they agree to the last bit, NaNs included.
class Flattening {
public:
    template <class Field, class Use>
    void operator()(const char*, const Field& field, Use) {
        Add(field);
    }

    std::string Bytes;

private:
    template <class Value>
    requires std::is_arithmetic_v<Value> || std::is_enum_v<Value>
    void Add(Value value) {
        char bytes[sizeof(Value)];
        std::memcpy(bytes, &value, sizeof(Value));
        Bytes.append(bytes, sizeof(Value));
    }
    void Add(const std::string& text) {
        Add(text.size());
        Bytes += text;
    }
    template <class Value>
    void Add(const std::optional<Value>& value) {
        Add(value.has_value());
        if (value) {
            Add(*value);
        }
    }
    template <class Record>
    requires requires(const Record& record, Flattening& flattening) { VisitFields(record, flattening); }
    void Add(const Record& record) { VisitFields(record, *this); }
    template <class List>
    requires requires(const List& list) {
        list.size();
        list.begin();
    }
    void Add(const List& list) {
        Add(list.size());
        for (const auto& item : list) {
            Add(item);
        }
    }
};

std::string Flattened(const TCalculateSection& section) {
    Flattening flattening;
    VisitFields(section, flattening);
    return flattening.Bytes;
}

struct ArrangedCase {
    const char* Name;
    FormState Form;
    std::size_t Arrangements;
};

// Three spans with the live load arranged: on the spans alone, and with overhangs, the bottom flange held
// over the supports and further loads (31 arrangements), the compressed flange held at the supports only,
// at points, or all along, with and without the vibration check.
std::vector<ArrangedCase> ArrangedCases() {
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
    post.Width = "0.05";
    post.Permanent = "150";
    post.Live = "200";
    ExtraLoadForm storage;
    storage.Type = ExtraLoadType::Line;
    storage.From = "3";
    storage.To = "9";
    storage.Live = "250";
    loaded.ExtraLoads = {post, storage};
    FormState atPointsSnow = loaded;
    atPointsSnow.CBPointFixing = true;
    atPointsSnow.LEFixingLength = "1.2";
    atPointsSnow.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
    atPointsSnow.LEStep = "0.3";  // light enough for the larger sections to pass
    FormState continuous = atPointsSnow;
    continuous.FTemporaryLoad.Page = TemporaryLoadPage::Live;
    continuous.CBPointFixing = false;
    continuous.CBContinuousFixing = true;
    continuous.CBNaklon = true;
    continuous.LEAngle = "20";
    // The strict reading: the glue's factors, the groove's lever, the bottom flange over each support along
    // its own arrangement's hogging zone, and the bearing rows, with lengths given and without.
    FormState strict = plain;
    strict.CBLiveLoadPatterns = false;
    strict.CBStrict = true;
    strict.LEBearing = "0.04 0.09 0.07 0.04";
    FormState strictLoaded = loaded;
    strictLoaded.CBLiveLoadPatterns = false;
    strictLoaded.CBStrict = true;
    strictLoaded.LEBottomFixingLength.clear();
    strictLoaded.LEStep = "0.4";
    return {{"spans", plain, 7},
            {"strict_with_bearing", strict, 7},
            {"strict_overhangs_and_loads", strictLoaded, 31},
            {"overhangs_and_loads", loaded, 31},
            {"restrained_at_points_under_snow", atPointsSnow, 31},
            {"inclined_restrained_all_along", continuous, 31}};
}

// With arrangements a row is the section of the all-parts arrangement with the worst verdicts and the
// largest utilisation over every arrangement: to the last bit what checking the section under each of
// them one by one gives, and the verdicts of the governing summary over them.
TEST(ArrangedSelection, EqualsTheSectionCheckedUnderEveryArrangement) {
    const std::vector<TMarka> catalogue = ManyRows();
    std::vector<const TMarka*> rows;
    for (const TMarka& row : catalogue) {
        rows.push_back(&row);
    }
    std::set<bool> vibrationChecks;
    std::size_t passing = 0;
    for (const ArrangedCase& test : ArrangedCases()) {
        SCOPED_TRACE(test.Name);
        const FormState& form = test.Form;
        DesignInput input;
        ASSERT_EQ(RunAnalysis(form, '.', input), std::nullopt);
        vibrationChecks.insert(input.VibrationCheck);
        auto arrangements = std::get<std::vector<LoadArrangement>>(AnalyseArrangements(form, input));
        ASSERT_EQ(arrangements.size(), test.Arrangements);
        const FlangeRestraint restraint = FlangeRestraintOf(form);
        std::size_t governedByAnother = 0;
        std::size_t failing = 0;
        std::size_t row = 0;
        std::vector<CalculatedRow> visited;
        CalculateRowsInOrder(rows, input, arrangements, restraint, 0,
                             [&](const TCalculateSection& s, const SelectionRow& r) {
                                 visited.push_back({s, r});
                             });
        ASSERT_EQ(visited.size(), rows.size());
        for (const CalculatedRow& calculated : visited) {
            SCOPED_TRACE("row " + std::to_string(row));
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
            ASSERT_EQ(calculated.Row, expectedRow);
            ASSERT_EQ(Flattened(calculated.Section), Flattened(expected));

            // The governing summary over the arrangements fails a check exactly where the row fails.
            CheckArrangements(arrangements, blank, form);
            const std::vector<SummaryRow> summary = GoverningSummaryRows(arrangements);
            const bool anyFailed = std::any_of(summary.begin(), summary.end(), [](const SummaryRow& line) {
                return line.State == VerdictState::Fail;
            });
            EXPECT_EQ(calculated.Row.AllPassed, !anyFailed);
            failing += anyFailed ? 1 : 0;
            ++row;
        }
        EXPECT_GT(governedByAnother, 0u)
            << "some row should take a verdict or its utilisation from an arrangement other than all parts";
        EXPECT_GT(failing, 0u);
        passing += rows.size() - failing;
    }
    EXPECT_GT(passing, 0u) << "some design should pass with the larger sections";
    EXPECT_EQ(vibrationChecks.size(), 2u) << "the cases should check vibration in some designs only";
}

// Without arrangements every row is calculated into the record the row before it filled: to the last bit
// what a record made new for it gives, posts and the web's capacities included.
TEST(PlainSelection, ReusedRecordsEqualNewOnes) {
    const std::vector<TMarka> catalogue = ManyRows();
    std::vector<const TMarka*> rows;
    for (const TMarka& row : catalogue) {
        rows.push_back(&row);
    }
    for (const ArrangedCase& test : ArrangedCases()) {
        SCOPED_TRACE(test.Name);
        FormState form = test.Form;
        form.CBLiveLoadPatterns = false;
        form.CBStrict = false;
        form.LEBearing = "0.08";
        DesignInput input;
        ASSERT_EQ(RunAnalysis(form, '.', input), std::nullopt);
        const FlangeRestraint restraint = FlangeRestraintOf(form);
        std::size_t row = 0;
        std::size_t withStiffeners = 0;
        CalculateRowsInOrder(
            rows, input, {}, restraint, 0, [&](const TCalculateSection& s, const SelectionRow& r) {
                TCalculateSection expected = SectionForSelection(*rows[row], input.Spans.size());
                CalculateSection(expected, input, restraint);
                ASSERT_EQ(Flattened(s), Flattened(expected)) << "row " << row;
                ASSERT_EQ(r, SelectionRowOf(expected, input)) << "row " << row;
                withStiffeners += std::any_of(s.WebAtSupports.begin(), s.WebAtSupports.end(),
                                              [](const WebForceRecord& web) { return web.Stiffeners; });
                ++row;
            });
        EXPECT_EQ(row, rows.size());
        if (!input.ExtraLoads.empty()) {
            EXPECT_GT(withStiffeners, 0u) << "some support should need stiffeners";
        }
    }
}

// A section fails under the envelope of the arrangements' demands exactly when its check under one of the
// arrangements fails: with the bottom flange's spacing given and along each arrangement's hogging zone,
// with overhangs, further loads and bearing rows.
TEST(DemandEnvelope, FailsExactlyWhereAnArrangementFails) {
    const std::vector<TMarka> catalogue = ManyRows();
    std::size_t failingOnlyAwayFromAllParts = 0;
    std::size_t passing = 0;
    std::vector<ArrangedCase> cases = ArrangedCases();
    // The strict reading over three equal spans with the top flange held all along: the bottom flange over
    // a support fails where one span alone is loaded and its neighbour hogs over its whole length, while the
    // all-parts hogging zone is short.
    FormState strict = cases[1].Form;
    strict.CBContinuousFixing = true;
    strict.LEStep = "0.3";
    strict.LETempLoadValue = "150";
    strict.LESpanA = "4.2";
    strict.LESpanB = "4.2";
    strict.LESpanC = "4.2";
    strict.LEBearing = "0.1";
    cases.push_back({"strict_equal_spans_held_all_along", strict, 7});
    for (const ArrangedCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const FormState& form = test.Form;
        DesignInput input;
        ASSERT_EQ(RunAnalysis(form, '.', input), std::nullopt);
        const auto arrangements = std::get<std::vector<LoadArrangement>>(AnalyseArrangements(
            form, input, EveryLiveLoadArrangement(input), AnalysisDetail::WithoutDiagram));
        ASSERT_EQ(arrangements.size(), test.Arrangements);
        std::vector<const DesignInput*> analyses{&input};
        for (std::size_t k = 1; k < arrangements.size(); ++k) {
            analyses.push_back(&arrangements[k].Input);
        }
        const DemandEnvelope envelope = EnvelopeOf(analyses);
        const FlangeRestraint restraint = FlangeRestraintOf(form);
        TArrangedChecks checks;
        for (std::size_t row = 0; row < catalogue.size(); ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            const TCalculateSection blank = SectionForSelection(catalogue[row], input.Spans.size());
            TCalculateSection allParts = blank;
            CalculateSection(allParts, input, restraint);
            bool failsUnderAnother = false;
            for (std::size_t k = 1; k < arrangements.size(); ++k) {
                TCalculateSection arranged = blank;
                CalculateSection(arranged, arrangements[k].Input, restraint);
                failsUnderAnother = failsUnderAnother || !arranged.AllPassed;
            }
            const bool fails = !allParts.AllPassed || failsUnderAnother;
            checks.Prepare(allParts, input);
            ASSERT_EQ(checks.Fails(envelope), fails);
            failingOnlyAwayFromAllParts += allParts.AllPassed && failsUnderAnother ? 1 : 0;
            passing += fails ? 0 : 1;
        }
    }
    EXPECT_GT(failingOnlyAwayFromAllParts, 0u) << "some section should fail under an arrangement only";
    EXPECT_GT(passing, 0u);
}

// Every demand a check compares with its limit reaches the envelope, whichever analysis holds its largest
// value and whatever its sign: a passing section fails under the envelope of its analysis and a copy with
// that one demand grown a hundredfold.
TEST(DemandEnvelope, CarriesEveryDemand) {
    FormState form = ArrangedCases()[3].Form;  // overhangs, further loads, the bottom flange's spacing given
    form.LEStep = "0.3";
    form.LETempLoadValue = "100";
    form.CBPointFixing = true;  // held at points close enough for the larger sections, the check still needed
    form.LEFixingLength = "0.6";
    form.LEBearing = "0.1";
    DesignInput input;
    ASSERT_EQ(RunAnalysis(form, '.', input), std::nullopt);
    ASSERT_EQ(input.Overhangs.size(), 2u);
    ASSERT_EQ(input.Reactions.size(), 4u);
    const FlangeRestraint restraint = FlangeRestraintOf(form);
    const std::vector<TMarka> catalogue = ManyRows();
    TCalculateSection section;
    TArrangedChecks checks;
    const auto passes = [&](const TMarka& row) {
        section = SectionForSelection(row, input.Spans.size());
        CalculateSection(section, input, restraint);
        checks.Prepare(section, input);
        return section.AllPassed;
    };
    ASSERT_TRUE(std::any_of(catalogue.rbegin(), catalogue.rend(), passes)) << "a section should pass";
    ASSERT_FALSE(checks.Fails(input));
    ASSERT_FALSE(section.BottomFlange.empty());
    ASSERT_FALSE(section.Spans[1].StabilityNeeded == false);

    const struct {
        const char* Demand;
        void (*Grow)(DesignInput&);
    } demands[] = {
        {"moment of the beam", [](DesignInput& in) { in.MaxMoment *= 100.0; }},
        {"shear of the beam", [](DesignInput& in) { in.MaxShear *= 100.0; }},
        {"moment of span B", [](DesignInput& in) { in.Spans[1].MaxMoment *= 100.0; }},
        {"deflection of span C, upward",
         [](DesignInput& in) {
             in.Spans[2].UnitDeflection = -100.0 * std::fabs(in.Spans[2].UnitDeflection);
         }},
        // Every zone of this beam is always checked, and so over the intermediate supports by its moment.
        {"least moment of the hogging zones",
         [](DesignInput& in) {
             for (HoggingZone& zone : in.SpanHoggingZones) {
                 zone.Moment *= 100.0;
             }
         }},
        {"support moment of the left overhang",
         [](DesignInput& in) { in.Overhangs[0].SupportMoment *= 100.0; }},
        {"deflection of the right overhang, upward",
         [](DesignInput& in) {
             in.Overhangs[1].UnitDeflection = -100.0 * std::fabs(in.Overhangs[1].UnitDeflection);
         }},
        {"reaction of the last support", [](DesignInput& in) { in.Reactions[3].Design *= 100.0; }},
        // A raised load factor raises the post's design value, which crushes the flange under its plate.
        {"the post's load factor", [](DesignInput& in) { in.ExtraLoads[0].PermanentYf *= 100.0; }},
    };
    for (const auto& demand : demands) {
        SCOPED_TRACE(demand.Demand);
        DesignInput grown = input;
        demand.Grow(grown);
        ASSERT_TRUE(checks.Fails(grown));
        EXPECT_TRUE(checks.Fails(EnvelopeOf({&input, &grown})));
        EXPECT_TRUE(checks.Fails(EnvelopeOf({&grown, &input})));
        EXPECT_FALSE(checks.Fails(EnvelopeOf({&input, &input})));
    }
}

TEST(SelectionHelperThreads, NoneForACatalogueOfUsualSize) {
    EXPECT_EQ(SelectionHelperThreads(0), 0u);
    EXPECT_EQ(SelectionHelperThreads(500), 0u);
    EXPECT_LE(SelectionHelperThreads(10000), 3u);
}

}  // namespace

}  // namespace balka
