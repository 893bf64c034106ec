#pragma once
// Number-to-text rules of the reports.
//
// "General format with P digits" below means: the value rounded to P significant digits (half away
// from zero), written positionally, trailing zeros of the fraction dropped, the separator dropped when
// no fractional digit remains, a minus sign before negative values, no thousands separator.
// The decimal separator is passed in (the user's regional one: ',' or '.').
// Non-finite values give "NAN", "INF" or "-INF"; finite values never fail.

#include <string>

namespace balka {

// |x| >= 10000: whole number; [1000, 10000): 5 digits; [1, 1000): 4 digits; (0.001, 1): 3 digits;
// |x| <= 0.001: "0".
std::string FormatNumber(double x, char decimalSeparator);

// |x| >= 1: as FormatNumber; [0.0001, 1): d significant digits (d from 1 to 17); 0 < |x| < 0.0001: the
// value scaled by ten k times until it reaches 0.01, written with d digits, and k zeros inserted after
// "0," (so 0.00005 with d = 1 reads 0,00005); a negative value of that size gets a minus sign before
// the text of its magnitude; 0: "0".
std::string FormatNumberPrecision(double x, int d, char decimalSeparator);

// As FormatNumber, with the zero threshold t instead of 0.001: t < |x| < 1 gives 3 digits and
// |x| <= t gives "0". The reports pass t = 0.01.
std::string FormatNumberThreshold(double x, double t, char decimalSeparator);

// x rounded to `decimals` places (0 to 6, half away from zero) and written positionally, trailing zeros of
// the fraction dropped, the separator dropped when no fractional digit remains: lengths to the millimetre
// (3) and masses to the tenth of a kilogram (1) in the material list, whatever their size.
std::string FormatFixed(double x, int decimals, char decimalSeparator);

}  // namespace balka
