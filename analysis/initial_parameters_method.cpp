/*
 * Builds and solves, for a beam given in whole millimetres, a linear system by the method of
 * initial parameters; its unknowns are two left-end parameters and the reactions of the beam's
 * listed supports. The constructor fills the coefficient matrix once from the beam's supports and
 * end conditions. Each Solve call then fills the right-hand side from one set of elementary loads,
 * solves a copy of the system and turns the solution into TIPMResults. Matrix, ConditionPoints and
 * UnknownCount do not change after construction, while RightHandSide, Solution and Results are
 * overwritten by every Solve.
 */
#include "analysis/initial_parameters_method.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace balka {

namespace {

constexpr double kMetresPerMm = 0.001;

// Positions are kept as integer millimetres and converted here before any arithmetic, so 4500 mm
// becomes 4.5 m and every coefficient is in metres.
double Metres(int mm) {
    return mm * kMetresPerMm;
}

}  // namespace

TInitialParameteresMethod::TInitialParameteresMethod(const TBeam& beam)
    : Beam(beam), UnknownCount(beam.GetSupportCount() + 2) {
    const auto n = static_cast<std::size_t>(UnknownCount);
    Matrix.assign(n * n, 0.0);
    RightHandSide.assign(n, 0.0);
    Solution.assign(n, 0.0);

    // A right end that is not free fixes the deflection at L, so it becomes one more condition
    // point; a free right end is covered by the moment and shear rows instead.
    ConditionPoints = Beam.GetSupports();
    if (Beam.GetRightEnd() != Free) {
        ConditionPoints.push_back(Beam.GetLength());
    }

    // Deflection rows come first, one per condition point, and the end rows take the rest. With S
    // supports, a clamped or pinned right end gives S + 1 deflection rows plus one end row, and a
    // free right end gives S deflection rows plus two end rows, so the system is S + 2 square in
    // each case.
    for (std::size_t row = 0; row < ConditionPoints.size(); ++row) {
        FillDeflectionRow(static_cast<int>(row), ConditionPoints[row]);
    }
    switch (Beam.GetRightEnd()) {
        case Clamped:
            FillSlopeRow(UnknownCount - 1);
            break;
        case Pinned:
            FillMomentRow(UnknownCount - 1);
            break;
        case Free:
            FillMomentRow(UnknownCount - 2);
            FillShearRow(UnknownCount - 1);
            break;
    }
}

// EI*w(d) = 0.
void TInitialParameteresMethod::FillDeflectionRow(int row, int conditionPoint) {
    const double d = Metres(conditionPoint);
    // Columns 0 and 1 carry the two left-end unknowns, whose terms differ by end type: for a
    // pinned left end and d = 3 m the row begins with 3 (slope times d) and -4.5 (reaction times
    // d³/6).
    switch (Beam.GetLeftEnd()) {
        case Pinned:
            A(Matrix, row, 0) = d;
            A(Matrix, row, 1) = -d * d * d / 6;
            break;
        case Clamped:
            A(Matrix, row, 0) = -d * d / 2;
            A(Matrix, row, 1) = -d * d * d / 6;
            break;
        case Free:
            A(Matrix, row, 0) = d;
            A(Matrix, row, 1) = 1;
            break;
    }
    // A support enters with minus its arm cubed over 6 only when it lies strictly left of the
    // point, since its term acts only beyond its own position; a support on the point itself would
    // have a zero arm anyway.
    for (int j = 0; j < Beam.GetSupportCount(); ++j) {
        const int support = Beam.GetSupport(j);
        if (support < conditionPoint) {
            const double arm = d - Metres(support);
            A(Matrix, row, 2 + j) = -arm * arm * arm / 6;
        } else {
            A(Matrix, row, 2 + j) = 0;
        }
    }
}

// EI*phi(L) = 0 at a clamped right end.
void TInitialParameteresMethod::FillSlopeRow(int row) {
    const double L = Metres(Beam.GetLength());
    switch (Beam.GetLeftEnd()) {
        case Pinned:
            A(Matrix, row, 0) = 1;
            A(Matrix, row, 1) = -L * L / 2;
            break;
        case Clamped:
            A(Matrix, row, 0) = -L;
            A(Matrix, row, 1) = -L * L / 2;
            break;
        case Free:
            A(Matrix, row, 0) = 1;
            A(Matrix, row, 1) = 0;
            break;
    }
    // Every support enters here without the position test of the deflection rows, with -(L -
    // s)²/2, the derivative of its deflection term.
    for (int j = 0; j < Beam.GetSupportCount(); ++j) {
        const double arm = L - Metres(Beam.GetSupport(j));
        A(Matrix, row, 2 + j) = -arm * arm / 2;
    }
}

// -M(L) = 0 at a pinned or free right end.
void TInitialParameteresMethod::FillMomentRow(int row) {
    const double L = Metres(Beam.GetLength());
    // Slope and deflection unknowns carry no moment, so column 0 is 0 for a pinned or free left
    // end, while a clamped end's M0 enters with -1; every reaction enters with its arm to L.
    switch (Beam.GetLeftEnd()) {
        case Pinned:
            A(Matrix, row, 0) = 0;
            A(Matrix, row, 1) = -L;
            break;
        case Clamped:
            A(Matrix, row, 0) = -1;
            A(Matrix, row, 1) = -L;
            break;
        case Free:
            A(Matrix, row, 0) = 0;
            A(Matrix, row, 1) = 0;
            break;
    }
    for (int j = 0; j < Beam.GetSupportCount(); ++j) {
        A(Matrix, row, 2 + j) = -(L - Metres(Beam.GetSupport(j)));
    }
}

// -Q(L) = 0 at a free right end.
void TInitialParameteresMethod::FillShearRow(int row) {
    A(Matrix, row, 0) = 0;
    // Only forces enter the shear: the left reaction in column 1, except for a free left end,
    // where column 1 holds the deflection w0 and contributes nothing.
    A(Matrix, row, 1) = Beam.GetLeftEnd() == Free ? 0 : -1;
    for (int j = 0; j < Beam.GetSupportCount(); ++j) {
        A(Matrix, row, 2 + j) = -1;
    }
}

TIPMResults TInitialParameteresMethod::Solve(std::span<const std::unique_ptr<TSimpleLoad>> loads) {
    // The order matters: elimination reads the right-hand side just filled, and CollectResults
    // reads the Solution it leaves; Results is replaced on the next call.
    FillRightHandSide(loads);
    Eliminate();
    CollectResults(loads);
    return Results;
}

void TInitialParameteresMethod::FillRightHandSide(std::span<const std::unique_ptr<TSimpleLoad>> loads) {
    const double L = Metres(Beam.GetLength());
    std::fill(RightHandSide.begin(), RightHandSide.end(), 0.0);

    for (std::size_t row = 0; row < ConditionPoints.size(); ++row) {
        const int point = ConditionPoints[row];
        const double d = Metres(point);
        double deflection = 0;
        for (const auto& load : loads) {
            // A load starting at or beyond the point has no arm there and adds nothing, including
            // a point load standing exactly on it.
            if (load->GetStart() >= point) {
                continue;
            }
            if (load->GetKind() == PointLoadKind) {
                const double arm = d - Metres(load->GetStart());
                deflection += load->GetValue() * arm * arm * arm / 6;
                continue;
            }
            if (load->GetKind() != DistributedLoadKind) {
                continue;
            }
            const double q = load->GetValue();
            const double fromStart = d - Metres(load->GetStart());
            // A distributed load adds q((d - s)⁴ - (d - e)⁴)/24, the second term only when it ends
            // before the point. Example: q = 100 kgf/m over 0..6000 mm at d = 3 m adds 100·81/24 =
            // 337.5.
            double v = fromStart * fromStart * fromStart * fromStart;
            if (load->GetEnd() < point) {
                const double fromEnd = d - Metres(load->GetEnd());
                v -= fromEnd * fromEnd * fromEnd * fromEnd;
            }
            deflection += q * v / 24;
        }
        // The load terms move to the right-hand side with reversed sign, because the row states
        // that they and the unknowns' terms sum to zero.
        RightHandSide[row] = -deflection;
    }

    // Slope, moment and shear at L from every load, each load lying wholly left of L; only the
    // ones matching the right-end rows are stored below.
    double slope = 0;
    double moment = 0;
    double shear = 0;
    for (const auto& load : loads) {
        if (load->GetKind() == PointLoadKind) {
            const double P = load->GetValue();
            const double arm = L - Metres(load->GetStart());
            slope += P * arm * arm / 2;
            moment += P * arm;
            shear += P;
            continue;
        }
        if (load->GetKind() != DistributedLoadKind) {
            continue;
        }
        const double q = load->GetValue();
        const double s = Metres(load->GetStart());
        const double e = Metres(load->GetEnd());
        // For a distributed load these are q((L - s)³ - (L - e)³)/6, q((L - s)² - (L - e)²)/2 and
        // its resultant q(e - s).
        slope += q * ((L - s) * (L - s) * (L - s) - (L - e) * (L - e) * (L - e)) / 6;
        moment += q * ((L - s) * (L - s) - (L - e) * (L - e)) / 2;
        shear += q * (e - s);
    }
    switch (Beam.GetRightEnd()) {
        case Clamped:
            RightHandSide[static_cast<std::size_t>(UnknownCount - 1)] = -slope;
            break;
        case Pinned:
            RightHandSide[static_cast<std::size_t>(UnknownCount - 1)] = -moment;
            break;
        case Free:
            RightHandSide[static_cast<std::size_t>(UnknownCount - 2)] = -moment;
            RightHandSide[static_cast<std::size_t>(UnknownCount - 1)] = -shear;
            break;
    }
}

// Gaussian elimination with partial pivoting on copies, then the back substitution column by
// column; the matrix itself stays as built for the next combination.
void TInitialParameteresMethod::Eliminate() {
    const int n = UnknownCount;
    std::vector<double> a = Matrix;
    std::vector<double> rhs = RightHandSide;

    // Partial pivoting: the row with the largest magnitude in column i is swapped up together with
    // its right-hand side before the rows below are cleared.
    for (int i = 0; i < n - 1; ++i) {
        int pivot = i;
        for (int j = i + 1; j < n; ++j) {
            if (std::fabs(A(a, j, i)) > std::fabs(A(a, pivot, i))) {
                pivot = j;
            }
        }
        if (pivot != i) {
            for (int k = 0; k < n; ++k) {
                std::swap(A(a, i, k), A(a, pivot, k));
            }
            std::swap(rhs[static_cast<std::size_t>(i)], rhs[static_cast<std::size_t>(pivot)]);
        }
        for (int j = i + 1; j < n; ++j) {
            const double c = -A(a, j, i) / A(a, i, i);
            for (int k = 0; k < n; ++k) {
                A(a, j, k) += c * A(a, i, k);
            }
            rhs[static_cast<std::size_t>(j)] += c * rhs[static_cast<std::size_t>(i)];
        }
    }

    // The matrix is now upper triangular; going from the last column left, row k has already lost
    // every entry right of its diagonal, so adding it to row j changes only column k.
    for (int k = n - 1; k >= 1; --k) {
        for (int j = k - 1; j >= 0; --j) {
            const double c = -A(a, j, k) / A(a, k, k);
            A(a, j, k) += c * A(a, k, k);
            rhs[static_cast<std::size_t>(j)] += c * rhs[static_cast<std::size_t>(k)];
        }
    }

    // Each row now holds only its diagonal, so every unknown is its right-hand side divided by
    // that diagonal.
    for (int j = 0; j < n; ++j) {
        Solution[static_cast<std::size_t>(j)] = rhs[static_cast<std::size_t>(j)] / A(a, j, j);
    }
}

void TInitialParameteresMethod::CollectResults(std::span<const std::unique_ptr<TSimpleLoad>> loads) {
    const EndCondition left = Beam.GetLeftEnd();
    const int length = Beam.GetLength();
    const double L = Metres(length);

    Results = TIPMResults{};
    // Solution[0] is the slope for a pinned or free left end and the moment for a clamped one;
    // Solution[1] is R0 unless the left end is free, when it is w0. The initial values the end
    // fixes stay 0.
    Results.InitialSlope = left == Clamped ? 0 : Solution[0];
    Results.InitialDeflection = left == Free ? Solution[1] : 0;
    Results.InitialMoment = left == Clamped ? Solution[0] : 0;

    // A free left end has no reaction at position 0, so the list starts with the first listed
    // support.
    if (left != Free) {
        Results.Reactions.push_back({0, Solution[1]});
    }
    for (int j = 0; j < Beam.GetSupportCount(); ++j) {
        Results.Reactions.push_back({Beam.GetSupport(j), Solution[static_cast<std::size_t>(2 + j)]});
    }

    double totalLoad = 0;
    for (const auto& load : loads) {
        if (load->GetKind() == DistributedLoadKind) {
            totalLoad += load->GetValue() * (Metres(load->GetEnd()) - Metres(load->GetStart()));
        } else if (load->GetKind() == PointLoadKind) {
            totalLoad += load->GetValue();
        }
    }

    // The right-end reaction is not an unknown; it follows from vertical equilibrium. Example: one
    // pinned span, 10 kgf of load and R0 = 5 give 10 - 5 = 5 at the right end.
    if (Beam.GetRightEnd() != Free) {
        double listed = 0;
        for (const TSupportReaction& reaction : Results.Reactions) {
            listed += reaction.Value;
        }
        Results.Reactions.push_back({length, totalLoad - listed});
    }

    // Moments about L of M0, every reaction and every load; the right reaction has zero arm, and a
    // distributed load acts as its resultant q(e - s) at its middle, arm L - s - (e - s)/2.
    if (Beam.GetRightEnd() == Clamped) {
        double moment = Results.InitialMoment;
        for (const TSupportReaction& reaction : Results.Reactions) {
            moment += reaction.Value * (L - Metres(reaction.Position));
        }
        for (const auto& load : loads) {
            if (load->GetKind() == PointLoadKind) {
                moment -= load->GetValue() * (L - Metres(load->GetStart()));
                continue;
            }
            if (load->GetKind() != DistributedLoadKind) {
                continue;
            }
            const double s = Metres(load->GetStart());
            const double e = Metres(load->GetEnd());
            moment -= load->GetValue() * (e - s) * (L - s - (e - s) / 2);
        }
        Results.EndMoment = moment;
    }
}

}  // namespace balka
