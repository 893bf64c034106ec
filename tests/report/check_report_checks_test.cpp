// The check sections, the conclusion and the summary table of the check report.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "design/summary_rows.h"
#include "report_fixtures.h"

namespace balka {

namespace {

using reporttest::Count;
using reporttest::SectionText;
using reporttest::TableRows;
using reporttest::WrittenReport;

// True when part occurs anywhere in text; the tests use it wherever a phrase's position inside a
// section does not matter.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// One row per check: Check only labels failure messages, Title is what SectionText searches for,
// Set writes the verdict into the report before it is written, and exactly one of Passed and
// Failed must then appear.
struct VerdictCase {
    const char* Check;
    const char* Title;  // of the section that holds the sentence
    // Takes the wanted verdict and stores it in whichever field the check reads, which for some
    // checks is not a plain "passed" flag.
    std::function<void(WrittenReport&, bool)> Set;
    const char* Passed;
    const char* Failed;
};

// The sentence after each check follows its stored verdict, not the numbers.
TEST(CheckReportVerdicts, SentenceFollowsTheStoredVerdict) {
    // For web stability the stored field is a need, not a pass, so Set stores !ok, and a passing
    // web reads "condition not met" while a failing one asks for stiffening ribs.
    const std::vector<VerdictCase> cases{
        {"tension", "Проверка прочности растянутого пояса балки",
         [](WrittenReport& w, bool ok) { w.Section.TensionPassed = ok; },
         "Условие выполняется, значит прочность растянутого пояса балки обеспечена.<br>",
         "Условие не выполняется, значит прочность растянутого пояса балки не обеспечена.<br>"},
        {"stability", "Проверка устойчивости плоской формы деформирования",
         [](WrittenReport& w, bool ok) { w.Section.Spans[0].StabilityPassed = ok; },
         "Условие выполняется, значит устойчивость плоской формы деформирования обеспечена.<br>",
         "Условие не выполняется, значит устойчивость плоской формы деформирования не обеспечена.<br>"},
        {"web shear", "Проверка прочности стенки на срез",
         [](WrittenReport& w, bool ok) { w.Section.WebShearPassed = ok; },
         "Условие выполняется, значит прочность стенки на срез обеспечена.<br>",
         "Условие не выполняется, значит прочность стенки на срез не обеспечена.<br>"},
        {"web bending", "Проверка прочности стенки на изгиб",
         [](WrittenReport& w, bool ok) { w.Section.WebBendingPassed = ok; },
         "Условие выполняется, значит прочность стенки на изгиб обеспечена.<br>",
         "Условие не выполняется, значит прочность стенки на изгиб не обеспечена.<br>"},
        {"glue", "Проверка прочности клеевого соединения полки со стенкой",
         [](WrittenReport& w, bool ok) { w.Section.GluePassed = ok; },
         "Условие выполняется, значит прочность клеевого соединения полки со стенкой обеспечена.<br>",
         "Условие не выполняется, значит прочность клеевого соединения полки со стенкой не обеспечена.<br>"},
        {"deflection", "Проверка по прогибам",
         [](WrittenReport& w, bool ok) { w.Section.Spans[0].DeflectionPassed = ok; },
         "Расчетный прогиб меньше предельно-допустимого, значит жесткость балки достаточна.<br>",
         "Расчетный прогиб больше предельно-допустимого, значит жесткость балки недостаточна.<br>"},
        {"vibration", "Проверка по зыбкости",
         [](WrittenReport& w, bool ok) { w.Section.Spans[0].VibrationPassed = ok; },
         "Расчетный прогиб меньше предельно-допустимого, значит балка по зыбкости проходит.<br>",
         "Расчетный прогиб больше предельно-допустимого, значит балка по зыбкости не проходит.<br>"},
        {"web stability", "Проверка стенки на устойчивость",
         [](WrittenReport& w, bool ok) { w.Section.WebStabilityNeeded = !ok; },
         "Условие не выполняется, значит устойчивость стенки обеспечена.<br>",
         "Условие выполняется, значит стенку нужно укреплять ребрами и проверять по условию 53 [1]:<br><br>"},
        {"conclusion", "3 Заключение", [](WrittenReport& w, bool ok) { w.Section.AllPassed = ok; },
         "Прочность и жесткость балки обеспечена по всем проверкам, которые проводились в рамках "
         "расчета.<br>",
         "Балка не проходит по одной или нескольким проверкам.<br>"},
    };
    const FormState form = reporttest::Unrestrained(reporttest::BeamForm(1, false));
    WrittenReport written(form);
    // Both preconditions must hold, or the stability and vibration sections would be single
    // sentences and those cases would fail for a reason unrelated to the verdict.
    ASSERT_TRUE(written.Input.VibrationCheck);
    ASSERT_TRUE(written.Section.Spans[0].StabilityNeeded);
    for (const VerdictCase& c : cases) {
        for (bool ok : {true, false}) {
            // A fresh report per case and per verdict, so a verdict set by an earlier case cannot
            // reach the section under test.
            WrittenReport w(form);
            // The verdict is overwritten after the numbers were computed and before Write, so the
            // sentence can only follow the stored flag.
            c.Set(w, ok);
            const std::string section = SectionText(w.Write(form), c.Title);
            // Both directions are checked: the passing sentence appears exactly when ok, the
            // failing one exactly when not.
            EXPECT_EQ(Has(section, c.Passed), ok) << c.Check << (ok ? " passed" : " failed");
            EXPECT_EQ(Has(section, c.Failed), !ok) << c.Check << (ok ? " passed" : " failed");
        }
    }
}

TEST(CheckReportVerdicts, ComparisonSignComparesTheStoredValuesExactly) {
    const FormState form = reporttest::Unrestrained(reporttest::BeamForm(1, false));
    WrittenReport w(form);
    // The sign is compared against this stored Rc, not against a recomputed resistance.
    const double rc = w.Section.Rc;
    // Stores the given stress, rewrites the report and returns the first formula with the
    // stability prefix, or an empty string, which then fails every Has.
    const auto stabilityFormula = [&](double stress) {
        w.Section.Spans[0].StabilityStress = stress;
        // The same report is written again each time, so Formulas is read after the latest write.
        w.Write(form);
        for (const std::string& f : w.Report.Formulas) {
            if (f.starts_with("$frac${M$sub${max}}{&phi&$sub${y}*W$sub${пр,п}}=")) {
                return f;
            }
        }
        return std::string();
    };
    EXPECT_TRUE(Has(stabilityFormula(rc), "МПа=R$sub${c}="));
    // rc·(1 + 1e-15) differs from rc by a relative step larger than double precision, so ">" shows
    // that no tolerance is applied here.
    EXPECT_TRUE(Has(stabilityFormula(rc * (1 + 1e-15)), "МПа>R$sub${c}="));
    EXPECT_TRUE(Has(stabilityFormula(rc / 2), "МПа<R$sub${c}="));

    // The web slenderness counts as 50 within 1e-9.
    const auto slendernessFormula = [&](double slenderness) {
        // Same pattern for the web slenderness: the fraction text comes from the form, the
        // compared value from the stored field.
        w.Section.WebSlenderness = slenderness;
        w.Write(form);
        for (const std::string& f : w.Report.Formulas) {
            if (f.starts_with("$frac${150}{9}=")) {
                return f;
            }
        }
        return std::string();
    };
    // 50 + 1e-10 is within 1e-9 of 50, so the sign is "=="; 50.001 also prints as 50 yet gets ">",
    // so the sign follows the value, not its rounded text; 16.67 prints with a decimal comma.
    EXPECT_EQ(slendernessFormula(50.0 + 1e-10), "$frac${150}{9}=50==50");
    EXPECT_EQ(slendernessFormula(50.001), "$frac${150}{9}=50>50");
    EXPECT_EQ(slendernessFormula(16.67), "$frac${150}{9}=16,67<50");
}

TEST(CheckReportStability, ContinuousRestraintIsOneSentence) {
    // The default form restrains the compressed flange continuously, as the next tests show by
    // switching that off.
    const FormState form = reporttest::BeamForm(3, false);
    WrittenReport w(form);
    const std::string stability = SectionText(w.Write(form), "Проверка устойчивости плоской формы");
    // Exact match: the section from its title to its end is the heading tail and one sentence,
    // with no formulas.
    EXPECT_EQ(
        stability,
        "Проверка устойчивости плоской формы деформирования</h3>Так как сжатый пояс балки имеет сплошное "
        "раскрепление из плоскости, устойчивость плоской формы деформирования обеспечена.<br>");
}

TEST(CheckReportStability, RestraintDistanceAndFormulaBySpan) {
    // Spans of 6, 4 and 3 m held every 4 m: only the span shorter than that takes its own length as l_p.
    FormState form = reporttest::BeamForm(3, false);
    // Point restraint replaces the continuous one; LEFixingLength is the spacing in metres,
    // written as the form's text.
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    form.LEFixingLength = "4";
    WrittenReport w(form);
    const std::string stability = SectionText(w.Write(form), "Проверка устойчивости плоской формы");
    // Only the 3 m span is shorter than 4 m; the 4 m span equals the spacing and keeps it.
    EXPECT_EQ(Count(stability, "Так как длина пролета"), 1u);
    EXPECT_TRUE(
        Has(stability,
            "<b>Пролет В.</b><br><br>Так как длина пролета (3 м) меньше заданного расстояния между точками "
            "раскрепления сжатого пояса (4 м), то в качестве расчетного расстояния между точками "
            "раскрепления принимаем длину пролета, l<font size=\"-2\"> p</font> = 3 м.<br><br>"));
    // Span Б is not shorter than the spacing, so it goes straight to condition 27 with no length
    // sentence.
    EXPECT_TRUE(Has(stability, "<b>Пролет Б.</b><br><br>Проверим условие 27 [1]"));
    EXPECT_EQ(Count(stability, "Проверка устойчивости из плоскости выполняется по условию 28 [1]"), 1u);
    // All three spans meet the condition, so each gets the full stability check.
    EXPECT_EQ(Count(stability, "Условие выполняется, значит проверка устойчивости необходима."), 3u);
    // λ of 4 m, 4 m and 3 m over 0.29·45 mm are all above 70.
    EXPECT_EQ(Count(stability, "вычислим по формуле 8 [1]"), 3u);
    EXPECT_FALSE(Has(stability, "Балка не имеет пролетного раскрепления"));
}

TEST(CheckReportStability, ShortRestraintSpacingNeedsNoCheck) {
    FormState form = reporttest::BeamForm(1, false);
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    // A decimal comma, as the form takes it; 0,3 m is short enough that condition 27 is not met
    // and no check follows.
    form.LEFixingLength = "0,3";
    WrittenReport w(form);
    const std::string stability = SectionText(w.Write(form), "Проверка устойчивости плоской формы");
    EXPECT_TRUE(Has(stability, "Условие не выполняется, значит проверка устойчивости не требуется.<br>"));
    EXPECT_FALSE(Has(stability, "Вычислим гибкость"));
    EXPECT_FALSE(Has(stability, "Так как длина пролета"));
    // Row 0 is the header and row 1 the tension flange, so row 2 is the first stability row.
    const std::vector<std::string> summary = TableRows(w.Report.Document, "Обобщенные данные");
    EXPECT_TRUE(Has(summary[2],
                    ">Устойчивость сжатого пояса</td><td align=\"center\" colspan=\"3\">проверка не "
                    "нужна</td><td align=\"center\">-</td><td align=\"center\">проходит</td>"))
        << summary[2];
}

TEST(CheckReportStability, ShortSlendernessUsesFormulaSeven) {
    FormState form = reporttest::BeamForm(1, false);
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    // λ = 900 / (0.29·45) = 900 / 13.05 ≈ 68.97, just under 70, so formula 7 is used instead of
    // formula 8.
    form.LEFixingLength = "0,9";
    WrittenReport w(form);
    const std::string stability = SectionText(w.Write(form), "Проверка устойчивости плоской формы");
    EXPECT_TRUE(
        Has(stability, " &lt; 70, коэффициент &phi;<font size=\"-2\"> y</font> вычислим по формуле 7 [1]"));
    EXPECT_FALSE(Has(stability, "Балка не имеет пролетного раскрепления"));
}

TEST(CheckReportStability, BottomFlangeOverEachSupportWhenItsRestraintIsGiven) {
    FormState form = reporttest::BeamForm(3, false);
    // Giving this spacing adds the bottom-flange section; the next assertions check it is numbered
    // 2.6 and that web shear moves to 2.7.
    form.LEBottomFixingLength = "1,5";
    WrittenReport w(form);
    // html refers to text held by w, so w must outlive it.
    const std::string& html = w.Write(form);
    const std::string bottom = SectionText(html, "Проверка устойчивости сжатого нижнего пояса");
    EXPECT_TRUE(Has(html,
                    "<h3 align=\"left\">2.6 Проверка устойчивости сжатого нижнего пояса на промежуточных "
                    "опорах</h3>"));
    EXPECT_TRUE(Has(html, "<h3 align=\"left\">2.7 Проверка прочности стенки на срез</h3>"));
    // Supports are numbered from 1 at the left end, so BottomFlange[0] belongs to support 2, the
    // first intermediate one; the moment prints with a decimal comma.
    EXPECT_TRUE(
        Has(bottom, "<b>Опора 2.</b><br><br>Изгибающий момент на опоре M<font size=\"-2\"> оп</font> = " +
                        FormatNumber(w.Section.BottomFlange[0].Moment, ',') + " кгс·м."));
    EXPECT_TRUE(Has(bottom, "<b>Опора 3.</b>")) << "the supports numbered from 1 at the left end";
    // λ = 1500 / (0.29·45) = 114.9 > 70 over both supports.
    EXPECT_EQ(Count(bottom, "вычислим по формуле 8 [1]"), 2u);
    // The expected sentence is picked from the stored verdict, so the test holds whichever way
    // support 2 comes out.
    const std::string verdict =
        w.Section.BottomFlange[0].StabilityPassed
            ? "Условие выполняется, значит устойчивость сжатого нижнего пояса на опоре обеспечена."
            : "Условие не выполняется, значит устойчивость сжатого нижнего пояса на опоре не "
              "обеспечена.";
    EXPECT_TRUE(Has(bottom, verdict));
    // One utilisation line per intermediate support, after each verdict.
    EXPECT_EQ(Count(bottom, "Использование "), 2u);
    // Counts formulas with the support-moment prefix; a three-span beam has two intermediate
    // supports, so two.
    std::size_t supportFormulas = 0;
    for (const std::string& f : w.Report.Formulas) {
        supportFormulas += f.starts_with("$frac${M$sub${оп}}{&phi&$sub${y}*W$sub${пр,п}}=") ? 1 : 0;
    }
    EXPECT_EQ(supportFormulas, 2u);
    EXPECT_TRUE(Has(html,
                    "Нижний пояс балки на промежуточных опорах раскреплен из плоскости. Расстояние между "
                    "точками раскрепления l<font size=\"-2\"> p</font> = 1,5 м.<br>"));
    const std::vector<std::string> summary = TableRows(html, "Обобщенные данные");
    ASSERT_EQ(summary.size(), 23u) << "the heading, 20 rows of three spans and two of the supports";
    // Rows 2 to 4 are the span stability rows, so the two support rows follow at 5 and 6, the
    // first spanning both.
    EXPECT_TRUE(
        Has(summary[5], "rowspan=\"2\">Устойчивость сжатого нижнего пояса</td><td align=\"center\">Опора 2"))
        << summary[5];
    EXPECT_TRUE(Has(summary[6], ">Опора 3</td>")) << summary[6];

    // Cleared spacing, new report: no text before the bearing section may contain the stem "нижн".
    form.LEBottomFixingLength = "";
    WrittenReport without(form);
    // Only the bearing on the supports, after the checks, speaks of the bottom flange then.
    const std::string withoutHtml = without.Write(form);
    const std::size_t bearing = withoutHtml.find("Опирание балки на опоры");
    ASSERT_NE(bearing, std::string::npos);
    EXPECT_FALSE(Has(withoutHtml.substr(0, bearing), "нижн"));
}

// Three spans of 6, 4 and 3 m with the live load arranged: chapter 1 lists the seven arrangements, each
// check names the one its numbers come from, the summary table has a column of them, and the diagrams of
// moments and shears are envelopes.
TEST(CheckReportArrangements, ListedNamedPerCheckAndInTheSummary) {
    FormState form = reporttest::BeamForm(3, false);
    // Turns on the unfavourable arrangements of the live load, which the report then lists and
    // names per check.
    form.CBLiveLoadPatterns = true;
    WrittenReport w(form);
    // Seven, as many as the non-empty sets of three spans; the list runs from all spans to the
    // pair Б and В.
    ASSERT_EQ(w.Arrangements.size(), 7u);
    const std::string& html = w.Write(form);
    EXPECT_TRUE(Has(html, "Учтено невыгодное расположение временной нагрузки"));
    EXPECT_TRUE(
        Has(html, "1) временная нагрузка на всех пролетах;<br>2) временная нагрузка на пролете А;<br>"));
    EXPECT_TRUE(Has(html, "7) временная нагрузка на пролетах Б и В.<br>"));
    const std::vector<SummaryRow> rows = GoverningSummaryRows(w.Arrangements);
    // The deflection of span A: its section names its arrangement and shows that arrangement's numbers.
    const SummaryRow* deflectionA = nullptr;
    // Keeps the last deflection row of part 0, span A; nullptr stays only if no such row exists.
    for (const SummaryRow& row : rows) {
        deflectionA = row.Check == SummaryCheck::Deflection && row.Part == 0 ? &row : deflectionA;
    }
    ASSERT_NE(deflectionA, nullptr);
    ASSERT_TRUE(deflectionA->Arrangement.has_value());
    // The row stores an index into Arrangements, set only when arrangements are on.
    const LoadArrangement& governing = w.Arrangements[*deflectionA->Arrangement];
    // Spans are numbered from 1 here, so {1, 2, 3} is the all-spans arrangement.
    EXPECT_NE(governing.LiveSpans, (std::vector<int>{1, 2, 3}))
        << "a partial arrangement deflects span A most";
    const std::string deflection = SectionText(html, "Проверка по прогибам");
    EXPECT_TRUE(Has(deflection, "<b>Пролет А.</b><br><br>Определяющее загружение: временная нагрузка " +
                                    ArrangementPlace(governing.LiveSpans, 3) + ".<br><br>"))
        << deflection;
    // f0 is read from the governing arrangement's own section, not from w.Section, proving the
    // section prints that arrangement's numbers.
    EXPECT_TRUE(Has(deflection, "f<font size=\"-2\"> 0</font> = " +
                                    FormatNumber(governing.Section.Spans[0].BendingDeflection, ',') +
                                    " мм."));
    // The tension check has one row, so its section names one arrangement.
    EXPECT_EQ(Count(SectionText(html, "Проверка прочности растянутого пояса"), "Определяющее загружение"),
              1u);

    const std::vector<std::string> summary = TableRows(html, "Обобщенные данные");
    EXPECT_TRUE(Has(summary[0], ">Загружение</td>")) << summary[0];
    // Row 1 of the table is the tension row, matching rows[0]; its last cell is the short name of
    // that arrangement.
    EXPECT_TRUE(summary[1].ends_with(
        "<td align=\"center\">" + ArrangementShortPlace(w.Arrangements[*rows[0].Arrangement].LiveSpans, 3) +
        "</td>"))
        << summary[1];
    EXPECT_TRUE(Has(html, "Огибающая эпюра изгибающих моментов M"));
    EXPECT_TRUE(Has(html, "Огибающая эпюра поперечных сил Q"));

    // Without the option none of it.
    form.CBLiveLoadPatterns = false;
    WrittenReport plain(form);
    const std::string& plainHtml = plain.Write(form);
    for (const char* text : {"Учтено невыгодное", "Определяющее загружение", ">Загружение<", "Огибающая"}) {
        EXPECT_FALSE(Has(plainHtml, text)) << text;
    }
}

TEST(CheckReportVibration, CategoryWithoutTheCheckIsOneSentence) {
    FormState form = reporttest::BeamForm(2, false);
    // With snow as the temporary load no category applies, so vibration reduces to one sentence.
    form.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
    WrittenReport w(form);
    const std::string html = w.Write(form);
    EXPECT_EQ(
        SectionText(html, "Проверка по зыбкости"),
        "Проверка по зыбкости</h3>Проверка производится согласно разделу Е.2.2 [2]. Категория, к которой "
        "относится заданная временная нагрузка, отсутствует в таблице Е.2 [2], значит проверку по зыбкости "
        "выполнять не требуется.<br>");
    const std::vector<std::string> summary = TableRows(html, "Обобщенные данные");
    // Two spans give two stability rows of the continuous restraint and two vibration rows, all
    // reading "not needed", dash, "passes".
    EXPECT_EQ(Count(html,
                    "colspan=\"3\">проверка не нужна</td><td align=\"center\">-</td><td "
                    "align=\"center\">проходит</td>"),
              4u)
        << "two continuous-restraint stability rows and two vibration rows";
}

struct PrincipalCase {
    const char* Name;
    int Spans;
    const char* SpanA;
    // Counts the sections; SummaryRows counts the summary-table rows marked "not verified".
    std::size_t Sections;  // principal-stress sections written out
    std::size_t SummaryRows;
};

// A section at both supports of every span, each named by its support and side; a beam shorter than 1 m has
// its rows but no sections written out.
TEST(CheckReportPrincipalStresses, SectionsBySpanCount) {
    // Two sections per span, one at each end; under 1 m no section is written out, yet the two
    // rows remain.
    const std::vector<PrincipalCase> cases{
        {"one span under 1 m", 1, "0,8", 0, 2},
        {"one span", 1, "6", 2, 2},
        {"two spans", 2, "6", 4, 4},
        {"three spans", 3, "6", 6, 6},
    };
    for (const PrincipalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FormState form = reporttest::BeamForm(c.Spans, false);
        // Only span A's length is changed; the other spans come from BeamForm.
        form.LESpanA = c.SpanA;
        WrittenReport w(form);
        const std::string html = w.Write(form);
        const std::string part = SectionText(html, "Проверка стенки на главные растягивающие напряжения");
        EXPECT_EQ(Has(part,
                      "Так как балка длиной меньше 1 м - проверку стенки на главные растягивающие "
                      "напряжения можно не производить.<br>"),
                  c.Sections == 0);
        EXPECT_EQ(Count(part, "Значение внутренних усилий: M = "), c.Sections);
        EXPECT_EQ(Count(part, "&deg; к волокнам.<br>"), c.Sections);
        // The sections sit at the supports, never 0,3 m away.
        EXPECT_FALSE(Has(part, "0,3 м от опоры"));
        if (c.Sections > 0) {
            EXPECT_TRUE(Has(part, "<b>Сечение 1: у опоры 1 справа (начало пролета А).</b><br><br>"));
            // The last section is at support Spans + 1, on its left; the span index is zero-based,
            // so Spans − 1 is the last span.
            EXPECT_TRUE(Has(part, "<br><b>Сечение " + std::to_string(c.Sections) + ": у опоры " +
                                      std::to_string(c.Spans + 1) + " слева (конец пролета " +
                                      SpanLetter(static_cast<std::size_t>(c.Spans - 1)) + ").</b><br><br>"));
        }

        const std::vector<std::string> summary = TableRows(html, "Обобщенные данные");
        std::size_t rows = 0;
        // Rows marked "not verified" that belong to neither web stability, lift-off nor a support
        // are the principal-stress rows.
        for (const std::string& row : summary) {
            rows += Has(row, "не проверено") && !Has(row, "Проверка устойчивости стенки") &&
                            !Has(row, "Отрыв от опоры") && !Has(row, ">Опора ")
                        ? 1
                        : 0;
        }
        EXPECT_EQ(rows, c.SummaryRows);
        // The last of them shows the value of the last record.
        const auto last = std::find_if(summary.rbegin(), summary.rend(),
                                       [](const std::string& row) { return Has(row, ">Сечение "); });
        ASSERT_NE(last, summary.rend());
        const std::string value = FormatNumber(w.Section.PrincipalSections.back().PrincipalStress, ',');
        // The row number equals SummaryRows, so the last row is section 2, 4 or 6, with no limit
        // and no utilisation.
        EXPECT_TRUE(Has(*last, "<td align=\"center\">Сечение " + std::to_string(c.SummaryRows) +
                                   "</td><td align=\"center\">МПа</td><td align=\"center\">" + value +
                                   "</td><td align=\"center\">-</td><td align=\"center\">-</td><td "
                                   "align=\"center\">не проверено</td>"))
            << *last;
    }
}

// Rows of the conclusion's table for a three-span beam held at the supports only.
TEST(CheckReportSummary, ThreeSpansSpanTheNameCells) {
    const FormState form = reporttest::Unrestrained(reporttest::BeamForm(3, true));
    WrittenReport w(form);
    // Forcing the need makes the web-stability row read "not verified" and adds it to the
    // conclusion's list.
    w.Section.WebStabilityNeeded = true;
    const std::string html = w.Write(form);
    const std::vector<std::string> rows = TableRows(html, "Обобщенные данные");
    // Header, tension, 3 stability, shear, bending, glue, 3 deflection, 3 vibration, web stability, 6
    // principal.
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_TRUE(rows[0].starts_with("<td align=\"center\" colspan=\"2\">Наименование проверки</td>"));
    EXPECT_TRUE(rows[1].starts_with("<td align=\"left\" colspan=\"2\">Прочность растянутого пояса</td>"));
    EXPECT_TRUE(
        rows[2].starts_with("<td align=\"left\" rowspan=\"3\">Устойчивость сжатого пояса</td><td "
                            "align=\"center\" width=\"80\">Пролет А</td>"));
    EXPECT_TRUE(rows[3].starts_with("<td align=\"center\">Пролет Б</td>"));
    EXPECT_TRUE(rows[4].starts_with("<td align=\"center\">Пролет В</td>"));
    EXPECT_TRUE(
        rows[8].starts_with("<td align=\"left\" rowspan=\"3\">Проверка по прогибам</td><td "
                            "align=\"center\">Пролет А</td><td align=\"center\">мм</td>"));
    EXPECT_TRUE(rows[11].starts_with("<td align=\"left\" rowspan=\"3\">Проверка по зыбкости</td>"));
    // The web row compares slenderness 16,67 with the limit 50 and has no verdict of its own yet.
    EXPECT_EQ(
        rows[14],
        "<td align=\"left\" colspan=\"2\">Проверка устойчивости стенки</td><td align=\"center\">-</td><td "
        "align=\"center\">16,67</td><td align=\"center\">50</td><td align=\"center\">-</td><td "
        "align=\"center\">не "
        "проверено</td>");
    EXPECT_TRUE(
        rows[15].starts_with("<td align=\"left\" rowspan=\"6\">Главные растягивающие напряжения в "
                             "стенке</td><td align=\"center\">Сечение 1</td>"));
    EXPECT_TRUE(rows[20].starts_with("<td align=\"center\">Сечение 6</td>"));
    // Two unfinished checks give the plural sentence; the next test gets the singular one.
    EXPECT_TRUE(Has(html,
                    "Остались невыполненными проверки на главные растягивающие напряжения в стенке и ее "
                    "устойчивость.<br><br>"));
}

TEST(CheckReportSummary, TwoSpansAndTheVerdictWords) {
    const FormState form = reporttest::Unrestrained(reporttest::BeamForm(2, false));
    WrittenReport w(form);
    // The stored verdicts are overwritten so that pass and fail words both appear.
    w.Section.TensionPassed = false;
    w.Section.Spans[0].DeflectionPassed = true;
    w.Section.Spans[1].DeflectionPassed = false;
    const std::string html = w.Write(form);
    const std::vector<std::string> rows = TableRows(html, "Обобщенные данные");
    // Header, tension, 2 stability, shear, bending, glue, 2 deflection, 2 vibration, web stability, 4
    // principal, and the short span's end support, which the beam lifts off with the live load on the long
    // span alone and the short one relieved.
    ASSERT_EQ(rows.size(), 17u);
    // The lift-off row may be a single cell or a one-row group naming support 3; either ends
    // unverified.
    EXPECT_TRUE(rows[16].starts_with("<td align=\"left\" colspan=\"2\">Отрыв от опоры</td>") ||
                rows[16].starts_with("<td align=\"left\" rowspan=\"1\">Отрыв от опоры</td><td "
                                     "align=\"center\">Опора 3</td><td align=\"center\">кгс</td>"))
        << rows[16];
    EXPECT_TRUE(
        rows[16].ends_with("<td align=\"center\">-</td><td align=\"center\">-</td><td "
                           "align=\"center\">не проверено</td>"))
        << rows[16];
    EXPECT_TRUE(rows[1].ends_with("<td align=\"center\">не проходит</td>"));
    EXPECT_TRUE(rows[2].starts_with("<td align=\"left\" rowspan=\"2\">Устойчивость сжатого пояса</td>"));
    EXPECT_TRUE(rows[7].ends_with("<td align=\"center\">проходит</td>")) << rows[7];
    EXPECT_TRUE(rows[8].starts_with("<td align=\"center\">Пролет Б</td>")) << rows[8];
    EXPECT_TRUE(rows[8].ends_with("<td align=\"center\">не проходит</td>")) << rows[8];
    // The web row passes here, since its need was not forced as in the previous test.
    EXPECT_TRUE(rows[11].ends_with("<td align=\"center\">проходит</td>")) << "web stability";
    EXPECT_TRUE(rows[12].starts_with("<td align=\"left\" rowspan=\"4\">Главные растягивающие"));
    EXPECT_TRUE(
        Has(html, "Осталась невыполненной проверка на главные растягивающие напряжения в стенке.<br><br>"));
}

TEST(CheckReportSummary, LiteratureClosesTheDocument) {
    const FormState form = reporttest::BeamForm(1, false);
    WrittenReport w(form);
    const std::string html = w.Write(form);
    // Rows of the literature list; the first entry sets the number column's width, the last does
    // not.
    const std::vector<std::string> rows = TableRows(html, "<h2 align=\"center\">Литература</h2>");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0],
              "<td valign=\"top\" nowrap width=\"25\">1.</td><td>СП 64.13330.2011 Деревянные конструкции. "
              "Актуализированная "
              "редакция СНиП II-25-80.</td>");
    EXPECT_TRUE(rows[2].ends_with("Российской Федерации». НПО Экотехносервис, 2010 г.</td>"));
    EXPECT_TRUE(rows[3].starts_with("<td valign=\"top\" nowrap>4.</td>"));
}

// Every performed check states its utilisation after its verdict, the summary table has a column for it,
// and the conclusion names the governing check and every failed one.
TEST(CheckReportUtilisation, AfterEachVerdictInTheTableAndInTheConclusion) {
    const FormState form = reporttest::Unrestrained(reporttest::BeamForm(3, true));
    WrittenReport w(form);
    const std::string html = w.Write(form);
    // The same rows the table and conclusion are built from, used to derive the expected counts.
    const std::vector<SummaryRow> rows = SummaryRows(w.Section, w.Input);
    // The web's row compares its slenderness with 50: its section names that ratio, no utilisation.
    std::size_t withUtilisation = 0;
    // Web stability is left out: it has a utilisation but its section states it as a share of 50.
    for (const SummaryRow& row : rows) {
        withUtilisation += row.Utilisation && row.Check != SummaryCheck::WebStability ? 1 : 0;
    }
    ASSERT_GT(withUtilisation, 5u);
    // The section lines are capitalised and the conclusion's word is not, so every "Использование
    // " in the document is one section line.
    EXPECT_EQ(Count(html, "Использование "), withUtilisation);
    const auto webRow = std::find_if(rows.begin(), rows.end(), [](const SummaryRow& row) {
        return row.Check == SummaryCheck::WebStability;
    });
    ASSERT_TRUE(webRow != rows.end() && webRow->Utilisation);
    const std::string web = SectionText(html, "Проверка стенки на устойчивость");
    EXPECT_FALSE(Has(web, "Использование"));
    EXPECT_TRUE(Has(web, "составляет " + UtilisationPercent(*webRow->Utilisation, ',') +
                             " от предельного значения 50.<br>"))
        << web;
    const std::string tension = SectionText(html, "Проверка прочности растянутого пояса");
    // rows[0] is the tension row; its utilisation follows the verdict sentence directly.
    EXPECT_TRUE(Has(tension,
                    "обеспечена.<br>Использование " + UtilisationPercent(*rows[0].Utilisation, ',') + "<br>"))
        << tension;

    const std::vector<std::string> table = TableRows(html, "Обобщенные данные");
    EXPECT_TRUE(Has(table[0], "<td align=\"center\" width=\"60\">Исп., %</td>")) << table[0];

    const std::string conclusion = SectionText(html, "Заключение");
    // GoverningRow returns an optional; here a governing row is assumed to exist.
    const std::size_t governing = *GoverningRow(rows);
    EXPECT_TRUE(
        Has(conclusion, "Определяющая проверка: «" + std::string(FullCheckName(rows[governing].Check))))
        << conclusion;
    EXPECT_TRUE(
        Has(conclusion, "использование " + UtilisationPercent(*rows[governing].Utilisation, ',') + ".<br>"));
    // Counts the failed rows; at least one must fail, or the list below would not be written.
    std::size_t failed = 0;
    for (const SummaryRow& row : rows) {
        failed += row.State == VerdictState::Fail ? 1 : 0;
    }
    ASSERT_GT(failed, 0u);
    const std::size_t list = conclusion.find("Не выполнены проверки: ");
    ASSERT_NE(list, std::string::npos) << conclusion;
    // Cuts the list from its start to the first ".<br>" after it.
    const std::string names = conclusion.substr(list, conclusion.find(".<br>", list) - list);
    // Each failed check is quoted once, so the opening guillemets count the failed rows.
    EXPECT_EQ(Count(names, "«"), failed) << names;
    // If deflection is among the failures, it must carry the span it fails in.
    EXPECT_TRUE(Has(names, "«Проверка по прогибам» (пролет А)") || !Has(names, "Проверка по прогибам"))
        << names;
}

// An uplifting permanent load makes the vibration limit negative: the check fails and has no utilisation
// to give. The table shows none, and the conclusion names the failed check as the governing one, not a
// passing check that has a utilisation. The same load lifts the beam off its supports and compresses its
// bottom flange all along the span, which fails too.
TEST(CheckReportUtilisation, AFailedCheckWithoutAUtilisationGovernsTheConclusion) {
    FormState form = reporttest::BeamForm(1, false);
    form.LESpanA = "3";
    // A negative permanent load acts upwards against the 150 temporary load on a 3 m span.
    form.LEConstLoadValue = "-200";
    form.LETempLoadValue = "150";
    WrittenReport w(form);
    const std::string html = w.Write(form);
    ASSERT_TRUE(w.Input.VibrationCheck);
    // The vibration limit comes out negative, so that check can give no utilisation.
    ASSERT_LT(w.Input.Spans.at(0).VibDeflectionLimit, 0.0);
    const std::vector<SummaryRow> rows = SummaryRows(w.Section, w.Input);
    const std::optional<std::size_t> governing = GoverningRow(rows);
    ASSERT_TRUE(governing.has_value());
    // The governing row is the failed vibration check without a utilisation, not a passing row
    // that has one.
    EXPECT_EQ(rows[*governing].Check, SummaryCheck::Vibration);
    EXPECT_EQ(rows[*governing].State, VerdictState::Fail);
    EXPECT_EQ(rows[*governing].Utilisation, std::nullopt);

    const std::string conclusion = SectionText(html, "Заключение");
    EXPECT_TRUE(
        Has(conclusion, "Определяющая проверка: «Проверка по зыбкости», использование не определено.<br>"))
        << conclusion;
    // Vibration and the bottom flange compressed along span A are the two failures, listed in
    // table order.
    EXPECT_TRUE(
        Has(conclusion,
            "Не выполнены проверки: «Устойчивость сжатого нижнего пояса в пролете» (пролет А), «Проверка "
            "по зыбкости».<br>"))
        << conclusion;
    EXPECT_TRUE(Has(conclusion,
                    "Балка отрывается от опор 1, 2: крепление балки к ним должно воспринять "
                    "отрывающее усилие"))
        << conclusion;
    // A utilisation built from the negative limit would print with a minus before the percent
    // sign; none may.
    EXPECT_FALSE(std::regex_search(html, std::regex("-[0-9]+ %"))) << "no negative utilisation anywhere";
}

}  // namespace

}  // namespace balka
