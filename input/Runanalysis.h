#pragma once

#include <optional>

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
// A span holding several zero-slope points keeps the deflection of largest magnitude, with its sign.
// Throws std::logic_error when the beam calculation rejects a scheme that passed the validation (a
// program fault, never a user error).
std::optional<Refusal> RunAnalysis(const FormState& form, char decimalSeparator, DesignInput& input);

}  // namespace balka
