// The least design values of the analysis set-up: each span's and overhang's area loads and each further load
// contribute their permanent part at γf or 0.9 and their live part whole or not at all, whichever gives less.
// Each case is worked by hand from the statics of the beam (lengths in m, loads in kgf/m, spacing 1 m).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "input/run_analysis.h"
#include "tests/input/input_fixtures.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

DesignInput Analysed(const FormState& form) {
    DesignInput input;
    const std::optional<Refusal> error = RunAnalysis(form, '.', input);
    EXPECT_EQ(error, std::nullopt) << (error ? error->Message : "");
    return input;
}

// A joist of span l with a balcony of 1.5 m on its right: permanent 100 (γf 1.1), live 200 (γf 1.3). On the
// balcony with live load 1.1 · 100 + 1.3 · 200 = 370, its support moment -370 · 1.5² / 2 = -416.25 kgf·m;
// the back span relieved carries 0.9 · 100 = 90.
FormState Balcony(const char* span) {
    FormState form = WorkedForm();
    form.LESpanA = span;
    form.LEOverhangRight = "1.5";
    form.LETempLoadValue = "200";
    return form;
}

// The far support of the back span: R1 = (w_span · l² / 2 - w_balcony · a² / 2) / l, least with the live load
// on the balcony alone (the parts' bits: the span 1, the balcony 2) and the back span relieved.
TEST(LeastDesignValues, TheFarSupportOfABackSpanTakesTheRelievedPermanentLoad) {
    struct Case {
        const char* Span;
        double Length;
    };
    for (const Case c : {Case{"3.6", 3.6}, Case{"2.7", 2.7}}) {
        SCOPED_TRACE(c.Span);
        const DesignInput input = Analysed(Balcony(c.Span));
        ASSERT_EQ(input.LeastReactions.size(), 2u);
        const double expected = (90.0 * c.Length * c.Length / 2.0 - 416.25) / c.Length;
        EXPECT_NEAR(input.LeastReactions[0].Design, expected, 1e-6);
        EXPECT_EQ(input.LeastReactions[0].Combination, (LeastCombination{2, 1}));
        EXPECT_EQ(LeastArrangement(input.LeastReactions[0].Combination, 2), 2u);
        // The design reaction of every part loaded is larger.
        EXPECT_GT(input.Reactions[0].Design, input.LeastReactions[0].Design);
    }
    // The short back span lifts off its far support: -32.67 kgf, where the permanent load as given would
    // leave -5.67.
    EXPECT_NEAR(Analysed(Balcony("2.7")).LeastReactions[0].Design, -32.6667, 1e-4);
}

// The back span's hogging zone: under the least moment it runs from the zero of R1 · x - 90 · x² / 2 to the
// balcony's support; its largest moment is the support moment with live load on the balcony.
TEST(LeastDesignValues, TheBackSpanOfABalconyHasAHoggingZoneFromTheSupportToTheZero) {
    const DesignInput input = Analysed(Balcony("3.6"));
    ASSERT_EQ(input.SpanHoggingZones.size(), 1u);
    const HoggingZone& zone = input.SpanHoggingZones[0];
    const double r1 = (90.0 * 3.6 * 3.6 / 2.0 - 416.25) / 3.6;
    const double zero = 2.0 * r1 / 90.0;  // 1.0306 m
    EXPECT_EQ(zone.Span, 0u);
    EXPECT_NEAR(zone.From, zero * 1000.0, 1.0);
    EXPECT_EQ(zone.To, 3600);
    EXPECT_NEAR(zone.Moment, -416.25, 1e-6);
    // The balcony with its live load, the back span relieved (its own moment sags).
    EXPECT_EQ(zone.Combination, (LeastCombination{2, 1}));
    EXPECT_TRUE(input.HoggingZones.empty()) << "one span: no intermediate support";

    // Lifted off, the back span hogs all along.
    const DesignInput lifted = Analysed(Balcony("2.7"));
    ASSERT_EQ(lifted.SpanHoggingZones.size(), 1u);
    EXPECT_EQ(lifted.SpanHoggingZones[0].From, 0);
    EXPECT_EQ(lifted.SpanHoggingZones[0].To, 2700);
}

// Two spans of 4 m: the zone beside the middle support is longest with the live load on one span and the
// other relieved. Its support moment is -(w_A + w_B) · l² / 16, and the moment of the unloaded span is zero
// at (w_A + w_B) · l / (8 · w_B) from the support: (305 + 90) · 4 / 720 = 2.194 m, where every span loaded
// gives l / 4 = 1 m.
TEST(LeastDesignValues, TheZoneBesideAnIntermediateSupportComesFromTheLeastMoment) {
    FormState form = WorkedForm();
    form.SpanCount = 2;
    form.LESpanA = form.LESpanB = "4";
    form.LETempLoadValue = "150";
    const DesignInput input = Analysed(form);
    ASSERT_EQ(input.HoggingZones.size(), 1u);
    EXPECT_NEAR(input.HoggingZones[0], (305.0 + 90.0) * 4.0 / (8.0 * 90.0), 0.001);
    // Both zones touch the middle support: no zone is checked on its own.
    ASSERT_EQ(input.SpanHoggingZones.size(), 2u);
    EXPECT_EQ(input.SpanHoggingZones[0].To, 4000);
    EXPECT_EQ(input.SpanHoggingZones[1].From, 4000);
    // Its largest moment is over the support, with every span loaded and nothing relieved.
    EXPECT_EQ(input.SpanHoggingZones[1].Combination, (LeastCombination{3, 0}));
    EXPECT_EQ(LeastArrangement(input.SpanHoggingZones[1].Combination, 2), 0u);
    // The least reactions of the end supports: live load on the far span, the near one relieved, R = w_A · l
    // / 2
    // + M_support / l.
    EXPECT_NEAR(input.LeastReactions[0].Design, 90.0 * 2.0 - 395.0 / 4.0, 1e-6);
}

// A line load lifting more than the area load presses: a single span of 3 m under 0.9 · 100 - 1.1 · 400 =
// -350 (the area load relieved, the lifting load at its own factor) hogs over its whole length and lifts off
// both supports, R = -350 · 3 / 2 = -525, M = -350 · 9 / 8.
TEST(LeastDesignValues, AnUpliftingLoadHogsTheWholeSpan) {
    FormState form = WorkedForm();
    form.LESpanA = "3";
    form.LETempLoadValue = "0";
    ExtraLoadForm lift;
    lift.Type = ExtraLoadType::Line;
    lift.From = "0";
    lift.To = "3";
    lift.Permanent = "-400";
    form.ExtraLoads = {lift};
    const DesignInput input = Analysed(form);
    ASSERT_EQ(input.LeastReactions.size(), 2u);
    for (const LeastReactionResult& reaction : input.LeastReactions) {
        EXPECT_NEAR(reaction.Design, -525.0, 1e-6);
        EXPECT_EQ(reaction.Combination, (LeastCombination{0, 1}));
        EXPECT_EQ(LeastArrangement(reaction.Combination, 1), std::nullopt);
    }
    ASSERT_EQ(input.SpanHoggingZones.size(), 1u);
    EXPECT_EQ(input.SpanHoggingZones[0].From, 0);
    EXPECT_EQ(input.SpanHoggingZones[0].To, 3000);
    EXPECT_NEAR(input.SpanHoggingZones[0].Moment, -350.0 * 9.0 / 8.0, 1e-6);
}

// A plain beam under downward loads keeps its least reactions positive and has no zone away from its
// intermediate supports; an arrangement's analysis keeps the design's least values.
TEST(LeastDesignValues, APlainBeamHasNoUpliftAndItsArrangementsKeepTheLeastValues) {
    FormState form = WorkedForm();
    form.SpanCount = 3;
    form.LESpanA = "4";
    form.LESpanB = "5";
    form.LESpanC = "4";
    form.CBLiveLoadPatterns = true;
    const DesignInput input = Analysed(form);
    ASSERT_EQ(input.LeastReactions.size(), 4u);
    for (const LeastReactionResult& reaction : input.LeastReactions) {
        EXPECT_GT(reaction.Design, 0.0);
    }
    for (const HoggingZone& zone : input.SpanHoggingZones) {
        EXPECT_TRUE(zone.From == 4000 || zone.To == 4000 || zone.From == 9000 || zone.To == 9000)
            << zone.From << "…" << zone.To;
    }
    const std::vector<LiveParts> arrangements = LiveLoadArrangements(form, input);
    ASSERT_EQ(arrangements.size(), 7u);
    const Outcome<DesignInput> arranged = AnalyseLiveArrangement(form, input, arrangements[3]);
    const auto* analysed = std::get_if<DesignInput>(&arranged);
    ASSERT_NE(analysed, nullptr);
    EXPECT_EQ(analysed->LeastReactions, input.LeastReactions);
    EXPECT_EQ(analysed->SpanHoggingZones, input.SpanHoggingZones);
    EXPECT_EQ(analysed->HoggingZones, input.HoggingZones);
}

// The least values are never above what any arrangement of the live load gives analysed whole: on the
// inclined beam with both overhangs and ten further loads, no arrangement's reaction is below the least, and
// every point of its negative moment lies inside a zone whose least moment is not above it.
TEST(LeastDesignValues, NoArrangementAnalysedWholeGoesBelowThem) {
    const FormState form = samples::InclinedFormWithOverhangsAndLoads(SectionCatalog{});
    const DesignInput input = Analysed(form);
    const std::vector<LiveParts> arrangements = EveryLiveLoadArrangement(input);
    ASSERT_EQ(arrangements.size(), 31u);
    ASSERT_EQ(input.LeastReactions.size(), 4u);
    for (std::size_t k = 0; k < arrangements.size(); ++k) {
        SCOPED_TRACE(k);
        const Outcome<DesignInput> outcome = AnalyseLiveArrangement(form, input, arrangements[k]);
        const auto* arranged = std::get_if<DesignInput>(&outcome);
        ASSERT_NE(arranged, nullptr);
        for (std::size_t i = 0; i < 4; ++i) {
            const double design = arranged->Reactions.at(i).Design;
            EXPECT_LE(input.LeastReactions[i].Design, design + 1e-9 * std::fabs(design))
                << "support " << i + 1;
        }
        for (const TDiagramPoint& point : arranged->Diagram) {
            if (point.Overhang || !(point.Moment < -1e-3)) {
                continue;
            }
            const auto zone = std::find_if(
                input.SpanHoggingZones.begin(), input.SpanHoggingZones.end(), [&](const HoggingZone& z) {
                    return z.Span == point.Span && z.From <= point.X + 1 && point.X - 1 <= z.To;
                });
            ASSERT_NE(zone, input.SpanHoggingZones.end()) << point.X << " " << point.Moment;
            EXPECT_LE(zone->Moment, point.Moment + 1e-6) << point.X;
        }
    }
}

// No live load anywhere is one of the cases: a single span's least reaction is its permanent load at γf =
// 0.9, 0.9 · 100 · 6 / 2 = 270, a post's live part left off and its permanent part relieved too: 270 + 0.9 ·
// 300 · (6 - 2) / 6 = 450 at the first support. A live point load pulling up (-200 at γf 1.3) comes in whole:
// 450 - 260 · 4 / 6.
TEST(LeastDesignValues, ASingleSpanTakesNoLiveLoadAndItsPermanentLoadAtPointNine) {
    FormState form = WorkedForm();
    ExtraLoadForm post;
    post.X = "2";
    post.Permanent = "300";
    post.Live = "500";
    form.ExtraLoads = {post};
    struct Case {
        const char* Live;
        double Least;
        unsigned LiveParts;
    };
    for (const Case c : {Case{"500", 450.0, 0u}, Case{"-200", 450.0 - 260.0 * 4.0 / 6.0, 1u}}) {
        SCOPED_TRACE(c.Live);
        form.ExtraLoads[0].Live = c.Live;
        const DesignInput input = Analysed(form);
        ASSERT_EQ(input.LeastReactions.size(), 2u);
        EXPECT_NEAR(input.LeastReactions[0].Design, c.Least, 1e-6);
        EXPECT_EQ(input.LeastReactions[0].Combination, (LeastCombination{c.LiveParts, 1}));
        EXPECT_LT(input.LeastReactions[0].Design, input.Reactions[0].Design);
    }
}

}  // namespace

}  // namespace balka
