#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/beam_project_check.h"
#include "design/check_result.h"
#include "design/selection_row.h"

namespace balka {

namespace {

// Four sawn-timber sections of the set "Набор 1". Their mass per metre by hand, a = 15 mm of web in each
// flange: 2 · (h_п · b − t · a) · 500 + (h − 2 · (h_п − a)) · t · 650, mm² · kg/m³ · 1e-6:
//   Б-240: 2 · 1890 · 500 + 1620 · 650 → 2.943 kg/m     Б-300: 2 · 2565 · 500 + 2160 · 650 → 3.969 kg/m
//   Б-360: 2 · 2550 · 500 + 3000 · 650 → 4.5 kg/m       Б-400: 2 · 3900 · 500 + 3400 · 650 → 6.11 kg/m
SectionCatalog HouseCatalogue() {
    SectionCatalog catalog;
    SectionSet set{1, {}};
    set.Sections.push_back({"Набор 1", "Б-240", "Древесина", "OSB-3", "1", 240, 45, 45, 9});
    set.Sections.push_back({"Набор 1", "Б-300", "Древесина", "OSB-3", "1", 300, 60, 45, 9});
    set.Sections.push_back({"Набор 1", "Б-360", "Древесина", "OSB-3", "1", 360, 60, 45, 10});
    set.Sections.push_back({"Набор 1", "Б-400", "Древесина", "OSB-3", "1", 400, 90, 45, 10});
    catalog.Sets.push_back(set);
    return catalog;
}

// A design with the load factors and bearing that leave few notes, its section the mark given.
FormState Design(const SectionCatalog& catalog, const std::string& mark) {
    FormState form = StartupFormState(catalog);
    form.LEConstLoadYf = "1.1";
    form.LETempLoadYf = "1.3";
    form.LEBearing = "0.1";
    form.CBBeamMarka = mark;
    return form;
}

ProjectBeamDesign Beam(std::string name, int count, std::string group, FormState form) {
    return {ProjectBeam{name + ".ini", std::move(name), count, std::move(group), 0}, {}, std::move(form)};
}

// A small house: the floor joists of two spans and a shorter joist with a balcony overhang, both of the group
// "Перекрытие"; a rafter with its eaves, inclined at 30°; a stair trimmer.
std::vector<ProjectBeamDesign> SmallHouse(const SectionCatalog& catalog) {
    FormState joist = Design(catalog, "Б-360");
    joist.SpanCount = 2;
    joist.LESpanA = "3";
    joist.LESpanB = "3";
    FormState balcony = Design(catalog, "Б-300");
    balcony.LESpanA = "2.4";
    balcony.LEOverhangRight = "0.6";
    FormState rafter = Design(catalog, "Б-400");
    rafter.CBNaklon = true;
    rafter.LEAngle = "30";
    rafter.LESpanA = "3";
    rafter.LEOverhangLeft = "0.6";
    FormState trimmer = Design(catalog, "Б-360");
    trimmer.LESpanA = "3";
    return {Beam("Б-1", 12, "Перекрытие", joist), Beam("Б-2", 6, "Перекрытие", balcony),
            Beam("С-1", 20, "", rafter), Beam("Л-1", 2, "", trimmer)};
}

class SmallHouseProject : public ::testing::Test {
protected:
    SectionCatalog Catalogue = HouseCatalogue();
    std::vector<ProjectBeamDesign> House = SmallHouse(Catalogue);

    ProjectCheck Checked(ProjectSections sections) const {
        Outcome<ProjectCheck> outcome = CheckProject(House, Catalogue, '.', sections);
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            ADD_FAILURE() << refusal->Message;
            return {};
        }
        return std::get<ProjectCheck>(std::move(outcome));
    }

    static std::vector<std::string> Marks(const ProjectCheck& project) {
        std::vector<std::string> marks;
        for (const ProjectBeamCheck& beam : project.Beams) {
            marks.push_back(beam.Form.CBBeamMarka);
        }
        return marks;
    }
};

TEST_F(SmallHouseProject, EachBeamIsCheckedAsItsDesignAlone) {
    const ProjectCheck project = Checked(ProjectSections::AsDesigned);
    ASSERT_EQ(project.Beams.size(), 4u);
    bool allPassed = true;
    for (std::size_t i = 0; i < House.size(); ++i) {
        DesignInput input;
        const Outcome<CheckResult> alone = CalculateCheck(House[i].Form, '.', Catalogue, input);
        ASSERT_TRUE(std::holds_alternative<CheckResult>(alone));
        const CheckResult& check = std::get<CheckResult>(alone);
        const ProjectBeamCheck& beam = project.Beams[i];
        EXPECT_EQ(beam.Taken, SectionTaken::AsDesigned);
        EXPECT_EQ(beam.Form, House[i].Form);
        EXPECT_EQ(beam.Passed, check.Passed) << beam.Beam.Name;
        EXPECT_EQ(beam.Check.Governing, check.Governing) << beam.Beam.Name;
        EXPECT_EQ(beam.Check.Notes, check.Notes) << beam.Beam.Name;
        ASSERT_EQ(beam.Check.Rows.size(), check.Rows.size());
        for (std::size_t r = 0; r < check.Rows.size(); ++r) {
            EXPECT_EQ(beam.Check.Rows[r].Utilisation, check.Rows[r].Utilisation)
                << beam.Beam.Name << " row " << r;
        }
        allPassed = allPassed && check.Passed;
    }
    EXPECT_EQ(project.Passed, allPassed);
}

TEST_F(SmallHouseProject, ScheduleAndMaterialListByHand) {
    const ProjectCheck project = Checked(ProjectSections::AsDesigned);
    ASSERT_EQ(project.Beams.size(), 4u);
    // A piece is as long as its beam along the axis, overhangs included, each part to the millimetre, and
    // half the bearing of 0.1 m at each end support: 2 · 3 + 2 · 0.05 m; 2.4 + 0.6 + 0.05 m (the overhang's
    // end takes nothing); the rafter 0.6 / cos 30° = 0.693 m and 3 / cos 30° = 3.464 m, + 0.05 m; 3.1 m.
    struct Piece {
        double Length;
        double MassPerMetre;
        double Mass;
    };
    const std::vector<Piece> pieces{
        {6.1, 4.5, 27.45}, {3.05, 3.969, 12.10545}, {4.207, 6.11, 25.70477}, {3.1, 4.5, 13.95}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_DOUBLE_EQ(project.Beams[i].PieceLength, pieces[i].Length) << i;
        EXPECT_NEAR(project.Beams[i].MassPerMetre, pieces[i].MassPerMetre, 1e-9) << i;
        EXPECT_NEAR(project.Beams[i].PieceMass, pieces[i].Mass, 1e-9) << i;
    }
    // A row per section and length, the sections in catalogue order, shorter pieces first: the balcony
    // joists, the trimmers and the floor joists of Б-360 apart, 6 + 2 + 12 + 20 pieces.
    const std::vector<MaterialRow> expected{
        {"Набор 1", "Б-300", 6, 3.05, 18.3, 18.3 * 3.969},
        {"Набор 1", "Б-360", 2, 3.1, 6.2, 6.2 * 4.5},
        {"Набор 1", "Б-360", 12, 6.1, 73.2, 73.2 * 4.5},
        {"Набор 1", "Б-400", 20, 4.207, 84.14, 84.14 * 6.11},
    };
    ASSERT_EQ(project.Materials.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const MaterialRow& row = project.Materials[i];
        EXPECT_EQ(row.MarkName, expected[i].MarkName) << i;
        EXPECT_EQ(row.Pieces, expected[i].Pieces) << i;
        EXPECT_DOUBLE_EQ(row.PieceLength, expected[i].PieceLength) << i;
        EXPECT_NEAR(row.TotalLength, expected[i].TotalLength, 1e-9) << i;
        EXPECT_NEAR(row.Mass, expected[i].Mass, 1e-9) << i;
    }
    // A subtotal per section: Б-360's two lengths together.
    const std::vector<SectionSubtotal> sections{{"Набор 1", "Б-300", 6, 18.3, 72.6327},
                                                {"Набор 1", "Б-360", 14, 79.4, 357.3},
                                                {"Набор 1", "Б-400", 20, 84.14, 514.0954}};
    ASSERT_EQ(project.BySection.size(), sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const SectionSubtotal& section = project.BySection[i];
        EXPECT_EQ(section.MarkName, sections[i].MarkName) << i;
        EXPECT_EQ(section.Pieces, sections[i].Pieces) << i;
        EXPECT_NEAR(section.TotalLength, sections[i].TotalLength, 1e-9) << i;
        EXPECT_NEAR(section.Mass, sections[i].Mass, 1e-9) << i;
    }
    EXPECT_EQ(project.Totals.Pieces, 40);
    EXPECT_NEAR(project.Totals.TotalLength, 181.84, 1e-9);
    EXPECT_NEAR(project.Totals.Mass, 944.0281, 1e-9);
}

TEST(PieceLength, TheBeamAlongItsAxisWithHalfTheBearingAtEachEndSupport) {
    struct Case {
        const char* Name;
        std::int32_t TotalMm;
        std::int32_t LeftOverhangMm;
        std::int32_t RightOverhangMm;
        std::vector<double> Bearing;  // m, one per support
        std::int32_t Expected;
    };
    const std::vector<Case> cases{
        {"no bearing given", 4000, 0, 0, {}, 4000},
        {"0.09 m at both ends", 4000, 0, 0, {0.09, 0.09}, 4090},
        {"the middle support's bearing takes nothing", 8000, 0, 0, {0.09, 0.2, 0.12}, 8105},
        {"a left overhang's tip takes nothing", 4600, 600, 0, {0.1, 0.1}, 4650},
        {"nor a right overhang's", 4600, 0, 600, {0.1, 0.1}, 4650},
        {"both overhangs: the piece is the beam", 5200, 600, 600, {0.1, 0.1}, 5200},
        {"rounded up to the millimetre", 4000, 0, 0, {0.095, 0.09}, 4093},
    };
    for (const Case& c : cases) {
        DesignInput input;
        input.TotalLengthMm = c.TotalMm;
        input.OverhangLeftMm = c.LeftOverhangMm;
        input.OverhangRightMm = c.RightOverhangMm;
        input.Bearing = c.Bearing;
        EXPECT_EQ(PieceLengthMm(input), c.Expected) << c.Name;
    }
}

TEST_F(SmallHouseProject, UnifyGivesAGroupTheSectionItsNeediestBeamTakes) {
    // Alone, the floor joist takes Б-400: in Б-360 it passes, but the note on its bottom flange over the
    // middle support would fail it. The balcony joist takes Б-300; a rafter of 4.5 m passes in no section,
    // and it keeps its own and fails.
    House[2].Form.LESpanA = "4.5";
    const ProjectCheck alone = Checked(ProjectSections::Lightest);
    EXPECT_THAT(Marks(alone), ::testing::ElementsAre("Б-400", "Б-300", "Б-400", "Б-360"));
    EXPECT_TRUE(alone.Beams[0].Check.VerdictChangingNotes.empty());
    EXPECT_EQ(alone.Beams[2].Taken, SectionTaken::NonePasses);
    EXPECT_FALSE(alone.Beams[2].Passed);
    EXPECT_FALSE(alone.Passed);
    EXPECT_TRUE(alone.Beams[0].Passed && alone.Beams[1].Passed && alone.Beams[3].Passed);

    // One section for the floor: the balcony joist takes the heavier Б-400 too; beams without a group stay
    // alone.
    const ProjectCheck unified = Checked(ProjectSections::LightestPerGroup);
    EXPECT_THAT(Marks(unified), ::testing::ElementsAre("Б-400", "Б-400", "Б-400", "Б-360"));
    EXPECT_EQ(unified.Beams[1].Taken, SectionTaken::Selected);
    EXPECT_EQ(unified.Beams[1].DesignMarkName, "Б-300");
    EXPECT_TRUE(unified.Beams[1].Passed);
    EXPECT_DOUBLE_EQ(unified.Beams[0].MassPerMetre, unified.Beams[1].MassPerMetre);
}

TEST_F(SmallHouseProject, ACleanPassBeatsALighterPassThatANoteWouldFail) {
    // With the permanent load factor 1.0, below the least the notes hold a design to, the stair trimmer of 3
    // m passes in Б-300 only until its note raises the factor; Б-360 passes with the raised factor too. A
    // trimmer of 2.4 m passes in Б-300 either way.
    House[3].Form.LEConstLoadYf = "1";
    House[2] = Beam("Л-2", 2, "Лестница", House[3].Form);
    House[2].Form.LESpanA = "2.4";
    House[3].Beam.Group = "Лестница";
    const ProjectCheck alone = Checked(ProjectSections::Lightest);
    EXPECT_EQ(alone.Beams[2].Form.CBBeamMarka, "Б-300");
    EXPECT_EQ(alone.Beams[3].Form.CBBeamMarka, "Б-360");
    EXPECT_TRUE(alone.Beams[3].Passed);
    EXPECT_TRUE(alone.Beams[3].Check.VerdictChangingNotes.empty());

    // Together the stair takes the section that passes without such a note for both of its beams.
    const ProjectCheck unified = Checked(ProjectSections::LightestPerGroup);
    EXPECT_EQ(unified.Beams[2].Form.CBBeamMarka, "Б-360");
    EXPECT_EQ(unified.Beams[3].Form.CBBeamMarka, "Б-360");

    // Without a section that passes so, the lightest that passes, its note named.
    Catalogue.Sets[0].Sections.resize(2);
    House.erase(House.begin(), House.begin() + 2);
    for (const ProjectSections sections : {ProjectSections::Lightest, ProjectSections::LightestPerGroup}) {
        const ProjectCheck project = Checked(sections);
        ASSERT_EQ(project.Beams.size(), 2u);
        const ProjectBeamCheck& trimmer = project.Beams[1];
        EXPECT_EQ(trimmer.Form.CBBeamMarka, "Б-300");
        EXPECT_EQ(trimmer.Taken, SectionTaken::Selected);
        EXPECT_TRUE(trimmer.Passed);
        EXPECT_FALSE(trimmer.Check.VerdictChangingNotes.empty());
    }
}

TEST_F(SmallHouseProject, ARefusedDesignRefusesTheProjectNamingItsBeam) {
    House[2].Form.LESpanA = "три";
    House[3].Form.LESpanA = "-1";
    for (const ProjectSections sections :
         {ProjectSections::AsDesigned, ProjectSections::Lightest, ProjectSections::LightestPerGroup}) {
        const Outcome<ProjectCheck> outcome = CheckProject(House, Catalogue, '.', sections);
        const auto* refusal = std::get_if<Refusal>(&outcome);
        ASSERT_NE(refusal, nullptr);
        // The first beam refused, its design's own message after it.
        EXPECT_EQ(refusal->Message, "Балка «С-1» ([beam 3]): Значение длины пролета А не является числом.");
    }
}

}  // namespace

}  // namespace balka
