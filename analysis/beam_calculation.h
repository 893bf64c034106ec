#pragma once

#include <array>
#include <memory>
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
    double ShearRight = 0;    // just right of X, a reaction standing at X included
    double ShearLeft = 0;     // just left of X, a reaction standing at X excluded
    double MomentRight = 0;   // just right of X
    double MomentLeft = 0;    // just left of X
    double Slope = 0;         // EI*phi
    double Deflection = 0;    // EI*w
    bool AtSupport = false;   // an intermediate support
    bool AtLoadEdge = false;  // an interior key point that is not a support
    bool AtZeroShear = false;
    bool AtZeroMoment = false;
    bool AtZeroSlope = false;
    bool OnGrid = false;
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
    // Positions (whole mm held as doubles) strictly inside a segment where the quantity changes
    // sign, ascending. The zero-slope points are those of extreme deflection.
    std::vector<double> ZeroShearPoints;
    std::vector<double> ZeroMomentPoints;
    std::vector<double> ZeroSlopePoints;
    std::vector<TBeamPoint> Points;  // ascending by X, one per X
    TMaxValues MomentExtremes;
    TMaxValues ShearExtremes;
    TMaxValues SlopeExtremes;
    TMaxValues DeflectionExtremes;
    std::vector<TMaxValues> SpanDeflectionExtremes;  // one per span, left to right
    std::vector<std::unique_ptr<TSimpleLoad>> SimpleLoads;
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

    // False when the scheme is rejected (see ValidateScheme); the calculations then stay as they were.
    bool Calculate();
    bool IsCalculated() const { return Calculated; }

    // Index 0, 1 or 2 (CombinationIndex); throws std::out_of_range otherwise.
    TCalculation& GetCalculation(int index) { return Calculations.at(static_cast<std::size_t>(index)); }
    const TCalculation& GetCalculation(int index) const {
        return Calculations.at(static_cast<std::size_t>(index));
    }

    // Fills the six values of the point from its X and its AtSupport flag.
    void EvaluatePoint(const TCalculation& calculation, TBeamPoint& point) const;

    // True when the solver can handle the beam: a positive length, intermediate supports strictly
    // inside the beam and distinct, and a kinematically stable arrangement of ends and supports.
    bool ValidateScheme() const;

    // Load edges, supports and both beam ends of the last Calculate, ascending and distinct.
    const std::vector<int>& GetKeyPoints() const { return KeyPoints; }

private:
    void CollectKeyPoints();
    void CreateSimpleLoads();
    void FindZeroShear(TCalculation& calculation) const;
    void FindZeroMoment(TCalculation& calculation) const;
    void FindZeroSlope(TCalculation& calculation) const;
    void BuildPoints(TCalculation& calculation) const;
    void FindExtremes(TCalculation& calculation) const;

    const TBeam& Beam;
    const TLoading& Loading;
    std::vector<int> KeyPoints;
    int GridStep = 100;
    std::array<TCalculation, 3> Calculations;
    bool Calculated = false;
};

}  // namespace balka
