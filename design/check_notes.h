#pragma once
// The notes of a check (engineering_notes.h): each looks at the check as computed and, where it names a
// stricter value, computes that value to say whether it would change the verdict.

#include <vector>

#include "design/check_result.h"
#include "design/engineering_notes.h"
#include "input/form_state.h"
#include "input/section_catalog.h"

namespace balka {

// The notes of result, the check of form, each only when its condition holds. Numbers are written with
// decimalSeparator. A stricter analysis that cannot be computed leaves its note out.
std::vector<EngineeringNote> CheckNotes(const CheckResult& result, const FormState& form,
                                        char decimalSeparator, const SectionCatalog& catalog);

// Whether a utilisation grows from before to after by more than 1 % of before (a tie within 1e-9 does not).
bool IsNotableGrowth(double before, double after);

// The largest spacing of the bottom flange's restraints, m rounded down to 0.01, at which the bottom flange
// of section passes over every intermediate support under the given support moments (|M|, kgf·m); nothing
// when even 0.01 m fails. Searched up to limit (m), which it gives when that passes.
std::optional<double> LargestBottomRestraintSpacing(const TCalculateSection& section,
                                                    const std::vector<double>& supportMoments, double limit);

}  // namespace balka
