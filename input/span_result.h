#pragma once

#include <cstdint>
#include <vector>

#include "common/record_fields.h"
#include "input/shear_line.h"

namespace balka {

// Results of the analysis for one span, in the order A, B, C. The validation pass creates the record
// with its length only; the analysis set-up fills the rest. Moments kgf·m (sagging positive), shears kgf
// (forces left of the section, upward positive), EI-scaled deflections kgf·m³ (downward positive),
// positions and limits mm.
struct TSpan {
    std::int32_t Length = 0;               // span length along the beam axis, mm
    double MomentStart = 0.0;              // just right of the span start
    double MomentExtreme = 0.0;            // at the zero-shear point inside the span, 0 without one
    double MomentEnd = 0.0;                // just left of the span end
    double ShearStart = 0.0;               // just right of the span start
    double ShearExtreme = 0.0;             // at the zero-shear point, practically 0
    double ShearEnd = 0.0;                 // just left of the span end
    double UnitDeflection = 0.0;           // EI·w at a zero-slope point, long-term combination
    double DeflectionLimit = 0.0;          // Length / DeflectionRatio, mm
    double VibUnitDeflection = 0.0;        // EI·w at a zero-slope point, vibration analysis
    double VibDeflectionLimit = 0.0;       // limit deflection of the vibration check, mm
    double MaxMoment = 0.0;                // largest absolute of the three moments
    double MaxShear = 0.0;                 // largest absolute of the three shears
    bool HasExtreme = false;               // a zero-shear point lies strictly inside the span
    bool HasDeflectionExtreme = false;     // a zero-slope point of the long-term combination inside
    bool HasVibDeflectionExtreme = false;  // a zero-slope point of the vibration analysis inside
    double ExtremeX = 0.0;                 // distance of the zero-shear point from the span start, mm
    double VibB = 0.0;                     // parameter b of the vibration check
    // The span's points among which its deflection with shear is largest for any section
    // (KeepExtremeCorners): each with its EI·w and its GA·w by the shear line of the whole beam, the
    // long-term moment less the straight line between the span's support moments (zero at both supports),
    // kgf·m; the shear deflection with a shear stiffness GA is 10⁴ · GA·w / GA mm.
    std::vector<ShearLinePoint> ShearLine;
    ShearLineRuns ShearRuns;  // RunsOf(ShearLine), for the search of every section's largest

    bool operator==(const TSpan&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const TSpan& s, Visit&& visit) {
    BALKA_FIELD(visit, s, Length);
    BALKA_FIELD(visit, s, MomentStart);
    BALKA_FIELD(visit, s, MomentExtreme);
    BALKA_FIELD(visit, s, MomentEnd);
    BALKA_FIELD(visit, s, ShearStart);
    BALKA_FIELD(visit, s, ShearExtreme);
    BALKA_FIELD(visit, s, ShearEnd);
    BALKA_FIELD(visit, s, UnitDeflection);
    BALKA_FIELD(visit, s, DeflectionLimit);
    BALKA_FIELD(visit, s, VibUnitDeflection);
    BALKA_FIELD(visit, s, VibDeflectionLimit);
    BALKA_FIELD(visit, s, MaxMoment);
    BALKA_FIELD(visit, s, MaxShear);
    BALKA_FIELD(visit, s, HasExtreme);
    BALKA_FIELD(visit, s, HasDeflectionExtreme);
    BALKA_FIELD(visit, s, HasVibDeflectionExtreme);
    BALKA_FIELD(visit, s, ExtremeX);
    BALKA_FIELD(visit, s, VibB);
    BALKA_FIELD_AS(visit, s, ShearLine, NotWritten);
    BALKA_FIELD_AS(visit, s, ShearRuns, NotWritten);
}

}  // namespace balka
