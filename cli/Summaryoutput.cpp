#include "cli/Summaryoutput.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Numberformat.h"
#include "design/Verdicts.h"

namespace {

// One row of the summary of a check: which check, for which span or principal-stress section, the
// acting value against its limit, and the state. Values are absent where the summary shows none (a check
// that is not needed, the limit of the principal stresses).
struct CheckSummaryRow {
    std::string_view Check;  // full name, as in the report's summary table
    std::string_view Unit;
    std::optional<std::size_t> Span;     // index of the span, for the checks made span by span
    std::optional<std::size_t> Section;  // index into PrincipalSections, for the principal stresses
    std::optional<double> Acting;
    std::optional<double> Limit;
    VerdictState State;
};

constexpr std::string_view kMpa = "МПа";
constexpr std::string_view kMm = "мм";

// Principal-stress sections shown for a beam of one, two or three spans.
std::size_t PrincipalSectionCount(std::size_t spanCount) {
    return spanCount <= 1 ? 1 : (spanCount == 2 ? 2 : 4);
}

std::vector<CheckSummaryRow> CheckSummary(const TCalculateSection& s, const DesignInput& input) {
    std::vector<CheckSummaryRow> rows;
    const std::size_t spanCount = s.Spans.size();
    const auto whole = [&](std::string_view check, double acting, double limit, VerdictState state) {
        rows.push_back({check, kMpa, std::nullopt, std::nullopt, acting, limit, state});
    };
    // A span row of a check that may not be needed there: no values then.
    const auto perSpan = [&](std::string_view check, std::string_view unit, std::size_t i, double acting,
                             double limit, VerdictState state) {
        if (state == VerdictState::NotNeeded) {
            rows.push_back({check, unit, i, std::nullopt, std::nullopt, std::nullopt, state});
        } else {
            rows.push_back({check, unit, i, std::nullopt, acting, limit, state});
        }
    };

    whole("Прочность растянутого пояса", s.TensionStress, s.Rp, TensionState(s));
    for (std::size_t i = 0; i < spanCount; ++i) {
        perSpan("Прочность сжатого пояса", kMpa, i, s.Spans[i].StabilityStress, s.Rc,
                StabilityState(s.Spans[i]));
    }
    whole("Прочность стенки на срез", s.WebShearStress, s.Rsr, WebShearState(s));
    whole("Прочность стенки на изгиб", s.WebBendingStress, s.Ri, WebBendingState(s));
    whole("Прочность клеевого стыка стенки с полкой", s.GlueShearStress, s.Rglue, GlueState(s));
    for (std::size_t i = 0; i < spanCount; ++i) {
        perSpan("Проверка по прогибам", kMm, i, s.Spans[i].Deflection, input.Spans.at(i).DeflectionLimit,
                DeflectionState(s.Spans[i]));
    }
    for (std::size_t i = 0; i < spanCount; ++i) {
        perSpan("Проверка по зыбкости", kMm, i, s.Spans[i].VibDeflection,
                input.Spans.at(i).VibDeflectionLimit, VibrationState(s.Spans[i], input.VibrationCheck));
    }
    rows.push_back({"Проверка устойчивости стенки", "-", std::nullopt, std::nullopt, s.WebSlenderness, 50.0,
                    WebStabilityState(s)});
    for (std::size_t i = 0; i < PrincipalSectionCount(spanCount); ++i) {
        rows.push_back({"Главные растягивающие напряжения в стенке", kMpa, std::nullopt, i,
                        s.PrincipalSections[i].PrincipalStress, std::nullopt, PrincipalStressState()});
    }
    return rows;
}

constexpr std::string_view kSeparator = " | ";
constexpr std::string_view kSpanLetters[] = {"A", "B", "C"};

std::string Part(const CheckSummaryRow& row) {
    if (row.Span) {
        return *row.Span < std::size(kSpanLetters) ? "Пролет " + std::string(kSpanLetters[*row.Span])
                                                   : "Пролет " + std::to_string(*row.Span + 1);
    }
    if (row.Section) {
        return "Сечение " + std::to_string(*row.Section + 1);
    }
    return "-";
}

std::string Number(const std::optional<double>& value, char decimalSeparator) {
    return value ? FormatNumber(*value, decimalSeparator) : "-";
}

std::string_view PassText(bool passed) {
    return passed ? "проходит" : "не проходит";
}

}  // namespace

void PrintCheckSummary(std::ostream& out, const TCalculateSection& section, const DesignInput& input,
                       char decimalSeparator) {
    for (const CheckSummaryRow& row : CheckSummary(section, input)) {
        out << row.Check << kSeparator << Part(row) << kSeparator << row.Unit << kSeparator
            << Number(row.Acting, decimalSeparator) << kSeparator << Number(row.Limit, decimalSeparator)
            << kSeparator << VerdictText(row.State) << '\n';
    }
}

void PrintSelectionSummary(std::ostream& out, const std::vector<TCalculateSection>& sections) {
    for (const TCalculateSection& s : sections) {
        out << s.SetName << kSeparator << s.MarkName << kSeparator << "Прочн.: " << PassText(s.StrengthPassed)
            << kSeparator << "Устойч.: " << PassText(s.StabilityPassed) << kSeparator
            << "Прогиб: " << PassText(s.DeflectionPassed) << kSeparator
            << "Зыбк.: " << PassText(s.VibrationPassed) << '\n';
    }
}
