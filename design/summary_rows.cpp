#include "design/summary_rows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace balka {

namespace {

// The web needs ribs above this slenderness.
constexpr double kWebSlendernessLimit = 50.0;

std::size_t PrincipalSectionCount(std::size_t spans) {
    return spans == 3 ? 4 : spans;
}

std::optional<double> UtilisationOf(const SummaryRow& row) {
    // A limit that is not positive (an uplifting load can make one) no acting value could keep to.
    if ((row.State != VerdictState::Pass && row.State != VerdictState::Fail) || !row.Limit ||
        !(*row.Limit > 0.0)) {
        return std::nullopt;
    }
    const double ratio = std::fabs(row.Acting) / *row.Limit;
    // A ratio on the other side of 1 than the verdict says nothing of the check.
    const bool agrees = row.State == VerdictState::Pass ? ratio <= 1.0 : ratio > 1.0;
    return std::isfinite(ratio) && agrees ? std::optional<double>(ratio) : std::nullopt;
}

// Hands each row in turn to visit, in the order of the report, without its utilisation. The rows are made
// where they are visited, so a caller that wants one number of them keeps no list.
template <class Visit>
void VisitSummaryRows(const TCalculateSection& s, const DesignInput& input, Visit&& visit) {
    const std::size_t spans = s.Spans.size();
    const auto perSpan = [&](SummaryCheck check, std::string_view unit, auto acting, auto limit, auto state) {
        for (std::size_t i = 0; i < spans; ++i) {
            visit(SummaryRow{check, i, spans, unit, acting(i), limit(i), state(i)});
        }
    };

    visit(SummaryRow{SummaryCheck::Tension, 0, 1, "МПа", s.TensionStress, s.Rp, TensionState(s)});
    perSpan(
        SummaryCheck::Stability, "МПа", [&](std::size_t i) { return s.Spans[i].StabilityStress; },
        [&](std::size_t) { return std::optional<double>(s.Rc); },
        [&](std::size_t i) { return StabilityState(s.Spans[i]); });
    const std::size_t supports = s.BottomFlange.size();
    for (std::size_t i = 0; i < supports; ++i) {
        const TBottomFlangeRecord& record = s.BottomFlange[i];
        visit(SummaryRow{SummaryCheck::BottomFlange, i, supports, "МПа", record.StabilityStress, s.Rc,
                         BottomFlangeState(record)});
    }
    const std::size_t overhangs = s.Overhangs.size();
    const auto perOverhang = [&](SummaryCheck check, std::string_view unit, auto acting, auto limit,
                                 auto state) {
        for (std::size_t i = 0; i < overhangs; ++i) {
            const OverhangRecord& record = s.Overhangs[i];
            visit(SummaryRow{check, i, overhangs, unit, acting(record), limit(record), state(record),
                             std::nullopt, std::nullopt, record.Side});
        }
    };
    perOverhang(
        SummaryCheck::OverhangBottomFlange, "МПа", [](const OverhangRecord& r) { return r.StabilityStress; },
        [&](const OverhangRecord&) { return std::optional<double>(s.Rc); },
        [](const OverhangRecord& r) { return OverhangBottomFlangeState(r); });
    visit(SummaryRow{SummaryCheck::WebShear, 0, 1, "МПа", s.WebShearStress, s.Rsr, WebShearState(s)});
    visit(SummaryRow{SummaryCheck::WebBending, 0, 1, "МПа", s.WebBendingStress, s.Ri, WebBendingState(s)});
    visit(SummaryRow{SummaryCheck::Glue, 0, 1, "МПа", s.GlueShearStress, s.Rglue, GlueState(s)});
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
    visit(SummaryRow{SummaryCheck::WebStability, 0, 1, "-", s.WebSlenderness, kWebSlendernessLimit,
                     WebStabilityState(s)});
    const std::size_t sections = PrincipalSectionCount(spans);
    for (std::size_t i = 0; i < sections; ++i) {
        visit(SummaryRow{SummaryCheck::PrincipalStress, i, sections, "МПа",
                         s.PrincipalSections.at(i).PrincipalStress, std::nullopt, PrincipalStressState()});
    }
    if (!input.Bearing.empty() || input.Strict) {
        const std::size_t bearings = s.Bearing.size();
        for (std::size_t i = 0; i < bearings; ++i) {
            const BearingRecord& record = s.Bearing[i];
            visit(SummaryRow{SummaryCheck::Bearing, i, bearings, "МПа", record.Stress.value_or(0.0),
                             record.Resistance, BearingState(record)});
        }
    }
}

}  // namespace

std::vector<SummaryRow> SummaryRows(const TCalculateSection& s, const DesignInput& input) {
    std::vector<SummaryRow> rows;
    rows.reserve(6 + 3 * s.Spans.size() + s.BottomFlange.size() + 2 * s.Overhangs.size() +
                 PrincipalSectionCount(s.Spans.size()) + s.Bearing.size());
    VisitSummaryRows(s, input, [&rows](SummaryRow row) {
        row.Utilisation = UtilisationOf(row);
        rows.push_back(row);
    });
    return rows;
}

std::optional<RowWeight> WeightOf(const SummaryRow& row) {
    const bool failed = row.State == VerdictState::Fail;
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
        return !a.Utilisation && b.Utilisation;  // only failed rows lack one
    }
    return *a.Utilisation > *b.Utilisation && !IsUtilisationTie(*a.Utilisation, *b.Utilisation);
}

std::optional<RowWeight> Heavier(const std::optional<RowWeight>& held,
                                 const std::optional<RowWeight>& other) {
    return other && (!held || Outweighs(*other, *held)) ? other : held;
}

std::optional<RowWeight> GoverningWeight(const TCalculateSection& s, const DesignInput& input) {
    std::optional<RowWeight> governing;
    VisitSummaryRows(s, input, [&governing](SummaryRow row) {
        row.Utilisation = UtilisationOf(row);
        governing = Heavier(governing, WeightOf(row));
    });
    return governing;
}

bool IsUtilisationTie(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

std::optional<std::size_t> GoverningRow(const std::vector<SummaryRow>& rows) {
    std::optional<std::size_t> governing;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<RowWeight> weight = WeightOf(rows[i]);
        if (weight && (!governing || Outweighs(*weight, *WeightOf(rows[*governing])))) {
            governing = i;
        }
    }
    return governing;
}

std::string UtilisationPercent(double utilisation) {
    // The small allowance keeps 0.29 · 100 = 28.999… at 29; the bounds keep the verdict's side of 100.
    const double percent = utilisation * 100.0;
    const double whole = utilisation > 1.0 ? std::max(101.0, std::ceil(percent - 1e-7))
                                           : std::min(100.0, std::floor(percent + 1e-7));
    return std::to_string(static_cast<long long>(whole)) + " %";
}

std::string_view FullCheckName(SummaryCheck check) {
    switch (check) {
        case SummaryCheck::Tension:
            return "Прочность растянутого пояса";
        case SummaryCheck::Stability:
            return "Прочность сжатого пояса";
        case SummaryCheck::BottomFlange:
            return "Устойчивость сжатого нижнего пояса";
        case SummaryCheck::WebShear:
            return "Прочность стенки на срез";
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
    }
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
        case SummaryCheck::WebShear:
            return "Стенка на срез";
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
    }
    return {};
}

namespace {

std::string PartLabel(const SummaryRow& row, std::string_view spanWord, std::string_view supportWord,
                      std::string_view sectionWord, std::string_view overhangWord) {
    if (!HasPartLabel(row)) {
        return {};
    }
    if (row.Overhang) {
        return std::string(overhangWord) + (*row.Overhang == OverhangSide::Left ? "слева" : "справа");
    }
    if (row.Check == SummaryCheck::BottomFlange || row.Check == SummaryCheck::Bearing) {
        return std::string(supportWord) + std::to_string(row.Part + 1);
    }
    if (row.Check == SummaryCheck::PrincipalStress) {
        return std::string(sectionWord) + std::to_string(row.Part + 1);
    }
    static constexpr std::array<const char*, 3> kLetters{"A", "B", "C"};
    return std::string(spanWord) + kLetters.at(row.Part);
}

}  // namespace

bool HasPartLabel(const SummaryRow& row) {
    return row.PartCount >= 2 || row.Check == SummaryCheck::BottomFlange ||
           row.Check == SummaryCheck::Bearing || row.Overhang.has_value();
}

std::string FullPartLabel(const SummaryRow& row) {
    return PartLabel(row, "Пролет ", "Опора ", "Сечение ", "Консоль ");
}

std::string ShortPartLabel(const SummaryRow& row) {
    return PartLabel(row, "Пр. ", "Оп. ", "Сеч. ", "");
}

}  // namespace balka
