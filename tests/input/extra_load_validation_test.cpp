// The overhangs and the further loads of the validation pass: their values, where they land along the axis,
// and the messages at the edges of their rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "input/beam_parts.h"
#include "input/validation.h"

namespace balka {

namespace {

// Two horizontal spans of 4 and 3 m, the area load factors 1.1, 1.3 and share 0.5.
FormState TwoSpans() {
    FormState form = StartupFormState(SectionCatalog{});
    form.SpanCount = 2;
    form.LESpanA = "4";
    form.LESpanB = "3";
    form.LEConstLoadYf = "1,1";
    form.LETempLoadYf = "1,3";
    form.LETempLoadKd = "0,5";
    return form;
}

ExtraLoadForm Point(std::string x, std::string permanent = "100") {
    ExtraLoadForm load;
    load.X = std::move(x);
    load.Permanent = std::move(permanent);
    return load;
}

ExtraLoadForm Line(std::string from, std::string to) {
    ExtraLoadForm load;
    load.Type = ExtraLoadType::Line;
    load.From = std::move(from);
    load.To = std::move(to);
    load.Live = "50";
    return load;
}

std::optional<Refusal> Validate(const FormState& form, DesignInput& input) {
    return RunValidationPass(form, ',', input);
}

TEST(OverhangValidation, AnOverhangLengthensTheBeamAndGetsItsRecord) {
    FormState form = TwoSpans();
    form.LEOverhangLeft = "1,2";
    form.LEOverhangRight = "0";  // no overhang, as an empty edit
    DesignInput input;
    ASSERT_EQ(Validate(form, input), std::nullopt);
    EXPECT_EQ(input.OverhangLeft, 1.2);
    EXPECT_EQ(input.OverhangLeftMm, 1200);
    EXPECT_EQ(input.OverhangRight, 0.0);
    EXPECT_EQ(input.OverhangRightMm, 0);
    EXPECT_EQ(input.TotalLengthMm, 8200);
    ASSERT_EQ(input.Overhangs.size(), 1u);
    EXPECT_EQ(input.Overhangs[0].Side, OverhangSide::Left);
    EXPECT_EQ(input.Overhangs[0].Length, 1200);
    EXPECT_EQ(input.Overhangs[0].PlanLength, 1.2);
    EXPECT_EQ(SupportPositions(input), (std::vector<std::int32_t>{1200, 5200, 8200}));
    EXPECT_EQ(LoadablePartCount(input), 3u);
    EXPECT_TRUE(HasExtraLoadsOrOverhangs(input));

    // Along the axis of an inclined beam, rounded as the spans are.
    form.CBNaklon = true;
    form.LEAngle = "60";
    form.LEOverhangRight = "0,6";
    ASSERT_EQ(Validate(form, input), std::nullopt);
    EXPECT_EQ(input.OverhangLeftMm, 2400);
    EXPECT_EQ(input.OverhangRightMm, 1200);
    EXPECT_EQ(input.TotalLengthMm, 2400 + 8000 + 6000 + 1200);
    ASSERT_EQ(input.Overhangs.size(), 2u);
    EXPECT_EQ(input.Overhangs[1].Side, OverhangSide::Right);

    // A later pass without overhangs clears them.
    form = TwoSpans();
    ASSERT_EQ(Validate(form, input), std::nullopt);
    EXPECT_EQ(input.OverhangLeftMm, 0);
    EXPECT_TRUE(input.Overhangs.empty());
    EXPECT_EQ(input.TotalLengthMm, 7000);
    EXPECT_FALSE(HasExtraLoadsOrOverhangs(input));
}

TEST(OverhangValidation, MessagesAtTheEdges) {
    struct Case {
        const char* Left;
        const char* Right;
        std::optional<Refusal> Expected;
    };
    const Case cases[] = {
        {"x", "", Refusal{InputField::OverhangLeft, "Значение длины консоли слева не является числом."}},
        {" ", "", Refusal{InputField::OverhangLeft, "Значение длины консоли слева не является числом."}},
        {"-0,1", "",
         Refusal{InputField::OverhangLeft, "Значение длины консоли слева не может быть отрицательным."}},
        {"-1e-10", "", std::nullopt},  // within the tolerance of 0: no overhang
        {"4", "3", std::nullopt},      // as long as the spans beside them
        {"4,000001", "",
         Refusal{InputField::OverhangLeft,
                 "Значение длины консоли слева должно быть не больше длины пролета А."}},
        {"", "3,000001",
         Refusal{InputField::OverhangRight,
                 "Значение длины консоли справа должно быть не больше длины пролета Б."}},
        {"0,0004", "",
         Refusal{InputField::OverhangLeft,
                 "Значение длины консоли слева должно быть равно нулю или не меньше 1 мм."}},
        {"0,0005", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Left) + " | " + c.Right);
        FormState form = TwoSpans();
        form.LEOverhangLeft = c.Left;
        form.LEOverhangRight = c.Right;
        DesignInput input;
        EXPECT_EQ(Validate(form, input), c.Expected);
    }
    // At most 6 m, whatever the span beside it.
    FormState form = TwoSpans();
    form.LESpanB = "8";
    form.LEOverhangRight = "6";
    DesignInput input;
    EXPECT_EQ(Validate(form, input), std::nullopt);
    form.LEOverhangRight = "6,000001";
    EXPECT_EQ(Validate(form, input), (Refusal{InputField::OverhangRight,
                                              "Значение длины консоли справа должно быть не больше 6 м."}));
    // The span beside the right overhang is the last one.
    form = StartupFormState(SectionCatalog{});
    form.SpanCount = 3;
    form.LESpanC = "1";
    form.LEOverhangRight = "1,5";
    EXPECT_EQ(Validate(form, input),
              (Refusal{InputField::OverhangRight,
                       "Значение длины консоли справа должно быть не больше длины пролета В."}));
}

TEST(OverhangValidation, ReadAfterTheSpansAndBeforeTheSpacing) {
    FormState form = TwoSpans();
    form.LEOverhangLeft = "x";
    form.LEStep = "0";
    DesignInput input;
    EXPECT_EQ(Validate(form, input)->Field, InputField::OverhangLeft);
    form.LEOverhangLeft = "1";
    form.LESpanB = "";
    EXPECT_EQ(Validate(form, input)->Field, InputField::SpanB);
}

// The bottom flange's restraint spacing counts for an overhang too, so a single span with one reads it.
TEST(OverhangValidation, TheBottomFlangeSpacingIsReadForAnOverhangOfASingleSpan) {
    FormState form = StartupFormState(SectionCatalog{});
    form.LEBottomFixingLength = "0,8";
    DesignInput input;
    ASSERT_EQ(Validate(form, input), std::nullopt);
    EXPECT_EQ(input.BottomFixingLength, std::nullopt);
    form.LEOverhangRight = "1";
    ASSERT_EQ(Validate(form, input), std::nullopt);
    EXPECT_EQ(input.BottomFixingLength, 0.8);
}

TEST(ExtraLoadValidation, LoadsTakeTheirValuesAndTheAreaLoadsFactorsByDefault) {
    FormState form = TwoSpans();
    ExtraLoadForm point = Point("2,5", "120");
    point.Name = "Стойка";
    point.LiveYf = "1,4";
    ExtraLoadForm line = Line("1", "6");
    line.PermanentYf = "1,05";
    line.LiveKd = "0";
    form.ExtraLoads = {point, line};
    DesignInput input;
    ASSERT_EQ(Validate(form, input), std::nullopt);
    ASSERT_EQ(input.ExtraLoads.size(), 2u);
    const ExtraLoad& p = input.ExtraLoads[0];
    EXPECT_EQ(p.Type, ExtraLoadType::Point);
    EXPECT_EQ(p.X, 2.5);
    EXPECT_EQ(p.From, std::nullopt);
    EXPECT_EQ(p.Permanent, 120.0);
    EXPECT_EQ(p.Live, 0.0);
    EXPECT_EQ(p.PermanentYf, 1.1);
    EXPECT_EQ(p.LiveYf, 1.4);
    EXPECT_EQ(p.LiveKd, 0.5);
    EXPECT_EQ(p.Name, "Стойка");
    EXPECT_EQ(p.StartMm, 2500);
    EXPECT_EQ(p.EndMm, 2500);
    const ExtraLoad& l = input.ExtraLoads[1];
    EXPECT_EQ(l.X, std::nullopt);
    EXPECT_EQ(l.From, 1.0);
    EXPECT_EQ(l.To, 6.0);
    EXPECT_EQ(l.Live, 50.0);
    EXPECT_EQ(l.PermanentYf, 1.05);
    EXPECT_EQ(l.LiveYf, 1.3);
    EXPECT_EQ(l.LiveKd, 0.0);
    EXPECT_EQ(l.StartMm, 1000);
    EXPECT_EQ(l.EndMm, 6000);
    EXPECT_TRUE(HasExtraLoadsOrOverhangs(input));

    // The position of the other type is kept in the form but not read.
    form.ExtraLoads = {Point("3")};
    form.ExtraLoads[0].From = "x";
    ASSERT_EQ(Validate(form, input), std::nullopt);
    EXPECT_EQ(input.ExtraLoads.size(), 1u);

    // The name stands in the lines of every document, picture and message: an override it leaves open goes,
    // one it closes stays.
    form.ExtraLoads[0].Name = "\u202EСтойка";
    form.ExtraLoads.push_back(Point("4"));
    form.ExtraLoads[1].Name = "\u202Bאב\u202C 1";
    ASSERT_EQ(Validate(form, input), std::nullopt);
    EXPECT_EQ(input.ExtraLoads[0].Name, "Стойка");
    EXPECT_EQ(input.ExtraLoads[1].Name, "\u202Bאב\u202C 1");
}

// Positions are plan metres from the tip of the left overhang: on an inclined beam a position on a support
// or a tip lands exactly there, whatever the rounding of the parts, and one inside a part at x / cos α from
// the part's start.
TEST(ExtraLoadValidation, PlanPositionsLandOnTheAxis) {
    FormState form = TwoSpans();
    form.CBNaklon = true;
    form.LEAngle = "30";
    form.LESpanA = "3,3";         // 3810.51 mm along the axis: 3811
    form.LEOverhangLeft = "0,7";  // 808.29 mm: 808
    form.LEOverhangRight = "1";   // 1154.7 mm: 1155
    form.ExtraLoads = {Point("0"), Point("0,7"), Point("4"), Point("2"), Point("8"), Line("0,7", "7")};
    DesignInput input;
    ASSERT_EQ(Validate(form, input), std::nullopt);
    ASSERT_EQ(SupportPositions(input), (std::vector<std::int32_t>{808, 808 + 3811, 808 + 3811 + 3464}));
    ASSERT_EQ(input.TotalLengthMm, 808 + 3811 + 3464 + 1155);
    const double cos30 = std::cos(std::numbers::pi / 6);
    const std::vector<std::int32_t> expected = {
        0,                                                               // the left tip
        808,                                                             // the first support
        808 + 3811,                                                      // the second support
        808 + static_cast<std::int32_t>((1.3 / cos30 + 0.0005) * 1000),  // in span A
        input.TotalLengthMm,                                             // the right tip
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(input.ExtraLoads[i].StartMm, expected[i]) << "load " << i + 1;
    }
    EXPECT_EQ(input.ExtraLoads[5].StartMm, 808);
    EXPECT_EQ(input.ExtraLoads[5].EndMm, 808 + 3811 + 3464);
}

TEST(ExtraLoadValidation, MessagesNameTheLoadAndItsField) {
    using Change = std::function<void(ExtraLoadForm&)>;
    struct Case {
        const char* Name;
        ExtraLoadForm Load;
        std::optional<Refusal> Expected;
    };
    const auto cell = [](ExtraLoadColumn column, std::string message) {
        return Refusal{InputField::ExtraLoad, "Нагрузка 2: " + message, ExtraLoadCell{1, column}};
    };
    const auto changed = [](ExtraLoadForm load, const Change& change) {
        change(load);
        return load;
    };
    // The beam is 7 m long in plan.
    const Case cases[] = {
        {"x at the right end", Point("7"), std::nullopt},
        {"x within the tolerance of the end", Point("7,0000000001"), std::nullopt},
        {"x past the end", Point("7,000001"),
         cell(ExtraLoadColumn::X, "значение координаты x должно быть не больше длины балки в плане, 7 м.")},
        {"x before the start", Point("-0,001"),
         cell(ExtraLoadColumn::X, "значение координаты x должно быть не меньше нуля.")},
        {"x empty", Point(""), cell(ExtraLoadColumn::X, "введите значение координаты x.")},
        {"x not a number", Point("2 м"),
         cell(ExtraLoadColumn::X, "значение координаты x не является числом.")},
        {"from past the end", Line("7,5", "8"),
         cell(ExtraLoadColumn::From,
              "значение координаты начала должно быть не больше длины балки в плане, 7 м.")},
        {"to empty", Line("1", ""), cell(ExtraLoadColumn::To, "введите значение координаты конца.")},
        {"from after to", Line("3", "2"),
         cell(ExtraLoadColumn::To,
              "значение координаты конца должно быть больше значения координаты начала.")},
        {"from equal to", Line("3", "3,0000000001"),
         cell(ExtraLoadColumn::To,
              "значение координаты конца должно быть больше значения координаты начала.")},
        {"shorter than a millimetre", Line("3", "3,0004"),
         cell(ExtraLoadColumn::To, "длина нагрузки вдоль балки должна быть не меньше 1 мм.")},
        {"point force too large", Point("1", "100000,001"),
         cell(ExtraLoadColumn::Permanent, "значение постоянной части должно быть не больше 100000 кгс.")},
        {"point force at the bound", Point("1", "-100000"), std::nullopt},
        {"line load too small", changed(Line("1", "2"), [](ExtraLoadForm& l) { l.Live = "-100001"; }),
         cell(ExtraLoadColumn::Live, "значение временной части должно быть не меньше -100000 кгс/м.")},
        {"permanent empty", changed(Point("1"), [](ExtraLoadForm& l) { l.Permanent = ""; }),
         cell(ExtraLoadColumn::Permanent, "введите значение постоянной части.")},
        {"permanent factor zero", changed(Point("1"), [](ExtraLoadForm& l) { l.PermanentYf = "0"; }),
         cell(ExtraLoadColumn::PermanentYf,
              "значение коэффициента надежности для постоянной части должно быть больше нуля.")},
        {"live factor above 10", changed(Point("1"), [](ExtraLoadForm& l) { l.LiveYf = "10,1"; }),
         cell(ExtraLoadColumn::LiveYf,
              "значение коэффициента надежности для временной части должно быть не больше 10.")},
        {"share negative", changed(Point("1"), [](ExtraLoadForm& l) { l.LiveKd = "-0,1"; }),
         cell(ExtraLoadColumn::LiveKd,
              "значение коэффициента длительности временной части не может быть отрицательным.")},
        {"share above one", changed(Point("1"), [](ExtraLoadForm& l) { l.LiveKd = "1,5"; }),
         cell(ExtraLoadColumn::LiveKd,
              "значение коэффициента длительности временной части не может быть больше единицы.")},
        {"width at its bound", changed(Point("1"), [](ExtraLoadForm& l) { l.Width = "1"; }), std::nullopt},
        {"width zero", changed(Point("1"), [](ExtraLoadForm& l) { l.Width = "0"; }),
         cell(ExtraLoadColumn::Width, "значение ширины опирания должно быть больше нуля.")},
        {"width above a metre", changed(Point("1"), [](ExtraLoadForm& l) { l.Width = "1,01"; }),
         cell(ExtraLoadColumn::Width, "значение ширины опирания должно быть не больше 1 м.")},
        {"width not a number", changed(Point("1"), [](ExtraLoadForm& l) { l.Width = "10 см"; }),
         cell(ExtraLoadColumn::Width, "значение ширины опирания не является числом.")},
        {"a line load's width is not read", changed(Line("1", "2"), [](ExtraLoadForm& l) { l.Width = "x"; }),
         std::nullopt},
        {"the name joins the number", changed(Point("8"), [](ExtraLoadForm& l) { l.Name = "Стойка"; }),
         Refusal{InputField::ExtraLoad,
                 "Нагрузка 2 «Стойка»: значение координаты x должно быть не больше длины балки в плане, 7 м.",
                 ExtraLoadCell{1, ExtraLoadColumn::X}}},
        // A name that leaves an override open, or holds what a terminal obeys, cannot turn the message
        // around or reach the terminal raw.
        {"a name with controls",
         changed(Point("8"), [](ExtraLoadForm& l) { l.Name = "Стойка\u202E\x1B[2J"; }),
         Refusal{InputField::ExtraLoad,
                 "Нагрузка 2 «Стойка\\x1B[2J»: значение координаты x должно быть не больше длины балки в "
                 "плане, 7 м.",
                 ExtraLoadCell{1, ExtraLoadColumn::X}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FormState form = TwoSpans();
        form.ExtraLoads = {Point("1"), c.Load};
        DesignInput input;
        EXPECT_EQ(Validate(form, input), c.Expected);
    }
}

// A post within half the bearing length of a support's axis stands on the support: the analysis puts it
// there. The supports of the two spans are at 0, 4 and 7 m; bearing 0.15 m at each, 0.1 m at the middle one.
TEST(ExtraLoadValidation, APostWithinHalfTheBearingGoesIntoItsSupport) {
    const struct {
        const char* Bearing;
        const char* X;
        std::optional<std::int32_t> Support;
        std::int32_t Mm;
    } cases[] = {
        {"0,15", "0,075", 1, 0},              // half the bearing exactly
        {"0,15", "0,076", std::nullopt, 76},  // a millimetre beyond it
        {"0,15", "3,925", 2, 4000},
        {"0,15", "4,075", 2, 4000},
        {"0,15", "4,076", std::nullopt, 4076},
        {"0,15 0,1 0,15", "4,05", 2, 4000},
        {"0,15 0,1 0,15", "4,051", std::nullopt, 4051},
        {"0,15", "6,95", 3, 7000},
        {"", "0,05", std::nullopt, 50},  // no bearing given: the load stays where it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Bearing) + " / " + c.X);
        FormState form = TwoSpans();
        form.LEBearing = c.Bearing;
        form.ExtraLoads = {Point(c.X), Line("0", "7")};
        form.ExtraLoads[0].Width = "0,1";
        DesignInput input;
        ASSERT_EQ(Validate(form, input), std::nullopt);
        const ExtraLoad& post = input.ExtraLoads.at(0);
        EXPECT_EQ(post.OnSupport, c.Support);
        EXPECT_EQ(post.StartMm, c.Mm);
        EXPECT_EQ(post.EndMm, c.Mm);
        EXPECT_EQ(post.Width, 0.1);
        // A line load keeps its stretch.
        EXPECT_FALSE(input.ExtraLoads.at(1).OnSupport);
        EXPECT_EQ(input.ExtraLoads.at(1).StartMm, 0);
    }
}

TEST(ExtraLoadValidation, FirstBadLoadStopsThePassAndAtMostTwentyAreRead) {
    FormState form = TwoSpans();
    form.ExtraLoads = {Point("x"), Point("y")};
    DesignInput input;
    EXPECT_EQ(Validate(form, input)->Load, (ExtraLoadCell{0, ExtraLoadColumn::X}));
    // The loads are read last, after the options.
    form.LEBottomFixingLength = "0";
    EXPECT_EQ(Validate(form, input)->Field, InputField::BottomFixingLength);

    form = TwoSpans();
    form.ExtraLoads.assign(kMaxExtraLoads, Point("1"));
    EXPECT_EQ(Validate(form, input), std::nullopt);
    EXPECT_EQ(input.ExtraLoads.size(), kMaxExtraLoads);
    form.ExtraLoads.push_back(Point("1"));
    EXPECT_EQ(Validate(form, input),
              (Refusal{InputField::ExtraLoad, "Дополнительных нагрузок может быть не больше 20."}));
}

}  // namespace

}  // namespace balka
