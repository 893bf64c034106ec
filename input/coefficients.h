#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace balka {

// Code coefficient tables of the four coefficient dialogs and of the main window's two lists. The
// dialogs draw their rows from here, and the analysis set-up takes the factors from here, so a value
// lives in one place only (the names of the dialogs' controls are the window's). A description of
// several lines holds them separated by '\n'.

// Items of the main window's lists.
inline constexpr std::array<std::string_view, 4> kServiceClassItems = {"Класс 1", "Класс 2", "Класс 3",
                                                                       "Класс 4"};
inline constexpr std::array<std::string_view, 5> kLimitDeflectionItems = {"L/150", "L/200", "L/250", "L/300",
                                                                          "L/400"};

// A group heading that stands above some rows and has no radio button of its own.
struct DialogHeading {
    std::string_view Number;
    std::string_view Text;
    std::size_t FirstRow;  // index of the first row under the heading
};

// --- Service class (FKlasExp) ---

inline constexpr std::string_view kServiceClassCaption = "Выбор класса условий эксплуатации";
inline constexpr std::string_view kServiceClassHeading =
    "Класс условий эксплуатации определяется по табл.Г.2 СП 64.13330.2011 «Деревянные конструкции»";

struct ServiceClassRow {
    std::string_view Description;  // the rows have no caption
    int ComboIndex;                // index written into CBKlasExp
    double Mv;
};

std::span<const ServiceClassRow> ServiceClassRows();

// Mv for the selected index of CBKlasExp; nothing when no item is selected (Mv keeps its value).
std::optional<double> MvForServiceClass(int comboIndex);

// --- Limit deflection (FPredProgib) ---

inline constexpr std::string_view kLimitDeflectionCaption = "Выбор предельного прогиба";

struct LimitDeflectionRow {
    std::string_view Caption;
    std::string_view Description;
    std::string_view Value;
    int ComboIndex;  // index written into CBPredProgib
};

std::span<const LimitDeflectionRow> LimitDeflectionRows();
std::span<const DialogHeading> LimitDeflectionHeadings();

// Row of the dialog checked when CBPredProgib takes the index (several rows share a divisor; these are
// the ones chosen); nothing for an index outside the list.
std::optional<std::size_t> LimitDeflectionRowForIndex(int comboIndex);

// n of the limit deflection L/n for the selected index of CBPredProgib; 200 for any index outside the list.
double DeflectionRatioForIndex(int comboIndex);

// --- Load factor of the permanent load (FSelectConstantLoadYf) ---

inline constexpr std::string_view kConstantLoadYfCaption = "Выбор коэффициента γf";
inline constexpr std::string_view kConstantLoadYfHeading =
    "Коэффициент надежности по нагрузке γf для постоянных нагрузок определяется по таблице 7.1 "
    "СП 20.13330.2011 «Нагрузки и воздействия»";
// "… следует принимать γf = 1,1." with the decimal separator given.
std::string ConstantLoadYfFootnote(char decimalSeparator);

struct ConstantLoadYfRow {
    std::string_view Caption;
    std::string_view Description;
    double Yf;  // shown in the value label, written into LEConstLoadYf
};

std::span<const ConstantLoadYfRow> ConstantLoadYfRows();
std::span<const DialogHeading> ConstantLoadYfHeadings();

// --- Live load (FTemporaryLoad) ---

inline constexpr std::string_view kTemporaryLoadCaption = "Выбор временной нагрузки";
// The dialog's heading, its snow load factor written with the decimal separator given.
std::string TemporaryLoadHeading(char decimalSeparator);
// The legend under the table, as rich text.
inline constexpr std::string_view kTemporaryLoadLegend =
    "q — нормативное значение нагрузки, кгс/м²;<br>"
    "γ<sub>f</sub> — коэффициент надежности по нагрузке;<br>"
    "k<sub>д</sub> — доля длительно действующей части нагрузки.<br>"
    "<br>"
    "* — значения нагрузок, отмеченные звездочкой, следует принимать по строительному заданию на "
    "проектирование на основе технологических решений и не менее указанных значений.";
inline constexpr std::string_view kLiveLoadPageTitle = "Временная нагрузка";
inline constexpr std::string_view kSnowLoadPageTitle = "Снеговая нагрузка";

// How the vibration check is made for a live-load category.
enum class VibrationGroup { None, Group1, Group2, Group3 };

struct LiveLoadRow {
    std::string_view Caption;
    std::string_view Description;
    double Q;         // normative value, kgf/m²
    bool QIsMinimum;  // shown with an asterisk: take from the design brief, not less than Q
    double Yf;
    double Kd;
    VibrationGroup Group;
};

struct SnowRegionRow {
    std::string_view Caption;
    double Q;  // design snow load divided by 1.4, kgf/m²
    double Yf;
    double Kd;
};

std::span<const LiveLoadRow> LiveLoadRows();
std::span<const DialogHeading> LiveLoadHeadings();
std::span<const SnowRegionRow> SnowRegionRows();

// Texts of the three value labels of a row, as rich text, with the decimal separator given: "q = 500*",
// "γ<sub>f</sub> = 1,2", "k<sub>д</sub> = 0,35".
std::array<std::string, 3> LiveLoadValueLabels(const LiveLoadRow& row, char decimalSeparator);
std::array<std::string, 3> SnowRegionValueLabels(const SnowRegionRow& row, char decimalSeparator);

enum class TemporaryLoadPage { Live, Snow };

// State of the live-load dialog: its active page and the checked row of each page.
struct TemporaryLoadChoice {
    TemporaryLoadPage Page = TemporaryLoadPage::Live;
    std::size_t LiveRow = 0;     // index into LiveLoadRows()
    std::size_t SnowRegion = 0;  // index into SnowRegionRows()

    bool operator==(const TemporaryLoadChoice&) const = default;
};

// Vibration group of the dialog's state: none on the snow page. A row index outside the table throws
// std::out_of_range.
VibrationGroup VibrationGroupOf(const TemporaryLoadChoice& choice);

// Parameters of the vibration check of a group. VibLongLoad of groups 1 and 2 is the long-term part
// of the live load, TempLoadValue × TempLoadKd.
struct VibrationParameters {
    double VibExcitingLoad;  // kgf/m²
    double VibLongLoad;      // kgf/m²
    double VibFrequency;
    bool VibBByFormula;  // b computed per span; otherwise FixedVibB
    double FixedVibB;
};

// Nothing for VibrationGroup::None: the check is not made and the vibration fields keep their values.
std::optional<VibrationParameters> VibrationParametersFor(VibrationGroup group, double tempLoadValue,
                                                          double tempLoadKd);

// --- Values written back into the main window's edits ---

// A number as a dialog writes it into an edit: general format, up to 15 significant digits, no trailing
// zeros, the given decimal separator (1.05 → "1,05" with a comma; 200 → "200").
std::string EditTextForValue(double value, char decimalSeparator);

struct TemporaryLoadTexts {
    std::string Value;  // LETempLoadValue
    std::string Yf;     // LETempLoadYf
    std::string Kd;     // LETempLoadKd

    bool operator==(const TemporaryLoadTexts&) const = default;
};

// What closing the live-load dialog writes into the three live-load edits: the checked row of the active
// page. A row index outside the table throws std::out_of_range.
TemporaryLoadTexts TemporaryLoadEditTexts(const TemporaryLoadChoice& choice, char decimalSeparator);

// The choice of the live-load dialog whose values are the three texts typed into the main window (read as
// numbers with the decimal separator), for the dialog to open on: `current` when its values are those,
// else the first row of the live-load page that has them, else the first snow region that has them;
// nothing when no row has them (or a text is no number).
std::optional<TemporaryLoadChoice> TemporaryLoadChoiceOfTexts(const TemporaryLoadTexts& typed,
                                                              const TemporaryLoadChoice& current,
                                                              char decimalSeparator);

// What closing the permanent-load dialog on the given row writes into LEConstLoadYf.
std::string ConstantLoadYfEditText(std::size_t row, char decimalSeparator);
// The value label of a row, as rich text: "γ<sub>f</sub> = 1,05".
std::string ConstantLoadYfValueLabel(std::size_t row, char decimalSeparator);
// The row of the permanent-load dialog whose factor is the text typed into LEConstLoadYf: `current` when it
// has that factor, else the first row that has it; nothing when none has it (or the text is no number).
std::optional<std::size_t> ConstantLoadYfRowOfText(std::string_view typed, std::size_t current,
                                                   char decimalSeparator);

}  // namespace balka
