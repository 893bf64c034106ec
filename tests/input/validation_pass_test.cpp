/*
 * Tests RunValidationPass, which reads the text edits of a FormState with a given decimal
 * separator into a DesignInput and returns std::nullopt on success or a Refusal naming the first
 * bad field and its message. Each test starts from StartForm and changes a few edits. The tests
 * check the derived values (loads per metre, spans measured along an inclined axis,
 * whole-millimetre span lengths), the order in which edits are read, and the numeric bounds. They
 * also check what the pass leaves in a reused DesignInput when it stops early or skips an edit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "input/validation.h"

namespace balka {

namespace {

// The start-up form of the window without a catalogue: one horizontal span of 5 m, continuous restraint.
FormState StartForm() {
    return StartupFormState(SectionCatalog{});
}

// Collects the millimetre length of each span record, so the whole span list can be compared with
// one vector.
std::vector<std::int32_t> Lengths(const DesignInput& input) {
    std::vector<std::int32_t> lengths;
    for (const TSpan& span : input.Spans) {
        lengths.push_back(span.Length);
    }
    return lengths;
}

// With the start-up values, 5 m becomes one 5000 mm span, and the beam's total length equals that
// span.
TEST(ValidationPass, StartUpFormGivesOneHorizontalSpanOfFiveMetres) {
    DesignInput input;
    ASSERT_EQ(RunValidationPass(StartForm(), ',', input), std::nullopt);
    EXPECT_DOUBLE_EQ(input.SpanA, 5.0);
    EXPECT_DOUBLE_EQ(input.CalcSpanA, 5.0);
    EXPECT_EQ(input.TotalLengthMm, 5000);
    EXPECT_EQ(Lengths(input), std::vector<std::int32_t>{5000});
    EXPECT_EQ(input.SpanCount, 1);
    EXPECT_DOUBLE_EQ(input.Step, 1.0);
    EXPECT_DOUBLE_EQ(input.ConstLoadValue, 100.0);
    EXPECT_DOUBLE_EQ(input.TempLoadValue, 150.0);
    EXPECT_DOUBLE_EQ(input.TempLoadKd, 1.0);
}

TEST(ValidationPass, TheBottomFlangeRestraintIsGivenOnlyWithSeveralSpansAndAValue) {
    struct Case {
        int Spans;
        const char* Text;
        std::optional<double> Expected;
    };
    // With one span even "1e9", which is far beyond the 1000 m bound, gives no refusal, so the
    // edit is not read at all. An empty edit with two spans is accepted and leaves no value.
    const Case cases[] = {{2, "1,5", 1.5},       {3, "0,4", 0.4},          {3, "1000", 1000.0},
                          {2, "", std::nullopt}, {1, "1,5", std::nullopt}, {1, "1e9", std::nullopt}};
    for (const Case& c : cases) {
        FormState form = StartForm();
        form.SpanCount = c.Spans;
        form.LEBottomFixingLength = c.Text;
        DesignInput input;
        input.BottomFixingLength = 7.0;  // of an earlier pass: a pass that does not read it clears it
        ASSERT_EQ(RunValidationPass(form, ',', input), std::nullopt) << c.Text;
        EXPECT_EQ(input.BottomFixingLength, c.Expected) << c.Spans << " spans, \"" << c.Text << "\"";
    }
}

// Worked numbers with a spacing of 1.2 m: permanent load 100 × 1.2 = 120, × 1.1 = 132; live load
// 150 × 1.2 = 180, × 1.3 = 234. The totals are 250, 300 and 132 + 234 = 366. Kd is stored but does
// not enter these loads.
TEST(ValidationPass, DerivesLoadsPerMetre) {
    FormState form = StartForm();
    form.LEStep = "1,2";
    form.LEConstLoadYf = "1,1";
    form.LETempLoadYf = "1,3";
    form.LETempLoadKd = "0,35";
    DesignInput input;
    ASSERT_EQ(RunValidationPass(form, ',', input), std::nullopt);
    EXPECT_DOUBLE_EQ(input.ConstLoadNorm, 120.0);
    EXPECT_DOUBLE_EQ(input.TempLoadNorm, 180.0);
    EXPECT_DOUBLE_EQ(input.ConstLoadDesign, 132.0);
    EXPECT_DOUBLE_EQ(input.TempLoadDesign, 234.0);
    EXPECT_DOUBLE_EQ(input.TotalLoadValue, 250.0);
    EXPECT_DOUBLE_EQ(input.TotalLoadNorm, 300.0);
    EXPECT_DOUBLE_EQ(input.TotalLoadDesign, 366.0);
    EXPECT_DOUBLE_EQ(input.TempLoadKd, 0.35);
}

// The start-up angle is 30°, so the axis length is 5 / cos 30° ≈ 5.7735 m, which rounds to 5774
// mm.
TEST(ValidationPass, InclinedSpanIsMeasuredAlongTheAxis) {
    FormState form = StartForm();
    form.CBNaklon = true;
    DesignInput input;
    ASSERT_EQ(RunValidationPass(form, ',', input), std::nullopt);
    EXPECT_DOUBLE_EQ(input.SpanA, 5.0);
    EXPECT_DOUBLE_EQ(input.Angle, 30.0);
    EXPECT_NEAR(input.CosAngle, std::sqrt(3.0) / 2, 1e-15);
    EXPECT_NEAR(input.CalcSpanA, 5.0 / std::cos(std::numbers::pi / 6), 1e-12);
    EXPECT_EQ(input.TotalLengthMm, 5774);
    EXPECT_EQ(Lengths(input), std::vector<std::int32_t>{5774});
}

TEST(ValidationPass, ThreeInclinedSpansAreEachRoundedAndTheBeamIsTheirSum) {
    FormState form = StartForm();
    form.SpanCount = 3;
    form.CBNaklon = true;
    form.LEAngle = "60";  // cos 60° = 0.5 doubles every span
    form.LESpanA = "3";
    form.LESpanB = "1,50024";  // 3000.48 mm
    form.LESpanC = "0,0004";   // 0.8 mm along the axis, rounds to 1 mm
    DesignInput input;
    ASSERT_EQ(RunValidationPass(form, ',', input), std::nullopt);
    EXPECT_NEAR(input.CalcSpanA, 6.0, 1e-12);
    EXPECT_NEAR(input.CalcSpanB, 3.00048, 1e-12);
    EXPECT_NEAR(input.CalcSpanC, 0.0008, 1e-15);
    // Each span is rounded to millimetres on its own (3000.48 to 3000, 0.8 to 1), and the beam
    // length below is the sum of those rounded values.
    EXPECT_EQ(Lengths(input), (std::vector<std::int32_t>{6000, 3000, 1}));
    EXPECT_EQ(input.SpanCount, 3);
    EXPECT_EQ(input.TotalLengthMm, 9001);
}

TEST(ValidationPass, BeamLengthIsTheSumOfTheRoundedSpans) {
    // Rounding the sum of the spans in metres would give 2001 mm and leave the last span's end off the beam.
    FormState form = StartForm();
    form.SpanCount = 2;
    form.LESpanA = "1,0004";
    form.LESpanB = "1,0004";
    DesignInput input;
    ASSERT_EQ(RunValidationPass(form, ',', input), std::nullopt);
    // Each 1000.4 mm span rounds down to 1000, so the total is 2000 and not the rounded sum 2000.8
    // → 2001.
    EXPECT_EQ(Lengths(input), (std::vector<std::int32_t>{1000, 1000}));
    EXPECT_EQ(input.TotalLengthMm, 2000);
}

// Change edits a start-up form; an empty Expected means the pass must succeed.
struct StopCase {
    const char* Name;
    void (*Change)(FormState&);
    std::optional<Refusal> Expected;
};

// Most cases set two bad edits, so the expected refusal shows which edit is read first. The order
// is spans A, B, C, then the angle, spacing, permanent load, its factor, live load, its factor,
// Kd, the restraint distance, and the bottom-flange restraint. Edits that the form state does not
// call for are skipped.
const StopCase kStopCases[] = {
    {"bad span A comes before a bad spacing",
     [](FormState& f) {
         f.LESpanA = "x";
         f.LEStep = "0";
     },
     Refusal{InputField::SpanA, "Значение длины пролета А не является числом."}},
    {"span B is read before the angle",
     [](FormState& f) {
         f.SpanCount = 2;
         f.CBNaklon = true;
         f.LESpanB = "";
         // 90° would itself be refused for an inclined beam, but span B is reached first.
         f.LEAngle = "90";
     },
     Refusal{InputField::SpanB, "Введите значение длины пролета Б."}},
    {"three spans read span C",
     [](FormState& f) {
         f.SpanCount = 3;
         f.LESpanC = "0";
     },
     Refusal{InputField::SpanC, "Значение длины пролета В должно быть больше нуля."}},
    {"garbage in span B with three spans",
     [](FormState& f) {
         f.SpanCount = 3;
         f.LESpanB = "abc";
     },
     Refusal{InputField::SpanB, "Значение длины пролета Б не является числом."}},
    {"garbage in span B with one span is not read", [](FormState& f) { f.LESpanB = "abc"; }, std::nullopt},
    {"garbage in span C with two spans is not read",
     [](FormState& f) {
         f.SpanCount = 2;
         f.LESpanC = "abc";
     },
     std::nullopt},
    {"the angle of a horizontal beam is not read", [](FormState& f) { f.LEAngle = "90"; }, std::nullopt},
    {"the angle of an inclined beam is read",
     [](FormState& f) {
         f.CBNaklon = true;
         // Just above the 60° bound, so the refusal comes from the upper limit and not from
         // parsing.
         f.LEAngle = "60,000001";
     },
     Refusal{InputField::Angle, "Значение угла наклона балки должно быть не больше 60 градусов."}},
    {"angle before spacing",
     [](FormState& f) {
         f.CBNaklon = true;
         f.LEAngle = "0";
         f.LEStep = "";
     },
     Refusal{InputField::Angle, "Значение угла наклона балки должно быть больше нуля."}},
    {"spacing before the loads",
     [](FormState& f) {
         f.LEStep = "0";
         f.LEConstLoadValue = "";
     },
     Refusal{InputField::Step, "Значение шага балок должно быть больше нуля."}},
    {"permanent load before its factor",
     [](FormState& f) {
         f.LEConstLoadValue = "";
         f.LEConstLoadYf = "";
     },
     Refusal{InputField::ConstLoadValue, "Введите значение постоянной нагрузки."}},
    {"permanent factor before the live load",
     [](FormState& f) {
         f.LEConstLoadYf = "0";
         f.LETempLoadValue = "";
     },
     Refusal{InputField::ConstLoadYf,
             "Значение коэффициента надежности для постоянной нагрузки должно быть больше нуля."}},
    {"live load before its factor",
     [](FormState& f) {
         f.LETempLoadValue = "q";
         f.LETempLoadYf = "0";
     },
     Refusal{InputField::TempLoadValue, "Значение временной нагрузки не является числом."}},
    {"live factor before Kd",
     [](FormState& f) {
         f.LETempLoadYf = "";
         f.LETempLoadKd = "2";
     },
     Refusal{InputField::TempLoadYf, "Введите значение коэффициента надежности для временной нагрузки."}},
    {"Kd before the restraint distance",
     [](FormState& f) {
         // The empty point-restraint distance would also be refused; Kd is read before it.
         f.LETempLoadKd = "1,5";
         f.CBContinuousFixing = false;
         f.CBPointFixing = true;
         f.LEFixingLength = "";
     },
     Refusal{InputField::TempLoadKd,
             "Значение коэффициента длительности временной нагрузки не может быть больше единицы."}},
    {"negative loads are accepted",
     [](FormState& f) {
         f.LEConstLoadValue = "-100";
         f.LETempLoadValue = "-150";
     },
     std::nullopt},
    {"point restraint reads the distance",
     [](FormState& f) {
         f.CBContinuousFixing = false;
         f.CBPointFixing = true;
         f.LEFixingLength = "0";
     },
     Refusal{InputField::FixingLength,
             "Значение расстояния между точками раскрепления сжатого пояса должно быть больше нуля."}},
    {"continuous restraint wins over a kept point restraint",
     [](FormState& f) {
         // With both boxes ticked, the distance is not read, so even 0 passes.
         f.CBContinuousFixing = true;
         f.CBPointFixing = true;
         f.LEFixingLength = "0";
     },
     std::nullopt},
    {"the bottom-flange restraint is read after everything else",
     [](FormState& f) {
         f.SpanCount = 2;
         // Both edits are bad; the top-flange distance is refused first even though two spans make
         // the bottom-flange edit readable.
         f.LEBottomFixingLength = "x";
         f.CBContinuousFixing = false;
         f.CBPointFixing = true;
         f.LEFixingLength = "";
     },
     Refusal{InputField::FixingLength,
             "Введите значение расстояния между точками раскрепления сжатого пояса."}},
    {"the bottom-flange restraint must be a number",
     [](FormState& f) {
         f.SpanCount = 3;
         // A trailing unit letter makes the whole text not a number.
         f.LEBottomFixingLength = "1,5м";
     },
     Refusal{InputField::BottomFixingLength,
             "Значение расстояния между точками раскрепления нижнего пояса не является числом."}},
    {"a bottom-flange restraint within 1e-9 of zero is zero",
     [](FormState& f) {
         f.SpanCount = 2;
         // The value 1e-10 lies within 1e-9 of zero, so it is refused as not greater than zero.
         f.LEBottomFixingLength = "0,0000000001";
     },
     Refusal{InputField::BottomFixingLength,
             "Значение расстояния между точками раскрепления нижнего пояса должно быть больше нуля."}},
    {"the bottom-flange restraint stops at 1000 m, as the top flange's does",
     [](FormState& f) {
         f.SpanCount = 2;
         // Just above the 1000 m bound that the top-flange distance also has.
         f.LEBottomFixingLength = "1000,001";
     },
     Refusal{InputField::BottomFixingLength,
             "Значение расстояния между точками раскрепления нижнего пояса должно быть не больше 1000 м."}},
    {"one span does not read the bottom-flange restraint", [](FormState& f) { f.LEBottomFixingLength = "x"; },
     std::nullopt},
    {"no restraint at all does not read the distance",
     [](FormState& f) {
         f.CBContinuousFixing = false;
         f.CBPointFixing = false;
         f.LEFixingLength = "";
     },
     std::nullopt},
};

// SCOPED_TRACE adds the case name to any failure. Each case starts from a fresh form and an empty
// DesignInput.
TEST(ValidationPass, ReadsInOrderAndStopsAtTheFirstBadValue) {
    for (const StopCase& c : kStopCases) {
        SCOPED_TRACE(c.Name);
        FormState form = StartForm();
        c.Change(form);
        DesignInput input;
        EXPECT_EQ(RunValidationPass(form, ',', input), c.Expected);
    }
}

struct LengthCase {
    int SpanCount;
    std::string SpanA;
    std::string SpanB;
    std::optional<Refusal> Expected;
};

// A span must give at least 1 mm after rounding and must fit in 32 bits, and so must the running
// sum. For example, 0.0004 m is 0.4 mm and is refused, while 0.0005 m is accepted. 2147483.647 m
// is 2147483647 mm, the largest 32-bit value, and is accepted; one millimetre more is refused. Two
// spans of 1500000 m each fit alone, but 3e9 mm does not, so span B is refused.
TEST(ValidationPass, RefusesSpansWithoutWholeMillimetresInThirtyTwoBits) {
    const LengthCase cases[] = {
        {1, "0,0004", "1",
         Refusal{InputField::SpanA, "Значение длины пролета А должно быть не меньше 1 мм."}},
        {1, "0,0005", "1", std::nullopt},
        {2, "1", "0,0001",
         Refusal{InputField::SpanB, "Значение длины пролета Б должно быть не меньше 1 мм."}},
        {1, "2147483,647", "1", std::nullopt},
        {1, "2147483,648", "1", Refusal{InputField::SpanA, "Значение длины пролета А слишком велико."}},
        {1, "1e300", "1", Refusal{InputField::SpanA, "Значение длины пролета А слишком велико."}},
        // Each span fits, their sum does not.
        {2, "1500000", "1500000", Refusal{InputField::SpanB, "Значение длины пролета Б слишком велико."}},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.SpanA + " / " + c.SpanB);
        FormState form = StartForm();
        form.SpanCount = c.SpanCount;
        form.LESpanA = c.SpanA;
        form.LESpanB = c.SpanB;
        DesignInput input;
        EXPECT_EQ(RunValidationPass(form, ',', input), c.Expected);
    }
    // Span C gets the same minimum-length check when three spans are read.
    FormState threeSpans = StartForm();
    threeSpans.SpanCount = 3;
    threeSpans.LESpanC = "0,0001";
    DesignInput input;
    EXPECT_EQ(RunValidationPass(threeSpans, ',', input),
              (Refusal{InputField::SpanC, "Значение длины пролета В должно быть не меньше 1 мм."}));
}

// A record that went through a successful pass with other numbers, and holds analysis results.
DesignInput EarlierInput() {
    FormState earlier = StartForm();
    earlier.SpanCount = 3;
    earlier.CBNaklon = true;
    earlier.LESpanA = "2";
    earlier.LESpanB = "3";
    earlier.LESpanC = "4";
    earlier.LEAngle = "45";
    earlier.LEStep = "0,5";
    earlier.LEConstLoadValue = "80";
    earlier.LEConstLoadYf = "1,2";
    earlier.LETempLoadValue = "200";
    earlier.LETempLoadYf = "1,4";
    earlier.LETempLoadKd = "0,5";
    earlier.CBContinuousFixing = false;
    earlier.CBPointFixing = true;
    earlier.LEFixingLength = "1,5";
    DesignInput input;
    EXPECT_EQ(RunValidationPass(earlier, ',', input), std::nullopt);
    // These fields are not written by the pass. Setting them lets later tests check that the pass
    // leaves analysis results alone.
    input.MaxMoment = 123.0;
    input.Mv = 0.9;
    return input;
}

// The spacing fails after both spans were read, so the new spans, span list and total length are
// stored, and everything after the spacing keeps the earlier record's values.
TEST(ValidationPass, ABadSpacingKeepsTheLoadsOfTheEarlierPassAndTheNewSpans) {
    const DesignInput before = EarlierInput();
    DesignInput input = before;
    FormState form = StartForm();
    form.SpanCount = 2;
    form.LESpanA = "6";
    form.LESpanB = "7";
    form.LEStep = "0";
    ASSERT_EQ(RunValidationPass(form, ',', input),
              (Refusal{InputField::Step, "Значение шага балок должно быть больше нуля."}));
    // Read before the bad value: stored.
    EXPECT_DOUBLE_EQ(input.SpanA, 6.0);
    EXPECT_DOUBLE_EQ(input.SpanB, 7.0);
    EXPECT_DOUBLE_EQ(input.CalcSpanA, 6.0);
    EXPECT_DOUBLE_EQ(input.CalcSpanB, 7.0);
    EXPECT_EQ(Lengths(input), (std::vector<std::int32_t>{6000, 7000}));
    EXPECT_EQ(input.SpanCount, 2);
    EXPECT_EQ(input.TotalLengthMm, 13000);
    // Not read in this pass (span C, the angle of a horizontal beam) or not reached: as before.
    EXPECT_DOUBLE_EQ(input.SpanC, before.SpanC);
    EXPECT_DOUBLE_EQ(input.CalcSpanC, before.CalcSpanC);
    EXPECT_DOUBLE_EQ(input.Angle, before.Angle);
    EXPECT_DOUBLE_EQ(input.CosAngle, before.CosAngle);
    EXPECT_DOUBLE_EQ(input.Step, before.Step);
    EXPECT_DOUBLE_EQ(input.ConstLoadValue, before.ConstLoadValue);
    EXPECT_DOUBLE_EQ(input.TempLoadKd, before.TempLoadKd);
    EXPECT_DOUBLE_EQ(input.ConstLoadNorm, before.ConstLoadNorm);
    EXPECT_DOUBLE_EQ(input.TotalLoadDesign, before.TotalLoadDesign);
    EXPECT_DOUBLE_EQ(input.FixingLength, before.FixingLength);
    EXPECT_DOUBLE_EQ(input.MaxMoment, 123.0);
    EXPECT_DOUBLE_EQ(input.Mv, 0.9);
}

// When span B fails, span A is already stored, but the span list is emptied and the count set to
// zero. The total length still holds the earlier record's value.
TEST(ValidationPass, AFailingSpanLeavesTheSpanListEmptyButKeepsTheSpansReadBeforeIt) {
    const DesignInput before = EarlierInput();
    DesignInput input = before;
    FormState form = StartForm();
    form.SpanCount = 3;
    form.LESpanA = "6";
    form.LESpanB = "";
    ASSERT_EQ(RunValidationPass(form, ',', input),
              (Refusal{InputField::SpanB, "Введите значение длины пролета Б."}));
    EXPECT_DOUBLE_EQ(input.SpanA, 6.0);
    EXPECT_DOUBLE_EQ(input.CalcSpanA, 6.0);
    EXPECT_DOUBLE_EQ(input.SpanB, before.SpanB);
    EXPECT_TRUE(input.Spans.empty());
    EXPECT_EQ(input.SpanCount, 0);
    EXPECT_EQ(input.TotalLengthMm, before.TotalLengthMm);
}

// The start-up form is horizontal with one span and continuous restraint, so span B, the angle and
// the restraint distance are not read and keep their earlier values. The fields that are read are
// replaced.
TEST(ValidationPass, ASuccessfulPassOverwritesOnlyWhatItReads) {
    const DesignInput before = EarlierInput();
    DesignInput input = before;
    ASSERT_EQ(RunValidationPass(StartForm(), ',', input), std::nullopt);
    EXPECT_DOUBLE_EQ(input.SpanA, 5.0);
    EXPECT_DOUBLE_EQ(input.Step, 1.0);
    EXPECT_DOUBLE_EQ(input.TotalLoadDesign, 250.0);
    EXPECT_EQ(Lengths(input), std::vector<std::int32_t>{5000});
    EXPECT_DOUBLE_EQ(input.SpanB, before.SpanB);
    EXPECT_DOUBLE_EQ(input.CalcSpanB, before.CalcSpanB);
    EXPECT_DOUBLE_EQ(input.Angle, before.Angle);
    EXPECT_DOUBLE_EQ(input.CosAngle, before.CosAngle);
    EXPECT_DOUBLE_EQ(input.FixingLength, before.FixingLength);
}

// Stale span records, including their analysis results, are dropped: four records become one,
// holding only its length.
TEST(ValidationPass, FreshSpanRecordsCarryOnlyTheirLength) {
    DesignInput input;
    TSpan stale;
    stale.Length = 1;
    stale.MomentExtreme = 42.0;
    stale.HasExtreme = true;
    input.Spans = {stale, stale, stale, stale};
    ASSERT_EQ(RunValidationPass(StartForm(), ',', input), std::nullopt);
    ASSERT_EQ(input.Spans.size(), 1u);
    TSpan expected;
    expected.Length = 5000;
    EXPECT_EQ(input.Spans.front(), expected);
}

// The same input and form are reused: "5.5" reads with '.' but is refused with ',', because the
// separator argument decides how the text is parsed.
TEST(ValidationPass, ReadsWithTheGivenSeparator) {
    FormState form = StartForm();
    form.LESpanA = "5.5";
    DesignInput input;
    EXPECT_EQ(RunValidationPass(form, '.', input), std::nullopt);
    EXPECT_DOUBLE_EQ(input.SpanA, 5.5);
    EXPECT_EQ(RunValidationPass(form, ',', input),
              (Refusal{InputField::SpanA, "Значение длины пролета А не является числом."}));
}

// A span count of 0 or 4 throws std::invalid_argument instead of returning a Refusal.
TEST(ValidationPass, RefusesANumberOfSpansTheWindowCannotHold) {
    for (const int count : {0, 4}) {
        FormState form = StartForm();
        form.SpanCount = count;
        DesignInput input;
        EXPECT_THROW(RunValidationPass(form, ',', input), std::invalid_argument) << count;
    }
}

// Every value of the analysis must stay finite, or a check could pass on a value the arithmetic lost:
// the bounds themselves are accepted, anything beyond them is refused in the words of its edit.
TEST(ValidationPass, BoundsKeepTheAnalysisFinite) {
    // Edit is a pointer to the FormState member that receives Text, so one table covers several
    // edits.
    const struct {
        std::string FormState::*Edit;
        const char* Text;
        std::optional<Refusal> Expected;
    } cases[] = {
        {&FormState::LEStep, "100", std::nullopt},
        {&FormState::LEStep, "100,001",
         Refusal{InputField::Step, "Значение шага балок должно быть не больше 100 м."}},
        {&FormState::LEStep, "1e305",
         Refusal{InputField::Step, "Значение шага балок должно быть не больше 100 м."}},
        {&FormState::LEConstLoadValue, "100000", std::nullopt},
        {&FormState::LEConstLoadValue, "-100000", std::nullopt},
        {&FormState::LEConstLoadValue, "1e307",
         Refusal{InputField::ConstLoadValue,
                 "Значение постоянной нагрузки должно быть не больше 100000 кгс/м²."}},
        {&FormState::LEConstLoadValue, "-100001",
         Refusal{InputField::ConstLoadValue,
                 "Значение постоянной нагрузки должно быть не меньше -100000 кгс/м²."}},
        {&FormState::LETempLoadValue, "100000,01",
         Refusal{InputField::TempLoadValue,
                 "Значение временной нагрузки должно быть не больше 100000 кгс/м²."}},
        {&FormState::LETempLoadValue, "-1e307",
         Refusal{InputField::TempLoadValue,
                 "Значение временной нагрузки должно быть не меньше -100000 кгс/м²."}},
        {&FormState::LEConstLoadYf, "10", std::nullopt},
        {&FormState::LEConstLoadYf, "1e305",
         Refusal{InputField::ConstLoadYf,
                 "Значение коэффициента надежности для постоянной нагрузки должно быть не больше 10."}},
        {&FormState::LETempLoadYf, "10,5",
         Refusal{InputField::TempLoadYf,
                 "Значение коэффициента надежности для временной нагрузки должно быть не больше 10."}},
        {&FormState::LEFixingLength, "1000", std::nullopt},
        {&FormState::LEFixingLength, "9,3e15",
         Refusal{
             InputField::FixingLength,
             "Значение расстояния между точками раскрепления сжатого пояса должно быть не больше 1000 м."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        FormState form = StartForm();
        // Point restraint is switched on so that the restraint-distance edit is read and its bound
        // is checked.
        form.CBContinuousFixing = false;
        form.CBPointFixing = true;
        // Writes the case's text into the member that Edit points to.
        form.*c.Edit = c.Text;
        DesignInput input;
        EXPECT_EQ(RunValidationPass(form, ',', input), c.Expected);
    }
}

}  // namespace

}  // namespace balka
