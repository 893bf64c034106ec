#pragma once

#include <memory>
#include <span>
#include <vector>

#include "analysis/beam.h"
#include "analysis/load.h"

namespace balka {

// A support reaction: position in mm, value in kgf, upward positive.
struct TSupportReaction {
    int Position = 0;
    double Value = 0;
};

// Initial parameters at the left end and the reactions of one load combination. Slopes and
// deflections are multiplied by the rigidity EI.
struct TIPMResults {
    double InitialSlope = 0;                  // EI*phi(0), kgf*m^2
    double InitialDeflection = 0;             // EI*w(0), kgf*m^3
    double InitialMoment = 0;                 // M(0), kgf*m
    double EndMoment = 0;                     // M(L) when the right end is clamped, else 0, kgf*m
    std::vector<TSupportReaction> Reactions;  // left to right
};

// Solves the continuous beam by the method of initial parameters: one equation per condition the
// supports impose, Gaussian elimination, and the last reaction from vertical equilibrium.
//
// Unknowns: 0 and 1 depend on the left end (Pinned: phi0, R0; Clamped: M0, R0; Free: phi0, w0);
// 2 + j is the reaction of intermediate support j. The coefficient matrix depends only on the beam
// and is built once; Solve can then be called for any number of load combinations. The loads are
// uniformly distributed ones and point loads (LoadKind); a point load standing on a support goes
// into that support's reaction.
class TInitialParameteresMethod {
public:
    // The beam must outlive the solver.
    explicit TInitialParameteresMethod(const TBeam& beam);
    TInitialParameteresMethod(const TBeam&&) = delete;

    TIPMResults Solve(std::span<const std::unique_ptr<TSimpleLoad>> loads);

private:
    double& A(std::vector<double>& matrix, int row, int column) const {
        return matrix[static_cast<std::size_t>(row * UnknownCount + column)];
    }
    void FillDeflectionRow(int row, int conditionPoint);
    void FillSlopeRow(int row);
    void FillMomentRow(int row);
    void FillShearRow(int row);
    void FillRightHandSide(std::span<const std::unique_ptr<TSimpleLoad>> loads);
    void Eliminate();
    void CollectResults(std::span<const std::unique_ptr<TSimpleLoad>> loads);

    const TBeam& Beam;
    int UnknownCount;
    std::vector<double> Matrix;         // UnknownCount x UnknownCount, row by row
    std::vector<double> RightHandSide;  // UnknownCount
    std::vector<double> Solution;       // UnknownCount
    std::vector<int> ConditionPoints;   // mm; the deflection is zero at each
    TIPMResults Results;
};

}  // namespace balka
