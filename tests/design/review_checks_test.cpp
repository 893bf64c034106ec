// Reactions, bearing, the strict reading and the engineering notes, on the typical floor of a reviewer: two
// spans of 4.8 m, beams at 0.6 m, permanent 150 kgf/m² (γf 1.1), live 200 kgf/m² (γf 1.2, Kd 0.35),
// class 1, L/250, the top flange held continuously.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "design/check_notes.h"
#include "design/check_result.h"
#include "design/commands.h"
#include "design/section_calculation.h"
#include "input/run_analysis.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

constexpr char kSep = '.';

SectionCatalog Catalog(int width = 58) {
    return samples::TypicalFloorCatalog(width);
}

FormState TypicalFloor(const SectionCatalog& catalog) {
    return samples::TypicalFloor(catalog);
}

CheckResult Checked(const FormState& form, const SectionCatalog& catalog) {
    DesignInput input;
    Outcome<CheckResult> outcome = CalculateCheck(form, kSep, catalog, input);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        ADD_FAILURE() << refusal->Message;
        return {};
    }
    return std::get<CheckResult>(std::move(outcome));
}

const EngineeringNote* FindNote(const CheckResult& result, NoteKind kind) {
    const auto found = std::find_if(result.Notes.begin(), result.Notes.end(),
                                    [kind](const EngineeringNote& note) { return note.Kind == kind; });
    return found == result.Notes.end() ? nullptr : &*found;
}

const SummaryRow* FindRow(const CheckResult& result, SummaryCheck check) {
    const auto found = std::find_if(result.Rows.begin(), result.Rows.end(),
                                    [check](const SummaryRow& row) { return row.Check == check; });
    return found == result.Rows.end() ? nullptr : &*found;
}

}  // namespace

// Two equal spans under a uniform load: 3/8, 10/8 and 3/8 of q·L at the supports, q = (150·1.1 + 200·1.2)·0.6
// = 243 kgf/m design and (150 + 200)·0.6 = 210 kgf/m normative.
TEST(Reactions, TwoEqualSpansUnderUniformLoad) {
    const SectionCatalog catalog = Catalog();
    const CheckResult result = Checked(TypicalFloor(catalog), catalog);
    ASSERT_EQ(result.Reactions.size(), 3u);
    const double qL = 243.0 * 4.8;
    const double qnL = 210.0 * 4.8;
    const double shares[] = {0.375, 1.25, 0.375};
    const int positions[] = {0, 4800, 9600};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(result.Reactions[k].Support, static_cast<int>(k + 1));
        EXPECT_EQ(result.Reactions[k].X, positions[k]);
        EXPECT_NEAR(result.Reactions[k].Design, shares[k] * qL, 1e-6);
        EXPECT_NEAR(result.Reactions[k].Normative, shares[k] * qnL, 1e-6);
        EXPECT_FALSE(result.Reactions[k].Pattern);
    }
}

// With the live load arranged, the end reaction is largest with the live load on its own span alone:
// 0.4375·p·L + 0.375·g·L for p the live and g the permanent design load (q·L/2 − the support moment's share).
TEST(Reactions, LargestOverTheArrangements) {
    const SectionCatalog catalog = Catalog();
    FormState form = TypicalFloor(catalog);
    form.CBLiveLoadPatterns = true;
    const CheckResult result = Checked(form, catalog);
    ASSERT_EQ(result.Reactions.size(), 3u);
    const double g = 150.0 * 1.1 * 0.6;
    const double p = 200.0 * 1.2 * 0.6;
    EXPECT_NEAR(result.Reactions[0].Design, (0.375 * g + 0.4375 * p) * 4.8, 1e-6);
    EXPECT_EQ(result.Reactions[0].Pattern, 1u);  // the live load on span A alone
    EXPECT_NEAR(result.Reactions[1].Design, 1.25 * (g + p) * 4.8, 1e-6);
    EXPECT_EQ(result.Reactions[1].Pattern, 0u);
}

// The required bearing is 10·R / (b·R_см.90) with R_см.90 = 3 MPa times the factors of R_с: 1458 kgf over the
// middle support of a 58 mm flange need 83.8 mm with the factors 1, longer with smaller ones.
TEST(Bearing, RequiredLengthAndCheckAtEverySupport) {
    for (const int width : {58, 45}) {
        SCOPED_TRACE(width);
        const SectionCatalog catalog = Catalog(width);
        FormState form = TypicalFloor(catalog);
        const CheckResult plain = Checked(form, catalog);
        ASSERT_EQ(plain.Bearing.size(), 3u);
        const DesignInput& in = plain.Input;
        const double resistance = 3.0 * in.Mv * in.Mt * in.Md1 * in.Mo * in.Ma / in.GammaCC;
        const BearingRecord& middle = plain.Bearing[1];
        EXPECT_NEAR(middle.Resistance, resistance, 1e-12);
        EXPECT_NEAR(middle.RequiredLength * resistance / 3.0, 10.0 * 1458.0 / (width * 3.0), 1e-6);
        EXPECT_FALSE(middle.Length);
        EXPECT_FALSE(middle.Passed);
        EXPECT_EQ(FindRow(plain, SummaryCheck::Bearing), nullptr);  // no rows without a length

        // One length a little above and one a little below the middle support's need.
        const double need = middle.RequiredLength / 1000.0;
        form.LEBearing = "0.05 " + std::to_string(need * 1.01) + " 0.05";
        const CheckResult passing = Checked(form, catalog);
        EXPECT_TRUE(passing.Passed);
        form.LEBearing = "0.05 " + std::to_string(need * 0.99) + " 0.05";
        const CheckResult failing = Checked(form, catalog);
        EXPECT_FALSE(failing.Passed);
        const SummaryRow* row = FindRow(failing, SummaryCheck::Bearing);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ShortCheckName(row->Check), "Опирание");
        EXPECT_EQ(row->State, VerdictState::Pass);  // support 1
        EXPECT_EQ((row + 1)->State, VerdictState::Fail);
        EXPECT_EQ(FullPartLabel(*(row + 1)), "Опора 2");
        const double length = 1000.0 * failing.Input.Bearing[1];
        EXPECT_NEAR((row + 1)->Acting, 10.0 * failing.Reactions[1].Design / (width * length), 1e-12);
    }
}

// The bearing's text: one length for every support or one per support; its bounds.
TEST(Bearing, LengthsAreReadOrRefused) {
    const SectionCatalog catalog = Catalog();
    FormState form = TypicalFloor(catalog);
    const struct {
        const char* Text;
        std::vector<double> Lengths;
        const char* Refusal;
    } cases[] = {
        {"0.09", {0.09, 0.09, 0.09}, nullptr},
        {" 0.09  0.12\t0.09 ", {0.09, 0.12, 0.09}, nullptr},
        {"0.09 0.12",
         {},
         "Длину опирания нужно задать одним числом или по одному числу на каждую из 3 опор."},
        {"0.09 abc 0.1", {}, "Значение длины опирания не является числом."},
        {"0", {}, "Значение длины опирания должно быть больше нуля."},
        {"1.5", {}, "Значение длины опирания должно быть не больше 1 м."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        form.LEBearing = c.Text;
        DesignInput input;
        const std::optional<Refusal> refusal = RunAnalysis(form, kSep, input);
        if (c.Refusal) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->Field, InputField::Bearing);
            EXPECT_EQ(refusal->Message, c.Refusal);
        } else {
            ASSERT_FALSE(refusal) << refusal->Message;
            ASSERT_EQ(input.Bearing.size(), c.Lengths.size());
            for (std::size_t k = 0; k < c.Lengths.size(); ++k) {
                EXPECT_DOUBLE_EQ(input.Bearing[k], c.Lengths[k]);
            }
        }
    }
}

// The strict reading: the glue joint with m_в·m_т·m_д,1, web bending at the bottom of the groove, the bottom
// flange over the middle support over its hogging zone, the arrangements and the bearing rows; in class 3 the
// glue joint's verdict flips. The zone comes from the least moment: live load on one span, the other relieved
// (0.9 · 150 · 0.6 = 81 kgf/m against 243), its zero (243 + 81) · 4.8 / (8 · 81) = 2.4 m from the support
// where every span loaded gives 0.25·L = 1.2 m.
TEST(StrictReading, ChangesWhatItSaysAndNothingElse) {
    const SectionCatalog catalog = Catalog();
    FormState form = TypicalFloor(catalog);
    form.CBKlasExpIndex = 2;  // class 3
    const CheckResult plain = Checked(form, catalog);
    form.CBStrict = true;
    const CheckResult strict = Checked(form, catalog);

    const DesignInput& in = strict.Input;
    ASSERT_EQ(in.HoggingZones.size(), 1u);
    EXPECT_NEAR(in.HoggingZones[0], 2.4, 0.0015);
    EXPECT_NEAR(plain.Rows[5].Utilisation.value_or(0.0), 0.91,
                0.005);  // the glue joint as the reviewer read it
    const double factor = in.Mv * in.Mt * in.Md1;
    ASSERT_LT(factor, 1.0);
    EXPECT_DOUBLE_EQ(strict.Section.Rglue, 0.8 * factor);
    EXPECT_DOUBLE_EQ(plain.Section.Rglue, 0.8);
    EXPECT_DOUBLE_EQ(strict.Section.GlueShearStress, plain.Section.GlueShearStress);
    const double h = strict.Section.WebHeight;
    EXPECT_NEAR(strict.Section.WebBendingStress, plain.Section.WebBendingStress * (h / 2 + 15.0) / (h / 2),
                1e-12);
    EXPECT_DOUBLE_EQ(strict.Section.TensionStress, plain.Section.TensionStress);

    ASSERT_EQ(strict.Section.BottomFlange.size(), 1u);
    EXPECT_EQ(strict.Section.BottomFlange[0].RestraintSpacing, in.HoggingZones[0]);
    EXPECT_TRUE(plain.Section.BottomFlange.empty());
    EXPECT_EQ(strict.Arrangements.size(), 3u);
    EXPECT_TRUE(plain.Arrangements.empty());

    const SummaryRow* bearing = FindRow(strict, SummaryCheck::Bearing);
    ASSERT_NE(bearing, nullptr);
    EXPECT_EQ(bearing->State, VerdictState::NotChecked);

    const SummaryRow* plainGlue = FindRow(plain, SummaryCheck::Glue);
    const SummaryRow* strictGlue = FindRow(strict, SummaryCheck::Glue);
    ASSERT_TRUE(plainGlue && strictGlue);
    EXPECT_EQ(plainGlue->State, VerdictState::Pass);
    EXPECT_EQ(strictGlue->State, VerdictState::Fail);
    EXPECT_TRUE(plain.Passed);
    EXPECT_FALSE(strict.Passed);
}

// The notes of the typical floor as it starts: every factor met, so the arrangements, the bottom flange, the
// glue without factors, the bearing and the deflection with the shear along the spans are raised; none of the
// notes holds in the strict reading but the bearing's.
TEST(EngineeringNotes, RaisedWhereTheirConditionsHold) {
    const SectionCatalog catalog = Catalog();
    FormState form = TypicalFloor(catalog);
    form.CBKlasExpIndex = 2;
    const CheckResult plain = Checked(form, catalog);
    std::vector<NoteKind> kinds;
    for (const EngineeringNote& note : plain.Notes) {
        kinds.push_back(note.Kind);
    }
    EXPECT_EQ(kinds,
              (std::vector<NoteKind>{NoteKind::Arrangements, NoteKind::BottomFlange, NoteKind::GlueFactors,
                                     NoteKind::Bearing, NoteKind::DeflectionShear, NoteKind::WebBearing}));
    const EngineeringNote* glue = FindNote(plain, NoteKind::GlueFactors);
    ASSERT_NE(glue, nullptr);
    EXPECT_TRUE(glue->VerdictChanges);
    EXPECT_NE(glue->Text.find("использование клеевого шва"), std::string::npos) << glue->Text;
    const EngineeringNote* bearing = FindNote(plain, NoteKind::Bearing);
    ASSERT_NE(bearing, nullptr);
    EXPECT_FALSE(bearing->VerdictChanges);
    EXPECT_NE(bearing->Text.find("опора 2 — "), std::string::npos) << bearing->Text;
    const EngineeringNote* arranged = FindNote(plain, NoteKind::Arrangements);
    ASSERT_NE(arranged, nullptr);
    EXPECT_NE(arranged->Text.find("на пролете А"), std::string::npos) << arranged->Text;

    const EngineeringNote* web = FindNote(plain, NoteKind::WebBearing);
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(web->VerdictChanges);
    EXPECT_NE(web->Text.find("наибольшая опорная реакция — 1458 кгс (опора 2)"), std::string::npos)
        << web->Text;
    // The numbers of the notes that change the verdict, from 1: the glue's among them.
    std::vector<std::size_t> changing;
    for (std::size_t i = 0; i < plain.Notes.size(); ++i) {
        if (plain.Notes[i].VerdictChanges) {
            changing.push_back(i + 1);
        }
    }
    EXPECT_EQ(plain.VerdictChangingNotes, changing);
    EXPECT_NE(std::find(changing.begin(), changing.end(), 3u), changing.end());

    form.CBStrict = true;
    const CheckResult strict = Checked(form, catalog);
    ASSERT_EQ(strict.Notes.size(), 2u);
    EXPECT_EQ(strict.Notes[0].Kind, NoteKind::Bearing);
    EXPECT_EQ(strict.Notes[1].Kind, NoteKind::WebBearing);
    EXPECT_TRUE(strict.VerdictChangingNotes.empty());
}

// The load factors' notes start below the code's least values, not at them: 1.1 for the permanent load; for
// the live load 1.3 below a normative 200 kgf/m², 1.2 from there on; 1.4 for snow.
TEST(EngineeringNotes, LoadFactorsAtTheirEdges) {
    const SectionCatalog catalog = Catalog();
    const struct {
        const char* Permanent;
        const char* LiveLoad;
        const char* Live;
        bool Snow;
        bool PermanentNote;
        bool LiveNote;
    } cases[] = {
        {"1.1", "200", "1.2", false, false, false},   {"1.09", "200", "1.19", false, true, true},
        {"1.1", "150", "1.3", false, false, false},   {"1.1", "150", "1.29", false, false, true},
        {"1.1", "199.9", "1.29", false, false, true}, {"1.1", "200", "1.29", false, false, false},
        {"1.1", "150", "1.4", true, false, false},    {"1.1", "300", "1.39", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Permanent) + " " + c.LiveLoad + " " + c.Live + (c.Snow ? " snow" : ""));
        FormState form = TypicalFloor(catalog);
        form.LEConstLoadYf = c.Permanent;
        form.LETempLoadValue = c.LiveLoad;
        form.LETempLoadYf = c.Live;
        if (c.Snow) {
            form.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
        }
        const CheckResult result = Checked(form, catalog);
        EXPECT_EQ(FindNote(result, NoteKind::PermanentYfLow) != nullptr, c.PermanentNote);
        EXPECT_EQ(FindNote(result, NoteKind::LiveYfLow) != nullptr, c.LiveNote);
    }
    FormState form = TypicalFloor(catalog);
    form.LETempLoadValue = "150";
    const CheckResult lightLoad = Checked(form, catalog);
    const EngineeringNote* light = FindNote(lightLoad, NoteKind::LiveYfLow);
    ASSERT_NE(light, nullptr);
    EXPECT_NE(light->Text.find("значения 1.3 для нормативной нагрузки менее 200 кгс/м²"), std::string::npos)
        << light->Text;
    form.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
    form.LETempLoadYf = "1.3";
    const CheckResult snowy = Checked(form, catalog);
    const EngineeringNote* snow = FindNote(snowy, NoteKind::LiveYfLow);
    ASSERT_NE(snow, nullptr);
    EXPECT_NE(snow->Text.find("1.4"), std::string::npos) << snow->Text;
}

TEST(EngineeringNotes, GrowthAboveOnePercentIsNotable) {
    EXPECT_FALSE(IsNotableGrowth(0.5, 0.505));
    EXPECT_FALSE(IsNotableGrowth(1.0, 1.01));
    EXPECT_TRUE(IsNotableGrowth(1.0, 1.0101));
    EXPECT_FALSE(IsNotableGrowth(0.8, 0.7));
}

// The largest spacing of the bottom flange's restraints rounded down to 0.01 m: it passes, 0.01 m more fails;
// an axial compression with the moment shortens it.
TEST(EngineeringNotes, LargestBottomRestraintSpacingIsTheEdge) {
    const SectionCatalog catalog = Catalog(45);
    const CheckResult result = Checked(TypicalFloor(catalog), catalog);
    const double moment = std::fabs(result.Input.Spans[0].MomentEnd);
    std::optional<double> previous;
    for (const double axial : {0.0, 2000.0}) {
        SCOPED_TRACE(axial);
        const std::optional<double> spacing =
            LargestBottomRestraintSpacing(result.Section, {FlangeForces{moment, axial}}, 4.8);
        ASSERT_TRUE(spacing);
        ASSERT_LT(*spacing, 4.8);
        EXPECT_TRUE(CheckBottomFlangeAt(result.Section, 1, *spacing, moment, axial).StabilityPassed);
        EXPECT_FALSE(CheckBottomFlangeAt(result.Section, 1, *spacing + 0.01, moment, axial).StabilityPassed);
        EXPECT_DOUBLE_EQ(*spacing * 100.0, std::round(*spacing * 100.0));
        if (previous) {
            EXPECT_LT(*spacing, *previous);
        }
        previous = spacing;
    }
}

}  // namespace balka

namespace balka {

// "Подбор" says of every passing section whether some note would fail it, as the check of that section says.
TEST(SelectionNotes, TellWhetherANoteChangesTheCheck) {
    SectionCatalog catalog;
    SectionSet set{1, {}};
    for (const int height : {300, 360, 400, 450, 500}) {
        for (const int width : {45, 58}) {
            TMarka row = Catalog(width).Sets[0].Sections[0];
            row.Height = height;
            row.MarkName = "Б" + std::to_string(height) + "-" + std::to_string(width);
            set.Sections.push_back(row);
        }
    }
    catalog.Sets.push_back(set);
    const struct {
        const char* Name;
        int ServiceClass;
        const char* PermanentYf;
        bool Arranged;
        bool Post;
        int DeflectionLimit = 2;  // L/250
        const char* Spacing = "0.6";
        const char* LiveLongTermShare = "0.35";
        const char* BottomRestraint = "";  // m, none given
        const char* Span = "4.8";
    } designs[] = {{"class_1", 0, "1.1", false, false},
                   {"class_3_low_factor", 2, "1", false, false},
                   {"class_2_arranged", 1, "1.1", true, false},
                   // A post on a plate whose crushing the raised factors of the notes may fail.
                   {"post_low_factor", 0, "1", false, true},
                   // Two spans of 6.5 m at L/400, arranged, the bottom flange held: the deflection by the
                   // shear line of the whole span is the only note, and it fails some sections that
                   // formula 55 passes and leaves others.
                   {"deflection_L400", 0, "1.1", true, false, 4, "0.55", "0.6", "0.6", "6.5"}};
    std::size_t counted = 0;
    std::set<bool> deflectionNoteChanges;
    for (const auto& design : designs) {
        SCOPED_TRACE(design.Name);
        FormState form = TypicalFloor(catalog);
        form.CBPredProgibIndex = design.DeflectionLimit;
        form.LEStep = design.Spacing;
        form.LETempLoadKd = design.LiveLongTermShare;
        form.LEBottomFixingLength = design.BottomRestraint;
        form.LESpanA = form.LESpanB = design.Span;
        form.CBKlasExpIndex = design.ServiceClass;
        form.LEConstLoadYf = design.PermanentYf;
        form.CBLiveLoadPatterns = design.Arranged;
        if (design.Post) {
            ExtraLoadForm post;
            post.X = "2.4";
            post.Width = "0.07";
            post.Permanent = "1050";
            form.ExtraLoads = {post};
        }
        std::vector<SelectionRow> rows;
        DesignInput input;
        ASSERT_FALSE(VisitSelection(
            form, kSep, catalog, input,
            [&rows](const TCalculateSection&, const SelectionRow& row) { rows.push_back(row); }));
        ASSERT_EQ(rows.size(), 10u);
        for (const SelectionRow& row : rows) {
            SCOPED_TRACE(row.MarkName);
            FormState chosen = form;
            chosen.CBBeamSet = row.SetName;
            chosen.CBBeamMarka = row.MarkName;
            const CheckResult check = Checked(chosen, catalog);
            ASSERT_EQ(check.Passed, row.AllPassed);
            if (!row.AllPassed) {
                EXPECT_FALSE(row.NotesChangeVerdict);
                continue;
            }
            const bool changing = !check.VerdictChangingNotes.empty();
            ASSERT_TRUE(row.NotesChangeVerdict);
            EXPECT_EQ(*row.NotesChangeVerdict, changing);
            counted += changing ? 1 : 0;
            if (design.DeflectionLimit != 2) {
                const EngineeringNote* note = FindNote(check, NoteKind::DeflectionShear);
                deflectionNoteChanges.insert(note != nullptr && note->VerdictChanges);
            }
        }
    }
    EXPECT_GT(counted, 0u) << "some passing section should have a note that fails it";
    EXPECT_EQ(deflectionNoteChanges, (std::set<bool>{false, true}))
        << "at L/400 the deflection's note should fail some passing sections and leave others";
}

}  // namespace balka

namespace balka {

namespace {

// A post of the given normative parts at x m with its own factors (empty: the area loads').
ExtraLoadForm PostAt(const char* x, const char* permanent, const char* permanentYf, const char* live = "0",
                     const char* liveYf = "") {
    ExtraLoadForm load;
    load.X = x;
    load.Permanent = permanent;
    load.PermanentYf = permanentYf;
    load.Live = live;
    load.LiveYf = liveYf;
    return load;
}

}  // namespace

// A further load's own factor is screened by the code's least values for it: permanent 1.05 (the timber's 1.1
// only a remark), live 1.2, snow 1.4. A factor left to the area load's draws no note of the load's own, nor
// does a part that is not there.
TEST(EngineeringNotes, FurtherLoadsFactorsAtTheirEdges) {
    const SectionCatalog catalog = Catalog();
    const struct {
        const char* Name;
        ExtraLoadForm Load;
        bool Snow;
        std::optional<NoteKind> Note;
    } cases[] = {
        {"permanent 1.0", PostAt("2.4", "500", "1"), false, NoteKind::PermanentYfLow},
        {"permanent 1.04", PostAt("2.4", "500", "1.04"), false, NoteKind::PermanentYfLow},
        {"permanent 1.05", PostAt("2.4", "500", "1.05"), false, std::nullopt},
        {"no permanent part", PostAt("2.4", "0", "1", "300", "1.2"), false, std::nullopt},
        {"live 1.19", PostAt("2.4", "500", "1.1", "300", "1.19"), false, NoteKind::LiveYfLow},
        {"live 1.2", PostAt("2.4", "500", "1.1", "300", "1.2"), false, std::nullopt},
        {"snow 1.39", PostAt("2.4", "500", "1.1", "300", "1.39"), true, NoteKind::LiveYfLow},
        {"snow 1.4", PostAt("2.4", "500", "1.1", "300", "1.4"), true, std::nullopt},
        {"the area loads' factors", PostAt("2.4", "500", "", "300"), false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FormState form = TypicalFloor(catalog);
        if (c.Snow) {
            form.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
            form.LETempLoadYf = "1.4";
        }
        form.ExtraLoads = {PostAt("7.2", "100", ""), c.Load};
        const CheckResult result = Checked(form, catalog);
        std::vector<const EngineeringNote*> ofLoads;
        for (const EngineeringNote& note : result.Notes) {
            if (note.Load) {
                ofLoads.push_back(&note);
            }
        }
        if (!c.Note) {
            EXPECT_TRUE(ofLoads.empty()) << ofLoads.front()->Text;
            continue;
        }
        ASSERT_EQ(ofLoads.size(), 1u);
        EXPECT_EQ(ofLoads[0]->Kind, *c.Note);
        EXPECT_EQ(ofLoads[0]->Load, 1u);
        EXPECT_NE(ofLoads[0]->Text.find(" нагрузки 2 "), std::string::npos) << ofLoads[0]->Text;
        const char* lowest = *c.Note == NoteKind::PermanentYfLow
                                 ? "значения 1.05 (для деревянных конструкций 1.1)"
                             : c.Snow ? "значения 1.4"
                                      : "значения 1.2";
        EXPECT_NE(ofLoads[0]->Text.find(lowest), std::string::npos) << ofLoads[0]->Text;
    }
}

// A permanent post of 900 kgf (γf 1.1) 0.3 m from the first support of a single span of 4.2 m, beams at 0.6
// m, permanent 50 kgf/m² (γf 1.1), live 200 kgf/m² (γf 1.2, Kd 0.35): q = 177 kgf/m design, 83.4 of it
// long-term. The largest moment, at x = 2.1 − (990 · 0.3 / 4.2) / 177 = 1.7005 m: 552.91 kgf·m, 353.99 of it
// long-term, a share of 0.640 (m_д 1). The shear at the first support, R₁ = 177 · 2.1 + 990 · 3.9 / 4.2 =
// 1290.99 kgf, 1094.43 of it long-term, a share of 0.848: the web's shear, the glue joint in the strict
// reading and the bearing at support 1 take m_д 0.8; the flanges, the web's bending and the bearing at
// support 2 (R₂ = 442.41, 245.85 long-term, 0.556) keep 1.
TEST(LoadDuration, APostNearASupportReducesTheShearChecksOnly) {
    const SectionCatalog catalog = Catalog();
    FormState form = TypicalFloor(catalog);
    form.SpanCount = 1;
    form.LESpanA = "4.2";
    form.LEConstLoadValue = "50";
    form.LEBearing = "0.09";
    form.CBStrict = true;
    form.ExtraLoads = {PostAt("0.3", "900", "1.1")};
    const CheckResult result = Checked(form, catalog);
    const DesignInput& in = result.Input;
    EXPECT_NEAR(in.LongTermShareMoment, 353.99 / 552.91, 1e-3);
    EXPECT_NEAR(in.LongTermShareShear, 1094.43 / 1290.99, 1e-4);
    EXPECT_EQ(in.Md1, 1.0);
    EXPECT_EQ(in.Md1Shear, 0.8);
    const TCalculateSection& s = result.Section;
    const double momentFactor = s.Rc / s.RcNorm;
    EXPECT_NEAR(s.Rp / s.RpNorm, momentFactor, 1e-12);
    EXPECT_NEAR(s.Rsr / s.RsrNorm, 0.8 * momentFactor, 1e-12);
    EXPECT_NEAR(s.Rglue / s.RglueNorm, 0.8 * in.Mv * in.Mt, 1e-12);
    ASSERT_EQ(result.Bearing.size(), 2u);
    EXPECT_NEAR(result.Bearing[0].Reaction, 1290.99, 0.01);
    EXPECT_NEAR(result.Bearing[1].Reaction, 442.41, 0.01);
    EXPECT_NEAR(result.Bearing[0].Resistance, 0.8 * 3.0 * momentFactor, 1e-12);
    EXPECT_NEAR(result.Bearing[1].Resistance, 3.0 * momentFactor, 1e-12);

    // The same post at mid-span: every share below 0.8, nothing reduced.
    form.ExtraLoads = {PostAt("2.1", "900", "1.1")};
    const CheckResult middle = Checked(form, catalog);
    EXPECT_EQ(middle.Input.Md1Shear, 1.0);
    EXPECT_NEAR(middle.Section.Rsr / middle.Section.RsrNorm, momentFactor, 1e-12);
}

}  // namespace balka
