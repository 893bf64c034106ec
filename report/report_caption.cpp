/*
 * Builds the one-line captions of a check: SectionCaption joins the form's mark and set, lowering
 * a leading "Набор" so it reads inside a sentence, and CheckCaption extends that caption with the
 * spans, overhangs and inclination.
 */
#include "report/report_caption.h"

#include <array>

#include "common/number_format.h"

namespace balka {

namespace {

// "Набор 1" in the middle of a sentence.
std::string InSentence(const std::string& setName) {
    constexpr std::string_view kCapital = "Набор";
    // Only that exact capitalised prefix is lowered: "Набор 1" becomes "набор 1", and any other
    // name stays as it is.
    return setName.starts_with(kCapital) ? "набор" + setName.substr(kCapital.size()) : setName;
}

}  // namespace

std::string SectionCaption(const FormState& form) {
    return form.CBBeamMarka + ", " + InSentence(form.CBBeamSet);
}

std::string CheckCaption(const FormState& form, const DesignInput& input, char decimalSeparator) {
    static constexpr std::array<const char*, 3> kSpanWords{"1 пролет", "2 пролета", "3 пролета"};
    const std::array<double, 3> spans{input.SpanA, input.SpanB, input.SpanC};
    const std::size_t count = input.Spans.size();
    std::string caption = SectionCaption(form) + "; ";
    // Counts from 1 to 3 take their word from the table; any other count, zero included, reads
    // like "0 пролета".
    caption += count >= 1 && count <= 3 ? kSpanWords[count - 1] : std::to_string(count) + " пролета";
    // Only three span lengths are held, so five spans still list at most three numbers, e.g. " 5 +
    // 4 + 1".
    for (std::size_t i = 0; i < count && i < spans.size(); ++i) {
        caption += (i == 0 ? " " : " + ") + FormatNumber(spans[i], decimalSeparator);
    }
    caption += " м";
    // An overhang changes the beam as much as a span does: the heading names it too.
    if (input.OverhangLeft > 0) {
        caption += ", консоль слева " + FormatNumber(input.OverhangLeft, decimalSeparator) + " м";
    }
    if (input.OverhangRight > 0) {
        caption += ", консоль справа " + FormatNumber(input.OverhangRight, decimalSeparator) + " м";
    }
    if (form.CBNaklon) {
        caption += ", наклон " + FormatNumber(input.Angle, decimalSeparator) + "°";
    }
    return caption;
}

}  // namespace balka
