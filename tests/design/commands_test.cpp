#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "design/commands.h"
#include "design_fixtures.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

constexpr char kSep = '.';

TMarka Row(std::string set, std::string mark, std::string flange, int height = 240) {
    TMarka row;
    row.SetName = std::move(set);
    row.MarkName = std::move(mark);
    row.FlangeMaterial = std::move(flange);
    row.WebMaterial = "OSB-3";
    row.FlangeGrade = "2";
    row.Height = height;
    row.Width = 45;
    row.FlangeHeight = 45;
    row.WebThickness = 9;
    return row;
}

// Two sets: "Набор 1" with a wood, an LVL and an unknown-material row, "Набор 2" with two rows of the
// same mark (the first one counts).
SectionCatalog SampleCatalog() {
    SectionCatalog catalog;
    catalog.Sets.push_back({1,
                            {Row("Набор 1", "Б240", "Древесина"), Row("Набор 1", "Л240", "LVL"),
                             Row("Набор 1", "С240", "Сталь")}});
    catalog.Sets.push_back(
        {2, {Row("Набор 2", "Б300", "Древесина", 300), Row("Набор 2", "Б300", "LVL", 400)}});
    return catalog;
}

FormState ChooseSection(std::string set, std::string mark) {
    FormState form = WorkedForm();
    form.CBBeamSet = std::move(set);
    form.CBBeamMarka = std::move(mark);
    return form;
}

TEST(PrepareCheck, CalculatesTheChosenSection) {
    DesignInput input;
    const Outcome<TCalculateSection> outcome =
        PrepareCheck(ChooseSection("Набор 1", "Л240"), kSep, SampleCatalog(), input);
    const auto* section = std::get_if<TCalculateSection>(&outcome);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->MarkName, "Л240");
    EXPECT_EQ(section->FlangeMaterial, "LVL");
    EXPECT_EQ(section->WebMaterial, "OSB-3");
    EXPECT_EQ(section->FlangeGrade, "2");
    EXPECT_EQ(section->SetName, "");
    EXPECT_EQ(section->GrooveDepth, 15.0);
    EXPECT_EQ(section->Height, 240.0);
    ASSERT_EQ(section->Spans.size(), 1u);
    // The analysis ran: 6 m under 305 kgf/m, and the section was checked against it.
    EXPECT_NEAR(input.MaxMoment, 1372.5, 1e-6);
    EXPECT_NEAR(section->TensionStress, 1e4 * 1372.5 / section->SectionModulus, 1e-12);
    EXPECT_EQ(section->Rc, 21.0);
}

TEST(PrepareCheck, FirstOfTwoEqualMarksWithOneRecordPerSpan) {
    FormState form = ChooseSection("Набор 2", "Б300");
    form.SpanCount = 3;
    DesignInput input;
    const Outcome<TCalculateSection> outcome = PrepareCheck(form, kSep, SampleCatalog(), input);
    const auto* section = std::get_if<TCalculateSection>(&outcome);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->Height, 300.0);
    EXPECT_EQ(section->FlangeMaterial, "Древесина");
    EXPECT_EQ(section->Spans.size(), 3u);
}

TEST(PrepareCheck, Refusals) {
    struct Case {
        const char* Name;
        SectionCatalog Catalog;
        FormState Form;
        std::string Message;
    };
    const Case cases[] = {
        {"empty catalogue", SectionCatalog{}, ChooseSection("", ""),
         "Сечение не выбрано: сортамент пуст или не содержит выбранную марку."},
        {"mark not in the set", SampleCatalog(), ChooseSection("Набор 2", "Л240"),
         "Сечение не выбрано: сортамент пуст или не содержит выбранную марку."},
        {"unknown flange material", SampleCatalog(), ChooseSection("Набор 1", "С240"),
         "Материал полок «Сталь» не поддерживается: допустимы «Древесина» и «LVL»."},
    };
    for (const Case& c : cases) {
        DesignInput input;
        const Outcome<TCalculateSection> outcome = PrepareCheck(c.Form, kSep, c.Catalog, input);
        const auto* refusal = std::get_if<Refusal>(&outcome);
        ASSERT_NE(refusal, nullptr) << c.Name;
        EXPECT_EQ(refusal->Field, std::nullopt) << c.Name;
        EXPECT_EQ(refusal->Message, c.Message) << c.Name;
    }
}

TEST(PrepareCheck, BadInputComesBeforeTheSection) {
    FormState form = ChooseSection("", "");
    form.LESpanA = "";
    DesignInput input;
    const Outcome<TCalculateSection> outcome = PrepareCheck(form, kSep, SectionCatalog{}, input);
    const auto* error = std::get_if<Refusal>(&outcome);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(*error, (Refusal{InputField::SpanA, "Введите значение длины пролета А."}));
}

TEST(PrepareSelection, EveryRowInCatalogueOrder) {
    FormState form = WorkedForm();
    form.SpanCount = 2;
    form.LESpanB = "4";
    DesignInput input;
    const Outcome<std::vector<TCalculateSection>> outcome =
        PrepareSelection(form, kSep, SampleCatalog(), input);
    const auto* sections = std::get_if<std::vector<TCalculateSection>>(&outcome);
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->size(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected = {{"Набор 1", "Б240"},
                                                                       {"Набор 1", "Л240"},
                                                                       {"Набор 1", "С240"},
                                                                       {"Набор 2", "Б300"},
                                                                       {"Набор 2", "Б300"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TCalculateSection& s = (*sections)[i];
        EXPECT_EQ(s.SetName, expected[i].first) << i;
        EXPECT_EQ(s.MarkName, expected[i].second) << i;
        EXPECT_EQ(s.WebMaterial, "") << i;
        EXPECT_EQ(s.FlangeGrade, "") << i;
        EXPECT_EQ(s.GrooveDepth, 15.0) << i;
        EXPECT_EQ(s.Spans.size(), 2u) << i;
    }
    // One analysis serves every row: each is checked against the same largest moment.
    for (const TCalculateSection& s : *sections) {
        if (s.FlangeMaterial != "Сталь") {
            EXPECT_NEAR(s.TensionStress * s.SectionModulus, 1e4 * input.MaxMoment, 1e-6) << s.MarkName;
        }
    }
    EXPECT_GT(input.MaxMoment, 0.0);
    // The steel row is listed, failing.
    const TCalculateSection& steel = (*sections)[2];
    EXPECT_FALSE(steel.StrengthPassed);
    EXPECT_FALSE(steel.DeflectionPassed);
    EXPECT_FALSE(steel.AllPassed);
}

// Two equal spans under the worked loads: the support moment, largest with the live load on both spans,
// governs the strength checks; the sagging deflection, largest with the live load on one span, governs
// each span's deflection.
FormState TwoSpansArranged(const char* length) {
    FormState form = ChooseSection("Набор 1", "Л240");
    form.SpanCount = 2;
    form.LESpanA = form.LESpanB = length;
    form.CBLiveLoadPatterns = true;
    return form;
}

TEST(PrepareArrangements, EachRowTakesTheArrangementThatWorksItHardest) {
    const FormState form = TwoSpansArranged("4.8");
    DesignInput input;
    const Outcome<TCalculateSection> allSpans = PrepareCheck(form, kSep, SampleCatalog(), input);
    ASSERT_TRUE(std::holds_alternative<TCalculateSection>(allSpans));
    const Outcome<std::vector<LoadArrangement>> outcome = PrepareArrangements(form, SampleCatalog(), input);
    const auto* arrangements = std::get_if<std::vector<LoadArrangement>>(&outcome);
    ASSERT_NE(arrangements, nullptr);
    ASSERT_EQ(arrangements->size(), 3u);
    EXPECT_EQ((*arrangements)[0].Section, std::get<TCalculateSection>(allSpans))
        << "the same all-spans check";

    const std::vector<SummaryRow> rows = GoverningSummaryRows(*arrangements);
    const auto rowOf = [&](SummaryCheck check, std::size_t part) {
        for (const SummaryRow& row : rows) {
            if (row.Check == check && row.Part == part) {
                return row;
            }
        }
        ADD_FAILURE() << "no row";
        return SummaryRow{};
    };
    for (SummaryCheck check : {SummaryCheck::Tension, SummaryCheck::WebShear, SummaryCheck::Glue}) {
        EXPECT_EQ(rowOf(check, 0).Arrangement, 0u) << static_cast<int>(check);
    }
    EXPECT_EQ(rowOf(SummaryCheck::Deflection, 0).Arrangement, 1u) << "live load on span A alone";
    EXPECT_EQ(rowOf(SummaryCheck::Deflection, 1).Arrangement, 2u) << "live load on span B alone";
    // The governing row is that arrangement's own row, values and verdict.
    const SummaryRow deflection = rowOf(SummaryCheck::Deflection, 0);
    const LoadArrangement& spanA = (*arrangements)[1];
    EXPECT_EQ(deflection.Acting, spanA.Section.Spans[0].Deflection);
    EXPECT_GT(spanA.Section.Spans[0].Deflection, (*arrangements)[0].Section.Spans[0].Deflection * 1.1);
    // At 4.8 m the deflection passes with both spans loaded and fails with one.
    EXPECT_TRUE((*arrangements)[0].Section.Spans[0].DeflectionPassed);
    EXPECT_EQ(deflection.State, VerdictState::Fail);
    // Rows without a utilisation in any arrangement stay with the first.
    EXPECT_EQ(rowOf(SummaryCheck::PrincipalStress, 0).Arrangement, 0u);
}

TEST(PrepareArrangements, NoneWithoutTheOptionOrWithOneSpan) {
    for (const auto& [spans, option] : {std::pair{2, false}, std::pair{1, true}}) {
        FormState form = TwoSpansArranged("4");
        form.SpanCount = spans;
        form.CBLiveLoadPatterns = option;
        DesignInput input;
        ASSERT_TRUE(
            std::holds_alternative<TCalculateSection>(PrepareCheck(form, kSep, SampleCatalog(), input)));
        const Outcome<std::vector<LoadArrangement>> outcome =
            PrepareArrangements(form, SampleCatalog(), input);
        ASSERT_TRUE(std::holds_alternative<std::vector<LoadArrangement>>(outcome));
        EXPECT_TRUE(std::get<std::vector<LoadArrangement>>(outcome).empty());
    }
}

// An uplifting permanent load makes the vibration limit negative, so the vibration check fails for every
// section. A row's utilisation is that of its governing check: never at or below 100 % for a row that
// fails, never above for one that passes, and none where the failed check has none to give.
TEST(VisitSelection, ARowsUtilisationNeverContradictsItsVerdict) {
    for (const bool arranged : {false, true}) {
        SCOPED_TRACE(arranged ? "arranged" : "every span loaded");
        FormState form = TwoSpansArranged("3");
        form.CBLiveLoadPatterns = arranged;
        form.LEConstLoadValue = "-200";
        form.LETempLoadValue = "150";
        std::vector<SelectionRow> rows;
        DesignInput input;
        ASSERT_EQ(VisitSelection(form, kSep, SampleCatalog(), input,
                                 [&](const TCalculateSection&, const SelectionRow& r) { rows.push_back(r); }),
                  std::nullopt);
        ASSERT_TRUE(input.VibrationCheck);
        ASSERT_LT(input.Spans.at(0).VibDeflectionLimit, 0.0);
        ASSERT_EQ(rows.size(), 5u);
        for (const SelectionRow& row : rows) {
            SCOPED_TRACE(row.MarkName);
            EXPECT_FALSE(row.VibrationPassed);
            EXPECT_FALSE(row.AllPassed);
            EXPECT_EQ(row.Utilisation, std::nullopt);
        }
    }
}

// The rows of a selection whose sections nobody reads further (the table, the project's choice) are those of
// the sections calculated in full, notes and utilisation included, over designs that weigh every kind of
// note: arrangements, an inclined beam with overhangs and further loads, the strict reading.
TEST(VisitSelection, ARowIsTheSameWhetherItsSectionIsCalculatedInFullOrNot) {
    const SectionCatalog catalog = samples::GeneratedCatalog();
    FormState horizontal = samples::ThreeSpanPointRestraintForm(catalog);
    horizontal.CBNaklon = false;
    FormState arranged = horizontal;
    arranged.CBLiveLoadPatterns = true;
    FormState strict = horizontal;
    strict.CBStrict = true;
    FormState bearings = horizontal;
    bearings.LEBearing = "0.06 0.12 0.12 0.06";
    // Two spans whose deflection by the shear line of the whole beam exceeds formula 55's and L/400.
    FormState floor = samples::TypicalFloor(catalog);
    floor.CBPredProgibIndex = 4;
    struct Design {
        const char* Name;
        FormState Form;
        bool SomePass;  // so that the notes of passing rows are weighed
    };
    const Design designs[] = {
        {"three spans", horizontal, true},
        {"three spans arranged", arranged, true},
        {"three spans inclined", samples::ThreeSpanPointRestraintForm(catalog), true},
        {"three spans strict", strict, true},
        {"three spans on bearings of given lengths", bearings, true},
        {"inclined with overhangs and loads", samples::InclinedFormWithOverhangsAndLoads(catalog), false},
        {"two spans, L/400", floor, true},
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.Name);
        std::vector<SelectionRow> rows[2];
        std::size_t principalSections[2] = {0, 0};
        std::size_t bearingRecords[2] = {0, 0};
        const SectionDetail details[2] = {SectionDetail::Full, SectionDetail::Verdicts};
        for (int k = 0; k < 2; ++k) {
            DesignInput input;
            ASSERT_EQ(VisitSelection(
                          design.Form, kSep, catalog, input,
                          [&](const TCalculateSection& s, const SelectionRow& r) {
                              rows[k].push_back(r);
                              principalSections[k] += s.PrincipalSections.size();
                              bearingRecords[k] += s.Bearing.size();
                          },
                          std::nullopt, details[k]),
                      std::nullopt);
        }
        ASSERT_EQ(rows[0].size(), catalog.Sets.size() * catalog.Sets[0].Sections.size());
        EXPECT_GT(principalSections[0], 0u);
        EXPECT_EQ(principalSections[1], 0u);  // left out indeed
        // The supports' records judge something only with a bearing length given or in the strict reading.
        EXPECT_GT(bearingRecords[0], 0u);
        EXPECT_EQ(bearingRecords[1] > 0, design.Form.CBStrict || !design.Form.LEBearing.empty());
        std::size_t weighed = 0;
        for (std::size_t i = 0; i < rows[0].size(); ++i) {
            ASSERT_EQ(rows[1][i], rows[0][i]) << rows[0][i].MarkName;
            weighed += rows[0][i].NotesChangeVerdict.has_value() ? 1 : 0;
        }
        EXPECT_EQ(weighed > 0, design.SomePass);
    }
}

// With the option, a selected section keeps the numbers of the live load on every span but the worst
// verdicts and the largest utilisation over the arrangements.
TEST(VisitSelection, ArrangedRowsTakeTheWorstVerdictsAndLargestUtilisation) {
    const FormState arranged = TwoSpansArranged("4.8");
    FormState plain = arranged;
    plain.CBLiveLoadPatterns = false;
    std::vector<std::pair<TCalculateSection, SelectionRow>> withOption;
    std::vector<std::pair<TCalculateSection, SelectionRow>> without;
    DesignInput input;
    ASSERT_EQ(VisitSelection(
                  arranged, kSep, SampleCatalog(), input,
                  [&](const TCalculateSection& s, const SelectionRow& r) { withOption.emplace_back(s, r); }),
              std::nullopt);
    ASSERT_EQ(VisitSelection(
                  plain, kSep, SampleCatalog(), input,
                  [&](const TCalculateSection& s, const SelectionRow& r) { without.emplace_back(s, r); }),
              std::nullopt);
    ASSERT_EQ(withOption.size(), without.size());
    const std::size_t lvl = 1;  // Л240, whose deflection fails only with one span loaded
    EXPECT_TRUE(without[lvl].first.DeflectionPassed);
    EXPECT_FALSE(withOption[lvl].first.DeflectionPassed);
    EXPECT_FALSE(withOption[lvl].first.Spans[0].DeflectionPassed);
    EXPECT_FALSE(withOption[lvl].second.DeflectionPassed);
    EXPECT_EQ(withOption[lvl].first.Spans[0].Deflection, without[lvl].first.Spans[0].Deflection)
        << "the numbers stay those of every span loaded";
    for (std::size_t i = 0; i < without.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(withOption[i].first.TensionStress, without[i].first.TensionStress);
        ASSERT_EQ(withOption[i].second.Utilisation.has_value(), without[i].second.Utilisation.has_value());
        if (without[i].second.Utilisation) {
            EXPECT_GE(*withOption[i].second.Utilisation, *without[i].second.Utilisation);
        }
    }
}

// A catalogue without a section is refused, as "Проверка" refuses it: a table of no rows would read as
// "no section passes".
TEST(PrepareSelection, EmptyCatalogueAndBadInput) {
    DesignInput input;
    const Outcome<std::vector<TCalculateSection>> empty =
        PrepareSelection(WorkedForm(), kSep, SectionCatalog{}, input);
    const auto* refused = std::get_if<Refusal>(&empty);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->Field, std::nullopt);
    EXPECT_EQ(refused->Message, "Подбор невозможен: в сортаменте нет ни одного сечения.");

    FormState form = WorkedForm();
    form.LETempLoadKd = "1.5";
    const Outcome<std::vector<TCalculateSection>> bad = PrepareSelection(form, kSep, SampleCatalog(), input);
    const auto* error = std::get_if<Refusal>(&bad);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Field, InputField::TempLoadKd);
    EXPECT_EQ(error->Message,
              "Значение коэффициента длительности временной нагрузки не может быть больше единицы.");
}

TEST(PrepareCheck, ASectionTheCatalogueRefusedIsNotCalculated) {
    TMarka flat = Row("Набор 1", "Плоская", "LVL");
    flat.FlangeHeight = 10;
    flat.Fault = SectionGeometryFault(flat);
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {flat}});
    DesignInput input;
    const Outcome<TCalculateSection> check =
        PrepareCheck(ChooseSection("Набор 1", "Плоская"), kSep, catalog, input);
    ASSERT_TRUE(std::holds_alternative<Refusal>(check));
    EXPECT_EQ(
        std::get<Refusal>(check),
        (Refusal{std::nullopt,
                 "Набор 1, марка Плоская: высота полки hf = 10 мм должна быть больше глубины паза под стенку "
                 "15 мм."}));
    // The selection lists it, failing every check and saying why.
    const Outcome<std::vector<TCalculateSection>> selection =
        PrepareSelection(ChooseSection("Набор 1", "Плоская"), kSep, catalog, input);
    const auto& sections = std::get<std::vector<TCalculateSection>>(selection);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].Fault, flat.Fault);
    EXPECT_FALSE(sections[0].AllPassed);
    EXPECT_FALSE(sections[0].StrengthPassed || sections[0].StabilityPassed || sections[0].DeflectionPassed ||
                 sections[0].VibrationPassed);
}

}  // namespace

}  // namespace balka
