#pragma once
// The parts of the check report, each appended to the document in the order of the report.

#include <cstddef>
#include <string>
#include <vector>

#include "design/check_result.h"
#include "input/beam_parts.h"
#include "input/form_state.h"
#include "report/report_document.h"

namespace balka {

struct CheckReportData {
    const FormState& Form;
    const CheckResult& Check;  // the whole check: its summary rows, arrangements and diagrams
    // The check's input and section, or those of the arrangement that governs the part of the report
    // being written (For).
    const DesignInput& Input;
    const TCalculateSection& Section;

    // The data of the arrangement that governs the row of the check and part, for the part of the
    // report that shows that row; this data itself without arrangements.
    CheckReportData For(SummaryCheck check, std::size_t part = 0) const;
};

// Chapter 1: the scheme, the loads, an inclined beam brought to the horizontal, the section, the rest.
void WriteInputData(ReportDocument& document, const CheckReportData& data);
// Chapter 1 for a beam with overhangs or further loads: the overhangs' lengths under the spans', the
// further loads under the area loads, and on an inclined beam their transformation.
void WriteOverhangLengths(ReportDocument& document, const CheckReportData& data);
void WriteFurtherLoadsTable(ReportDocument& document, const CheckReportData& data);
void WriteInclinedFurtherLoads(ReportDocument& document, const CheckReportData& data);
// Chapter 2 up to its checks: internal forces, material values, section properties.
void WriteSectionValues(ReportDocument& document, const CheckReportData& data);
// Chapter 2's nine checks, in the order of the report.
void WriteTensionCheck(ReportDocument& document, const CheckReportData& data);
void WriteStabilityCheck(ReportDocument& document, const CheckReportData& data);
// Only when the restraint spacing of the bottom flange over the supports is given.
void WriteBottomFlangeCheck(ReportDocument& document, const CheckReportData& data);
// Only where a span has a hogging zone that is always checked: the bottom flange over each.
void WriteSpanBottomFlangeCheck(ReportDocument& document, const CheckReportData& data);
// Only for a beam with overhangs: the bottom flange of each overhang.
void WriteOverhangBottomFlangeCheck(ReportDocument& document, const CheckReportData& data);
void WriteWebShearCheck(ReportDocument& document, const CheckReportData& data);
// Only for a beam with holes in the web: the model, each hole's two checks and the chart of the holes.
void WriteHoleChecks(ReportDocument& document, const CheckReportData& data);
void WriteWebBendingCheck(ReportDocument& document, const CheckReportData& data);
void WriteGlueCheck(ReportDocument& document, const CheckReportData& data);
// The spans, then the tip of each overhang.
void WriteDeflectionCheck(ReportDocument& document, const CheckReportData& data);
void WriteVibrationCheck(ReportDocument& document, const CheckReportData& data);
void WriteWebStabilityCheck(ReportDocument& document, const CheckReportData& data);
void WritePrincipalStressCheck(ReportDocument& document, const CheckReportData& data);
// Chapter 3 with the summary table, and the literature.
void WriteConclusion(ReportDocument& document, const CheckReportData& data);

// "Определяющее загружение: временная нагрузка на пролетах А и С.<br><br>" under the heading of a check
// (or of its part) whose numbers come from an arrangement of the live load; nothing without arrangements.
void WriteArrangement(ReportDocument& document, const CheckReportData& data, SummaryCheck check,
                      std::size_t part = 0);
// Chapter 1's list of the arrangements of the live load, when there are any.
void WriteArrangementList(ReportDocument& document, const CheckReportData& data);

// "Использование 154 %<br>" after a check's verdict sentence, for a check that has a utilisation.
void WriteUtilisation(ReportDocument& document, const CheckReportData& data, SummaryCheck check,
                      std::size_t part = 0);

// "<b>Пролет А.</b><br><br>" before the part of a span, when the beam has more than one span.
void WriteSpanHeading(ReportDocument& document, const CheckReportData& data, std::size_t span);

// The forces table of a beam with overhangs or further loads: every part with its ends, the largest extreme
// inside a span and both sides of every point load.
void WriteForcesAlongBeam(ReportDocument& document, const CheckReportData& data);

// "нагрузка по площади на каждом пролете … (п.7.2 [2]) …": how a least design value (a reaction, a hogging
// zone's moment) is made up, for a sentence.
std::string LeastValueRule(const ReportDocument& d);

// The support reactions under the forces table: design and normative, with arrangements the arrangement
// of each design value.
void WriteReactionsTable(ReportDocument& document, const CheckReportData& data);
// After the last check: the crushing resistance across the grain and, per support, the bearing length it
// needs and the check of the given one.
void WriteBearingCheck(ReportDocument& document, const CheckReportData& data);
// After the bearing: the top flange under each point load, when there is any.
void WritePointBearingCheck(ReportDocument& document, const CheckReportData& data);
// Then the web at the supports and under the point loads, where the catalogue gives its capacity.
void WriteWebForcesCheck(ReportDocument& document, const CheckReportData& data);
// Before the conclusion: what a reviewer would raise, when there is anything.
void WriteEngineeringNotes(ReportDocument& document, const CheckReportData& data);

// The verdict sentence: "Условие выполняется, значит <what> обеспечена.<br>" or its negation.
std::string Verdict(bool passed, const char* what);

// "<", ">" or "=" between an acting value and its limit, compared exactly.
const char* ComparisonSign(double acting, double limit);

}  // namespace balka
