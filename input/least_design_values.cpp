#include "input/least_design_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "analysis/beam.h"
#include "analysis/beam_calculation.h"
#include "analysis/loading.h"
#include "input/beam_parts.h"
#include "input/main_loading.h"

namespace balka {

namespace {

// Grid of evaluated points between the characteristic ones, mm, as in the main analysis.
constexpr int kGridStep = 10000;
// A moment smaller than this in magnitude, kgf·m, is taken as none: an unloaded stretch has no hogging.
constexpr double kNegligibleMoment = 1e-6;

// The analyses are linear: every least value is a sum over the loads of the beam, each analysed on its own
// (the permanent and the live area load of each part, the permanent and the live part of each further load).

// A stretch of the beam between consecutive key points (supports, load edges, ends): every moment is a
// polynomial of at most the second degree on it, known from its values at the ends and at a point between.
struct Segment {
    std::size_t Span = 0;
    int From = 0;
    int Middle = 0;
    int To = 0;
};

// The design forces of one load: the reactions, and the moment at the three points of every segment.
struct PartForces {
    std::vector<double> Reactions;
    std::vector<std::array<double, 3>> Moments;
};

// The segments of the spans: the supports, the ends of the beam and the edges of the further loads cut them.
std::vector<Segment> SpanSegments(const DesignInput& input, const std::vector<BeamPart>& parts) {
    std::vector<int> edges;
    for (const ExtraLoad& load : input.ExtraLoads) {
        edges.push_back(load.StartMm);
        edges.push_back(load.EndMm);
    }
    std::vector<Segment> segments;
    for (const BeamPart& part : parts) {
        if (part.Kind != BeamPartKind::Span) {
            continue;
        }
        std::vector<int> xs{part.Start, part.End};
        for (const int x : edges) {
            if (x > part.Start && x < part.End) {
                xs.push_back(x);
            }
        }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            segments.push_back({part.Span, xs[i], xs[i] + (xs[i + 1] - xs[i]) / 2, xs[i + 1]});
        }
    }
    return segments;
}

PartForces Analyse(const TBeam& beam, const TLoading& loading, const std::vector<Segment>& segments) {
    TCalculateBeam calculation(beam, loading);
    calculation.SetGridStep(kGridStep);
    if (!calculation.CalculateDesignForces()) {
        throw std::logic_error(
            "the beam calculation rejected the scheme of a least-value analysis although the input passed "
            "the validation");
    }
    const TCalculation& design = calculation.GetCalculation(DesignCombination);
    PartForces forces;
    for (const TSupportReaction& reaction : design.Reactions) {
        forces.Reactions.push_back(reaction.Value);
    }
    forces.Moments.reserve(segments.size());
    for (const Segment& segment : segments) {
        forces.Moments.push_back({calculation.EvaluateAt(design, segment.From).MomentRight,
                                  calculation.EvaluateAt(design, segment.Middle).MomentRight,
                                  calculation.EvaluateAt(design, segment.To).MomentLeft});
    }
    return forces;
}

// One load of the beam with its design forces, and how it enters a least value.
struct Component {
    bool Live = false;
    double Factor = 1.0;  // γf of a permanent part, whose forces are those of its normative value
    unsigned Parts = 0;   // the parts of the beam it stands on, as LeastCombination counts them
    PartForces Forces;
};

// The loads of the beam, each with the parts it stands on; a load of zero is none.
std::vector<std::pair<LoadComponent, Component>> Components(const DesignInput& input,
                                                            const std::vector<BeamPart>& parts) {
    std::vector<std::pair<LoadComponent, Component>> components;
    const auto add = [&components](const LoadComponent& load, double value, double factor, unsigned on) {
        if (value != 0.0) {
            components.push_back({load, Component{load.Live, factor, on, {}}});
        }
    };
    for (std::size_t p = 0; p < parts.size(); ++p) {
        add({false, false, p}, input.ConstLoadNorm, input.ConstLoadYf, 1u << p);
        add({true, false, p}, input.TempLoadNorm, 1.0, 1u << p);
    }
    for (std::size_t i = 0; i < input.ExtraLoads.size(); ++i) {
        const ExtraLoad& load = input.ExtraLoads[i];
        unsigned on = 0;
        if (load.Type == ExtraLoadType::Point) {
            on = 1u << PartOfPoint(parts, load.StartMm);
        } else {
            for (std::size_t p = 0; p < parts.size(); ++p) {
                if (load.StartMm < parts[p].End && parts[p].Start < load.EndMm) {
                    on |= 1u << p;
                }
            }
        }
        add({false, true, i}, load.Permanent, load.PermanentYf, on);
        add({true, true, i}, load.Live, 1.0, on);
    }
    return components;
}

// The factor a load's forces take in a least value where its own value is `value` (a permanent part's
// normative value, a live part's design value): a permanent part at its γf or at 0.9, whichever gives less; a
// live part whole or not at all, whichever gives less. The combination learns which it took.
double LeastFactor(const Component& component, double value, LeastCombination& combination) {
    if (component.Live) {
        if (value < 0.0) {
            combination.LiveParts |= component.Parts;
            return 1.0;
        }
        return 0.0;
    }
    if (kRelievingPermanentYf * value < component.Factor * value) {
        combination.RelievedParts |= component.Parts;
        return kRelievingPermanentYf;
    }
    return component.Factor;
}

// The moment of one combination over a segment: m(t) = c2·t² + c1·t + c0 in mm from its start.
struct SegmentMoment {
    double C2 = 0.0;
    double C1 = 0.0;
    double C0 = 0.0;
    double At(double t) const { return (C2 * t + C1) * t + C0; }
};

SegmentMoment Fitted(const Segment& segment, const std::array<double, 3>& m) {
    // Through (0, m0), (h, m1), (l, m2).
    const double h = segment.Middle - segment.From;
    const double l = segment.To - segment.From;
    SegmentMoment q;
    q.C0 = m[0];
    if (h <= 0.0) {  // one millimetre: a straight line
        q.C1 = (m[2] - m[0]) / l;
        return q;
    }
    const double d1 = (m[1] - m[0]) / h;
    const double d2 = (m[2] - m[0]) / l;
    q.C2 = (d2 - d1) / (l - h);
    q.C1 = d1 - q.C2 * h;
    return q;
}

// The roots of the moment strictly inside (0, l), ascending.
std::vector<double> RootsInside(const SegmentMoment& q, double l) {
    std::vector<double> roots;
    const auto keep = [&](double t) {
        if (t > 0.0 && t < l && std::isfinite(t)) {
            roots.push_back(t);
        }
    };
    const double scale = std::max({std::fabs(q.C2) * l * l, std::fabs(q.C1) * l, std::fabs(q.C0)});
    if (std::fabs(q.C2) * l * l <= 1e-12 * scale) {
        if (q.C1 != 0.0) {
            keep(-q.C0 / q.C1);
        }
        return roots;
    }
    const double discriminant = q.C1 * q.C1 - 4.0 * q.C2 * q.C0;
    if (discriminant < 0.0) {
        return roots;
    }
    // The form without cancellation.
    const double s = -0.5 * (q.C1 + std::copysign(std::sqrt(discriminant), q.C1));
    keep(s / q.C2);
    if (s != 0.0) {
        keep(q.C0 / s);
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

// The stretches where the least moment is negative, span by span, each with the least moment over it and what
// makes it. Every load's moment is a polynomial of at most the second degree on a segment; where none changes
// its sign each is taken or left alike, so the least moment is one such polynomial there. A zero of the
// moment stands at the whole millimetre, as the analysis places its sign changes.
std::vector<HoggingZone> NegativeStretches(const std::vector<Segment>& segments,
                                           const std::vector<Component>& components) {
    std::vector<HoggingZone> stretches;
    bool open = false;
    const auto extend = [&](std::size_t span, int from, int to, double least,
                            const LeastCombination& combination) {
        if (open && stretches.back().Span == span && stretches.back().To == from) {
            HoggingZone& zone = stretches.back();
            zone.To = to;
            if (least < zone.Moment) {
                zone.Moment = least;
                zone.Combination = combination;
            }
            return;
        }
        stretches.push_back({span, from, to, least, combination, false, false});
        open = true;
    };
    std::vector<SegmentMoment> moments(components.size());
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const Segment& segment = segments[j];
        const double l = segment.To - segment.From;
        std::vector<double> cuts{0.0, l};
        for (std::size_t c = 0; c < components.size(); ++c) {
            moments[c] = Fitted(segment, components[c].Forces.Moments[j]);
            for (const double root : RootsInside(moments[c], l)) {
                cuts.push_back(root);
            }
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double middle = 0.5 * (cuts[k] + cuts[k + 1]);
            LeastCombination combination;
            SegmentMoment least;
            double atStart = 0.0;  // the ends of the segment from the analyses' own values
            double atEnd = 0.0;
            for (std::size_t c = 0; c < components.size(); ++c) {
                const double factor = LeastFactor(components[c], moments[c].At(middle), combination);
                least.C2 += factor * moments[c].C2;
                least.C1 += factor * moments[c].C1;
                least.C0 += factor * moments[c].C0;
                atStart += factor * components[c].Forces.Moments[j][0];
                atEnd += factor * components[c].Forces.Moments[j][2];
            }
            const double first = cuts[k];
            const double last = cuts[k + 1];
            const auto value = [&](double t) { return t == 0.0 ? atStart : t == l ? atEnd : least.At(t); };
            std::vector<double> pieces{first};
            for (const double root : RootsInside(least, l)) {
                if (root > first && root < last) {
                    pieces.push_back(root);
                }
            }
            pieces.push_back(last);
            for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
                const double a = pieces[i];
                const double b = pieces[i + 1];
                if (!(least.At(0.5 * (a + b)) < -kNegligibleMoment)) {
                    open = false;
                    continue;
                }
                double lowest = std::min(value(a), value(b));
                const double vertex = least.C2 != 0.0 ? -least.C1 / (2.0 * least.C2) : -1.0;
                if (vertex > a && vertex < b) {
                    lowest = std::min(lowest, least.At(vertex));
                }
                const auto whole = [&](double t) { return segment.From + static_cast<int>(t + 0.5); };
                const int from = a == 0.0 ? segment.From : std::clamp(whole(a), segment.From, segment.To);
                const int to = b == l ? segment.To : std::clamp(whole(b), segment.From, segment.To);
                if (from < to) {
                    extend(segment.Span, from, to, lowest, combination);
                }
            }
        }
    }
    return stretches;
}

}  // namespace

std::vector<double> SupportHoggingZones(const DesignInput& input, const std::vector<HoggingZone>& zones) {
    std::vector<double> lengths;
    const std::vector<std::int32_t> supports = SupportPositions(input);
    for (std::size_t k = 1; k + 1 < supports.size(); ++k) {
        std::int32_t longest = 0;
        for (const HoggingZone& zone : zones) {
            const bool endsHere = zone.Span + 1 == k && zone.To == supports[k];
            const bool startsHere = zone.Span == k && zone.From == supports[k];
            if (endsHere || startsHere) {
                longest = std::max(longest, zone.Length());
            }
        }
        lengths.push_back(longest / 1000.0);
    }
    return lengths;
}

void TakeLeastDesignValues(bool inclined, DesignInput& input) {
    const std::vector<BeamPart> parts = BeamParts(input);
    const std::vector<Segment> segments = SpanSegments(input, parts);
    if (inclined) {
        input.CosAngle2 = input.CosAngle * input.CosAngle;
    }
    const TBeam beam = BuildBeam(input);
    // A few small analyses, two per part and per further load: on the caller's thread, where starting another
    // would cost more.
    std::vector<Component> components;
    for (auto& [load, component] : Components(input, parts)) {
        const TLoading loading = BuildComponentLoading(inclined, input, parts, load);
        component.Forces = Analyse(beam, loading, segments);
        components.push_back(std::move(component));
    }

    const std::size_t supports = SupportPositions(input).size();
    input.LeastReactions.assign(supports, LeastReactionResult{});
    for (std::size_t i = 0; i < supports; ++i) {
        LeastReactionResult& least = input.LeastReactions[i];
        for (const Component& component : components) {
            const double reaction = component.Forces.Reactions.at(i);
            least.Design += LeastFactor(component, reaction, least.Combination) * reaction;
        }
    }
    input.SpanHoggingZones = NegativeStretches(segments, components);
    const std::vector<std::int32_t> positions = SupportPositions(input);
    for (HoggingZone& zone : input.SpanHoggingZones) {
        zone.BesideOverhang = (input.OverhangLeftMm > 0 && zone.Span == 0) ||
                              (input.OverhangRightMm > 0 && zone.Span + 1 == input.Spans.size());
        for (std::size_t k = 1; k + 1 < positions.size(); ++k) {
            zone.AtIntermediateSupport =
                zone.AtIntermediateSupport || zone.From == positions[k] || zone.To == positions[k];
        }
    }
    input.HoggingZones = SupportHoggingZones(input, input.SpanHoggingZones);
}

}  // namespace balka
