#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input/Designinput.h"
#include "input/Formstate.h"
#include "input/Validation.h"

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

// The first load, force or deflection of an analysis that is not a finite number, named for the user
// ("изгибающий момент в пролете А"); nothing when all are. Inputs within their bounds never give one: this
// keeps a value the arithmetic could not carry from ever reaching a check as zero.
std::optional<std::string> NonFiniteAnalysisValue(const DesignInput& input);

// "Расчет невозможен: <what> не является конечным числом."
std::string NotComputableMessage(std::string_view what);

}  // namespace balka
