// The parts of the check report a reviewer asks for: the support reactions, the bearing on the supports,
// the strict reading and the engineering notes, on a typical floor: two spans of 4.8 m, beams at 0.6 m,
// permanent 150 kgf/m² (γf 1.1), live 200 kgf/m² (γf 1.2, Kd 0.35), an LVL section 58 mm wide.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "common/number_format.h"
#include "design/check_result.h"
#include "report/check/parts.h"
#include "report/check_report.h"
#include "tests/report/report_fixtures.h"
#include "tests/support/sample_forms.h"

namespace balka {

namespace {

using reporttest::Count;
using reporttest::SectionText;
using reporttest::TableRows;

constexpr char kComma = ',';

SectionCatalog Catalog() {
    return samples::TypicalFloorCatalog();
}

FormState TypicalFloor(const SectionCatalog& catalog) {
    return samples::TypicalFloor(catalog, kComma);
}

std::string Number(double x) {
    return FormatNumber(x, kComma);
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The check of a form as "Проверка" computes it, notes included, and its report.
struct Checked {
    TempFolder Folder;
    frm::fakes::FakePictureServices Services;
    CheckResult Result;
    CheckReport Report;
    int FormulaCounter = 0;

    explicit Checked(const FormState& form, const SectionCatalog& catalog = Catalog()) {
        DesignInput input;
        Outcome<CheckResult> outcome = CalculateCheck(form, kComma, catalog, input);
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            ADD_FAILURE() << refusal->Message;
            return;
        }
        Result = std::get<CheckResult>(std::move(outcome));
        Write(form);
    }

    const std::string& Write(const FormState& form) {
        Report = WriteCheckReport(form, Result, kComma, Folder.Path(), FormulaCounter, Services);
        return Report.Document;
    }

    bool HasFormula(const std::string& markup) const {
        for (const std::string& formula : Report.Formulas) {
            if (formula == markup) {
                return true;
            }
        }
        return false;
    }

    bool HasFormulaStarting(const std::string& start) const {
        for (const std::string& formula : Report.Formulas) {
            if (formula.starts_with(start)) {
                return true;
            }
        }
        return false;
    }
};

// q = (150·1.1 + 200·1.2)·0.6 = 243 kgf/m design and 210 kgf/m normative: 3/8, 10/8 and 3/8 of q·L. The least
// reactions: with the live load on one span and the other relieved (0.9·150·0.6 = 81 kgf/m) the support
// moment is -(81 + 243)·4.8²/16 = -466.56 kgf·m, the end support of the relieved span 81·2.4 - 466.56/4.8
// = 97.2 kgf, the middle 10/16·(81 + 243)·4.8 = 972 kgf.
TEST(CheckReportReactions, TableUnderTheForcesTable) {
    const Checked c(TypicalFloor(Catalog()));
    const std::string& html = c.Report.Document;
    const std::size_t forces = html.find("Внутренние усилия в сечениях балки");
    const std::size_t reactions = html.find("Опорные реакции");
    const std::size_t diagrams = html.find("<h4 align=\"left\">Эпюры</h4>");
    ASSERT_NE(reactions, std::string::npos);
    EXPECT_LT(forces, reactions);
    EXPECT_LT(reactions, diagrams);

    const std::vector<std::string> rows = TableRows(html, "Опорные реакции");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(Has(rows[0], "Загружение"));
    EXPECT_TRUE(Has(rows[0], "R<font size=\"-2\"> р,min</font>, кгс")) << rows[0];
    EXPECT_FALSE(Has(rows[0], "р,в")) << "a horizontal beam has no vertical component apart";
    const char* const expected[][5] = {
        {"Опора 1", "0", "437,4", "378", "97,2"},
        // No live load anywhere, the permanent load at 0.9.
        {"Опора 2", "4,8", "1458", "1260", "486"},
        {"Опора 3", "9,6", "437,4", "378", "97,2"},
    };
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::string> cells = reporttest::Between(rows[k + 1], ">", "</td>");
        ASSERT_EQ(cells.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(cells[i], expected[k][i]);
        }
    }
}

// With the live load arranged, each design reaction names its arrangement: the ends the live load on their
// own span, the middle on both.
TEST(CheckReportReactions, NamesTheArrangementOfEachDesignValue) {
    FormState form = TypicalFloor(Catalog());
    form.CBLiveLoadPatterns = true;
    const Checked c(form);
    const std::vector<std::string> rows = TableRows(c.Report.Document, "Опорные реакции");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(Has(rows[0], "Загружение"));
    const double g = 150.0 * 1.1 * 0.6;
    const double p = 200.0 * 1.2 * 0.6;
    const std::string end = Number((0.375 * g + 0.4375 * p) * 4.8);
    EXPECT_TRUE(Has(rows[1], ">" + end + "</td>")) << rows[1];
    EXPECT_TRUE(rows[1].ends_with(">А</td>")) << rows[1];
    EXPECT_TRUE(rows[2].ends_with(">все</td>")) << rows[2];
    EXPECT_TRUE(rows[3].ends_with(">Б</td>")) << rows[3];
}

// Without a bearing length: the resistance with its source and the length each support needs, no check and
// no row in the conclusion's table.
TEST(CheckReportBearing, RequiredLengthsWithoutALength) {
    const Checked c(TypicalFloor(Catalog()));
    const std::string section = SectionText(c.Report.Document, "Опирание балки на опоры");
    ASSERT_FALSE(section.empty());
    EXPECT_TRUE(Has(section,
                    "СП 64.13330.2011, табл. 3, п. 4а &mdash; местное смятие поперек волокон в "
                    "опорных частях конструкций"));
    const BearingRecord& middle = c.Result.Bearing.at(1);
    const DesignInput& in = c.Result.Input;
    EXPECT_TRUE(
        c.HasFormula("R$sub${см.90}=R$sub${см.90,н}*m$sub${в}*m$sub${т}*m$sub${д,1}*m$sub${о}*m$sub${"
                     "а}/&gamma&$sub${н(сс)}=3*" +
                     Number(in.Mv) + "*" + Number(in.Mt) + "*" + Number(in.Md1) + "*" + Number(in.Mo) + "*" +
                     Number(in.Ma) + "/" + Number(in.GammaCC) + "=" + Number(middle.Resistance) + " МПа"));
    EXPECT_TRUE(c.HasFormula("l$sub${тр}=$frac${N}{b*R$sub${см.90}}=$frac${$squarebrace${10}*1458}{58*" +
                             Number(middle.Resistance) + "}=" + Number(middle.RequiredLength) + " мм"));
    EXPECT_EQ(Count(section, "<b>Опора "), 3u);
    EXPECT_FALSE(c.HasFormulaStarting("$frac${N}{b*l}"));
    EXPECT_TRUE(Has(section, "Длина опирания не задана"));
    const std::string conclusion = c.Report.Document.substr(c.Report.Document.find("3 Заключение"));
    EXPECT_FALSE(Has(conclusion, "Смятие пояса на опоре"));
}

// A length given at every support: each is checked, and the conclusion's table has a row per support.
TEST(CheckReportBearing, ChecksAGivenLengthAtEverySupport) {
    FormState form = TypicalFloor(Catalog());
    form.LEBearing = "0,09";
    const Checked c(form);
    const std::string section = SectionText(c.Report.Document, "Опирание балки на опоры");
    EXPECT_TRUE(c.HasFormula("$frac${N}{b*l}$le$R$sub${см.90}"));
    const BearingRecord& middle = c.Result.Bearing.at(1);
    ASSERT_TRUE(middle.Stress);
    EXPECT_TRUE(
        c.HasFormula("$frac${N}{b*l}=$frac${$squarebrace${10}*1458}{58*90}=" + Number(*middle.Stress) +
                     " МПа" + ComparisonSign(*middle.Stress, middle.Resistance) +
                     "R$sub${см.90}=" + Number(middle.Resistance) + " МПа"));
    const std::size_t verdicts =
        Count(section, "Условие выполняется, значит прочность нижнего пояса на смятие на опоре обеспечена.") +
        Count(section,
              "Условие не выполняется, значит прочность нижнего пояса на смятие на опоре не "
              "обеспечена.");
    EXPECT_EQ(verdicts, 3u);
    EXPECT_EQ(Count(section, "Использование "), 3u);

    const std::vector<std::string> rows = TableRows(c.Report.Document, "Обобщенные данные");
    std::vector<std::string> bearing;
    for (const std::string& row : rows) {
        if (Has(row, ">Опора ") && Has(row, "МПа")) {
            bearing.push_back(row);
        }
    }
    ASSERT_EQ(bearing.size(), 3u);
    EXPECT_TRUE(Has(bearing[0], "Смятие пояса на опоре</td>"));
    EXPECT_TRUE(Has(bearing[0], "rowspan=\"3\""));
    EXPECT_TRUE(Has(bearing[1], ">Опора 2</td><td align=\"center\">МПа</td><td align=\"center\">" +
                                    Number(*middle.Stress) + "</td>"));
}

// The strict reading is named in "Прочее" with what it changes, and each formula it changes shows its
// factor or lever; a design without it keeps the formulas of today.
TEST(CheckReportStrict, NamedInChapterOneAndShownInTheFormulas) {
    FormState form = TypicalFloor(Catalog());
    const Checked plain(form);
    form.CBStrict = true;
    const Checked strict(form);
    const TCalculateSection& s = strict.Result.Section;
    const DesignInput& in = strict.Result.Input;

    const std::string other = SectionText(strict.Report.Document, "Прочее");
    EXPECT_TRUE(Has(other,
                    "Расчет выполнен в строгом прочтении норм: временная нагрузка рассмотрена в "
                    "невыгодных загружениях"));
    EXPECT_TRUE(Has(other, "длине зоны отрицательных моментов у опоры"));
    EXPECT_TRUE(Has(other, "опирание балки на опоры (длина опирания не задана"));
    EXPECT_FALSE(Has(SectionText(plain.Report.Document, "Прочее"), "строгом прочтении"));

    EXPECT_TRUE(strict.HasFormula(
        "R$sub${кл,ср}=R$sub${кл,ср,н}*m$sub${в}*m$sub${т}*m$sub${д,1}=" + Number(s.RglueNorm) + "*" +
        Number(in.Mv) + "*" + Number(in.Mt) + "*" + Number(in.Md1) + "=" + Number(s.Rglue) + " МПа"));
    EXPECT_TRUE(
        plain.HasFormula("R$sub${кл,ср}=R$sub${кл,ср,н}=" + Number(plain.Result.Section.Rglue) + " МПа"));

    EXPECT_TRUE(strict.HasFormula("$frac${M$sub${max}*(h$sub${ст}/2+a)}{I$sub${пр.ст}}$le$R$sub${и}"));
    EXPECT_TRUE(strict.HasFormulaStarting(
        "$frac${M$sub${max}*(h$sub${ст}/2+a)}{I$sub${пр.ст}}=$frac${$"
        "squarebrace${10$sup${4}}*" +
        Number(in.MaxMoment) + "*(" + Number(s.WebHeight) + "/2+" + Number(s.GrooveDepth) + ")}"));
    EXPECT_TRUE(plain.HasFormula("$frac${M$sub${max}*(h$sub${ст}/2)}{I$sub${пр.ст}}$le$R$sub${и}"));

    // The bottom flange over the middle support, held only there: l_p is the hogging zone beside it, in the
    // arrangement that governs the row.
    const SummaryRow* row = nullptr;
    for (const SummaryRow& r : strict.Result.Rows) {
        row = r.Check == SummaryCheck::BottomFlange ? &r : row;
    }
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->Arrangement);
    const LoadArrangement& governing = strict.Result.Arrangements.at(*row->Arrangement);
    ASSERT_EQ(governing.Section.BottomFlange.size(), 1u);
    ASSERT_EQ(governing.Input.HoggingZones.size(), 1u);
    const double zone = governing.Input.HoggingZones[0];
    EXPECT_EQ(governing.Section.BottomFlange[0].RestraintSpacing, zone);
    const std::string flange = SectionText(
        strict.Report.Document, "Проверка устойчивости сжатого нижнего пояса на промежуточных опорах");
    EXPECT_TRUE(Has(flange, "Расстояние между точками его раскрепления из плоскости не задано"));
    EXPECT_TRUE(Has(flange, "Длина зоны отрицательных моментов у опоры l<font size=\"-2\"> p</font> = " +
                                Number(zone) + " м."));
    EXPECT_TRUE(SectionText(plain.Report.Document, "сжатого нижнего пояса на промежуточных опорах").empty());

    // The zone is that of the least moment, the same in every arrangement (2.4 m, where every span loaded
    // gives 1.2 m): the bottom flange fails over it, and the conclusion says so.
    EXPECT_EQ(zone, strict.Result.Input.HoggingZones.at(0));
    EXPECT_NEAR(zone, 2.4, 0.0015);
    ASSERT_FALSE(strict.Result.Passed);
    EXPECT_TRUE(
        Has(strict.Report.Document,
            "<h2 align=\"center\">3 Заключение</h2>Балка не проходит по одной или нескольким проверкам."));

    // Strict without a bearing length: the rows are there, not checked.
    const std::string conclusion = strict.Report.Document.substr(strict.Report.Document.find("3 Заключение"));
    EXPECT_TRUE(Has(conclusion, "Смятие нижнего пояса на опорах не проверено"));
    std::size_t notChecked = 0;
    for (const std::string& row : TableRows(conclusion, "Обобщенные данные")) {
        if (Has(row, ">Опора ") && Has(row, "<td align=\"center\">-</td>") &&
            Has(row, ">не проверено</td>")) {
            ++notChecked;
        }
    }
    EXPECT_EQ(notChecked, 3u);
}

TEST(CheckReportDeflection, NamesItsLoadCombination) {
    const Checked c(TypicalFloor(Catalog()));
    EXPECT_TRUE(Has(SectionText(c.Report.Document, "Проверка по прогибам"),
                    "нормативная постоянная нагрузка и длительная часть временной нагрузки"));
}

// Every note's text in "Замечания", escaped; one that changes the verdict in bold and marked so; no
// section without notes.
TEST(CheckReportNotes, ListsEveryNoteAndMarksTheVerdictChangingOnes) {
    Checked c(TypicalFloor(Catalog()));
    // The typical floor has no bearing length: its note lists what each support needs.
    const std::string computed = SectionText(c.Report.Document, "Замечания");
    ASSERT_FALSE(computed.empty());
    EXPECT_TRUE(Has(computed, "Длина опирания не задана; требуемая длина опирания: опора 1"));
    const std::size_t notes = c.Report.Document.find("Замечания</h3>");
    EXPECT_LT(c.Report.Document.find("Опирание балки на опоры"), notes);
    EXPECT_LT(notes, c.Report.Document.find("3 Заключение"));

    const FormState form = TypicalFloor(Catalog());
    c.Result.Notes = {{NoteKind::PermanentYfLow, "Коэффициент γf = 1 < 1,05.", false},
                      {NoteKind::GlueFactors, "Использование клеевого шва 104 % вместо 93 %.", true}};
    const std::string section = SectionText(c.Write(form), "Замечания");
    EXPECT_TRUE(Has(section, "замечания, выделенные жирным шрифтом, меняют вывод расчета"));
    EXPECT_TRUE(Has(section, "<td>Коэффициент γf = 1 &lt; 1,05.</td>"));
    EXPECT_TRUE(Has(section, "<td><b>Использование клеевого шва 104 % вместо 93 %. (меняет вывод)</b></td>"));
    EXPECT_EQ(Count(section, "меняет вывод"), 1u);

    c.Result.Notes.clear();
    EXPECT_TRUE(SectionText(c.Write(form), "Замечания").empty());
}

// The conclusion says the verdict as computed and, where notes change it, which of them.
TEST(CheckReportNotes, TheConclusionNamesTheNotesThatChangeItsVerdict) {
    // The bottom flange held every 1 m: no note changes the verdict.
    FormState held = TypicalFloor(Catalog());
    held.LEBottomFixingLength = "1";
    Checked c(held);
    ASSERT_TRUE(c.Result.Passed);
    ASSERT_TRUE(c.Result.VerdictChangingNotes.empty());
    const FormState form = TypicalFloor(Catalog());
    EXPECT_TRUE(Has(SectionText(c.Report.Document, "Заключение"),
                    "Прочность и жесткость балки обеспечена по всем проверкам, которые проводились в рамках "
                    "расчета.<br>"));

    FormState class3 = form;
    class3.CBKlasExpIndex = 2;
    Checked changed(class3);
    ASSERT_TRUE(changed.Result.Passed);
    ASSERT_EQ(changed.Result.VerdictChangingNotes.size(), 2u);
    const std::string conclusion = SectionText(changed.Report.Document, "Заключение");
    EXPECT_TRUE(
        Has(conclusion, "Прочность и жесткость балки обеспечена по выполненным проверкам; замечания " +
                            NoteNumberList(changed.Result.VerdictChangingNotes) +
                            " меняют этот вывод: с более строгим значением, которое в них названо, не "
                            "выполняется проверка, выполненная в расчете.<br>"))
        << conclusion;
    EXPECT_FALSE(Has(conclusion, "обеспечена по всем проверкам"));

    changed.Result.VerdictChangingNotes = {1};
    changed.Result.Passed = false;
    EXPECT_TRUE(
        Has(SectionText(changed.Write(class3), "Заключение"),
            "Балка не проходит по одной или нескольким проверкам; замечание 1 добавляет к ним проверки, "
            "которые не выполняются с более строгим значением, названным в нем.<br>"));
}

}  // namespace

}  // namespace balka
