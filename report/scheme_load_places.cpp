#include "report/scheme_load_places.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace balka {

namespace {

// What a placed mark takes: its row's stretch (label, band or arrow), its label, and the xs its arrows run
// down at.
struct Taken {
    int Row = 0;
    double Left = 0.0;
    double Right = 0.0;
    double LabelLeft = 0.0;
    double LabelRight = 0.0;
    std::array<double, 2> Arrows{};
};

Taken TakenBy(const SchemeLoadMark& mark, const SchemeLoadPlace& place) {
    Taken t;
    t.Row = place.Row;
    t.LabelLeft = place.Left;
    t.LabelRight = place.Left + mark.LabelWidth;
    t.Left = std::min(t.LabelLeft, mark.X1);
    t.Right = std::max(t.LabelRight, mark.X2);
    t.Arrows = {mark.X1, mark.X2};
    return t;
}

// Whether an arrow runs through the label of a lower row.
bool CrossesLabel(const Taken& upper, const Taken& lower, double spacing) {
    return std::any_of(upper.Arrows.begin(), upper.Arrows.end(), [&](double x) {
        return x > lower.LabelLeft - spacing && x < lower.LabelRight + spacing;
    });
}

bool Clear(const Taken& a, const Taken& b, double spacing) {
    if (a.Row == b.Row) {
        return a.Right + spacing <= b.Left || b.Right + spacing <= a.Left;
    }
    return a.Row > b.Row ? !CrossesLabel(a, b, spacing) : !CrossesLabel(b, a, spacing);
}

}  // namespace

std::vector<SchemeLoadPlace> PlaceSchemeLoads(const std::vector<SchemeLoadMark>& marks, int rows,
                                              double pictureWidth, double edgeRoom, double spacing) {
    const auto clamp = [&](double left, double width) {
        return std::max(edgeRoom, std::min(left, pictureWidth - edgeRoom - width));
    };
    // The line loads first, their arrows then run down past no label; each kind from the left.
    std::vector<std::size_t> order(marks.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const bool lineA = marks[a].Type == ExtraLoadType::Line;
        const bool lineB = marks[b].Type == ExtraLoadType::Line;
        return lineA != lineB ? lineA : marks[a].X1 < marks[b].X1;
    });
    // The point loads' arrows are where they are; a line load's label, placed before them, keeps clear of
    // them where it can.
    std::vector<double> pointArrows;
    for (const SchemeLoadMark& mark : marks) {
        if (mark.Type == ExtraLoadType::Point) {
            pointArrows.push_back(mark.X1);
        }
    }
    const auto clearOfPoints = [&](double left, double right) {
        return std::none_of(pointArrows.begin(), pointArrows.end(),
                            [&](double x) { return x > left - spacing && x < right + spacing; });
    };
    std::vector<SchemeLoadPlace> places(marks.size());
    std::vector<Taken> taken;
    for (const std::size_t i : order) {
        const SchemeLoadMark& mark = marks[i];
        const double width = mark.LabelWidth;
        const double middle = (mark.X1 + mark.X2) / 2.0;
        // Over the middle of its arrow or band; else ending left of it, or starting right of it.
        const std::array<double, 3> lefts{clamp(middle - width / 2.0, width),
                                          clamp(mark.X1 - spacing - width, width),
                                          clamp(mark.X2 + spacing, width)};
        const bool line = mark.Type == ExtraLoadType::Line;
        bool found = false;
        for (int pass = line ? 0 : 1; pass < 2 && !found; ++pass) {
            for (int row = 0; row < rows && !found; ++row) {
                for (const double left : lefts) {
                    const SchemeLoadPlace place{row, left, left + width < mark.X1 || left > mark.X2};
                    const Taken candidate = TakenBy(mark, place);
                    if ((pass > 0 || clearOfPoints(left, left + width)) &&
                        std::all_of(taken.begin(), taken.end(),
                                    [&](const Taken& other) { return Clear(candidate, other, spacing); })) {
                        places[i] = place;
                        found = true;
                        break;
                    }
                }
            }
        }
        if (!found) {
            places[i] = {rows - 1, lefts[0], false};
        }
        taken.push_back(TakenBy(mark, places[i]));
    }
    return places;
}

}  // namespace balka
