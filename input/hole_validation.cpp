/*
 * Reads the hole rows of the form into DesignInput.Holes, checking each hole's place and sizes,
 * and separately checks a hole's depth against a section's web. ReadHoles walks the rows in order.
 * A TableRowReader parses x and the sizes through the HoleField descriptions, and AxisPosition
 * turns x into a centre along the axis. RefusePlace then tests the hole against the beam ends, the
 * stretches from BearingStretches and the holes already accepted. The first failure returns a
 * Refusal pointing at the hole's cell; once every row passes, GroupCloseHoles joins the holes that
 * HolesTooClose links.
 */
#include "input/hole_validation.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "common/bidi_text.h"
#include "input/beam_parts.h"
#include "input/table_row_reader.h"

namespace balka {

namespace {

using HoleField = TableField<HoleForm, HoleColumn>;
using HoleReader = TableRowReader<HoleForm, HoleColumn>;

// Each field gives its column, the member written, the name used in messages and the rules its
// value must meet; x has no rule here because ReadPosition is given the beam's plan length as its
// range.
constexpr HoleField kX{HoleColumn::X, &HoleForm::X, "координаты x", {}};
constexpr HoleField kDiameter{
    HoleColumn::Diameter, &HoleForm::Diameter, "диаметра", {{{Need::Above, 0, "должно быть больше нуля."}}}};
constexpr HoleField kWidth{
    HoleColumn::Width, &HoleForm::Width, "ширины", {{{Need::Above, 0, "должно быть больше нуля."}}}};
constexpr HoleField kHeight{
    HoleColumn::Height, &HoleForm::Height, "высоты", {{{Need::Above, 0, "должно быть больше нуля."}}}};

// Lengths along the beam are compared with this allowance, mm: an edge on an edge touches, not overlaps.
constexpr double kTouching = 1e-6;

// Builds a refusal tied to one cell of the hole table; ReadHoles hands it to each row's reader so
// that every refusal the reader makes points at a hole cell.
Refusal HoleRefusal(std::size_t row, HoleColumn column, std::string message) {
    return Refusal{InputField::Hole, std::move(message), std::nullopt, HoleCell{row, column}};
}

// "60 мм": a length of the messages.
std::string Millimetres(double length, char separator) {
    return FormatNumber(length, separator) + " мм";
}

// Where the hole runs beyond the beam, over a bearing or into an earlier hole: the refusal, else nothing.
std::optional<Refusal> RefusePlace(const Hole& hole, const HoleReader& reader, const DesignInput& input,
                                   const std::vector<BearingStretch>& bearings, char separator) {
    const std::string half = Millimetres(hole.Length / 2.0, separator);
    // The allowance lets an edge sit exactly on the end: a Start() of -0.0000001 still passes.
    if (hole.Start() < -kTouching) {
        return reader.Refuse(kX,
                             "отверстие выходит за левый конец балки: его центр должен отстоять от конца "
                             "балки не меньше чем на половину размера отверстия вдоль балки, " +
                                 half + ".");
    }
    if (hole.End() > input.TotalLengthMm + kTouching) {
        return reader.Refuse(kX,
                             "отверстие выходит за правый конец балки: его центр должен отстоять от конца "
                             "балки не меньше чем на половину размера отверстия вдоль балки, " +
                                 half + ".");
    }
    for (const BearingStretch& bearing : bearings) {
        // Overlap is strict on both sides by kTouching, so an edge on a stretch's end is allowed.
        // A stretch with From equal to To is hit only when the hole spans the axis: with the axis
        // at 3000, a hole from 2900 to 3000 passes and one from 2900 to 3100 is refused.
        if (!(hole.Start() < bearing.To - kTouching && hole.End() > bearing.From + kTouching)) {
            continue;
        }
        const std::string support = "опорой " + std::to_string(bearing.Support);
        return reader.Refuse(
            kX, bearing.To > bearing.From
                    ? "отверстие заходит на опирание балки над " + support + " (длина опирания " +
                          Millimetres(bearing.To - bearing.From, separator) +
                          "): над опорой стенка передает опорную реакцию, отверстия в ней не допускаются."
                    : "отверстие проходит над " + support +
                          ": над опорой стенка передает опорную реакцию, отверстия в ней не допускаются.");
    }
    // input.Holes holds only rows already accepted, since ReadHoles pushes a hole after this
    // check; the message numbers the earlier hole from 1. Holes 100..200 and 200..300 share an
    // edge and pass, because 200 < 200 - kTouching fails.
    for (std::size_t other = 0; other < input.Holes.size(); ++other) {
        const Hole& earlier = input.Holes[other];
        if (hole.Start() < earlier.End() - kTouching && earlier.Start() < hole.End() - kTouching) {
            return reader.Refuse(kX, "отверстие перекрывается с отверстием " + std::to_string(other + 1) +
                                         ". Раздвиньте их или опишите как одно отверстие.");
        }
    }
    return std::nullopt;
}

// Every group of holes too close to each other (HolesTooClose, taken through the group) gets the one
// opening that spans it: from its first edge to its last, as deep as its deepest hole, a rectangle.
void GroupCloseHoles(std::vector<Hole>& holes) {
    // A union-find over hole indices: each entry names a parent, and root follows the chain to the
    // index that names itself, with no path compression.
    std::vector<std::size_t> group(holes.size());
    std::iota(group.begin(), group.end(), std::size_t{0});
    const auto root = [&group](std::size_t i) {
        while (group[i] != i) {
            i = group[i];
        }
        return i;
    };
    for (std::size_t i = 0; i < holes.size(); ++i) {
        for (std::size_t j = i + 1; j < holes.size(); ++j) {
            if (HolesTooClose(holes[i], holes[j])) {
                // Hangs j's root under i's root. Since pairs are joined one by one, closeness
                // chains: if A is close to B and B to C, all three share a root even when A and C
                // are far apart.
                group[root(j)] = root(i);
            }
        }
    }
    for (std::size_t i = 0; i < holes.size(); ++i) {
        Hole& hole = holes[i];
        // Group and Opening are rebuilt from scratch. A hole with no close neighbour keeps an
        // empty Group and an opening equal to its own extent and depth, round when the hole is
        // round.
        hole.Group.clear();
        hole.Opening = {hole.Start(), hole.End(), hole.Depth, hole.Shape == HoleShape::Round};
        for (std::size_t j = 0; j < holes.size(); ++j) {
            if (j != i && root(j) == root(i)) {
                hole.Group.push_back(j);
            }
        }
        if (hole.Group.empty()) {
            continue;
        }
        // The list includes the hole itself and is in index order, so every member of a group ends
        // with the same Group and the same opening.
        hole.Group.push_back(i);
        std::sort(hole.Group.begin(), hole.Group.end());
        // A joint opening is always a rectangle from the leftmost start to the rightmost end, as
        // deep as the deepest member: 0..100 at depth 80 and 150..250 at depth 120 give 0..250 at
        // depth 120.
        hole.Opening.Round = false;
        for (const std::size_t j : hole.Group) {
            hole.Opening.Start = std::min(hole.Opening.Start, holes[j].Start());
            hole.Opening.End = std::max(hole.Opening.End, holes[j].End());
            hole.Opening.Depth = std::max(hole.Opening.Depth, holes[j].Depth);
        }
    }
}

}  // namespace

bool HolesTooClose(const Hole& a, const Hole& b) {
    // The clear gap along the beam, negative when the holes overlap. For 100..200 and 300..350 it
    // is 100. That is too close when the larger Size() is 60 (100 < 120), and not when it is 50
    // (100 < 100 fails).
    const double clear = std::max(a.Start(), b.Start()) - std::min(a.End(), b.End());
    return clear < 2.0 * std::max(a.Size(), b.Size()) - kTouching;
}

std::vector<BearingStretch> BearingStretches(const DesignInput& input) {
    const std::vector<std::int32_t> supports = SupportPositions(input);
    std::vector<BearingStretch> stretches;
    stretches.reserve(supports.size());
    for (std::size_t k = 0; k < supports.size(); ++k) {
        // Supports beyond the given bearing lengths get a zero half, a stretch on the axis alone.
        // A bearing of 0.2 at a support at 3000 gives a half of 100 and a stretch of 2900..3100.
        const double half = k < input.Bearing.size() ? 500.0 * input.Bearing[k] : 0.0;
        stretches.push_back({static_cast<int>(k + 1), supports[k] - half, supports[k] + half});
    }
    return stretches;
}

std::optional<Refusal> HoleTooDeep(const Hole& hole, std::size_t index, double webHeight,
                                   const std::string& mark, char decimalSeparator) {
    const double deepest = DeepestHole(webHeight);
    if (hole.Depth <= deepest + kTouching) {
        return std::nullopt;
    }
    const bool round = hole.Shape == HoleShape::Round;
    // The refusal points at the cell that set the depth: Diameter for a round hole, Height
    // otherwise. The limit shown is clamped at zero, so a web too low for any hole prints no
    // negative size.
    return HoleRefusal(index, round ? HoleColumn::Diameter : HoleColumn::Height,
                       TableRowLabel("Отверстие", index, hole.Name) + (round ? "диаметр " : "высота ") +
                           "отверстия " + Millimetres(hole.Depth, decimalSeparator) +
                           " оставляет между отверстием и полкой меньше " +
                           Millimetres(kLeastWebBesideHole, decimalSeparator) + " стенки: у сечения " + mark +
                           " стенка высотой в свету " + Millimetres(webHeight, decimalSeparator) +
                           ", отверстие в ней — не " + (round ? "больше " : "выше ") +
                           Millimetres(std::max(deepest, 0.0), decimalSeparator) + ".");
}

std::optional<Refusal> ReadHoles(const FormState& form, char decimalSeparator, DesignInput& input) {
    // Cleared first, so after a refusal input.Holes holds only the rows read before the bad one,
    // and GroupCloseHoles has not run for them.
    input.Holes.clear();
    if (form.Holes.size() > kMaxHoles) {
        return Refusal{InputField::Hole,
                       "Отверстий в стенке может быть не больше " + std::to_string(kMaxHoles) + "."};
    }
    const std::vector<BeamPart> parts = BeamParts(input);
    const double length = parts.empty() ? 0.0 : parts.back().PlanEnd;
    // When form.CBNaklon is set, plan lengths are divided by CosAngle to give lengths along the
    // axis: at a cosine of 0.8, 1 in plan becomes 1.25.
    const double planToAxis = form.CBNaklon ? 1.0 / input.CosAngle : 1.0;
    const std::vector<BearingStretch> bearings = BearingStretches(input);
    for (std::size_t row = 0; row < form.Holes.size(); ++row) {
        const HoleForm& typed = form.Holes[row];
        const HoleReader reader(typed, row, TableRowLabel("Отверстие", row, typed.Name), decimalSeparator,
                                HoleRefusal);
        Hole hole;
        hole.Shape = typed.Shape;
        // The name stands inside the lines of every document, picture and message: what it opens it closes.
        hole.Name = BidiContained(typed.Name);
        // x is read before the sizes, so a row with a bad x and a bad size is refused on x.
        if (auto error = reader.ReadPosition(kX, length, hole.X)) {
            return error;
        }
        if (typed.Shape == HoleShape::Round) {
            double diameter = 0.0;
            if (auto error = reader.Read(kDiameter, diameter)) {
                return error;
            }
            hole.Diameter = diameter;
            // A round hole runs along the beam as far as it is deep; a rectangular one runs its
            // width along the beam and its height deep.
            hole.Length = hole.Depth = diameter;
        } else {
            double width = 0.0;
            double height = 0.0;
            if (auto error = reader.Read(kWidth, width)) {
                return error;
            }
            if (auto error = reader.Read(kHeight, height)) {
                return error;
            }
            hole.Width = width;
            hole.Height = height;
            hole.Length = width;
            hole.Depth = height;
        }
        hole.CentreMm = AxisPosition(parts, hole.X, planToAxis);
        if (auto error = RefusePlace(hole, reader, input, bearings, decimalSeparator)) {
            return error;
        }
        input.Holes.push_back(std::move(hole));
    }
    // Grouping runs only once every hole has passed, so each group is formed over the whole list.
    GroupCloseHoles(input.Holes);
    return std::nullopt;
}

}  // namespace balka
