/*
 * Maps each verdict state to the Russian words the full report prints; a value outside the four
 * cases gives an empty string.
 */
#include "design/verdicts.h"

namespace balka {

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
    return "";
}

}  // namespace balka
