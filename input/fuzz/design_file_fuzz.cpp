// Fuzzing the design-file reader: any bytes are read as a design file against a small catalogue; a file
// it accepts (with its overhangs and further loads) is validated and, when valid, analysed. The file is read
// and validated for the edits of either decimal separator, with the same outcome. A refused file, a refused
// value and an analysis refused for a value it cannot compute are normal outcomes; besides the sanitizers'
// checks, every outcome must be one of those or a result whose values are all finite.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "input/design_file.h"
#include "input/ini_file.h"
#include "input/number_parse.h"
#include "input/run_analysis.h"
#include "input/section_catalog.h"
#include "input/validation.h"

namespace balka {

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Two sets, the second with a section whose dimensions make no I-beam: the reader must take it all the
// same, since the refusal of such a section belongs to the checks.
constexpr std::string_view kCatalogue =
    "[Общее]\nКоличество наборов=2\n"
    "[Набор 1]\nКоличество=2\n"
    "[Набор 1 Балка 1]\nМарка=Л400\nПолка=LVL\nСтенка=OSB-3\nСорт=1\nh=400\nb=90\nhf=45\nts=12\n"
    "[Набор 1 Балка 2]\nМарка=Б240\nПолка=Древесина\nСтенка=OSB-3\nСорт=2\nh=240\nb=45\nhf=45\nts=9\n"
    "[Набор 2]\nКоличество=1\n"
    "[Набор 2 Балка 1]\nМарка=Н80\nПолка=Древесина\nСтенка=OSB-3\nСорт=1\nh=80\nb=45\nhf=45\nts=9\n";

const SectionCatalog& Catalog() {
    static const SectionCatalog catalog = ReadSectionCatalog(IniFile::Parse(std::string(kCatalogue)));
    return catalog;
}

// The beam is its overhangs and spans, and every further load stands on it.
void CheckValidated(const FormState& form, const DesignInput& input) {
    Require(input.SpanCount == form.SpanCount &&
            input.Spans.size() == static_cast<std::size_t>(form.SpanCount));
    std::int64_t total = input.OverhangLeftMm + input.OverhangRightMm;
    for (const TSpan& span : input.Spans) {
        Require(span.Length >= 1);
        total += span.Length;
    }
    Require(total == input.TotalLengthMm);
    Require(input.Overhangs.size() ==
            (input.OverhangLeftMm > 0 ? 1u : 0u) + (input.OverhangRightMm > 0 ? 1u : 0u));
    Require(input.ExtraLoads.size() == form.ExtraLoads.size());
    for (const ExtraLoad& load : input.ExtraLoads) {
        Require(0 <= load.StartMm && load.StartMm <= load.EndMm && load.EndMm <= input.TotalLengthMm);
        Require(load.Type == ExtraLoadType::Point ? load.StartMm == load.EndMm : load.StartMm < load.EndMm);
    }
}

// The numbers a validation pass reads and derives, and the span lengths.
bool SameNumbers(const DesignInput& a, const DesignInput& b) {
    constexpr double DesignInput::*kNumbers[] = {
        &DesignInput::SpanA,           &DesignInput::SpanB,         &DesignInput::SpanC,
        &DesignInput::Angle,           &DesignInput::Step,          &DesignInput::ConstLoadValue,
        &DesignInput::ConstLoadYf,     &DesignInput::TempLoadValue, &DesignInput::TempLoadYf,
        &DesignInput::TempLoadKd,      &DesignInput::FixingLength,  &DesignInput::CalcSpanA,
        &DesignInput::CalcSpanB,       &DesignInput::CalcSpanC,     &DesignInput::CosAngle,
        &DesignInput::TotalLoadDesign, &DesignInput::OverhangLeft,  &DesignInput::OverhangRight,
    };
    for (const auto number : kNumbers) {
        if (a.*number != b.*number) {
            return false;
        }
    }
    return a.Spans == b.Spans && a.TotalLengthMm == b.TotalLengthMm && a.Overhangs == b.Overhangs &&
           a.ExtraLoads == b.ExtraLoads;
}

// The validated input, or the refusal's message.
std::variant<DesignInput, std::string> Validate(const FormState& form, char decimalSeparator) {
    DesignInput input;
    if (const std::optional<Refusal> refusal = RunValidationPass(form, decimalSeparator, input)) {
        Require(refusal->Field.has_value() && !refusal->Message.empty());
        return refusal->Message;
    }
    CheckValidated(form, input);
    return input;
}

// The file read for the edits of a locale with the separator, or nothing when the reader refuses it.
std::optional<FormState> Read(std::string_view text, char decimalSeparator) {
    try {
        return FormFromDesignText(text, "fuzz.ini", Catalog(), decimalSeparator);
    } catch (const Error& error) {
        // A file the reader refuses with a message naming it.
        Require(error.Kind() == ErrorKind::Input && error.Path() == "fuzz.ini");
        return std::nullopt;
    }
}

void Analyse(const FormState& form, char decimalSeparator) {
    DesignInput analysed;
    if (const std::optional<Refusal> refusal = RunAnalysis(form, decimalSeparator, analysed)) {
        // The validation passed, so only a value the arithmetic could not carry may refuse it.
        Require(!refusal->Field.has_value());
        Require(refusal->Message.starts_with("Расчет невозможен: "));
        return;
    }
    CheckValidated(form, analysed);
    Require(!NonFiniteAnalysisValue(analysed).has_value());
}

}  // namespace

}  // namespace balka

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace balka;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A design file reads the same in every locale: refused by both readers, or read and validated by both
    // with the same outcome.
    const std::optional<FormState> withComma = Read(text, ',');
    const std::optional<FormState> withPoint = Read(text, '.');
    Require(withComma.has_value() == withPoint.has_value());
    if (!withComma) {
        return 0;
    }
    Require(withComma->SpanCount >= 1 && withComma->SpanCount <= 3);
    Require(FindChosenSection(Catalog(), withComma->CBBeamSet, withComma->CBBeamMarka) != nullptr);
    const std::variant<DesignInput, std::string> commaInput = Validate(*withComma, ',');
    const std::variant<DesignInput, std::string> pointInput = Validate(*withPoint, '.');
    if (const auto* refused = std::get_if<std::string>(&commaInput)) {
        // The same message, whose numbers (the length of the beam) each locale writes with its separator.
        Require(std::get_if<std::string>(&pointInput) != nullptr &&
                WithDecimalSeparator(*refused, '.') ==
                    WithDecimalSeparator(std::get<std::string>(pointInput), '.'));
        return 0;
    }
    Require(std::holds_alternative<DesignInput>(pointInput) &&
            SameNumbers(std::get<DesignInput>(commaInput), std::get<DesignInput>(pointInput)));
    // The same numbers give the same analysis; the analysis of the longest beam is too slow to repeat.
    Analyse(*withComma, ',');
    return 0;
}
