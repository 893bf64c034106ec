#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "input/validation.h"
#include "report/scheme_description.h"
#include "report/scheme_drawing.h"
#include "report/scheme_picture.h"
#include "report_fixtures.h"
#include "tests/support/fake_canvas.h"

namespace balka {

namespace {

using frm::fakes::FakeDrawingMeasurer;

// Where a length in plan lands in the picture: the beam's 196 pixels share the plan length.
double PlanX(double metres, double planLength) {
    return scheme::kBeamLeft + metres / planLength * (scheme::kBeamRight - scheme::kBeamLeft);
}

template <typename Item>
std::vector<Item> ItemsOf(const Drawing& drawing) {
    std::vector<Item> items;
    for (const DrawingItem& item : drawing.Items) {
        if (const auto* found = std::get_if<Item>(&item)) {
            items.push_back(*found);
        }
    }
    return items;
}

// The arrow heads of one colour: triangles whose first point is the tip.
std::vector<DrawnPolygon> ArrowHeads(const Drawing& drawing, Rgb colour) {
    std::vector<DrawnPolygon> heads;
    for (const DrawnPolygon& polygon : ItemsOf<DrawnPolygon>(drawing)) {
        if (polygon.Points.size() == 3 && polygon.Fill == colour && !polygon.Outline) {
            heads.push_back(polygon);
        }
    }
    return heads;
}

std::optional<DrawnText> TextOf(const Drawing& drawing, const std::string& text) {
    for (const DrawnText& drawn : ItemsOf<DrawnText>(drawing)) {
        if (drawn.Text == text) {
            return drawn;
        }
    }
    return std::nullopt;
}

SchemeLoad PointLoad(std::size_t number, double x, double permanent, double live, std::string name = {}) {
    return {number, std::move(name), ExtraLoadType::Point, x, x, permanent, live};
}

SchemeLoad LineLoad(std::size_t number, double from, double to, double permanent, double live,
                    std::string name = {}) {
    return {number, std::move(name), ExtraLoadType::Line, from, to, permanent, live};
}

// One 4 m span with a 1 m overhang on the left: a blue force at 3 m, a violet wall from 1 to 5 m.
SchemeDescription SmallScheme() {
    SchemeDescription s;
    s.Spans = {4.0};
    s.OverhangLeft = 1.0;
    s.Loads = {PointLoad(1, 3.0, 100.0, 0.0), LineLoad(2, 1.0, 5.0, 50.0, 20.0, "Стена")};
    return s;
}

TEST(SchemeDrawing, PartsSupportsAndLoadsStandToScaleInPlan) {
    const FakeDrawingMeasurer measurer;
    const Drawing d = DrawScheme(SmallScheme(), measurer, ',');
    EXPECT_EQ(d.Width, scheme::kWidth);
    EXPECT_EQ(d.Height, scheme::kHeight);

    // A hinge under each support, none under the free tip at the left end.
    const std::vector<DrawnCircle> hinges = ItemsOf<DrawnCircle>(d);
    ASSERT_EQ(hinges.size(), 2u);
    EXPECT_DOUBLE_EQ(hinges[0].Centre.X, PlanX(1.0, 5.0));
    EXPECT_DOUBLE_EQ(hinges[1].Centre.X, PlanX(5.0, 5.0));
    EXPECT_EQ(hinges[0].Centre.Y, hinges[1].Centre.Y) << "a horizontal beam";

    // The beam starts at the tip and runs a little past the right support.
    const auto beams = ItemsOf<DrawnLine>(d);
    const auto beam =
        std::find_if(beams.begin(), beams.end(), [](const DrawnLine& l) { return l.Width == 5.0; });
    ASSERT_NE(beam, beams.end());
    EXPECT_EQ(beam->Colour, scheme::kBeam);
    EXPECT_DOUBLE_EQ(beam->From.X, scheme::kBeamLeft);
    EXPECT_DOUBLE_EQ(beam->To.X, scheme::kBeamRight + 6.0);

    // One blue arrow down to the beam at 3 m for the force.
    const std::vector<DrawnPolygon> blue = ArrowHeads(d, scheme::kPermanentBlue);
    const auto force = std::find_if(blue.begin(), blue.end(),
                                    [](const DrawnPolygon& p) { return p.Points[0].X == PlanX(3.0, 5.0); });
    ASSERT_NE(force, blue.end());
    EXPECT_LT(force->Points[1].Y, force->Points[0].Y) << "points down";
    EXPECT_LT(force->Points[0].Y, hinges[0].Centre.Y) << "its tip over the beam";

    // The wall: one violet band from 1 to 5 m, an arrow at each end.
    std::vector<DrawnPolygon> bands;
    for (const DrawnPolygon& p : ItemsOf<DrawnPolygon>(d)) {
        if (p.Points.size() == 4 && p.Outline == scheme::kBothViolet) {
            bands.push_back(p);
        }
    }
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_DOUBLE_EQ(bands[0].Points[0].X, PlanX(1.0, 5.0));
    EXPECT_DOUBLE_EQ(bands[0].Points[1].X, PlanX(5.0, 5.0));
    const std::vector<DrawnPolygon> violet = ArrowHeads(d, scheme::kBothViolet);
    ASSERT_EQ(violet.size(), 2u);
    EXPECT_DOUBLE_EQ(violet[0].Points[0].X, PlanX(1.0, 5.0));
    EXPECT_DOUBLE_EQ(violet[1].Points[0].X, PlanX(5.0, 5.0));

    // Each load labelled in its colour; the lengths of the overhang and the span under them.
    const std::optional<DrawnText> one = TextOf(d, "1: 100 кгс");
    const std::optional<DrawnText> wall = TextOf(d, "Стена: 50+20 кгс/м");
    ASSERT_TRUE(one && wall);
    EXPECT_EQ(one->Colour, scheme::kPermanentBlue);
    EXPECT_EQ(wall->Colour, scheme::kBothViolet);
    const std::optional<DrawnText> overhang = TextOf(d, "1");
    const std::optional<DrawnText> span = TextOf(d, "4");
    ASSERT_TRUE(overhang && span);
    EXPECT_LT(overhang->Origin.X, PlanX(1.0, 5.0));
    EXPECT_GT(span->Origin.X, PlanX(1.0, 5.0));
    EXPECT_GT(span->Origin.Y, hinges[0].Centre.Y) << "under the beam";
}

TEST(SchemeDrawing, AreaLoadsAreDrawnUnlessZero) {
    const FakeDrawingMeasurer measurer;
    SchemeDescription s;
    s.Spans = {3.0};
    s.OverhangRight = 1.0;
    const Drawing both = DrawScheme(s, measurer, ',');
    EXPECT_EQ(ArrowHeads(both, scheme::kPermanentBlue).size(), 15u);
    EXPECT_EQ(ArrowHeads(both, scheme::kLiveRed).size(), 15u);
    EXPECT_TRUE(TextOf(both, "q(п)") && TextOf(both, "q(в)"));

    s.LiveAreaLoad = false;
    const Drawing permanentOnly = DrawScheme(s, measurer, ',');
    EXPECT_EQ(ArrowHeads(permanentOnly, scheme::kLiveRed).size(), 0u);
    EXPECT_FALSE(TextOf(permanentOnly, "q(в)"));
    // The free tip on the right ends the beam there.
    const auto beams = ItemsOf<DrawnLine>(permanentOnly);
    const auto beam =
        std::find_if(beams.begin(), beams.end(), [](const DrawnLine& l) { return l.Width == 5.0; });
    ASSERT_NE(beam, beams.end());
    EXPECT_DOUBLE_EQ(beam->To.X, scheme::kBeamRight);
    EXPECT_EQ(ItemsOf<DrawnCircle>(permanentOnly).size(), 2u);
}

TEST(SchemeDrawing, LiftingLoadPointsUpAndALiveOneIsRed) {
    const FakeDrawingMeasurer measurer;
    SchemeDescription s;
    s.Spans = {4.0};
    s.PermanentAreaLoad = s.LiveAreaLoad = false;
    s.Loads = {PointLoad(1, 1.0, 0.0, -200.0), PointLoad(2, 3.0, 0.0, 300.0)};
    const std::vector<DrawnPolygon> red = ArrowHeads(DrawScheme(s, measurer, ','), scheme::kLiveRed);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_DOUBLE_EQ(red[0].Points[0].X, PlanX(1.0, 4.0));
    EXPECT_GT(red[0].Points[1].Y, red[0].Points[0].Y) << "the lifting force points up";
    EXPECT_LT(red[1].Points[1].Y, red[1].Points[0].Y);
}

// The angle measured on the drawing is the one entered, whatever the slope and the loads: a gentle beam spans
// the whole width, a steep one is drawn shorter (a rafter at 35° was drawn at about 21°).
TEST(SchemeDrawing, InclinedBeamStandsAtItsEnteredAngleWithItsSupportsOnIt) {
    const FakeDrawingMeasurer measurer;
    struct Case {
        double Angle;
        std::size_t Loads;
        bool WholeWidth;
    };
    for (const Case& c : {Case{10.0, 0, true}, Case{25.0, 0, false}, Case{35.0, 0, false},
                          Case{35.0, 6, false}, Case{60.0, 0, false}, Case{60.0, 12, false}}) {
        SCOPED_TRACE(testing::Message() << c.Angle << "°, " << c.Loads << " loads");
        SchemeDescription s = SmallScheme();
        s.Angle = c.Angle;
        for (std::size_t i = 0; i < c.Loads; ++i) {
            s.Loads.push_back(PointLoad(i + 1, 0.4 * static_cast<double>(i + 1), 250.0, 100.0, "Стойка"));
        }
        const Drawing d = DrawScheme(s, measurer, ',');
        const auto beams = ItemsOf<DrawnLine>(d);
        const auto beam =
            std::find_if(beams.begin(), beams.end(), [](const DrawnLine& l) { return l.Width == 5.0; });
        ASSERT_NE(beam, beams.end());
        const double slope = (beam->From.Y - beam->To.Y) / (beam->To.X - beam->From.X);
        EXPECT_NEAR(std::atan(slope) * 180.0 / std::numbers::pi, c.Angle, 1e-9);
        EXPECT_EQ(beam->To.X == scheme::kBeamRight + 6.0, c.WholeWidth) << beam->To.X;
        EXPECT_GE(beam->To.Y, 0.0) << "the high end stays in the picture";
        const std::vector<DrawnCircle> hinges = ItemsOf<DrawnCircle>(d);
        ASSERT_EQ(hinges.size(), 2u);
        for (const DrawnCircle& hinge : hinges) {
            const double axis = beam->From.Y - (hinge.Centre.X - beam->From.X) * slope;
            EXPECT_NEAR(hinge.Centre.Y - axis, 5.0, 1e-9) << "just under the beam at " << hinge.Centre.X;
        }
        // The parts stay to scale: the overhang of 1 m and the span of 4 m.
        EXPECT_NEAR(hinges[1].Centre.X - hinges[0].Centre.X, 4.0 * (hinges[0].Centre.X - beam->From.X), 1e-9);
    }
}

// Crowded schemes: whatever the loads and the slope, every shape stays inside the picture and labels of
// one row do not overlap.
TEST(SchemeDrawing, CrowdedSchemesStayInsideThePicture) {
    const FakeDrawingMeasurer measurer;
    struct Case {
        const char* What;
        std::optional<double> Angle;
        std::size_t Loads;
    };
    for (const Case& c : {Case{"horizontal, 20 loads", std::nullopt, 20}, Case{"60°, 20 loads", 60.0, 20},
                          Case{"60°, 3 loads", 60.0, 3}}) {
        SchemeDescription s;
        s.Spans = {6.0, 4.0, 3.0};
        s.OverhangLeft = 1.5;
        s.OverhangRight = 2.0;
        s.Angle = c.Angle;
        for (std::size_t i = 0; i < c.Loads; ++i) {
            const double x = 0.8 * static_cast<double>(i);
            s.Loads.push_back(i % 2 == 0 ? PointLoad(i + 1, x, 1234.5, 678.0, "Стойка")
                                         : LineLoad(i + 1, x, x + 2.0, 150.0, 0.0));
        }
        const Drawing d = DrawScheme(s, measurer, ',');
        const auto inside = [&](DrawingPoint p) {
            return p.X >= 0.0 && p.X <= scheme::kWidth && p.Y >= 0.0 && p.Y <= scheme::kHeight;
        };
        for (const DrawnLine& line : ItemsOf<DrawnLine>(d)) {
            EXPECT_TRUE(inside(line.From) && inside(line.To)) << c.What;
        }
        for (const DrawnPolygon& polygon : ItemsOf<DrawnPolygon>(d)) {
            for (DrawingPoint p : polygon.Points) {
                EXPECT_TRUE(inside(p)) << c.What << ": " << p.X << "," << p.Y;
            }
        }
        for (const DrawnText& text : ItemsOf<DrawnText>(d)) {
            const double width = measurer.TextWidth(text.Text, text.Font);
            EXPECT_TRUE(inside(text.Origin) &&
                        inside({text.Origin.X + width, text.Origin.Y - text.Font.PixelSize}))
                << c.What << ": " << text.Text;
        }
    }
}

// A few loads on two spans with both overhangs: their labels stand clear of each other at any slope (on a
// steep beam, labels of neighbouring rows met where the lower row rose to the upper one).
TEST(SchemeDrawing, LabelsOfAFewLoadsStandClearAtAnySlope) {
    const FakeDrawingMeasurer measurer;
    for (const std::optional<double> angle :
         {std::optional<double>{}, std::optional(25.0), std::optional(60.0)}) {
        SCOPED_TRACE(angle.value_or(0.0));
        SchemeDescription s;
        s.Spans = {4.0, 3.0};
        s.OverhangLeft = 1.2;
        s.OverhangRight = 0.8;
        s.Angle = angle;
        s.Loads = {PointLoad(1, 3.2, 300.0, 150.0, "Стойка"),
                   LineLoad(2, 5.5, 8.2, 120.0, 0.0, "Перегородка"), PointLoad(3, 0.0, 40.0, 80.0)};
        struct Box {
            std::string Text;
            double Left, Right, Top, Bottom;
        };
        std::vector<Box> labels;
        for (const DrawnText& text : ItemsOf<DrawnText>(DrawScheme(s, measurer, ','))) {
            if (text.Font == DrawingFont{10, false}) {
                labels.push_back(
                    {text.Text, text.Origin.X, text.Origin.X + measurer.TextWidth(text.Text, text.Font),
                     text.Origin.Y - 0.8 * text.Font.PixelSize, text.Origin.Y + 0.25 * text.Font.PixelSize});
            }
        }
        ASSERT_EQ(labels.size(), 3u);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const Box& a = labels[i];
                const Box& b = labels[j];
                const bool apart =
                    a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
                EXPECT_TRUE(apart) << a.Text << " / " << b.Text;
            }
        }
    }
}

TEST(SchemeDrawing, LoadLabels) {
    struct Case {
        SchemeLoad Load;
        const char* Label;
    };
    const Case cases[] = {
        {PointLoad(3, 1.0, 100.0, 0.0), "3: 100 кгс"},
        {PointLoad(3, 1.0, 0.0, 250.5), "3: 250.5 кгс"},
        {LineLoad(1, 0.0, 1.0, 80.0, 40.0, "Перегородка"), "Перегородка: 80+40 кгс/м"},
        {LineLoad(1, 0.0, 1.0, 80.0, -40.0), "1: 80-40 кгс/м"},
        {PointLoad(2, 1.0, 0.0, 0.0), "2: 0 кгс"},
        {SchemeLoad{4, "", ExtraLoadType::Point, 1.0, 1.0, std::nullopt, 5.0}, "4"},
        // An override the name leaves open would draw the value after it backwards ("021" for 120).
        {PointLoad(5, 1.0, 120.0, 0.0, "Стойка\u202E"), "Стойка: 120 кгс"},
        {PointLoad(5, 1.0, 120.0, 0.0, "\u2067Стойка"), "Стойка: 120 кгс"},
        {PointLoad(5, 1.0, 120.0, 0.0, "\u202EСтойка\u202C"), "\u202EСтойка\u202C: 120 кгс"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SchemeLoadLabel(c.Load, '.'), c.Label);
    }
}

// A form with an overhang and two loads, read by the validation and leniently for the window.
FormState LoadedForm() {
    FormState form = reporttest::BeamForm(2, true);
    form.LEOverhangLeft = "1,2";
    ExtraLoadForm post;
    post.X = "3";
    post.Permanent = "500";
    post.Live = "0";
    ExtraLoadForm wall;
    wall.Type = ExtraLoadType::Line;
    wall.From = "2,5";
    wall.To = "9";
    wall.Permanent = "120";
    wall.Live = "30";
    wall.Name = "Стена";
    form.ExtraLoads = {post, wall};
    return form;
}

TEST(SchemeDescription, FormAndValidatedDesignGiveTheSameScheme) {
    const FormState form = LoadedForm();
    DesignInput input;
    ASSERT_FALSE(RunValidationPass(form, ',', input));
    const std::optional<SchemeDescription> typed = SchemeOfForm(form, ',');
    EXPECT_EQ(*typed, SchemeOfDesign(input, true));
    EXPECT_EQ(typed->Spans, (std::vector<double>{6.0, 4.0}));
    EXPECT_DOUBLE_EQ(typed->PlanLength(), 11.2);
    ASSERT_EQ(typed->Loads.size(), 2u);
    EXPECT_EQ(typed->Loads[1].Name, "Стена");
    EXPECT_EQ(typed->Loads[1].From, 2.5);
}

// A post within half the bearing of a support goes into it: the scheme of the design draws it there. The
// supports of the beam stand at 1.2, 7.2 and 11.2 m in plan.
TEST(SchemeDescription, APostWithinHalfTheBearingIsDrawnOverItsSupport) {
    FormState form = LoadedForm();
    form.LEBearing = "0,15";
    form.ExtraLoads[0].X = "7,25";
    DesignInput input;
    ASSERT_FALSE(RunValidationPass(form, ',', input));
    ASSERT_EQ(input.ExtraLoads[0].OnSupport, 2);
    const SchemeDescription scheme = SchemeOfDesign(input, false);
    EXPECT_DOUBLE_EQ(scheme.Loads[0].From, 7.2);
    EXPECT_DOUBLE_EQ(scheme.Loads[0].To, 7.2);
    EXPECT_EQ(scheme.Loads[1].From, 2.5);  // a line load stays
    form.ExtraLoads[0].X = "7,4";
    ASSERT_FALSE(RunValidationPass(form, ',', input));
    EXPECT_DOUBLE_EQ(SchemeOfDesign(input, false).Loads[0].From, 7.4);
}

TEST(SchemeDescription, FormReadLenientlyWhileTyping) {
    FormState form = reporttest::BeamForm(2, false);
    EXPECT_EQ(SchemeOfForm(form, ',').Spans, (std::vector<double>{6.0, 4.0})) << "a plain beam is drawn too";
    form.LEOverhangRight = "0";
    EXPECT_EQ(SchemeOfForm(form, ',').OverhangRight, 0.0);
    form.LEOverhangRight = "7";
    EXPECT_EQ(SchemeOfForm(form, ',').OverhangRight, 0.0) << "longer than any overhang: none";

    form = LoadedForm();
    form.CBNaklon = true;
    form.LEAngle = "abc";
    form.LESpanB = "";
    form.ExtraLoads[0].X = "99";        // beyond the beam: left out
    form.ExtraLoads[1].Live = "много";  // unknown part: the label shows the number only
    const std::optional<SchemeDescription> s = SchemeOfForm(form, ',');
    EXPECT_EQ(s->Spans, (std::vector<double>{6.0, 6.0})) << "an unread span takes the mean of the others";
    EXPECT_EQ(s->SpansUnread, (std::vector<bool>{false, true}));
    EXPECT_EQ(s->Angle, 30.0);
    ASSERT_EQ(s->Loads.size(), 1u);
    EXPECT_EQ(s->Loads[0].Number, 2u);
    EXPECT_EQ(s->Loads[0].Live, std::nullopt);
}

// Every design's scheme is drawn from it, a plain one as one with loads, and written larger than the
// window's.
TEST(SchemePicture, EveryDesignsSchemeIsDrawnFromIt) {
    TempFolder folder;
    frm::fakes::FakePictureServices services;
    for (const FormState& form : {reporttest::BeamForm(3, true), LoadedForm()}) {
        DesignInput input;
        ASSERT_FALSE(RunValidationPass(form, ',', input));
        const Drawing drawn = SaveSchemePicture(services, input, true, ',', folder.Path() / "scheme.jpg");
        ASSERT_FALSE(services.DrawingExports.empty());
        EXPECT_EQ(services.DrawingExports.back().first, drawn);
        EXPECT_EQ(drawn, DrawScheme(SchemeOfDesign(input, true), services.DrawingTexts, ','));
        EXPECT_EQ(services.DrawingExports.back().second, folder.Path() / "scheme.jpg");
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "scheme.jpg"));
    }
    // The plain beam of three spans: a hinge at each of its four supports.
    EXPECT_EQ(ItemsOf<DrawnCircle>(services.DrawingExports.front().first).size(), 4u);
}

// Two unequal spans without further loads or overhangs: to scale, each with its length.
TEST(SchemeDrawing, APlainBeamStandsToScaleWithItsLengths) {
    const FakeDrawingMeasurer measurer;
    SchemeDescription s;
    s.Spans = {5.4, 3.0};
    const Drawing d = DrawScheme(s, measurer, ',');
    const std::vector<DrawnCircle> hinges = ItemsOf<DrawnCircle>(d);
    ASSERT_EQ(hinges.size(), 3u);
    EXPECT_DOUBLE_EQ(hinges[1].Centre.X, PlanX(5.4, 8.4));
    EXPECT_DOUBLE_EQ(hinges[2].Centre.X - hinges[1].Centre.X,
                     (hinges[1].Centre.X - hinges[0].Centre.X) * 3.0 / 5.4);
    const std::optional<DrawnText> first = TextOf(d, "5,4");
    const std::optional<DrawnText> second = TextOf(d, "3");
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->Origin.X, hinges[1].Centre.X);
    EXPECT_GT(second->Origin.X, hinges[1].Centre.X);
}

// A span typed as 0 (or anything that is no length) is labelled "?", never with a length nobody typed; the
// sketch changes as the text does.
TEST(SchemeDrawing, ASpanThatCannotBeReadIsLabelledAsSuch) {
    const FakeDrawingMeasurer measurer;
    FormState form = reporttest::BeamForm(2, false);
    const Drawing before = DrawScheme(SchemeOfForm(form, ','), measurer, ',');
    ASSERT_TRUE(TextOf(before, "6") && TextOf(before, "4"));
    for (const char* typed : {"0", "-3", ""}) {
        form.LESpanA = typed;
        const Drawing d = DrawScheme(SchemeOfForm(form, ','), measurer, ',');
        EXPECT_NE(d, before) << typed;
        EXPECT_TRUE(TextOf(d, "?")) << typed;
        EXPECT_FALSE(TextOf(d, "6") || TextOf(d, "0")) << typed;
        EXPECT_TRUE(TextOf(d, "4")) << typed;
    }
}

// A balcony: a strip along the railing at the overhang's end and the railing at its tip. No arrow runs
// through a label, the railing's arrow is the only one at the tip, and no area load's arrow is cut by a
// further one.
TEST(SchemeDrawing, ABalconysStripAndRailingKeepClearOfEachOther) {
    const FakeDrawingMeasurer measurer;
    SchemeDescription s;
    s.Spans = {3.6};
    s.OverhangRight = 1.5;
    s.Loads = {LineLoad(1, 4.3, 5.1, 0.0, 120.0, "Полоса 0,8 м"),
               PointLoad(2, 5.1, 40.0, 30.0, "Ограждение")};
    const Drawing d = DrawScheme(s, measurer, ',');
    const double tip = PlanX(5.1, 5.1);
    // Arrow heads standing on the beam at the tip: the railing's only.
    int atTip = 0;
    for (const DrawnPolygon& polygon : ItemsOf<DrawnPolygon>(d)) {
        atTip += polygon.Points.size() == 3 && std::abs(polygon.Points[0].X - tip) < 5.0 ? 1 : 0;
    }
    EXPECT_EQ(atTip, 1);
    ASSERT_EQ(ArrowHeads(d, scheme::kBothViolet).size(), 1u);
    // The live area load's arrows but those under the strip's start and at the tip, and the strip's start.
    EXPECT_EQ(ArrowHeads(d, scheme::kLiveRed).size(), 15u - 2u + 1u);
    // The labels' boxes, and the vertical lines of the arrows: none crosses a box.
    std::vector<std::pair<double, double>> boxes;  // left, right of each label, top to bottom
    std::vector<std::pair<double, double>> heights;
    for (const DrawnText& text : ItemsOf<DrawnText>(d)) {
        if (text.Font == DrawingFont{10, false}) {
            boxes.emplace_back(text.Origin.X, text.Origin.X + measurer.TextWidth(text.Text, text.Font));
            heights.emplace_back(text.Origin.Y - 0.8 * text.Font.PixelSize,
                                 text.Origin.Y + 0.25 * text.Font.PixelSize);
        }
    }
    ASSERT_EQ(boxes.size(), 2u);
    for (const DrawnLine& line : ItemsOf<DrawnLine>(d)) {
        if (line.From.X != line.To.X || line.Colour == Rgb{255, 255, 255}) {
            continue;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const bool across = line.From.X > boxes[i].first && line.From.X < boxes[i].second &&
                                std::min(line.From.Y, line.To.Y) < heights[i].second &&
                                std::max(line.From.Y, line.To.Y) > heights[i].first;
            EXPECT_FALSE(across) << "a line at x " << line.From.X << " through label " << i;
        }
    }
}

// The check report's scheme.jpg is the drawing of its design, which the report keeps for its PDF.
TEST(SchemePicture, CheckReportWritesTheSchemeOfItsDesign) {
    for (const FormState& form : {LoadedForm(), reporttest::BeamForm(2, true)}) {
        reporttest::WrittenReport report(form);
        report.Write(form);
        ASSERT_EQ(report.Services.DrawingExports.size(), 1u);
        EXPECT_EQ(report.Services.DrawingExports[0].second, report.Folder.Path() / "scheme.jpg");
        const Drawing drawn =
            DrawScheme(SchemeOfDesign(report.Input, true), report.Services.DrawingTexts, ',');
        EXPECT_EQ(report.Services.DrawingExports[0].first, drawn);
        EXPECT_EQ(report.Report.Scheme, drawn);
        EXPECT_NE(report.Report.Document.find("<img src=\"scheme.jpg\""), std::string::npos);
    }
}

}  // namespace

}  // namespace balka
