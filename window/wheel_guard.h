#pragma once
// A list under the mouse wheel changes only when the user has chosen it: an unfocused list lets the wheel
// scroll the window instead of quietly switching its item.

class QComboBox;

namespace balka {

// Focus by click or Tab only; a wheel turned over the list while it has no focus goes to the form.
void IgnoreWheelUnlessFocused(QComboBox& list);

}  // namespace balka
