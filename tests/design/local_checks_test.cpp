// The forces that go into the beam at one place: the top flange crushed under a post, the web carrying the
// supports' reactions and the point loads against its maker's capacities, and a post within half the bearing
// going straight into its support. On the typical floor of a reviewer (two spans of 4.8 m, LVL Б360).
#include "design/local_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "design/check_result.h"
#include "design/section_calculation.h"
#include "tests/design/design_fixtures.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

constexpr char kSep = '.';

CheckResult Checked(const FormState& form, const SectionCatalog& catalog) {
    DesignInput input;
    Outcome<CheckResult> outcome = CalculateCheck(form, kSep, catalog, input);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        ADD_FAILURE() << refusal->Message;
        return {};
    }
    return std::get<CheckResult>(std::move(outcome));
}

std::vector<const SummaryRow*> RowsOf(const CheckResult& result, SummaryCheck check) {
    std::vector<const SummaryRow*> rows;
    for (const SummaryRow& row : result.Rows) {
        if (row.Check == check) {
            rows.push_back(&row);
        }
    }
    return rows;
}

const EngineeringNote* FindNote(const CheckResult& result, NoteKind kind) {
    const auto found = std::find_if(result.Notes.begin(), result.Notes.end(),
                                    [kind](const EngineeringNote& note) { return note.Kind == kind; });
    return found == result.Notes.end() ? nullptr : &*found;
}

// A post of 1 tf permanent and 0.5 tf live (γf 1.1 and 1.2 of the area loads: P = 1700 kgf).
ExtraLoadForm Post(const char* x, const char* width = "") {
    ExtraLoadForm load;
    load.X = x;
    load.Width = width;
    load.Permanent = "1000";
    load.Live = "500";
    load.Name = "Стойка";
    return load;
}

ExtraLoad PointLoadOf(double permanent, double live, std::optional<double> width) {
    ExtraLoad load;
    load.Permanent = permanent;
    load.PermanentYf = 1.1;
    load.Live = live;
    load.LiveYf = 1.2;
    load.Width = width;
    return load;
}

}  // namespace

// The factors of the resistances: m_в of the service class, every other 1.
DesignInput FactorsOf(double mv) {
    DesignInput input;
    input.Mv = mv;
    input.Mt = input.Mo = input.Ma = input.GammaCC = input.Md1 = 1.0;
    return input;
}

// σ = 10·P / (b·w): the post of 1.7 tf design on a 100 mm plate crushes a 58 mm flange with 2.93 MPa, 98 %
// of R_см.90 = 3.0 in class 1 and 109 % of 2.7 in class 2; a 45 mm flange takes 3.78 MPa, 126 % and 140 %.
// Its long-term share 1100 / 1700 keeps m_д 1; a post of 1000 kgf permanent and 100 live (long-term share
// 1100 / 1220 > 0.8) takes m_д 0.8 of its own: R_см.90 = 2.4. On a beam inclined at 30° the flange takes the
// load's component normal to the axis, 1700 · cos 30°.
TEST(PointBearing, CrushingUnderAPost) {
    const struct {
        double Width;
        double Live;
        double Mv;
        double Angle;
        double Force;
        double Resistance;
        bool Passed;
    } cases[] = {
        {58, 500, 1.0, 0, 1700, 3.0, true},  {58, 500, 0.9, 0, 1700, 2.7, false},
        {45, 500, 1.0, 0, 1700, 3.0, false}, {45, 500, 0.9, 0, 1700, 2.7, false},
        {58, 100, 1.0, 0, 1220, 2.4, true},  {45, 500, 1.0, 30, 1700 * std::sqrt(3.0) / 2, 3.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " " + std::to_string(c.Resistance) + " " +
                     std::to_string(c.Angle));
        TCalculateSection section = WorkedSection();
        section.Width = c.Width;
        DesignInput input = FactorsOf(c.Mv);
        input.Inclined = c.Angle > 0;
        input.CosAngle = std::cos(c.Angle * 3.14159265358979323846 / 180.0);
        const PointBearingRecord record =
            CheckPointBearing(section, input, PointLoadOf(1000.0, c.Live, 0.1), 2, true);
        EXPECT_EQ(record.Load, 2);
        EXPECT_NEAR(record.Force, c.Force, 1e-9);
        EXPECT_NEAR(record.Resistance, c.Resistance, 1e-12);
        ASSERT_TRUE(record.Length && record.Stress && record.Passed);
        EXPECT_DOUBLE_EQ(*record.Length, 100.0);
        EXPECT_NEAR(*record.Stress, 10.0 * c.Force / (c.Width * 100.0), 1e-12);
        EXPECT_EQ(*record.Passed, c.Passed);
        EXPECT_NEAR(record.RequiredLength, 10.0 * c.Force / (c.Width * c.Resistance), 1e-9);
    }
    // Without a width only the width it needs; a load lifting the flange needs none.
    const PointBearingRecord unchecked =
        CheckPointBearing(WorkedSection(), FactorsOf(1.0), PointLoadOf(1000.0, 500.0, std::nullopt), 1, true);
    EXPECT_FALSE(unchecked.Stress);
    EXPECT_FALSE(unchecked.Passed);
    EXPECT_DOUBLE_EQ(unchecked.RequiredLength, 17000.0 / (45.0 * 3.0));
    const PointBearingRecord lifting =
        CheckPointBearing(WorkedSection(), FactorsOf(1.0), PointLoadOf(-200.0, 0.0, 0.1), 1, true);
    EXPECT_EQ(lifting.RequiredLength, 0.0);
    EXPECT_TRUE(lifting.Passed.value_or(false));
}

// The same post on the typical floor, the whole way: a row "Смятие пояса под нагрузкой" after the bearing
// rows for the post with a width; the note of the width needed for the one without.
TEST(PointBearing, RowsForPostsWithAWidthAndTheNoteForTheOthers) {
    const SectionCatalog catalog = samples::TypicalFloorCatalog(58);
    FormState form = samples::TypicalFloor(catalog);
    form.LEBearing = "0.1";
    form.ExtraLoads = {Post("2.4", "0.1"), Post("7.2")};
    const CheckResult result = Checked(form, catalog);
    const std::vector<const SummaryRow*> rows = RowsOf(result, SummaryCheck::PointBearing);
    ASSERT_EQ(rows.size(), 1u);
    const SummaryRow& row = *rows[0];
    EXPECT_EQ(row.Load, 0u);
    EXPECT_EQ(FullPartLabel(row), "Нагрузка 1");
    EXPECT_EQ(ShortCheckName(row.Check), "Смятие пояса под нагрузкой");
    EXPECT_NEAR(row.Acting, 17000.0 / 5800.0, 1e-12);
    EXPECT_NEAR(*row.Limit, CrushingResistance(result.Input, result.Input.Md1), 1e-12);
    // The rows close the summary after the bearing's.
    EXPECT_EQ(&row - result.Rows.data(), static_cast<std::ptrdiff_t>(result.Rows.size()) - 1);
    EXPECT_EQ((&row - 1)->Check, SummaryCheck::Bearing);
    const EngineeringNote* note = FindNote(result, NoteKind::PointBearing);
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->VerdictChanges);
    const double needed = 17000.0 / (58.0 * CrushingResistance(result.Input, result.Input.Md1));
    EXPECT_NE(note->Text.find("нагрузка 2 — " + std::to_string(static_cast<int>(std::ceil(needed))) + " мм"),
              std::string::npos)
        << note->Text;
    EXPECT_EQ(note->Text.find("нагрузка 1"), std::string::npos) << note->Text;

    // Crushed beyond its resistance, the post fails the check: a 45 mm flange in class 2.
    const SectionCatalog narrow = samples::TypicalFloorCatalog(45);
    FormState failing = samples::TypicalFloor(narrow);
    failing.CBKlasExpIndex = 1;
    failing.ExtraLoads = {Post("2.4", "0.1")};
    const CheckResult crushed = Checked(failing, narrow);
    EXPECT_FALSE(crushed.Passed);
    EXPECT_EQ(RowsOf(crushed, SummaryCheck::PointBearing).at(0)->State, VerdictState::Fail);
}

// A force through the web against the capacity without stiffeners, else with them; each edge exactly at
// its capacity passes.
TEST(WebForce, CapacitiesWithAndWithoutStiffenersAtTheirEdges) {
    const struct {
        const char* Name;
        double Force;
        std::optional<std::int32_t> Plain;
        std::optional<std::int32_t> Stiffened;
        std::optional<bool> Passed;
        bool Stiffeners;
        std::optional<double> Limit;
    } cases[] = {
        {"at the plain capacity", 2000, 2000, 3000, true, false, 2000},
        {"just above it", 2000.001, 2000, 3000, true, true, 3000},
        {"at the stiffened capacity", 3000, 2000, 3000, true, true, 3000},
        {"above both", 3000.001, 2000, 3000, false, false, 3000},
        {"above the plain one alone", 2000.001, 2000, std::nullopt, false, false, 2000},
        {"the stiffened one alone", 1000, std::nullopt, 3000, true, true, 3000},
        {"neither given", 1000, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt},
        {"a support lifted off carries nothing", -500, 2000, std::nullopt, true, false, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const WebForceRecord record = CheckWebForce(3, c.Force, c.Plain, c.Stiffened, true);
        EXPECT_EQ(record.Number, 3);
        EXPECT_EQ(record.Force, std::max(c.Force, 0.0));
        EXPECT_EQ(record.Passed, c.Passed);
        EXPECT_EQ(record.Stiffeners, c.Stiffeners);
        EXPECT_EQ(record.Limit(), c.Limit);
    }
    // A section the checks cannot judge passes nothing.
    EXPECT_EQ(CheckWebForce(1, 10, 2000, 3000, false).Passed, false);
}

// The catalogue's capacities on the typical floor: the end supports take the end capacity, the middle one
// the intermediate capacity; the middle reaction of 1458 kgf needs stiffeners against 1400 and 1500 kgf.
TEST(WebForce, RowsAtEverySupportAndUnderThePostsBetweenThem) {
    SectionCatalog catalog = samples::TypicalFloorCatalog(58);
    catalog.Sets[0].Sections[0].Web = WebCapacities{600, std::nullopt, 1400, 1500, 1500, 2500};
    FormState form = samples::TypicalFloor(catalog);
    const CheckResult plain = Checked(form, catalog);
    const std::vector<const SummaryRow*> supports = RowsOf(plain, SummaryCheck::WebAtSupport);
    ASSERT_EQ(supports.size(), 3u);
    EXPECT_EQ(supports[0]->State, VerdictState::Pass);
    EXPECT_NEAR(supports[0]->Acting, plain.Reactions[0].Design, 1e-9);
    EXPECT_EQ(supports[0]->Limit, 600.0);
    EXPECT_FALSE(supports[0]->WithStiffeners);
    EXPECT_EQ(supports[1]->State, VerdictState::Pass);
    EXPECT_TRUE(supports[1]->WithStiffeners);
    EXPECT_EQ(supports[1]->Limit, 1500.0);
    EXPECT_NEAR(*supports[1]->Utilisation, 1458.0 / 1500.0, 1e-9);
    EXPECT_EQ(FullPartLabel(*supports[1]), "Опора 2");
    EXPECT_TRUE(plain.Passed);
    EXPECT_TRUE(RowsOf(plain, SummaryCheck::WebUnderLoad).empty());  // no point loads
    const EngineeringNote* stiffeners = FindNote(plain, NoteKind::Stiffeners);
    ASSERT_NE(stiffeners, nullptr);
    EXPECT_FALSE(stiffeners->VerdictChanges);
    EXPECT_NE(stiffeners->Text.find("опора 2 — 1458 кгс (без ребер 1400 кгс, с ребрами 1500 кгс)"),
              std::string::npos)
        << stiffeners->Text;
    EXPECT_EQ(FindNote(plain, NoteKind::WebBearing), nullptr);  // every force has its capacity

    // Posts between the supports take the capacity under a load; a post over a support is the support's.
    form.LEBearing = "0.15";
    form.ExtraLoads = {Post("2.4"), Post("4.85")};
    const CheckResult posts = Checked(form, catalog);
    const std::vector<const SummaryRow*> loads = RowsOf(posts, SummaryCheck::WebUnderLoad);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]->Load, 0u);
    EXPECT_EQ(loads[0]->Acting, 1700.0);
    EXPECT_TRUE(loads[0]->WithStiffeners);
    EXPECT_EQ(RowsOf(posts, SummaryCheck::WebAtSupport).at(1)->State, VerdictState::Fail);
    EXPECT_FALSE(posts.Passed);

    // Without the capacity under a load, the note names the largest post between the supports; without a
    // capacity at the intermediate support, the largest reaction there.
    catalog.Sets[0].Sections[0].Web =
        WebCapacities{600, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    const CheckResult partial = Checked(form, catalog);
    EXPECT_EQ(RowsOf(partial, SummaryCheck::WebAtSupport).at(1)->State, VerdictState::NotChecked);
    const EngineeringNote* web = FindNote(partial, NoteKind::WebBearing);
    ASSERT_NE(web, nullptr);
    EXPECT_NE(web->Text.find("(опора 2)"), std::string::npos) << web->Text;
    EXPECT_NE(web->Text.find("наибольшая сосредоточенная нагрузка — 1700 кгс (нагрузка 1)"),
              std::string::npos)
        << web->Text;
}

// A post within half the bearing of a support's axis goes straight into it: the span does not carry it, and
// the glue and the web's shear are those of the beam without the post. A millimetre beyond, the span carries
// it and its shear.
TEST(PointBearing, APostWithinHalfTheBearingGoesIntoTheSupport) {
    const SectionCatalog catalog = samples::TypicalFloorCatalog(58);
    FormState form = samples::TypicalFloor(catalog);
    form.LEBearing = "0.15";
    const CheckResult bare = Checked(form, catalog);
    form.ExtraLoads = {Post("0.075", "0.1")};
    const CheckResult within = Checked(form, catalog);
    form.ExtraLoads = {Post("0.076", "0.1")};
    const CheckResult outside = Checked(form, catalog);

    EXPECT_EQ(within.Input.ExtraLoads.at(0).OnSupport, 1);
    EXPECT_FALSE(outside.Input.ExtraLoads.at(0).OnSupport);
    EXPECT_NEAR(within.Input.MaxShear, bare.Input.MaxShear, 1e-6);
    EXPECT_NEAR(within.Reactions[0].Design, bare.Reactions[0].Design + 1700.0, 1e-6);
    EXPECT_GT(outside.Input.MaxShear, within.Input.MaxShear + 1300.0);
    EXPECT_GT(outside.Section.GlueShearStress, 2.5 * within.Section.GlueShearStress);
    // Both still crush the top flange under the plate.
    EXPECT_EQ(RowsOf(within, SummaryCheck::PointBearing).size(), 1u);
}

}  // namespace balka
