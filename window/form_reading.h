#pragma once
// The main window's controls read into the plain record the core works from, and set from it.

#include "input/form_state.h"
#include "window/main_layout.h"

namespace balka {

FormState ReadFormState(const TMainControls& controls, const TemporaryLoadChoice& temporaryLoad);

// Sets the edits, the span buttons, the check boxes, the two lists of options, the set list and the hidden
// colour edits as the form says. The mark list, which depends on the set, the enabling and the pictures are
// the window's to bring in step; the live-load choice, the project, the further loads and the options of
// "Параметры расчета" (bearing length, strict reading) are not controls of the form.
void ApplyFormState(const TMainControls& controls, const FormState& form);

}  // namespace balka
