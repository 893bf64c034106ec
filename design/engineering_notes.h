#pragma once
// What a reviewing engineer would raise about a check: the notes of the report's "Замечания", of the window's
// summary and of the JSON, each a short Russian sentence with its numbers.

#include <string>
#include <string_view>
#include <vector>

namespace balka {

// In the order in which the notes are listed.
enum class NoteKind {
    PermanentYfLow,  // the permanent load factor below 1.05
    LiveYfLow,       // the live load factor below 1.2 (1.4 for snow)
    Arrangements,    // the live load's arrangements not checked, and one of them works a check harder
    BottomFlange,    // the bottom flange over the intermediate supports not checked
    GlueFactors,     // the glue joint's resistance without the factors of service class and duration
    WebGroove,       // web bending at the bottom of the groove above the resistance
    Bearing,         // no bearing length given
};

// "permanent_yf_low" … as in the JSON.
std::string_view NoteKindName(NoteKind kind);

struct EngineeringNote {
    NoteKind Kind = NoteKind::Bearing;
    std::string Text;
    // The note's stricter value fails a check that passes as computed.
    bool VerdictChanges = false;

    bool operator==(const EngineeringNote&) const = default;
};

// The smallest load factors the notes hold the design's to.
inline constexpr double kLowestPermanentYf = 1.05;
inline constexpr double kLowestLiveYf = 1.2;
inline constexpr double kLowestSnowYf = 1.4;

}  // namespace balka
