#pragma once
// The notes of a check (engineering_notes.h): each looks at the check as computed and, where it names a
// stricter value, computes that value to say whether it would change the verdict.

#include <cstddef>
#include <optional>
#include <vector>

#include "design/check_result.h"
#include "design/engineering_notes.h"
#include "design/section_calculation.h"
#include "input/form_state.h"
#include "input/section_catalog.h"

namespace balka {

// The notes of result, the check of form, each only when its condition holds. Numbers are written with
// decimalSeparator. A stricter analysis that cannot be computed leaves its note out.
std::vector<EngineeringNote> CheckNotes(const CheckResult& result, const FormState& form,
                                        char decimalSeparator, const SectionCatalog& catalog);

// A load factor below SP 20.13330's least value: of the area load, or of further load Load (from 0) that has
// a factor of its own.
struct LowLoadFactor {
    bool Permanent = true;
    std::optional<std::size_t> Load;
    double Factor = 0.0;
    double Lowest = 0.0;
};
// The low factors of the validated input of form: the permanent ones first (the area load's, then the further
// loads'), then the live ones. A further load's part of zero has no factor to speak of.
std::vector<LowLoadFactor> LowLoadFactors(const DesignInput& input, const FormState& form);
// form with the low factor raised to its least value.
FormState WithLowestFactor(const FormState& form, const LowLoadFactor& low, char separator);

// Whether a utilisation grows from before to after by more than 1 % of before (a tie within 1e-9 does not).
bool IsNotableGrowth(double before, double after);

// The largest spacing of the bottom flange's restraints, m rounded down to 0.01, at which the bottom flange
// of section passes over every intermediate support under the given forces (|M|, kgf·m, and the axial
// compression, kgf); nothing when even 0.01 m fails. Searched up to limit (m), which it gives when that
// passes.
std::optional<double> LargestBottomRestraintSpacing(const TCalculateSection& section,
                                                    const std::vector<FlangeForces>& supportForces,
                                                    double limit);

}  // namespace balka
