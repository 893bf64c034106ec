/*
 * Turns the texts of the design form into a DesignInput, reading them in a fixed order and
 * returning the first refusal, which names the edit it concerns. Each plain numeric edit is a
 * NumericField constant that ReadField applies: empty text, then a non-number, then its rules in
 * order. Spans are read in plan, divided by the cosine of the angle for an inclined beam and
 * stored as whole millimetres in TSpan records; overhangs then lengthen the total, kept within the
 * int32 range. Loads, restraints, bearing lengths, further loads and holes follow, each step using
 * what earlier ones stored.
 */
#include "input/validation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "common/functions.h"
#include "common/portable_math.h"
#include "input/beam_parts.h"
#include "input/bearing_validation.h"
#include "input/extra_load_validation.h"
#include "input/hole_validation.h"
#include "input/number_parse.h"
#include "input/range_rule.h"

namespace balka {

namespace {

// Upper bounds far beyond any real floor or roof, which keep every value of the analysis finite: beams
// 100 m apart, 100 t/m² of load either way (a heavy store is 2.5 t/m²), a load factor of 10 (the codes
// give 1.05 to 1.4) and restraints 1 km apart.
constexpr double kMaxStep = 100.0;
// In kgf/m², as the messages that cite it read; the area loads may take either sign within it.
constexpr double kMaxAreaLoad = 100000.0;
constexpr double kMaxLoadFactor = 10.0;
constexpr double kMaxFixingLength = 1000.0;

// What ReadField needs to know about one edit: the field a refusal points at, the FormState member
// holding its text, the messages for an empty and a non-numeric text, and its range rules.
struct NumericField {
    InputField Field;
    std::string FormState::*Text;
    std::string_view EmptyMessage;
    std::string_view NotNumberMessage;
    std::array<RangeRule, 2> Rules;  // tested in order
};

// Only a positive length in plan is asked here; the whole-millimetre limits come later in
// StoreSpanLengths, once the angle has turned it into an axis length.
constexpr NumericField kSpanA{InputField::SpanA,
                              &FormState::LESpanA,
                              "Введите значение длины пролета А.",
                              "Значение длины пролета А не является числом.",
                              {{{Need::Above, 0, "Значение длины пролета А должно быть больше нуля."}}}};
constexpr NumericField kSpanB{InputField::SpanB,
                              &FormState::LESpanB,
                              "Введите значение длины пролета Б.",
                              "Значение длины пролета Б не является числом.",
                              {{{Need::Above, 0, "Значение длины пролета Б должно быть больше нуля."}}}};
constexpr NumericField kSpanC{InputField::SpanC,
                              &FormState::LESpanC,
                              "Введите значение длины пролета В.",
                              "Значение длины пролета В не является числом.",
                              {{{Need::Above, 0, "Значение длины пролета В должно быть больше нуля."}}}};
// In degrees, over (0, 60]: the cosine stays at about 0.5 or more, so an axis length is at most
// about twice the length in plan.
constexpr NumericField kAngle{
    InputField::Angle,
    &FormState::LEAngle,
    "Введите значение угла наклона балки.",
    "Значение угла наклона балки не является числом.",
    {{{Need::Above, 0, "Значение угла наклона балки должно быть больше нуля."},
      {Need::NotAbove, 60, "Значение угла наклона балки должно быть не больше 60 градусов."}}}};
constexpr NumericField kStep{
    InputField::Step,
    &FormState::LEStep,
    "Введите значение шага балок.",
    "Значение шага балок не является числом.",
    {{{Need::Above, 0, "Значение шага балок должно быть больше нуля."},
      {Need::NotAbove, kMaxStep, "Значение шага балок должно быть не больше 100 м."}}}};
constexpr NumericField kConstLoadValue{
    InputField::ConstLoadValue,
    &FormState::LEConstLoadValue,
    "Введите значение постоянной нагрузки.",
    "Значение постоянной нагрузки не является числом.",
    {{{Need::NotAbove, kMaxAreaLoad, "Значение постоянной нагрузки должно быть не больше 100000 кгс/м²."},
      {Need::NotBelow, -kMaxAreaLoad,
       "Значение постоянной нагрузки должно быть не меньше -100000 кгс/м²."}}}};
constexpr NumericField kConstLoadYf{
    InputField::ConstLoadYf,
    &FormState::LEConstLoadYf,
    "Введите значение коэффициента надежности для постоянной нагрузки.",
    "Значение коэффициента надежности для постоянной нагрузки не является числом.",
    {{{Need::Above, 0, "Значение коэффициента надежности для постоянной нагрузки должно быть больше нуля."},
      {Need::NotAbove, kMaxLoadFactor,
       "Значение коэффициента надежности для постоянной нагрузки должно быть не больше 10."}}}};
constexpr NumericField kTempLoadValue{
    InputField::TempLoadValue,
    &FormState::LETempLoadValue,
    "Введите значение временной нагрузки.",
    "Значение временной нагрузки не является числом.",
    {{{Need::NotAbove, kMaxAreaLoad, "Значение временной нагрузки должно быть не больше 100000 кгс/м²."},
      {Need::NotBelow, -kMaxAreaLoad, "Значение временной нагрузки должно быть не меньше -100000 кгс/м²."}}}};
constexpr NumericField kTempLoadYf{
    InputField::TempLoadYf,
    &FormState::LETempLoadYf,
    "Введите значение коэффициента надежности для временной нагрузки.",
    "Значение коэффициента надежности для временной нагрузки не является числом.",
    {{{Need::Above, 0, "Значение коэффициента надежности для временной нагрузки должно быть больше нуля."},
      {Need::NotAbove, kMaxLoadFactor,
       "Значение коэффициента надежности для временной нагрузки должно быть не больше 10."}}}};
// A fraction of the live load, from 0 to 1 inclusive.
constexpr NumericField kTempLoadKd{
    InputField::TempLoadKd,
    &FormState::LETempLoadKd,
    "Введите значение коэффициента длительности временной нагрузки.",
    "Значение коэффициента длительности временной нагрузки не является числом.",
    {{{Need::NotBelow, 0,
       "Значение коэффициента длительности временной нагрузки не может быть отрицательным."},
      {Need::NotAbove, 1,
       "Значение коэффициента длительности временной нагрузки не может быть больше единицы."}}}};
constexpr NumericField kFixingLength{
    InputField::FixingLength,
    &FormState::LEFixingLength,
    "Введите значение расстояния между точками раскрепления сжатого пояса.",
    "Значение расстояния между точками раскрепления сжатого пояса не является числом.",
    {{{Need::Above, 0,
       "Значение расстояния между точками раскрепления сжатого пояса должно быть больше нуля."},
      {Need::NotAbove, kMaxFixingLength,
       "Значение расстояния между точками раскрепления сжатого пояса должно быть не больше 1000 м."}}}};

// Read only in step 6 of RunValidationPass, for a beam of several spans or with an overhang.
constexpr NumericField kBottomFixingLength{
    InputField::BottomFixingLength,
    &FormState::LEBottomFixingLength,
    "",  // an empty text means "not given" and is not read
    "Значение расстояния между точками раскрепления нижнего пояса не является числом.",
    {{{Need::Above, 0,
       "Значение расстояния между точками раскрепления нижнего пояса должно быть больше нуля."},
      {Need::NotAbove, kMaxFixingLength,
       "Значение расстояния между точками раскрепления нижнего пояса должно быть не больше 1000 м."}}}};

// Refusals of a span length in millimetres, which the read of the span cannot see: the length along the
// axis of an inclined beam is known only after the angle.
struct SpanLengthMessages {
    std::string_view TooShort;
    std::string_view TooLong;
};

// Ties a span's edit to where it goes: Entered keeps the length in plan as typed, Axis the length
// along the axis (Entered / CosAngle when inclined), Length the refusals of its millimetres.
struct SpanField {
    const NumericField& Field;
    double DesignInput::*Entered;
    double DesignInput::*Axis;
    SpanLengthMessages Length;
};

// Ordered from the left, so the first SpanCount entries are the spans of the form; ReadOverhangs
// indexes it by the span beside an overhang.
const std::array<SpanField, 3> kSpans = {{
    {kSpanA,
     &DesignInput::SpanA,
     &DesignInput::CalcSpanA,
     {"Значение длины пролета А должно быть не меньше 1 мм.", "Значение длины пролета А слишком велико."}},
    {kSpanB,
     &DesignInput::SpanB,
     &DesignInput::CalcSpanB,
     {"Значение длины пролета Б должно быть не меньше 1 мм.", "Значение длины пролета Б слишком велико."}},
    {kSpanC,
     &DesignInput::SpanC,
     &DesignInput::CalcSpanC,
     {"Значение длины пролета В должно быть не меньше 1 мм.", "Значение длины пролета В слишком велико."}},
}};

// The first failing test decides the message: a text that is empty and not a number gets only the
// empty message, and a value failing both rules only the first rule's.
ReadResult ReadField(const NumericField& field, std::string_view text, char decimalSeparator) {
    if (text.empty()) {
        return ReadResult::Refused(field.EmptyMessage);
    }
    const std::optional<double> value = ParseRegionalNumber(text, decimalSeparator);
    if (!value) {
        return ReadResult::Refused(field.NotNumberMessage);
    }
    for (const RangeRule& rule : field.Rules) {
        if (!Satisfies(rule, *value)) {
            return ReadResult::Refused(rule.Message);
        }
    }
    return ReadResult::Number(*value);
}

// Reads one edit of the form into target; the error when its text is refused.
std::optional<Refusal> ReadInto(const NumericField& field, const FormState& form, char decimalSeparator,
                                double& target) {
    const ReadResult result = ReadField(field, form.*field.Text, decimalSeparator);
    if (!result.Ok()) {
        return Refusal{field.Field, result.Message};
    }
    // Written only on success, so a refused field leaves target as it was.
    target = *result.Value;
    return std::nullopt;
}

// The refusal points at the span's own edit even when it concerns the axis length derived from it.
Refusal SpanError(const SpanField& span, std::string_view message) {
    return Refusal{span.Field.Field, std::string(message)};
}

// Whole millimetres of the axis spans, their records and the total length.
std::optional<Refusal> StoreSpanLengths(int spanCount, DesignInput& input) {
    // Whole millimetres must fit a signed 32-bit integer: below 2^31 before the fraction is cut off.
    constexpr double kLimit = 2147483648.0;
    // Kept in 64 bits so that a sum of lengths each below 2^31 can be compared with the int32
    // maximum without overflowing.
    std::int64_t total = 0;
    for (int i = 0; i < spanCount; ++i) {
        const SpanField& span = kSpans[i];
        // Adding 0.0005 m before the truncating cast rounds to the nearest millimetre: 2.9996 m
        // gives 3000.1, so 3000 mm; 2.9994 m gives 2999.9, so 2999 mm.
        const double millimetres = (input.*span.Axis + 0.0005) * 1000.0;
        // Checked before the cast, since converting a value of 2^31 or more to int32 is undefined;
        // the negated comparison also refuses an infinite value, which a huge length times 1000
        // gives, and a NaN.
        if (!(millimetres < kLimit)) {
            return SpanError(span, span.Length.TooLong);
        }
        const auto length = static_cast<std::int32_t>(millimetres);
        // An axis length under 0.5 mm rounds to 0: 0.0004 m gives 0.9, so 0.
        if (length < 1) {
            return SpanError(span, span.Length.TooShort);
        }
        total += length;
        // Each length fits int32 but their sum may not: three spans of 1 000 000 m are 3·10⁹ mm;
        // the refusal falls on the span that pushes past the limit.
        if (total > std::numeric_limits<std::int32_t>::max()) {
            return SpanError(span, span.Length.TooLong);
        }
        // Pushed only after its checks, with SpanCount following Spans, so a refusal midway leaves
        // the earlier spans' records and a matching count.
        TSpan record;
        record.Length = length;
        input.Spans.push_back(record);
        input.SpanCount = static_cast<std::int32_t>(input.Spans.size());
    }
    // The beam ends where the last span ends.
    input.TotalLengthMm = static_cast<std::int32_t>(total);
    return std::nullopt;
}

// An overhang longer than this is no eaves or balcony joist, m in plan.
constexpr double kMaxOverhang = 6.0;

// An overhang's edit, its side, the members receiving its plan length and axis millimetres, and
// its refusals beyond the range rules.
struct OverhangField {
    NumericField Field;
    OverhangSide Side;
    double DesignInput::*Entered;
    std::int32_t DesignInput::*Millimetres;
    std::string_view LongerThanSpan;  // ends with the letter of the span beside it
    std::string_view TooShort;
    std::string_view TooLong;
};

// Left before right, which sets the order of input.Overhangs and which refusal comes first; both
// accept 0 to 6 m in plan.
const std::array<OverhangField, 2> kOverhangs = {{
    {{InputField::OverhangLeft,
      &FormState::LEOverhangLeft,
      "",  // an empty text means no overhang and is not read
      "Значение длины консоли слева не является числом.",
      {{{Need::NotBelow, 0, "Значение длины консоли слева не может быть отрицательным."},
        {Need::NotAbove, kMaxOverhang, "Значение длины консоли слева должно быть не больше 6 м."}}}},
     OverhangSide::Left,
     &DesignInput::OverhangLeft,
     &DesignInput::OverhangLeftMm,
     "Значение длины консоли слева должно быть не больше длины пролета ",
     "Значение длины консоли слева должно быть равно нулю или не меньше 1 мм.",
     "Значение длины консоли слева слишком велико."},
    {{InputField::OverhangRight,
      &FormState::LEOverhangRight,
      "",
      "Значение длины консоли справа не является числом.",
      {{{Need::NotBelow, 0, "Значение длины консоли справа не может быть отрицательным."},
        {Need::NotAbove, kMaxOverhang, "Значение длины консоли справа должно быть не больше 6 м."}}}},
     OverhangSide::Right,
     &DesignInput::OverhangRight,
     &DesignInput::OverhangRightMm,
     "Значение длины консоли справа должно быть не больше длины пролета ",
     "Значение длины консоли справа должно быть равно нулю или не меньше 1 мм.",
     "Значение длины консоли справа слишком велико."},
}};

// The overhangs in plan and along the axis, their records, and the beam lengthened by them. An empty edit
// or a length of 0 is no overhang; an overhang is no longer than the span beside it.
std::optional<Refusal> ReadOverhangs(const FormState& form, char decimalSeparator, DesignInput& input) {
    input.Overhangs.clear();
    // Starts from the spans' total, so StoreSpanLengths must have run; the overhangs' millimetres
    // are added to it.
    std::int64_t total = input.TotalLengthMm;
    for (const OverhangField& overhang : kOverhangs) {
        double& entered = input.*overhang.Entered;
        std::int32_t& millimetres = input.*overhang.Millimetres;
        // Reset first, so an absent or zero overhang leaves 0 in both members, whatever input held
        // before.
        entered = 0.0;
        millimetres = 0;
        if ((form.*overhang.Field.Text).empty()) {
            continue;
        }
        double length = 0.0;
        if (auto error = ReadInto(overhang.Field, form, decimalSeparator, length)) {
            return error;
        }
        // A length that CompareWithTolerance takes as equal to 0 is no overhang and gets no
        // further checks.
        if (CompareWithTolerance(0, length) == 0) {
            continue;
        }
        // The left overhang lies beside span A, the right one beside the last span, with a single
        // span both beside A; Spans is not empty because StoreSpanLengths accepted at least one
        // span.
        const std::size_t beside = overhang.Side == OverhangSide::Left ? 0 : input.Spans.size() - 1;
        // Compared in plan, as both were typed, so the angle does not change which one is longer.
        if (CompareWithTolerance(input.*kSpans.at(beside).Entered, length) == 1) {
            return Refusal{overhang.Field.Field,
                           std::string(overhang.LongerThanSpan) + SpanLetter(beside) + "."};
        }
        // CosAngle is used only when inclined, where step 1 of RunValidationPass has set it.
        const double axis = form.CBNaklon ? length / input.CosAngle : length;
        // Rounded like the spans; at most 6 m in plan over a cosine of about 0.5 or more is about
        // 12 000 mm, well inside int32.
        const auto axisMillimetres = static_cast<std::int32_t>((axis + 0.0005) * 1000.0);
        // A length not taken as 0 by the tolerance but rounding to 0 mm is refused rather than
        // dropped.
        if (axisMillimetres < 1) {
            return Refusal{overhang.Field.Field, std::string(overhang.TooShort)};
        }
        total += axisMillimetres;
        if (total > std::numeric_limits<std::int32_t>::max()) {
            return Refusal{overhang.Field.Field, std::string(overhang.TooLong)};
        }
        // Stored only once every check has passed, so a refused overhang leaves 0 in both members.
        entered = length;
        millimetres = axisMillimetres;
        OverhangResult record;
        record.Side = overhang.Side;
        record.Length = axisMillimetres;
        record.PlanLength = length;
        input.Overhangs.push_back(record);
    }
    // From here the total includes the overhangs as well as the spans.
    input.TotalLengthMm = static_cast<std::int32_t>(total);
    return std::nullopt;
}

}  // namespace

// Each of these runs ReadField on one field, with the same messages and rules the validation pass
// uses for it.
ReadResult ReadSpanA(std::string_view text, char decimalSeparator) {
    return ReadField(kSpanA, text, decimalSeparator);
}
ReadResult ReadSpanB(std::string_view text, char decimalSeparator) {
    return ReadField(kSpanB, text, decimalSeparator);
}
ReadResult ReadSpanC(std::string_view text, char decimalSeparator) {
    return ReadField(kSpanC, text, decimalSeparator);
}
ReadResult ReadAngle(std::string_view text, char decimalSeparator) {
    return ReadField(kAngle, text, decimalSeparator);
}
ReadResult ReadStep(std::string_view text, char decimalSeparator) {
    return ReadField(kStep, text, decimalSeparator);
}
ReadResult ReadConstLoadValue(std::string_view text, char decimalSeparator) {
    return ReadField(kConstLoadValue, text, decimalSeparator);
}
ReadResult ReadConstLoadYf(std::string_view text, char decimalSeparator) {
    return ReadField(kConstLoadYf, text, decimalSeparator);
}
ReadResult ReadTempLoadValue(std::string_view text, char decimalSeparator) {
    return ReadField(kTempLoadValue, text, decimalSeparator);
}
ReadResult ReadTempLoadYf(std::string_view text, char decimalSeparator) {
    return ReadField(kTempLoadYf, text, decimalSeparator);
}
ReadResult ReadTempLoadKd(std::string_view text, char decimalSeparator) {
    return ReadField(kTempLoadKd, text, decimalSeparator);
}
ReadResult ReadFixingLength(std::string_view text, char decimalSeparator) {
    return ReadField(kFixingLength, text, decimalSeparator);
}

// Returns the first refusal, leaving input filled up to that point, or nothing when every value is
// accepted; a SpanCount outside 1 to 3 throws instead of being refused.
std::optional<Refusal> RunValidationPass(const FormState& form, char decimalSeparator, DesignInput& input) {
    if (form.SpanCount < 1 || form.SpanCount > 3) {
        throw std::invalid_argument("FormState.SpanCount must be 1, 2 or 3, not " +
                                    std::to_string(form.SpanCount));
    }
    // Cleared because StoreSpanLengths appends a record for each span.
    input.Spans.clear();
    input.SpanCount = 0;

    // 1. Spans as entered, and along the axis of an inclined beam.
    for (int i = 0; i < form.SpanCount; ++i) {
        const SpanField& span = kSpans[i];
        if (auto error = ReadInto(span.Field, form, decimalSeparator, input.*span.Entered)) {
            return error;
        }
        // The axis length starts as the plan length and is divided below only for an inclined
        // beam.
        input.*span.Axis = input.*span.Entered;
    }
    input.Inclined = form.CBNaklon;
    if (form.CBNaklon) {
        if (auto error = ReadInto(kAngle, form, decimalSeparator, input.Angle)) {
            return error;
        }
        // Degrees to radians; at 30° the cosine is about 0.866, so a 6 m span in plan is about
        // 6.93 m along the axis.
        input.CosAngle = Cos(input.Angle * std::numbers::pi / 180.0);
        for (int i = 0; i < form.SpanCount; ++i) {
            input.*kSpans[i].Axis /= input.CosAngle;
        }
    }

    // 2. Whole millimetres, and the overhangs beyond the end supports.
    if (auto error = StoreSpanLengths(form.SpanCount, input)) {
        return error;
    }
    if (auto error = ReadOverhangs(form, decimalSeparator, input)) {
        return error;
    }

    // 3. Spacing and loads, each stored as soon as it is read.
    const std::array<std::pair<const NumericField*, double DesignInput::*>, 6> loads = {{
        {&kStep, &DesignInput::Step},
        {&kConstLoadValue, &DesignInput::ConstLoadValue},
        {&kConstLoadYf, &DesignInput::ConstLoadYf},
        {&kTempLoadValue, &DesignInput::TempLoadValue},
        {&kTempLoadYf, &DesignInput::TempLoadYf},
        {&kTempLoadKd, &DesignInput::TempLoadKd},
    }};
    for (const auto& [field, target] : loads) {
        if (auto error = ReadInto(*field, form, decimalSeparator, input.*target)) {
            return error;
        }
    }

    // 4. Loads per metre of beam.
    input.ConstLoadNorm = input.ConstLoadValue * input.Step;
    input.TempLoadNorm = input.TempLoadValue * input.Step;
    input.ConstLoadDesign = input.ConstLoadNorm * input.ConstLoadYf;
    input.TempLoadDesign = input.TempLoadNorm * input.TempLoadYf;
    // The area loads added unfactored, in kgf/m².
    input.TotalLoadValue = input.ConstLoadValue + input.TempLoadValue;
    input.TotalLoadNorm = input.ConstLoadNorm + input.TempLoadNorm;
    input.TotalLoadDesign = input.ConstLoadDesign + input.TempLoadDesign;

    // 5. Restraint distance, only with point restraint.
    if (!form.CBContinuousFixing && form.CBPointFixing) {
        if (auto error = ReadInto(kFixingLength, form, decimalSeparator, input.FixingLength)) {
            return error;
        }
    }

    // 6. The options of a beam of several spans, with an overhang or inclined, read after every other value.
    input.PermanentOnSlope = form.CBNaklon && form.CBPermanentOnSlope;
    input.BottomFixingLength.reset();
    // With one span and no overhang the edit is ignored even when filled, and BottomFixingLength
    // stays empty.
    if ((form.SpanCount > 1 || !input.Overhangs.empty()) && !form.LEBottomFixingLength.empty()) {
        double spacing = 0.0;
        if (auto error = ReadInto(kBottomFixingLength, form, decimalSeparator, spacing)) {
            return error;
        }
        input.BottomFixingLength = spacing;
    }
    // One bearing length per support: a beam of n spans has n + 1 supports.
    Outcome<std::vector<double>> bearing =
        ReadBearingLengths(form.LEBearing, decimalSeparator, form.SpanCount + 1);
    // The outcome holds either a refusal or the lengths; a refusal is passed on as the pass's
    // result.
    if (auto* refusal = std::get_if<Refusal>(&bearing)) {
        return std::move(*refusal);
    }
    input.Bearing = std::get<std::vector<double>>(std::move(bearing));
    input.Strict = form.CBStrict;

    // 7. The further loads, whose factors default to those of the area loads, then the holes in the web.
    if (auto error = ReadExtraLoads(form, decimalSeparator, input)) {
        return error;
    }
    // The holes come last: their refusal, or nothing, is the result of the whole pass.
    return ReadHoles(form, decimalSeparator, input);
}

}  // namespace balka
