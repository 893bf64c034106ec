#pragma once
// Texts from the user (the project's object, a file name, a catalogue's mark) stand inside the program's
// own lines: the running header of a printed page, the window's title, a line of balka-cli. An
// embedding, override or isolate that such a text opens and never closes runs on into whatever follows it
// ("Балка 1-Б" printed backwards after an object ending in U+202E), and a closer with nothing to close
// ends one of the line's own.

#include <string>

namespace balka {

// The text without the explicit bidirectional controls that are not matched inside it: an embedding or
// override (U+202A, U+202B, U+202D, U+202E) or an isolate (U+2066 to U+2068) left open, a U+202C or
// U+2069 with nothing to close. Matched pairs stay, so what the text does it does within itself; it reads
// as typed, only without the stray controls, and is never longer. A text without such controls comes back
// as it is.
std::string BidiContained(std::string text);

}  // namespace balka
