#include "design/hole_places.h"

#include <algorithm>
#include <cmath>

#include "design/hole_checks.h"
#include "input/beam_parts.h"
#include "input/hole_validation.h"

namespace balka {

namespace {

// The chart's diameters: from the smallest up by the step, as far as the web leaves this much beside them.
constexpr double kSmallestChartDiameter = 50.0;
constexpr double kChartDiameterStep = 25.0;
constexpr double kChartWebLeft = 10.0;

// Centres are sampled this far apart, mm, before each change between passing and failing is found to the mm
// by bisection: the forces change smoothly between key points, and the stretches near supports and point
// loads, where they jump, are kept out of before any sampling.
constexpr int kChartSampleStep = 25;

// Whether a round hole of the model centred at x passes both rows under the largest forces of every analysis.
class RoundHoleTest {
public:
    RoundHoleTest(const HoleModel& model, double radius,
                  const std::vector<const std::vector<ForceSegment>*>& forces)
        : model_(model), radius_(radius), forces_(forces) {}

    bool Passes(int x) const {
        ForceMagnitudes largest;
        for (const std::vector<ForceSegment>* segments : forces_) {
            largest = Larger(largest, LargestForcesOver(*segments, x - radius_, x + radius_));
        }
        const HoleStresses stresses = HoleStressesOf(model_, largest);
        return ShearHolds(model_, stresses) && FlangeHolds(model_, stresses);
    }

private:
    const HoleModel& model_;
    double radius_;
    const std::vector<const std::vector<ForceSegment>*>& forces_;
};

// The passing centres of [lo, hi] (whole mm) as zones, appended to zones.
void AddPassingZones(const RoundHoleTest& test, int lo, int hi, std::vector<std::pair<int, int>>& zones) {
    // The last centre of a run of `passing` from `from`, the next sample `to` being the other outcome.
    const auto lastAlike = [&test](int from, int to, bool passing) {
        while (to - from > 1) {
            const int middle = from + (to - from) / 2;
            if (test.Passes(middle) == passing) {
                from = middle;
            } else {
                to = middle;
            }
        }
        return from;
    };
    int at = lo;
    bool passing = test.Passes(at);
    int zoneStart = at;
    while (at < hi) {
        const int next = std::min(at + kChartSampleStep, hi);
        const bool nextPassing = test.Passes(next);
        if (nextPassing != passing) {
            const int last = lastAlike(at, next, passing);
            if (passing) {
                zones.emplace_back(zoneStart, last);
            } else {
                zoneStart = last + 1;
            }
            passing = nextPassing;
        }
        at = next;
    }
    if (passing) {
        zones.emplace_back(zoneStart, hi);
    }
}

}  // namespace

std::vector<NearStretch> NearStretches(const DesignInput& input, double sectionHeight) {
    std::vector<NearStretch> stretches;
    for (const BearingStretch& bearing : BearingStretches(input)) {
        stretches.push_back({bearing.From - sectionHeight, bearing.To + sectionHeight, true,
                             static_cast<std::size_t>(bearing.Support - 1)});
    }
    for (std::size_t i = 0; i < input.ExtraLoads.size(); ++i) {
        const ExtraLoad& load = input.ExtraLoads[i];
        if (load.Type != ExtraLoadType::Point || load.OnSupport) {
            continue;
        }
        const double half = 500.0 * load.Width.value_or(0.0);
        stretches.push_back(
            {load.StartMm - half - sectionHeight, load.EndMm + half + sectionHeight, false, i});
    }
    std::sort(stretches.begin(), stretches.end(),
              [](const NearStretch& a, const NearStretch& b) { return a.From < b.From; });
    return stretches;
}

bool Overlaps(const NearStretch& near, double start, double end) {
    constexpr double kTouching = 1e-6;
    return start < near.To - kTouching && end > near.From + kTouching;
}

std::vector<double> ChartDiameters(double webHeight) {
    std::vector<double> diameters;
    for (double d = kSmallestChartDiameter; d <= webHeight - kChartWebLeft + 1e-9; d += kChartDiameterStep) {
        diameters.push_back(d);
    }
    return diameters;
}

std::vector<HoleChartRow> HoleChart(const TCalculateSection& section, const DesignInput& input,
                                    const std::vector<const std::vector<ForceSegment>*>& forces) {
    const std::vector<BeamPart> parts = BeamParts(input);
    const std::vector<NearStretch> near = NearStretches(input, section.Height);
    std::vector<HoleChartRow> chart;
    for (const double diameter : ChartDiameters(section.WebHeight)) {
        const double radius = diameter / 2.0;
        const HoleModel model = HoleModelOf(section, HoleOpening{-radius, radius, diameter, true});
        const RoundHoleTest test(model, radius, forces);
        HoleChartRow row{diameter, {}};
        for (const BeamPart& part : parts) {
            // The centres that keep the hole within the part and off every near stretch, whole mm.
            int lo = static_cast<int>(std::ceil(part.Start + radius - 1e-9));
            const int end = static_cast<int>(std::floor(part.End - radius + 1e-9));
            for (const NearStretch& stretch : near) {
                if (lo > end) {
                    break;
                }
                // A centre c keeps the hole off the stretch when c ≤ From − r or c ≥ To + r.
                const int before = static_cast<int>(std::floor(stretch.From - radius + 1e-9));
                const int after = static_cast<int>(std::ceil(stretch.To + radius - 1e-9));
                if (after <= lo) {
                    continue;
                }
                if (before >= lo) {
                    AddPassingZones(test, lo, std::min(before, end), row.Zones);
                }
                lo = std::max(lo, after);
            }
            if (lo <= end) {
                AddPassingZones(test, lo, end, row.Zones);
            }
        }
        chart.push_back(std::move(row));
    }
    return chart;
}

}  // namespace balka
