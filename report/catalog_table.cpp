#include "report/catalog_table.h"

#include "output/html_text.h"
#include "output/report_files.h"
#include "report/report_html.h"

namespace balka {

namespace {

void AppendCell(std::string& html, const std::string& content) {
    html += "<td align=\"center\">";
    html += content;
    html += "</td>";
}

}  // namespace

std::string CatalogTableHtml(const SectionCatalog& catalog) {
    std::string html =
        "<table align=\"center\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"695\">"
        "<thead><tr><td align=\"center\">Набор</td>"
        "<td width=\"200\" align=\"center\">Марка</td>"
        "<td width=\"200\" align=\"center\">Материал полки</td>"
        "<td width=\"60\" align=\"center\">h, мм</td>"
        "<td width=\"60\" align=\"center\">b, мм</td>"
        "<td width=\"60\" align=\"center\">hf, мм</td>"
        "<td width=\"60\" align=\"center\">ts, мм</td></tr></thead>";
    for (const SectionSet& set : catalog.Sets) {
        bool first = true;
        for (const TMarka& marka : set.Sections) {
            html += "<tr>";
            if (first) {
                html += "<td rowspan=\"" + std::to_string(set.Sections.size()) + "\" align=\"center\">" +
                        std::to_string(set.Number) + "</td>";
                first = false;
            }
            // A section the program refuses says why under its mark.
            AppendCell(html, marka.Fault.empty()
                                 ? HtmlText(marka.MarkName)
                                 : HtmlText(marka.MarkName) + "<br><font color=\"#FF0000\">не проверяется: " +
                                       HtmlText(marka.Fault) + "</font>");
            AppendCell(html, HtmlText(marka.FlangeMaterial) + ", сорт " + HtmlText(marka.FlangeGrade));
            AppendCell(html, std::to_string(marka.Height));
            AppendCell(html, std::to_string(marka.Width));
            AppendCell(html, std::to_string(marka.FlangeHeight));
            AppendCell(html, std::to_string(marka.WebThickness));
            html += "</tr>";
        }
    }
    html += "</table>";
    return html;
}

std::string CatalogDocument(const SectionCatalog& catalog) {
    return HtmlDocument("Сортамент", CatalogTableHtml(catalog));
}

void SaveCatalogTable(const SectionCatalog& catalog, const std::filesystem::path& path,
                      TRunTemporaries* temporaries) {
    TTemporaryNames names;
    if (temporaries != nullptr) {
        names.HoldIn(*temporaries);
    }
    SaveDocument(path, CatalogDocument(catalog), names);
}

}  // namespace balka
