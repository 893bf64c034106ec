#pragma once

#include <string_view>

#include "design/Tcalculatesection.h"

namespace balka {

// The state in which a check ends, derived from the stored verdict fields of a calculated section.
enum class VerdictState {
    Pass,
    Fail,
    NotNeeded,   // the code does not require the check here
    NotChecked,  // the check would need data the program does not have
};

VerdictState TensionState(const TCalculateSection& section);
VerdictState WebShearState(const TCalculateSection& section);
VerdictState WebBendingState(const TCalculateSection& section);
VerdictState GlueState(const TCalculateSection& section);
VerdictState StabilityState(const TCalculateSectionSpan& span);
VerdictState BottomFlangeState(const TBottomFlangeRecord& record);
VerdictState DeflectionState(const TCalculateSectionSpan& span);
// vibrationCheck is DesignInput.VibrationCheck: whether the live-load category calls for the check.
VerdictState VibrationState(const TCalculateSectionSpan& span, bool vibrationCheck);
// Web stability needs the spacing of stiffeners once the web is slender; the program has none.
VerdictState WebStabilityState(const TCalculateSection& section);
// Principal tensile stresses need the web's tension resistance at an angle to the fibres.
VerdictState PrincipalStressState();

// The words of the full report for a state: "проходит", "не проходит", "проверка не нужна", "не проверено".
std::string_view VerdictText(VerdictState state);

}  // namespace balka
