/*
 * Tests that StartupFormState gives the window's form its opening texts, flags and choices, and
 * takes the default beam set and mark from the catalogue it is passed, leaving both empty for an
 * empty one. Also tests that SchemeResourceName joins the span count with a letter for the
 * inclination.
 */
#include "input/form_state.h"

#include <gtest/gtest.h>

namespace balka {

namespace {

TEST(StartupFormState, HoldsTheValuesTheWindowStartsWith) {
    SectionCatalog catalog;
    // Set 2 has two marks and comes before set 3, so the expected "Набор 2" and "ЛБ-300" are the
    // first set and that set's first mark.
    catalog.Sets.push_back({2,
                            {TMarka{"Набор 2", "ЛБ-300", "LVL", "OSB-3", "1", 300, 45, 45, 10},
                             TMarka{"Набор 2", "ЛБ-360", "LVL", "OSB-3", "1", 360, 45, 45, 10}}});
    catalog.Sets.push_back({3, {TMarka{"Набор 3", "ДБ-200", "Древесина", "OSB-3", "2", 200, 70, 45, 10}}});
    const FormState form = StartupFormState(catalog);
    EXPECT_EQ(form.LESpanA, "5");
    EXPECT_EQ(form.LESpanB, "4");
    EXPECT_EQ(form.LESpanC, "1");
    EXPECT_EQ(form.LEAngle, "30");
    EXPECT_EQ(form.LEStep, "1");
    EXPECT_EQ(form.LEConstLoadValue, "100");
    EXPECT_EQ(form.LEConstLoadYf, "1");
    EXPECT_EQ(form.LETempLoadValue, "150");
    EXPECT_EQ(form.LETempLoadYf, "1");
    EXPECT_EQ(form.LETempLoadKd, "1");
    EXPECT_EQ(form.LEFixingLength, "2");
    EXPECT_EQ(form.SpanCount, 1);
    EXPECT_FALSE(form.CBNaklon);
    EXPECT_TRUE(form.CBContinuousFixing);
    EXPECT_FALSE(form.CBPointFixing);
    // The choices are checked through the item tables by index, so the expected texts stand even
    // if the stored index changes with the tables.
    EXPECT_EQ(kServiceClassItems[form.CBKlasExpIndex], "Класс 1");
    EXPECT_EQ(kLimitDeflectionItems[form.CBPredProgibIndex], "L/250");
    EXPECT_EQ(form.FTemporaryLoad, (TemporaryLoadChoice{TemporaryLoadPage::Live, 0, 0}));
    EXPECT_EQ(form.CBBeamSet, "Набор 2");
    EXPECT_EQ(form.CBBeamMarka, "ЛБ-300");
    EXPECT_EQ(form.Colours.Fail, "#FF0000");
    EXPECT_EQ(form.Colours.Pass, "#00FF00");
    EXPECT_EQ(form.Colours.NotChecked, "#FFFF00");

    const FormState withoutCatalogue = StartupFormState(SectionCatalog{});
    EXPECT_EQ(withoutCatalogue.CBBeamSet, "");
    EXPECT_EQ(withoutCatalogue.CBBeamMarka, "");
}

// "P" goes with a horizontal beam and "N" with an inclined one, after the digit of the span count.
TEST(SchemeResourceName, DigitOfTheSpansAndTheInclination) {
    EXPECT_EQ(SchemeResourceName(1, false), "1P");
    EXPECT_EQ(SchemeResourceName(2, true), "2N");
    EXPECT_EQ(SchemeResourceName(3, false), "3P");
    EXPECT_EQ(SchemeResourceName(3, true), "3N");
}

}  // namespace

}  // namespace balka
