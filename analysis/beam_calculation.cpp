#include "analysis/beam_calculation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "common/functions.h"

namespace balka {

namespace {

constexpr double kMetresPerMm = 0.001;
// A root counts only where the quantity really changes sign between these probes either side of it.
constexpr int kProbeOffsetMm = 3;

double Metres(int mm) {
    return mm * kMetresPerMm;
}

// Coefficients of the polynomial in x (metres) that describes a quantity on one segment.
struct SegmentPolynomial {
    double c3 = 0;
    double c2 = 0;
    double c1 = 0;
    double c0 = 0;
};

// Visits the uniformly distributed loads that start before the segment end: "full" when the load
// also ends before it (it lies wholly to the left), "partial" when it is still acting there.
template <class Full, class Partial>
void ForEachLoadBefore(const TCalculation& calculation, int segmentEnd, Full full, Partial partial) {
    for (const auto& load : calculation.SimpleLoads) {
        if (load->GetKind() != 0 || load->GetStart() >= segmentEnd) {
            continue;
        }
        const double q = load->GetValue();
        const double s = Metres(load->GetStart());
        if (load->GetEnd() < segmentEnd) {
            full(q, s, Metres(load->GetEnd()));
        } else {
            partial(q, s);
        }
    }
}

SegmentPolynomial ShearPolynomial(const TCalculation& calculation, int segmentEnd) {
    SegmentPolynomial p;
    for (const TSupportReaction& reaction : calculation.Reactions) {
        if (reaction.Position < segmentEnd) {
            p.c0 += reaction.Value;
        }
    }
    ForEachLoadBefore(
        calculation, segmentEnd, [&](double q, double s, double e) { p.c0 -= q * (e - s); },
        [&](double q, double s) {
            p.c0 += q * s;
            p.c1 -= q;
        });
    return p;
}

// -M(x); the sign does not matter for the roots.
SegmentPolynomial NegatedMomentPolynomial(const TCalculation& calculation, int segmentEnd) {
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
        calculation, segmentEnd,
        [&](double q, double s, double e) {
            p.c0 += q * (s * s - e * e) / 2;
            p.c1 += q * (e - s);
        },
        [&](double q, double s) {
            p.c0 += q * s * s / 2;
            p.c1 -= q * s;
            p.c2 += q / 2;
        });
    return p;
}

// EI*phi(x).
SegmentPolynomial SlopePolynomial(const TCalculation& calculation, int segmentEnd) {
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
        calculation, segmentEnd,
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
        });
    return p;
}

bool ChangesSign(double before, double after) {
    return (before < 0 && after > 0) || (before > 0 && after < 0);
}

// Sign-change points of one quantity: on every segment between key points, the roots of its
// polynomial that fall strictly inside the segment (rounded to whole mm) and across which the
// evaluated quantity really changes sign. Touching zeros are not kept.
template <class Polynomial, class Before, class After>
std::vector<double> FindSignChanges(const TCalculateBeam& beam, const TCalculation& calculation,
                                    const std::vector<int>& keyPoints, std::size_t rootsUsed,
                                    Polynomial polynomial, Before valueBefore, After valueAfter) {
    std::vector<double> found;
    for (std::size_t i = 1; i < keyPoints.size(); ++i) {
        const int segmentStart = keyPoints[i - 1];
        const int segmentEnd = keyPoints[i];
        const SegmentPolynomial p = polynomial(calculation, segmentEnd);
        const PolynomialRoots roots = SolvePolynomial(0, p.c3, p.c2, p.c1, p.c0);
        for (std::size_t k = 0; k < rootsUsed; ++k) {
            // Whole millimetres, truncated toward zero. Compared as a double first so that a
            // far-off or undefined root is dropped before it is narrowed to int.
            const double position = std::trunc((roots[k] + 0.0005) * 1000);
            if (!(position > segmentStart && position < segmentEnd)) {
                continue;
            }
            const int x = static_cast<int>(position);
            TBeamPoint before{.X = x - kProbeOffsetMm};
            TBeamPoint after{.X = x + kProbeOffsetMm};
            beam.EvaluatePoint(calculation, before);
            beam.EvaluatePoint(calculation, after);
            if (ChangesSign(valueBefore(before), valueAfter(after))) {
                found.push_back(x);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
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

bool Contains(const std::vector<double>& sortedPositions, int x) {
    return std::binary_search(sortedPositions.begin(), sortedPositions.end(), static_cast<double>(x));
}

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
    CollectKeyPoints();
    if (!ValidateScheme()) {
        Calculated = false;
        return false;
    }
    Calculated = true;

    CreateSimpleLoads();

    std::array<TIPMResults, 3> results;
    {
        TInitialParameteresMethod solver(Beam);
        for (std::size_t i = 0; i < Calculations.size(); ++i) {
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

        FindZeroShear(calculation);
        FindZeroMoment(calculation);
        FindZeroSlope(calculation);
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
    for (int i = 0; i < Loading.GetLoadCount(); ++i) {
        KeyPoints.push_back(Loading.GetLoad(i).GetStart());
        KeyPoints.push_back(Loading.GetLoad(i).GetEnd());
    }
    for (int support : Beam.GetSupports()) {
        KeyPoints.push_back(support);
    }
    KeyPoints.push_back(0);
    KeyPoints.push_back(Beam.GetLength());
    std::sort(KeyPoints.begin(), KeyPoints.end());
    KeyPoints.erase(std::unique(KeyPoints.begin(), KeyPoints.end()), KeyPoints.end());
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
    for (TCalculation& calculation : Calculations) {
        std::erase(calculation.SimpleLoads, nullptr);
    }
}

void TCalculateBeam::EvaluatePoint(const TCalculation& calculation, TBeamPoint& point) const {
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
            momentRight += R * arm;
            momentLeft += R * arm;
            shearLeft += R;
            slope -= R * arm * arm / 2;
            deflection -= R * arm * arm * arm / 6;
        }
        if (reaction.Position <= X) {
            shearRight += R;
        }
    }

    for (const auto& load : calculation.SimpleLoads) {
        if (load->GetKind() != 0) {
            continue;
        }
        const int start = load->GetStart();
        const int end = load->GetEnd();
        const double q = load->GetValue();
        const double s = Metres(start);
        const double e = Metres(end);
        if (start < X && end < X) {
            const double force = q * (e - s);
            momentRight -= force * (x - (s + e) / 2);
            momentLeft -= force * (x - (s + e) / 2);
            shearRight -= force;
            shearLeft -= force;
            const double fromStart = x - s;
            const double fromEnd = x - e;
            slope += q * (fromStart * fromStart * fromStart - fromEnd * fromEnd * fromEnd) / 6;
            deflection +=
                q * (fromStart * fromStart * fromStart * fromStart - fromEnd * fromEnd * fromEnd * fromEnd) /
                24;
        } else if (start < X && X <= end) {
            const double fromStart = x - s;
            momentRight -= q * fromStart * fromStart / 2;
            momentLeft -= q * fromStart * fromStart / 2;
            shearRight -= q * fromStart;
            shearLeft -= q * fromStart;
            slope += q * fromStart * fromStart * fromStart / 6;
            deflection += q * fromStart * fromStart * fromStart * fromStart / 24;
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
    calculation.ZeroShearPoints = FindSignChanges(
        *this, calculation, KeyPoints, 2, ShearPolynomial, [](const TBeamPoint& p) { return p.ShearRight; },
        [](const TBeamPoint& p) { return p.ShearLeft; });
}

void TCalculateBeam::FindZeroMoment(TCalculation& calculation) const {
    calculation.ZeroMomentPoints = FindSignChanges(
        *this, calculation, KeyPoints, 3, NegatedMomentPolynomial,
        [](const TBeamPoint& p) { return p.MomentRight; }, [](const TBeamPoint& p) { return p.MomentLeft; });
}

void TCalculateBeam::FindZeroSlope(TCalculation& calculation) const {
    calculation.ZeroSlopePoints = FindSignChanges(
        *this, calculation, KeyPoints, 4, SlopePolynomial, [](const TBeamPoint& p) { return p.Slope; },
        [](const TBeamPoint& p) { return p.Slope; });
}

void TCalculateBeam::BuildPoints(TCalculation& calculation) const {
    const int length = Beam.GetLength();
    std::vector<int> positions;
    // 64-bit so that the last step past a beam near the int limit cannot overflow.
    for (long long x = GridStep; x < length; x += GridStep) {
        positions.push_back(static_cast<int>(x));
    }
    positions.insert(positions.end(), KeyPoints.begin(), KeyPoints.end());
    for (const std::vector<double>* zeros :
         {&calculation.ZeroShearPoints, &calculation.ZeroMomentPoints, &calculation.ZeroSlopePoints}) {
        for (double x : *zeros) {
            positions.push_back(static_cast<int>(x));
        }
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

    const std::vector<int>& supports = Beam.GetSupports();
    calculation.Points.clear();
    calculation.Points.reserve(positions.size());
    for (int x : positions) {
        TBeamPoint point{.X = x};
        point.OnGrid = x > 0 && x < length && x % GridStep == 0;
        const bool interiorKeyPoint = KeyPoints.size() > 2 && x != KeyPoints.front() &&
                                      x != KeyPoints.back() &&
                                      std::binary_search(KeyPoints.begin(), KeyPoints.end(), x);
        if (interiorKeyPoint) {
            point.AtSupport = std::binary_search(supports.begin(), supports.end(), x);
            point.AtLoadEdge = !point.AtSupport;
        }
        point.AtZeroShear = Contains(calculation.ZeroShearPoints, x);
        point.AtZeroMoment = Contains(calculation.ZeroMomentPoints, x);
        point.AtZeroSlope = Contains(calculation.ZeroSlopePoints, x);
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

}  // namespace balka
