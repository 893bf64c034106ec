#pragma once
// The checks of one catalogue section under every arrangement of the live load, as "Подбор" needs them: the
// verdicts and the weight of the governing summary row of each arrangement, without a record per
// arrangement. The section's design values and reduced geometry do not depend on where the live load lies,
// so they come once from the section calculated for the all-parts arrangement; each arrangement then adds
// only its acting values. Every value is computed as CalculateSection computes it, so the verdicts and the
// weights are exactly those of CalculateSection, KeepWorstVerdicts and GoverningWeight.

#include <cstddef>
#include <optional>
#include <vector>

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

// The weight of a row (RowWeight, or nothing) held flat, so that folding thousands of them keeps to
// registers.
struct FlatWeight {
    bool Present = false;
    bool Failed = false;
    bool HasUtilisation = false;
    double Utilisation = 0.0;
};

// held becomes other when other outweighs it or held is nothing: Heavier, decided the same way.
inline void KeepHeavier(FlatWeight& held, const FlatWeight& other) {
    if (!other.Present) {
        return;
    }
    bool outweighs = !held.Present;
    if (!outweighs) {
        if (other.Failed != held.Failed) {
            outweighs = other.Failed;
        } else if (!other.HasUtilisation || !held.HasUtilisation) {
            outweighs = !other.HasUtilisation && held.HasUtilisation;
        } else {
            outweighs = other.Utilisation > held.Utilisation &&
                        !IsUtilisationTie(other.Utilisation, held.Utilisation);
        }
    }
    if (outweighs) {
        held = other;
    }
}

// Keeps what the checks of one section share over the arrangements; each thread has its own.
class TArrangedChecks {
public:
    // section: calculated by CalculateSection for allParts.
    void Prepare(const TCalculateSection& section, const DesignInput& allParts);

    // The arrangement's checks of the prepared section: the weight of its governing row, as
    // GoverningWeight gives it for the section calculated under arrangement; with worst, its verdicts
    // folded into worst as KeepWorstVerdicts folds them. arrangement must share the section data of
    // allParts (ArrangementsShareSectionData).
    // With stopAtFailure and no worst, it may stop at the first failed row: the weight then says only that
    // a check failed.
    FlatWeight Check(const DesignInput& arrangement, TCalculateSection* worst,
                     bool stopAtFailure = false) const;

private:
    struct SpanData {
        bool StabilityNeeded = false;
        double StabilityDivisor = 0.0;  // φ · W
        double ShearTerm = 0.0;         // 1 + c · (h / l)²
        double DeflectionLimit = 0.0;
        // The vibration analysis does not depend on where the live load lies: its check is done once.
        bool VibrationPassed = false;
        FlatWeight VibrationWeight;
    };
    struct OverhangData {
        bool StabilityNeeded = false;
        double StabilityDivisor = 0.0;
        double ShearTerm = 0.0;
        double DeflectionLimit = 0.0;
    };

    const TCalculateSection* Section = nullptr;  // the prepared section
    bool Judged = false;                         // the catalogue did not refuse the row
    bool Sound = false;
    bool VibrationCheck = false;
    double Rp = 0.0;
    double Rc = 0.0;
    double Ri = 0.0;
    double Rsr = 0.0;
    double Rglue = 0.0;
    double SectionModulus = 0.0;
    double HalfStaticMoment = 0.0;
    double FlangeStaticMoment = 0.0;
    double WebShearDivisor = 0.0;  // I_пр,ст · t_ст
    double GlueDivisor = 0.0;      // I_пр,ст · 2a
    double WebBendingLever = 0.0;
    double InertiaToWeb = 0.0;
    double DeflectionDivisor = 0.0;  // 0.7 · E_п,2 · I_пр,п
    FlatWeight WebStabilityWeight;
    std::vector<SpanData> Spans;
    bool BearingRows = false;  // a bearing length given or the strict reading
    std::vector<OverhangData> Overhangs;
};

}  // namespace balka
