/*
 * Maps the pass flags stored on a calculated section, its spans and its bottom-flange records onto
 * a VerdictState, and gives each state its report text. Strength and deflection checks are plain
 * pass or fail. Stability and vibration become NotNeeded when their need flag or the vibration
 * switch is off. Web stability is Pass only when it is not needed and NotChecked otherwise, and
 * principal stresses are always NotChecked.
 */
#include "design/Verdicts.h"

namespace balka {

namespace {

// Every check turns a stored flag into Pass or Fail here, so they all use the same mapping.
VerdictState PassOrFail(bool passed) {
    return passed ? VerdictState::Pass : VerdictState::Fail;
}

}  // namespace

VerdictState TensionState(const TCalculateSection& section) {
    return PassOrFail(section.TensionPassed);
}

VerdictState WebShearState(const TCalculateSection& section) {
    return PassOrFail(section.WebShearPassed);
}

VerdictState WebBendingState(const TCalculateSection& section) {
    return PassOrFail(section.WebBendingPassed);
}

VerdictState GlueState(const TCalculateSection& section) {
    return PassOrFail(section.GluePassed);
}

VerdictState StabilityState(const TCalculateSectionSpan& span) {
    return span.StabilityNeeded ? PassOrFail(span.StabilityPassed) : VerdictState::NotNeeded;
}

VerdictState BottomFlangeState(const TBottomFlangeRecord& record) {
    return record.StabilityNeeded ? PassOrFail(record.StabilityPassed) : VerdictState::NotNeeded;
}

VerdictState DeflectionState(const TCalculateSectionSpan& span) {
    return PassOrFail(span.DeflectionPassed);
}

VerdictState VibrationState(const TCalculateSectionSpan& span, bool vibrationCheck) {
    return vibrationCheck ? PassOrFail(span.VibrationPassed) : VerdictState::NotNeeded;
}

VerdictState WebStabilityState(const TCalculateSection& section) {
    return section.WebStabilityNeeded ? VerdictState::NotChecked : VerdictState::Pass;
}

VerdictState PrincipalStressState() {
    return VerdictState::NotChecked;
}

std::string_view VerdictText(VerdictState state) {
    switch (state) {
        case VerdictState::Pass:
            return "проходит";
        case VerdictState::Fail:
            return "не проходит";
        case VerdictState::NotNeeded:
            return "проверка не нужна";
        case VerdictState::NotChecked:
            return "не проверено";
    }
    // Reached only for a value outside the four enumerators, such as one cast from an integer.
    return "";
}

}  // namespace balka
