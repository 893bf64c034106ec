#pragma once
// The elementary functions whose results the core's numbers carry to their last bit, the same on every
// platform whose C library rounds them correctly, as glibc does for these. The web build's library comes
// within an ulp but rounds some values the other way: there a function is taken in its long double, of
// quadruple precision, and rounded to a double once, which gives the correctly rounded value.

#include <cmath>

namespace balka {

#if defined(__EMSCRIPTEN__)
static_assert(sizeof(long double) == 16, "the web build's long double is of quadruple precision");

inline double Atan(double x) {
    return static_cast<double>(std::atan(static_cast<long double>(x)));
}
inline double Acos(double x) {
    return static_cast<double>(std::acos(static_cast<long double>(x)));
}
inline double Cos(double x) {
    return static_cast<double>(std::cos(static_cast<long double>(x)));
}
#else
inline double Atan(double x) {
    return std::atan(x);
}
inline double Acos(double x) {
    return std::acos(x);
}
inline double Cos(double x) {
    return std::cos(x);
}
#endif

}  // namespace balka
