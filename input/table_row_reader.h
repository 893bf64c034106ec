#pragma once
// Reading the numeric cells of one row of a table of the design (a further load, a hole in the web): each
// refusal names the row ("Нагрузка 2: …", "Отверстие 1 «Вентиляция»: …") and its cell, so that the window can
// focus it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/message_text.h"
#include "common/number_format.h"
#include "input/number_parse.h"
#include "input/range_rule.h"
#include "input/refusal.h"

namespace balka {

// One numeric cell of a row. Its messages follow the row's label and read "введите значение <Genitive>.",
// "значение <Genitive> не является числом." and "значение <Genitive> <rule's message>".
template <class Form, class Column>
struct TableField {
    Column Cell;
    std::string Form::*Text;
    std::string_view Genitive;
    std::array<RangeRule, 2> Rules;  // tested in order
};

// "Нагрузка 2: " or, with a name, "Нагрузка 2 «Перегородка»: ": the row's label in its messages.
inline std::string TableRowLabel(std::string_view word, std::size_t row, std::string_view name) {
    std::string label = std::string(word) + " " + std::to_string(row + 1);
    if (!name.empty()) {
        // Shown as a value is, so that the message around it reads in its own order.
        label += " «" + QuotedText(name, std::string::npos) + "»";
    }
    return label + ": ";
}

template <class Form, class Column>
class TableRowReader {
public:
    using Field = TableField<Form, Column>;
    // The refusal of a cell: the row's label and message, the input field and the cell.
    using MakeRefusal = Refusal (*)(std::size_t row, Column column, std::string message);

    TableRowReader(const Form& form, std::size_t row, std::string label, char decimalSeparator,
                   MakeRefusal makeRefusal)
        : form_(form),
          row_(row),
          label_(std::move(label)),
          decimalSeparator_(decimalSeparator),
          makeRefusal_(makeRefusal) {}

    // The cell's number, or the refusal of its text.
    std::optional<Refusal> Read(const Field& field, double& target) const {
        const std::string& text = form_.*field.Text;
        if (text.empty()) {
            return Refuse(field, "введите значение " + std::string(field.Genitive) + ".");
        }
        const std::optional<double> value = ParseRegionalNumber(text, decimalSeparator_);
        if (!value) {
            return Refuse(field, "значение " + std::string(field.Genitive) + " не является числом.");
        }
        for (const RangeRule& rule : field.Rules) {
            if (!Satisfies(rule, *value)) {
                return Refuse(field,
                              "значение " + std::string(field.Genitive) + " " + std::string(rule.Message));
            }
        }
        target = *value;
        return std::nullopt;
    }

    // A value whose empty text takes fallback.
    std::optional<Refusal> ReadOr(const Field& field, double fallback, double& target) const {
        if ((form_.*field.Text).empty()) {
            target = fallback;
            return std::nullopt;
        }
        return Read(field, target);
    }

    // A position in plan within the beam, 0 to length (m).
    std::optional<Refusal> ReadPosition(const Field& field, double length, double& target) const {
        if (auto error = Read(field, target)) {
            return error;
        }
        if (CompareWithTolerance(0, target) == -1) {
            return Refuse(field, "значение " + std::string(field.Genitive) + " должно быть не меньше нуля.");
        }
        if (CompareWithTolerance(length, target) == 1) {
            return Refuse(field, "значение " + std::string(field.Genitive) +
                                     " должно быть не больше длины балки в плане, " +
                                     FormatNumber(length, decimalSeparator_) + " м.");
        }
        return std::nullopt;
    }

    // A value that may be left empty: nothing then.
    std::optional<Refusal> ReadOptional(const Field& field, std::optional<double>& target) const {
        target.reset();
        if ((form_.*field.Text).empty()) {
            return std::nullopt;
        }
        double value = 0.0;
        if (auto error = Read(field, value)) {
            return error;
        }
        target = value;
        return std::nullopt;
    }

    Refusal Refuse(const Field& field, const std::string& message) const {
        return Refuse(field.Cell, message);
    }
    Refusal Refuse(Column column, const std::string& message) const {
        return makeRefusal_(row_, column, label_ + message);
    }

private:
    const Form& form_;
    std::size_t row_;
    std::string label_;
    char decimalSeparator_;
    MakeRefusal makeRefusal_;
};

}  // namespace balka
