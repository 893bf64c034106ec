#pragma once
// Further loads on the beam besides the area loads: a force at a point (a post, a trimmer, a wall
// crossing the beam) or a uniform load over part of the beam (a partition along it, a storage area). Each
// has a permanent and a live part with factors of their own; positions are metres in plan from the left
// end of the beam (the tip of the left overhang when there is one, else the first support).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/record_fields.h"

namespace balka {

enum class ExtraLoadType {
    Point,  // a force at X
    Line,   // a uniform load from From to To
};

// "point" or "line", as in a design file and the JSON.
inline std::string_view ExtraLoadTypeName(ExtraLoadType type) {
    return type == ExtraLoadType::Point ? "point" : "line";
}

// The fields of a further load, in the order the validation reads them; a design file's keys and the
// columns of the loads table.
enum class ExtraLoadColumn {
    Type,
    X,
    Width,
    From,
    To,
    Permanent,
    Live,
    PermanentYf,
    LiveYf,
    LiveKd,
    Name,
};

// Loads a design holds at most.
inline constexpr std::size_t kMaxExtraLoads = 20;

// A further load as typed into its row of the loads table, texts UTF-8. The texts of the other type's
// position are kept but not read. An empty factor takes the factor of the area load of its part.
struct ExtraLoadForm {
    ExtraLoadType Type = ExtraLoadType::Point;
    std::string X;                // point: m in plan
    std::string Width;            // point: m along the beam, the post or plate on the top flange; empty: none
    std::string From;             // line: m in plan
    std::string To;               // line: m in plan
    std::string Permanent = "0";  // normative permanent part: kgf (point) or kgf per m of plan (line)
    std::string Live = "0";       // normative live part, the same unit
    std::string PermanentYf;      // empty: LEConstLoadYf
    std::string LiveYf;           // empty: LETempLoadYf
    std::string LiveKd;           // empty: LETempLoadKd
    std::string Name;             // free text for the report and the scheme; may be empty

    bool operator==(const ExtraLoadForm&) const = default;
};

// A further load validated, with its factors as used. Field names are those of the JSON.
struct ExtraLoad {
    ExtraLoadType Type = ExtraLoadType::Point;
    std::optional<double> X;  // point: m in plan; nothing for a line load
    // Point: the width of the post or plate bearing on the top flange, m along the beam; nothing when not
    // given, and for a line load.
    std::optional<double> Width;
    std::optional<double> From;  // line: m in plan; nothing for a point load
    std::optional<double> To;
    double Permanent = 0.0;  // kgf, or kgf per m of plan
    double Live = 0.0;
    double PermanentYf = 0.0;
    double LiveYf = 0.0;
    double LiveKd = 0.0;
    std::string Name;
    // Where it acts along the beam axis, mm from the left end: both the position of a point load; a plan
    // position on a support or a tip lands exactly there.
    std::int32_t StartMm = 0;
    std::int32_t EndMm = 0;
    // A point load within half the bearing length of a support's axis goes straight into that support:
    // the support's number from 1, the left first; StartMm and EndMm are then the support's position.
    std::optional<std::int32_t> OnSupport;

    bool operator==(const ExtraLoad&) const = default;
};

// The field list of the record (common/record_fields.h); where it acts along the axis is the analysis's own.
template <typename Visit>
void VisitFields(const ExtraLoad& l, Visit&& visit) {
    BALKA_FIELD(visit, l, Type);
    BALKA_FIELD(visit, l, X);
    BALKA_FIELD(visit, l, Width);
    BALKA_FIELD(visit, l, From);
    BALKA_FIELD(visit, l, To);
    BALKA_FIELD(visit, l, Permanent);
    BALKA_FIELD(visit, l, Live);
    BALKA_FIELD(visit, l, PermanentYf);
    BALKA_FIELD(visit, l, LiveYf);
    BALKA_FIELD(visit, l, LiveKd);
    BALKA_FIELD(visit, l, Name);
    BALKA_FIELD_AS(visit, l, StartMm, NotWritten);
    BALKA_FIELD_AS(visit, l, EndMm, NotWritten);
    BALKA_FIELD_AS(visit, l, OnSupport, NotWritten);
}

}  // namespace balka
