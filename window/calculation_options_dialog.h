#pragma once
// FCalculationOptions: "Параметры расчета", the options of a design that the main window has no room for:
// the bearing length at the supports and the strict reading of the codes. "OK" takes them, "Отмена" and
// Escape leave them as they were.

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;

namespace balka {

// The dialog's part of the form (FormState::LEBearing, FormState::CBStrict).
struct CalculationOptions {
    std::string Bearing;  // as typed: one length or one per support, m
    bool Strict = false;

    bool operator==(const CalculationOptions&) const = default;
};

class TFCalculationOptions : public QDialog {
public:
    TFCalculationOptions(QWidget* parent, const CalculationOptions& options);

    // What the controls hold.
    CalculationOptions Options() const;

    // The bearing edit focused with its text selected, as the window shows an input that was refused.
    void SelectBearing();

    QLineEdit& LEBearing() const { return *Bearing; }
    QCheckBox& CBStrict() const { return *Strict; }

private:
    QLineEdit* Bearing;
    QCheckBox* Strict;
};

}  // namespace balka
