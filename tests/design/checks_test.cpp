/*
 * Tests the section calculation and the verdict helpers against hand-worked numbers. Each test
 * builds a section with WorkedSection and a load record with UnitFactorInput, changes the few
 * fields under test, and runs CalculateSection with a flange restraint. It then reads back
 * stresses, slenderness, deflections and per-check flags. The checks covered are strength
 * (tension, web shear, glue line, web bending), lateral stability of each span and of the bottom
 * flange over intermediate supports, deflection, vibration, principal stresses at every support
 * face and web slenderness. Further tests cover input that cannot be judged, the words each
 * verdict state prints as, and the lookup that names the first non-finite result.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/section_calculation.h"
#include "design/verdicts.h"
#include "design_fixtures.h"

namespace balka {

namespace {

using S = TCalculateSection;

// The first field is the continuous restraint and the second the point restraint, as the "both
// ticked" case shows; continuous restraint makes the span stability check not needed.
constexpr FlangeRestraint kContinuous{true, false};
constexpr FlangeRestraint kSupportsOnly{false, false};

// Point restraint alone: the restraint spacing comes from the input's FixingLength, so every test
// that uses it also sets FixingLength.
FlangeRestraint PointRestraint() {
    return FlangeRestraint{false, true};
}

// The section is taken by value, so each call works on a copy and a fixture can be reused
// unchanged; the continuous default keeps the span stability check out of tests about other
// checks.
TCalculateSection Calculated(TCalculateSection section, const DesignInput& input,
                             FlangeRestraint restraint = kContinuous) {
    CalculateSection(section, input, restraint);
    return section;
}

// The worked example of the checks: the wood section, MaxMoment 150 kgf·m, MaxShear 800 kgf.
DesignInput WorkedChecksInput() {
    // One span of 4000 mm; the overall MaxMoment and MaxShear are then set to the worked values
    // the strength checks read.
    DesignInput input = UnitFactorInput({4000}, 150.0);
    input.MaxMoment = 150.0;
    input.MaxShear = 800.0;
    return input;
}

TEST(StrengthChecks, WorkedExample) {
    const TCalculateSection s = Calculated(WorkedSection(), WorkedChecksInput());
    EXPECT_NEAR(s.TensionStress, 4.62, 0.005);
    EXPECT_NEAR(s.WebShearStress, 4.54, 0.005);
    EXPECT_NEAR(s.GlueShearStress, 1.30, 0.005);
    EXPECT_NEAR(s.WebBendingStress, 1.01, 0.005);
    EXPECT_TRUE(s.TensionPassed);
    EXPECT_TRUE(s.WebShearPassed);
    // The glue line is the only strength check that fails here (1.30), and that alone turns
    // StrengthPassed and AllPassed false.
    EXPECT_FALSE(s.GluePassed);
    EXPECT_TRUE(s.WebBendingPassed);
    EXPECT_FALSE(s.StrengthPassed);
    EXPECT_FALSE(s.AllPassed);
    // Checks outside the strength group are untouched by the glue failure.
    EXPECT_TRUE(s.StabilityPassed);
    EXPECT_TRUE(s.DeflectionPassed);
    EXPECT_TRUE(s.VibrationPassed);
}

// Each strength check failing alone: the acting value is scaled just above its limit.
TEST(StrengthChecks, EachCheckFailsOnItsOwnSide) {
    // Pointers to members let one loop drive each check through its own load, stress, limit and
    // verdict field.
    struct Case {
        const char* Name;
        double DesignInput::*Load;  // MaxMoment or MaxShear
        double TCalculateSection::*Stress;
        double TCalculateSection::*Limit;
        bool TCalculateSection::*Verdict;
    };
    const Case cases[] = {
        {"tension", &DesignInput::MaxMoment, &S::TensionStress, &S::Rp, &S::TensionPassed},
        {"web shear", &DesignInput::MaxShear, &S::WebShearStress, &S::Rsr, &S::WebShearPassed},
        {"glue", &DesignInput::MaxShear, &S::GlueShearStress, &S::Rglue, &S::GluePassed},
        {"web bending", &DesignInput::MaxMoment, &S::WebBendingStress, &S::Ri, &S::WebBendingPassed},
    };
    for (const Case& c : cases) {
        // Scale the load so that the stress lands at a given share of its limit.
        DesignInput unit = UnitFactorInput();
        // A unit load gives the stress per unit load; for example the worked tension of 4.62 at
        // 150 kgf·m is 0.0308 per kgf·m.
        unit.*c.Load = 1.0;
        const TCalculateSection perUnit = Calculated(WorkedSection(), unit);
        // Relies on the stress being proportional to the load and on the limit not depending on
        // it, so limit / stress-per-unit is the load that reaches the limit exactly.
        const double loadAtLimit = perUnit.*c.Limit / (perUnit.*c.Stress);
        // Shares of 0.999 and 1.001 put the stress 0.1 % either side of the limit, so the
        // comparison at the boundary is exercised without resting on exact equality.
        for (double share : {0.999, 1.001}) {
            DesignInput input = UnitFactorInput();
            input.*c.Load = loadAtLimit * share;
            const TCalculateSection s = Calculated(WorkedSection(), input);
            const bool passes = share < 1.0;
            EXPECT_EQ(s.*c.Verdict, passes) << c.Name << " at " << share;
            if (!passes) {
                // Below its limit another check of the group may still fail (the glue before the web
                // shear, the tension flange before the web bending), so only a failure decides the group.
                EXPECT_FALSE(s.StrengthPassed) << c.Name;
                EXPECT_FALSE(s.AllPassed) << c.Name;
            }
            // A strength failure must never spill over into the stability, deflection or vibration
            // groups, at either share.
            EXPECT_TRUE(s.StabilityPassed && s.DeflectionPassed && s.VibrationPassed) << c.Name;
        }
    }
}

TEST(StabilityCheck, FourMetreSpanWithoutRestraintBetweenSupportsFails) {
    DesignInput input = WorkedChecksInput();
    input.MaxShear = 0.0;  // keep the strength checks passing
    // Restraint at the supports only, so the restraint spacing is the whole span.
    const TCalculateSection s = Calculated(WorkedSection(), input, kSupportsOnly);
    const TCalculateSectionSpan& span = s.Spans[0];
    EXPECT_TRUE(span.StabilityNeeded);
    EXPECT_EQ(span.RestraintSpacing, 4.0);
    // λ = 4000 / (0.29 · 45) = 306.5, so the 0.5 tolerance accepts it as 307.
    EXPECT_NEAR(span.Slenderness, 307.0, 0.5);
    EXPECT_EQ(span.CoefA, 0.8);
    EXPECT_EQ(span.CoefBigA, 3000.0);
    // λ is well above 70, so φ = 3000 / λ² = 3000 / 93 960 ≈ 0.0319.
    EXPECT_NEAR(span.BucklingFactor, 3000.0 / (span.Slenderness * span.Slenderness), 1e-15);
    EXPECT_NEAR(span.BucklingFactor, 3.2e-2, 0.05e-2);
    // The stability stress is the tension stress divided by φ: 4.62 / 0.0319 ≈ 145 MPa, far over
    // the limit.
    EXPECT_NEAR(span.StabilityStress, 145.0, 0.5);
    EXPECT_FALSE(span.StabilityPassed);
    EXPECT_FALSE(s.StabilityPassed);
    EXPECT_FALSE(s.AllPassed);
    EXPECT_TRUE(s.StrengthPassed);
    EXPECT_EQ(StabilityState(span), VerdictState::Fail);
}

TEST(StabilityCheck, RestraintCases) {
    struct Case {
        const char* Name;
        FlangeRestraint Restraint;
        double FixingLength;
        std::string Flange;
        double Width;
        bool Needed;
        double Spacing;      // m; not looked at when the span is continuously restrained
        double Slenderness;  // 0 when not needed
        double Buckling;     // 0 when not needed
        double Stress;       // 0 when not needed
        VerdictState State;
    };
    // λ = 900 / 13.05 = 68.97 and φ = 1 − 0.8 · 0.6897² = 0.619, just inside formula 7.
    const double lambda09 = 900.0 / (0.29 * 45.0);
    const double phi09 = 1.0 - 0.8 * (lambda09 / 100.0) * (lambda09 / 100.0);
    const Case cases[] = {
        // l_p = 0.9 m: λ ≈ 69.0 ≤ 70, formula 7, φ ≈ 0.62, σ ≈ 7.46 MPa ≤ 13.
        {"point 0.9", PointRestraint(), 0.9, "Древесина", 45, true, 0.9, lambda09, phi09, 7.46,
         VerdictState::Pass},
        // l_p = 0.3 m below 7b = 0.315 m: the check is not needed.
        {"point 0.3", PointRestraint(), 0.3, "Древесина", 45, false, 0.3, 0, 0, 0, VerdictState::NotNeeded},
        // The restraint distance longer than the span: the span itself.
        {"point 9", PointRestraint(), 9.0, "Древесина", 45, true, 4.0, 4000 / (0.29 * 45), 0, 0,
         VerdictState::Fail},
        // λ exactly 70 (b = 20, l_p = 0.406) still uses formula 7: 1 - 0.8·0.49.
        {"λ = 70", PointRestraint(), 0.406, "Древесина", 20, true, 0.406, 70.0, 1.0 - 0.8 * 0.49, 0,
         VerdictState::Fail},
        // LVL flanges take A = 2500 in formula 8.
        {"LVL", kSupportsOnly, 0, "LVL", 45, true, 4.0, 4000 / (0.29 * 45),
         2500 / std::pow(4000 / (0.29 * 45), 2), 0, VerdictState::Fail},
        // Continuous restraint wins even when point restraint is ticked too.
        {"both ticked", FlangeRestraint{true, true}, 0.9, "Древесина", 45, false, 0, 0, 0, 0,
         VerdictState::NotNeeded},
    };
    for (const Case& c : cases) {
        DesignInput input = UnitFactorInput({4000}, 150.0);
        input.FixingLength = c.FixingLength;
        // The flange material picks the buckling constants, and the width overridden below sets λ
        // through 0.29 · b.
        TCalculateSection section = WorkedSection(1, c.Flange);
        section.Width = c.Width;
        const TCalculateSection s = Calculated(section, input, c.Restraint);
        const TCalculateSectionSpan& span = s.Spans[0];
        EXPECT_EQ(span.StabilityNeeded, c.Needed) << c.Name;
        EXPECT_EQ(StabilityState(span), c.State) << c.Name;
        EXPECT_EQ(s.StabilityPassed, c.State != VerdictState::Fail) << c.Name;
        // Under continuous restraint the spacing is reported as 0, whatever FixingLength says.
        if (c.Restraint.Continuous) {
            EXPECT_EQ(span.RestraintSpacing, 0.0) << c.Name;
        } else {
            EXPECT_DOUBLE_EQ(span.RestraintSpacing, c.Spacing) << c.Name;
        }
        EXPECT_NEAR(span.Slenderness, c.Slenderness, 1e-9) << c.Name;
        // A zero in the table for a needed check means "not compared", not an expected 0; when the
        // check is not needed the values must really be 0.
        if (c.Buckling != 0.0 || !c.Needed) {
            EXPECT_NEAR(span.BucklingFactor, c.Buckling, 1e-12) << c.Name;
        }
        if (c.Stress != 0.0 || !c.Needed) {
            EXPECT_NEAR(span.StabilityStress, c.Stress, 0.005) << c.Name;
        }
    }
}

TEST(StabilityCheck, EachSpanUsesItsOwnMoment) {
    DesignInput input = UnitFactorInput({3000, 3000}, 0.0);
    input.FixingLength = 0.9;
    input.Spans[0].MaxMoment = 150.0;  // 7.46 MPa: passes
    input.Spans[1].MaxMoment = 300.0;  // 14.9 MPa > 13: fails
    const TCalculateSection s = Calculated(WorkedSection(2), input, PointRestraint());
    EXPECT_TRUE(s.Spans[0].StabilityPassed);
    EXPECT_FALSE(s.Spans[1].StabilityPassed);
    // The stress scales with the span's own moment: 300 / 150 = 2, so span B carries exactly twice
    // span A's stress.
    EXPECT_NEAR(s.Spans[1].StabilityStress, 2.0 * s.Spans[0].StabilityStress, 1e-9);
    EXPECT_FALSE(s.StabilityPassed);
}

// φ either side of λ = 70 (a flange 20 mm wide): each material's pair of constants keeps φ continuous.
TEST(StabilityCheck, BucklingFactorIsContinuousAtSlendernessSeventyForEachFlangeMaterial) {
    struct Case {
        const char* Flange;
        double Slenderness;
        double CoefA;     // in effect below 70
        double CoefBigA;  // in effect above 70
        double Buckling;
    };
    const Case cases[] = {
        {"Древесина", 69.9, 0.8, 3000.0, 1.0 - 0.8 * 0.699 * 0.699},  // 0.6091
        {"Древесина", 70.1, 0.8, 3000.0, 3000.0 / (70.1 * 70.1)},     // 0.6105
        {"LVL", 69.9, 1.0, 2500.0, 1.0 - 0.699 * 0.699},              // 0.5114, not 0.6091
        {"LVL", 70.1, 1.0, 2500.0, 2500.0 / (70.1 * 70.1)},           // 0.5087
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Flange) + " at " + std::to_string(c.Slenderness));
        DesignInput input = UnitFactorInput({4000}, 150.0);
        // FixingLength in metres is chosen to give the wanted λ: 69.9 · 0.29 · 20 mm = 405.42 mm,
        // that is 0.40542 m.
        input.FixingLength = c.Slenderness * 0.29 * 20.0 / 1000.0;
        TCalculateSection section = WorkedSection(1, c.Flange);
        section.Width = 20;
        const TCalculateSectionSpan span = Calculated(section, input, PointRestraint()).Spans[0];
        EXPECT_NEAR(span.Slenderness, c.Slenderness, 1e-9);
        // The constants of both formulas are recorded whichever side of 70 the slenderness falls.
        EXPECT_EQ(span.CoefA, c.CoefA);
        EXPECT_EQ(span.CoefBigA, c.CoefBigA);
        EXPECT_NEAR(span.BucklingFactor, c.Buckling, 1e-12);
    }
    // The jump across λ = 70 stays within the change of λ itself: under 0.5 % either way.
    for (const char* flange : {"Древесина", "LVL"}) {
        const BucklingConstants k = BucklingConstantsOf(flange);
        // At λ = 70 the two formulas differ by little: for wood 1 − 0.8 · 0.49 = 0.608 against
        // 3000 / 4900 = 0.612, and for LVL 0.510 against 0.5102.
        EXPECT_NEAR(1.0 - k.CoefA * 0.49, k.CoefBigA / 4900.0, 0.005) << flange;
    }
}

// Two spans, the bottom flange over the support held every 1.5 m: λ = 1500 / (0.29 · 45) = 114.9 and
// φ = 3000 / λ² = 0.2271 for the wood flange; |M| = 150 kgf·m gives σ = 4.62 / 0.2271 = 20.3 MPa > R_c.
TEST(BottomFlangeCheck, TwoSpansByHand) {
    DesignInput input = UnitFactorInput({4000, 4000}, 0.0);
    // The hogging moment over the middle support is given from both sides: the end of span A and
    // the start of span B.
    input.Spans[0].MomentEnd = -150.0;
    input.Spans[1].MomentStart = -150.0;
    // Giving BottomFixingLength is what asks for the bottom flange check at all.
    input.BottomFixingLength = 1.5;
    // Default continuous restraint, so only the bottom flange record can fail the stability group.
    const TCalculateSection s = Calculated(WorkedSection(2), input);
    ASSERT_EQ(s.BottomFlange.size(), 1u);
    const TBottomFlangeRecord& r = s.BottomFlange[0];
    EXPECT_EQ(r.Support, 2) << "the middle one of the supports 1, 2, 3";
    EXPECT_EQ(r.RestraintSpacing, 1.5);
    EXPECT_TRUE(r.StabilityNeeded);
    EXPECT_NEAR(r.Slenderness, 114.94, 0.005);
    EXPECT_NEAR(r.BucklingFactor, 0.2271, 0.00005);
    // The record keeps the magnitude of the negative support moment.
    EXPECT_EQ(r.Moment, 150.0);
    // The same stress formula as tension, 1e4 · M / W, divided by φ: 4.62 / 0.2271 ≈ 20.35.
    EXPECT_NEAR(r.StabilityStress, 1e4 * 150.0 / (r.BucklingFactor * s.SectionModulus), 1e-9);
    EXPECT_NEAR(r.StabilityStress, 20.35, 0.01);
    EXPECT_FALSE(r.StabilityPassed);
    EXPECT_EQ(BottomFlangeState(r), VerdictState::Fail);
    // The spans' own check (continuous restraint) is still not needed; the support alone fails.
    EXPECT_FALSE(s.Spans[0].StabilityNeeded);
    EXPECT_FALSE(s.StabilityPassed);
    EXPECT_FALSE(s.AllPassed);
    EXPECT_TRUE(s.StrengthPassed);
}

TEST(BottomFlangeCheck, RecordsOnlyWhenAskedForAndPerIntermediateSupport) {
    struct Case {
        const char* Name;
        std::vector<int> Spans;
        // nullopt means no bottom restraint was given, which must produce no records at all.
        std::optional<double> Spacing;
        std::size_t Records;
        bool Needed;  // of every record
        bool Passed;  // StabilityPassed of the section
    };
    const Case cases[] = {
        {"not given", {4000, 4000}, std::nullopt, 0, false, true},
        {"one span has no intermediate support", {4000}, 1.5, 0, false, true},
        {"three spans: two supports", {4000, 4000, 4000}, 1.5, 2, true, false},
        // 7b = 0.315 m is over 0.3 m: nothing to check, the moment is still told.
        {"held closely: not needed", {4000, 4000, 4000}, 0.3, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DesignInput input = UnitFactorInput(c.Spans, 0.0);
        for (std::size_t i = 0; i + 1 < input.Spans.size(); ++i) {
            // The end moment of span i is −100 · (i + 1), so support k + 2 should record 100 · (k
            // + 1).
            input.Spans[i].MomentEnd = -100.0 * static_cast<double>(i + 1);
        }
        // Assigning a plain double to the optional is how a spacing is requested.
        input.BottomFixingLength = c.Spacing;
        const TCalculateSection s = Calculated(WorkedSection(c.Spans.size()), input);
        ASSERT_EQ(s.BottomFlange.size(), c.Records);
        for (std::size_t k = 0; k < s.BottomFlange.size(); ++k) {
            const TBottomFlangeRecord& r = s.BottomFlange[k];
            EXPECT_EQ(r.Support, static_cast<int>(k + 2)) << "supports numbered from 1 at the left end";
            EXPECT_EQ(r.Moment, 100.0 * static_cast<double>(k + 1)) << "|MomentEnd| of the span on the left";
            EXPECT_EQ(r.StabilityNeeded, c.Needed);
            if (!c.Needed) {
                EXPECT_TRUE(r.StabilityPassed);
                EXPECT_EQ(BottomFlangeState(r), VerdictState::NotNeeded);
                EXPECT_EQ(r.Slenderness, 0.0);
                EXPECT_EQ(r.BucklingFactor, 0.0);
                EXPECT_EQ(r.StabilityStress, 0.0);
            }
        }
        // The second support carries twice the first one's moment, so with the same φ it must
        // carry exactly twice the stress.
        if (c.Records == 2 && c.Needed) {
            EXPECT_NEAR(s.BottomFlange[1].StabilityStress, 2.0 * s.BottomFlange[0].StabilityStress, 1e-9);
        }
        EXPECT_EQ(s.StabilityPassed, c.Passed);
        EXPECT_EQ(s.AllPassed, c.Passed);
    }
}

TEST(DeflectionCheck, ShearTermOfTheWorkedExample) {
    DesignInput input = UnitFactorInput({4000});
    input.Spans[0].UnitDeflection = 5.0;
    const TCalculateSection s = Calculated(WorkedSection(), input);
    // γ ≈ 2.31 and the shear coefficient is 38.4 · γ ≈ 88.6.
    EXPECT_NEAR(s.ShearGamma, 2.31, 0.005);
    EXPECT_NEAR(s.ShearCoefficient, 88.6, 0.05);
    EXPECT_NEAR(s.ShearCoefficient, 38.4 * s.ShearGamma, 1e-12);
    const TCalculateSectionSpan& span = s.Spans[0];
    EXPECT_NEAR(span.BendingDeflection, 0.18, 0.005);
    // The shear term multiplies the bending deflection: 0.18 · (1 + 88.6 · 0.0036) = 0.18 · 1.319
    // ≈ 0.24 mm.
    EXPECT_NEAR(span.Deflection, span.BendingDeflection * (1.0 + s.ShearCoefficient * 0.06 * 0.06), 1e-15);
    EXPECT_NEAR(span.Deflection, 0.24, 0.005);
    EXPECT_TRUE(span.DeflectionPassed);
}

TEST(DeflectionCheck, CompareTheMagnitudeAndKeepTheSign) {
    struct Case {
        double UnitDeflection;
        double Limit;
        bool Passes;
    };
    // f of a unit deflection 5 is about 0.242 mm.
    const Case cases[] = {{5.0, 0.25, true}, {5.0, 0.24, false}, {-5.0, 0.24, false}, {-5.0, 0.25, true}};
    for (const Case& c : cases) {
        DesignInput input = UnitFactorInput({4000, 4000});
        // Only span B is loaded and limited, so span A's default record must keep passing.
        input.Spans[1].UnitDeflection = c.UnitDeflection;
        input.Spans[1].DeflectionLimit = c.Limit;
        const TCalculateSection s = Calculated(WorkedSection(2), input);
        EXPECT_EQ(s.Spans[1].DeflectionPassed, c.Passes) << c.UnitDeflection << " " << c.Limit;
        EXPECT_EQ(s.DeflectionPassed, c.Passes) << c.UnitDeflection << " " << c.Limit;
        EXPECT_EQ(s.AllPassed, c.Passes) << c.UnitDeflection << " " << c.Limit;
        EXPECT_TRUE(s.Spans[0].DeflectionPassed);
        // The magnitude is compared with the limit, but the reported deflection keeps the sign of
        // the unit deflection.
        EXPECT_EQ(std::signbit(s.Spans[1].Deflection), c.UnitDeflection < 0);
        EXPECT_TRUE(s.StrengthPassed);
    }
}

TEST(DeflectionCheck, ADeflectionEqualToItsLimitPasses) {
    DesignInput input = UnitFactorInput({4000});
    input.VibrationCheck = true;
    input.Spans[0].UnitDeflection = 5.0;
    input.Spans[0].VibUnitDeflection = 7.0;
    // A first run gives the exact deflections, and these are then fed back as the limits.
    const TCalculateSection first = Calculated(WorkedSection(), input);
    input.Spans[0].DeflectionLimit = first.Spans[0].Deflection;
    input.Spans[0].VibDeflectionLimit = first.Spans[0].VibDeflection;
    // A value equal to its limit passes, so both comparisons are "not greater than".
    const TCalculateSection atLimit = Calculated(WorkedSection(), input);
    EXPECT_TRUE(atLimit.Spans[0].DeflectionPassed);
    EXPECT_TRUE(atLimit.Spans[0].VibrationPassed);
    EXPECT_TRUE(atLimit.AllPassed);
}

TEST(VibrationCheck, OnlyWhenTheCategoryCallsForIt) {
    for (bool vibrationCheck : {true, false}) {
        DesignInput input = UnitFactorInput({4000});
        input.VibrationCheck = vibrationCheck;
        input.Spans[0].VibUnitDeflection = 50.0;  // about 2.4 mm
        input.Spans[0].VibDeflectionLimit = 1.0;
        const TCalculateSection s = Calculated(WorkedSection(), input);
        const TCalculateSectionSpan& span = s.Spans[0];
        EXPECT_EQ(span.VibrationPassed, !vibrationCheck);
        EXPECT_EQ(s.VibrationPassed, !vibrationCheck);
        EXPECT_EQ(s.AllPassed, !vibrationCheck);
        EXPECT_EQ(VibrationState(span, vibrationCheck),
                  vibrationCheck ? VerdictState::Fail : VerdictState::NotNeeded);
        if (vibrationCheck) {
            // The vibration deflection uses 0.7 · Ep2 in place of the full modulus and then takes
            // the same shear factor as the ordinary deflection.
            EXPECT_NEAR(span.VibBendingDeflection, 50.0 * 1e10 / (0.7 * s.Ep2 * s.InertiaToFlange), 1e-12);
            EXPECT_NEAR(span.VibDeflection,
                        span.VibBendingDeflection * (1.0 + s.ShearCoefficient * 0.06 * 0.06), 1e-12);
            EXPECT_GT(span.VibDeflection, 1.0);
        } else {
            // When the category does not ask for it, the vibration values stay zero and the
            // verdict passes.
            EXPECT_EQ(span.VibBendingDeflection, 0.0);
            EXPECT_EQ(span.VibDeflection, 0.0);
        }
    }
}

TEST(PrincipalStresses, WorkedRecord) {
    struct Case {
        double Moment, Shear;
        double Sigma, Tau, Principal, Angle;
        double Tolerance;
    };
    const Case cases[] = {
        {100.0, 600.0, 0.67, 3.26, 3.61, 42.0, 0.005},
        {0.0, 600.0, 0.0, 3.2565, 3.2565, 45.0, 1e-4},  // no bending: the angle is 45°
    };
    for (const Case& c : cases) {
        TCalculateSection s = Calculated(WorkedSection(), UnitFactorInput());
        // Record 1 is the end face of the single span; its moment and shear are overwritten before
        // it is recomputed alone.
        s.PrincipalSections[1].Moment = c.Moment;
        s.PrincipalSections[1].Shear = c.Shear;
        CalculatePrincipalStress(s, 1);
        const PrincipalStressRecord& r = s.PrincipalSections[1];
        EXPECT_NEAR(r.NormalStress, c.Sigma, c.Tolerance) << c.Moment;
        EXPECT_NEAR(r.ShearStress, c.Tau, c.Tolerance) << c.Moment;
        EXPECT_NEAR(r.PrincipalStress, c.Principal, c.Tolerance) << c.Moment;
        // The worked values fit σ/2 + √((σ/2)² + τ²) = 3.61 and ½ · atan(2τ / σ) ≈ 42°; pure shear
        // gives exactly 45°, hence the tighter tolerance.
        EXPECT_NEAR(r.PrincipalAngle, c.Angle, c.Tolerance == 1e-4 ? 1e-12 : 0.05) << c.Moment;
    }
    TCalculateSection s = Calculated(WorkedSection(), UnitFactorInput());
    // One span has just two records (indices 0 and 1), so index 2 throws.
    EXPECT_THROW(CalculatePrincipalStress(s, 2), std::out_of_range);
}

// At both supports of every span, from the left, on the span's side: the start and the end of A, of B, …,
// each naming its support and side; a single span's two ends whatever its length.
TEST(PrincipalStresses, SectionsTakenAtEverySupportFaceOfEverySpan) {
    for (const int spans : {1, 2, 3}) {
        SCOPED_TRACE(spans);
        DesignInput input = UnitFactorInput(std::vector<int>(static_cast<std::size_t>(spans), 4000));
        for (int i = 0; i < spans; ++i) {
            // Span i starts with -(10i + 1) and ends with -10(i + 1); shears are ten times the moments.
            input.Spans[i].MomentStart = -(10.0 * i + 1.0);
            input.Spans[i].MomentEnd = -10.0 * (i + 1);
            input.Spans[i].ShearStart = 10.0 * input.Spans[i].MomentStart;
            input.Spans[i].ShearEnd = 10.0 * input.Spans[i].MomentEnd;
        }
        const TCalculateSection s = Calculated(WorkedSection(spans), input);
        ASSERT_EQ(s.PrincipalSections.size(), 2u * spans);
        for (int i = 0; i < spans; ++i) {
            // Records come in pairs: 2i is span i's start face, right of support i + 1, and 2i + 1
            // its end face, left of support i + 2.
            const PrincipalStressRecord& start = s.PrincipalSections[2 * i];
            const PrincipalStressRecord& end = s.PrincipalSections[2 * i + 1];
            EXPECT_EQ(start.Support, i + 1);
            EXPECT_FALSE(start.LeftOfSupport);
            EXPECT_EQ(start.Moment, 10.0 * i + 1.0);
            EXPECT_EQ(start.Shear, 100.0 * i + 10.0);
            EXPECT_EQ(end.Support, i + 2);
            EXPECT_TRUE(end.LeftOfSupport);
            EXPECT_EQ(end.Moment, 10.0 * (i + 1));
            EXPECT_EQ(end.Shear, 100.0 * (i + 1));
            EXPECT_GT(end.NormalStress, 0.0);
        }
    }
}

TEST(WebStability, SlendernessAboveFiftyBeyondTheTolerance) {
    struct Case {
        double Excess;
        bool Needed;
    };
    // Excesses up to 1e-10 count as exactly 50 and are not needed, while 1e-6 is beyond the
    // tolerance.
    const Case cases[] = {{0.0, false}, {1e-10, false}, {1e-6, true}, {-1.0, false}};
    for (const Case& c : cases) {
        TCalculateSection section = WorkedSection();
        section.WebThickness = 1.0;
        // With a web thickness of 1, the clear web of Height − 2 · FlangeHeight is itself the web
        // slenderness.
        section.Height = 2.0 * section.FlangeHeight + (50.0 + c.Excess);
        const TCalculateSection s = Calculated(section, UnitFactorInput());
        EXPECT_NEAR(s.WebSlenderness, 50.0 + c.Excess, 1e-12) << c.Excess;
        EXPECT_EQ(s.WebStabilityNeeded, c.Needed) << c.Excess;
        // A needed web stability check is reported as not checked rather than passed or failed.
        EXPECT_EQ(WebStabilityState(s), c.Needed ? VerdictState::NotChecked : VerdictState::Pass) << c.Excess;
        // Not performed, so it does not touch the overall verdict.
        EXPECT_TRUE(s.AllPassed) << c.Excess;
    }
}

// A section that cannot be judged never passes: an unknown flange material, a zero dimension, flanges
// that leave no web between them, or an
// acting value or limit that is not a number.
TEST(UnjudgeableSections, FailEveryCheckTheyUndergo) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* Name;
        std::function<void(TCalculateSection&, DesignInput&)> Change;
        // The expected flag of each check: geometry faults fail everything, while a bad load value
        // fails only the checks that read it.
        bool Tension, WebShear, Glue, WebBending, Stability, Deflection, Vibration;
    };
    const Case cases[] = {
        {"unknown flange material", [](S& s, DesignInput&) { s.FlangeMaterial = "Сталь"; }, false, false,
         false, false, false, false, false},
        {"zero web thickness", [](S& s, DesignInput&) { s.WebThickness = 0; }, false, false, false, false,
         false, false, false},
        {"zero height", [](S& s, DesignInput&) { s.Height = 0; }, false, false, false, false, false, false,
         false},
        {"zero width", [](S& s, DesignInput&) { s.Width = 0; }, false, false, false, false, false, false,
         false},
        {"flanges meeting, no clear web", [](S& s, DesignInput&) { s.Height = 2 * s.FlangeHeight; }, false,
         false, false, false, false, false, false},
        {"moment not a number", [&](S&, DesignInput& in) { in.MaxMoment = nan; }, false, true, true, false,
         true, true, true},
        {"infinite shear", [&](S&, DesignInput& in) { in.MaxShear = inf; }, true, false, false, true, true,
         true, true},
        {"span moment not a number", [&](S&, DesignInput& in) { in.Spans[0].MaxMoment = nan; }, true, true,
         true, true, false, true, true},
        {"deflection limit not a number", [&](S&, DesignInput& in) { in.Spans[0].DeflectionLimit = nan; },
         true, true, true, true, true, false, true},
        {"vibration limit not a number", [&](S&, DesignInput& in) { in.Spans[0].VibDeflectionLimit = nan; },
         true, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        // A light load on a short span: the sound section passes every check.
        DesignInput input = UnitFactorInput({2000}, 10.0);
        input.MaxMoment = 10.0;
        input.MaxShear = 10.0;
        input.VibrationCheck = true;
        input.Spans[0].UnitDeflection = 1.0;
        input.Spans[0].VibUnitDeflection = 1.0;
        input.Spans[0].VibDeflectionLimit = 10.0;
        // A point spacing of 1 m is over 7b = 0.315 m, so the span stability check is actually
        // performed and can fail.
        input.FixingLength = 1.0;
        TCalculateSection section = WorkedSection();
        c.Change(section, input);
        const TCalculateSection s = Calculated(section, input, PointRestraint());
        EXPECT_EQ(s.TensionPassed, c.Tension) << c.Name;
        EXPECT_EQ(s.WebShearPassed, c.WebShear) << c.Name;
        EXPECT_EQ(s.GluePassed, c.Glue) << c.Name;
        EXPECT_EQ(s.WebBendingPassed, c.WebBending) << c.Name;
        EXPECT_EQ(s.StabilityPassed, c.Stability) << c.Name;
        EXPECT_EQ(s.DeflectionPassed, c.Deflection) << c.Name;
        EXPECT_EQ(s.VibrationPassed, c.Vibration) << c.Name;
        EXPECT_FALSE(s.AllPassed) << c.Name;
    }
}

TEST(UnjudgeableSections, ZeroWebThicknessLeavesTheWebStabilityUnchecked) {
    TCalculateSection section = WorkedSection();
    section.WebThickness = 0;
    const TCalculateSection s = Calculated(section, UnitFactorInput());
    // A zero thickness makes the web slenderness infinite, which is reported as not checked
    // instead of being compared.
    EXPECT_FALSE(std::isfinite(s.WebSlenderness));
    EXPECT_EQ(WebStabilityState(s), VerdictState::NotChecked);
}

TEST(CalculateSection, NeedsOneSpanRecordPerSpan) {
    TCalculateSection section = WorkedSection(2);
    // A section with two span records given input for one span is rejected with invalid_argument.
    EXPECT_THROW(CalculateSection(section, UnitFactorInput({4000}), kContinuous), std::invalid_argument);
}

TEST(CalculateSection, AFreshCallForgetsTheEarlierVerdicts) {
    TCalculateSection section = WorkedSection();
    DesignInput heavy = WorkedChecksInput();
    heavy.MaxMoment = 1e6;
    // The first call leaves failed flags in the same object that the second call then reuses.
    CalculateSection(section, heavy, kContinuous);
    ASSERT_FALSE(section.AllPassed);
    CalculateSection(section, UnitFactorInput(), kContinuous);
    // Every verdict is recomputed from scratch, so no failure from the earlier call survives.
    EXPECT_TRUE(section.AllPassed);
    EXPECT_TRUE(section.TensionPassed);
    EXPECT_TRUE(section.StrengthPassed);
}

TEST(Verdicts, StatesAndTheirWords) {
    TCalculateSection s = WorkedSection();
    s.TensionPassed = true;
    s.WebShearPassed = false;
    s.WebBendingPassed = true;
    s.GluePassed = false;
    EXPECT_EQ(TensionState(s), VerdictState::Pass);
    EXPECT_EQ(WebShearState(s), VerdictState::Fail);
    EXPECT_EQ(WebBendingState(s), VerdictState::Pass);
    EXPECT_EQ(GlueState(s), VerdictState::Fail);
    TCalculateSectionSpan span;
    span.StabilityNeeded = true;
    span.StabilityPassed = false;
    span.DeflectionPassed = false;
    span.VibrationPassed = true;
    EXPECT_EQ(StabilityState(span), VerdictState::Fail);
    EXPECT_EQ(DeflectionState(span), VerdictState::Fail);
    EXPECT_EQ(VibrationState(span, true), VerdictState::Pass);
    // Principal stresses are only reported, never judged, so their state takes no argument.
    EXPECT_EQ(PrincipalStressState(), VerdictState::NotChecked);
    EXPECT_EQ(VerdictText(VerdictState::Pass), "проходит");
    EXPECT_EQ(VerdictText(VerdictState::Fail), "не проходит");
    EXPECT_EQ(VerdictText(VerdictState::NotNeeded), "проверка не нужна");
    EXPECT_EQ(VerdictText(VerdictState::NotChecked), "не проверено");
}

TEST(NonFiniteResult, NamesTheFirstStressOrDeflectionThatIsNotANumber) {
    TCalculateSection section = WorkedSection(2);
    CalculateSection(section, UnitFactorInput({4000, 3000}, 150.0), kSupportsOnly);
    // The sound two-span result has nothing non-finite in it.
    EXPECT_EQ(NonFiniteResult(section), std::nullopt);
    section.Spans[1].Deflection = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NonFiniteResult(section), "прогиб в пролете Б");
    section.GlueShearStress = std::numeric_limits<double>::quiet_NaN();
    // Once the glue stress is also NaN it is named before span B's deflection, so the stresses are
    // searched before the span deflections.
    EXPECT_EQ(NonFiniteResult(section), "напряжение в клеевом шве");
}

}  // namespace

}  // namespace balka
