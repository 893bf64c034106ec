#pragma once
// The beam of a validated design as the engineer sees it: its parts from left to right (the left overhang,
// the spans, the right overhang) and its supports. The analysis, the live-load arrangements, the checks
// and the documents all take them from here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "input/design_input.h"
#include "input/overhang_result.h"

namespace balka {

enum class BeamPartKind { LeftOverhang, Span, RightOverhang };

// One part of the beam between two supports, or between a support and a free tip. Each can carry the live
// load on its own.
struct BeamPart {
    BeamPartKind Kind = BeamPartKind::Span;
    std::size_t Span = 0;    // index of the span, 0 for A; for an overhang the span beside it
    std::int32_t Start = 0;  // mm along the axis from the left end of the beam
    std::int32_t End = 0;
    double PlanStart = 0.0;  // m in plan from the left end of the beam
    double PlanEnd = 0.0;

    // The side of an overhang; nothing for a span.
    std::optional<OverhangSide> Overhang() const;

    bool operator==(const BeamPart&) const = default;
};

// The parts of the validated design, left to right: the left overhang when there is one, the spans, the
// right overhang when there is one.
std::vector<BeamPart> BeamParts(const DesignInput& input);

// The part of an overhang of the design, which must have it.
BeamPart OverhangPart(const DesignInput& input, OverhangSide side);

// The letter of a span, from the left: "А", "Б", "В" (Cyrillic, as every text of the program writes it).
// A span outside the three throws std::out_of_range.
const char* SpanLetter(std::size_t span);

// How many parts can carry the live load on their own: the spans and the overhangs.
std::size_t LoadablePartCount(const DesignInput& input);

// The supports from the left: mm along the axis from the left end of the beam, the supports of the
// overhangs (the first and the last) included.
std::vector<std::int32_t> SupportPositions(const DesignInput& input);

// The support (from 1, the left first) within half of whose bearing length a point at x (mm along the axis)
// stands, the nearest when several; nothing without a bearing length given.
std::optional<std::int32_t> SupportWithinBearing(const DesignInput& input, std::int32_t x);

// The supports from the left in plan: m from the left end of the beam.
std::vector<double> SupportPlanPositions(const DesignInput& input);

// Whether the design has further loads or an overhang. Without them every result is computed exactly as
// before they existed.
bool HasExtraLoadsOrOverhangs(const DesignInput& input);

// The position along the axis, mm from the left end, of a position in plan, m from the left end, within
// the beam: measured from the start of its part, so that a position on a support or a tip lands exactly
// there. planToAxis is 1 / cos α of an inclined beam, 1 of a horizontal one.
std::int32_t AxisPosition(const std::vector<BeamPart>& parts, double planMetres, double planToAxis);

// The part a point load at x (mm along the axis) stands on: the part around it; over a support, the part
// on its left, except over the first support, the part on its right.
std::size_t PartOfPoint(const std::vector<BeamPart>& parts, std::int32_t x);

// The parts carrying the live load in one arrangement of it.
struct LiveParts {
    std::vector<int> Spans;               // numbers from 1
    std::vector<OverhangSide> Overhangs;  // left first

    bool operator==(const LiveParts&) const = default;
};

// Every part of the design loaded.
LiveParts AllParts(const DesignInput& input);

// Whether the arrangement loads the part.
bool CarriesLiveLoad(const LiveParts& live, const BeamPart& part);

}  // namespace balka
