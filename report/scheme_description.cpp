/*
 * Turns the beam either as typed in the form or as a validated design into a SchemeDescription for
 * drawing. The form path reads each text through ParseRegionalNumber with range checks. It
 * replaces bad numbers with defaults, or drops the load or hole they belong to. The design path
 * copies numbers that were already checked. In both paths the spans and overhangs are filled in
 * before PlanLength is taken, because load and hole positions are bounded by that length.
 */
#include "report/scheme_description.h"

#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>

#include "input/beam_parts.h"
#include "input/number_parse.h"

namespace balka {

namespace {

// The start-up angle, for an inclined beam whose angle cannot be read.
constexpr double kAngleUnread = 30.0;
// Upper bounds on the typed angle in degrees and on each overhang in metres; the ends are
// included.
constexpr double kMaxAngle = 60.0;
constexpr double kMaxOverhang = 6.0;
// A span longer than this is drawn as one that cannot be read: the others would vanish beside it.
constexpr double kMaxSpan = 1.0e6;
// Bound on the size of a load part; negative parts are accepted up to the same magnitude.
constexpr double kMaxLoadPart = 100000.0;

// The number of the text when it lies within (low, high]; nothing otherwise.
std::optional<double> NumberAbove(const std::string& text, char decimalSeparator, double low, double high) {
    const std::optional<double> value = ParseRegionalNumber(text, decimalSeparator);
    // The negated comparisons also reject NaN, since every comparison with NaN is false. With low
    // 0, "0" is rejected, "0.5" is accepted, and high itself is accepted.
    if (!value || !(*value > low) || !(*value <= high)) {
        return std::nullopt;
    }
    return value;
}

double Overhang(const std::string& text, char decimalSeparator) {
    // Anything outside (0, 6], including 0 or unreadable text, becomes 0, which means no overhang.
    return NumberAbove(text, decimalSeparator, 0.0, kMaxOverhang).value_or(0.0);
}

// The spans of the form, those that cannot be read at the mean of the others, and which these are.
std::pair<std::vector<double>, std::vector<bool>> Spans(const FormState& form, char decimalSeparator) {
    const std::string* texts[] = {&form.LESpanA, &form.LESpanB, &form.LESpanC};
    std::vector<std::optional<double>> read;
    // At most three spans are read, because there are three span fields; a SpanCount of 0 or less
    // gives none.
    for (int i = 0; i < form.SpanCount && i < 3; ++i) {
        read.push_back(NumberAbove(*texts[i], decimalSeparator, 0.0, kMaxSpan));
    }
    double sum = 0.0;
    int known = 0;
    for (const std::optional<double>& span : read) {
        if (span) {
            sum += *span;
            ++known;
        }
    }
    // The spans "4", "x" and "6" give a mean of 5, so the middle span is drawn as 5 and marked
    // unread; with no readable span, every span is 1.
    const double unread = known > 0 ? sum / known : 1.0;
    std::vector<double> spans;
    std::vector<bool> unreadSpans;
    for (const std::optional<double>& span : read) {
        spans.push_back(span.value_or(unread));
        unreadSpans.push_back(!span);
    }
    return {spans, unreadSpans};
}

std::optional<double> LoadPart(const std::string& text, char decimalSeparator) {
    const std::optional<double> value = ParseRegionalNumber(text, decimalSeparator);
    // Negative parts pass as long as their absolute value is within the bound; NaN fails the
    // negated test.
    if (!value || !(std::abs(*value) <= kMaxLoadPart)) {
        return std::nullopt;
    }
    return value;
}

// A position within the beam, 0 to length.
std::optional<double> Position(const std::string& text, char decimalSeparator, double length) {
    const std::optional<double> value = ParseRegionalNumber(text, decimalSeparator);
    // Both ends are inclusive, so a load may sit exactly at either end of the beam.
    if (!value || !(*value >= 0.0) || !(*value <= length)) {
        return std::nullopt;
    }
    return value;
}

std::optional<SchemeLoad> LoadOfForm(const ExtraLoadForm& typed, std::size_t number, double length,
                                     char decimalSeparator) {
    SchemeLoad load;
    load.Number = number;
    load.Name = typed.Name;
    load.Type = typed.Type;
    if (typed.Type == ExtraLoadType::Point) {
        const std::optional<double> x = Position(typed.X, decimalSeparator, length);
        if (!x) {
            return std::nullopt;
        }
        load.From = load.To = *x;
    } else {
        const std::optional<double> from = Position(typed.From, decimalSeparator, length);
        const std::optional<double> to = Position(typed.To, decimalSeparator, length);
        // A line load needs from strictly below to; equal or reversed ends drop the load.
        if (!from || !to || !(*from < *to)) {
            return std::nullopt;
        }
        load.From = *from;
        load.To = *to;
    }
    // An unreadable part only becomes unknown; the load itself is kept because its position was
    // readable.
    load.Permanent = LoadPart(typed.Permanent, decimalSeparator);
    load.Live = LoadPart(typed.Live, decimalSeparator);
    return load;
}

std::optional<SchemeHole> HoleOfForm(const HoleForm& typed, double length, char decimalSeparator) {
    const bool round = typed.Shape == HoleShape::Round;
    const std::optional<double> x = Position(typed.X, decimalSeparator, length);
    const std::optional<double> size =
        NumberAbove(round ? typed.Diameter : typed.Width, decimalSeparator, 0.0, 1000.0 * length);
    if (!x || !size) {
        return std::nullopt;
    }
    return SchemeHole{*x, *size, round};
}

bool ReadsAsZero(const std::string& text, char decimalSeparator) {
    const std::optional<double> value = ParseRegionalNumber(text, decimalSeparator);
    // Text that is no number counts as non-zero, so the area load is still drawn while the user
    // types.
    return value && *value == 0.0;
}

}  // namespace

double SchemeDescription::PlanLength() const {
    // The sum starts from the two overhangs: overhangs of 1 and 0.5 with spans 4 and 5 give 10.5.
    return std::accumulate(Spans.begin(), Spans.end(), OverhangLeft + OverhangRight);
}

SchemeDescription SchemeOfForm(const FormState& form, char decimalSeparator) {
    SchemeDescription scheme;
    scheme.OverhangLeft = Overhang(form.LEOverhangLeft, decimalSeparator);
    scheme.OverhangRight = Overhang(form.LEOverhangRight, decimalSeparator);
    std::tie(scheme.Spans, scheme.SpansUnread) = Spans(form, decimalSeparator);
    // Angle stays empty unless the inclination box is checked.
    if (form.CBNaklon) {
        scheme.Angle = NumberAbove(form.LEAngle, decimalSeparator, 0.0, kMaxAngle).value_or(kAngleUnread);
    }
    scheme.PermanentAreaLoad = !ReadsAsZero(form.LEConstLoadValue, decimalSeparator);
    scheme.LiveAreaLoad = !ReadsAsZero(form.LETempLoadValue, decimalSeparator);
    // Unread spans count at their substituted mean, so positions are checked against the drawn
    // length.
    const double length = scheme.PlanLength();
    for (std::size_t i = 0; i < form.ExtraLoads.size(); ++i) {
        if (std::optional<SchemeLoad> load =
                LoadOfForm(form.ExtraLoads[i], i + 1, length, decimalSeparator)) {
            scheme.Loads.push_back(std::move(*load));
        }
    }
    for (const HoleForm& typed : form.Holes) {
        if (std::optional<SchemeHole> hole = HoleOfForm(typed, length, decimalSeparator)) {
            scheme.Holes.push_back(*hole);
        }
    }
    return scheme;
}

SchemeDescription SchemeOfDesign(const DesignInput& input, bool inclined) {
    SchemeDescription scheme;
    const double spans[] = {input.SpanA, input.SpanB, input.SpanC};
    for (std::size_t i = 0; i < input.Spans.size() && i < 3; ++i) {
        scheme.Spans.push_back(spans[i]);
    }
    // A validated design has no unread spans.
    scheme.SpansUnread.assign(scheme.Spans.size(), false);
    scheme.OverhangLeft = input.OverhangLeft;
    scheme.OverhangRight = input.OverhangRight;
    if (inclined) {
        scheme.Angle = input.Angle;
    }
    scheme.PermanentAreaLoad = input.ConstLoadValue != 0.0;
    scheme.LiveAreaLoad = input.TempLoadValue != 0.0;
    const std::vector<double> supports = SupportPlanPositions(input);
    for (std::size_t i = 0; i < input.ExtraLoads.size(); ++i) {
        const ExtraLoad& extra = input.ExtraLoads[i];
        SchemeLoad load;
        load.Number = i + 1;
        load.Name = extra.Name;
        load.Type = extra.Type;
        // A missing position is taken as 0.
        load.From = extra.Type == ExtraLoadType::Point ? extra.X.value_or(0.0) : extra.From.value_or(0.0);
        load.To = extra.Type == ExtraLoadType::Point ? extra.X.value_or(0.0) : extra.To.value_or(0.0);
        // A load within half a bearing goes into its support, where the analysis puts it.
        if (extra.OnSupport && static_cast<std::size_t>(*extra.OnSupport) <= supports.size()) {
            // The support number counts from 1, so support 1 is supports[0]; both ends of the load
            // move there.
            load.From = load.To = supports[static_cast<std::size_t>(*extra.OnSupport - 1)];
        }
        load.Permanent = extra.Permanent;
        load.Live = extra.Live;
        scheme.Loads.push_back(std::move(load));
    }
    for (const Hole& hole : input.Holes) {
        // Round follows the hole's shape; every other shape is drawn as a rectangle with Length as
        // its width.
        scheme.Holes.push_back({hole.X, hole.Length, hole.Shape == HoleShape::Round});
    }
    return scheme;
}

}  // namespace balka
