#pragma once

#include <vector>

namespace balka {

// How one end of the beam is held. The values are the codes the analysis works with.
enum EndCondition : int {
    Pinned = 0,   // deflection 0 and moment 0; carries a reaction force
    Clamped = 1,  // deflection 0 and slope 0; carries a reaction force and a fixing moment
    Free = 2,     // moment 0 and shear 0; no reaction
};

// A straight beam: its length along the axis and how it is supported. Positions are whole
// millimetres from the left end. Intermediate supports are pinned points; they are expected to lie
// strictly inside the beam and to be distinct (TCalculateBeam rejects a scheme where they do not).
class TBeam {
public:
    TBeam(int length, EndCondition leftEnd, EndCondition rightEnd);

    // Appends an intermediate support and keeps the supports in ascending order.
    void AddSupport(int position);

    int GetLength() const { return Length; }
    EndCondition GetLeftEnd() const { return LeftEnd; }
    EndCondition GetRightEnd() const { return RightEnd; }
    int GetSupportCount() const { return static_cast<int>(Supports.size()); }
    // The i-th intermediate support in ascending order, 0-based.
    int GetSupport(int i) const { return Supports.at(static_cast<std::size_t>(i)); }
    const std::vector<int>& GetSupports() const { return Supports; }

private:
    int Length;
    EndCondition LeftEnd;
    EndCondition RightEnd;
    std::vector<int> Supports;
};

}  // namespace balka
