#pragma once
// The main window's controls read into the plain record the core works from.

#include "input/Formstate.h"
#include "window/Mainlayout.h"

namespace balka {

FormState ReadFormState(const TMainControls& controls, const TemporaryLoadChoice& temporaryLoad);

}  // namespace balka
