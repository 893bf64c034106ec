#pragma once
// Holes cut in the web for ducts, pipes and cables: a round hole of a diameter or a rectangular one of a
// width (along the beam) and a height, centred at a place along the beam and at mid-depth of the web.
// Positions are metres in plan from the left end of the beam, as those of the further loads; sizes are
// millimetres.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace balka {

enum class HoleShape {
    Round,        // Diameter
    Rectangular,  // Width along the beam and Height
};

// The fields of a hole, in the order the validation reads them: a design file's keys and the columns of
// the holes table.
enum class HoleColumn {
    Shape,
    X,
    Diameter,
    Width,
    Height,
    Name,
};

// Holes a design holds at most.
inline constexpr std::size_t kMaxHoles = 20;

// A hole leaves at least this much web, mm, between its edge and each flange.
inline constexpr double kLeastWebBesideHole = 5.0;

// A round hole is taken, for the bending of the flanges across it, as a rectangle this share of its
// diameter wide and this share deep.
inline constexpr double kRoundHoleModelWidth = 0.45;
inline constexpr double kRoundHoleModelDepth = 0.9;

// A hole as typed into its row of the holes table, texts UTF-8. The texts of the other shape's sizes are
// kept but not read.
struct HoleForm {
    HoleShape Shape = HoleShape::Round;
    std::string X;         // m in plan
    std::string Diameter;  // round: mm
    std::string Width;     // rectangular: mm along the beam
    std::string Height;    // rectangular: mm
    std::string Name;      // free text for the report and the scheme; may be empty

    bool operator==(const HoleForm&) const = default;
};

// The stretch of the web a hole is checked as taking out: the hole itself, or the one opening that spans a
// group of holes too close to each other to be checked one by one. Millimetres along the beam axis from its
// left end.
struct HoleOpening {
    double Start = 0.0;
    double End = 0.0;
    double Depth = 0.0;  // the height of web it takes out: the diameter or the height
    bool Round = false;  // a round hole alone; a rectangle otherwise
    // The rectangle the flanges bridge across it (Vierendeel): 0.45·d × 0.9·d of a round hole, the opening
    // itself otherwise.
    double BridgedWidth() const { return Round ? kRoundHoleModelWidth * (End - Start) : End - Start; }
    double BridgedDepth() const { return Round ? kRoundHoleModelDepth * Depth : Depth; }

    bool operator==(const HoleOpening&) const = default;
};

// A hole validated.
struct Hole {
    HoleShape Shape = HoleShape::Round;
    double X = 0.0;  // m in plan
    std::optional<double> Diameter;
    std::optional<double> Width;
    std::optional<double> Height;
    std::string Name;
    std::int32_t CentreMm = 0;  // along the axis from the left end: a plan position on a support lands there
    // The size along the beam and the depth: the diameter, or the width and the height, mm.
    double Length = 0.0;
    double Depth = 0.0;
    // What the checks take out of the web: the hole itself, or the opening of its group of close holes.
    HoleOpening Opening;
    // The holes (from 0, this one among them, in their order) checked with it as one opening; empty for a
    // hole checked alone.
    std::vector<std::size_t> Group;

    double Start() const { return CentreMm - Length / 2.0; }
    double End() const { return CentreMm + Length / 2.0; }
    // The larger of its sizes: what two holes' clear distance is measured against.
    double Size() const { return Length > Depth ? Length : Depth; }

    bool operator==(const Hole&) const = default;
};

}  // namespace balka
