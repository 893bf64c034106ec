/*
 * Tests that CalculateSection derives a section's normative and design strengths, moduli and
 * reduced geometric properties from a section fixture and a factor input. Each test runs
 * Calculated, which applies CalculateSection with the restraint {true, false} to a copy and
 * returns it. ExpectAll then reads fields through member pointers and compares each with its own
 * tolerance, naming the field on failure. The cases cover the timber worked example, LVL flanges,
 * modification factors set one at a time, and a flange material that is not recognised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/section_calculation.h"
#include "design_fixtures.h"

namespace balka {

namespace {

// One expectation: a label printed on failure, a pointer to a double member of the section, the
// expected value and an absolute tolerance, where 0.0 demands exact equality.
struct Expected {
    const char* Name;
    double TCalculateSection::*Field;
    double Value;
    double Tolerance;
};

void ExpectAll(const TCalculateSection& section, const std::vector<Expected>& rows) {
    for (const Expected& row : rows) {
        EXPECT_NEAR(section.*row.Field, row.Value, row.Tolerance) << row.Name;
    }
}

// The section is taken by value, so each call fills its own copy and the fixture is never shared
// between tests.
TCalculateSection Calculated(TCalculateSection section, const DesignInput& input) {
    CalculateSection(section, input, FlangeRestraint{true, false});
    return section;
}

using S = TCalculateSection;

// The areas can be traced by hand: FlangeArea 45·45 − 9·15 = 2025 − 135 = 1890, and ReducedArea
// 2·1890 + 1620·3500/10000 = 3780 + 567 = 4347, the web area scaled by the ratio of its modulus to
// the flange's.
TEST(SectionProperties, WoodWorkedExample) {
    const TCalculateSection s = Calculated(WorkedSection(), UnitFactorInput());
    ExpectAll(s, {
                     {"RcNorm", &S::RcNorm, 13.0, 0.0},
                     {"RpNorm", &S::RpNorm, 7.0, 0.0},
                     {"RiNorm", &S::RiNorm, 11.0, 0.0},
                     {"RsrNorm", &S::RsrNorm, 6.0, 0.0},
                     {"RglueNorm", &S::RglueNorm, 0.8, 0.0},
                     {"Ep1Norm", &S::Ep1Norm, 10000.0, 0.0},
                     {"Ep2Norm", &S::Ep2Norm, 10000.0, 0.0},
                     {"EwNorm", &S::EwNorm, 3500.0, 0.0},
                     {"Rc", &S::Rc, 13.0, 0.0},
                     {"Rp", &S::Rp, 7.0, 0.0},
                     {"Ri", &S::Ri, 11.0, 0.0},
                     {"Rsr", &S::Rsr, 6.0, 0.0},
                     {"Rglue", &S::Rglue, 0.8, 0.0},
                     {"Ep1", &S::Ep1, 10000.0, 0.0},
                     {"Ep2", &S::Ep2, 10000.0, 0.0},
                     {"Ew1", &S::Ew1, 3500.0, 0.0},
                     {"Ew2", &S::Ew2, 3500.0, 0.0},
                     {"FlangeArea", &S::FlangeArea, 1890.0, 1e-9},
                     {"WebArea", &S::WebArea, 1620.0, 1e-9},
                     {"ReducedArea", &S::ReducedArea, 4347.0, 1e-9},
                     {"WebHeight", &S::WebHeight, 150.0, 0.0},
                     {"FlangeCentroid", &S::FlangeCentroid, 21.43, 0.005},
                     {"FlangeInertia", &S::FlangeInertia, 18.70e6, 0.005e6},
                     {"WebInertia", &S::WebInertia, 4.374e6, 1e-3},
                     {"InertiaToFlange", &S::InertiaToFlange, 38.94e6, 0.005e6},
                     {"InertiaToWeb", &S::InertiaToWeb, 111.2e6, 0.05e6},
                     {"HalfStaticMoment", &S::HalfStaticMoment, 568.7e3, 0.05e3},
                     {"FlangeStaticMoment", &S::FlangeStaticMoment, 543.4e3, 0.05e3},
                     {"SectionModulus", &S::SectionModulus, 324.5e3, 0.05e3},
                 });
    // Own inertia of the flange without transfer terms of the groove: b·h_п³/12 - t·a³/12 + A_п·(h/2 - y_п)².
    const double y = (0.5 * 45 * 45 * 45 - 9 * 15 * (45 - 7.5)) / 1890.0;
    // (45·45²/2 − 9·15·37.5)/1890 = (45562.5 − 5062.5)/1890 = 40500/1890 ≈ 21.43, the value the
    // table checks only to 0.005.
    EXPECT_NEAR(s.FlangeCentroid, y, 1e-12);
    EXPECT_NEAR(s.FlangeInertia,
                45.0 * 45 * 45 * 45 / 12 - 9.0 * 15 * 15 * 15 / 12 + 1890.0 * (120 - y) * (120 - y), 1e-6);
}

// Only Ep2 rises, to 12000, so InertiaToFlange takes the web's inertia scaled by 3500/12000; the
// reduced area, the inertia to the web and both static moments are expected to match the timber
// flange exactly.
TEST(SectionProperties, LvlFlangesChangeStrengthsAndTheGroupTwoModulusOnly) {
    const DesignInput input = UnitFactorInput();
    const TCalculateSection wood = Calculated(WorkedSection(), input);
    const TCalculateSection lvl = Calculated(WorkedSection(1, "LVL"), input);
    EXPECT_EQ(lvl.Rc, 21.0);
    EXPECT_EQ(lvl.Rp, 20.5);
    EXPECT_EQ(lvl.Ep1, 10000.0);
    EXPECT_EQ(lvl.Ep2, 12000.0);
    EXPECT_NEAR(lvl.InertiaToFlange, 2.0 * wood.FlangeInertia + wood.WebInertia * 3500.0 / 12000.0, 1e-6);
    EXPECT_EQ(lvl.ReducedArea, wood.ReducedArea);
    EXPECT_EQ(lvl.InertiaToWeb, wood.InertiaToWeb);
    EXPECT_EQ(lvl.HalfStaticMoment, wood.HalfStaticMoment);
    EXPECT_EQ(lvl.FlangeStaticMoment, wood.FlangeStaticMoment);
}

TEST(SectionProperties, ModificationFactors) {
    struct Case {
        const char* Name;
        double DesignInput::*Factor;
        double Value;
        double Rc, Ri, Rsr, Ep1, Ep2, Ew1, Ew2;
    };
    // Each row gives Rc, Ri, Rsr and the four moduli expected with one factor set. For example,
    // m_в 0.9 scales them all (13 → 11.7, 6 → 5.4), γ_н(сс) 1.25 divides only the strengths
    // (13/1.25 = 10.4), and m_osb 0.6 touches only Ri (11 → 6.6).
    const Case cases[] = {
        {"m_osb", &DesignInput::Mosb, 0.6, 13.0, 6.6, 6.0, 10000, 10000, 3500, 3500},
        {"m_в", &DesignInput::Mv, 0.9, 11.7, 9.9, 5.4, 9000, 9000, 3150, 3150},
        // m_д of the moment: the flanges and the web's bending; m_д of the shear: the web's shear.
        {"m_д,1", &DesignInput::Md1, 0.8, 10.4, 8.8, 6.0, 8000, 10000, 2800, 3500},
        {"m_д,1 of the shear", &DesignInput::Md1Shear, 0.8, 13.0, 11.0, 4.8, 10000, 10000, 3500, 3500},
        {"m_д,2", &DesignInput::Md2, 0.8, 13.0, 11.0, 6.0, 10000, 8000, 3500, 2800},
        {"γ_н(сс)", &DesignInput::GammaCC, 1.25, 10.4, 8.8, 4.8, 10000, 10000, 3500, 3500},
    };
    const TCalculateSection base = Calculated(WorkedSection(), UnitFactorInput());
    for (const Case& c : cases) {
        DesignInput input = UnitFactorInput();
        // Each case starts again from the input returned by UnitFactorInput, so exactly one factor
        // differs from base.
        input.*c.Factor = c.Value;
        const TCalculateSection s = Calculated(WorkedSection(), input);
        EXPECT_NEAR(s.Rc, c.Rc, 1e-12) << c.Name;
        EXPECT_NEAR(s.Ri, c.Ri, 1e-12) << c.Name;
        EXPECT_NEAR(s.Rsr, c.Rsr, 1e-12) << c.Name;
        // The glue strength is expected to stay 0.8 under every row, whichever factor is set.
        EXPECT_EQ(s.Rglue, 0.8) << c.Name;
        EXPECT_NEAR(s.Ep1, c.Ep1, 1e-9) << c.Name;
        EXPECT_NEAR(s.Ep2, c.Ep2, 1e-9) << c.Name;
        EXPECT_NEAR(s.Ew1, c.Ew1, 1e-9) << c.Name;
        EXPECT_NEAR(s.Ew2, c.Ew2, 1e-9) << c.Name;
        // A factor common to both moduli of a ratio leaves the reduced properties alone.
        EXPECT_NEAR(s.ReducedArea, base.ReducedArea, 1e-9) << c.Name;
        EXPECT_NEAR(s.InertiaToWeb, base.InertiaToWeb, 1e-3) << c.Name;
        EXPECT_NEAR(s.InertiaToFlange, base.InertiaToFlange, 1e-3) << c.Name;
        EXPECT_NEAR(s.HalfStaticMoment, base.HalfStaticMoment, 1e-6) << c.Name;
        EXPECT_NEAR(s.FlangeStaticMoment, base.FlangeStaticMoment, 1e-6) << c.Name;
    }
}

// With the material not recognised, the flange's normative strengths and moduli are zero, while
// the web's values 11 and 3500 are still set.
TEST(SectionProperties, UnknownFlangeMaterialHasNoFlangeValues) {
    const TCalculateSection s = Calculated(WorkedSection(1, "Сталь"), UnitFactorInput());
    EXPECT_EQ(s.RcNorm, 0.0);
    EXPECT_EQ(s.RpNorm, 0.0);
    EXPECT_EQ(s.Ep1Norm, 0.0);
    EXPECT_EQ(s.Ep2Norm, 0.0);
    EXPECT_EQ(s.RiNorm, 11.0);
    EXPECT_EQ(s.EwNorm, 3500.0);
    // Material texts are compared whole and with their case.
    EXPECT_FALSE(IsKnownFlangeMaterial("древесина"));
    EXPECT_FALSE(IsKnownFlangeMaterial("LVL "));
    EXPECT_TRUE(IsKnownFlangeMaterial("LVL"));
}

}  // namespace

}  // namespace balka
