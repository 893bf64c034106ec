#pragma once
// The table of a coefficient dialog on its cream panel: one row per code case with a radio button at
// the left, a description that checks the row when clicked, and bold value labels at the right; group
// headings (a number and a text, no radio button) stand above the rows they introduce. The radio
// buttons of one table form one group, so exactly one row is checked.

#include <QString>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "input/coefficients.h"
#include "window/dialog_names.h"

class QButtonGroup;
class QGridLayout;
class QRadioButton;
class QWidget;

namespace balka {

// A value label of a row: its control name (may be empty) and its text.
struct ValueCell {
    std::string_view Name;
    QString Text;
};

struct DialogRow {
    std::string_view Radio;
    std::string_view Caption;  // caption of the radio button, may be empty
    std::string_view DescriptionLabel;
    std::string_view Description;  // lines separated by '\n'; empty for a row without description
    std::vector<ValueCell> Values;
    bool ValuesCheckRow = false;  // a click on a value label checks the row too
};

class DialogTable {
public:
    // Lays the table out on panel; headings (with the names of their labels, in the same order) are placed
    // above their first rows as these are added.
    DialogTable(QWidget& panel, std::span<const DialogHeading> headings = {},
                std::span<const HeadingControlNames> headingNames = {}, bool withDescriptions = true);

    QRadioButton& AddRow(const DialogRow& row);

    // The first checked row in table order (the state of the group); 0 when none is checked.
    std::size_t CheckedRow() const;
    void CheckRow(std::size_t row);
    // What checks the row checked now again.
    std::function<void()> RowRestorer();
    std::size_t RowCount() const { return Radios.size(); }
    QRadioButton& Radio(std::size_t row) const { return *Radios.at(row); }

private:
    void AddHeading(const DialogHeading& heading, const HeadingControlNames& names);
    void NextGridRow();

    QWidget& Panel;
    QGridLayout* Grid;
    QButtonGroup* Group;
    std::span<const DialogHeading> Headings;
    std::span<const HeadingControlNames> HeadingNames;
    std::vector<QRadioButton*> Radios;
    int GridRow = 0;
};

}  // namespace balka
