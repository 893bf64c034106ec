// The verdicts at cantilevers and eaves as a user gets them from "Проверка" and "Подбор": the tip's
// deflection from bending and its own shear, the strict reading's span deflection, the bottom flange over the
// hogging zones of the spans, the supports the beam lifts off, and the supports numbered from 1 at the left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "design/check_result.h"
#include "design/commands.h"
#include "design/section_calculation.h"
#include "design/summary_rows.h"
#include "input/axial_force.h"
#include "tests/input/input_fixtures.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

constexpr char kSep = '.';

// The LVL section of the rafter, h = 300, b = 45, h_п = 45, t_ст = 10, and a lighter and a heavier one.
SectionCatalog RafterCatalog() {
    SectionCatalog catalog;
    SectionSet set;
    set.Number = 1;
    for (const int height : {240, 300, 360}) {
        TMarka row{"Набор 1", "ЛБ-" + std::to_string(height), "LVL", "OSB-3", "1", height, 45, 45, 10};
        set.Sections.push_back(row);
    }
    catalog.Sets.push_back(set);
    return catalog;
}

// A rafter of 4.0 m in plan at 30° with eaves of 0.6 m, beams at 0.75 m, permanent 50 kgf/m², the snow of
// region III (128.6 kgf/m², γf 1.4, Kd 0.7), L/200, ЛБ-300. The tip deflection of the earlier rule (the whole
// tip deflection times the shear factor of a span 2a long) was -14.0 mm against 6.93 mm.
FormState Rafter(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.CBNaklon = true;
    form.LEAngle = "30";
    form.LESpanA = "4";
    form.LEStep = "0.75";
    form.LEOverhangLeft = "0.6";
    form.LEConstLoadValue = "50";
    form.LETempLoadValue = "128.6";
    form.LETempLoadYf = "1.4";
    form.LETempLoadKd = "0.7";
    form.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
    form.FTemporaryLoad.SnowRegion = 2;
    form.CBPredProgibIndex = 1;  // L/200
    form.CBBeamMarka = "ЛБ-300";
    return form;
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

}  // namespace

// The rafter passes: its tip rises by the back span's rotation, a little less by the shear line of the whole
// beam: the eave's own shear and its rigid rotation from the shear of the span, (a / l) of the former with
// the far support free of moment (a = 0.6, l = 4 in plan).
TEST(Eaves, TheRafterPassesAndItsLightestSectionIsFound) {
    const SectionCatalog catalog = RafterCatalog();
    const CheckResult result = Checked(Rafter(catalog), catalog);
    ASSERT_EQ(result.Section.Overhangs.size(), 1u);
    const OverhangRecord& tip = result.Section.Overhangs[0];
    EXPECT_NEAR(tip.DeflectionLimit, 2.0 * 693.0 / 200.0, 1e-9);
    EXPECT_LT(tip.BendingDeflection, 0.0);
    EXPECT_GT(tip.ShearDeflection, 0.0);
    EXPECT_NEAR(tip.RotationDeflection, 0.6 / 4.0 * tip.ShearDeflection, 1e-3 * tip.ShearDeflection);
    EXPECT_DOUBLE_EQ(tip.Deflection, tip.BendingDeflection + tip.ShearDeflection + tip.RotationDeflection);
    EXPECT_NEAR(tip.Deflection, -3.41, 0.01);
    EXPECT_TRUE(tip.DeflectionPassed);
    EXPECT_TRUE(result.Passed);

    // "Подбор" finds every section passing, the lightest among them; the earlier rule failed them all.
    DesignInput input;
    const Outcome<std::vector<TCalculateSection>> selected =
        PrepareSelection(Rafter(catalog), kSep, catalog, input);
    const auto& sections = std::get<std::vector<TCalculateSection>>(selected);
    ASSERT_EQ(sections.size(), 3u);
    for (const TCalculateSection& section : sections) {
        EXPECT_TRUE(section.AllPassed) << section.MarkName;
        EXPECT_TRUE(section.Overhangs.at(0).DeflectionPassed) << section.MarkName;
    }
}

// The rafter's axial force by hand. Both reactions are vertical; w = 0.75 · (50 · 1 + 128.6 · 1.4) = 172.53
// kgf per metre of plan, l = 4 and a = 0.6 m (the analysis takes the lengths along the axis in whole
// millimetres, 4619 and 693: l = 4.619 · cos 30°, a = 0.693 · cos 30°). The vertical shear just above the
// lower support is w·l − R₂ with R₂ = w · (l² − a²) / (2l) = 337.30 kgf, i.e. w · (l² + a²) / (2l) = 352.83
// kgf, and its component along the axis, N = V · sin 30° = 176.41 kgf, compresses the rafter there; just
// below the upper support N = −R₂ · sin 30° = −168.65 kgf stretches it, and the eave below the lower support
// hangs in tension, w · a · sin 30° = 51.76 kgf.
TEST(Eaves, TheRaftersAxialForceAtTheLowerSupportByHand) {
    const SectionCatalog catalog = RafterCatalog();
    const CheckResult result = Checked(Rafter(catalog), catalog);
    const DesignInput& in = result.Input;
    const double w = 0.75 * (50.0 + 128.6 * 1.4);
    ASSERT_NEAR(in.ConstLoadDesign + in.TempLoadDesign, w, 1e-9);
    const double cos30 = std::sqrt(3.0) / 2.0;
    const double l = 4.619 * cos30;
    const double a = 0.693 * cos30;
    const double compression = w * (l * l + a * a) / (2.0 * l) * 0.5;
    const double tension = w * (l * l - a * a) / (2.0 * l) * 0.5;
    EXPECT_NEAR(compression, 176.41, 0.02);
    EXPECT_NEAR(tension, 168.65, 0.02);
    EXPECT_NEAR(SupportAxial(in, 0), compression, 1e-6);
    const AxialExtremes whole =
        AxialForceExtremes(in.ForceSegments, AxialForceFactor(in), 0, in.TotalLengthMm);
    EXPECT_NEAR(whole.Compression, compression, 1e-6);
    EXPECT_NEAR(whole.Tension, tension, 1e-6);
    const AxialExtremes eave =
        AxialForceExtremes(in.ForceSegments, AxialForceFactor(in), 0, in.OverhangLeftMm);
    EXPECT_NEAR(eave.Tension, w * a * 0.5, 1e-6);
}

// A joist of 4.2 m with a balcony of 1.6 m and a balustrade of 115 kgf permanent at its tip (LVL 300 × 58,
// beams at 0.6 m) under the long-term load q = 0.6 · (100 + 0.35 · 150) = 91.5 kgf/m. By hand, with EI = 0.7
// · E · I and GA_ef of the section: the bending tip deflection of an overhanging beam, 10¹⁰ · (q·a³·(4L +
// 3a)/24
// + P·a²·(L + a)/3 − q·L³·a/24) / EI; the overhang's own shear, 10⁴ · |M_оп| / GA with M_оп = q·a²/2 + P·a =
// 301.1 kgf·m; the rigid rotation the back span's shear gives the tip, (a / L) of the latter, as a beam of
// the same GA deflects (Timoshenko). The first two alone, 7.92 + 3.87 mm, keep to the limit 2a / 250 = 12.8
// mm; with the third, 1.47 mm, the tip exceeds it and fails.
TEST(Eaves, TheBalconysTipTakesTheShearOfTheBackSpanAndFails) {
    SectionCatalog catalog = samples::TypicalFloorCatalog(58);
    catalog.Sets[0].Sections[0].Height = 300;
    FormState form = WorkedForm();
    form.CBBeamSet = "Набор 1";
    form.CBBeamMarka = catalog.Sets[0].Sections[0].MarkName;
    form.LESpanA = "4.2";
    form.LEOverhangRight = "1.6";
    form.LEStep = "0.6";
    ExtraLoadForm balustrade;
    balustrade.X = "5.8";
    balustrade.Permanent = "115";
    balustrade.Name = "Ограждение";
    form.ExtraLoads = {balustrade};
    const CheckResult result = Checked(form, catalog);
    ASSERT_EQ(result.Section.Overhangs.size(), 1u);
    const OverhangRecord& tip = result.Section.Overhangs[0];

    const double L = 4.2;
    const double a = 1.6;
    const double P = 115.0;
    const double q = 0.6 * (100.0 + 0.35 * 150.0);
    const TCalculateSection& s = result.Section;
    const double EI = 0.7 * s.Ep2 * s.InertiaToFlange;
    const double bending =
        1e10 * (q * a * a * a * (4 * L + 3 * a) / 24 + P * a * a * (L + a) / 3 - q * L * L * L * a / 24) / EI;
    const double supportMoment = q * a * a / 2 + P * a;
    const double ownShear = 1e4 * supportMoment / s.ShearStiffness;
    const double rotation = a / L * ownShear;
    EXPECT_NEAR(std::fabs(tip.BendingDeflection), bending, 1e-6 * bending);
    EXPECT_NEAR(std::fabs(tip.ShearDeflection), ownShear, 1e-6 * ownShear);
    EXPECT_NEAR(std::fabs(tip.RotationDeflection), rotation, 1e-6 * rotation);
    EXPECT_NEAR(std::fabs(tip.Deflection), bending + ownShear + rotation, 1e-6 * bending);
    EXPECT_DOUBLE_EQ(tip.DeflectionLimit, 12.8);
    EXPECT_LT(bending + ownShear, 12.8);
    EXPECT_GT(bending + ownShear + rotation, 12.8);
    EXPECT_NEAR(bending, 7.92, 0.01);
    EXPECT_NEAR(ownShear, 3.87, 0.01);
    EXPECT_NEAR(rotation, 1.47, 0.01);
    EXPECT_FALSE(tip.DeflectionPassed);
    const std::vector<const SummaryRow*> rows = RowsOf(result, SummaryCheck::OverhangDeflection);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->State, VerdictState::Fail);
    EXPECT_FALSE(result.Passed);
}

// A tip deflection that grows with the overhang: a span of 6 m whose tip rises by the rotation of its
// support, with overhangs of 1 mm to 1 m. The earlier rule gave the shortest overhang the largest deflection.
TEST(Eaves, AShorterOverhangNeverDeflectsMoreThanALongerOne) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    double previous = 0.0;
    for (const char* length : {"0.001", "0.01", "0.05", "0.1", "0.2", "0.3", "0.5", "0.7", "0.85", "1"}) {
        SCOPED_TRACE(length);
        FormState form = WorkedForm();
        form.CBBeamSet = "Набор 1";
        form.CBBeamMarka = "Б240";
        form.LEOverhangRight = length;
        DesignInput input;
        const Outcome<TCalculateSection> outcome = PrepareCheck(form, kSep, catalog, input);
        const auto* section = std::get_if<TCalculateSection>(&outcome);
        ASSERT_NE(section, nullptr);
        const double deflection = std::fabs(section->Overhangs.at(0).Deflection);
        EXPECT_GT(deflection, previous);
        EXPECT_LT(deflection, 1000.0 * std::stod(length)) << "far below the overhang's own length";
        previous = deflection;
    }
}

// A simply supported span under a uniform load deflects by the same amount in both readings: formula 55's
// shear term is exactly the shear deflection with GA_ef. On two spans the shear along the whole span is
// larger than formula 55's share of f₀: the strict reading takes it, the usual one names it in a note.
TEST(SpanDeflection, TheStrictReadingTakesTheShearAlongTheWholeSpan) {
    const SectionCatalog catalog = samples::TypicalFloorCatalog();
    FormState single = samples::TypicalFloor(catalog);
    single.SpanCount = 1;
    FormState singleStrict = single;
    singleStrict.CBStrict = true;
    const CheckResult usual = Checked(single, catalog);
    const CheckResult strict = Checked(singleStrict, catalog);
    EXPECT_NEAR(strict.Section.Spans[0].Deflection / usual.Section.Spans[0].Deflection, 1.0, 1e-9);
    EXPECT_EQ(FindNote(usual, NoteKind::DeflectionShear), nullptr);

    const FormState floor = samples::TypicalFloor(catalog);
    FormState floorStrict = floor;
    floorStrict.CBStrict = true;
    const CheckResult continuous = Checked(floor, catalog);
    const CheckResult continuousStrict = Checked(floorStrict, catalog);
    const TCalculateSectionSpan& span = continuous.Section.Spans[0];
    const double strictDeflection = span.BendingDeflection + span.ShearDeflection;
    EXPECT_GT(strictDeflection, 1.05 * span.Deflection);
    // The strict reading's governing row is the largest over its arrangements.
    EXPECT_GE(RowsOf(continuousStrict, SummaryCheck::Deflection)[0]->Acting, strictDeflection - 1e-9);
    const EngineeringNote* note = FindNote(continuous, NoteKind::DeflectionShear);
    ASSERT_NE(note, nullptr);
    EXPECT_NE(note->Text.find("«Прогибы, Пролет А»"), std::string::npos) << note->Text;
    EXPECT_NE(note->Text.find(" мм вместо "), std::string::npos) << note->Text;
    EXPECT_FALSE(note->VerdictChanges);
    EXPECT_EQ(FindNote(continuousStrict, NoteKind::DeflectionShear), nullptr);

    // A deflection limit the strict value exceeds and formula 55's keeps to: the note changes the verdict.
    FormState tight = floor;
    tight.CBPredProgibIndex = 4;  // L/400
    const CheckResult tightResult = Checked(tight, catalog);
    const SummaryRow* row = RowsOf(tightResult, SummaryCheck::Deflection)[0];
    const EngineeringNote* tightNote = FindNote(tightResult, NoteKind::DeflectionShear);
    ASSERT_NE(tightNote, nullptr);
    const double strictA =
        tightResult.Section.Spans[0].BendingDeflection + tightResult.Section.Spans[0].ShearDeflection;
    EXPECT_EQ(tightNote->VerdictChanges, row->State == VerdictState::Pass && strictA > *row->Limit)
        << row->Acting << " " << strictA << " " << *row->Limit;
}

// The shear line of the whole beam on two spans by hand: in a span of length L whose support moment is M_B at
// one end and 0 at the other, under the long-term load q, the shear line corrected to zero at both supports
// is the simple span's moment over GA, q·x·(L − x) / 2, and the bending line EI·w = q·x·(L³ − 2L·x² + x³) /
// 24 + M_B·x·(L² − x²) / (6L), x from the end support; M_B = −q·(L₁³ + L₂³) / (8·(L₁ + L₂)). The largest sum
// over the span, found at every millimetre, is the strict reading's deflection (q = 0.6 · (150 + 0.35 · 200)
// = 132).
TEST(SpanDeflection, TheShearLineOfTwoSpansByHand) {
    const SectionCatalog catalog = samples::TypicalFloorCatalog();
    for (const char* spanB : {"4.8", "3.6"}) {
        SCOPED_TRACE(spanB);
        FormState form = samples::TypicalFloor(catalog);
        form.LESpanB = spanB;
        const CheckResult result = Checked(form, catalog);
        const TCalculateSection& s = result.Section;
        const double q = 0.6 * (150.0 + 0.35 * 200.0);
        const double lengths[] = {4.8, std::stod(spanB)};
        const double supportMoment =
            -q * (std::pow(lengths[0], 3) + std::pow(lengths[1], 3)) / (8.0 * (lengths[0] + lengths[1]));
        const double EI = 0.7 * s.Ep2 * s.InertiaToFlange;
        for (std::size_t i = 0; i < 2; ++i) {
            const double L = lengths[i];
            double largest = 0.0;
            for (int mm = 1; mm < static_cast<int>(L * 1000.0); ++mm) {
                const double x = mm / 1000.0;
                const double bending = q * x * (L * L * L - 2.0 * L * x * x + x * x * x) / 24.0 +
                                       supportMoment * x * (L * L - x * x) / (6.0 * L);
                const double shear = q * x * (L - x) / 2.0;
                largest = std::max(largest, 1e10 * bending / EI + 1e4 * shear / s.ShearStiffness);
            }
            const TCalculateSectionSpan& span = s.Spans[i];
            EXPECT_NEAR(span.ShearLineBending + span.ShearDeflection, largest, 1e-4 * largest) << i;
        }
    }
}

// A joist of 3.6 m with a balcony of 1.5 m, bearing given, strict: the back span's bottom flange is
// compressed from the zero of the least moment (1.031 m) to the balcony's support (3.6 m) by the support
// moment -416.25 kgf·m, held only at the ends of the zone.
TEST(BackSpan, ItsHoggingZoneIsCheckedAlways) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    for (const bool strict : {false, true}) {
        SCOPED_TRACE(strict);
        FormState form = WorkedForm();
        form.CBBeamSet = "Набор 1";
        form.CBBeamMarka = "Б240";
        form.LESpanA = "3.6";
        form.LEOverhangRight = "1.5";
        form.LETempLoadValue = "200";
        form.CBStrict = strict;
        form.LEBearing = "0.09";
        const CheckResult result = Checked(form, catalog);
        const std::vector<const SummaryRow*> zones = RowsOf(result, SummaryCheck::SpanBottomFlange);
        ASSERT_EQ(zones.size(), 1u);
        const SummaryRow& row = *zones[0];
        ASSERT_TRUE(row.Zone.has_value());
        EXPECT_EQ(row.Zone->Span, 0u);
        EXPECT_NEAR(row.Zone->From, 1031, 1);
        EXPECT_EQ(row.Zone->To, 3600);
        EXPECT_EQ(ShortCheckName(row.Check), "Сжатый нижний пояс, пролет");
        EXPECT_EQ(FullPartLabel(row), "Пролет А");
        const HoggingZoneRecord& record = result.Section.SpanBottomFlange.at(0);
        EXPECT_NEAR(record.RestraintSpacing, (3600 - row.Zone->From) / 1000.0, 1e-12);
        EXPECT_NEAR(record.Moment, 416.25, 1e-6);
        // λ = 1000 · 2.569 / (0.29 · 45) = 196.9 > 70: φ = 3000 / λ², and the flange fails at 416.25 kgf·m.
        const double lambda = 1000.0 * record.RestraintSpacing / (0.29 * 45.0);
        EXPECT_NEAR(record.StabilityStress,
                    1e4 * 416.25 / (3000.0 / (lambda * lambda) * result.Section.SectionModulus), 1e-9);
        EXPECT_EQ(row.State, VerdictState::Fail);
        EXPECT_FALSE(result.Passed);
        // The rows of the spans' zones follow the spans' and come before the overhang's.
        const auto at = [&](SummaryCheck check) {
            return std::find_if(result.Rows.begin(), result.Rows.end(),
                                [check](const SummaryRow& r) { return r.Check == check; }) -
                   result.Rows.begin();
        };
        EXPECT_LT(at(SummaryCheck::Stability), at(SummaryCheck::SpanBottomFlange));
        EXPECT_LT(at(SummaryCheck::SpanBottomFlange), at(SummaryCheck::OverhangBottomFlange));
    }
}

// A balcony of 1.5 m behind a back span of 2.7 m lifts the beam off its far support: the row "Отрыв от опоры"
// (not checked: anchoring is not the beam's) after the bearing rows, and the note with the anchor's force.
TEST(Uplift, ASupportTheBeamLiftsOffHasItsRowAndNote) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    FormState form = WorkedForm();
    form.CBBeamSet = "Набор 1";
    form.CBBeamMarka = "Б240";
    form.LESpanA = "2.7";
    form.LEOverhangRight = "1.5";
    form.LETempLoadValue = "200";
    form.LEBearing = "0.09";
    const CheckResult result = Checked(form, catalog);
    ASSERT_EQ(result.Reactions.size(), 2u);
    const ReactionRow& far = result.Reactions[0];
    EXPECT_NEAR(far.Least, -32.6667, 1e-4);
    EXPECT_EQ(far.LeastFrom, (LeastCombination{2, true}));
    EXPECT_EQ(far.LeastPattern, std::nullopt) << "no arrangements listed";
    EXPECT_GT(far.Design, 0.0) << "the largest reaction presses";
    EXPECT_EQ(far.Vertical, std::nullopt) << "a horizontal beam";
    const std::vector<const SummaryRow*> uplift = RowsOf(result, SummaryCheck::Uplift);
    ASSERT_EQ(uplift.size(), 1u);
    EXPECT_EQ(uplift[0]->Support, 1);
    EXPECT_NEAR(uplift[0]->Acting, 32.6667, 1e-4);
    EXPECT_EQ(uplift[0]->Limit, std::nullopt);
    EXPECT_EQ(uplift[0]->State, VerdictState::NotChecked);
    EXPECT_EQ(uplift[0]->Unit, "кгс");
    EXPECT_EQ(&result.Rows.back(), uplift[0]) << "after the bearing rows";
    EXPECT_EQ(result.Rows[result.Rows.size() - 2].Check, SummaryCheck::Bearing);
    // Its bearing takes the largest reaction, as before.
    EXPECT_EQ(result.Bearing[0].Reaction, far.Design);
    const EngineeringNote* note = FindNote(result, NoteKind::Uplift);
    ASSERT_NE(note, nullptr);
    EXPECT_NE(note->Text.find("опора 1 — наименьшая расчетная реакция -32.67 кгс"), std::string::npos)
        << note->Text;
    EXPECT_NE(note->Text.find("γf = 0.9"), std::string::npos) << note->Text;
    EXPECT_NE(note->Text.find("отрывающее усилие 32.67 кгс"), std::string::npos) << note->Text;
    EXPECT_FALSE(note->VerdictChanges);
    // The uplift note closes the notes of the beam; only those of posts and the web follow it.
    const auto at = std::find_if(result.Notes.begin(), result.Notes.end(),
                                 [](const EngineeringNote& n) { return n.Kind == NoteKind::Uplift; });
    for (auto after = at + 1; after != result.Notes.end(); ++after) {
        EXPECT_TRUE(after->Kind == NoteKind::PointBearing || after->Kind == NoteKind::Stiffeners ||
                    after->Kind == NoteKind::WebBearing)
            << after->Text;
    }

    // With the arrangements listed, the reaction and the row name the arrangement of the least value.
    form.CBLiveLoadPatterns = true;
    const CheckResult arranged = Checked(form, catalog);
    EXPECT_EQ(arranged.Reactions[0].LeastPattern, 2u);
    EXPECT_EQ(RowsOf(arranged, SummaryCheck::Uplift).at(0)->Arrangement, 2u);
}

// A beam under net uplift: two spans of 3 m, 100 + 150 kgf/m² and -400 kgf/m over the whole beam. Every
// reaction lifts, and the bottom flange is compressed from each end support with nothing holding it: those
// zones touch no intermediate support, so they are checked, and fail. In span A beyond 3l/4 = 2.25 m, where
// the lifting load's own moment sags, the least moment takes it at 0.9 as A's area load (sagging up to 7l/8),
// and B's permanent and live loads, which hog A, whole: M(x) = x · (0.9 · 100 · (7l/16 - x/2) - 0.9 · 400 ·
// (3l/8 - x/2) - (1.1 · 100 + 1.3 · 150) · l/16), zero at x = 344.0625 / 135 = 2.549 m.
TEST(Uplift, ABeamUnderNetUpliftFailsItsCompressedFlange) {
    const SectionCatalog catalog = samples::WorkedCatalog();
    FormState form = WorkedForm();
    form.CBBeamSet = "Набор 1";
    form.CBBeamMarka = "Б240";
    form.SpanCount = 2;
    form.LESpanA = form.LESpanB = "3";
    ExtraLoadForm lift;
    lift.Type = ExtraLoadType::Line;
    lift.From = "0";
    lift.To = "6";
    lift.Permanent = "-400";
    form.ExtraLoads = {lift};
    const CheckResult result = Checked(form, catalog);
    EXPECT_EQ(RowsOf(result, SummaryCheck::Uplift).size(), 3u);
    const std::vector<const SummaryRow*> zones = RowsOf(result, SummaryCheck::SpanBottomFlange);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0]->Zone->From, 0);
    EXPECT_NEAR(zones[0]->Zone->To, 344.0625 / 135.0 * 1000.0, 1.0);
    EXPECT_EQ(zones[1]->Zone->To, 6000);
    EXPECT_EQ(zones[0]->State, VerdictState::Fail);
    EXPECT_FALSE(result.Passed);
}

// The supports are numbered from 1 at the left everywhere: the bottom flange over the intermediate supports
// of three spans is over supports 2 and 3, as their reactions and bearings are.
TEST(Supports, NumberedFromTheLeftInEveryRow) {
    const SectionCatalog catalog = samples::TypicalFloorCatalog();
    FormState form = samples::TypicalFloor(catalog);
    form.SpanCount = 3;
    form.LESpanC = "4.8";
    form.LEBottomFixingLength = "1";
    form.LEBearing = "0.09";
    const CheckResult result = Checked(form, catalog);
    ASSERT_EQ(result.Section.BottomFlange.size(), 2u);
    EXPECT_EQ(result.Section.BottomFlange[0].Support, 2);
    EXPECT_EQ(result.Section.BottomFlange[1].Support, 3);
    const std::vector<const SummaryRow*> flange = RowsOf(result, SummaryCheck::BottomFlange);
    ASSERT_EQ(flange.size(), 2u);
    EXPECT_EQ(flange[0]->Support, 2);
    EXPECT_EQ(FullPartLabel(*flange[0]), "Опора 2");
    EXPECT_EQ(ShortPartLabel(*flange[1]), "Оп. 3");
    const std::vector<const SummaryRow*> bearing = RowsOf(result, SummaryCheck::Bearing);
    ASSERT_EQ(bearing.size(), 4u);
    EXPECT_EQ(bearing[1]->Support, 2);
    EXPECT_EQ(result.Reactions[1].Support, 2);
}

// An inclined beam's reactions are normal to its axis; the vertical component stands beside them.
TEST(Reactions, AnInclinedBeamGivesTheVerticalComponent) {
    const SectionCatalog catalog = RafterCatalog();
    const CheckResult result = Checked(Rafter(catalog), catalog);
    for (const ReactionRow& row : result.Reactions) {
        ASSERT_TRUE(row.Vertical.has_value());
        EXPECT_NEAR(*row.Vertical, row.Design / std::cos(30.0 * std::acos(-1.0) / 180.0), 1e-9);
    }
}

}  // namespace balka
