/*
 * Reads the rows of the further-loads table into input.ExtraLoads in order and stops at the first
 * refusal. Each row is read through a TableRowReader driven by constant field descriptions:
 * column, member, label, and bounds with their messages. A point row reads x and an optional
 * width, and a line row reads from and to. Both then read their permanent and live values and
 * three factors, each empty factor taking the matching area-load value already in input. Plan
 * positions in metres become millimetres along the axis through AxisPosition over
 * BeamParts(input).
 */
#include "input/extra_load_validation.h"

#include <string>
#include <utility>

#include "common/bidi_text.h"
#include "input/beam_parts.h"
#include "input/table_row_reader.h"

namespace balka {

namespace {

// The bounds of the area loads and their factors, which the loads of a part share.
constexpr double kMaxLoad = 100000.0;
// Bounds both reliability factors, permanent and live.
constexpr double kMaxLoadFactor = 10.0;

using LoadField = TableField<ExtraLoadForm, ExtraLoadColumn>;
using LoadReader = TableRowReader<ExtraLoadForm, ExtraLoadColumn>;

// Position fields carry no bounds of their own; ReadPosition is given the beam's length instead.
constexpr LoadField kX{ExtraLoadColumn::X, &ExtraLoadForm::X, "координаты x", {}};
// The width of a post or plate on the top flange: up to a metre, beyond which it is no longer a point load.
constexpr LoadField kWidth{
    ExtraLoadColumn::Width,
    &ExtraLoadForm::Width,
    "ширины опирания",
    {{{Need::Above, 0, "должно быть больше нуля."}, {Need::NotAbove, 1, "должно быть не больше 1 м."}}}};
constexpr LoadField kFrom{ExtraLoadColumn::From, &ExtraLoadForm::From, "координаты начала", {}};
constexpr LoadField kTo{ExtraLoadColumn::To, &ExtraLoadForm::To, "координаты конца", {}};
// The point and line variants differ only in the unit their messages name, kgf or kgf/m.
constexpr LoadField kPointPermanent{ExtraLoadColumn::Permanent,
                                    &ExtraLoadForm::Permanent,
                                    "постоянной части",
                                    {{{Need::NotAbove, kMaxLoad, "должно быть не больше 100000 кгс."},
                                      {Need::NotBelow, -kMaxLoad, "должно быть не меньше -100000 кгс."}}}};
constexpr LoadField kPointLive{ExtraLoadColumn::Live,
                               &ExtraLoadForm::Live,
                               "временной части",
                               {{{Need::NotAbove, kMaxLoad, "должно быть не больше 100000 кгс."},
                                 {Need::NotBelow, -kMaxLoad, "должно быть не меньше -100000 кгс."}}}};
constexpr LoadField kLinePermanent{ExtraLoadColumn::Permanent,
                                   &ExtraLoadForm::Permanent,
                                   "постоянной части",
                                   {{{Need::NotAbove, kMaxLoad, "должно быть не больше 100000 кгс/м."},
                                     {Need::NotBelow, -kMaxLoad, "должно быть не меньше -100000 кгс/м."}}}};
constexpr LoadField kLineLive{ExtraLoadColumn::Live,
                              &ExtraLoadForm::Live,
                              "временной части",
                              {{{Need::NotAbove, kMaxLoad, "должно быть не больше 100000 кгс/м."},
                                {Need::NotBelow, -kMaxLoad, "должно быть не меньше -100000 кгс/м."}}}};
// A reliability factor must be above 0 and at most 10.
constexpr LoadField kPermanentYf{ExtraLoadColumn::PermanentYf,
                                 &ExtraLoadForm::PermanentYf,
                                 "коэффициента надежности для постоянной части",
                                 {{{Need::Above, 0, "должно быть больше нуля."},
                                   {Need::NotAbove, kMaxLoadFactor, "должно быть не больше 10."}}}};
constexpr LoadField kLiveYf{ExtraLoadColumn::LiveYf,
                            &ExtraLoadForm::LiveYf,
                            "коэффициента надежности для временной части",
                            {{{Need::Above, 0, "должно быть больше нуля."},
                              {Need::NotAbove, kMaxLoadFactor, "должно быть не больше 10."}}}};
// The duration share may be 0 or 1 itself, unlike the reliability factors.
constexpr LoadField kLiveKd{ExtraLoadColumn::LiveKd,
                            &ExtraLoadForm::LiveKd,
                            "коэффициента длительности временной части",
                            {{{Need::NotBelow, 0, "не может быть отрицательным."},
                              {Need::NotAbove, 1, "не может быть больше единицы."}}}};

// Handed to the reader so that every refusal it makes points at the cell of this row and column.
Refusal LoadRefusal(std::size_t row, ExtraLoadColumn column, std::string message) {
    return Refusal{InputField::ExtraLoad, std::move(message), ExtraLoadCell{row, column}};
}

}  // namespace

std::optional<Refusal> ReadExtraLoads(const FormState& form, char decimalSeparator, DesignInput& input) {
    // Cleared so a repeated read does not append to loads from an earlier one.
    input.ExtraLoads.clear();
    // The count is checked before any row. This refusal names the field but no cell.
    if (form.ExtraLoads.size() > kMaxExtraLoads) {
        return Refusal{InputField::ExtraLoad, "Дополнительных нагрузок может быть не больше " +
                                                  std::to_string(kMaxExtraLoads) + "."};
    }
    const std::vector<BeamPart> parts = BeamParts(input);
    // The beam's plan length, 0 when there are no parts.
    const double length = parts.empty() ? 0.0 : parts.back().PlanEnd;
    // On an inclined beam, plan distances are stretched to axis distances. For example, at α = 60°
    // (cos α = 0.5) one metre in plan is two along the axis.
    const double planToAxis = form.CBNaklon ? 1.0 / input.CosAngle : 1.0;
    for (std::size_t row = 0; row < form.ExtraLoads.size(); ++row) {
        const ExtraLoadForm& typed = form.ExtraLoads[row];
        const LoadReader reader(typed, row, TableRowLabel("Нагрузка", row, typed.Name), decimalSeparator,
                                LoadRefusal);
        ExtraLoad load;
        load.Type = typed.Type;
        // The name stands inside the lines of every document, picture and message: what it opens it closes.
        load.Name = BidiContained(typed.Name);
        const bool point = typed.Type == ExtraLoadType::Point;
        if (point) {
            double x = 0.0;
            if (auto error = reader.ReadPosition(kX, length, x)) {
                return error;
            }
            load.X = x;
            if (auto error = reader.ReadOptional(kWidth, load.Width)) {
                return error;
            }
            load.StartMm = load.EndMm = AxisPosition(parts, x, planToAxis);
            // A point within a support's bearing is moved onto that support's axis position. The
            // support number counts from 1, hence the −1 index.
            if (const std::optional<std::int32_t> support = SupportWithinBearing(input, load.StartMm)) {
                load.OnSupport = *support;
                load.StartMm = load.EndMm =
                    SupportPositions(input).at(static_cast<std::size_t>(*support - 1));
            }
        } else {
            double from = 0.0;
            double to = 0.0;
            if (auto error = reader.ReadPosition(kFrom, length, from)) {
                return error;
            }
            if (auto error = reader.ReadPosition(kTo, length, to)) {
                return error;
            }
            // Anything but result 1 from the tolerant comparison is refused as an end not beyond
            // its start.
            if (CompareWithTolerance(from, to) != 1) {
                return reader.Refuse(kTo,
                                     "значение координаты конца должно быть больше значения координаты "
                                     "начала.");
            }
            load.From = from;
            load.To = to;
            load.StartMm = AxisPosition(parts, from, planToAxis);
            load.EndMm = AxisPosition(parts, to, planToAxis);
            // Checked again after rounding to millimetres. Two plan positions that differ yet land
            // on the same axis millimetre, such as 1.0000 and 1.0004 m, would give a zero-length
            // load.
            if (load.EndMm <= load.StartMm) {
                return reader.Refuse(kTo, "длина нагрузки вдоль балки должна быть не меньше 1 мм.");
            }
        }
        // Point and line values share a column and bounds and differ in the message's unit.
        if (auto error = reader.Read(point ? kPointPermanent : kLinePermanent, load.Permanent)) {
            return error;
        }
        if (auto error = reader.Read(point ? kPointLive : kLineLive, load.Live)) {
            return error;
        }
        // An empty factor takes the area load's value, so those must be read into input first.
        if (auto error = reader.ReadOr(kPermanentYf, input.ConstLoadYf, load.PermanentYf)) {
            return error;
        }
        if (auto error = reader.ReadOr(kLiveYf, input.TempLoadYf, load.LiveYf)) {
            return error;
        }
        if (auto error = reader.ReadOr(kLiveKd, input.TempLoadKd, load.LiveKd)) {
            return error;
        }
        // A load is stored only after every one of its fields has been read.
        input.ExtraLoads.push_back(std::move(load));
    }
    return std::nullopt;
}

}  // namespace balka
