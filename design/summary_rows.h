#pragma once
// The rows of the summary of one check, shared by the conclusion's table and the compact summary of the
// main window: one row per check, and per span (or section of the beam) where the check goes by them.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/section_result.h"
#include "design/verdicts.h"
#include "input/design_input.h"

namespace balka {

enum class SummaryCheck {
    Tension,
    Stability,
    BottomFlange,      // over an intermediate support, when its restraint spacing is given
    SpanBottomFlange,  // over a hogging zone of a span, "Сжатый нижний пояс, пролет"
    WebShear,
    HoleShear,   // the web's shear beside a hole, "Отверстие: срез стенки"
    HoleFlange,  // the flanges across a hole, "Отверстие: пояс над отверстием"
    WebBending,
    Glue,
    Deflection,
    Vibration,
    WebStability,
    PrincipalStress,
    OverhangBottomFlange,  // the bottom flange of an overhang, "Сжатый нижний пояс, консоль"
    OverhangDeflection,  // the tip of an overhang, "Прогиб консоли"
    Bearing,             // crushing of the flange at a support, with a bearing length given or when strict
    PointBearing,        // crushing of the top flange under a point load whose post's width is given
    WebAtSupport,        // the web at each support, when the catalogue gives its capacity there
    WebUnderLoad,        // the web under each point load between the supports, when the catalogue gives it
    Uplift,  // a support the beam lifts off, "Отрыв от опоры": not the beam's to check
};

struct SummaryRow {
    SummaryCheck Check = SummaryCheck::Tension;
    // Index of the span (stability, deflection, vibration), of BottomFlange (the bottom flange over a
    // support), of Bearing (the support from the left), of Overhangs (the checks of an overhang) or of
    // PrincipalSections (principal stresses); 0 for the checks of the whole beam.
    std::size_t Part = 0;
    // Rows of this check: 1 for the whole beam and for a single span. Parts are labelled only when there
    // are several.
    std::size_t PartCount = 1;
    std::string_view Unit;
    double Acting = 0.0;
    std::optional<double> Limit;  // nothing where the limit is not known ("-")
    VerdictState State = VerdictState::Pass;
    // |Acting| / Limit for a check that was performed (passed or failed) against a positive limit, when
    // the ratio is a finite number on its verdict's side of 1 (at most 1 for a pass, above 1 for a
    // failure); nothing for a check not needed or not performed, or against a limit that is not
    // positive (no acting value keeps to it).
    std::optional<double> Utilisation{};
    // With the live load arranged unfavourably: the index of the arrangement this row comes from; nothing
    // for a check of the live load on every span only.
    std::optional<std::size_t> Arrangement{};
    // The overhang of an overhang's row; nothing for every other row.
    std::optional<OverhangSide> Overhang{};
    // The support's number from the left (from 1) of a row at a support: the bottom flange over it, the
    // bearing, the uplift, the web at it; nothing for every other row.
    std::optional<int> Support{};
    // The hogging zone of a span's bottom-flange row; nothing for every other row.
    std::optional<HoggingZone> Zone{};
    // The further load of a row under a point load (PointBearing, WebUnderLoad), from 0; nothing for every
    // other row.
    std::optional<std::size_t> Load{};
    // A row of the web that passes only with web stiffeners ("с ребрами жесткости").
    bool WithStiffeners = false;
    // The hole of a row of a hole in the web (HoleShear, HoleFlange), from 0; nothing for every other row.
    std::optional<std::size_t> Hole{};
};

// The rows in the order of the report: tension flange, stability per span, the bottom flange over each
// intermediate support when asked for, over each hogging zone of a span that is always checked and of each
// overhang, web shear, the web's shear beside each hole and the flanges across each hole, web bending, glue
// joint, deflection per span, the deflection of each overhang, vibration per span, web stability, principal
// stresses per section (one for a single span, two for two spans, four for three), with a bearing length
// given or in the strict reading the bearing at every support, every support the beam lifts off; then the top
// flange under each point load with its post's width given, the web at every support and the web under each
// point load between the supports, where the catalogue gives the web's capacity. Overhangs left first.
std::vector<SummaryRow> SummaryRows(const TCalculateSection& section, const DesignInput& input);

// What a row brings to the choice of the governing one: a failed check outweighs every check that did not
// fail; among failed checks, one without a utilisation (its limit is not positive: no section could keep
// to it) outweighs those with one; otherwise the larger utilisation, rows within 1e-9 (relative) of each
// other being a tie.
struct RowWeight {
    bool Failed = false;
    std::optional<double> Utilisation;
};
// Nothing for a row that neither failed nor has a utilisation: it takes no part.
std::optional<RowWeight> WeightOf(const SummaryRow& row);
// Whether a outweighs b; a tie does not.
bool Outweighs(const RowWeight& a, const RowWeight& b);
// other when it outweighs held (or held is nothing), else held.
std::optional<RowWeight> Heavier(const std::optional<RowWeight>& held, const std::optional<RowWeight>& other);

// The weight of the governing row of the section's SummaryRows; nothing when no row takes part. Makes no
// list: "Подбор" asks it of every section.
std::optional<RowWeight> GoverningWeight(const TCalculateSection& section, const DesignInput& input);

// The row that outweighs every other, the first of rows that tie; nothing when no row takes part. A row
// that failed governs whenever one does, with or without a utilisation.
std::optional<std::size_t> GoverningRow(const std::vector<SummaryRow>& rows);

// Two utilisations within 1e-9 of each other, relative to the larger, are a tie.
inline bool IsUtilisationTie(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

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

// In place of a utilisation that cannot be given, where a sentence names the row's utilisation.
inline constexpr std::string_view kUtilisationNotGiven = "не определено";

// Utilisation in percent rounded to the nearest whole, "154 %", "37 %"; from 99 % up to 101 % with a tenth,
// "99,6 %", "100,4 %", so that the figure never contradicts the verdict: a pass never reads above 100,0 %, a
// failure never 100,0 % or below.
std::string UtilisationPercent(double utilisation, char decimalSeparator);

// Whether the row's |acting| / limit is a utilisation that can govern: every check's but the web's
// slenderness, a ratio against the limit above which the web needs a check of its own.
inline bool IsUtilisation(SummaryCheck check) {
    return check != SummaryCheck::WebStability;
}

// "Прочность растянутого пояса" … as in the conclusion's table.
std::string_view FullCheckName(SummaryCheck check);
// "Растянутый пояс" … as in the compact summary.
std::string_view ShortCheckName(SummaryCheck check);

// Whether the row names its span, support, overhang, section, load or hole: when its check has several rows,
// and always for a row at a support, over a span's hogging zone, of an overhang, under a load or of a hole,
// which the scheme does not imply.
bool HasPartLabel(const SummaryRow& row);
// "Пролет А", "Опора 1", "Консоль слева", "Сечение 1", "Нагрузка 2" or "Отверстие 1"; empty without a part
// label.
std::string FullPartLabel(const SummaryRow& row);
// "Пр. А", "Оп. 1", "слева", "Сеч. 1", "Нагр. 2" or "Отв. 1"; empty without a part label.
std::string ShortPartLabel(const SummaryRow& row);

}  // namespace balka
