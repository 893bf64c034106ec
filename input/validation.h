#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input/design_input.h"
#include "input/form_state.h"
#include "input/refusal.h"

namespace balka {

// Turning the texts of the numeric edits into numbers. Every read checks its edit's text and gives
// either the number or the one message the user is shown; a failed pass names the input at fault so
// that the window can focus and select its edit.

// A number, or the message for a bad text.
struct ReadResult {
    std::optional<double> Value;
    std::string Message;  // empty when Value holds the number

    static ReadResult Number(double value) { return {value, {}}; }
    static ReadResult Refused(std::string_view message) { return {std::nullopt, std::string(message)}; }
    bool Ok() const { return Value.has_value(); }
};

// The eleven reads, one per numeric edit; decimalSeparator is the regional one.
ReadResult ReadSpanA(std::string_view text, char decimalSeparator);
ReadResult ReadSpanB(std::string_view text, char decimalSeparator);
ReadResult ReadSpanC(std::string_view text, char decimalSeparator);
ReadResult ReadAngle(std::string_view text, char decimalSeparator);
ReadResult ReadStep(std::string_view text, char decimalSeparator);
ReadResult ReadConstLoadValue(std::string_view text, char decimalSeparator);
ReadResult ReadConstLoadYf(std::string_view text, char decimalSeparator);
ReadResult ReadTempLoadValue(std::string_view text, char decimalSeparator);
ReadResult ReadTempLoadYf(std::string_view text, char decimalSeparator);
ReadResult ReadTempLoadKd(std::string_view text, char decimalSeparator);
ReadResult ReadFixingLength(std::string_view text, char decimalSeparator);

// The validation pass: reads the spans of the chosen scheme (and the angle of an inclined beam), the
// overhangs, the spacing, the loads with their factors and share, the restraint distance when point
// restraint is chosen, the options and the further loads (extra_load_validation.h), storing each value
// into input as soon as it is read, with the values derived from them. An overhang ("Консоль слева, м",
// "Консоль справа, м") is 0 to 6 m in plan and no longer than the span beside it; an empty edit is none.
// It lengthens the beam: TotalLengthMm holds the overhangs, along the axis, besides the spans.
// Stops at the first bad value and names it; fields not reached keep what they held. Spans is
// emptied first and receives one record per span with its length. A span that rounds to 0 mm, or a
// beam too long for whole millimetres in 32 bits, is refused in the span's own words.
// Throws std::invalid_argument when form.SpanCount is not 1, 2 or 3.
std::optional<Refusal> RunValidationPass(const FormState& form, char decimalSeparator, DesignInput& input);

}  // namespace balka
