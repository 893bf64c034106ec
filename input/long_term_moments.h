#pragma once

#include <cstdint>

#include "common/record_fields.h"

namespace balka {

// The forces that the long-term share of the load is taken from on a beam with further loads (the live load
// on every part): those of the whole load and of its permanent and long-term live parts, design (m_д,1) and
// normative (m_д,2). The moments at the section of the largest design moment (kgf·m), or the shears at the
// support face of the largest design shear (kgf). Without further loads every load is uniform and the share
// is that of the area loads.
struct LongTermMoments {
    std::int32_t X = 0;              // mm along the axis from the left end of the beam
    bool Left = false;               // of the shears: the support face just left of X, else just right
    double Design = 0.0;             // M
    double DesignLongTerm = 0.0;     // M_дл
    double Normative = 0.0;          // M_н
    double NormativeLongTerm = 0.0;  // M_дл,н

    bool operator==(const LongTermMoments&) const = default;
};

// The field list of the record (common/record_fields.h).
template <typename Visit>
void VisitFields(const LongTermMoments& m, Visit&& visit) {
    BALKA_FIELD(visit, m, X);
    BALKA_FIELD(visit, m, Left);
    BALKA_FIELD(visit, m, Design);
    BALKA_FIELD(visit, m, DesignLongTerm);
    BALKA_FIELD(visit, m, Normative);
    BALKA_FIELD(visit, m, NormativeLongTerm);
}

}  // namespace balka
