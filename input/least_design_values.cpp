#include "input/least_design_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "analysis/beam.h"
#include "analysis/beam_calculation.h"
#include "analysis/loading.h"
#include "input/beam_parts.h"
#include "input/main_loading.h"
#include "input/run_analysis.h"

namespace balka {

namespace {

// Grid of evaluated points between the characteristic ones, mm, as in the main analysis.
constexpr int kGridStep = 10000;
// A moment smaller than this in magnitude, kgf·m, is taken as none: an unloaded stretch has no hogging.
constexpr double kNegligibleMoment = 1e-6;

// The analyses are linear: every arrangement's design forces are sums of those of each part's own loads. Each
// loadable part is analysed under its permanent load, its permanent load relieved and its live load; an
// arrangement of the live load, relieved or not, adds them up.
enum PartLoadIndex : std::size_t { kPermanent = 0, kRelieved = 1, kLive = 2, kPartLoads = 3 };

// A stretch of the beam between consecutive key points (supports, load edges, ends): every moment is a
// polynomial of at most the second degree on it, known from its values at the ends and at a point between.
struct Segment {
    std::size_t Span = 0;
    int From = 0;
    int Middle = 0;
    int To = 0;
};

// The design forces of one part's loads: the reactions, and the moment at the three points of every segment.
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

// One arrangement of the live load, relieved or not: which load of each part it takes.
struct Combination {
    LeastCombination Of;
    std::vector<std::size_t> Loads;  // indices into the part forces, part by part
};

std::vector<Combination> Combinations(const std::vector<LiveParts>& arrangements,
                                      const std::vector<BeamPart>& parts) {
    std::vector<Combination> combinations;
    for (std::size_t k = 0; k < arrangements.size(); ++k) {
        for (const bool relieved : {false, true}) {
            Combination combination{{k, relieved}, {}};
            bool unloadedPart = false;
            for (std::size_t p = 0; p < parts.size(); ++p) {
                if (CarriesLiveLoad(arrangements[k], parts[p])) {
                    combination.Loads.push_back(p * kPartLoads + kPermanent);
                    combination.Loads.push_back(p * kPartLoads + kLive);
                } else {
                    unloadedPart = true;
                    combination.Loads.push_back(p * kPartLoads + (relieved ? kRelieved : kPermanent));
                }
            }
            // Every part loaded: nothing to relieve.
            if (relieved && !unloadedPart) {
                continue;
            }
            combinations.push_back(std::move(combination));
        }
    }
    return combinations;
}

// Whether a value outweighs the held one, as a least value: smaller beyond a tie within 1e-9 (relative),
// which keeps the first analysis that gives it however the arithmetic of the others rounds.
bool Below(double value, double held) {
    return value < held && held - value > 1e-9 * std::max(std::fabs(value), std::fabs(held));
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

// The stretches of one combination where its moment is negative, span by span, each with the least moment
// over it. A zero of the moment stands at the whole millimetre, as the analysis places its sign changes.
void AddNegativeStretches(const std::vector<Segment>& segments, const std::vector<PartForces>& forces,
                          const Combination& combination, std::vector<HoggingZone>& stretches) {
    bool open = false;
    const auto extend = [&](std::size_t span, int from, int to, double least) {
        if (open && stretches.back().Span == span && stretches.back().To == from) {
            stretches.back().To = to;
            stretches.back().Moment = std::min(stretches.back().Moment, least);
            return;
        }
        stretches.push_back({span, from, to, least, combination.Of, false, false});
        open = true;
    };
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const Segment& segment = segments[j];
        std::array<double, 3> m{};
        for (const std::size_t load : combination.Loads) {
            for (std::size_t i = 0; i < 3; ++i) {
                m[i] += forces[load].Moments[j][i];
            }
        }
        const SegmentMoment q = Fitted(segment, m);
        const double l = segment.To - segment.From;
        std::vector<double> cuts{0.0};
        for (const double root : RootsInside(q, l)) {
            cuts.push_back(root);
        }
        cuts.push_back(l);
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double a = cuts[i];
            const double b = cuts[i + 1];
            if (!(q.At(0.5 * (a + b)) < -kNegligibleMoment)) {
                open = false;
                continue;
            }
            double least = std::min(i == 0 ? m[0] : q.At(a), i + 2 == cuts.size() ? m[2] : q.At(b));
            const double vertex = q.C2 != 0.0 ? -q.C1 / (2.0 * q.C2) : -1.0;
            if (vertex > a && vertex < b) {
                least = std::min(least, q.At(vertex));
            }
            const auto whole = [&](double t) { return segment.From + static_cast<int>(t + 0.5); };
            const int from = i == 0 ? segment.From : std::clamp(whole(a), segment.From, segment.To);
            const int to = i + 2 == cuts.size() ? segment.To : std::clamp(whole(b), segment.From, segment.To);
            if (from < to) {
                extend(segment.Span, from, to, least);
            }
        }
    }
}

// The zones of the spans: the stretches of every combination, those that overlap or meet merged, each with
// the least moment over them and the first combination that gives it.
std::vector<HoggingZone> MergedZones(std::vector<HoggingZone> pieces) {
    // In the order of the beam; among pieces that start together, the combinations in their order.
    std::stable_sort(pieces.begin(), pieces.end(), [](const HoggingZone& a, const HoggingZone& b) {
        return a.Span != b.Span ? a.Span < b.Span : a.From < b.From;
    });
    const auto earlier = [](const LeastCombination& a, const LeastCombination& b) {
        return a.Arrangement < b.Arrangement || (a.Arrangement == b.Arrangement && !a.Relieved && b.Relieved);
    };
    std::vector<HoggingZone> zones;
    for (const HoggingZone& piece : pieces) {
        if (!zones.empty() && zones.back().Span == piece.Span && piece.From <= zones.back().To) {
            HoggingZone& zone = zones.back();
            zone.To = std::max(zone.To, piece.To);
            const bool tie = !Below(piece.Moment, zone.Moment) && !Below(zone.Moment, piece.Moment);
            if (Below(piece.Moment, zone.Moment) || (tie && earlier(piece.Combination, zone.Combination))) {
                zone.Moment = piece.Moment;
                zone.Combination = piece.Combination;
            }
            continue;
        }
        zones.push_back(piece);
    }
    return zones;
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
    std::vector<LiveParts> arrangements = EveryLiveLoadArrangement(input);
    if (arrangements.empty()) {
        arrangements.push_back(AllParts(input));
    }
    const std::vector<BeamPart> parts = BeamParts(input);
    const std::vector<Segment> segments = SpanSegments(input, parts);
    if (inclined) {
        input.CosAngle2 = input.CosAngle * input.CosAngle;
    }
    std::vector<TLoading> loadings;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (const PartLoad load : {PartLoad::Permanent, PartLoad::RelievedPermanent, PartLoad::Live}) {
            loadings.push_back(BuildPartLoading(inclined, input, parts, p, load));
        }
    }
    const TBeam beam = BuildBeam(input);
    // A few small analyses, three per part: on the caller's thread, where starting another would cost more.
    std::vector<PartForces> forces;
    forces.reserve(loadings.size());
    for (const TLoading& loading : loadings) {
        forces.push_back(Analyse(beam, loading, segments));
    }

    const std::vector<Combination> combinations = Combinations(arrangements, parts);
    const std::size_t supports = forces.empty() ? 0 : forces.front().Reactions.size();
    input.LeastReactions.assign(supports, LeastReactionResult{});
    std::vector<HoggingZone> stretches;
    for (std::size_t c = 0; c < combinations.size(); ++c) {
        const Combination& combination = combinations[c];
        for (std::size_t i = 0; i < supports; ++i) {
            double reaction = 0.0;
            for (const std::size_t load : combination.Loads) {
                reaction += forces[load].Reactions.at(i);
            }
            LeastReactionResult& least = input.LeastReactions[i];
            if (c == 0 || Below(reaction, least.Design)) {
                least = {reaction, combination.Of};
            }
        }
        AddNegativeStretches(segments, forces, combination, stretches);
    }
    input.SpanHoggingZones = MergedZones(std::move(stretches));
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
