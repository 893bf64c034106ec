#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/design_input.h"
#include "input/form_state.h"
#include "input/validation.h"

namespace balka {

// The analysis set-up of both computing commands. Validates the form into input (stopping at the first
// bad value, which is returned and after which nothing runs), then analyses the continuous beam under
// the permanent and live load and under the loads of the vibration check, and condenses the results
// into one TSpan per span and the derived values of input: the largest moment and shear, the
// support-zone values of a single span, the vibration parameters of the live-load category, the limit
// deflections and the modification factors.
//
// A load, force or deflection that is not a finite number refuses the command with NotComputableMessage
// naming it (no input within its bounds gives one).
//
// A span holding several zero-slope points keeps the deflection of largest magnitude, with its sign.
// Throws std::logic_error when the beam calculation rejects a scheme that passed the validation (a
// program fault, never a user error).
std::optional<Refusal> RunAnalysis(const FormState& form, char decimalSeparator, DesignInput& input);

// The arrangements of the live load that a check with the form's option looks at, each the numbers (from
// 1) of the spans the live load lies on: all spans first, then every other non-empty set in the order
// {1}, {2}, {1,2}, {3}, {1,3}, {2,3}. None when the option is off or the beam has one span.
std::vector<std::vector<int>> LiveLoadArrangements(const FormState& form);

// The analysis of RunAnalysis repeated with the live load on the given spans only: allSpans is the
// result of RunAnalysis for the form, and everything that does not depend on where the live load lies
// (the input, the vibration check, the limit deflections, the factors) is kept from it. Refused, as
// RunAnalysis, when a force or deflection is not a finite number.
Outcome<DesignInput> AnalyseLiveArrangement(const FormState& form, const DesignInput& allSpans,
                                            const std::vector<int>& liveSpans);

// The first load, force or deflection of an analysis that is not a finite number, named for the user
// ("изгибающий момент в пролете А"); nothing when all are. Inputs within their bounds never give one: this
// keeps a value the arithmetic could not carry from ever reaching a check as zero.
std::optional<std::string> NonFiniteAnalysisValue(const DesignInput& input);

// "Расчет невозможен: <what> не является конечным числом."
std::string NotComputableMessage(std::string_view what);

}  // namespace balka
