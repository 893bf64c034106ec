/*
 * Builds the live-load arrangements of a continuous beam, checks the section under each, and folds
 * the results together. AnalyseArrangements analyses each set of live parts on helper threads,
 * except the first, whose analysis is the given all-parts input. It stops at the first refusal in
 * list order and then gives every arrangement the envelope of the hole forces, which
 * TakeHoleEnvelope copies back to the caller's input. CheckArrangements runs the section
 * calculation on each arrangement; GoverningSummaryRows and KeepWorstVerdicts then merge the
 * results into one summary and one set of verdicts. The Place functions turn a set of live spans
 * and overhangs into phrases for sentences and table cells.
 */
#include "design/load_arrangements.h"

#include <array>
#include <cmath>
#include <optional>
#include <variant>

#include "common/number_format.h"
#include "common/parallel_indices.h"
#include "design/section_calculation.h"
#include "input/run_analysis.h"

namespace balka {

namespace {

// Spans here are numbered from 1 and SpanLetter takes an index from 0, so span 1 is named by
// SpanLetter(0).
std::string Letter(int span) {
    return SpanLetter(static_cast<std::size_t>(span - 1));
}

// "на консоли слева", "на консолях слева и справа"; "консоль слева", "консоли слева и справа".
std::string OverhangPlace(const std::vector<OverhangSide>& overhangs, bool sentence) {
    // One overhang is named by its side; otherwise both sides are named. Both callers below call
    // this only with a non-empty list.
    if (overhangs.size() == 1) {
        const char* side = overhangs.front() == OverhangSide::Left ? "слева" : "справа";
        return std::string(sentence ? "на консоли " : "консоль ") + side;
    }
    return sentence ? "на консолях слева и справа" : "консоли слева и справа";
}

// Every arrangement's holes take the largest forces over all of them: a hole is checked under the envelope of
// the arrangements, the shear of one with the moment of another.
void ShareHoleForces(std::vector<LoadArrangement>& arrangements) {
    if (arrangements.empty()) {
        return;
    }
    // The envelope starts from the first arrangement's forces, and its length sets how many holes
    // are compared; at(i) throws if another arrangement lists fewer holes.
    std::vector<ForceMagnitudes> envelope = arrangements.front().Input.HoleForces;
    for (const LoadArrangement& arrangement : arrangements) {
        for (std::size_t i = 0; i < envelope.size(); ++i) {
            envelope[i] = Larger(envelope[i], arrangement.Input.HoleForces.at(i));
        }
    }
    // A second pass is needed because the envelope is known only after every arrangement has been
    // seen.
    for (LoadArrangement& arrangement : arrangements) {
        arrangement.Input.HoleForces = envelope;
    }
}

}  // namespace

std::string ArrangementPlace(const std::vector<int>& liveSpans, std::size_t spanCount) {
    // The list's length alone decides 'all', so a list as long as spanCount counts as every span.
    if (liveSpans.size() == spanCount) {
        return "на всех пролетах";
    }
    if (liveSpans.size() == 1) {
        return "на пролете " + Letter(liveSpans.front());
    }
    std::string place = "на пролетах ";
    for (std::size_t i = 0; i < liveSpans.size(); ++i) {
        // Joins the letters with commas and puts ' и ' before the last one. For three spans: i = 0
        // adds nothing, i = 1 adds ', ' and i = 2 adds ' и '.
        place += (i == 0 ? "" : i + 1 == liveSpans.size() ? " и " : ", ") + Letter(liveSpans[i]);
    }
    return place;
}

// An empty list gives an empty string, not 'все'.
std::string ArrangementShortPlace(const std::vector<int>& liveSpans, std::size_t spanCount) {
    if (liveSpans.size() == spanCount) {
        return "все";
    }
    std::string place;
    for (std::size_t i = 0; i < liveSpans.size(); ++i) {
        place += (i == 0 ? "" : ", ") + Letter(liveSpans[i]);
    }
    return place;
}

// With overhangs the spans are named one by one (a count above theirs keeps "все" away), the overhangs
// after them.
std::string ArrangementPlace(const LiveParts& live, const DesignInput& input) {
    const std::size_t spans = input.Spans.size();
    const std::size_t overhangs = input.Overhangs.size();
    if (overhangs == 0) {
        return ArrangementPlace(live.Spans, spans);
    }
    if (live.Spans.size() == spans && live.Overhangs.size() == overhangs) {
        return "на всех пролетах и консолях";
    }
    // Passing spans + 1 stops the all-spans wording when every span but not every overhang is
    // live. For 2 spans and 2 overhangs with spans {1, 2} and the left overhang live, the result
    // is the two spans joined by ' и ', then ' и ' and the left-overhang phrase.
    std::string place = live.Spans.empty() ? "" : ArrangementPlace(live.Spans, spans + 1);
    if (!live.Overhangs.empty()) {
        place += (place.empty() ? "" : " и ") + OverhangPlace(live.Overhangs, true);
    }
    return place;
}

std::string ArrangementPlace(const LoadArrangement& arrangement) {
    return ArrangementPlace(LiveParts{arrangement.LiveSpans, arrangement.LiveOverhangs}, arrangement.Input);
}

namespace {

// "на всей балке", "на пролете А и на консоли справа": the parts of a bit mask (BeamParts, the leftmost the
// lowest bit).
std::string PartsPlace(unsigned mask, const DesignInput& input) {
    // Bit i of the mask stands for parts[i]. Three parts make the full mask (1 << 3) - 1 = 7,
    // which is worded as the whole beam.
    const std::vector<BeamPart> parts = BeamParts(input);
    if (mask == (1u << parts.size()) - 1u) {
        return "на всей балке";
    }
    LiveParts on;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if ((mask & (1u << i)) == 0) {
            continue;
        }
        if (const std::optional<OverhangSide> side = parts[i].Overhang()) {
            on.Overhangs.push_back(*side);
        } else {
            // Turns the part's span index from 0 into the span number from 1 that ArrangementPlace
            // expects.
            on.Spans.push_back(static_cast<int>(parts[i].Span + 1));
        }
    }
    return ArrangementPlace(on, input);
}

}  // namespace

std::string LeastCombinationPlace(const LeastCombination& combination, const DesignInput& input,
                                  char decimalSeparator) {
    // A zero LiveParts mask means no live load at all. A non-zero RelievedParts mask adds the
    // parts under permanent load with the relieving factor, formatted with the given separator.
    std::string place = combination.LiveParts == 0
                            ? std::string("без временной нагрузки")
                            : "временная нагрузка " + PartsPlace(combination.LiveParts, input);
    if (combination.RelievedParts != 0) {
        place += ", постоянная нагрузка с γf = " + FormatNumber(kRelievingPermanentYf, decimalSeparator) +
                 " " + PartsPlace(combination.RelievedParts, input);
    }
    return place;
}

std::string ArrangementShortPlace(const LoadArrangement& arrangement) {
    const std::size_t spans = arrangement.Input.Spans.size();
    const std::size_t overhangs = arrangement.Input.Overhangs.size();
    if (overhangs == 0) {
        return ArrangementShortPlace(arrangement.LiveSpans, spans);
    }
    if (arrangement.LiveSpans.size() == spans && arrangement.LiveOverhangs.size() == overhangs) {
        return "все";
    }
    // The spans + 1 count keeps 'все' off the span list, as in the sentence form; overhangs follow
    // after a comma.
    std::string place =
        arrangement.LiveSpans.empty() ? "" : ArrangementShortPlace(arrangement.LiveSpans, spans + 1);
    if (!arrangement.LiveOverhangs.empty()) {
        place += (place.empty() ? "" : ", ") + OverhangPlace(arrangement.LiveOverhangs, false);
    }
    return place;
}

Outcome<std::vector<LoadArrangement>> AnalyseArrangements(const FormState& form, const DesignInput& allSpans,
                                                          AnalysisDetail detail) {
    // Takes its sets of live parts from LiveLoadArrangements for the form.
    return AnalyseArrangements(form, allSpans, LiveLoadArrangements(form, allSpans), detail);
}

Outcome<std::vector<LoadArrangement>> AnalyseArrangements(const FormState& form, const DesignInput& allSpans,
                                                          const std::vector<LiveParts>& parts,
                                                          AnalysisDetail detail) {
    // The analyses are independent of each other: shared among threads, then taken in order, the first
    // refusal in order refusing them all.
    std::vector<std::optional<Outcome<DesignInput>>> analysed(parts.size());
    // The first set is not analysed again, since allSpans is already its analysis; an empty list
    // gives no work.
    const std::size_t others = parts.empty() ? 0 : parts.size() - 1;
    // Arrangements without diagrams start from a copy of the design without its diagram, made once, rather
    // than each copying the diagram only to drop it.
    std::optional<DesignInput> withoutDiagram;
    // The copy is made only when diagrams are not wanted and there is at least one arrangement.
    if (detail != AnalysisDetail::Full && !parts.empty()) {
        withoutDiagram.emplace(allSpans);
        withoutDiagram->Diagram.clear();
    }
    // withoutDiagram lives until the function returns, so this reference stays valid through the
    // threaded loop and the copy made at k == 0.
    const DesignInput& base = withoutDiagram ? *withoutDiagram : allSpans;
    // Each call writes only its own slot k + 1 of analysed, which was sized before the loop, so
    // the threads never resize it.
    ForEachIndex(others, HelperThreadsFor(others), [&](std::size_t k) {
        analysed[k + 1] = AnalyseLiveArrangement(form, base, parts[k + 1], detail);
    });
    std::vector<LoadArrangement> arrangements;
    arrangements.reserve(parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        LoadArrangement arrangement;
        arrangement.LiveSpans = parts[k].Spans;
        arrangement.LiveOverhangs = parts[k].Overhangs;
        if (k == 0) {
            arrangement.Input = base;  // the all-spans run itself, not repeated
        } else {
            // Refusals are checked in list order, so an earlier arrangement's refusal is returned
            // whatever finished first; the arrangements built so far are dropped.
            if (auto* refusal = std::get_if<Refusal>(&*analysed[k])) {
                return std::move(*refusal);
            }
            arrangement.Input = std::get<DesignInput>(std::move(*analysed[k]));
        }
        arrangements.push_back(std::move(arrangement));
    }
    // Runs only after every arrangement is collected, since each one's hole forces feed the
    // envelope.
    ShareHoleForces(arrangements);
    return arrangements;
}

void TakeHoleEnvelope(DesignInput& input, const std::vector<LoadArrangement>& arrangements) {
    if (!arrangements.empty()) {
        // After ShareHoleForces, the first arrangement's forces are the envelope.
        input.HoleForces = arrangements.front().Input.HoleForces;
    }
}

void CheckArrangements(std::vector<LoadArrangement>& arrangements, const TCalculateSection& blank,
                       const FormState& form) {
    const FlangeRestraint restraint = FlangeRestraintOf(form);
    for (LoadArrangement& arrangement : arrangements) {
        // Resetting to blank first keeps one run's results from carrying into the next. blank must
        // have as many span records as each Input has spans, or CalculateSection throws
        // invalid_argument.
        arrangement.Section = blank;
        CalculateSection(arrangement.Section, arrangement.Input, restraint);
    }
}

std::vector<SummaryRow> GoverningSummaryRows(const std::vector<LoadArrangement>& arrangements) {
    std::vector<std::vector<SummaryRow>> rows;
    rows.reserve(arrangements.size());
    for (const LoadArrangement& arrangement : arrangements) {
        rows.push_back(SummaryRows(arrangement.Section, arrangement.Input));
    }
    return GoverningSummaryRows(rows);
}

std::vector<SummaryRow> GoverningSummaryRows(const std::vector<std::vector<SummaryRow>>& rowsPerArrangement) {
    std::vector<SummaryRow> governing;
    for (std::size_t k = 0; k < rowsPerArrangement.size(); ++k) {
        const std::vector<SummaryRow>& rows = rowsPerArrangement[k];
        // The first arrangement's rows are the starting point, tagged 0, so a row that no later
        // arrangement outweighs stays the first's.
        if (k == 0) {
            governing = rows;
            for (SummaryRow& row : governing) {
                row.Arrangement = 0;
            }
            continue;
        }
        // Rows are matched by index; rows past the shorter list are ignored.
        for (std::size_t i = 0; i < rows.size() && i < governing.size(); ++i) {
            const std::optional<RowWeight> candidate = WeightOf(rows[i]);
            const std::optional<RowWeight> held = WeightOf(governing[i]);
            // A web's row that passes only with stiffeners outweighs one that passes without them: its larger
            // force is judged against the larger capacity and so shows the smaller utilisation.
            const bool stiffened = candidate && held && !candidate->Failed && !held->Failed &&
                                   rows[i].WithStiffeners != governing[i].WithStiffeners;
            // When both rows pass and only one needs stiffeners, the row with stiffeners wins
            // whatever the weights. Otherwise a weighted candidate replaces a held row that has no
            // weight or that it Outweighs. If arrangement 2's row passes only with stiffeners
            // against arrangement 0's plain pass, the governing row becomes arrangement 2's with
            // Arrangement = 2.
            if (stiffened ? rows[i].WithStiffeners : candidate && (!held || Outweighs(*candidate, *held))) {
                governing[i] = rows[i];
                governing[i].Arrangement = k;
            }
        }
    }
    return governing;
}

void KeepWorstVerdicts(TCalculateSection& worst, const TCalculateSection& other) {
    // Walks the section's verdict flags through member pointers and ANDs each pair.
    for (bool TCalculateSection::*flag :
         {&TCalculateSection::AllPassed, &TCalculateSection::TensionPassed,
          &TCalculateSection::WebShearPassed, &TCalculateSection::WebBendingPassed,
          &TCalculateSection::GluePassed, &TCalculateSection::VibrationPassed,
          &TCalculateSection::StabilityPassed, &TCalculateSection::DeflectionPassed,
          &TCalculateSection::StrengthPassed}) {
        worst.*flag = worst.*flag && other.*flag;
    }
    // Spans, bottom-flange records and overhangs are paired by index, up to the shorter list.
    for (std::size_t i = 0; i < worst.Spans.size() && i < other.Spans.size(); ++i) {
        for (bool TCalculateSectionSpan::*flag :
             {&TCalculateSectionSpan::StabilityPassed, &TCalculateSectionSpan::DeflectionPassed,
              &TCalculateSectionSpan::VibrationPassed}) {
            worst.Spans[i].*flag = worst.Spans[i].*flag && other.Spans[i].*flag;
        }
    }
    for (std::size_t i = 0; i < worst.BottomFlange.size() && i < other.BottomFlange.size(); ++i) {
        worst.BottomFlange[i].StabilityPassed =
            worst.BottomFlange[i].StabilityPassed && other.BottomFlange[i].StabilityPassed;
    }
    for (std::size_t i = 0; i < worst.SpanBottomFlange.size() && i < other.SpanBottomFlange.size(); ++i) {
        worst.SpanBottomFlange[i].StabilityPassed =
            worst.SpanBottomFlange[i].StabilityPassed && other.SpanBottomFlange[i].StabilityPassed;
    }
    for (std::size_t i = 0; i < worst.Overhangs.size() && i < other.Overhangs.size(); ++i) {
        for (bool OverhangRecord::*flag :
             {&OverhangRecord::StabilityPassed, &OverhangRecord::DeflectionPassed}) {
            worst.Overhangs[i].*flag = worst.Overhangs[i].*flag && other.Overhangs[i].*flag;
        }
    }
    for (std::size_t i = 0; i < worst.Bearing.size() && i < other.Bearing.size(); ++i) {
        std::optional<bool>& passed = worst.Bearing[i].Passed;
        // An optional verdict is combined only when both sides have one. A missing verdict in
        // worst stays missing, and a missing one in other leaves worst's unchanged.
        if (passed && other.Bearing[i].Passed) {
            passed = *passed && *other.Bearing[i].Passed;
        }
    }
    for (std::size_t i = 0; i < worst.WebAtSupports.size() && i < other.WebAtSupports.size(); ++i) {
        std::optional<bool>& passed = worst.WebAtSupports[i].Passed;
        if (passed && other.WebAtSupports[i].Passed) {
            passed = *passed && *other.WebAtSupports[i].Passed;
        }
    }
}

}  // namespace balka
