// The check report and its diagrams for a beam with overhangs and further loads: the loads table, their
// transformation on an inclined beam, the forces at the overhangs and at the point loads, the overhang
// checks, and diagrams that cover the overhangs and keep the jump of the shear at a point load.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "report/diagrams.h"
#include "report/report_html.h"
#include "tests/report/report_fixtures.h"

namespace balka {

namespace {

using reporttest::BeamForm;
using reporttest::Count;
using reporttest::SectionText;
using reporttest::TableRows;
using reporttest::WrittenReport;

ExtraLoadForm PointLoad(const char* x, const char* permanent, const char* live, const char* name = "") {
    ExtraLoadForm load;
    load.Type = ExtraLoadType::Point;
    load.X = x;
    load.Permanent = permanent;
    load.Live = live;
    load.Name = name;
    return load;
}

ExtraLoadForm LineLoad(const char* from, const char* to, const char* permanent) {
    ExtraLoadForm load;
    load.Type = ExtraLoadType::Line;
    load.From = from;
    load.To = to;
    load.Permanent = permanent;
    return load;
}

// One span of 6 m with overhangs of 1 m and 1,5 m, a post at 4 m from the left end (3 m into the span)
// and a partition over the right overhang.
FormState LoadedForm(bool inclined) {
    FormState form = BeamForm(1, inclined);
    form.LEOverhangLeft = "1";
    form.LEOverhangRight = "1,5";
    form.ExtraLoads = {PointLoad("4", "200", "100", "Стойка <С1>"), LineLoad("7", "8,5", "50")};
    return form;
}

std::string Number(double x) {
    return FormatNumber(x, reporttest::kComma);
}

TEST(CheckReportLoads, ListsEveryFurtherLoadWithItsDesignValue) {
    const FormState form = LoadedForm(false);
    WrittenReport written(form);
    const std::string& html = written.Write(form);
    EXPECT_NE(html.find("Консоль слева: 1 м.<br>Консоль справа: 1,5 м.<br>"), std::string::npos);
    const std::string loads = SectionText(html, "Нагрузки");
    const std::vector<std::string> rows = TableRows(loads, "Дополнительные нагрузки");
    ASSERT_EQ(rows.size(), 3u);
    // The name is escaped; the design value is 200·1,1 + 100·1,3.
    EXPECT_NE(rows[1].find("Стойка &lt;С1&gt;"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find("x = 4"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find(">" + Number(200 * 1.1 + 100 * 1.3) + "&nbsp;кгс<"), std::string::npos) << rows[1];
    // An unnamed load goes by its number; a line load by its range, per metre.
    EXPECT_NE(rows[2].find("Нагрузка 2"), std::string::npos) << rows[2];
    EXPECT_NE(rows[2].find("7 &ndash; 8,5"), std::string::npos) << rows[2];
    EXPECT_NE(rows[2].find(">" + Number(50 * 1.1) + "&nbsp;кгс/м<"), std::string::npos) << rows[2];
    EXPECT_EQ(html.find("Приведение наклонной схемы"), std::string::npos);
}

TEST(CheckReportLoads, BringsTheLoadsOfAnInclinedBeamToItsAxis) {
    const FormState form = LoadedForm(true);
    WrittenReport written(form);
    const std::string& html = written.Write(form);
    const std::string inclined = SectionText(html, "Приведение наклонной схемы");
    ASSERT_FALSE(inclined.empty());
    const DesignInput& in = written.Input;
    const double point = 200 * 1.1 + 100 * 1.3;
    EXPECT_NE(
        inclined.find("P" + Index("1") + " = P &bull; cos 30 = " + Number(point) + " &bull; " +
                      Number(in.CosAngle) + " = " + Number(point * in.CosAngle) + " кгс в точке x = 4 / " +
                      Number(in.CosAngle) + " = " + Number(in.ExtraLoads[0].StartMm / 1000.0) + " м."),
        std::string::npos)
        << inclined;
    EXPECT_NE(inclined.find("q" + Index("2") + " = q &bull; cos&sup2; 30 = " + Number(50 * 1.1) + " &bull; " +
                            Number(in.CosAngle2) + " = " + Number(50 * 1.1 * in.CosAngle2) + " кгс/м"),
              std::string::npos)
        << inclined;
    EXPECT_NE(inclined.find("a" + Index("прав") + " = a / cos 30 = 1,5 / "), std::string::npos) << inclined;
}

// The forces table has a row per end of every part, and both shears at the post, their difference the
// post's design force.
TEST(CheckReportLoads, ForcesTableHoldsTheOverhangsAndBothSidesOfAPointLoad) {
    const FormState form = LoadedForm(false);
    WrittenReport written(form);
    const std::string& html = written.Write(form);
    const std::string forces = SectionText(html, "Внутренние усилия");
    EXPECT_EQ(forces.find("X" + Index("1")), std::string::npos) << "not the table of the spans";
    const std::vector<std::string> rows = TableRows(forces, "<thead>");
    const auto rowWith = [&](const std::string& text) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) {
            return r.find(text) != std::string::npos;
        });
        return found == rows.end() ? std::string() : *found;
    };
    EXPECT_NE(rowWith("Консоль слева").find("свободный конец"), std::string::npos);
    EXPECT_NE(rowWith("Консоль справа").find("опора"), std::string::npos);
    const std::string post = rowWith("сила 1");
    ASSERT_FALSE(post.empty()) << forces;
    EXPECT_NE(post.find(">4<"), std::string::npos) << "x from the left end: " << post;
    const TDiagramPoint* left = nullptr;
    for (const TDiagramPoint& point : written.Input.Diagram) {
        if (point.X == 4000 && left == nullptr) {
            left = &point;
        }
    }
    ASSERT_NE(left, nullptr);
    const TDiagramPoint& right = *(left + 1);
    ASSERT_EQ(right.X, 4000);
    EXPECT_NEAR(left->Shear - right.Shear, 200 * 1.1 + 100 * 1.3, 1e-6);
    EXPECT_NE(post.find(FormatNumberThreshold(left->Shear, 0.01, ',') + " / " +
                        FormatNumberThreshold(right.Shear, 0.01, ',')),
              std::string::npos)
        << post;
    // Each overhang's support moment stands at the support end of its part.
    const std::string rightSupport = rowWith("Консоль справа");
    EXPECT_NE(rightSupport.find(FormatNumberThreshold(written.Input.Overhangs[1].SupportMoment, 0.01, ',')),
              std::string::npos)
        << rightSupport;
}

TEST(CheckReportLoads, ChecksEachOverhangWithItsFormulasAndReasons) {
    FormState form = reporttest::Unrestrained(LoadedForm(false));
    WrittenReport written(form);
    const std::string& html = written.Write(form);
    const std::string flange = SectionText(html, "Проверка устойчивости сжатого нижнего пояса консолей");
    ASSERT_FALSE(flange.empty());
    EXPECT_NE(flange.find("нормами [1] не установлена"), std::string::npos);
    EXPECT_NE(flange.find("что конец консоли закреплен из плоскости"), std::string::npos) << flange;
    EXPECT_EQ(Count(flange, "<b>Консоль "), 2u);
    const OverhangRecord& right = written.Section.Overhangs.at(1);
    EXPECT_NE(flange.find("M" + Index("оп") + " = " + Number(right.Moment) + " кгс·м"), std::string::npos);
    EXPECT_NE(flange.find("l" + Index("p") + " = 1,5 м"), std::string::npos) << flange;

    const std::string deflection = SectionText(html, "Проверка по прогибам");
    EXPECT_NE(deflection.find("табл.Е.1 [2]"), std::string::npos);
    EXPECT_NE(deflection.find("f" + Index("0") + " = " + Number(right.BendingDeflection) + " мм"),
              std::string::npos);
    // The three parts of the tip's deflection and their sum are typeset, with the shear stiffness: bending,
    // the overhang's own shear and its rotation by the shear line of the span beside.
    const std::vector<std::string>& formulas = written.Report.Formulas;
    const auto typeset = [&formulas](const std::string& formula) {
        return std::find(formulas.begin(), formulas.end(), formula) != formulas.end();
    };
    EXPECT_TRUE(typeset("f=f$sub${0}+f$sub${s}+f$sub${пов}=" + Number(right.BendingDeflection) + "+" +
                        Number(right.ShearDeflection) + "+" + Number(right.RotationDeflection) + "=" +
                        Number(right.Deflection) + " мм"));
    EXPECT_EQ(std::count_if(formulas.begin(), formulas.end(),
                            [](const std::string& f) { return f.starts_with("f$sub${пов}=$frac${a}{L}"); }),
              2);
    EXPECT_TRUE(typeset("f$sub${s}=-$frac${M$sub${оп}}{GA$sub${ef}}=-$frac${$squarebrace${10$sup${4}}*(" +
                        Number(-written.Input.Overhangs[1].UnitShearDeflection) + ")}{" +
                        Number(written.Section.ShearStiffness) + "}=" + Number(right.ShearDeflection) +
                        " мм"));
    EXPECT_EQ(std::count_if(formulas.begin(), formulas.end(),
                            [](const std::string& f) { return f.starts_with("GA$sub${ef}="); }),
              1);
    // The formulas are pictures, as in the checks of the spans.
    EXPECT_GE(Count(flange, "<img src=\"f"), 4u);
    EXPECT_GE(Count(deflection, "<img src=\"f"), 4u);

    std::string table;
    for (const std::string& row : TableRows(SectionText(html, "Заключение"), "<thead>")) {
        table += row;
    }
    EXPECT_EQ(Count(table, "Устойчивость сжатого нижнего пояса консоли"), 1u) << "one cell spans both rows";
    EXPECT_EQ(Count(table, "Консоль справа"), 2u);
    EXPECT_EQ(Count(table, "Проверка прогиба консоли"), 1u);
}

// With the live load arranged over the span and both overhangs, a row names its overhangs.
TEST(CheckReportLoads, ArrangementsNameTheOverhangs) {
    FormState form = LoadedForm(false);
    form.CBLiveLoadPatterns = true;
    WrittenReport written(form);
    ASSERT_EQ(written.Arrangements.size(), 7u);
    const std::string& html = written.Write(form);
    EXPECT_NE(html.find("постоянная нагрузка приложена ко всем пролетам и консолям"), std::string::npos);
    EXPECT_NE(html.find("временная нагрузка на всех пролетах и консолях;"), std::string::npos);
    EXPECT_NE(html.find("временная нагрузка на консолях слева и справа"), std::string::npos);
}

// The diagrams span the whole beam: the overhangs are parts of their own, the supports stand inside the
// beam, and a point load has two points of the same x with the jump of the shear between them.
TEST(DiagramLoads, CoverTheOverhangsAndKeepTheJumpAtAPointLoad) {
    const FormState form = LoadedForm(false);
    WrittenReport written(form);
    const TDiagram shears = DiagramOf(DiagramKind::Shear, written.Input, written.Section, ',');
    EXPECT_EQ(shears.Supports, (std::vector<double>{1000, 7000}));
    EXPECT_EQ(shears.Length, 8500);
    EXPECT_EQ(shears.Span.front(), 0u);
    EXPECT_EQ(shears.Span.back(), 2u);
    EXPECT_EQ(shears.X.front(), 0);
    EXPECT_EQ(shears.X.back(), 8500);
    const auto at = std::find(shears.X.begin(), shears.X.end(), 4000.0);
    ASSERT_NE(at, shears.X.end());
    const std::size_t i = static_cast<std::size_t>(at - shears.X.begin());
    ASSERT_EQ(shears.X[i + 1], 4000.0);
    EXPECT_NEAR(shears.Value[i] - shears.Value[i + 1], 200 * 1.1 + 100 * 1.3, 1e-6);

    FormState arranged = form;
    arranged.CBLiveLoadPatterns = true;
    WrittenReport patterns(arranged);
    const TDiagram envelope = EnvelopeOf(DiagramKind::Shear, patterns.Arrangements, ',');
    EXPECT_EQ(envelope.Length, 8500);
    const auto envelopeAt = std::find(envelope.X.begin(), envelope.X.end(), 4000.0);
    ASSERT_NE(envelopeAt, envelope.X.end());
    const std::size_t k = static_cast<std::size_t>(envelopeAt - envelope.X.begin());
    ASSERT_EQ(envelope.X[k + 1], 4000.0) << "both sides of the post";
    // Each side of the post takes the largest of the arrangements' own values on that side.
    double leftLargest = -1e300;
    double rightLargest = -1e300;
    for (const LoadArrangement& arrangement : patterns.Arrangements) {
        const TDiagram own = DiagramOf(DiagramKind::Shear, arrangement.Input, arrangement.Section, ',');
        const std::size_t j =
            static_cast<std::size_t>(std::find(own.X.begin(), own.X.end(), 4000.0) - own.X.begin());
        ASSERT_EQ(own.X.at(j + 1), 4000.0);
        leftLargest = std::max(leftLargest, own.Value[j]);
        rightLargest = std::max(rightLargest, own.Value[j + 1]);
    }
    EXPECT_DOUBLE_EQ(envelope.Value[k], leftLargest);
    EXPECT_DOUBLE_EQ(envelope.Value[k + 1], rightLargest);

    // The deflection diagram writes the tip values the overhang checks take, and nothing at the supports.
    const TDiagram deflections = DiagramOf(DiagramKind::Deflection, written.Input, written.Section, ',');
    const frm::fakes::FakeTextMeasurer measurer;
    frm::fakes::FakeCanvas deflectionCanvas;
    DrawDiagram(deflections, kReportDiagramSize, measurer, deflectionCanvas);
    std::vector<std::string> texts;
    for (const std::string& line : deflectionCanvas.Log()) {
        if (line.starts_with("text ")) {
            texts.push_back(line);
        }
    }
    for (const OverhangRecord& record : written.Section.Overhangs) {
        const std::string tip = "\"" + FormatNumberThreshold(record.Deflection, 0.01, ',') + "\"";
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& line) {
            return line.find(tip) != std::string::npos;
        })) << tip;
    }

    frm::fakes::FakeCanvas canvas;
    DrawDiagram(shears, kReportDiagramSize, measurer, canvas);
    // The beam's axis runs over the whole drawing width, tips included.
    const std::string axis = "line 34,22-" + std::to_string(kReportDiagramSize.Width - 34) + ",22";
    EXPECT_NE(std::find(canvas.Log().begin(), canvas.Log().end(), axis), canvas.Log().end());
}

}  // namespace

}  // namespace balka
