#pragma once
// Shared pieces of the report tests: a beam form of one to three spans, a one-section catalogue, the
// report written with the fake picture services into a temporary folder, and small readers of the HTML.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design/check_result.h"
#include "design/commands.h"
#include "report/check_report.h"
#include "report/selection_report.h"
#include "report/title_block.h"
#include "tests/design/design_fixtures.h"
#include "tests/support/fake_canvas.h"
#include "tests/support/sample_forms.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace reporttest {

inline constexpr char kComma = ',';

// The stamp of the documents the tests write: a fixed time and a design file.
// The file name as UTF-8 on every platform: a narrow literal would be read in the ANSI code page on Windows.
inline const DocumentStamp kStamp{{2026, 12, 13, 14, 5}, std::filesystem::path(u8"проекты/балка1.ini")};

using samples::WorkedCatalog;

// The worked form with spans of 6, 4 and 3 m (as many as spanCount), inclined at 30° or horizontal, its
// numbers typed with a comma, and the worked section chosen.
inline FormState BeamForm(int spanCount, bool inclined) {
    FormState form = WorkedForm();
    form.LEConstLoadYf = "1,1";
    form.LETempLoadYf = "1,3";
    form.LETempLoadKd = "0,35";
    form.SpanCount = spanCount;
    form.LESpanA = "6";
    form.LESpanB = "4";
    form.LESpanC = "3";
    form.CBNaklon = inclined;
    form.LEAngle = "30";
    form.CBBeamSet = "Набор 1";
    form.CBBeamMarka = "Б240";
    return form;
}

// A form whose compressed flange is held only at the supports.
inline FormState Unrestrained(FormState form) {
    form.CBContinuousFixing = false;
    form.CBPointFixing = false;
    return form;
}

// The check report of a form, written with the fake picture services into a fresh folder.
struct WrittenReport {
    TempFolder Folder;
    frm::fakes::FakePictureServices Services;
    DesignInput Input;
    TCalculateSection Section;
    std::vector<LoadArrangement> Arrangements;  // when the form arranges the live load
    CheckReport Report;
    int FormulaCounter = 0;

    // Analyses the form and calculates the worked section; the report is written by Write().
    explicit WrittenReport(const FormState& form) {
        Outcome<TCalculateSection> outcome = PrepareCheck(form, kComma, WorkedCatalog(), Input);
        if (auto* section = std::get_if<TCalculateSection>(&outcome)) {
            Section = *section;
        } else {
            ADD_FAILURE() << "the worked form was refused";
        }
        Outcome<std::vector<LoadArrangement>> arranged = PrepareArrangements(form, WorkedCatalog(), Input);
        if (auto* arrangements = std::get_if<std::vector<LoadArrangement>>(&arranged)) {
            Arrangements = std::move(*arrangements);
        } else {
            ADD_FAILURE() << "the arrangements of the worked form were refused";
        }
    }

    // The check's result as it stands, Section and Arrangements changed by the test or not.
    CheckResult Check() const { return MakeCheckResult(Input, Section, Arrangements); }

    const std::string& Write(const FormState& form) {
        Report = WriteCheckReport(form, Check(), kComma, Folder.Path(), FormulaCounter, Services);
        return Report.Document;
    }
};

// Every occurrence of the text between `open` and `close`, in document order.
inline std::vector<std::string> Between(std::string_view html, std::string_view open,
                                        std::string_view close) {
    std::vector<std::string> found;
    std::size_t at = 0;
    while ((at = html.find(open, at)) != std::string_view::npos) {
        at += open.size();
        const std::size_t end = html.find(close, at);
        if (end == std::string_view::npos) {
            break;
        }
        found.emplace_back(html.substr(at, end - at));
        at = end + close.size();
    }
    return found;
}

// The body of a whole document: what stands between <body> and </body></html>; empty when the document
// does not have that frame.
inline std::string Body(std::string_view html) {
    constexpr std::string_view open = "<body>";
    constexpr std::string_view close = "</body></html>";
    const std::size_t start = html.find(open);
    if (start == std::string_view::npos || !html.ends_with(close)) {
        return {};
    }
    return std::string(html.substr(start + open.size(), html.size() - close.size() - start - open.size()));
}

inline std::size_t Count(std::string_view html, std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = html.find(text); at != std::string_view::npos;
         at = html.find(text, at + text.size())) {
        ++count;
    }
    return count;
}

// The part of the document from the heading that holds `title` to the next heading of level 2 or 3.
inline std::string SectionText(std::string_view html, std::string_view title) {
    const std::size_t start = html.find(title);
    if (start == std::string_view::npos) {
        return {};
    }
    std::size_t end = html.size();
    for (std::string_view next : {"<h2", "<h3"}) {
        const std::size_t at = html.find(next, start);
        end = std::min(end, at == std::string_view::npos ? html.size() : at);
    }
    return std::string(html.substr(start, end - start));
}

// The rows of the first table that begins at or after `from`: the HTML between <tr> and </tr>.
inline std::vector<std::string> TableRows(std::string_view html, std::string_view from = {}) {
    const std::size_t start = html.find(from);
    const std::size_t tableEnd = html.find("</table>", start);
    return Between(html.substr(start, tableEnd - start), "<tr>", "</tr>");
}

}  // namespace reporttest

// The selection table whole, as the tests compare it.
inline std::string SelectionReportDocument(const std::vector<SelectionRow>& rows,
                                           const VerdictColours& colours, char decimalSeparator,
                                           std::string_view titleBlock = {}) {
    std::string html;
    WriteSelectionReportDocument(rows, colours, decimalSeparator, titleBlock,
                                 [&html](std::string_view piece) { html += piece; });
    return html;
}

}  // namespace balka
