#pragma once
// What both faces of the program show when a command cannot be carried out: the message for the user
// and, when one of the numeric inputs is at fault, which one, so that the window can focus its edit.

#include <optional>
#include <string>
#include <variant>

namespace balka {

// The numeric inputs of a design, in the order the validation reads them.
enum class InputField {
    SpanA,
    SpanB,
    SpanC,
    Angle,
    Step,
    ConstLoadValue,
    ConstLoadYf,
    TempLoadValue,
    TempLoadYf,
    TempLoadKd,
    FixingLength,
    BottomFixingLength,
};

struct Refusal {
    std::optional<InputField> Field;  // nothing when the refusal concerns no input
    std::string Message;

    bool operator==(const Refusal&) const = default;
};

// What a command gives: its result, or the refusal that stopped it (after which nothing was written).
template <typename Result>
using Outcome = std::variant<Refusal, Result>;

}  // namespace balka
