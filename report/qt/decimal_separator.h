#pragma once
// The decimal separator of the user's locale, which both faces write their numbers with and the window's
// edits take.

namespace balka {

// The separator of the locale the environment names for numbers (LC_ALL, else LC_NUMERIC, else LANG; on
// Windows the regional settings), as one character: "." when the locale's is not ASCII. Qt knows every
// locale by its name, so a locale the C library has not been given (none but C is generated on a fresh
// system) gives its own separator all the same.
char SystemDecimalSeparator();

}  // namespace balka
