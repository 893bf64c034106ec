#pragma once
// What a reviewing engineer would raise about a check: the notes of the report's "Замечания", of the window's
// summary and of the JSON, each a short Russian sentence with its numbers.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balka {

// In the order in which the notes are listed.
enum class NoteKind {
    PermanentYfLow,   // the permanent load factor below 1.1, a further load's below 1.05
    LiveYfLow,        // the live load factor below 1.3 under 200 kgf/m², else below 1.2 (1.4 for snow)
    Arrangements,     // the live load's arrangements not checked, and one of them works a check harder
    BottomFlange,     // the bottom flange over the intermediate supports not checked
    GlueFactors,      // the glue joint's resistance without the factors of service class and duration
    WebGroove,        // web bending at the bottom of the groove above the resistance
    Bearing,          // no bearing length given
    DeflectionShear,  // a span's deflection with the shear along the whole span well above the usual one
    Uplift,           // a support the beam lifts off: the force its anchoring must hold
    PointBearing,     // a point load without the width of its post: the width it needs
    Stiffeners,       // the web holds a force only with stiffeners
    WebBearing,       // the catalogue gives no capacity of the web for a force it carries
    HoleNearSupport,  // a hole's edge nearer than the section's height to a support's face
    HoleNearLoad,     // a hole's edge nearer than the section's height to a point load's edge
    HolesClose,       // holes too close to each other, checked as one opening
};

// "permanent_yf_low" … as in the JSON.
std::string_view NoteKindName(NoteKind kind);

struct EngineeringNote {
    NoteKind Kind = NoteKind::Bearing;
    std::string Text;
    // The note's stricter value fails a check that passes as computed.
    bool VerdictChanges = false;
    // The further load the note is of, from 0 ("load": N in the JSON); nothing for a note of the beam.
    std::optional<std::size_t> Load{};

    bool operator==(const EngineeringNote&) const = default;
};

// The smallest load factors of SP 20.13330 the notes hold the design's to: the permanent load of timber and
// the like; the live load, more where it is light (below 2.0 kPa); the snow load.
inline constexpr double kLowestPermanentYf = 1.1;
// The permanent load of a further load (a post of steel, a wall of masonry): the least value of SP 20.13330,
// table 7.1; a timber one's 1.1 the note only remarks.
inline constexpr double kLowestFurtherPermanentYf = 1.05;
inline constexpr double kLowestLiveYf = 1.2;
inline constexpr double kLowestLightLiveYf = 1.3;
inline constexpr double kLightLiveLoadBelow = 200.0;  // kgf/m², normative
inline constexpr double kLowestSnowYf = 1.4;

// The smallest live load factor for a normative area live load (kgf/m²), or for the snow load.
inline double LowestLiveYf(double liveAreaLoad, bool snow) {
    if (snow) {
        return kLowestSnowYf;
    }
    return liveAreaLoad < kLightLiveLoadBelow ? kLowestLightLiveYf : kLowestLiveYf;
}

// The numbers of the notes that change the verdict, from 1 in the order of the notes.
std::vector<std::size_t> VerdictChangingNoteNumbers(const std::vector<EngineeringNote>& notes);

// "1, 3": note numbers as the documents list them.
std::string NoteNumberList(const std::vector<std::size_t>& numbers);

// A span's deflection with the shear along the whole span that the note names: above the usual reading's
// by more than this share.
inline constexpr double kNotableDeflectionRaise = 0.05;

}  // namespace balka
