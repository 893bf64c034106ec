#include "analysis/beam_calculation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>

#include "common/functions.h"

namespace balka {

namespace {

constexpr double kMetresPerMm = 0.001;
// A root counts only where the quantity really changes sign between these probes either side of it.
constexpr int kProbeOffsetMm = 3;

// Which values an evaluation computes: a probe of the sign-change search needs one quantity only.
enum EvaluatedValues : unsigned {
    ShearValues = 1,
    MomentValues = 2,
    SlopeValues = 4,
    DeflectionValues = 8,
    AllValues = ShearValues | MomentValues | SlopeValues | DeflectionValues,
};

double Metres(int mm) {
    return mm * kMetresPerMm;
}

// Coefficients of the polynomial in x (metres) that describes a quantity on one segment.
struct SegmentPolynomial {
    double c3 = 0;
    double c2 = 0;
    double c1 = 0;
    double c0 = 0;

    double At(double x) const { return ((c3 * x + c2) * x + c1) * x + c0; }
};

// Visits the loads that start before the segment end. A uniformly distributed one is "full" when it
// also ends before it (it lies wholly to the left), "partial" when it is still acting there; a point
// load (force and position in metres), being a key point, stands at or left of the segment start.
template <class Full, class Partial, class Point>
void ForEachLoadBefore(std::span<const SimpleLoadValues> loads, int segmentEnd, Full full, Partial partial,
                       Point point) {
    for (const SimpleLoadValues& load : loads) {
        if (load.Start >= segmentEnd) {
            continue;
        }
        if (load.Kind == PointLoadKind) {
            point(load.Value, load.StartMetres);
            continue;
        }
        if (load.Kind != DistributedLoadKind) {
            continue;
        }
        const double q = load.Value;
        const double s = load.StartMetres;
        if (load.End < segmentEnd) {
            full(q, s, load.EndMetres);
        } else {
            partial(q, s);
        }
    }
}

SegmentPolynomial ShearPolynomial(const TCalculation& calculation, std::span<const SimpleLoadValues> loads,
                                  int segmentEnd) {
    SegmentPolynomial p;
    for (const TSupportReaction& reaction : calculation.Reactions) {
        if (reaction.Position < segmentEnd) {
            p.c0 += reaction.Value;
        }
    }
    ForEachLoadBefore(
        loads, segmentEnd, [&](double q, double s, double e) { p.c0 -= q * (e - s); },
        [&](double q, double s) {
            p.c0 += q * s;
            p.c1 -= q;
        },
        [&](double P, double) { p.c0 -= P; });
    return p;
}

// -M(x); the sign does not matter for the roots.
SegmentPolynomial NegatedMomentPolynomial(const TCalculation& calculation,
                                          std::span<const SimpleLoadValues> loads, int segmentEnd) {
    SegmentPolynomial p;
    p.c0 = -calculation.InitialMoment;
    for (const TSupportReaction& reaction : calculation.Reactions) {
        if (reaction.Position < segmentEnd) {
            const double position = Metres(reaction.Position);
            p.c0 += reaction.Value * position;
            p.c1 -= reaction.Value;
        }
    }
    ForEachLoadBefore(
        loads, segmentEnd,
        [&](double q, double s, double e) {
            p.c0 += q * (s * s - e * e) / 2;
            p.c1 += q * (e - s);
        },
        [&](double q, double s) {
            p.c0 += q * s * s / 2;
            p.c1 -= q * s;
            p.c2 += q / 2;
        },
        [&](double P, double a) {
            p.c0 -= P * a;
            p.c1 += P;
        });
    return p;
}

// EI*phi(x).
SegmentPolynomial SlopePolynomial(const TCalculation& calculation, std::span<const SimpleLoadValues> loads,
                                  int segmentEnd) {
    SegmentPolynomial p;
    p.c0 = calculation.InitialSlope;
    p.c1 = -calculation.InitialMoment;
    for (const TSupportReaction& reaction : calculation.Reactions) {
        if (reaction.Position < segmentEnd) {
            const double position = Metres(reaction.Position);
            p.c0 -= reaction.Value * position * position / 2;
            p.c1 += reaction.Value * position;
            p.c2 -= reaction.Value / 2;
        }
    }
    ForEachLoadBefore(
        loads, segmentEnd,
        [&](double q, double s, double e) {
            p.c0 += q * (e * e * e - s * s * s) / 6;
            p.c1 += q * (s * s - e * e) / 2;
            p.c2 += q * (e - s) / 2;
        },
        [&](double q, double s) {
            p.c0 -= q * s * s * s / 6;
            p.c1 += q * s * s / 2;
            p.c2 -= q * s / 2;
            p.c3 += q / 6;
        },
        [&](double P, double a) {
            p.c0 += P * a * a / 2;
            p.c1 -= P * a;
            p.c2 += P / 2;
        });
    return p;
}

// The loads as plain values, into a list whose room is reused.
void ReadValues(const std::vector<std::unique_ptr<TSimpleLoad>>& loads,
                std::vector<SimpleLoadValues>& values) {
    values.clear();
    values.reserve(loads.size());
    for (const auto& load : loads) {
        const int start = load->GetStart();
        const int end = load->GetEnd();
        values.push_back({load->GetKind(), start, end, load->GetValue(), Metres(start), Metres(end)});
    }
}

bool ChangesSign(double before, double after) {
    return (before < 0 && after > 0) || (before > 0 && after < 0);
}

// Sign of a value; one within the comparison tolerance of zero counts as zero.
int SignOf(double value) {
    return CompareWithTolerance(0, value);
}

// Sign-change points of one quantity: on every segment between key points, the roots of its
// polynomial that fall strictly inside the segment (rounded to whole mm) and across which the
// evaluated quantity really changes sign. Touching zeros are not kept.
//
// The roots inside the segments miss a change at a key point itself: the jump of the shear across a
// point load, or a zero that falls on a load edge or a point load (its root rounds to the key point,
// which is inside neither segment). Such interior key points other than supports are found from the
// polynomials either side of them (their values at the key point differ in sign) and from the roots
// that round to them, and are kept when the probes either side of them differ in sign, unless a root
// already lies within the probe offset. A value within the tolerance of zero counts as a sign of its
// own there, so that a shear that stays 0 between two loads marks both ends of that stretch; the
// moment is the same all along it.
//
// The points go into found, ascending; its room is reused.
template <class Polynomial, class Evaluate, class Before, class After>
void FindSignChanges(const TCalculation& calculation, std::span<const SimpleLoadValues> loads,
                     const std::vector<int>& keyPoints, const std::vector<char>& probedKeyPoints,
                     std::size_t rootsUsed, Polynomial polynomial, Evaluate evaluate, Before valueBefore,
                     After valueAfter, std::vector<double>& found) {
    const auto mayChangeAtKeyPoint = [&](std::size_t index) { return probedKeyPoints[index] != 0; };
    found.clear();
    std::vector<int> atKeyPoints;
    double leftOfKeyPoint = 0;  // the previous segment's polynomial at its end
    for (std::size_t i = 1; i < keyPoints.size(); ++i) {
        const int segmentStart = keyPoints[i - 1];
        const int segmentEnd = keyPoints[i];
        const SegmentPolynomial p = polynomial(calculation, loads, segmentEnd);
        if (mayChangeAtKeyPoint(i - 1) && SignOf(leftOfKeyPoint) != SignOf(p.At(Metres(segmentStart)))) {
            atKeyPoints.push_back(segmentStart);
        }
        leftOfKeyPoint = p.At(Metres(segmentEnd));
        const PolynomialRoots roots = SolvePolynomial(0, p.c3, p.c2, p.c1, p.c0);
        for (std::size_t k = 0; k < rootsUsed; ++k) {
            // Whole millimetres, truncated toward zero. Compared as a double first so that a
            // far-off or undefined root is dropped before it is narrowed to int.
            const double position = std::trunc((roots[k] + 0.0005) * 1000);
            if (position == segmentStart && mayChangeAtKeyPoint(i - 1)) {
                atKeyPoints.push_back(segmentStart);
            } else if (position == segmentEnd && mayChangeAtKeyPoint(i)) {
                atKeyPoints.push_back(segmentEnd);
            }
            if (!(position > segmentStart && position < segmentEnd)) {
                continue;
            }
            const int x = static_cast<int>(position);
            TBeamPoint before{.X = x - kProbeOffsetMm};
            TBeamPoint after{.X = x + kProbeOffsetMm};
            evaluate(before);
            evaluate(after);
            if (ChangesSign(valueBefore(before), valueAfter(after))) {
                found.push_back(x);
            }
        }
    }
    if (atKeyPoints.empty()) {
        std::sort(found.begin(), found.end());
        return;
    }

    std::sort(atKeyPoints.begin(), atKeyPoints.end());
    atKeyPoints.erase(std::unique(atKeyPoints.begin(), atKeyPoints.end()), atKeyPoints.end());
    const std::size_t rootCount = found.size();
    for (const int x : atKeyPoints) {
        const auto nearRoot = [x](double root) { return std::fabs(root - x) <= kProbeOffsetMm; };
        if (std::any_of(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(rootCount), nearRoot)) {
            continue;
        }
        TBeamPoint before{.X = std::max(x - kProbeOffsetMm, keyPoints.front())};
        TBeamPoint after{.X = std::min(x + kProbeOffsetMm, keyPoints.back())};
        evaluate(before);
        evaluate(after);
        if (SignOf(valueBefore(before)) != SignOf(valueAfter(after))) {
            found.push_back(x);
        }
    }
    std::sort(found.begin(), found.end());
}

void Accumulate(TMaxValues& extremes, double value, int x) {
    if (std::fabs(value) > extremes.AbsMax) {
        extremes.AbsMax = std::fabs(value);
        extremes.AbsMaxX = x;
    }
    if (value > extremes.Max) {
        extremes.Max = value;
        extremes.MaxX = x;
    }
    if (value < extremes.Min) {
        extremes.Min = value;
        extremes.MinX = x;
    }
}

// A cursor over an ascending list of whole millimetres (held as int or double).
template <class T>
class SortedCursor {
public:
    explicit SortedCursor(const std::vector<T>& values) : values_(values) {}

    bool AtEnd() const { return next_ >= values_.size(); }
    int Head() const { return static_cast<int>(values_[next_]); }
    long long HeadOrMax() const { return AtEnd() ? std::numeric_limits<long long>::max() : Head(); }
    // Steps past the entries before x and those equal to it; true when there were such.
    bool Take(int x) {
        while (!AtEnd() && Head() < x) {
            ++next_;
        }
        bool taken = false;
        while (!AtEnd() && Head() == x) {
            ++next_;
            taken = true;
        }
        return taken;
    }

private:
    const std::vector<T>& values_;
    std::size_t next_ = 0;
};

}  // namespace

TCalculateBeam::TCalculateBeam(const TBeam& beam, const TLoading& loading) : Beam(beam), Loading(loading) {}

void TCalculateBeam::SetGridStep(int step) {
    if (step <= 0) {
        throw std::invalid_argument("TCalculateBeam::SetGridStep: grid step " + std::to_string(step) +
                                    " mm is not positive");
    }
    GridStep = step;
}

bool TCalculateBeam::Calculate() {
    return CalculateCombinations(Calculations.size(), true);
}

bool TCalculateBeam::CalculateDesignForces() {
    return CalculateCombinations(1, false);
}

bool TCalculateBeam::CalculateCombinations(std::size_t count, bool slopes) {
    CollectKeyPoints();
    if (!ValidateScheme() || !ValidateLoads()) {
        Calculated = false;
        return false;
    }
    Calculated = true;

    CreateSimpleLoads();

    std::array<TIPMResults, 3> results;
    {
        TInitialParameteresMethod solver(Beam);
        for (std::size_t i = 0; i < count; ++i) {
            results[i] = solver.Solve(Calculations[i].SimpleLoads);
        }
    }

    for (std::size_t i = 0; i < Calculations.size(); ++i) {
        TCalculation& calculation = Calculations[i];
        calculation.InitialSlope = results[i].InitialSlope;
        calculation.InitialDeflection = results[i].InitialDeflection;
        calculation.InitialMoment = results[i].InitialMoment;
        calculation.EndMoment = results[i].EndMoment;
        calculation.Reactions = std::move(results[i].Reactions);
        if (i >= count) {
            // A combination not asked for holds nothing rather than an earlier calculation's results.
            calculation.ZeroShearPoints.clear();
            calculation.ZeroMomentPoints.clear();
            calculation.ZeroSlopePoints.clear();
            calculation.Points.clear();
            calculation.MomentExtremes = calculation.ShearExtremes = calculation.SlopeExtremes =
                calculation.DeflectionExtremes = TMaxValues{};
            calculation.SpanDeflectionExtremes.clear();
            continue;
        }

        FindZeroShear(calculation);
        FindZeroMoment(calculation);
        if (slopes) {
            FindZeroSlope(calculation);
        } else {
            calculation.ZeroSlopePoints.clear();
        }
        BuildPoints(calculation);
        for (TBeamPoint& point : calculation.Points) {
            EvaluatePoint(calculation, point);
        }
        FindExtremes(calculation);
    }
    return true;
}

void TCalculateBeam::CollectKeyPoints() {
    KeyPoints.clear();
    PointLoadPositions.clear();
    for (int i = 0; i < Loading.GetLoadCount(); ++i) {
        const TLoad& load = Loading.GetLoad(i);
        KeyPoints.push_back(load.GetStart());
        KeyPoints.push_back(load.GetEnd());
        if (load.GetKind() == PointLoadKind) {
            PointLoadPositions.push_back(load.GetStart());
        }
    }
    std::sort(PointLoadPositions.begin(), PointLoadPositions.end());
    PointLoadPositions.erase(std::unique(PointLoadPositions.begin(), PointLoadPositions.end()),
                             PointLoadPositions.end());
    for (int support : Beam.GetSupports()) {
        KeyPoints.push_back(support);
    }
    KeyPoints.push_back(0);
    KeyPoints.push_back(Beam.GetLength());
    std::sort(KeyPoints.begin(), KeyPoints.end());
    KeyPoints.erase(std::unique(KeyPoints.begin(), KeyPoints.end()), KeyPoints.end());

    const std::vector<int>& supports = Beam.GetSupports();
    ProbedKeyPoints.assign(KeyPoints.size(), 0);
    for (std::size_t i = 1; i + 1 < KeyPoints.size(); ++i) {
        ProbedKeyPoints[i] = std::binary_search(supports.begin(), supports.end(), KeyPoints[i]) ? 0 : 1;
    }
}

bool TCalculateBeam::ValidateScheme() const {
    const int length = Beam.GetLength();
    if (length <= 0) {
        return false;
    }
    // A support at an end of the beam or two at one position would make the equation system singular.
    const std::vector<int>& supports = Beam.GetSupports();
    for (std::size_t j = 0; j < supports.size(); ++j) {
        if (supports[j] <= 0 || supports[j] >= length || (j > 0 && supports[j] == supports[j - 1])) {
            return false;
        }
    }
    const EndCondition left = Beam.GetLeftEnd();
    const EndCondition right = Beam.GetRightEnd();
    if (supports.empty() && ((left == Pinned && right == Free) || (left == Free && right == Pinned) ||
                             (left == Free && right == Free))) {
        return false;
    }
    if (supports.size() == 1 && left == Free && right == Free) {
        return false;
    }
    return true;
}

bool TCalculateBeam::ValidateLoads() const {
    const int length = Beam.GetLength();
    for (int i = 0; i < Loading.GetLoadCount(); ++i) {
        const TLoad& load = Loading.GetLoad(i);
        if (load.GetStart() < 0 || load.GetStart() > load.GetEnd() || load.GetEnd() > length) {
            return false;
        }
    }
    return true;
}

void TCalculateBeam::CreateSimpleLoads() {
    for (TCalculation& calculation : Calculations) {
        calculation.SimpleLoads.clear();
    }
    for (int i = 0; i < Loading.GetLoadCount(); ++i) {
        const TLoad& load = Loading.GetLoad(i);
        Calculations[DesignCombination].SimpleLoads.push_back(load.CreateSimpleLoad(DesignMode));
        Calculations[NormativeCombination].SimpleLoads.push_back(load.CreateSimpleLoad(NormativeMode));
        Calculations[LongTermCombination].SimpleLoads.push_back(load.CreateSimpleLoad(LongTermMode));
    }
    // A load type without an elementary form contributes nothing.
    for (std::size_t i = 0; i < Calculations.size(); ++i) {
        std::erase(Calculations[i].SimpleLoads, nullptr);
        ReadValues(Calculations[i].SimpleLoads, LoadValues[i]);
    }
}

std::span<const SimpleLoadValues> TCalculateBeam::LoadsOf(const TCalculation& calculation) const {
    for (std::size_t i = 0; i < Calculations.size(); ++i) {
        if (&calculation == &Calculations[i] && LoadValues[i].size() == calculation.SimpleLoads.size()) {
            return LoadValues[i];
        }
    }
    return {};
}

void TCalculateBeam::EvaluatePoint(const TCalculation& calculation, TBeamPoint& point) const {
    std::span<const SimpleLoadValues> loads = LoadsOf(calculation);
    std::vector<SimpleLoadValues> read;
    if (loads.size() != calculation.SimpleLoads.size()) {
        ReadValues(calculation.SimpleLoads, read);
        loads = read;
    }
    Evaluate<AllValues>(calculation, loads, point);
}

// Each value is summed on its own, so one computed alone equals the same value computed with the others.
template <unsigned Values>
void TCalculateBeam::Evaluate(const TCalculation& calculation, std::span<const SimpleLoadValues> loads,
                              TBeamPoint& point) const {
    constexpr bool kShear = (Values & ShearValues) != 0;
    constexpr bool kMoment = (Values & MomentValues) != 0;
    constexpr bool kSlope = (Values & SlopeValues) != 0;
    constexpr bool kDeflection = (Values & DeflectionValues) != 0;
    const int X = point.X;
    const double x = Metres(X);
    double momentRight = 0;
    double momentLeft = 0;
    double shearRight = 0;
    double shearLeft = 0;
    double slope = 0;
    double deflection = 0;

    for (const TSupportReaction& reaction : calculation.Reactions) {
        const double R = reaction.Value;
        if (reaction.Position < X) {
            const double arm = x - Metres(reaction.Position);
            if constexpr (kMoment) {
                momentRight += R * arm;
                momentLeft += R * arm;
            }
            if constexpr (kShear) {
                shearLeft += R;
            }
            if constexpr (kSlope) {
                slope -= R * arm * arm / 2;
            }
            if constexpr (kDeflection) {
                deflection -= R * arm * arm * arm / 6;
            }
        }
        if constexpr (kShear) {
            if (reaction.Position <= X) {
                shearRight += R;
            }
        }
    }

    for (const SimpleLoadValues& load : loads) {
        if (load.Kind == PointLoadKind) {
            // Like a reaction pointing down: the shear just right of its position includes it.
            const int position = load.Start;
            const double P = load.Value;
            if (position < X) {
                const double arm = x - load.StartMetres;
                if constexpr (kMoment) {
                    momentRight -= P * arm;
                    momentLeft -= P * arm;
                }
                if constexpr (kShear) {
                    shearLeft -= P;
                }
                if constexpr (kSlope) {
                    slope += P * arm * arm / 2;
                }
                if constexpr (kDeflection) {
                    deflection += P * arm * arm * arm / 6;
                }
            }
            if constexpr (kShear) {
                if (position <= X) {
                    shearRight -= P;
                }
            }
            continue;
        }
        if (load.Kind != DistributedLoadKind) {
            continue;
        }
        const int start = load.Start;
        const int end = load.End;
        const double q = load.Value;
        const double s = load.StartMetres;
        const double e = load.EndMetres;
        if (start < X && end < X) {
            const double force = q * (e - s);
            if constexpr (kMoment) {
                momentRight -= force * (x - (s + e) / 2);
                momentLeft -= force * (x - (s + e) / 2);
            }
            if constexpr (kShear) {
                shearRight -= force;
                shearLeft -= force;
            }
            const double fromStart = x - s;
            const double fromEnd = x - e;
            if constexpr (kSlope) {
                slope += q * (fromStart * fromStart * fromStart - fromEnd * fromEnd * fromEnd) / 6;
            }
            if constexpr (kDeflection) {
                deflection +=
                    q *
                    (fromStart * fromStart * fromStart * fromStart - fromEnd * fromEnd * fromEnd * fromEnd) /
                    24;
            }
        } else if (start < X && X <= end) {
            const double fromStart = x - s;
            if constexpr (kMoment) {
                momentRight -= q * fromStart * fromStart / 2;
                momentLeft -= q * fromStart * fromStart / 2;
            }
            if constexpr (kShear) {
                shearRight -= q * fromStart;
                shearLeft -= q * fromStart;
            }
            if constexpr (kSlope) {
                slope += q * fromStart * fromStart * fromStart / 6;
            }
            if constexpr (kDeflection) {
                deflection += q * fromStart * fromStart * fromStart * fromStart / 24;
            }
        }
    }

    const double M0 = calculation.InitialMoment;
    momentRight += M0;
    momentLeft += M0;
    slope = calculation.InitialSlope - x * M0 + slope;
    deflection = x * calculation.InitialSlope + calculation.InitialDeflection - x * x * M0 / 2 + deflection;

    // What the ends and the supports hold; a free end holds nothing.
    const auto applyEnd = [&](EndCondition end) {
        if (end == Pinned || end == Clamped) {
            deflection = 0;
        }
        if (end == Clamped) {
            slope = 0;
        }
    };
    if (X == 0) {
        momentLeft = 0;
        applyEnd(Beam.GetLeftEnd());
    }
    if (X == Beam.GetLength()) {
        momentRight = 0;
        applyEnd(Beam.GetRightEnd());
    }
    if (point.AtSupport) {
        deflection = 0;
    }

    point.ShearRight = shearRight;
    point.ShearLeft = shearLeft;
    point.MomentRight = momentRight;
    point.MomentLeft = momentLeft;
    point.Slope = slope;
    point.Deflection = deflection;
}

void TCalculateBeam::FindZeroShear(TCalculation& calculation) const {
    const std::span<const SimpleLoadValues> loads = LoadsOf(calculation);
    FindSignChanges(
        calculation, loads, KeyPoints, ProbedKeyPoints, 2, ShearPolynomial,
        [&](TBeamPoint& point) { Evaluate<ShearValues>(calculation, loads, point); },
        [](const TBeamPoint& p) { return p.ShearRight; }, [](const TBeamPoint& p) { return p.ShearLeft; },
        calculation.ZeroShearPoints);
}

void TCalculateBeam::FindZeroMoment(TCalculation& calculation) const {
    const std::span<const SimpleLoadValues> loads = LoadsOf(calculation);
    FindSignChanges(
        calculation, loads, KeyPoints, ProbedKeyPoints, 3, NegatedMomentPolynomial,
        [&](TBeamPoint& point) { Evaluate<MomentValues>(calculation, loads, point); },
        [](const TBeamPoint& p) { return p.MomentRight; }, [](const TBeamPoint& p) { return p.MomentLeft; },
        calculation.ZeroMomentPoints);
}

void TCalculateBeam::FindZeroSlope(TCalculation& calculation) const {
    const std::span<const SimpleLoadValues> loads = LoadsOf(calculation);
    FindSignChanges(
        calculation, loads, KeyPoints, ProbedKeyPoints, 4, SlopePolynomial,
        [&](TBeamPoint& point) { Evaluate<SlopeValues>(calculation, loads, point); },
        [](const TBeamPoint& p) { return p.Slope; }, [](const TBeamPoint& p) { return p.Slope; },
        calculation.ZeroSlopePoints);
}

void TCalculateBeam::BuildPoints(TCalculation& calculation) const {
    const int length = Beam.GetLength();
    // The points are the union of the grid and these ascending lists, walked together; each point takes
    // its flags from the lists that hold its X.
    SortedCursor<int> keyPoints(KeyPoints);
    SortedCursor<double> zeroShear(calculation.ZeroShearPoints);
    SortedCursor<double> zeroMoment(calculation.ZeroMomentPoints);
    SortedCursor<double> zeroSlope(calculation.ZeroSlopePoints);
    SortedCursor<int> supports(Beam.GetSupports());
    SortedCursor<int> pointLoads(PointLoadPositions);
    // 64-bit so that the last step past a beam near the int limit cannot overflow.
    long long nextGrid = GridStep;

    calculation.Points.clear();
    calculation.Points.reserve(static_cast<std::size_t>(length / GridStep) + KeyPoints.size() +
                               calculation.ZeroShearPoints.size() + calculation.ZeroMomentPoints.size() +
                               calculation.ZeroSlopePoints.size());
    while (true) {
        long long next = nextGrid < length ? nextGrid : std::numeric_limits<long long>::max();
        for (const long long head :
             {keyPoints.HeadOrMax(), zeroShear.HeadOrMax(), zeroMoment.HeadOrMax(), zeroSlope.HeadOrMax()}) {
            next = std::min(next, head);
        }
        if (next == std::numeric_limits<long long>::max()) {
            break;
        }
        const int x = static_cast<int>(next);
        TBeamPoint point{.X = x};
        point.OnGrid = nextGrid < length && nextGrid == x;
        if (point.OnGrid) {
            nextGrid += GridStep;
        }
        const bool keyPoint = keyPoints.Take(x);
        const bool atSupport = supports.Take(x);
        if (keyPoint && x != KeyPoints.front() && x != KeyPoints.back()) {
            point.AtSupport = atSupport;
            point.AtLoadEdge = !atSupport;
        }
        point.AtPointLoad = pointLoads.Take(x);
        point.AtZeroShear = zeroShear.Take(x);
        point.AtZeroMoment = zeroMoment.Take(x);
        point.AtZeroSlope = zeroSlope.Take(x);
        calculation.Points.push_back(point);
    }
}

void TCalculateBeam::FindExtremes(TCalculation& calculation) const {
    calculation.MomentExtremes = {};
    calculation.ShearExtremes = {};
    calculation.SlopeExtremes = {};
    calculation.DeflectionExtremes = {};
    for (const TBeamPoint& point : calculation.Points) {
        Accumulate(calculation.MomentExtremes, point.MomentLeft, point.X);
        Accumulate(calculation.MomentExtremes, point.MomentRight, point.X);
        Accumulate(calculation.ShearExtremes, point.ShearLeft, point.X);
        Accumulate(calculation.ShearExtremes, point.ShearRight, point.X);
        Accumulate(calculation.SlopeExtremes, point.Slope, point.X);
        Accumulate(calculation.DeflectionExtremes, point.Deflection, point.X);
    }

    calculation.SpanDeflectionExtremes.clear();
    const std::vector<int>& supports = Beam.GetSupports();
    if (supports.empty()) {
        calculation.SpanDeflectionExtremes.push_back(calculation.DeflectionExtremes);
        return;
    }
    // A point exactly at a support belongs to the span that ends there.
    std::vector<int> spanEnds = supports;
    spanEnds.push_back(Beam.GetLength());
    std::size_t next = 0;
    for (int spanEnd : spanEnds) {
        TMaxValues span;
        for (; next < calculation.Points.size() && calculation.Points[next].X <= spanEnd; ++next) {
            Accumulate(span, calculation.Points[next].Deflection, calculation.Points[next].X);
        }
        calculation.SpanDeflectionExtremes.push_back(span);
    }
}

TBeamPoint TCalculateBeam::EvaluateAt(const TCalculation& calculation, int x) const {
    TBeamPoint point{.X = x};
    const std::vector<int>& supports = Beam.GetSupports();
    point.AtSupport = std::binary_search(supports.begin(), supports.end(), x);
    point.AtPointLoad = std::binary_search(PointLoadPositions.begin(), PointLoadPositions.end(), x);
    EvaluatePoint(calculation, point);
    return point;
}

TStretchExtremes TCalculateBeam::ExtremesOver(const TCalculation& calculation, int from, int to) const {
    if (from < 0 || to > Beam.GetLength() || from >= to) {
        throw std::invalid_argument("TCalculateBeam::ExtremesOver: the stretch from " + std::to_string(from) +
                                    " to " + std::to_string(to) + " mm does not lie within the beam of " +
                                    std::to_string(Beam.GetLength()) + " mm");
    }
    TStretchExtremes extremes;
    const auto take = [&extremes](const TBeamPoint& point, bool left, bool right) {
        if (left) {
            Accumulate(extremes.Moment, point.MomentLeft, point.X);
            Accumulate(extremes.Shear, point.ShearLeft, point.X);
        }
        if (right) {
            Accumulate(extremes.Moment, point.MomentRight, point.X);
            Accumulate(extremes.Shear, point.ShearRight, point.X);
        }
        Accumulate(extremes.Slope, point.Slope, point.X);
        Accumulate(extremes.Deflection, point.Deflection, point.X);
    };
    take(EvaluateAt(calculation, from), false, true);
    const auto inside = std::upper_bound(calculation.Points.begin(), calculation.Points.end(), from,
                                         [](int x, const TBeamPoint& point) { return x < point.X; });
    for (auto point = inside; point != calculation.Points.end() && point->X < to; ++point) {
        take(*point, true, true);
    }
    take(EvaluateAt(calculation, to), true, false);
    return extremes;
}

}  // namespace balka
