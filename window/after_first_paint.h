#pragma once
// Start-up work the user need not wait for: an action run once a widget has been painted for the first
// time, on the event loop's next turn, so that the paint reaches the screen first.

#include <functional>

class QWidget;

namespace balka {

// Runs `action` once, after the first paint of `widget`; nothing if the widget goes first.
void AfterFirstPaint(QWidget& widget, std::function<void()> action);

}  // namespace balka
