#pragma once
// Where the main window's section labels sit over the section pictures "WOOD_SECTION" and
// "LVL_SECTION" (170 x 170 pixels): each label gets a box in picture coordinates, placed against the
// dimension or leader line it belongs to. The drawing program of the pictures (resources/tools/) draws
// its lines from the same numbers.

#include <array>
#include <string_view>

namespace balka {

namespace sectionpicture {

inline constexpr int Size = 170;

// The I-section itself.
inline constexpr int FlangeLeft = 62;
inline constexpr int FlangeRight = 122;
inline constexpr int TopFlangeTop = 32;
inline constexpr int TopFlangeBottom = 50;
inline constexpr int BottomFlangeTop = 128;
inline constexpr int BottomFlangeBottom = 146;
inline constexpr int WebLeft = 87;
inline constexpr int WebRight = 97;

// Dimension and leader lines.
inline constexpr int WidthLineY = 20;        // b, above the section
inline constexpr int FlangeDepthLineX = 53;  // h_f, left of the top flange
inline constexpr int WebLineY = 74;          // t_s, across the web
inline constexpr int WebLineRight = 128;     // its shelf ends here, under the label
inline constexpr int HeightLineX = 138;      // h, right of the section
inline constexpr int WebLeaderShelfY = 114;
inline constexpr int FlangeLeaderShelfY = 160;
inline constexpr int LeaderShelfLeft = 2;
inline constexpr int WebLeaderShelfRight = 52;
inline constexpr int FlangeLeaderShelfRight = 66;

enum class TAlign { Left, Center, Right };

struct TLabelPlace {
    std::string_view Label;  // the main window's label
    int X, Y, Width, Height;
    TAlign Align;
};

// Boxes of 13 pixels' height fit the window's 8-point captions.
inline constexpr std::array<TLabelPlace, 6> LabelPlaces{{
    {"LAB_b", FlangeLeft, WidthLineY - 15, FlangeRight - FlangeLeft, 13, TAlign::Center},
    {"LAB_hp", 18, TopFlangeTop + 2, FlangeDepthLineX - 3 - 18, 13, TAlign::Right},
    {"LAB_ts", WebRight + 3, WebLineY - 14, WebLineRight - WebRight - 3, 13, TAlign::Left},
    {"LAB_h", HeightLineX + 3, (TopFlangeTop + BottomFlangeBottom) / 2 - 7, Size - HeightLineX - 3, 13,
     TAlign::Left},
    {"LAB_stenka", LeaderShelfLeft, WebLeaderShelfY - 14, WebLeaderShelfRight - LeaderShelfLeft, 13,
     TAlign::Left},
    {"LAB_polka", LeaderShelfLeft, FlangeLeaderShelfY - 14, FlangeLeaderShelfRight - LeaderShelfLeft, 13,
     TAlign::Left},
}};

}  // namespace sectionpicture

}  // namespace balka
