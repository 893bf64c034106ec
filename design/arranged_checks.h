#pragma once
// The checks of one catalogue section under every arrangement of the live load, as "Подбор" needs them: the
// verdicts and the weight of the governing summary row of each arrangement, without a record per
// arrangement. The section's design values and reduced geometry do not depend on where the live load lies,
// so they come once from the section calculated for the all-parts arrangement; each arrangement then adds
// only its acting values. Every value is computed as CalculateSection computes it, so the verdicts and the
// weights are exactly those of CalculateSection, KeepWorstVerdicts and GoverningWeight.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "design/hole_checks.h"
#include "design/load_arrangements.h"
#include "design/section_calculation.h"
#include "design/section_result.h"
#include "design/summary_rows.h"
#include "input/design_input.h"

namespace balka {

// Whether every arrangement's input holds the same factors, lengths, restraint spacings, limits and
// vibration deflections as allParts: those the section's properties, buckling factors, limits and
// vibration check are taken from. Only then may
// TArrangedChecks serve them.
// The same of one analysis.
bool SharesSectionData(const DesignInput& allParts, const DesignInput& other);
bool ArrangementsShareSectionData(const DesignInput& allParts,
                                  const std::vector<LoadArrangement>& arrangements);

// The bottom flange over an intermediate support as one analysis compresses it: held at points Spacing apart
// (m), under |M| (kgf·m) and the axial compression (kgf) of an inclined beam.
struct BottomFlangeDemand {
    double Spacing = 0.0;
    double Moment = 0.0;
    double Axial = 0.0;

    auto operator<=>(const BottomFlangeDemand&) const = default;
};

// The largest demands of analyses that share their section data: for each check, the value it compares
// with its limit at its largest over them. Every acting value grows with its demand, so a section fails a
// check under one of the analyses exactly when it fails that check under the envelope. The bottom flange
// over a support is the exception where the restraint spacing is each analysis's own hogging zone: its
// buckling factor does not grow steadily with the spacing, so every analysis keeps its pair.
struct DemandEnvelope {
    // A copy of the first analysis with the largest demands in place of its own: the largest moment and
    // shear of the beam and of each span, each span's largest long-term deflection (in the usual reading),
    // each overhang's largest long-term deflection and support moment (in magnitude), each support's design
    // reaction, each point load with its largest design value, each hogging zone's least moment; the support
    // moments in magnitude when the bottom flange's spacing is given, else the first analysis's; the largest
    // forces over each hole.
    DesignInput Input;
    // Per intermediate support, the demand of every analysis but the first, when the spacing is each
    // analysis's hogging zone; empty otherwise.
    std::vector<std::vector<BottomFlangeDemand>> BottomFlangePairs;
    // Per overhang, and per span in the strict reading, the EI- and GA-scaled deflections of every analysis
    // but the first (an overhang's tip, a span's shear line; KeepExtremeCorners): a deflection from bending
    // and shear does not grow with either alone.
    std::vector<std::vector<ShearLinePoint>> OverhangDeflectionPairs;
    std::vector<std::vector<ShearLinePoint>> SpanDeflectionPairs;
};
// analyses: at least one, all sharing the section data of the first (SharesSectionData) and horizontal (the
// flanges of an inclined beam weigh its moment and axial force together at each section, which no envelope
// of them keeps).
DemandEnvelope EnvelopeOf(const std::vector<const DesignInput*>& analyses);

// Keeps what the checks of one section share over the arrangements; each thread has its own.
class TArrangedChecks {
public:
    // section: calculated by CalculateSection for allParts.
    void Prepare(const TCalculateSection& section, const DesignInput& allParts);

    // The arrangement's checks of the prepared section: the weight of its governing row, as
    // GoverningWeight gives it for the section calculated under arrangement; with worst, its verdicts
    // folded into worst as KeepWorstVerdicts folds them. arrangement must share the section data of
    // allParts (ArrangementsShareSectionData).
    FlatWeight Check(const DesignInput& arrangement, TCalculateSection* worst) const;
    // Whether any check of the prepared section fails under the analysis, which shares the section data of
    // allParts; stops at the first failure.
    bool Fails(const DesignInput& analysis) const;
    // Whether the prepared section fails a check under any of the analyses of the envelope.
    bool Fails(const DemandEnvelope& envelope) const;
    // Whether the prepared section's bottom flange over a support under the demand fails, as
    // CheckBottomFlangeAt finds it.
    bool BottomFlangeFails(const BottomFlangeDemand& demand) const {
        return !BottomFlangeAt(demand.Spacing, demand.Moment, demand.Axial).Passed;
    }

private:
    struct SpanData {
        bool StabilityNeeded = false;
        double BucklingFactor = 0.0;  // φ
        double ShearTerm = 0.0;       // 1 + c · (h / l)²
        double DeflectionLimit = 0.0;
        // The vibration analysis does not depend on where the live load lies: its check is done once.
        bool VibrationPassed = false;
        FlatWeight VibrationWeight;
    };
    struct OverhangData {
        bool StabilityNeeded = false;
        double BucklingFactor = 0.0;
        double DeflectionLimit = 0.0;
    };
    // The deflection of the prepared section, mm: of an overhang's tip from its EI- and GA-scaled parts, as
    // CheckOverhangs sums them; of a span with shear where its shear line gives the largest.
    double TipDeflection(double unitDeflection, double unitShearDeflection,
                         double unitRotationShearDeflection) const;
    double SpanDeflectionWithShear(const std::vector<ShearLinePoint>& line,
                                   const ShearLineRuns* runs = nullptr) const;
    bool DeflectionHolds(double deflection, double limit) const;

    // The checks of Check; with VerdictOnly, the weight says only whether a check failed, and the walk
    // stops at the first failure.
    template <bool VerdictOnly>
    FlatWeight Weigh(const DesignInput& arrangement, TCalculateSection* worst) const;
    // The bottom flange over an intermediate support, held at points spacing apart (m) and compressed by
    // moment (kgf·m, in magnitude) and the axial compression (kgf), as CheckBottomFlangeAt checks it: whether
    // the check is needed, its stress and whether it passed.
    struct BottomFlangeVerdict {
        bool Needed = false;
        double Stress = 0.0;
        bool Passed = false;
    };
    BottomFlangeVerdict BottomFlangeAt(double spacing, double moment, double axial) const;

    const TCalculateSection* Section = nullptr;  // the prepared section
    bool Judged = false;                         // the catalogue did not refuse the row
    bool Sound = false;
    bool VibrationCheck = false;
    double Rp = 0.0;
    double Rc = 0.0;
    double Ri = 0.0;
    double Rsr = 0.0;
    double Rglue = 0.0;
    double HalfStaticMoment = 0.0;
    double FlangeStaticMoment = 0.0;
    double WebShearDivisor = 0.0;  // I_пр,ст · t_ст
    double GlueDivisor = 0.0;      // I_пр,ст · 2a
    double WebBendingLever = 0.0;
    double InertiaToWeb = 0.0;
    double DeflectionDivisor = 0.0;  // 0.7 · E_п,2 · I_пр,п
    bool Strict = false;
    double FlangeWidth = 0.0;
    BucklingConstants Buckling;
    std::vector<SpanData> Spans;
    bool BearingRows = false;  // a bearing length given or the strict reading
    // The point loads, by their index among the further loads, and whether the web under each has a row (a
    // load between the supports, the capacity under a load given).
    struct PointLoadData {
        std::size_t Index = 0;
        bool BetweenSupports = false;
    };
    std::vector<PointLoadData> PointLoads;
    std::vector<OverhangData> Overhangs;
    std::vector<HoleModel> Holes;  // one per hole: its checks whatever the forces
};

}  // namespace balka
