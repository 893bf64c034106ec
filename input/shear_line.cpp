#include "input/shear_line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace balka {

namespace {

// Points per run of ShearLineRuns: few enough that a run near the largest is searched quickly, enough that
// the bounds are few.
constexpr std::size_t kRunLength = 16;

bool Finite(const ShearLinePoint& p) {
    return std::isfinite(p.Bending) && std::isfinite(p.Shear);
}

// A type of its own, not a function's address, so that the sorts inline the comparison.
struct Before {
    bool operator()(const ShearLinePoint& a, const ShearLinePoint& b) const {
        return a.Bending < b.Bending || (a.Bending == b.Bending && a.Shear < b.Shear);
    }
};

bool SameParts(const ShearLinePoint& a, const ShearLinePoint& b) {
    return a.Bending == b.Bending && a.Shear == b.Shear;
}

// The corners of the convex hull, ascending: Andrew's monotone chain, the lower hull left to right, then the
// upper one back; a point on a straight edge is no corner. points: ascending, distinct, at least three.
std::vector<ShearLinePoint> HullCorners(const std::vector<ShearLinePoint>& points) {
    const auto turn = [](const ShearLinePoint& o, const ShearLinePoint& a, const ShearLinePoint& b) {
        return (a.Bending - o.Bending) * (b.Shear - o.Shear) - (a.Shear - o.Shear) * (b.Bending - o.Bending);
    };
    std::vector<ShearLinePoint> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0) {
            --k;
        }
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0) {
            --k;
        }
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);  // the last is the first again
    std::sort(hull.begin(), hull.end(), Before{});
    return hull;
}

}  // namespace

void KeepExtremeCorners(std::vector<ShearLinePoint>& points) {
    std::vector<ShearLinePoint> other;  // not numbers: no order among them
    std::vector<ShearLinePoint> finite;
    for (const ShearLinePoint& p : points) {
        (Finite(p) ? finite : other).push_back(p);
    }
    std::stable_sort(finite.begin(), finite.end(), Before{});
    finite.erase(std::unique(finite.begin(), finite.end(), SameParts), finite.end());
    std::vector<ShearLinePoint> corners = finite.size() <= 2 ? finite : HullCorners(finite);
    // A corner that another exceeds in both parts is never the largest, nor one that another undercuts in
    // both the least, for positive factors. The corners are distinct and ascending, so those after a corner
    // are the ones not below it in bending, and those before it the ones not above: it is exceeded where a
    // later one's shear is not below its own, undercut where an earlier one's is not above.
    const std::size_t n = corners.size();
    std::vector<double> laterShear(n + 1, -std::numeric_limits<double>::infinity());
    for (std::size_t i = n; i > 0; --i) {
        laterShear[i - 1] = std::max(laterShear[i], corners[i - 1].Shear);
    }
    std::vector<ShearLinePoint> kept;
    double earlierShear = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        const ShearLinePoint& c = corners[i];
        if (laterShear[i + 1] < c.Shear || earlierShear > c.Shear) {
            kept.push_back(c);
        }
        earlierShear = std::min(earlierShear, c.Shear);
    }
    kept.insert(kept.end(), other.begin(), other.end());
    points = std::move(kept);
}

const ShearLinePoint* LargestDeflection(const std::vector<ShearLinePoint>& points, double a, double b) {
    const ShearLinePoint* largest = nullptr;
    double magnitude = 0.0;
    for (const ShearLinePoint& p : points) {
        if (!Finite(p)) {
            return &p;
        }
        const double f = std::fabs(a * p.Bending + b * p.Shear);
        if (largest == nullptr || f > magnitude) {
            largest = &p;
            magnitude = f;
        }
    }
    return largest;
}

ShearLineRuns RunsOf(const std::vector<ShearLinePoint>& points) {
    ShearLineRuns runs;
    runs.Count = points.size();
    runs.FirstOther = static_cast<std::size_t>(
        std::find_if(points.begin(), points.end(), [](const ShearLinePoint& p) { return !Finite(p); }) -
        points.begin());
    for (std::size_t begin = 0; begin < runs.FirstOther; begin += kRunLength) {
        const std::size_t end = std::min(begin + kRunLength, runs.FirstOther);
        ShearLineRun run{points[begin].Bending, points[begin].Bending, points[begin].Shear,
                         points[begin].Shear};
        for (std::size_t i = begin + 1; i < end; ++i) {
            run.LeastBending = std::min(run.LeastBending, points[i].Bending);
            run.MostBending = std::max(run.MostBending, points[i].Bending);
            run.LeastShear = std::min(run.LeastShear, points[i].Shear);
            run.MostShear = std::max(run.MostShear, points[i].Shear);
        }
        runs.Runs.push_back(run);
    }
    return runs;
}

const ShearLinePoint* LargestDeflection(const std::vector<ShearLinePoint>& points, const ShearLineRuns& runs,
                                        double a, double b) {
    const bool positive = std::isfinite(a) && std::isfinite(b) && a > 0.0 && b > 0.0;
    if (runs.Count != points.size() || !positive) {
        return LargestDeflection(points, a, b);
    }
    if (runs.FirstOther < points.size()) {
        return &points[runs.FirstOther];  // the plain search stops at it too, whatever came before
    }
    // With positive factors a rounded a·Bending + b·Shear never falls as either part grows, so every point of
    // a run lies, to the last bit, between the values of its least and its most parts: the larger of their
    // magnitudes bounds the run. Bounds that are not finite leave the plain search to tell what it finds.
    const auto bound = [a, b](const ShearLineRun& run) {
        return std::max(std::fabs(a * run.MostBending + b * run.MostShear),
                        std::fabs(a * run.LeastBending + b * run.LeastShear));
    };
    std::size_t first = 0;  // the run of the largest bound, searched first for a large deflection to beat
    double firstBound = -1.0;
    for (std::size_t k = 0; k < runs.Runs.size(); ++k) {
        const double runBound = bound(runs.Runs[k]);
        if (!std::isfinite(runBound)) {
            return LargestDeflection(points, a, b);
        }
        if (runBound > firstBound) {
            first = k;
            firstBound = runBound;
        }
    }
    const ShearLinePoint* largest = nullptr;
    double magnitude = 0.0;
    const auto search = [&](std::size_t k) {
        const std::size_t end = std::min((k + 1) * kRunLength, points.size());
        for (std::size_t i = k * kRunLength; i < end; ++i) {
            const double f = std::fabs(a * points[i].Bending + b * points[i].Shear);
            // The first of equal ones, as the plain search in order keeps it.
            if (largest == nullptr || f > magnitude || (f == magnitude && &points[i] < largest)) {
                largest = &points[i];
                magnitude = f;
            }
        }
    };
    if (!runs.Runs.empty()) {
        search(first);
    }
    for (std::size_t k = 0; k < runs.Runs.size(); ++k) {
        // A run below the largest found holds no point that reaches it, not even one equal to it.
        if (k != first && !(bound(runs.Runs[k]) < magnitude)) {
            search(k);
        }
    }
    return largest;
}

}  // namespace balka
