/*
 * Holds the code coefficient tables as constexpr arrays reached through spans, and converts
 * between them and the main window's controls. Combo-box indices are mapped to factors (Mv, the n
 * of L/n) and to the dialog row to check. Table numbers are formatted into edit texts with the
 * caller's decimal separator, and typed texts are read back to find the dialog row whose values
 * they match. The live-load functions share TemporaryLoadChoice: its page selects which of its two
 * row indices is used, and the other index is carried along untouched.
 */
#include "input/coefficients.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "common/float_chars.h"
#include "input/number_parse.h"

namespace balka {

namespace {

// Row position must equal ComboIndex, since MvForServiceClass indexes this array directly by the
// combo index.
constexpr ServiceClassRow kServiceClassRows[] = {
    {"В отапливаемых помещениях при сухом и нормальном режиме.", 0, 1.0},
    {"В отапливаемых помещениях при влажном режиме.\n"
     "В неотапливаемых помещениях в сухой и нормальной зонах влажности.",
     1, 0.9},
    {"В отапливаемых помещениях при мокром режиме.\n"
     "В неотапливаемых помещениях при искусственных тепловыделениях.\n"
     "Под навесом.\n"
     "В открытых атмосферных условиях.",
     2, 0.85},
    {"При контакте с грунтом.\n"
     "В воде.",
     3, 0.75},
};

// ComboIndex is the position of the row's divisor in kLimitDeflectionItems, e.g. "fu = L/250"
// carries 2, the index of "L/250"; several rows share an index.
constexpr LimitDeflectionRow kLimitDeflectionRows[] = {
    {"1.", "Балки междуэтажных перекрытий.", "fu = L/250", 2},
    {"2.", "Балки чердачных перекрытий.", "fu = L/200", 1},
    {"3а)", "Прогоны, стропильные ноги.", "fu = L/200", 1},
    {"3б)", "Балки консольные.", "fu = L/150", 0},
    {"3в)", "Фермы, клееные балки, кроме консольных.", "fu = L/300", 3},
    {"3г)", "Плиты.", "fu = L/250", 2},
    {"3д)", "Обрешетки, настилы.", "fu = L/150", 0},
    {"4.", "Несущие элементы ендов.", "fu = L/400", 4},
    {"5.", "Панели и элементы фахверка.", "fu = L/250", 2},
};

// FirstRow 2 places this heading above the row captioned "3а)".
constexpr DialogHeading kLimitDeflectionHeadings[] = {
    {"3.", "Покрытия (кроме ендов):", 2},
};

// Dialog row checked for each index of CBPredProgib: 3д), 2., 1., 3в), 4.
constexpr std::size_t kLimitDeflectionRowOfIndex[] = {6, 1, 0, 4, 7};

// Kept in the order of kLimitDeflectionItems, so index 1 gives 200 for "L/200".
constexpr double kDeflectionRatioOfIndex[] = {150, 200, 250, 300, 400};

// Row positions are what ConstantLoadYfEditText, ConstantLoadYfValueLabel and
// ConstantLoadYfRowOfText take and return; rows 1 and 4 share the factor 1.1, so a typed "1,1"
// alone cannot tell them apart.
constexpr ConstantLoadYfRow kConstantLoadYfRows[] = {
    {"1.", "Конструкции металлические.", 1.05},
    {"2.",
     "Конструкции бетонные (со средней плотностью свыше 1600 кг/м³), железобетонные, каменные, армокаменные, "
     "деревянные.",
     1.1},
    {"3а)", "в заводских условиях;", 1.2},
    {"3б)", "на строительной площадке.", 1.3},
    {"4.", "Грунты в природном залегании.", 1.1},
    {"5.", "Грунты на строительной площадке.", 1.15},
};

// FirstRow 2 places this heading above the row captioned "3а)".
constexpr DialogHeading kConstantLoadYfHeadings[] = {
    {"3.",
     "Конструкции бетонные (со средней плотностью 1600 кг/м³ и ниже), изоляционные, выравнивающие и "
     "отделочные слои (плиты, материалы в рулонах, засыпки, стяжки и т.д.), выполняемые:",
     2},
};

// Positions are TemporaryLoadChoice::LiveRow, and a design file's live_category N selects position
// N − 1, so reordering the rows changes what saved files mean. Several rows share q, γf and kd
// (200, 1.2, 0.35 for one), and a text lookup settles on the earliest of them.
constexpr LiveLoadRow kLiveLoadRows[] = {
    {"  1.",
     "● Квартиры жилых зданий;\n"
     "● спальные помещения детских дошкольных учреждений и школ-интернатов;\n"
     "● жилые помещения домов отдыха и пансионатов, общежитий и гостиниц\n"
     "● палаты больниц и санаториев; террасы.",
     150, false, 1.3, 0.35, VibrationGroup::Group1},
    {"  2.",
     "● Служебные помещения административного, инженерно-технического, научного\n"
     "   персонала организаций и учреждений;\n"
     "● офисы.",
     200, false, 1.2, 0.35, VibrationGroup::Group1},
    {"  2.",
     "● Классные помещения учреждений просвещения;\n"
     "● бытовые помещения (гардеробные, душевые, умывальные, уборные)\n"
     "   промышленных предприятий и общественных зданий и сооружений.",
     200, false, 1.2, 0.35, VibrationGroup::Group2},
    {"  3.",
     "● Кабинеты и лаборатории учреждений здравоохранения, лаборатории \n"
     "   учреждений просвещения, науки;\n"
     "● помещения электронно-вычислительных машин;\n"
     "● кухни общественных зданий;\n"
     "● помещения учреждений бытового обслуживания населения (парикмахерские,\n"
     "   ателье и т.п.);\n"
     "● технические этажи жилых и общественных зданий высотой менее 75 м;\n"
     "● подвальные помещения.",
     200, false, 1.2, 0.35, VibrationGroup::Group1},
    {"  4а).", "читальные;", 200, false, 1.2, 0.35, VibrationGroup::Group1},
    {"  4б).", "обеденные (в кафе, ресторанах, столовых и т.п.);", 300, false, 1.2, 0.35,
     VibrationGroup::Group2},
    {"  4в).",
     "собраний и совещаний, ожидания, зрительные и концертные, спортивные, фитнес-центры, бильярдные;", 400,
     false, 1.2, 0.35, VibrationGroup::Group2},
    {"  4г).", "торговые, выставочные и экспозиционные;", 400, true, 1.2, 0.35, VibrationGroup::Group2},
    {"  4д).", "танцевальные.", 400, false, 1.2, 0.35, VibrationGroup::Group3},
    {"  5.",
     "● Книгохранилища;\n"
     "● архивы.",
     500, true, 1.2, 1, VibrationGroup::None},
    {"  6.", "● Сцены зрелищных предприятий.", 500, true, 1.2, 0.35, VibrationGroup::Group3},
    {"  7а).", "с закрепленными сиденьями;", 400, false, 1.2, 0.35, VibrationGroup::Group3},
    {"  7б).", "для стоящих зрителей.", 500, false, 1.2, 0.35, VibrationGroup::Group3},
    {"  8.", "● Чердачные помещения.", 70, false, 1.3, 1, VibrationGroup::None},
    {"  9а).",
     "с возможным скоплением людей (выходящих из производственных помещений, залов, аудиторий и т.п.);", 400,
     false, 1.2, 0.35, VibrationGroup::Group2},
    {"  9б).", "используемых для отдыха;", 150, false, 1.3, 0.35, VibrationGroup::Group1},
    {"  9в).", "прочих.", 50, false, 1.3, 1, VibrationGroup::None},
    {"  10а).", "полосовой равномерной на участке шириной 0,8 м вдоль ограждения балкона (лоджии);", 400,
     false, 1.2, 0.35, VibrationGroup::Group2},
    {"  10б).",
     "сплошной равномерной на площади балкона (лоджии), воздействие которой не благоприятнее, чем "
     "определяемое по 10,а.",
     200, false, 1.2, 0.35, VibrationGroup::Group1},
    {"  11.", "● Участки обслуживания и ремонта оборудования в производственных помещениях.", 150, true, 1.3,
     1, VibrationGroup::None},
    {"  12а).", "1, 2 и 3;", 300, false, 1.2, 0.35, VibrationGroup::Group2},
    {"  12б).", "4, 5, 6 и 11;", 400, false, 1.2, 0.35, VibrationGroup::Group2},
    {"  12в).", "7.", 500, false, 1.2, 0.35, VibrationGroup::Group2},
    {"  13.", "● Перроны вокзалов.", 400, false, 1.2, 0.35, VibrationGroup::Group2},
    {"  14а).", "мелкого;", 200, true, 1.2, 0.35, VibrationGroup::None},
    {"  14б).", "крупного.", 500, true, 1.2, 0.35, VibrationGroup::None},
};

// Each FirstRow is a row position in kLiveLoadRows: 4 is the row "4а).", the first row under the
// halls heading.
constexpr DialogHeading kLiveLoadHeadings[] = {
    {"4.", "● Залы:", 4},
    {"7.", "● Трибуны:", 11},
    {"9.", "● Покрытия на участках:", 14},
    {"10.", "● Балконы (лоджии) с учетом нагрузки:", 17},
    {"12.",
     "● Вестибюли, фойе, коридоры, лестницы (с относящимися к ним проходами), \n"
     "   примыкающие к помещениям, указанным в позициях:",
     20},
    {"14.", "● Помещения для скота:", 24},
};

// Design snow loads of the regions divided by the snow load factor 1.4.
constexpr SnowRegionRow kSnowRegionRows[] = {
    {"Снеговой район - I", 57.1, 1.4, 0.7},    {"Снеговой район - II", 85.7, 1.4, 0.7},
    {"Снеговой район - III", 128.6, 1.4, 0.7}, {"Снеговой район - IV", 171.4, 1.4, 0.7},
    {"Снеговой район - V", 228.6, 1.4, 0.7},   {"Снеговой район - VI", 285.7, 1.4, 0.7},
    {"Снеговой район - VII", 342.9, 1.4, 0.7}, {"Снеговой район - VIII", 400, 1.4, 0.7},
};

// Whether a typed text reads as the number a dialog writes for value.
bool TypedAs(std::string_view typed, double value, char decimalSeparator) {
    const std::optional<double> number = ParseRegionalNumber(typed, decimalSeparator);
    // The tolerance is relative for magnitudes above 1 and absolute below: 1e-9 for 0.35, 4e-7 for
    // 400; a text that does not parse never matches.
    return number && std::abs(*number - value) <= 1e-9 * std::max(1.0, std::abs(value));
}

// All three texts must match their values; one mismatch rejects the row.
bool TypedAs(const TemporaryLoadTexts& typed, double q, double yf, double kd, char decimalSeparator) {
    return TypedAs(typed.Value, q, decimalSeparator) && TypedAs(typed.Yf, yf, decimalSeparator) &&
           TypedAs(typed.Kd, kd, decimalSeparator);
}

// Negative indices such as −1 fail here as well as ones at or past count.
bool IsListIndex(int comboIndex, std::size_t count) {
    return comboIndex >= 0 && static_cast<std::size_t>(comboIndex) < count;
}

// The asterisk marks a minimum value: q 400 with qIsMinimum gives "q = 400*".
std::array<std::string, 3> ValueLabels(double q, bool qIsMinimum, double yf, double kd, char separator) {
    return {"q = " + EditTextForValue(q, separator) + (qIsMinimum ? "*" : ""),
            "γ<sub>f</sub> = " + EditTextForValue(yf, separator),
            "k<sub>д</sub> = " + EditTextForValue(kd, separator)};
}

}  // namespace

std::span<const ServiceClassRow> ServiceClassRows() {
    return kServiceClassRows;
}

// Nothing for an index outside the table, e.g. −1, so the caller keeps its Mv; otherwise the
// factor of the row at that position.
std::optional<double> MvForServiceClass(int comboIndex) {
    if (!IsListIndex(comboIndex, std::size(kServiceClassRows))) {
        return std::nullopt;
    }
    return kServiceClassRows[comboIndex].Mv;
}

std::span<const LimitDeflectionRow> LimitDeflectionRows() {
    return kLimitDeflectionRows;
}
std::span<const DialogHeading> LimitDeflectionHeadings() {
    return kLimitDeflectionHeadings;
}

// Example: index 2 (L/250) checks row 0, "1.", which is one of the rows with that divisor.
std::optional<std::size_t> LimitDeflectionRowForIndex(int comboIndex) {
    if (!IsListIndex(comboIndex, std::size(kLimitDeflectionRowOfIndex))) {
        return std::nullopt;
    }
    return kLimitDeflectionRowOfIndex[comboIndex];
}

// An index outside the list falls back to 200 rather than failing, so the caller always gets a
// divisor.
double DeflectionRatioForIndex(int comboIndex) {
    if (!IsListIndex(comboIndex, std::size(kDeflectionRatioOfIndex))) {
        return 200;
    }
    return kDeflectionRatioOfIndex[comboIndex];
}

std::span<const ConstantLoadYfRow> ConstantLoadYfRows() {
    return kConstantLoadYfRows;
}
std::span<const DialogHeading> ConstantLoadYfHeadings() {
    return kConstantLoadYfHeadings;
}

std::span<const LiveLoadRow> LiveLoadRows() {
    return kLiveLoadRows;
}
std::span<const DialogHeading> LiveLoadHeadings() {
    return kLiveLoadHeadings;
}
std::span<const SnowRegionRow> SnowRegionRows() {
    return kSnowRegionRows;
}

std::array<std::string, 3> LiveLoadValueLabels(const LiveLoadRow& row, char decimalSeparator) {
    return ValueLabels(row.Q, row.QIsMinimum, row.Yf, row.Kd, decimalSeparator);
}

// Snow rows carry no minimum flag, so false is passed and no asterisk is shown.
std::array<std::string, 3> SnowRegionValueLabels(const SnowRegionRow& row, char decimalSeparator) {
    return ValueLabels(row.Q, false, row.Yf, row.Kd, decimalSeparator);
}

// The factor 1.4 is formatted like the edits' values, e.g. "1,4" with a comma separator.
std::string TemporaryLoadHeading(char decimalSeparator) {
    return "Нормативные значения равномерно-распределенных временных нагрузок приведены в таблице 8.3 "
           "СП 20.13330.2011 «Нагрузки и воздействия».\n"
           "Расчетные значения снеговых нагрузок приведены в таблице 10.1 СП 20.13330.2011 «Нагрузки и "
           "воздействия». Нормативные значения получаются делением на коэффициент надежности для снеговых "
           "нагрузок, равный " +
           EditTextForValue(1.4, decimalSeparator) + ".";
}

std::string ConstantLoadYfFootnote(char decimalSeparator) {
    return "Для металлических конструкций, в которых усилия от собственного веса превышают 50% общих усилий, "
           "следует принимать γf = " +
           EditTextForValue(1.1, decimalSeparator) + ".";
}

// The snow page is answered before LiveRow is looked at, so an out-of-range LiveRow throws only on
// the live page.
VibrationGroup VibrationGroupOf(const TemporaryLoadChoice& choice) {
    if (choice.Page == TemporaryLoadPage::Snow) {
        return VibrationGroup::None;
    }
    if (choice.LiveRow >= std::size(kLiveLoadRows)) {
        throw std::out_of_range("live-load row " + std::to_string(choice.LiveRow) + " does not exist");
    }
    return kLiveLoadRows[choice.LiveRow].Group;
}

// Groups 1 and 2 take their long-term load from the live load, e.g. 150 × 0.35 = 52.5; group 3
// uses fixed values and ignores both arguments. The fields are filled in declaration order:
// exciting load, long load, frequency, b by formula, fixed b.
std::optional<VibrationParameters> VibrationParametersFor(VibrationGroup group, double tempLoadValue,
                                                          double tempLoadKd) {
    switch (group) {
        case VibrationGroup::Group1:
            return VibrationParameters{25, tempLoadValue * tempLoadKd, 1.5, true, 0};
        case VibrationGroup::Group2:
            return VibrationParameters{50, tempLoadValue * tempLoadKd, 1.5, true, 0};
        case VibrationGroup::Group3:
            return VibrationParameters{150, 20, 2.0, false, 50};
        case VibrationGroup::None:
            break;
    }
    return std::nullopt;
}

// The number is written in general format with 15 significant digits into a stack buffer, and a
// failed format gives an empty text. Each '.' then becomes the separator, so 0.35 with ',' becomes
// "0,35".
std::string EditTextForValue(double value, char decimalSeparator) {
    char buffer[64];
    const auto [end, error] = GeneralChars(buffer, buffer + sizeof buffer, value, 15);
    std::string text = error == std::errc{} ? std::string(buffer, end) : std::string();
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

// Only the active page's index is checked and used; the other page's index may be out of range
// without effect.
TemporaryLoadTexts TemporaryLoadEditTexts(const TemporaryLoadChoice& choice, char decimalSeparator) {
    double q = 0;
    double yf = 0;
    double kd = 0;
    if (choice.Page == TemporaryLoadPage::Snow) {
        if (choice.SnowRegion >= std::size(kSnowRegionRows)) {
            throw std::out_of_range("snow region " + std::to_string(choice.SnowRegion) + " does not exist");
        }
        const SnowRegionRow& row = kSnowRegionRows[choice.SnowRegion];
        q = row.Q;
        yf = row.Yf;
        kd = row.Kd;
    } else {
        if (choice.LiveRow >= std::size(kLiveLoadRows)) {
            throw std::out_of_range("live-load row " + std::to_string(choice.LiveRow) + " does not exist");
        }
        const LiveLoadRow& row = kLiveLoadRows[choice.LiveRow];
        q = row.Q;
        yf = row.Yf;
        kd = row.Kd;
    }
    return {EditTextForValue(q, decimalSeparator), EditTextForValue(yf, decimalSeparator),
            EditTextForValue(kd, decimalSeparator)};
}

// Throws for a row past the table, which also makes ConstantLoadYfValueLabel throw.
std::string ConstantLoadYfEditText(std::size_t row, char decimalSeparator) {
    if (row >= std::size(kConstantLoadYfRows)) {
        throw std::out_of_range("permanent-load row " + std::to_string(row) + " does not exist");
    }
    return EditTextForValue(kConstantLoadYfRows[row].Yf, decimalSeparator);
}

std::string ConstantLoadYfValueLabel(std::size_t row, char decimalSeparator) {
    return "γ<sub>f</sub> = " + ConstantLoadYfEditText(row, decimalSeparator);
}

std::optional<TemporaryLoadChoice> TemporaryLoadChoiceOfTexts(const TemporaryLoadTexts& typed,
                                                              const TemporaryLoadChoice& current,
                                                              char decimalSeparator) {
    // The lambda indexes a table without bounds checks, so each call must pass an index in range
    // for the page it looks at.
    const auto matches = [&](const TemporaryLoadChoice& choice) {
        if (choice.Page == TemporaryLoadPage::Snow) {
            const SnowRegionRow& row = kSnowRegionRows[choice.SnowRegion];
            return TypedAs(typed, row.Q, row.Yf, row.Kd, decimalSeparator);
        }
        const LiveLoadRow& row = kLiveLoadRows[choice.LiveRow];
        return TypedAs(typed, row.Q, row.Yf, row.Kd, decimalSeparator);
    };
    // Both indices are checked because current comes from the caller, and the lambda uses its
    // active-page index unchecked.
    if (current.LiveRow < std::size(kLiveLoadRows) && current.SnowRegion < std::size(kSnowRegionRows) &&
        matches(current)) {
        return current;
    }
    // Each candidate keeps current's snow region, so the dialog's other page stays where it was.
    // Example: typed "200", "1,2", "0,35" with current on row 0 (q 150) gives row 1, the first
    // live row with those values.
    for (std::size_t row = 0; row < std::size(kLiveLoadRows); ++row) {
        TemporaryLoadChoice choice{TemporaryLoadPage::Live, row, current.SnowRegion};
        if (matches(choice)) {
            return choice;
        }
    }
    // Snow regions are tried only after every live row: "57,1", "1,4", "0,7" match no live row and
    // give region 0.
    for (std::size_t region = 0; region < std::size(kSnowRegionRows); ++region) {
        TemporaryLoadChoice choice{TemporaryLoadPage::Snow, current.LiveRow, region};
        if (matches(choice)) {
            return choice;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ConstantLoadYfRowOfText(std::string_view typed, std::size_t current,
                                                   char decimalSeparator) {
    // Current wins when it already has the factor, so with current 4 a typed "1,1" stays on row 4
    // instead of moving to row 1.
    if (current < std::size(kConstantLoadYfRows) &&
        TypedAs(typed, kConstantLoadYfRows[current].Yf, decimalSeparator)) {
        return current;
    }
    // Otherwise the earliest row with the factor is taken; a text that is no number matches none
    // and gives nothing.
    for (std::size_t row = 0; row < std::size(kConstantLoadYfRows); ++row) {
        if (TypedAs(typed, kConstantLoadYfRows[row].Yf, decimalSeparator)) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace balka
