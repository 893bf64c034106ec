#include "report/scheme_drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "common/bidi_text.h"
#include "common/number_format.h"
#include "report/scheme_load_places.h"

namespace balka {

using namespace scheme;

namespace {

// The drawing stays this far from the top and bottom edges.
constexpr double kMargin = 4.0;
// The largest rise of an inclined beam over its length; a steeper one is drawn shorter, at its true angle,
// but never shorter than kLeastBeamLength, in at most kLayoutRounds rounds of its layout.
constexpr double kMaxRise = 72.0;
constexpr double kLeastBeamLength = 40.0;
constexpr int kLayoutRounds = 4;

// Below the axis: the hinge, the support down to its ground line, and the dimension line under the
// lowest ground, its extension lines reaching a little below it.
constexpr double kHingeBelowAxis = 5.0;
constexpr double kSupportHeight = 18.0;
constexpr double kExtensionGap = 8.0;  // from the ground line, or from the axis at a free tip
constexpr double kDimensionBelowGround = 22.0;
constexpr double kDimensionBelowTip = 26.0;
constexpr double kExtensionOverrun = 6.0;
constexpr double kBelowAxis = kHingeBelowAxis + kSupportHeight + kDimensionBelowGround + kExtensionOverrun;

// Above the axis: the area loads' rows of arrows (their tips a gap over the axis, a gap between the rows),
// then the rows of the further loads' labels, each with room for a band under its labels.
constexpr double kAreaGap = 4.0;
constexpr double kPermanentArrow = 34.0;  // horizontal beam
constexpr double kLiveArrow = 36.0;
constexpr double kPermanentArrowInclined = 26.0;
constexpr double kLiveArrowInclined = 28.0;
constexpr double kLeastAreaArrows = 16.0 + 18.0;
constexpr int kAreaArrowCount = 15;
constexpr double kLoadRowsGap = 3.0;
constexpr double kLoadRowHeight = 21.0;
constexpr double kBandHeight = 7.0;
constexpr double kLabelOverBand = 3.0;
constexpr double kLabelSpacing = 6.0;  // between two labels of one row
constexpr double kEdgeRoom = 2.0;      // between a label and the picture's edge
// Between the length of a part and a line of its dimension.
constexpr double kPartTextGap = 3.0;
// An area load's arrow this close to a further load's arrow is left out, and a line load's end arrow where a
// point load's arrow stands.
constexpr double kArrowClearance = 5.0;
// A hole in the web: at least this half-length, and a rectangular one's bar this half-height within the
// beam's line of 5 pixels.
constexpr double kLeastHoleHalf = 1.5;
constexpr double kHoleBarHalf = 1.5;

constexpr DrawingFont kAreaFont{12, true};
constexpr DrawingFont kPartFont{12, true};
constexpr DrawingFont kLoadFont{10, false};
// Heights of the font's capitals, and of its letters above and below the baseline, per pixel of its size.
constexpr double kCapHeight = 0.7;
constexpr double kAscent = 0.8;
constexpr double kDescent = 0.25;

constexpr Rgb kWhite{255, 255, 255};

Rgb Tint(Rgb colour) {
    const auto mix = [](std::uint8_t c) { return static_cast<std::uint8_t>(c + (255 - c) * 3 / 4); };
    return {mix(colour.R), mix(colour.G), mix(colour.B)};
}

// Where a length in plan lands on a beam drawn from kBeamLeft to beamRight.
double PlanX(const SchemeDescription& s, double beamRight, double metres) {
    const double length = s.PlanLength();
    return kBeamLeft + (length > 0.0 ? metres / length : 0.0) * (beamRight - kBeamLeft);
}

Rgb LoadColour(const SchemeLoad& load) {
    const bool permanent = load.Permanent.value_or(0.0) != 0.0;
    const bool live = load.Live.value_or(0.0) != 0.0;
    if (permanent && live) {
        return kBothViolet;
    }
    return live ? kLiveRed : kPermanentBlue;
}

bool PointsUp(const SchemeLoad& load) {
    return load.Permanent.value_or(0.0) + load.Live.value_or(0.0) < 0.0;
}

// A further load placed: its label, where the label stands and the stretch it acts on.
struct PlacedLoad {
    const SchemeLoad* Load = nullptr;
    std::string Label;
    double Width = 0.0;  // of the label
    double X1 = 0.0;     // the stretch it acts on; a point load's x twice
    double X2 = 0.0;
    SchemeLoadPlace Place;
};

double ClampLabel(double left, double width) {
    return std::max(kEdgeRoom, std::min(left, kWidth - kEdgeRoom - width));
}

std::vector<PlacedLoad> PlaceLoads(const SchemeDescription& s, double beamRight,
                                   const DrawingTextMeasurer& measurer, char decimalSeparator) {
    std::vector<PlacedLoad> placed;
    std::vector<SchemeLoadMark> marks;
    for (const SchemeLoad& load : s.Loads) {
        PlacedLoad p;
        p.Load = &load;
        p.Label = SchemeLoadLabel(load, decimalSeparator);
        p.Width = measurer.TextWidth(p.Label, kLoadFont);
        p.X1 = PlanX(s, beamRight, load.From);
        p.X2 = PlanX(s, beamRight, load.To);
        marks.push_back({load.Type, p.X1, p.X2, p.Width});
        placed.push_back(std::move(p));
    }
    const std::vector<SchemeLoadPlace> places =
        PlaceSchemeLoads(marks, kMaxLoadRows, kWidth, kEdgeRoom, kLabelSpacing);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        placed[i].Place = places[i];
    }
    return placed;
}

// The vertical layout: the axis at the left end, the slope, and the area loads' arrows.
struct Heights {
    double AxisLeft = 0.0;
    double Slope = 0.0;  // rise per pixel to the right
    double Permanent = 0.0;
    double Live = 0.0;
    double LoadRows = 0.0;  // the rows of the further loads' labels, with the gap under them
};

class SchemePainter {
public:
    SchemePainter(const SchemeDescription& s, const DrawingTextMeasurer& measurer, char decimalSeparator)
        : S(s), Measurer(measurer), Separator(decimalSeparator) {
        Picture.Width = kWidth;
        Picture.Height = kHeight;
        // A steep beam is drawn shorter, so that its rise fits at the true angle; a shorter beam may need
        // more rows for the labels of its loads, and so less rise: a few rounds settle it.
        for (int round = 1;; ++round) {
            Loads = PlaceLoads(s, BeamRight, measurer, decimalSeparator);
            const double right = LayOutHeights();
            if (right >= BeamRight - 0.5 || round == kLayoutRounds) {
                break;
            }
            BeamRight = right;
        }
        FindFurtherArrows();
    }

    Drawing Paint() {
        AreaLoads();
        FurtherLoads();
        BeamAndSupports();
        Dimensions();
        return std::move(Picture);
    }

private:
    double BeamLength() const { return BeamRight - kBeamLeft; }
    double PlanX(double metres) const { return balka::PlanX(S, BeamRight, metres); }
    double AxisY(double x) const { return H.AxisLeft - (x - kBeamLeft) * H.Slope; }
    double PermanentBase(double x) const { return AxisY(x) - kAreaGap; }
    double LiveBase(double x) const { return PermanentBase(x) - H.Permanent - kAreaGap; }
    // The rows of the further loads are level, over the area loads where they stand highest (at the right
    // end of an inclined beam): labels of neighbouring rows never meet, whatever the slope.
    double RowBottom(int row) const {
        return LiveBase(BeamRight) - H.Live - kLoadRowsGap - row * kLoadRowHeight - 1.0;
    }
    double LabelBaseline(int row) const { return RowBottom(row) - kBandHeight - kLabelOverBand; }

    // Supports and free tips from the left, x in the picture.
    struct Boundary {
        double X;
        bool Support;
    };
    std::vector<Boundary> Boundaries() const {
        std::vector<Boundary> result;
        double at = 0.0;
        if (S.OverhangLeft > 0.0) {
            result.push_back({PlanX(0.0), false});
            at = S.OverhangLeft;
        }
        result.push_back({PlanX(at), true});
        for (double span : S.Spans) {
            at += span;
            result.push_back({PlanX(at), true});
        }
        if (S.OverhangRight > 0.0) {
            result.push_back({PlanX(at + S.OverhangRight), false});
        }
        return result;
    }

    // Lays out the heights for the beam as drawn now, at its true angle; returns where its right end must
    // stand for the rise to fit (BeamRight when it fits as it is).
    double LayOutHeights() {
        int rows = 0;
        for (const PlacedLoad& p : Loads) {
            rows = std::max(rows, p.Place.Row + 1);
        }
        H.LoadRows = rows > 0 ? kLoadRowsGap + rows * kLoadRowHeight : 0.0;
        const double room = kHeight - 2 * kMargin - kBelowAxis - 2 * kAreaGap;  // above the axis
        double right = BeamRight;
        if (S.Angle) {
            const double fits = std::max(0.0, std::min(kMaxRise, room - kLeastAreaArrows - H.LoadRows));
            H.Slope = std::max(0.0, std::tan(*S.Angle * std::numbers::pi / 180.0));
            if (H.Slope * BeamLength() > fits) {
                right = kBeamLeft + std::max(kLeastBeamLength, fits / H.Slope);
            }
        }
        const double rise = H.Slope * BeamLength();
        const double permanent = S.Angle ? kPermanentArrowInclined : kPermanentArrow;
        const double live = S.Angle ? kLiveArrowInclined : kLiveArrow;
        const double share = std::min(1.0, (room - rise - H.LoadRows) / (permanent + live));
        H.Permanent = permanent * share;
        H.Live = live * share;

        // Centred between the margins: the top at the right end, the bottom under the lowest support or tip.
        const double above = rise + 2 * kAreaGap + H.Permanent + H.Live + H.LoadRows;
        double below = 0.0;
        for (const Boundary& b : Boundaries()) {
            const double axis = -(b.X - kBeamLeft) * H.Slope;
            below =
                std::max(below, axis + (b.Support ? kHingeBelowAxis + kSupportHeight + kDimensionBelowGround
                                                  : kDimensionBelowTip));
        }
        below += kExtensionOverrun;
        const double free = kHeight - 2 * kMargin - above - below;
        H.AxisLeft = std::round(kMargin + above + std::max(0.0, free) / 2.0);
        return right;
    }

    template <typename Item>
    void Add(Item item) {
        Picture.Items.emplace_back(std::move(item));
    }

    void Line(DrawingPoint from, DrawingPoint to, double width, Rgb colour) {
        Add(DrawnLine{from, to, width, colour});
    }

    void Text(const std::string& text, double left, double baseline, DrawingFont font, Rgb colour) {
        Add(DrawnText{text, {left, baseline}, font, colour});
    }

    // A text centred on a point, its capitals centred on it vertically.
    void CentredText(const std::string& text, DrawingPoint centre, DrawingFont font, Rgb colour) {
        const double width = Measurer.TextWidth(text, font);
        Text(text, centre.X - width / 2.0, centre.Y + kCapHeight * font.PixelSize / 2.0, font, colour);
    }

    // An arrow from tail to tip, its head a triangle at the tip.
    void Arrow(DrawingPoint tail, DrawingPoint tip, Rgb colour, double width, double headWidth,
               double headLength) {
        const double direction = tip.Y > tail.Y ? 1.0 : -1.0;
        Line(tail, {tip.X, tip.Y - direction * 3.0}, width, colour);
        Add(DrawnPolygon{{tip,
                          {tip.X - headWidth / 2.0, tip.Y - direction * headLength},
                          {tip.X + headWidth / 2.0, tip.Y - direction * headLength}},
                         colour,
                         std::nullopt,
                         1.0});
    }

    // A row of equal arrows over the whole beam, standing on base(x), with the line joining their tails. An
    // arrow that a further load's arrow would run over is left out: only its head would show beside it.
    void AreaRow(const std::function<double(double)>& base, double length, Rgb colour) {
        for (int i = 0; i < kAreaArrowCount; ++i) {
            const double x = kBeamLeft + 3 + i * (BeamLength() - 6) / (kAreaArrowCount - 1);
            const bool covered = std::any_of(FurtherArrows.begin(), FurtherArrows.end(), [x](double arrow) {
                return std::abs(arrow - x) < kArrowClearance;
            });
            if (!covered) {
                Arrow({x, base(x) - length}, {x, base(x)}, colour, 1.3, 6.0, 7.0);
            }
        }
        Line({kBeamLeft + 3, base(kBeamLeft + 3) - length}, {BeamRight - 3, base(BeamRight - 3) - length},
             1.6, colour);
    }

    void AreaLoads() {
        if (S.PermanentAreaLoad) {
            AreaRow([this](double x) { return PermanentBase(x); }, H.Permanent, kPermanentBlue);
            CentredText("q(п)", {24, PermanentBase(kBeamLeft) - H.Permanent / 2}, kAreaFont, kPermanentBlue);
        }
        if (S.LiveAreaLoad) {
            AreaRow([this](double x) { return LiveBase(x); }, H.Live, kLiveRed);
            CentredText("q(в)", {24, LiveBase(kBeamLeft) - H.Live / 2}, kAreaFont, kLiveRed);
        }
    }

    // A further load's arrow down to the beam (up from it when the load lifts), from the height `top`, on a
    // white trace so that it stands out over the area loads.
    void LoadArrow(const PlacedLoad& p, double x, double top) {
        const Rgb colour = LoadColour(*p.Load);
        const DrawingPoint high{x, top};
        const DrawingPoint low{x, PermanentBase(x)};
        Line(high, low, 4.0, kWhite);
        if (PointsUp(*p.Load)) {
            Arrow(low, high, colour, 1.5, 7.0, 8.0);
        } else {
            Arrow(high, low, colour, 1.5, 7.0, 8.0);
        }
    }

    // The xs of the further loads' arrows: a point load's, and each end of a line load's band but where a
    // point load's arrow stands (the band's end shows it there).
    std::vector<double> LineArrows(const PlacedLoad& line) const {
        std::vector<double> arrows;
        for (const double x : {line.X1, line.X2}) {
            const bool taken = std::any_of(Loads.begin(), Loads.end(), [x](const PlacedLoad& p) {
                return p.Load->Type == ExtraLoadType::Point && std::abs(p.X1 - x) < kArrowClearance;
            });
            if (!taken) {
                arrows.push_back(x);
            }
        }
        return arrows;
    }

    void FindFurtherArrows() {
        for (const PlacedLoad& p : Loads) {
            if (p.Load->Type == ExtraLoadType::Point) {
                FurtherArrows.push_back(p.X1);
            } else {
                const std::vector<double> ends = LineArrows(p);
                FurtherArrows.insert(FurtherArrows.end(), ends.begin(), ends.end());
            }
        }
    }

    void FurtherLoads() {
        for (const PlacedLoad& p : Loads) {
            if (p.Load->Type != ExtraLoadType::Line) {
                continue;
            }
            const Rgb colour = LoadColour(*p.Load);
            const double bottom = RowBottom(p.Place.Row);
            Add(DrawnPolygon{
                {{p.X1, bottom}, {p.X2, bottom}, {p.X2, bottom - kBandHeight}, {p.X1, bottom - kBandHeight}},
                Tint(colour),
                colour,
                1.0});
        }
        // The line loads' arrows under the point loads': a point load's arrow shows whole.
        for (const PlacedLoad& p : Loads) {
            if (p.Load->Type == ExtraLoadType::Line) {
                for (const double x : LineArrows(p)) {
                    LoadArrow(p, x, RowBottom(p.Place.Row));
                }
            }
        }
        for (const PlacedLoad& p : Loads) {
            if (p.Load->Type == ExtraLoadType::Point) {
                // From under its label, or from the label's top where the label stands beside it.
                const double baseline = LabelBaseline(p.Place.Row);
                LoadArrow(p, p.X1,
                          p.Place.Beside ? baseline - kAscent * kLoadFont.PixelSize
                                         : baseline + kDescent * kLoadFont.PixelSize + 1.0);
            }
        }
        for (const PlacedLoad& p : Loads) {
            const double baseline = LabelBaseline(p.Place.Row);
            const double size = kLoadFont.PixelSize;
            const double left = p.Place.Left;
            Add(DrawnPolygon{{{left - 1, baseline - kAscent * size},
                              {left + p.Width + 1, baseline - kAscent * size},
                              {left + p.Width + 1, baseline + kDescent * size},
                              {left - 1, baseline + kDescent * size}},
                             kWhite,
                             std::nullopt,
                             1.0});
            Text(p.Label, left, baseline, kLoadFont, LoadColour(*p.Load));
        }
    }

    // Each hole in the web, white on the beam, its length along the beam to scale (at least a few pixels, so
    // that it shows): a round hole a circle, a rectangular one a bar across the beam's line.
    void Holes() {
        const double length = S.PlanLength();
        if (S.Holes.empty() || !(length > 0.0)) {
            return;
        }
        const double cosine = S.Angle ? std::cos(*S.Angle * std::numbers::pi / 180.0) : 1.0;
        const double pixelsPerMm = BeamLength() / (1000.0 * length);
        for (const SchemeHole& hole : S.Holes) {
            const double x = PlanX(hole.X);
            const double half = std::max(hole.Length / 2.0 * cosine * pixelsPerMm, kLeastHoleHalf);
            if (hole.Round) {
                Add(DrawnCircle{{x, AxisY(x)}, half, kWhite, kInk, 0.8});
            } else {
                const double rise = half * H.Slope;
                Add(DrawnPolygon{{{x - half, AxisY(x) - kHoleBarHalf + rise},
                                  {x + half, AxisY(x) - kHoleBarHalf - rise},
                                  {x + half, AxisY(x) + kHoleBarHalf - rise},
                                  {x - half, AxisY(x) + kHoleBarHalf + rise}},
                                 kWhite,
                                 kInk,
                                 0.8});
            }
        }
    }

    // A hinged support: the hinge under the beam, a triangle down to the ground line, hatching below it.
    void HingedSupport(DrawingPoint hinge) {
        const double ground = hinge.Y + kSupportHeight;
        Add(DrawnPolygon{{hinge, {hinge.X - 9, ground}, {hinge.X + 9, ground}}, kWhite, kInk, 1.4});
        Add(DrawnCircle{hinge, 3.2, kWhite, kInk, 1.4});
        Line({hinge.X - 14, ground}, {hinge.X + 14, ground}, 1.4, kInk);
        for (double x = hinge.X - 12; x <= hinge.X + 14; x += 5) {
            Line({x, ground}, {x - 5, ground + 5}, 1.0, kInk);
        }
    }

    void BeamAndSupports() {
        // Past an end support the beam runs on a little; a free tip ends it.
        const double left = S.OverhangLeft > 0.0 ? kBeamLeft : kBeamLeft - 6;
        const double right = S.OverhangRight > 0.0 ? BeamRight : BeamRight + 6;
        Line({left, AxisY(left)}, {right, AxisY(right)}, 5.0, kBeam);
        Holes();
        for (const Boundary& b : Boundaries()) {
            if (b.Support) {
                HingedSupport({b.X, AxisY(b.X) + kHingeBelowAxis});
            }
        }
    }

    // The parts measured in plan under the beam, each with its length in metres.
    void Dimensions() {
        const std::vector<Boundary> boundaries = Boundaries();
        double line = 0.0;
        for (const Boundary& b : boundaries) {
            line = std::max(line,
                            AxisY(b.X) + (b.Support ? kHingeBelowAxis + kSupportHeight + kDimensionBelowGround
                                                    : kDimensionBelowTip));
        }
        for (const Boundary& b : boundaries) {
            const double from =
                AxisY(b.X) + (b.Support ? kHingeBelowAxis + kSupportHeight + kExtensionGap : kExtensionGap);
            Line({b.X, from}, {b.X, line + kExtensionOverrun}, 1.0, kInk);
        }
        Line({boundaries.front().X - 6, line}, {boundaries.back().X + 6, line}, 1.0, kInk);
        for (const Boundary& b : boundaries) {
            Line({b.X - 3.5, line + 3.5}, {b.X + 3.5, line - 3.5}, 1.6, kInk);
        }
        std::vector<std::string> lengths;
        if (S.OverhangLeft > 0.0) {
            lengths.push_back(FormatNumber(S.OverhangLeft, Separator));
        }
        for (std::size_t i = 0; i < S.Spans.size(); ++i) {
            const bool unread = i < S.SpansUnread.size() && S.SpansUnread[i];
            lengths.push_back(unread ? "?" : FormatNumber(S.Spans[i], Separator));
        }
        if (S.OverhangRight > 0.0) {
            lengths.push_back(FormatNumber(S.OverhangRight, Separator));
        }
        // Each centred over its part, moved right where it would run into the one before; the first and the
        // last stand outside their part where it is too short for them.
        double taken = 0.0;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const std::string& text = lengths[i];
            const double width = Measurer.TextWidth(text, kPartFont);
            const double from = boundaries[i].X;
            const double to = boundaries[i + 1].X;
            double left = (from + to) / 2.0 - width / 2.0;
            if (width + 2 * kPartTextGap > to - from && lengths.size() > 1) {
                if (i == 0) {
                    left = from - kPartTextGap - width;
                } else if (i + 1 == lengths.size()) {
                    left = to + kPartTextGap;
                }
            }
            left = std::max(left, i == 0 ? 0.0 : taken + kPartTextGap);
            left = ClampLabel(left, width);
            taken = left + width;
            Text(text, left, line - 8 + kCapHeight * kPartFont.PixelSize / 2.0, kPartFont, kInk);
        }
    }

    const SchemeDescription& S;
    const DrawingTextMeasurer& Measurer;
    char Separator;
    Drawing Picture;
    double BeamRight = kBeamRight;  // the beam's right end: kBeamRight but for a steep beam
    std::vector<PlacedLoad> Loads;
    std::vector<double> FurtherArrows;  // the xs of the further loads' arrows
    Heights H;
};

std::string Magnitude(double value, char decimalSeparator) {
    return FormatNumber(std::abs(value), decimalSeparator);
}

}  // namespace

std::string SchemeLoadLabel(const SchemeLoad& load, char decimalSeparator) {
    // A name that leaves a bidirectional override open would turn the load's value around after it.
    std::string label = load.Name.empty() ? std::to_string(load.Number) : BidiContained(load.Name);
    if (!load.Permanent || !load.Live) {
        return label;
    }
    const double permanent = *load.Permanent;
    const double live = *load.Live;
    std::string value;
    if (permanent != 0.0 && live != 0.0) {
        value = FormatNumber(permanent, decimalSeparator) + (live < 0.0 ? "-" : "+") +
                Magnitude(live, decimalSeparator);
    } else {
        value = FormatNumber(live != 0.0 ? live : permanent, decimalSeparator);
    }
    return label + ": " + value + (load.Type == ExtraLoadType::Point ? " кгс" : " кгс/м");
}

Drawing DrawScheme(const SchemeDescription& scheme, const DrawingTextMeasurer& measurer,
                   char decimalSeparator) {
    return SchemePainter(scheme, measurer, decimalSeparator).Paint();
}

}  // namespace balka
