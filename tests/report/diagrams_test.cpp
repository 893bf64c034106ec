#include "report/diagrams.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "design/summary_rows.h"
#include "tests/report/report_fixtures.h"
#include "tests/support/fake_canvas.h"

namespace balka {

namespace {

using frm::fakes::FakeCanvas;
using frm::fakes::FakeTextMeasurer;

// Two spans of 4 m and 2 m: a parabola of sagging moments in each, -800 over the middle support.
TDiagram TwoSpanMoments() {
    TDiagram d;
    d.Kind = DiagramKind::Moment;
    d.Supports = {0, 4000, 6000};
    d.Length = 6000;
    for (int k = 0; k <= 4; ++k) {  // span A: 0, 450, 600, 450... and -800 at its end
        d.X.push_back(1000.0 * k);
        d.Span.push_back(0);
    }
    d.Value = {0, 450, 600, 200, -800};
    for (int k = 0; k <= 2; ++k) {
        d.X.push_back(4000.0 + 1000.0 * k);
        d.Span.push_back(1);
    }
    d.Value.insert(d.Value.end(), {-800, 100, 0});
    return d;
}

std::vector<std::string> Lines(const std::vector<std::string>& log, const std::string& kind) {
    std::vector<std::string> found;
    for (const std::string& line : log) {
        if (line.starts_with(kind + " ")) {
            found.push_back(line);
        }
    }
    return found;
}

// Every point of a drawing record ("line 1,2-3,4", "text Text \"x\" 5,6", "polyline 1,2 3,4") inside the
// canvas.
bool InsideCanvas(const std::string& line, TDiagramSize size) {
    std::istringstream words(line.substr(line.rfind('"') == std::string::npos ? 0 : line.rfind('"') + 1));
    std::string word;
    while (words >> word) {
        for (std::size_t dash; (dash = word.find('-', 1)) != std::string::npos && word[dash - 1] != ',';) {
            word[dash] = ' ';
        }
        std::istringstream points(word);
        std::string point;
        while (points >> point) {
            const std::size_t comma = point.find(',');
            if (comma == std::string::npos || point.find_first_not_of("-0123456789,") != std::string::npos) {
                continue;
            }
            const int x = std::stoi(point.substr(0, comma));
            const int y = std::stoi(point.substr(comma + 1));
            if (x < 0 || x > size.Width || y < 0 || y > size.Height) {
                return false;
            }
        }
    }
    return true;
}

TEST(Diagram, LaidOutAgainstTheCanvasByTheConventions) {
    const FakeTextMeasurer measurer;  // 7 pixels a character
    FakeCanvas canvas;
    const TDiagram diagram = TwoSpanMoments();
    DrawDiagram(diagram, kReportDiagramSize, measurer, canvas);
    const std::vector<std::string>& log = canvas.Log();

    // The beam: its axis (drawn twice for weight) from the left support at x 34 to the right one at 656,
    // a support triangle at 0, 4 and 6 m, the span letters over the middle of their spans.
    EXPECT_EQ(Lines(log, "line")[0], "line 34,22-656,22");
    EXPECT_EQ(Lines(log, "line")[1], "line 34,23-656,23");
    const std::vector<std::string> triangles = Lines(log, "polyline");
    ASSERT_EQ(triangles.size(), 4u) << "three supports and the diagram";
    EXPECT_EQ(triangles[0], "polyline 34,23 29,31 39,31 34,23");
    EXPECT_EQ(triangles[1], "polyline 449,23 444,31 454,31 449,23");
    EXPECT_EQ(triangles[2], "polyline 656,23 651,31 661,31 656,23");
    EXPECT_EQ(Lines(log, "text")[0], "text Text \"А\" 238,0");
    EXPECT_EQ(Lines(log, "text")[1], "text Text \"Б\" 549,0");

    // The zero line stands where the hogging moment of 800 and the sagging 600 share the height: the
    // moments lie on the tension side, the sagging ones below it.
    const std::string zero = Lines(log, "line")[2];
    const int zeroY = std::stoi(zero.substr(zero.rfind(',') + 1));
    EXPECT_EQ(zero, "line 34," + std::to_string(zeroY) + "-656," + std::to_string(zeroY));
    const std::string outline = triangles[3];
    EXPECT_TRUE(
        outline.starts_with("polyline 34," + std::to_string(zeroY) + " 34," + std::to_string(zeroY) + " "))
        << outline;
    EXPECT_TRUE(outline.ends_with(" 656," + std::to_string(zeroY) + " 656," + std::to_string(zeroY)))
        << outline;

    // Hatching: vertical lines from the zero line every 6 pixels where the curve stands off it.
    int hatches = 0;
    for (const std::string& line : Lines(log, "line")) {
        const std::string from = "," + std::to_string(zeroY) + "-";
        if (line.find(from) != std::string::npos && line != zero) {
            ++hatches;
        }
    }
    EXPECT_GT(hatches, 80);

    // The values: 0 at the left end, 600 at span A's extreme, -800 once over the middle support, 100 at
    // span B's extreme, 0 at the right end — each by the report's number format.
    std::vector<std::string> values;
    for (const std::string& line : Lines(log, "text")) {
        const std::size_t open = line.find('"');
        values.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    EXPECT_EQ(values, (std::vector<std::string>{"А", "Б", "0", "600", "-800", "100", "0"}));
    for (const std::string& line : log) {
        EXPECT_TRUE(InsideCanvas(line, kReportDiagramSize)) << line;
    }
}

// The shear envelope of two spans of 3.6 m with the live load arranged (permanent 100, live 150 kgf/m):
// the upper curve from the live load on span A alone at the left end (371.25) and on span B alone over the
// middle support (-258.75), the lower one from the live load on both spans (-562.5). An envelope writes its
// extremes only; a curve's value inside the band is left out, in the report's size and in the window's,
// where it would otherwise stand in for the extreme that finds no room.
TEST(Diagram, AnEnvelopeWritesItsExtremesOnly) {
    TDiagram d;
    d.Kind = DiagramKind::Shear;
    d.Supports = {0, 3600, 7200};
    d.Length = 7200;
    d.X = {0, 3600, 3600, 7200};
    d.Span = {0, 0, 1, 1};
    d.Value = {371.25, -258.75, 562.5, -101.25};
    d.Lower = {101.25, -562.5, 258.75, -371.25};
    d.DecimalSeparator = '.';
    const FakeTextMeasurer measurer;
    for (const TDiagramSize size : {kReportDiagramSize, kWindowDiagramSize}) {
        SCOPED_TRACE(size.Width);
        FakeCanvas canvas;
        DrawDiagram(d, size, measurer, canvas);
        std::vector<std::string> values;
        for (const std::string& line : Lines(canvas.Log(), "text")) {
            const std::size_t open = line.find('"');
            values.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
        }
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, (std::vector<std::string>{"-371.3", "-562.5", "371.3", "562.5", "А", "Б"}));
    }
}

// The values written on a diagram, in the order they were drawn, the span letters first.
std::vector<std::string> WrittenValues(const TDiagram& d, TDiagramSize size) {
    const FakeTextMeasurer measurer;
    FakeCanvas canvas;
    DrawDiagram(d, size, measurer, canvas);
    std::vector<std::string> values;
    for (const std::string& line : Lines(canvas.Log(), "text")) {
        const std::size_t open = line.find('"');
        values.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    return values;
}

// The support moment beside a short overhang at the eaves is written in the window's size as in the
// report's: its own side of the support is taken by the tip's value, so it stands on the other side (it was
// pushed off the top of the picture and lost).
TEST(Diagram, TheSupportMomentBesideAShortOverhangIsWritten) {
    struct Case {
        double Overhang;  // mm, of a beam of 4.4 m
        TDiagramSize Size;
    };
    for (const Case& c : {Case{400, kWindowDiagramSize}, Case{200, kWindowDiagramSize},
                          Case{400, kReportDiagramSize}, Case{1400, kWindowDiagramSize}}) {
        SCOPED_TRACE(testing::Message() << c.Overhang << " mm, " << c.Size.Width << " px");
        TDiagram d;
        d.Kind = DiagramKind::Moment;
        d.DecimalSeparator = ',';
        d.Supports = {c.Overhang, 4400};
        d.Length = 4400;
        d.X = {0, c.Overhang / 2, c.Overhang, c.Overhang, 2200, 4400};
        d.Span = {0, 0, 0, 1, 1, 1};
        d.Value = {0, -5.2, -20.71, -20.71, 409.7, 0};
        const std::vector<std::string> values = WrittenValues(d, c.Size);
        EXPECT_THAT(values, testing::IsSupersetOf({"-20,71", "409,7"}));
        EXPECT_EQ(std::count(values.begin(), values.end(), "0"), 2);
    }
}

TEST(Diagram, ShearsStandAboveTheLineAndShowTheirJumpOnBothSidesOfASupport) {
    TDiagram d = TwoSpanMoments();
    d.Kind = DiagramKind::Shear;
    d.PositiveDown = false;
    d.Value = {500, 250, 0, -250, -500, 300, 150, 0};
    const FakeTextMeasurer measurer;
    FakeCanvas canvas;
    DrawDiagram(d, kReportDiagramSize, measurer, canvas);
    std::vector<std::string> texts = Lines(canvas.Log(), "text");
    // -500 ends span A left of the support, 300 starts span B right of it.
    const auto where = [&](const std::string& value) {
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const std::string& line) {
            return line.find("\"" + value + "\"") != std::string::npos;
        });
        return found == texts.end() ? -1 : std::stoi(found->substr(found->rfind(' ') + 1));
    };
    ASSERT_NE(where("-500"), -1);
    ASSERT_NE(where("300"), -1);
    EXPECT_LT(where("-500") + 4 * 7, 449) << "left of the support at 449";
    EXPECT_GT(where("300"), 449) << "right of the support";
}

// The diagrams of a checked beam follow its analysis: the values at the supports and the extremes are
// those of the report's forces table.
TEST(Diagram, OfACheckedBeamCarriesTheAnalysis) {
    const FormState form = reporttest::BeamForm(2, false);
    reporttest::WrittenReport written(form);
    const TDiagram moments = DiagramOf(DiagramKind::Moment, written.Input, written.Section, ',');
    ASSERT_EQ(moments.X.size(), written.Input.Diagram.size());
    EXPECT_EQ(moments.Supports, (std::vector<double>{0, 6000, 10000}));
    const double middle = *std::min_element(moments.Value.begin(), moments.Value.end());
    EXPECT_NEAR(middle, written.Input.Spans[0].MomentEnd, 1e-6);
    const TDiagram deflections = DiagramOf(DiagramKind::Deflection, written.Input, written.Section, ',');
    const double largest = *std::max_element(deflections.Value.begin(), deflections.Value.end());
    EXPECT_NEAR(largest, written.Section.Spans[0].Deflection, 1e-9) << "with the shear, as the check";
    EXPECT_TRUE(deflections.PositiveDown);
    EXPECT_FALSE(DiagramOf(DiagramKind::Shear, written.Input, written.Section, ',').PositiveDown);
}

// Two spans with the live load arranged: the envelope bounds every arrangement's own diagram and touches
// each arrangement's extreme values.
TEST(Diagram, EnvelopeBoundsEveryArrangement) {
    FormState form = reporttest::BeamForm(2, false);
    form.CBLiveLoadPatterns = true;
    reporttest::WrittenReport written(form);
    ASSERT_EQ(written.Arrangements.size(), 3u);
    for (const DiagramKind kind : {DiagramKind::Moment, DiagramKind::Shear}) {
        const TDiagram envelope = EnvelopeOf(kind, written.Arrangements, ',');
        ASSERT_EQ(envelope.Lower.size(), envelope.Value.size());
        EXPECT_EQ(envelope.Supports, (std::vector<double>{0, 6000, 10000}));
        for (std::size_t i = 0; i < envelope.X.size(); ++i) {
            EXPECT_LE(envelope.Lower[i], envelope.Value[i]);
        }
        const auto lowest = std::min_element(envelope.Lower.begin(), envelope.Lower.end());
        const double top = *std::max_element(envelope.Value.begin(), envelope.Value.end());
        for (const LoadArrangement& arrangement : written.Arrangements) {
            const TDiagram own = DiagramOf(kind, arrangement.Input, arrangement.Section, ',');
            EXPECT_LE(*std::max_element(own.Value.begin(), own.Value.end()), top + 1e-9);
            EXPECT_GE(*std::min_element(own.Value.begin(), own.Value.end()), *lowest - 1e-9);
        }
    }
    // The sagging moment of span A is largest with the live load on span A alone.
    const TDiagram moments = EnvelopeOf(DiagramKind::Moment, written.Arrangements, ',');
    EXPECT_NEAR(*std::max_element(moments.Value.begin(), moments.Value.end()),
                written.Arrangements[1].Input.Spans[0].MomentExtreme, 1e-9);
    // The diagram set of the check: the envelopes, and the elastic line of the governing arrangement.
    const std::vector<TCaptionedDiagram> set = CheckDiagrams(written.Check(), ',');
    ASSERT_EQ(set.size(), 3u);
    EXPECT_FALSE(set[0].Diagram.Lower.empty());
    EXPECT_TRUE(set[2].Diagram.Lower.empty());
    EXPECT_EQ(set[2].Caption,
              DiagramCaption(DiagramKind::Deflection, written.Input) + ", временная нагрузка на пролете А");
}

// The deflection diagram shows the deflections the checks take, with shear: every deflection row of the
// summary (a span's, an overhang tip's) is written on it as the summary writes it, in the window's size too,
// and its caption says how the shear is taken.
TEST(Diagram, DeflectionsWrittenAsTheSummaryGivesThem) {
    struct Case {
        const char* Name;
        int Spans;
        const char* OverhangLeft;
        const char* OverhangRight;
        bool Strict;
        const char* Caption;
    };
    const Case cases[] = {
        {"one span", 1, "", "", false, "Прогибы с учетом сдвига f = f<sub>0</sub>·(1 + c·(h/L)<sup>2</sup>)"},
        {"a balcony", 1, "", "1,6", false, "на консолях f = f<sub>0</sub> + f<sub>s</sub>"},
        {"two spans, two overhangs", 2, "1", "1,5", false, "в пролетах f = f<sub>0</sub>·(1 + c·(h/L)"},
        {"a balcony, strict", 1, "", "1,6", true,
         "Прогибы с учетом сдвига f = f<sub>0</sub> + f<sub>s</sub>"},
        {"three spans, strict", 3, "", "", true, "f<sub>s</sub> = ∫Q dx / GA<sub>ef</sub>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FormState form = reporttest::BeamForm(c.Spans, false);
        form.LEOverhangLeft = c.OverhangLeft;
        form.LEOverhangRight = c.OverhangRight;
        form.CBStrict = c.Strict;
        const reporttest::WrittenReport written(form);
        const CheckResult check = written.Check();
        const std::vector<TCaptionedDiagram> set = CheckDiagrams(check, ',');
        const auto deflections = std::find_if(set.begin(), set.end(), [](const TCaptionedDiagram& diagram) {
            return diagram.Diagram.Kind == DiagramKind::Deflection;
        });
        ASSERT_NE(deflections, set.end());
        EXPECT_THAT(deflections->Caption, testing::HasSubstr(c.Caption));

        const FakeTextMeasurer measurer;
        FakeCanvas canvas;
        DrawDiagram(deflections->Diagram, kWindowDiagramSize, measurer, canvas);
        std::vector<std::string> labels;
        for (const std::string& line : Lines(canvas.Log(), "text")) {
            const std::size_t open = line.find('"');
            labels.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
        }
        // With the live load arranged (the strict reading arranges it), the rows of the arrangement drawn.
        const std::vector<SummaryRow>& table =
            check.Arrangements.empty() ? check.Rows : check.ArrangementRows.at(check.DeflectionArrangement);
        std::size_t rows = 0;
        for (const SummaryRow& row : table) {
            if (row.Check == SummaryCheck::Deflection || row.Check == SummaryCheck::OverhangDeflection) {
                ++rows;
                EXPECT_THAT(labels, testing::Contains(FormatNumber(row.Acting, ',')))
                    << FullCheckName(row.Check) << " " << row.Acting;
            }
        }
        EXPECT_EQ(rows, c.Spans + (*c.OverhangLeft ? 1u : 0u) + (*c.OverhangRight ? 1u : 0u));
    }
}

}  // namespace

}  // namespace balka
