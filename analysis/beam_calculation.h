#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "analysis/beam.h"
#include "analysis/initial_parameters_method.h"
#include "analysis/load.h"
#include "analysis/loading.h"

namespace balka {

// One evaluated point of the beam. Shear in kgf (forces left of the section, upward positive),
// moment in kgf*m (sagging positive), slope and deflection multiplied by EI (kgf*m^2, kgf*m^3,
// deflection downward positive).
struct TBeamPoint {
    int X = 0;                // mm
    double ShearRight = 0;    // just right of X, a reaction or a point load standing at X included
    double ShearLeft = 0;     // just left of X, a reaction or a point load standing at X excluded
    double MomentRight = 0;   // just right of X
    double MomentLeft = 0;    // just left of X
    double Slope = 0;         // EI*phi
    double Deflection = 0;    // EI*w
    bool AtSupport = false;   // an intermediate support
    bool AtLoadEdge = false;  // an interior key point that is not a support
    // X is listed in ZeroShearPoints: the shear changes sign inside a segment there, or across X itself
    // (a point load's jump); the moment has an extreme there.
    bool AtZeroShear = false;
    bool AtZeroMoment = false;
    bool AtZeroSlope = false;
    bool OnGrid = false;
    bool AtPointLoad = false;  // a point load stands at X (a beam end included); the shear jumps there
};

// Extremes of one quantity. All six start at 0, so Max never falls below 0 nor Min rises above it.
struct TMaxValues {
    double AbsMax = 0;
    double Max = 0;
    double Min = 0;
    int AbsMaxX = 0;  // mm
    int MaxX = 0;
    int MinX = 0;
};

// Results of one load combination.
struct TCalculation {
    double InitialSlope = 0;
    double InitialDeflection = 0;
    double InitialMoment = 0;
    double EndMoment = 0;
    std::vector<TSupportReaction> Reactions;
    // Positions (whole mm held as doubles) where the quantity changes sign, ascending: strictly inside
    // a segment, or at an interior key point other than a support (a point load's jump, a zero on a
    // load edge). The zero-shear points are those of extreme moment, the zero-slope points those of
    // extreme deflection.
    std::vector<double> ZeroShearPoints;
    std::vector<double> ZeroMomentPoints;
    std::vector<double> ZeroSlopePoints;
    std::vector<TBeamPoint> Points;  // ascending by X, one per X
    TMaxValues MomentExtremes;
    TMaxValues ShearExtremes;
    TMaxValues SlopeExtremes;
    TMaxValues DeflectionExtremes;
    // One per stretch between the beam ends and the intermediate supports, left to right: the spans,
    // and an overhang beyond an end support (a free end) as a stretch of its own.
    std::vector<TMaxValues> SpanDeflectionExtremes;
    std::vector<std::unique_ptr<TSimpleLoad>> SimpleLoads;
};

// Extremes of the four quantities over one stretch of the beam (a span, an overhang). Inside the
// stretch both one-sided values of every point count, at its ends only the side within the stretch.
struct TStretchExtremes {
    TMaxValues Moment;
    TMaxValues Shear;
    TMaxValues Slope;
    TMaxValues Deflection;
};

// An elementary load as plain values: the calculation reads its loads many times and keeps them so,
// besides the TSimpleLoad objects.
struct SimpleLoadValues {
    int Kind = 0;            // LoadKind
    int Start = 0;           // mm
    int End = 0;             // mm
    double Value = 0;        // kgf/m or kgf
    double StartMetres = 0;  // Start * 0.001
    double EndMetres = 0;    // End * 0.001
};

// Index of a combination in TCalculateBeam::GetCalculation.
enum CombinationIndex : int {
    DesignCombination = 0,     // Value * LoadFactor
    NormativeCombination = 1,  // Value
    LongTermCombination = 2,   // Value * LongTermShare
};

// The whole analysis of one beam under one load case, for the design, normative and long-term
// combinations at once: reactions, sign-change points of shear, moment and slope, the values at
// the characteristic points and their extremes. The beam and the load case must outlive it.
class TCalculateBeam {
public:
    TCalculateBeam(const TBeam& beam, const TLoading& loading);
    // The calculation keeps references: temporaries would leave them dangling.
    TCalculateBeam(const TBeam&&, const TLoading&) = delete;
    TCalculateBeam(const TBeam&, const TLoading&&) = delete;

    // Spacing of the regular grid of evaluated points, mm; throws std::invalid_argument unless > 0.
    void SetGridStep(int step);
    int GetGridStep() const { return GridStep; }

    // False when the scheme or the loads are rejected (see ValidateScheme, ValidateLoads); the
    // calculations then stay as they were.
    bool Calculate();
    // Calculate for the design combination alone and without the slope's sign changes: its reactions, the
    // sign changes of its shear and moment, its points and extremes. The normative and long-term combinations
    // are left empty. For the many analyses that look at the design forces only.
    bool CalculateDesignForces();
    bool IsCalculated() const { return Calculated; }

    // Index 0, 1 or 2 (CombinationIndex); throws std::out_of_range otherwise.
    TCalculation& GetCalculation(int index) { return Calculations.at(static_cast<std::size_t>(index)); }
    const TCalculation& GetCalculation(int index) const {
        return Calculations.at(static_cast<std::size_t>(index));
    }

    // Fills the six values of the point from its X and its AtSupport flag.
    void EvaluatePoint(const TCalculation& calculation, TBeamPoint& point) const;
    // The point at x with its AtSupport and AtPointLoad flags set from the beam and the loads of the last
    // Calculate, evaluated. At a free end this gives the deflection of the tip.
    TBeamPoint EvaluateAt(const TCalculation& calculation, int x) const;
    // Extremes over the stretch [from, to] (mm, 0 <= from < to <= length) from the points of a
    // calculated combination and the two ends evaluated; exact, since the points hold every load edge,
    // point load, support and sign-change point. Throws std::invalid_argument for another stretch.
    TStretchExtremes ExtremesOver(const TCalculation& calculation, int from, int to) const;

    // True when the solver can handle the beam: a positive length, intermediate supports strictly
    // inside the beam and distinct, and a kinematically stable arrangement of ends and supports.
    bool ValidateScheme() const;
    // True when every load lies within the beam, its start not after its end.
    bool ValidateLoads() const;

    // Load edges, point loads, supports and both beam ends of the last Calculate, ascending and distinct.
    const std::vector<int>& GetKeyPoints() const { return KeyPoints; }
    // Positions of the point loads of the last Calculate, ascending and distinct.
    const std::vector<int>& GetPointLoadPositions() const { return PointLoadPositions; }

private:
    // Calculate for the first count combinations, with or without the sign changes of the slope.
    bool CalculateCombinations(std::size_t count, bool slopes);
    void CollectKeyPoints();
    void CreateSimpleLoads();
    void FindZeroShear(TCalculation& calculation) const;
    void FindZeroMoment(TCalculation& calculation) const;
    void FindZeroSlope(TCalculation& calculation) const;
    void BuildPoints(TCalculation& calculation) const;
    void FindExtremes(TCalculation& calculation) const;
    // The loads of one of the three calculations as kept at the last Calculate; empty for another
    // calculation or one whose loads have changed since.
    std::span<const SimpleLoadValues> LoadsOf(const TCalculation& calculation) const;
    // EvaluatePoint for the given loads, computing only the values named by a mask of EvaluatedValues.
    template <unsigned Values>
    void Evaluate(const TCalculation& calculation, std::span<const SimpleLoadValues> loads,
                  TBeamPoint& point) const;

    const TBeam& Beam;
    const TLoading& Loading;
    std::vector<int> KeyPoints;
    std::vector<int> PointLoadPositions;
    // For each key point: an interior one other than a support, where a quantity may change sign at the
    // point itself (FindSignChanges).
    std::vector<char> ProbedKeyPoints;
    int GridStep = 100;
    std::array<TCalculation, 3> Calculations;
    std::array<std::vector<SimpleLoadValues>, 3> LoadValues;  // SimpleLoads of each calculation
    bool Calculated = false;
};

}  // namespace balka
