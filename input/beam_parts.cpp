/*
 * Lays out the beam of a design as contiguous parts, left to right, by walking a running
 * millimetre position along the axis and a running plan length, so each part starts where the one
 * before it ended. The supports, the plan positions of the supports and the live-load arrangements
 * are all read off those parts. Each function that needs the parts rebuilds them with BeamParts,
 * and nothing is kept between calls. AxisPosition turns a plan position into millimetres along the
 * axis within one part, and PartOfPoint picks the part that carries a point load.
 */
#include "input/beam_parts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "common/functions.h"

namespace balka {

// The switch names all three kinds, and only a span falls through to nothing.
std::optional<OverhangSide> BeamPart::Overhang() const {
    switch (Kind) {
        case BeamPartKind::LeftOverhang:
            return OverhangSide::Left;
        case BeamPartKind::RightOverhang:
            return OverhangSide::Right;
        case BeamPartKind::Span:
            break;
    }
    return std::nullopt;
}

std::vector<BeamPart> BeamParts(const DesignInput& input) {
    // Member pointers to the plan lengths of at most three spans; at(i) throws std::out_of_range
    // for a fourth span. The axial length of a span comes from Spans[i].Length, and its plan
    // length comes from the member chosen here.
    static constexpr std::array<double DesignInput::*, 3> kEnteredSpans = {
        &DesignInput::SpanA, &DesignInput::SpanB, &DesignInput::SpanC};
    std::vector<BeamPart> parts;
    parts.reserve(input.Spans.size() + 2);
    std::int32_t mm = 0;
    double plan = 0.0;
    // Appends a part at the current positions and then advances both of them. For example, a 1200
    // mm overhang followed by a 6000 mm span gives the parts [0, 1200] and [1200, 7200].
    const auto add = [&](BeamPartKind kind, std::size_t span, std::int32_t length, double planLength) {
        parts.push_back({kind, span, mm, mm + length, plan, plan + planLength});
        mm += length;
        plan += planLength;
    };
    if (input.OverhangLeftMm > 0) {
        add(BeamPartKind::LeftOverhang, 0, input.OverhangLeftMm, input.OverhangLeft);
    }
    for (std::size_t i = 0; i < input.Spans.size(); ++i) {
        add(BeamPartKind::Span, i, input.Spans[i].Length, input.*kEnteredSpans.at(i));
    }
    // A right overhang is added only after a span, and it takes the index of the last span as the
    // span beside it.
    if (input.OverhangRightMm > 0 && !input.Spans.empty()) {
        add(BeamPartKind::RightOverhang, input.Spans.size() - 1, input.OverhangRightMm, input.OverhangRight);
    }
    return parts;
}

BeamPart OverhangPart(const DesignInput& input, OverhangSide side) {
    // The parts are rebuilt here, and the first part whose side matches is returned;
    // std::out_of_range is thrown when the design has no part on that side.
    const std::vector<BeamPart> parts = BeamParts(input);
    const auto found = std::find_if(parts.begin(), parts.end(),
                                    [side](const BeamPart& part) { return part.Overhang() == side; });
    if (found == parts.end()) {
        throw std::out_of_range("the design has no such overhang");
    }
    return *found;
}

const char* SpanLetter(std::size_t span) {
    static constexpr std::array<const char*, 3> kLetters{"А", "Б", "В"};
    return kLetters.at(span);
}

std::size_t LoadablePartCount(const DesignInput& input) {
    return input.Spans.size() + (input.OverhangLeftMm > 0 ? 1 : 0) + (input.OverhangRightMm > 0 ? 1 : 0);
}

std::vector<std::int32_t> SupportPositions(const DesignInput& input) {
    std::vector<std::int32_t> supports;
    supports.reserve(input.Spans.size() + 1);
    // The first support stands at the end of the left overhang (0 without one), and each span adds
    // its length. For example, an overhang of 1200 and spans of 6000 and 4500 give supports at
    // 1200, 7200 and 11700.
    std::int32_t x = input.OverhangLeftMm;
    supports.push_back(x);
    for (const TSpan& span : input.Spans) {
        x += span.Length;
        supports.push_back(x);
    }
    return supports;
}

std::optional<std::int32_t> SupportWithinBearing(const DesignInput& input, std::int32_t x) {
    const std::vector<std::int32_t> supports = SupportPositions(input);
    std::optional<std::int32_t> nearest;
    std::int32_t nearestDistance = 0;
    // The loop stops at the shorter of the two lists, so a support with no bearing length given
    // never matches. The strict less-than keeps the left support when two of them are equally
    // near.
    for (std::size_t k = 0; k < supports.size() && k < input.Bearing.size(); ++k) {
        const std::int32_t distance = std::abs(x - supports[k]);
        // The bearing length in m, its half in mm; a hair's allowance keeps 0.15 m from falling short of 75.
        if (distance <= 500.0 * input.Bearing[k] + 1e-6 && (!nearest || distance < nearestDistance)) {
            nearest = static_cast<std::int32_t>(k + 1);
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<double> SupportPlanPositions(const DesignInput& input) {
    std::vector<double> supports;
    // The start of the first span, then the end of every span; the overhangs add no support. With
    // no spans the list is empty.
    for (const BeamPart& part : BeamParts(input)) {
        if (part.Kind == BeamPartKind::Span) {
            if (supports.empty()) {
                supports.push_back(part.PlanStart);
            }
            supports.push_back(part.PlanEnd);
        }
    }
    return supports;
}

bool HasExtraLoadsOrOverhangs(const DesignInput& input) {
    return !input.ExtraLoads.empty() || input.OverhangLeftMm > 0 || input.OverhangRightMm > 0;
}

std::int32_t AxisPosition(const std::vector<BeamPart>& parts, double planMetres, double planToAxis) {
    // The last part is never skipped, so a point beyond the beam still lands in it and is clamped
    // to its End; with no parts the result is 0.
    for (const BeamPart& part : parts) {
        if (CompareWithTolerance(part.PlanEnd, planMetres) == 1 && &part != &parts.back()) {
            continue;  // beyond this part
        }
        // Within tolerance, a point on a part's start or end returns that end exactly, so the
        // plan-to-axis factor cannot shift a support or a tip.
        if (CompareWithTolerance(part.PlanStart, planMetres) != 1) {
            return part.Start;
        }
        if (CompareWithTolerance(part.PlanEnd, planMetres) != -1) {
            return part.End;
        }
        // Whole millimetres as every length of the beam: the integer part of (m + 0.0005) · 1000.
        const double offset = ((planMetres - part.PlanStart) * planToAxis + 0.0005) * 1000.0;
        return std::clamp(part.Start + static_cast<std::int32_t>(offset), part.Start, part.End);
    }
    return 0;
}

std::size_t PartOfPoint(const std::vector<BeamPart>& parts, std::int32_t x) {
    // A point exactly on the first support goes to the first span rather than to the left overhang
    // that ends there. Any other point goes to the first part whose End reaches it, so a point on
    // an inner support belongs to the part on its left. A point past the end goes to the last
    // part.
    const auto firstSpan = std::find_if(parts.begin(), parts.end(),
                                        [](const BeamPart& part) { return part.Kind == BeamPartKind::Span; });
    if (firstSpan != parts.end() && x == firstSpan->Start) {
        return static_cast<std::size_t>(firstSpan - parts.begin());
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (x <= parts[i].End) {
            return i;
        }
    }
    return parts.empty() ? 0 : parts.size() - 1;
}

LiveParts AllParts(const DesignInput& input) {
    LiveParts live;
    // The overhangs come out left first because BeamParts lists them in that order, and the spans
    // are numbered from 1.
    for (const BeamPart& part : BeamParts(input)) {
        if (const std::optional<OverhangSide> side = part.Overhang()) {
            live.Overhangs.push_back(*side);
        } else {
            live.Spans.push_back(static_cast<int>(part.Span + 1));
        }
    }
    return live;
}

bool CarriesLiveLoad(const LiveParts& live, const BeamPart& part) {
    // An overhang is matched by its side and a span by its number from 1.
    if (const std::optional<OverhangSide> side = part.Overhang()) {
        return std::find(live.Overhangs.begin(), live.Overhangs.end(), *side) != live.Overhangs.end();
    }
    return std::find(live.Spans.begin(), live.Spans.end(), static_cast<int>(part.Span + 1)) !=
           live.Spans.end();
}

}  // namespace balka
