#pragma once
// A formula as one line of plain text, for readers that cannot see its picture (the alt text of the
// report): the markup read as the typesetter reads it, with the commands written out in characters.
//   $sub${x} → x        $sup${2} → ^2          $subsup${п}{2} → п^2    $frac${a}{b} → (a)/(b)
//   $squarebrace${x} → [x]   $root${x}{2} → √(x), $root${x}{3} → 3√(x)   * → ·
//   &alpha& → α   $le$ → ≤   $me$ → ≥   $pm$ → ±   $deg$ → °   $sp${n} → a blank
// Blanks are not doubled and none stands at either end; unknown commands give nothing, as in the
// picture.

#include <string>
#include <string_view>

namespace balka {

namespace frm {

// The plain text (UTF-8) of a formula's markup (UTF-8).
std::string FormulaPlainText(std::string_view formula);

}  // namespace frm

}  // namespace balka
