/*
 * Builds the HTML check report of a beam. One ReportDocument receives, in a fixed order, every
 * part written by the section writers, each reading the same CheckReportData. The text is then
 * wrapped twice under one title: once inside a fixed-width centring table for the browser, and
 * once bare for print. Both are returned with the formula markup and the scheme drawing.
 */
#include "report/check_report.h"

#include "report/check/parts.h"
#include "report/report_caption.h"
#include "report/report_html.h"

namespace balka {

CheckReport WriteCheckReport(const FormState& form, const CheckResult& check, char decimalSeparator,
                             const std::filesystem::path& reportFolder, int& formulaCounter,
                             TPictureServices& services, std::string_view titleBlock) {
    ReportDocument document(decimalSeparator, reportFolder, formulaCounter, services);
    const CheckReportData data{form, check, check.Input, check.Section};

    document.Append("<h1 align=\"center\">Расчет балки</h1>");
    // The calls run in report order: each appends to the same document, so moving one moves its
    // part in the text.
    WriteInputData(document, data);
    WriteSectionValues(document, data);
    WriteTensionCheck(document, data);
    WriteStabilityCheck(document, data);
    WriteBottomFlangeCheck(document, data);
    WriteSpanBottomFlangeCheck(document, data);
    WriteOverhangBottomFlangeCheck(document, data);
    WriteWebShearCheck(document, data);
    WriteHoleChecks(document, data);
    WriteWebBendingCheck(document, data);
    WriteGlueCheck(document, data);
    WriteDeflectionCheck(document, data);
    WriteVibrationCheck(document, data);
    WriteWebStabilityCheck(document, data);
    WritePrincipalStressCheck(document, data);
    WriteBearingCheck(document, data);
    WritePointBearingCheck(document, data);
    WriteWebForcesCheck(document, data);
    WriteEngineeringNotes(document, data);
    WriteConclusion(document, data);
    const std::string title = "Расчет балки — " + SectionCaption(form);
    // In a browser the content keeps the width of its data tables, centred in a frame of its own.
    constexpr std::string_view kFrameOpen =
        "<table align=\"center\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"695\"><tr><td>";
    constexpr std::string_view kFrameClose = "</td></tr></table><br>";
    std::string framed;
    // Reserving the sum of the three lengths lets the appends below fill the string without
    // reallocating.
    framed.reserve(kFrameOpen.size() + document.Text().size() + kFrameClose.size());
    framed.append(kFrameOpen).append(document.Text()).append(kFrameClose);
    // The fields follow CheckReport's order: Document takes the framed text, PrintDocument the
    // bare text.
    return {HtmlDocument(title, framed, {}, titleBlock), document.Formulas(),
            HtmlDocument(title, document.Text(), {}, titleBlock), document.SchemeDrawing()};
}

}  // namespace balka
