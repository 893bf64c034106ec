// "Замечания" of the check report: what a reviewing engineer would raise, each note a sentence of its own.

#include <string>

#include "output/html_text.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

// Writes nothing when there are no notes. Otherwise it writes an introduction, then a borderless
// table with one numbered row per note, in stored order.
void WriteEngineeringNotes(ReportDocument& d, const CheckReportData& data) {
    const std::vector<EngineeringNote>& notes = data.Check.Notes;
    if (notes.empty()) {
        return;
    }
    // The sentence explaining bold notes is added only when at least one note changes the verdict.
    bool anyChangesVerdict = false;
    for (const EngineeringNote& note : notes) {
        anyChangesVerdict = anyChangesVerdict || note.VerdictChanges;
    }
    d.Section("Замечания");
    d.Append(std::string("Замечания к исходным данным и принятым в расчете допущениям") +
             (anyChangesVerdict ? "; замечания, выделенные жирным шрифтом, меняют вывод расчета: с более "
                                  "строгим значением не выполняется проверка, которая в расчете выполнена"
                                : "") +
             ":<br><br>");
    d.Append(kPlainTableOpen);
    const std::string top = " valign=\"top\"";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const EngineeringNote& note = notes[i];
        const std::string number = std::to_string(i + 1) + ".";
        const std::string text = HtmlText(note.Text);
        // Only the first row gives the number column a width of 15, which sets the column. A note
        // that changes the verdict has its number and its text in bold, with "(меняет вывод)"
        // after the text.
        d.Append("<tr>" +
                 Cell(note.VerdictChanges ? "<b>" + number + "</b>" : number,
                      (i == 0 ? Width(top, 15) : top) + " nowrap") +
                 Cell(note.VerdictChanges ? "<b>" + text + " (меняет вывод)</b>" : text) + "</tr>");
    }
    d.Append("</table>");
}

}  // namespace balka
