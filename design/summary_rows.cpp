/*
 * Builds the summary rows of one calculated section, weighs them to find the governing check,
 * formats utilisations as percentages and names the checks and their parts. VisitSummaryRows walks
 * the section's records in the report's order and hands each row's facts to a callback.
 * SummaryRows gathers those facts into SummaryRow values with UtilisationOf. GoverningWeight folds
 * the same facts straight into a FlatWeight without building a row, and skips the rows that can
 * never weigh. GoverningRow picks the winner from a built list through WeightOf and Outweighs, so
 * the ratio rules in UtilisationOf and in the GoverningWeight lambda have to stay in step.
 */
#include "design/summary_rows.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "input/beam_parts.h"

namespace balka {

namespace {

// The web needs ribs above this slenderness.
constexpr double kWebSlendernessLimit = 50.0;
// Percentages from this up to the next carry a tenth.
constexpr double kTenthsFrom = 99.0;
constexpr double kTenthsBelow = 101.0;

// Gives |acting| / limit only for a pass or a failure against a positive limit, and only when the
// ratio lies on the verdict's side of 1. For example, acting -12 MPa against a limit of 15 with
// Pass gives 0.8, while the same values with Fail give nothing.
std::optional<double> UtilisationOf(double acting, const std::optional<double>& limit, VerdictState state) {
    // A limit that is not positive (an uplifting load can make one) no acting value could keep to.
    if ((state != VerdictState::Pass && state != VerdictState::Fail) || !limit || !(*limit > 0.0)) {
        return std::nullopt;
    }
    const double ratio = std::fabs(acting) / *limit;
    // A ratio on the other side of 1 than the verdict says nothing of the check.
    const bool agrees = state == VerdictState::Pass ? ratio <= 1.0 : ratio > 1.0;
    // An infinite or NaN ratio, from an infinite acting value for instance, gives nothing instead
    // of a number.
    return std::isfinite(ratio) && agrees ? std::optional<double>(ratio) : std::nullopt;
}

// Where a row stands besides its part: the overhang, the support, the span's hogging zone or the further
// load it is of, and whether a web's row holds only with stiffeners.
struct RowPlace {
    std::optional<OverhangSide> Overhang;
    std::optional<int> Support;
    // Points into the section's own record, so it is valid only while that section lives;
    // SummaryRows copies the zone into the row.
    const HoggingZone* Zone = nullptr;
    std::optional<std::size_t> Load;
    bool WithStiffeners = false;
    // The braced initialisers elsewhere give only five values, so this field stays nothing for
    // every row except a hole's (atHole).
    std::optional<std::size_t> Hole{};
};

// The state of a web's row: not checked where the catalogue gives no capacity for it.
VerdictState WebForceState(const WebForceRecord& record) {
    // A record with no Passed value becomes NotChecked, which both UtilisationOf and
    // GoverningWeight pass over.
    return record.Passed ? PassOrFail(*record.Passed) : VerdictState::NotChecked;
}

// Hands each row in turn to visit, in the order of the report, as its facts: check, part, part count, unit,
// acting value, limit, verdict and place. Nothing is built that the caller does not build, so a caller that
// wants one number of the rows makes no row at all. With WeighedOnly, the rows that can never weigh (the
// principal stresses and the uplift, never checked, and the web's slenderness, no utilisation) are passed
// over.
template <bool WeighedOnly = false, class Visit>
void VisitSummaryRows(const TCalculateSection& s, const DesignInput& input, Visit&& visit) {
    // Each per-span row is given the span count as its part count, so a beam with one span gets
    // PartCount 1 and its rows carry no label.
    const std::size_t spans = s.Spans.size();
    const RowPlace wholeBeam;
    const auto atSupport = [](int support) {
        return RowPlace{std::nullopt, support, nullptr, std::nullopt, false};
    };
    // acting, limit and state are callables indexed by span, so every check that goes by spans
    // shares one loop.
    const auto perSpan = [&](SummaryCheck check, std::string_view unit, auto acting, auto limit, auto state) {
        for (std::size_t i = 0; i < spans; ++i) {
            visit(check, i, spans, unit, acting(i), limit(i), state(i), wholeBeam);
        }
    };

    // Each check of the whole beam is a single row: part 0 of 1, with no place.
    visit(SummaryCheck::Tension, 0, 1, "МПа", s.TensionStress, std::optional<double>(s.Rp), TensionState(s),
          wholeBeam);
    perSpan(
        SummaryCheck::Stability, "МПа", [&](std::size_t i) { return s.Spans[i].StabilityStress; },
        [&](std::size_t) { return std::optional<double>(s.Rc); },
        [&](std::size_t i) { return StabilityState(s.Spans[i]); });
    // Part is the record's position in BottomFlange; the support's own number travels in the
    // place.
    const std::size_t supports = s.BottomFlange.size();
    for (std::size_t i = 0; i < supports; ++i) {
        const TBottomFlangeRecord& record = s.BottomFlange[i];
        visit(SummaryCheck::BottomFlange, i, supports, "МПа", record.StabilityStress,
              std::optional<double>(s.Rc), BottomFlangeState(record), atSupport(record.Support));
    }
    const std::size_t zones = s.SpanBottomFlange.size();
    for (std::size_t i = 0; i < zones; ++i) {
        const HoggingZoneRecord& record = s.SpanBottomFlange[i];
        // The zone is passed by address into s.SpanBottomFlange instead of as a copy, so
        // GoverningWeight copies nothing.
        visit(SummaryCheck::SpanBottomFlange, i, zones, "МПа", record.StabilityStress,
              std::optional<double>(s.Rc), SpanBottomFlangeState(record),
              RowPlace{std::nullopt, std::nullopt, &record.Zone, std::nullopt, false});
    }
    const std::size_t overhangs = s.Overhangs.size();
    const auto perOverhang = [&](SummaryCheck check, std::string_view unit, auto acting, auto limit,
                                 auto state) {
        for (std::size_t i = 0; i < overhangs; ++i) {
            const OverhangRecord& record = s.Overhangs[i];
            visit(check, i, overhangs, unit, acting(record), limit(record), state(record),
                  RowPlace{record.Side, std::nullopt, nullptr, std::nullopt, false});
        }
    };
    perOverhang(
        SummaryCheck::OverhangBottomFlange, "МПа", [](const OverhangRecord& r) { return r.StabilityStress; },
        [&](const OverhangRecord&) { return std::optional<double>(s.Rc); },
        [](const OverhangRecord& r) { return OverhangBottomFlangeState(r); });
    visit(SummaryCheck::WebShear, 0, 1, "МПа", s.WebShearStress, std::optional<double>(s.Rsr),
          WebShearState(s), wholeBeam);
    const std::size_t holes = s.Holes.size();
    const auto atHole = [](std::size_t i) {
        return RowPlace{std::nullopt, std::nullopt, nullptr, std::nullopt, false, i};
    };
    // All hole shear rows come before all hole flange rows, in the report's order, and both are
    // numbered by hole.
    for (std::size_t i = 0; i < holes; ++i) {
        const HoleRecord& record = s.Holes[i];
        visit(SummaryCheck::HoleShear, i, holes, "МПа", record.ShearStress,
              std::optional<double>(record.ShearLimit), PassOrFail(record.ShearPassed), atHole(i));
    }
    for (std::size_t i = 0; i < holes; ++i) {
        const HoleRecord& record = s.Holes[i];
        visit(SummaryCheck::HoleFlange, i, holes, "МПа", record.FlangeStress,
              std::optional<double>(record.FlangeLimit), PassOrFail(record.FlangePassed), atHole(i));
    }
    visit(SummaryCheck::WebBending, 0, 1, "МПа", s.WebBendingStress, std::optional<double>(s.Ri),
          WebBendingState(s), wholeBeam);
    visit(SummaryCheck::Glue, 0, 1, "МПа", s.GlueShearStress, std::optional<double>(s.Rglue), GlueState(s),
          wholeBeam);
    perSpan(
        SummaryCheck::Deflection, "мм", [&](std::size_t i) { return s.Spans[i].Deflection; },
        [&](std::size_t i) { return std::optional<double>(input.Spans.at(i).DeflectionLimit); },
        [&](std::size_t i) { return DeflectionState(s.Spans[i]); });
    perOverhang(
        SummaryCheck::OverhangDeflection, "мм", [](const OverhangRecord& r) { return r.Deflection; },
        [](const OverhangRecord& r) { return std::optional<double>(r.DeflectionLimit); },
        [](const OverhangRecord& r) { return OverhangDeflectionState(r); });
    perSpan(
        SummaryCheck::Vibration, "мм", [&](std::size_t i) { return s.Spans[i].VibDeflection; },
        [&](std::size_t i) { return std::optional<double>(input.Spans.at(i).VibDeflectionLimit); },
        [&](std::size_t i) { return VibrationState(s.Spans[i], input.VibrationCheck); });
    // WeighedOnly is a template argument, so the weighing pass leaves out the slenderness row,
    // which never has a utilisation.
    if (!WeighedOnly) {
        visit(SummaryCheck::WebStability, 0, 1, "-", s.WebSlenderness,
              std::optional<double>(kWebSlendernessLimit), WebStabilityState(s), wholeBeam);
    }
    // A count of zero leaves the loop empty when weighing.
    const std::size_t sections = WeighedOnly ? 0 : s.PrincipalSections.size();
    for (std::size_t i = 0; i < sections; ++i) {
        // With no limit and PrincipalStressState, UtilisationOf gives nothing, so these rows never
        // weigh.
        visit(SummaryCheck::PrincipalStress, i, sections, "МПа", s.PrincipalSections.at(i).PrincipalStress,
              std::optional<double>(), PrincipalStressState(), wholeBeam);
    }
    if (HasBearingRows(input)) {
        const std::size_t bearings = s.Bearing.size();
        for (std::size_t i = 0; i < bearings; ++i) {
            const BearingRecord& record = s.Bearing[i];
            // A bearing record without a stress is shown with 0.0 as its acting value.
            visit(SummaryCheck::Bearing, i, bearings, "МПа", record.Stress.value_or(0.0),
                  std::optional<double>(record.Resistance), BearingState(record), atSupport(record.Support));
        }
    }
    // The force an anchor must hold where the least reaction lifts the beam off; anchoring is not checked.
    const std::vector<LeastReactionResult>& least = input.LeastReactions;
    const auto lifts = [](const LeastReactionResult& reaction) { return reaction.Design < 0.0; };
    // The lifting supports are counted first so each uplift row knows its part count; the part
    // counts only lifting supports, while the support number is k + 1. Reactions +5, -3, +2, -1
    // give rows for supports 2 and 4, parts 0 and 1 of 2, with acting values 3 and 1.
    const auto uplifts = static_cast<std::size_t>(std::count_if(least.begin(), least.end(), lifts));
    std::size_t uplift = 0;
    // When weighing, the loop does not run at all, though the count above is still made.
    for (std::size_t k = 0; !WeighedOnly && k < least.size(); ++k) {
        if (lifts(least[k])) {
            visit(SummaryCheck::Uplift, uplift++, uplifts, "кгс", -least[k].Design, std::optional<double>(),
                  UpliftState(), atSupport(static_cast<int>(k + 1)));
        }
    }
    // Only records with a stress make rows, so the count and the part numbering skip the others
    // and stay contiguous.
    const std::size_t posts = static_cast<std::size_t>(
        std::count_if(s.PointBearing.begin(), s.PointBearing.end(),
                      [](const PointBearingRecord& record) { return record.Stress.has_value(); }));
    std::size_t post = 0;
    for (const PointBearingRecord& record : s.PointBearing) {
        if (record.Stress) {
            // A record with a stress but no Passed value is shown as Fail.
            visit(SummaryCheck::PointBearing, post++, posts, "МПа", *record.Stress,
                  std::optional<double>(record.Resistance), PassOrFail(record.Passed.value_or(false)),
                  RowPlace{std::nullopt, std::nullopt, nullptr, static_cast<std::size_t>(record.Load - 1),
                           false});
        }
    }
    const std::size_t webSupports = s.WebAtSupports.size();
    for (std::size_t i = 0; i < webSupports; ++i) {
        const WebForceRecord& record = s.WebAtSupports[i];
        // The limit comes from the record, and a record without one gives no utilisation.
        visit(SummaryCheck::WebAtSupport, i, webSupports, "кгс", record.Force, record.Limit(),
              WebForceState(record),
              RowPlace{std::nullopt, record.Number, nullptr, std::nullopt, record.Stiffeners});
    }
    const std::size_t loads = s.WebUnderLoads.size();
    for (std::size_t i = 0; i < loads; ++i) {
        const WebForceRecord& record = s.WebUnderLoads[i];
        visit(SummaryCheck::WebUnderLoad, i, loads, "кгс", record.Force, record.Limit(),
              WebForceState(record),
              RowPlace{std::nullopt, std::nullopt, nullptr, static_cast<std::size_t>(record.Number - 1),
                       record.Stiffeners});
    }
}

}  // namespace

std::vector<SummaryRow> SummaryRows(const TCalculateSection& s, const DesignInput& input) {
    std::vector<SummaryRow> rows;
    // The size is only a capacity hint; a wrong count costs a reallocation, not a wrong result.
    rows.reserve(6 + 3 * s.Spans.size() + s.BottomFlange.size() + s.SpanBottomFlange.size() +
                 2 * s.Holes.size() + 2 * s.Overhangs.size() + s.PrincipalSections.size() +
                 2 * s.Bearing.size() + s.PointBearing.size() + s.WebAtSupports.size() +
                 s.WebUnderLoads.size());
    VisitSummaryRows(s, input,
                     [&rows](SummaryCheck check, std::size_t part, std::size_t partCount,
                             std::string_view unit, double acting, const std::optional<double>& limit,
                             VerdictState state, const RowPlace& place) {
                         // Arrangement is left nothing here, and the zone is copied out of the
                         // section so the row owns it.
                         rows.push_back(SummaryRow{
                             check, part, partCount, unit, acting, limit, state,
                             UtilisationOf(acting, limit, state), std::nullopt, place.Overhang, place.Support,
                             place.Zone ? std::optional<HoggingZone>(*place.Zone) : std::nullopt, place.Load,
                             place.WithStiffeners, place.Hole});
                     });
    return rows;
}

std::optional<RowWeight> WeightOf(const SummaryRow& row) {
    // The web's slenderness never weighs, even when it fails.
    if (!IsUtilisation(row.Check)) {
        return std::nullopt;
    }
    const bool failed = row.State == VerdictState::Fail;
    // A row that did not fail and has no utilisation takes no part, while a failed row takes part
    // even without one.
    if (!failed && !row.Utilisation) {
        return std::nullopt;
    }
    return RowWeight{failed, row.Utilisation};
}

bool Outweighs(const RowWeight& a, const RowWeight& b) {
    if (a.Failed != b.Failed) {
        return a.Failed;
    }
    if (!a.Utilisation || !b.Utilisation) {
        // Only a failed row lacks a utilisation here; when both lack one they tie and neither
        // outweighs.
        return !a.Utilisation && b.Utilisation;  // only failed rows lack one
    }
    // For example, 0.95 against 0.95 plus 1e-10 is a tie, so the row already held stays.
    return *a.Utilisation > *b.Utilisation && !IsUtilisationTie(*a.Utilisation, *b.Utilisation);
}

std::optional<RowWeight> Heavier(const std::optional<RowWeight>& held,
                                 const std::optional<RowWeight>& other) {
    // On a tie, held is returned, which keeps the earlier row.
    return other && (!held || Outweighs(*other, *held)) ? other : held;
}

std::optional<RowWeight> GoverningWeight(const TCalculateSection& s, const DesignInput& input) {
    // This starts as not Present, so the first row that weighs becomes the governing one.
    FlatWeight governing;
    VisitSummaryRows<true>(
        s, input,
        [&governing](SummaryCheck, std::size_t, std::size_t, std::string_view, double acting,
                     const std::optional<double>& limit, VerdictState state, const RowPlace&) {
            // A check not needed or not performed weighs nothing; the rest as UtilisationOf and WeightOf
            // weigh it, held flat.
            if (state != VerdictState::Pass && state != VerdictState::Fail) {
                return;
            }
            const bool failed = state == VerdictState::Fail;
            // Once a failure is held, later passes are skipped before any division.
            if (!failed && governing.Present && governing.Failed) {
                return;  // a passing row never outweighs a failed one: no ratio to compute
            }
            // The default weight is Present only for a failure, which then has no utilisation; a
            // pass without a valid ratio stays absent, as WeightOf would make it.
            FlatWeight weight{failed, failed, false, 0.0};
            if (limit && *limit > 0.0) {
                const double ratio = std::fabs(acting) / *limit;
                // Same ratio rule as UtilisationOf: positive limit, finite ratio, and on the
                // verdict's side of 1.
                if (std::isfinite(ratio) && (failed ? ratio > 1.0 : ratio <= 1.0)) {
                    weight = FlatWeight{true, failed, true, ratio};
                }
            }
            KeepHeavier(governing, weight);
        });
    // Nothing when no row passed or failed with a weight.
    if (!governing.Present) {
        return std::nullopt;
    }
    return RowWeight{governing.Failed,
                     governing.HasUtilisation ? std::optional<double>(governing.Utilisation) : std::nullopt};
}

std::optional<std::size_t> GoverningRow(const std::vector<SummaryRow>& rows) {
    std::optional<std::size_t> governing;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<RowWeight> weight = WeightOf(rows[i]);
        // The held row's weight is recomputed from the list on each comparison; it exists because
        // governing is set only for rows that have a weight.
        if (weight && (!governing || Outweighs(*weight, *WeightOf(rows[*governing])))) {
            governing = i;
        }
    }
    return governing;
}

// Traces: 1.0004 gives 100.04, which rounds to 1000 tenths, is raised to 1001 and reads "100,1 %";
// 0.99996 reads "100,0 %"; 1.537 falls outside the band and reads "154 %".
std::string UtilisationPercent(double utilisation, char decimalSeparator) {
    const double percent = utilisation * 100.0;
    // Near the limit a tenth keeps the figure on its verdict's side: 99,6 %, 100,4 %. A figure that would
    // read 100,0 % for a failure reads 100,1 %; a pass never reads above 100,0 %.
    if (percent >= kTenthsFrom && percent < kTenthsBelow) {
        // Rounding to tenths can reach 1000 for a ratio just above 1 or just below it, so the
        // clamp below places the figure on the verdict's side of 100.
        double tenths = std::round(percent * 10.0);
        if (utilisation > 1.0) {
            tenths = std::max(tenths, 1001.0);
        } else {
            tenths = std::min(tenths, 1000.0);
        }
        // Integer division and remainder split the tenths, so 996 gives 99 and 6.
        const auto whole = static_cast<long long>(tenths) / 10;
        const auto tenth = static_cast<long long>(tenths) % 10;
        return std::to_string(whole) + decimalSeparator + std::to_string(tenth) + " %";
    }
    // llround rounds halves away from zero, so 36.5 % reads "37 %".
    return std::to_string(std::llround(percent)) + " %";
}

std::string_view FullCheckName(SummaryCheck check) {
    switch (check) {
        case SummaryCheck::Tension:
            return "Прочность растянутого пояса";
        case SummaryCheck::Stability:
            return "Устойчивость сжатого пояса";
        case SummaryCheck::BottomFlange:
            return "Устойчивость сжатого нижнего пояса";
        case SummaryCheck::SpanBottomFlange:
            return "Устойчивость сжатого нижнего пояса в пролете";
        case SummaryCheck::WebShear:
            return "Прочность стенки на срез";
        case SummaryCheck::HoleShear:
            return "Прочность стенки на срез у отверстия";
        case SummaryCheck::HoleFlange:
            return "Прочность поясов над отверстием";
        case SummaryCheck::WebBending:
            return "Прочность стенки на изгиб";
        case SummaryCheck::Glue:
            return "Прочность клеевого стыка стенки с полкой";
        case SummaryCheck::Deflection:
            return "Проверка по прогибам";
        case SummaryCheck::Vibration:
            return "Проверка по зыбкости";
        case SummaryCheck::WebStability:
            return "Проверка устойчивости стенки";
        case SummaryCheck::PrincipalStress:
            return "Главные растягивающие напряжения в стенке";
        case SummaryCheck::OverhangBottomFlange:
            return "Устойчивость сжатого нижнего пояса консоли";
        case SummaryCheck::OverhangDeflection:
            return "Проверка прогиба консоли";
        case SummaryCheck::Bearing:
            return "Смятие пояса на опоре";
        case SummaryCheck::PointBearing:
            return "Смятие верхнего пояса под сосредоточенной нагрузкой";
        case SummaryCheck::WebAtSupport:
            return "Несущая способность стенки на опоре";
        case SummaryCheck::WebUnderLoad:
            return "Несущая способность стенки под сосредоточенной нагрузкой";
        case SummaryCheck::Uplift:
            return "Отрыв от опоры";
    }
    // Reached only for a value outside the enumerators, and gives an empty name.
    return {};
}

std::string_view ShortCheckName(SummaryCheck check) {
    switch (check) {
        case SummaryCheck::Tension:
            return "Растянутый пояс";
        case SummaryCheck::Stability:
            return "Сжатый пояс";
        case SummaryCheck::BottomFlange:
            return "Сжатый нижний пояс";
        case SummaryCheck::SpanBottomFlange:
            return "Сжатый нижний пояс, пролет";
        case SummaryCheck::WebShear:
            return "Стенка на срез";
        case SummaryCheck::HoleShear:
            return "Отверстие: срез стенки";
        case SummaryCheck::HoleFlange:
            return "Отверстие: пояс над отверстием";
        case SummaryCheck::WebBending:
            return "Стенка на изгиб";
        case SummaryCheck::Glue:
            return "Клеевой шов";
        case SummaryCheck::Deflection:
            return "Прогибы";
        case SummaryCheck::Vibration:
            return "Зыбкость";
        case SummaryCheck::WebStability:
            return "Устойчивость стенки";
        case SummaryCheck::PrincipalStress:
            return "Главные растягивающие напряжения в стенке";
        case SummaryCheck::OverhangBottomFlange:
            return "Сжатый нижний пояс, консоль";
        case SummaryCheck::OverhangDeflection:
            return "Прогиб консоли";
        case SummaryCheck::Bearing:
            return "Опирание";
        case SummaryCheck::PointBearing:
            return "Смятие пояса под нагрузкой";
        case SummaryCheck::WebAtSupport:
            return "Стенка на опоре";
        case SummaryCheck::WebUnderLoad:
            return "Стенка под нагрузкой";
        case SummaryCheck::Uplift:
            return "Отрыв от опоры";
    }
    return {};
}

namespace {

std::string PartLabel(const SummaryRow& row, std::string_view spanWord, std::string_view supportWord,
                      std::string_view sectionWord, std::string_view overhangWord, std::string_view loadWord,
                      std::string_view holeWord) {
    // A row without a part label gets an empty string before any of the place fields are looked
    // at.
    if (!HasPartLabel(row)) {
        return {};
    }
    // The tests go from the most specific place to the least: hole, overhang, load, support, then
    // a section of the principal stresses, and a span last.
    if (row.Hole) {
        return std::string(holeWord) + std::to_string(*row.Hole + 1);
    }
    if (row.Overhang) {
        // The short form passes an empty overhang word, so it reads just "слева" or "справа".
        return std::string(overhangWord) + (*row.Overhang == OverhangSide::Left ? "слева" : "справа");
    }
    if (row.Load) {
        return std::string(loadWord) + std::to_string(*row.Load + 1);
    }
    if (row.Support) {
        return std::string(supportWord) + std::to_string(*row.Support);
    }
    if (row.Check == SummaryCheck::PrincipalStress) {
        return std::string(sectionWord) + std::to_string(row.Part + 1);
    }
    // A hogging zone's row names the zone's span; any other row names the span of its own index.
    return std::string(spanWord) + SpanLetter(row.Zone ? row.Zone->Span : row.Part);
}

}  // namespace

bool HasPartLabel(const SummaryRow& row) {
    // A whole-beam row with a single part has no label, while a row with any place is always
    // labelled.
    return row.PartCount >= 2 || row.Support.has_value() || row.Zone.has_value() ||
           row.Overhang.has_value() || row.Load.has_value() || row.Hole.has_value();
}

std::string FullPartLabel(const SummaryRow& row) {
    return PartLabel(row, "Пролет ", "Опора ", "Сечение ", "Консоль ", "Нагрузка ", "Отверстие ");
}

std::string ShortPartLabel(const SummaryRow& row) {
    return PartLabel(row, "Пр. ", "Оп. ", "Сеч. ", "", "Нагр. ", "Отв. ");
}

}  // namespace balka
