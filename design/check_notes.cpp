/*
 * Builds the engineering notes that go with a beam's check: each note states something the usual
 * reading of the check passes over, and may say whether it would change a verdict. CheckNotes is
 * the single entry point and calls each note builder in a fixed order; a builder returns nothing
 * when its case does not arise. Most builders only read the CheckResult, but LoadFactorNote
 * computes the check again with a raised factor (CheckOf), and ArrangementsNote analyses every
 * live-load arrangement with the chosen section. Both then compare those rows with the computed
 * ones through FailsWhatPassed to set VerdictChanges.
 */
#include "design/check_notes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "common/number_format.h"
#include "design/check_arithmetic.h"
#include "design/hole_places.h"
#include "design/local_checks.h"
#include "design/section_calculation.h"
#include "design/section_from_catalogue.h"
#include "input/beam_parts.h"
#include "input/run_analysis.h"

namespace balka {

namespace {

// Growth of a utilisation that a note on the arrangements passes over: 1 %.
constexpr double kNotableGrowth = 0.01;

// Every number in a note's text goes through FormatNumber with the caller's decimal separator, so
// notes read like the rest of the output.
std::string Number(double value, char separator) {
    return FormatNumber(value, separator);
}

// "«Клеевой шов»", "«Прогибы, пролет А»".
std::string RowName(const SummaryRow& row) {
    std::string name(ShortCheckName(row.Check));
    if (HasPartLabel(row)) {
        name += ", " + FullPartLabel(row);
    }
    return "«" + name + "»";
}

// Whether two rows check the same thing: a hogging zone's by its span, since a stricter reading may move
// its ends or add a zone; every other row by its part.
bool SameCheck(const SummaryRow& a, const SummaryRow& b) {
    // Rows of different check kinds, overhangs or supports never match, and neither does a row
    // with a hogging zone against one without.
    if (a.Check != b.Check || a.Overhang != b.Overhang || a.Support != b.Support ||
        a.Zone.has_value() != b.Zone.has_value()) {
        return false;
    }
    return a.Zone ? a.Zone->Span == b.Zone->Span : a.Part == b.Part;
}

// Whether stricter fails a check that does not fail as computed (or that the computation has no row for).
bool FailsWhatPassed(const std::vector<SummaryRow>& computed, const std::vector<SummaryRow>& stricter) {
    // Stricter rows that pass are ignored; a failing one counts only when no computed row for the
    // same check also failed. For example, glue at 95 % (pass) as computed and 103 % (fail)
    // stricter gives true; if glue already failed as computed, that row adds nothing.
    for (const SummaryRow& row : stricter) {
        if (row.State != VerdictState::Fail) {
            continue;
        }
        const bool failedAsComputed = std::any_of(
            computed.begin(), computed.end(),
            [&row](const SummaryRow& c) { return SameCheck(c, row) && c.State == VerdictState::Fail; });
        if (!failedAsComputed) {
            return true;
        }
    }
    return false;
}

// ", с γf = 1,05 наибольшее использование 103 % («Клеевой шов»)" of a stricter check.
std::string GoverningClause(const CheckResult& stricter, char separator) {
    // With no governing row the clause is empty, and LoadFactorNote then adds nothing after the
    // factor's text.
    if (!stricter.Governing) {
        return {};
    }
    // .at throws when Governing does not index Rows.
    const SummaryRow& row = stricter.Rows.at(*stricter.Governing);
    const std::string utilisation =
        row.Utilisation ? UtilisationPercent(*row.Utilisation, separator) : std::string(kUtilisationNotGiven);
    return "наибольшее использование " + utilisation + " (" + RowName(row) + ")";
}

// The check of a stricter form; nothing when it cannot be computed.
std::optional<CheckResult> CheckOf(const FormState& form, char separator, const SectionCatalog& catalog) {
    // The variant without notes is used, so computing a stricter check builds no notes of its own.
    // A refused form gives nothing, and the caller then leaves the note's text and VerdictChanges
    // as they were.
    DesignInput input;
    Outcome<CheckResult> outcome = CalculateCheckWithoutNotes(form, separator, catalog, input);
    if (auto* result = std::get_if<CheckResult>(&outcome)) {
        return std::move(*result);
    }
    return std::nullopt;
}

// One note per low factor. Its kind is chosen by whether the factor is permanent or live, and its
// text names the load: the area load when low.Load is empty, otherwise further load number
// *low.Load + 1 with its name when it has one. The verdict part comes from checking the form again
// with the factor raised to low.Lowest.
EngineeringNote LoadFactorNote(const CheckResult& result, const FormState& form, char separator,
                               const SectionCatalog& catalog, const LowLoadFactor& low) {
    const bool snow = form.FTemporaryLoad.Page == TemporaryLoadPage::Snow;
    EngineeringNote note;
    note.Kind = low.Permanent ? NoteKind::PermanentYfLow : NoteKind::LiveYfLow;
    note.Load = low.Load;
    const std::string load = low.Permanent ? "постоянной" : snow ? "снеговой" : "временной";
    std::string whose;
    if (low.Load) {
        // .at throws when the index lies outside the input's further loads. LowLoadFactors only
        // makes indices below the sizes of both load lists.
        const ExtraLoad& extra = result.Input.ExtraLoads.at(*low.Load);
        whose = " нагрузки " + std::to_string(*low.Load + 1) +
                (extra.Name.empty() ? "" : " «" + extra.Name + "»");
    }
    note.Text = "Коэффициент надежности по " + load + " нагрузке" + whose +
                " γf = " + Number(low.Factor, separator) +
                " меньше наименьшего по СП 20.13330.2011 значения " + Number(low.Lowest, separator);
    // A further permanent load also gets the timber value; the area live load (not snow) gets the
    // band of normative load its lowest factor was taken for, split at kLightLiveLoadBelow.
    if (low.Load && low.Permanent) {
        note.Text += " (для деревянных конструкций " + Number(kLowestPermanentYf, separator) + ")";
    } else if (!low.Load && !low.Permanent && !snow) {
        note.Text +=
            result.Input.TempLoadValue < kLightLiveLoadBelow
                ? " для нормативной нагрузки менее " + Number(kLightLiveLoadBelow, separator) + " кгс/м²"
                : " для нормативной нагрузки " + Number(kLightLiveLoadBelow, separator) + " кгс/м² и более";
    }
    // When the raised form cannot be computed, the note keeps only the factor text and its closing
    // full stop.
    if (const std::optional<CheckResult> stricter =
            CheckOf(WithLowestFactor(form, low, separator), separator, catalog)) {
        note.VerdictChanges = FailsWhatPassed(result.Rows, stricter->Rows);
        const std::string clause = GoverningClause(*stricter, separator);
        if (!clause.empty()) {
            note.Text += "; с γf = " + Number(low.Lowest, separator) + " " + clause;
        }
    }
    note.Text += ".";
    return note;
}

std::optional<EngineeringNote> ArrangementsNote(const CheckResult& result, const FormState& form,
                                                char separator, const SectionCatalog& catalog) {
    // The note is skipped when live-load patterns are already checked, under the strict reading,
    // or when fewer than two parts can be loaded.
    if (form.CBLiveLoadPatterns || form.CBStrict || LoadablePartCount(result.Input) < 2) {
        return std::nullopt;
    }
    // Without the chosen section in the catalogue there is nothing to check the arrangements with,
    // so no note.
    const TMarka* row = FindChosenSection(catalog, form.CBBeamSet, form.CBBeamMarka);
    if (row == nullptr) {
        return std::nullopt;
    }
    // Their rows in the usual reading weigh no shear line.
    Outcome<std::vector<LoadArrangement>> analysed =
        AnalyseArrangements(form, result.Input, EveryLiveLoadArrangement(result.Input),
                            AnalysisDetail::WithoutDiagramOrShearLine);
    // A refused analysis and an empty list of arrangements both end here with no note.
    auto* arrangements = std::get_if<std::vector<LoadArrangement>>(&analysed);
    if (arrangements == nullptr || arrangements->empty()) {
        return std::nullopt;
    }
    // The arranged rows are compared below with result.Rows index by index, so the two lists are
    // taken to line up row for row.
    CheckArrangements(*arrangements, SectionForCheck(*row, result.Input.Spans.size()), form);
    const std::vector<SummaryRow> arranged = GoverningSummaryRows(*arrangements);
    std::optional<std::size_t> grown;
    double largest = 0.0;
    // Only the length both lists share is walked. A row is skipped when either utilisation is
    // missing or the earlier one is not positive; NaN also fails the > 0 test, which keeps the
    // division defined.
    for (std::size_t i = 0; i < result.Rows.size() && i < arranged.size(); ++i) {
        const SummaryRow& before = result.Rows[i];
        const SummaryRow& after = arranged[i];
        if (!before.Utilisation || !after.Utilisation || !(*before.Utilisation > 0.0)) {
            continue;
        }
        const double growth = *after.Utilisation / *before.Utilisation - 1.0;
        // Of the notable growths the largest relative one is kept; ties keep the first. For
        // example, 0.80 → 0.90 is a growth of 0.125 and beats 0.50 → 0.55 at 0.10.
        if (IsNotableGrowth(*before.Utilisation, *after.Utilisation) && growth > largest) {
            largest = growth;
            grown = i;
        }
    }
    if (!grown) {
        return std::nullopt;
    }
    const SummaryRow& before = result.Rows[*grown];
    const SummaryRow& after = arranged[*grown];
    EngineeringNote note;
    note.Kind = NoteKind::Arrangements;
    // The arrangement's place comes from the arranged row, defaulting to the first arrangement;
    // .at throws if that index is out of range.
    note.Text = "Неблагоприятное расположение временной нагрузки не проверялось: при временной нагрузке " +
                ArrangementPlace(arrangements->at(after.Arrangement.value_or(0))) + " использование " +
                RowName(before) + " растет с " + UtilisationPercent(*before.Utilisation, separator) + " до " +
                UtilisationPercent(*after.Utilisation, separator) + ".";
    // VerdictChanges looks at every arranged row, not only the one the text names.
    note.VerdictChanges = FailsWhatPassed(result.Rows, arranged);
    return note;
}

// The largest |M| and axial compression over each intermediate support among the result's analyses.
std::vector<FlangeForces> SupportForces(const CheckResult& result) {
    // One entry per intermediate support, one fewer than the spans. The only caller,
    // BottomFlangeNote, first makes sure there are at least two spans.
    std::vector<FlangeForces> forces(result.Input.Spans.size() - 1);
    const auto take = [&forces](const DesignInput& input) {
        for (std::size_t k = 0; k < forces.size(); ++k) {
            // Support index k + 1 counted from zero is the k-th intermediate support. The maxima
            // start at 0, so negative moments and tensions leave an entry at zero.
            forces[k].Moment = std::max(forces[k].Moment, BottomFlangeMoment(input, k + 1));
            forces[k].Axial = std::max(forces[k].Axial, SupportAxial(input, k + 1));
        }
    };
    // The largest values come from the base analysis and from every load arrangement the result
    // carries.
    take(result.Input);
    for (const LoadArrangement& arrangement : result.Arrangements) {
        take(arrangement.Input);
    }
    return forces;
}

// Only continuous beams (two or more spans) get this note, and only when no bottom fixing length
// is given and the reading is not strict. Span lengths are in mm and are turned into metres; the
// longest span caps the restraint spacing searched for.
std::optional<EngineeringNote> BottomFlangeNote(const CheckResult& result, char separator) {
    const DesignInput& input = result.Input;
    if (input.Spans.size() < 2 || input.BottomFixingLength || input.Strict) {
        return std::nullopt;
    }
    const std::vector<FlangeForces> forces = SupportForces(result);
    double longest = 0.0;
    for (const TSpan& span : input.Spans) {
        longest = std::max(longest, span.Length / 1000.0);
    }
    EngineeringNote note;
    note.Kind = NoteKind::BottomFlange;
    note.Text = "Устойчивость сжатого нижнего пояса над промежуточными опорами не проверялась: ";
    const std::optional<double> spacing = LargestBottomRestraintSpacing(result.Section, forces, longest);
    // No spacing means even 0.01 m fails; a spacing equal to the longest span means the full cap
    // passed.
    if (!spacing) {
        note.Text += "она не обеспечена даже при раскреплениях нижнего пояса через 0,01 м";
    } else if (*spacing >= longest) {
        note.Text += "она обеспечена при любом шаге раскреплений нижнего пояса";
    } else {
        note.Text +=
            "раскрепления нижнего пояса нужны не реже чем через " + Number(*spacing, separator) + " м";
    }
    // The strict reading checks it over the hogging zone of each analysis, with that analysis's moment.
    std::vector<const DesignInput*> analyses{&input};
    // The base input is followed by the arrangements from the second one on; the first arrangement
    // is left out of this list.
    for (std::size_t k = 1; k < result.Arrangements.size(); ++k) {
        analyses.push_back(&result.Arrangements[k].Input);
    }
    for (const DesignInput* analysis : analyses) {
        // Once a failing zone has set VerdictChanges the search stops. When the section carries a
        // fault, VerdictChanges stays false and every failing zone is appended.
        for (std::size_t k = 0; k < analysis->HoggingZones.size() && !note.VerdictChanges; ++k) {
            const double zone = analysis->HoggingZones[k];
            // The intermediate supports are the second and the following from the left.
            const int support = static_cast<int>(k + 2);
            if (!CheckBottomFlangeAt(result.Section, support, zone, BottomFlangeMoment(*analysis, k + 1),
                                     SupportAxial(*analysis, k + 1))
                     .StabilityPassed) {
                note.VerdictChanges = result.Section.Fault.empty();
                note.Text += "; без них на длине зоны отрицательных моментов " + Number(zone, separator) +
                             " м у промежуточной опоры " + std::to_string(support) + " проверка не проходит";
            }
        }
    }
    note.Text += ".";
    return note;
}

// The first row of the given check kind, or null when the rows hold none.
const SummaryRow* FindRow(const std::vector<SummaryRow>& rows, SummaryCheck check) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [check](const SummaryRow& row) { return row.Check == check; });
    return found == rows.end() ? nullptr : &*found;
}

// The note appears only outside the strict reading, when the glue joint factor is below 1 and a
// glue row with a limit exists.
std::optional<EngineeringNote> GlueNote(const CheckResult& result, char separator) {
    const DesignInput& input = result.Input;
    const double factor = GlueJointFactor(input);
    const SummaryRow* row = FindRow(result.Rows, SummaryCheck::Glue);
    if (input.Strict || !(factor < 1.0) || row == nullptr || !row->Limit) {
        return std::nullopt;
    }
    // For example, RglueNorm 1.5 MPa and factor 0.8 give a strict limit of 1.2 MPa. An acting 1.3
    // MPa is then 108 %, and the verdict changes if the row had passed.
    const double strictLimit = result.Section.RglueNorm * factor;
    const double strictUtilisation = std::fabs(row->Acting) / strictLimit;
    EngineeringNote note;
    note.Kind = NoteKind::GlueFactors;
    note.VerdictChanges = row->State == VerdictState::Pass && row->Acting > strictLimit;
    const std::string checked = row->Utilisation ? UtilisationPercent(*row->Utilisation, separator)
                                                 : std::string(kUtilisationNotGiven);
    note.Text =
        "Расчетное сопротивление клеевого шва принято без коэффициентов m_в·m_т·m_д,1; с ними (R_кл,ср = " +
        Number(result.Section.RglueNorm, separator) + "·" + Number(factor, separator) + " = " +
        Number(strictLimit, separator) + " МПа) использование клеевого шва " +
        UtilisationPercent(strictUtilisation, separator) + " вместо " + checked + ".";
    return note;
}

std::optional<EngineeringNote> WebGrooveNote(const CheckResult& result, char separator) {
    const SummaryRow* row = FindRow(result.Rows, SummaryCheck::WebBending);
    const TCalculateSection& s = result.Section;
    // A web height that is not positive (or NaN) gives no note, which also keeps the division
    // above defined.
    if (result.Input.Strict || row == nullptr || !row->Limit || !(s.WebHeight > 0.0)) {
        return std::nullopt;
    }
    // The edge stress is scaled linearly from the web's middle to the groove's bottom. With
    // WebHeight 200 mm and GrooveDepth 10 mm the factor is 110/100, so 10 MPa at the edge becomes
    // 11 MPa.
    const double atGroove = row->Acting * (s.WebHeight / 2.0 + s.GrooveDepth) / (s.WebHeight / 2.0);
    // The note is made only when the groove stress exceeds the limit on a row that passed, so
    // VerdictChanges is always true here.
    if (!(atGroove > *row->Limit) || row->State != VerdictState::Pass) {
        return std::nullopt;
    }
    EngineeringNote note;
    note.Kind = NoteKind::WebGroove;
    note.VerdictChanges = true;
    note.Text = "Напряжение изгиба стенки у дна паза σ = " + Number(atGroove, separator) +
                " МПа больше R_и = " + Number(*row->Limit, separator) +
                " МПа (в расчете напряжение взято у кромки стенки: " + Number(row->Acting, separator) +
                " МПа).";
    return note;
}

std::optional<EngineeringNote> BearingNote(const CheckResult& result) {
    // Only when the input gives no bearing lengths and the result still carries required ones.
    if (!result.Input.Bearing.empty() || result.Bearing.empty()) {
        return std::nullopt;
    }
    EngineeringNote note;
    note.Kind = NoteKind::Bearing;
    note.Text = "Длина опирания не задана; требуемая длина опирания: ";
    for (std::size_t k = 0; k < result.Bearing.size(); ++k) {
        note.Text +=
            (k == 0 ? "" : ", ") + std::string("опора ") + std::to_string(k + 1) + " — " +
            std::to_string(static_cast<long long>(std::ceil(result.Bearing[k].RequiredLength - 1e-9))) +
            " мм";
    }
    note.Text += ".";
    return note;
}

// A whole number of kgf, as the notes give forces.
std::string Kgf(double force, char separator) {
    // Forces are rounded to the nearest whole kgf before formatting.
    return Number(std::round(force), separator) + " кгс";
}

// A length a post or a support needs, whole mm rounded up: a shorter one would not do.
std::string RequiredMillimetres(double length) {
    return std::to_string(static_cast<long long>(std::ceil(length - 1e-9))) + " мм";
}

std::optional<EngineeringNote> PointBearingNote(const CheckResult& result) {
    std::string needed;
    for (const PointBearingRecord& record : result.Section.PointBearing) {
        // Only point loads with no bearing width given and a positive required width are listed.
        // record.Load is printed as it stands, without adding one.
        if (!record.Length && record.RequiredLength > 0.0) {
            needed += (needed.empty() ? "" : ", ") + std::string("нагрузка ") + std::to_string(record.Load) +
                      " — " + RequiredMillimetres(record.RequiredLength);
        }
    }
    if (needed.empty()) {
        return std::nullopt;
    }
    EngineeringNote note;
    note.Kind = NoteKind::PointBearing;
    note.Text =
        "Ширина опирания сосредоточенной нагрузки на верхний пояс не задана, смятие пояса под ней не "
        "проверено; требуемая ширина стойки или опорной пластины вдоль балки: " +
        needed + ".";
    return note;
}

// "2000 кгс" or "не задана".
std::string Capacity(const std::optional<double>& capacity, char separator) {
    return capacity ? Kgf(*capacity, separator) : std::string("не задана");
}

std::optional<EngineeringNote> StiffenersNote(const CheckResult& result, char separator) {
    const TCalculateSection& s = result.Section;
    std::string where;
    for (const SummaryRow& row : result.Rows) {
        // Each flagged row looks up its record by Part, among the supports or the loads by its
        // kind; a Part beyond those records is skipped.
        if (!row.WithStiffeners) {
            continue;
        }
        const bool support = row.Check == SummaryCheck::WebAtSupport;
        const std::vector<WebForceRecord>& records = support ? s.WebAtSupports : s.WebUnderLoads;
        if (row.Part >= records.size()) {
            continue;
        }
        const WebForceRecord& record = records[row.Part];
        where += (where.empty() ? "" : "; ") + std::string(support ? "опора " : "нагрузка ") +
                 std::to_string(record.Number) + " — " + Kgf(row.Acting, separator) + " (без ребер " +
                 Capacity(record.Capacity, separator) + ", с ребрами " +
                 Capacity(record.StiffenedCapacity, separator) + ")";
    }
    if (where.empty()) {
        return std::nullopt;
    }
    EngineeringNote note;
    note.Kind = NoteKind::Stiffeners;
    note.Text = "Стенка воспринимает силу только с ребрами жесткости, их нужно поставить: " + where + ".";
    return note;
}

std::optional<EngineeringNote> WebBearingNote(const CheckResult& result, char separator) {
    const DesignInput& input = result.Input;
    const WebCapacities& web = result.Section.Web;
    const std::size_t supports = result.Reactions.size();
    std::optional<std::size_t> reaction;
    for (std::size_t k = 0; k < supports; ++k) {
        // A support is a candidate only when neither a plain nor a stiffened capacity is given for
        // it and its design reaction is positive. The largest one wins, and ties keep the earlier
        // support.
        const bool given = SupportCapacity(web, k, supports) || StiffenedSupportCapacity(web, k, supports);
        if (!given && result.Reactions[k].Design > 0.0 &&
            (!reaction || result.Reactions[k].Design > result.Reactions[*reaction].Design)) {
            reaction = k;
        }
    }
    std::optional<std::size_t> load;
    // Point loads are looked at only when the catalogue gives no point-load capacity at all. Loads
    // that stand on a support, or whose design value is not positive, are passed over.
    if (!HasPointLoadCapacity(web)) {
        for (std::size_t i = 0; i < input.ExtraLoads.size(); ++i) {
            const ExtraLoad& extra = input.ExtraLoads[i];
            if (extra.Type == ExtraLoadType::Point && !StandsOnSupport(extra, input) &&
                DesignPointLoad(extra) > 0.0 &&
                (!load || DesignPointLoad(extra) > DesignPointLoad(input.ExtraLoads[*load]))) {
                load = i;
            }
        }
    }
    // With neither a support nor a load to name there is no note. Numbers in the text are
    // one-based.
    if (!reaction && !load) {
        return std::nullopt;
    }
    std::string forces;
    if (reaction) {
        forces = "наибольшая опорная реакция — " + Kgf(result.Reactions[*reaction].Design, separator) +
                 " (опора " + std::to_string(*reaction + 1) + ")";
    }
    if (load) {
        forces += (forces.empty() ? "" : ", ") + std::string("наибольшая сосредоточенная нагрузка — ") +
                  Kgf(DesignPointLoad(input.ExtraLoads[*load]), separator) + " (нагрузка " +
                  std::to_string(*load + 1) + ")";
    }
    EngineeringNote note;
    note.Kind = NoteKind::WebBearing;
    note.Text =
        "В сортаменте нет несущей способности стенки для сил, которые она передает с пояса на пояс, и "
        "стенка на них не проверена: " +
        forces + ".";
    return note;
}

// For every span, the strict reading's deflection (bending and the shear line of the whole beam) with the
// largest magnitude over the result's analyses.
std::vector<double> StrictSpanDeflections(const CheckResult& result) {
    // Per span, the strict deflection is the bending along the shear line plus the shear
    // deflection, taking the largest magnitude. A NaN replaces any value and is then never
    // replaced, since no magnitude compares greater than NaN.
    std::vector<double> largest(result.Section.Spans.size(), 0.0);
    const auto take = [&largest](const TCalculateSection& section) {
        // Bounded by both span lists, so an analysis with fewer spans leaves the remaining entries
        // as they were.
        for (std::size_t i = 0; i < largest.size() && i < section.Spans.size(); ++i) {
            const double f = section.Spans[i].ShearLineBending + section.Spans[i].ShearDeflection;
            if (std::fabs(f) > std::fabs(largest[i]) || std::isnan(f)) {
                largest[i] = f;
            }
        }
    };
    take(result.Section);
    for (const LoadArrangement& arrangement : result.Arrangements) {
        take(arrangement.Section);
    }
    return largest;
}

std::optional<EngineeringNote> DeflectionShearNote(const CheckResult& result, char separator) {
    if (result.Input.Strict) {
        return std::nullopt;
    }
    const std::vector<double> strict = StrictSpanDeflections(result);
    EngineeringNote note;
    note.Kind = NoteKind::DeflectionShear;
    std::string rows;
    for (const SummaryRow& row : result.Rows) {
        if (row.Check != SummaryCheck::Deflection || row.Part >= strict.size()) {
            continue;
        }
        const double f = strict[row.Part];
        // A deflection row is listed only when the strict magnitude exceeds the computed one by
        // more than the kNotableDeflectionRaise share.
        if (!(std::fabs(f) > std::fabs(row.Acting) * (1.0 + kNotableDeflectionRaise))) {
            continue;
        }
        rows += (rows.empty() ? "" : "; ") + RowName(row) + " — " + Number(f, separator) + " мм вместо " +
                Number(row.Acting, separator) + " мм";
        if (row.Limit) {
            rows += " (предельный " + Number(*row.Limit, separator) + " мм)";
            // Written as !(<=) so that a NaN deflection counts as failing. For example, a limit of
            // 20 mm, 18 mm as computed (pass) and 21 mm strict changes the verdict.
            const bool fails = !(std::fabs(f) <= *row.Limit);
            note.VerdictChanges = note.VerdictChanges || (row.State == VerdictState::Pass && fails);
        }
    }
    if (rows.empty()) {
        return std::nullopt;
    }
    note.Text =
        "Член формулы 55 СП 64.13330.2011, учитывающий сдвиг, точен для однопролетной балки под равномерной "
        "нагрузкой; с деформациями сдвига по всей длине пролета (жесткость на сдвиг GA_ef = " +
        Number(check_arithmetic::kShearStiffnessFactor, separator) + "·EI/(c·h²)) прогиб больше: " + rows +
        ".";
    return note;
}

std::optional<EngineeringNote> UpliftNote(const CheckResult& result, char separator) {
    std::string supports;
    for (const ReactionRow& row : result.Reactions) {
        // Only supports whose least design reaction is negative are listed; that value's sign is
        // flipped to give the uplift force.
        if (!(row.Least < 0.0)) {
            continue;
        }
        supports += (supports.empty() ? "" : "; ") + std::string("опора ") + std::to_string(row.Support) +
                    " — наименьшая расчетная реакция " + Number(row.Least, separator) + " кгс (" +
                    LeastCombinationPlace(row.LeastFrom, result.Input, separator) + "), отрывающее усилие " +
                    Number(-row.Least, separator) + " кгс";
        // On an inclined beam the reaction acts along the normal; its vertical share is divided by
        // CosAngle. For example, -300 kgf with CosAngle 0.9 gives about 333 kgf.
        if (result.Input.Inclined) {
            supports += " по нормали к оси балки, вертикальная составляющая " +
                        Number(-row.Least / result.Input.CosAngle, separator) + " кгс";
        }
    }
    if (supports.empty()) {
        return std::nullopt;
    }
    EngineeringNote note;
    note.Kind = NoteKind::Uplift;
    note.Text =
        "Балка отрывается от опор, крепление к которым должно воспринять отрывающее усилие (анкеровка "
        "в расчете балки не проверяется): " +
        supports + ".";
    return note;
}

// The holes whose edge comes nearer than the section's height to a support's face (support) or to a point
// load's edge: "отверстие 1 — опора 2, отверстие 3 — опора 3".
std::optional<EngineeringNote> HoleNearNote(const CheckResult& result, bool support, char separator) {
    // Each hole is tested against every stretch of the wanted kind, so one hole can be listed with
    // several supports or loads. Holes and stretches are numbered from one in the text.
    const std::vector<NearStretch> near = NearStretches(result.Input, result.Section.Height);
    std::string listed;
    for (std::size_t i = 0; i < result.Input.Holes.size(); ++i) {
        const Hole& hole = result.Input.Holes[i];
        for (const NearStretch& stretch : near) {
            if (stretch.Support == support && Overlaps(stretch, hole.Start(), hole.End())) {
                listed += (listed.empty() ? "" : ", ") + std::string("отверстие ") + std::to_string(i + 1) +
                          (support ? " — опора " : " — нагрузка ") + std::to_string(stretch.Index + 1);
            }
        }
    }
    if (listed.empty()) {
        return std::nullopt;
    }
    const std::string height = "h = " + Number(result.Section.Height, separator) + " мм";
    EngineeringNote note;
    note.Kind = support ? NoteKind::HoleNearSupport : NoteKind::HoleNearLoad;
    note.Text = support ? "Край отверстия ближе высоты сечения (" + height + ") к грани опоры: " + listed +
                              ". Здесь стенка передает опорную реакцию, и проверка отверстия на срез и изгиб "
                              "поясов этого не учитывает; отодвиньте отверстие от опоры."
                        : "Край отверстия ближе высоты сечения (" + height +
                              ") к краю сосредоточенной нагрузки: " + listed +
                              ". Здесь стенка передает нагрузку, и проверка отверстия на срез и изгиб поясов "
                              "этого не учитывает; отодвиньте отверстие от нагрузки.";
    return note;
}

// The groups of holes whose clear distance is below twice the larger one's size: each checked as one opening.
std::optional<EngineeringNote> HolesCloseNote(const CheckResult& result, char separator) {
    std::string listed;
    for (std::size_t i = 0; i < result.Input.Holes.size(); ++i) {
        const Hole& hole = result.Input.Holes[i];
        // Hole.Group holds zero-based indices, and the group is listed once, at its first member.
        // Its width and height are those of the combined opening.
        if (hole.Group.empty() || hole.Group.front() != i) {
            continue;  // alone, or named with the first of its group
        }
        std::string numbers;
        for (const std::size_t j : hole.Group) {
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(j + 1);
        }
        listed += (listed.empty() ? "" : "; ") + std::string("отверстия ") + numbers +
                  " — как одно отверстие шириной " +
                  Number(hole.Opening.End - hole.Opening.Start, separator) + " мм и высотой " +
                  Number(hole.Opening.Depth, separator) + " мм";
    }
    if (listed.empty()) {
        return std::nullopt;
    }
    EngineeringNote note;
    note.Kind = NoteKind::HolesClose;
    note.Text =
        "Отверстия стоят друг от друга в свету ближе двух размеров большего из них и проверены вместе: " +
        listed + ".";
    return note;
}

}  // namespace

// Both kinds are walked, permanent first and then live. For each kind the area load's factor is
// compared with its lowest, which for live load depends on the normative value and on snow. The
// order of the result is therefore permanent area, permanent further loads, live area, live
// further loads.
std::vector<LowLoadFactor> LowLoadFactors(const DesignInput& input, const FormState& form) {
    const bool snow = form.FTemporaryLoad.Page == TemporaryLoadPage::Snow;
    std::vector<LowLoadFactor> low;
    for (const bool permanent : {true, false}) {
        const double area = permanent ? input.ConstLoadYf : input.TempLoadYf;
        const double areaLowest = permanent ? kLowestPermanentYf : LowestLiveYf(input.TempLoadValue, snow);
        if (area < areaLowest) {
            low.push_back({permanent, std::nullopt, area, areaLowest});
        }
        // A further load without a factor of its own takes the area load's, whose note raises it too.
        const double lowest = permanent ? kLowestFurtherPermanentYf : snow ? kLowestSnowYf : kLowestLiveYf;
        // A further load is flagged only when the form gives it a factor of its own (non-empty
        // text), its value is not zero and that factor is below the further-load lowest. The loop
        // runs over the loads both the input and the form hold.
        for (std::size_t i = 0; i < input.ExtraLoads.size() && i < form.ExtraLoads.size(); ++i) {
            const ExtraLoad& load = input.ExtraLoads[i];
            const bool given =
                !(permanent ? form.ExtraLoads[i].PermanentYf : form.ExtraLoads[i].LiveYf).empty();
            const double factor = permanent ? load.PermanentYf : load.LiveYf;
            const double value = permanent ? load.Permanent : load.Live;
            if (given && value != 0.0 && factor < lowest) {
                low.push_back({permanent, i, factor, lowest});
            }
        }
    }
    return low;
}

// A copy of the form whose one low factor is written as text at the lowest value (six digits of
// precision, the caller's separator), in the area field or in the further load's. Everything else
// stays as it was. .at throws for a load index beyond the form's loads.
FormState WithLowestFactor(const FormState& form, const LowLoadFactor& low, char separator) {
    FormState raised = form;
    const std::string text = FormatNumberPrecision(low.Lowest, 6, separator);
    if (!low.Load) {
        (low.Permanent ? raised.LEConstLoadYf : raised.LETempLoadYf) = text;
    } else {
        ExtraLoadForm& load = raised.ExtraLoads.at(*low.Load);
        (low.Permanent ? load.PermanentYf : load.LiveYf) = text;
    }
    return raised;
}

// For example, 0.50 → 0.51 is notable (0.51 − 0.505 > 5.1e-10), while 0.50 → 0.505 is not (the
// difference is 0).
bool IsNotableGrowth(double before, double after) {
    // The allowance keeps a growth of 1 % computed as 1.0000000001 % from counting.
    return after - before * (1.0 + kNotableGrowth) > 1e-9 * std::fabs(after);
}

// When the whole limit passes it is returned as it is. Otherwise, if 0.01 m already fails there is
// no spacing, and if not, the answer is found by bisection in hundredths of a metre. Every
// intermediate support is checked with its own largest forces.
std::optional<double> LargestBottomRestraintSpacing(const TCalculateSection& section,
                                                    const std::vector<FlangeForces>& supportForces,
                                                    double limit) {
    const auto passes = [&](double spacing) {
        for (std::size_t k = 0; k < supportForces.size(); ++k) {
            if (!CheckBottomFlangeAt(section, static_cast<int>(k + 2), spacing, supportForces[k].Moment,
                                     supportForces[k].Axial)
                     .StabilityPassed) {
                return false;
            }
        }
        return true;
    };
    if (passes(limit)) {
        return limit;
    }
    // The stress grows with the spacing: the largest passing hundredth lies below limit.
    long long low = 0;  // hundredths that pass (0 stands for "none")
    // For example, a limit of 6.0 m gives high = 600 and a limit of 5.995 m also gives 600.
    // Bisection over 1..600 takes about ten checks.
    long long high = static_cast<long long>(std::ceil(limit * 100.0));
    if (!passes(0.01)) {
        return std::nullopt;
    }
    low = 1;
    // Throughout, low passes and high is taken to fail, so the result is the largest passing
    // multiple of 0.01 m below high.
    while (high - low > 1) {
        const long long middle = (low + high) / 2;
        if (passes(static_cast<double>(middle) / 100.0)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return static_cast<double>(low) / 100.0;
}

std::vector<EngineeringNote> CheckNotes(const CheckResult& result, const FormState& form,
                                        char decimalSeparator, const SectionCatalog& catalog) {
    std::vector<EngineeringNote> notes;
    const auto add = [&notes](std::optional<EngineeringNote> note) {
        if (note) {
            notes.push_back(std::move(*note));
        }
    };
    // Every low factor gets a note, before all the others; the remaining builders add a note only
    // when they return one.
    for (const LowLoadFactor& low : LowLoadFactors(result.Input, form)) {
        notes.push_back(LoadFactorNote(result, form, decimalSeparator, catalog, low));
    }
    add(ArrangementsNote(result, form, decimalSeparator, catalog));
    add(BottomFlangeNote(result, decimalSeparator));
    add(GlueNote(result, decimalSeparator));
    add(WebGrooveNote(result, decimalSeparator));
    add(BearingNote(result));
    add(DeflectionShearNote(result, decimalSeparator));
    add(UpliftNote(result, decimalSeparator));
    add(PointBearingNote(result));
    add(StiffenersNote(result, decimalSeparator));
    add(WebBearingNote(result, decimalSeparator));
    // Holes near supports are listed before holes near point loads, as two separate notes.
    add(HoleNearNote(result, true, decimalSeparator));
    add(HoleNearNote(result, false, decimalSeparator));
    add(HolesCloseNote(result, decimalSeparator));
    return notes;
}

}  // namespace balka
