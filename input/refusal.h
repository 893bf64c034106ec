#pragma once
// What both faces of the program show when a command cannot be carried out: the message for the user
// and, when one of the numeric inputs is at fault, which one, so that the window can focus its edit.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "input/extra_load.h"
#include "input/hole.h"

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
    OverhangLeft,
    OverhangRight,
    Bearing,    // the bearing length at the supports
    ExtraLoad,  // a further load: Refusal.Load names its row and field
    Hole,       // a hole in the web: Refusal.Hole names its row and field
};

// The cell of the loads table at fault.
struct ExtraLoadCell {
    std::size_t Row = 0;  // 0 for "Нагрузка 1"
    ExtraLoadColumn Column = ExtraLoadColumn::Type;

    bool operator==(const ExtraLoadCell&) const = default;
};

// The cell of the holes table at fault.
struct HoleCell {
    std::size_t Row = 0;  // 0 for "Отверстие 1"
    HoleColumn Column = HoleColumn::X;

    bool operator==(const HoleCell&) const = default;
};

struct Refusal {
    std::optional<InputField> Field;  // nothing when the refusal concerns no input
    std::string Message;
    // With Field ExtraLoad: the load and its field; nothing when no single load is at fault (too many).
    std::optional<ExtraLoadCell> Load{};
    // With Field Hole: the hole and its field; nothing when no single hole is at fault (too many).
    std::optional<HoleCell> Hole{};

    bool operator==(const Refusal&) const = default;
};

// What a command gives: its result, or the refusal that stopped it (after which nothing was written).
template <typename Result>
using Outcome = std::variant<Refusal, Result>;

}  // namespace balka
