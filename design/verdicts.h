#pragma once

#include <string_view>

#include "design/section_result.h"

namespace balka {

// The state in which a check ends, derived from the stored verdict fields of a calculated section.
enum class VerdictState {
    Pass,
    Fail,
    NotNeeded,   // the code does not require the check here
    NotChecked,  // the check would need data the program does not have
};

// Inline: "Подбор" asks them of every row of every section.
inline VerdictState PassOrFail(bool passed) {
    return passed ? VerdictState::Pass : VerdictState::Fail;
}

inline VerdictState TensionState(const TCalculateSection& section) {
    return PassOrFail(section.TensionPassed);
}

inline VerdictState WebShearState(const TCalculateSection& section) {
    return PassOrFail(section.WebShearPassed);
}

inline VerdictState WebBendingState(const TCalculateSection& section) {
    return PassOrFail(section.WebBendingPassed);
}

inline VerdictState GlueState(const TCalculateSection& section) {
    return PassOrFail(section.GluePassed);
}

inline VerdictState StabilityState(const TCalculateSectionSpan& span) {
    return span.StabilityNeeded ? PassOrFail(span.StabilityPassed) : VerdictState::NotNeeded;
}

inline VerdictState BottomFlangeState(const TBottomFlangeRecord& record) {
    return record.StabilityNeeded ? PassOrFail(record.StabilityPassed) : VerdictState::NotNeeded;
}

inline VerdictState SpanBottomFlangeState(const HoggingZoneRecord& record) {
    return record.StabilityNeeded ? PassOrFail(record.StabilityPassed) : VerdictState::NotNeeded;
}

inline VerdictState OverhangBottomFlangeState(const OverhangRecord& record) {
    return record.StabilityNeeded ? PassOrFail(record.StabilityPassed) : VerdictState::NotNeeded;
}

inline VerdictState OverhangDeflectionState(const OverhangRecord& record) {
    return PassOrFail(record.DeflectionPassed);
}

inline VerdictState DeflectionState(const TCalculateSectionSpan& span) {
    return PassOrFail(span.DeflectionPassed);
}

// vibrationCheck is DesignInput.VibrationCheck: whether the live-load category calls for the check.
inline VerdictState VibrationState(const TCalculateSectionSpan& span, bool vibrationCheck) {
    return vibrationCheck ? PassOrFail(span.VibrationPassed) : VerdictState::NotNeeded;
}

// Web stability needs the spacing of stiffeners once the web is slender; the program has none.
inline VerdictState WebStabilityState(const TCalculateSection& section) {
    return section.WebStabilityNeeded ? VerdictState::NotChecked : VerdictState::Pass;
}

// Principal tensile stresses need the web's tension resistance at an angle to the fibres.
// A bearing is checked only where its length is given.
inline VerdictState BearingState(const BearingRecord& record) {
    return record.Passed ? PassOrFail(*record.Passed) : VerdictState::NotChecked;
}

inline VerdictState PrincipalStressState() {
    return VerdictState::NotChecked;
}

// Whether a support holds the beam down is a question of its anchoring, not of the beam.
inline VerdictState UpliftState() {
    return VerdictState::NotChecked;
}

// The words of the full report for a state: "проходит", "не проходит", "проверка не нужна", "не проверено".
std::string_view VerdictText(VerdictState state);

}  // namespace balka
