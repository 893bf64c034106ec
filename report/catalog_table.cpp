/*
 * Renders the section catalogue as an HTML table, wraps it as a document and saves it.
 * CatalogTableHtml first scans every section to decide whether the three web-capacity columns
 * appear at all. It then writes one row per section, set by set, with the set number spanning the
 * rows of its set. CatalogDocument and SaveCatalogTable only wrap and write that table.
 */
#include "report/catalog_table.h"

#include <cstdint>
#include <optional>
#include <string>

#include "output/html_text.h"
#include "output/report_files.h"
#include "report/report_html.h"

namespace balka {

namespace {

// The content goes in as given, so callers escape any text before passing it.
void AppendCell(std::string& html, const std::string& content) {
    html += "<td align=\"center\">";
    html += content;
    html += "</td>";
}

// "2000 / 3200": a capacity of the web without and with stiffeners, "-" where not given.
std::string CapacityPair(const std::optional<std::int32_t>& plain,
                         const std::optional<std::int32_t>& stiffened) {
    // For example, 2000 without stiffeners and nothing with them give "2000 / -".
    const auto text = [](const std::optional<std::int32_t>& value) {
        return value ? std::to_string(*value) : std::string("-");
    };
    return text(plain) + " / " + text(stiffened);
}

bool AnyWebCapacity(const SectionCatalog& catalog) {
    for (const SectionSet& set : catalog.Sets) {
        for (const TMarka& marka : set.Sections) {
            // The scan stops at the first section whose Web.Any() holds.
            if (marka.Web.Any()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::string CatalogTableHtml(const SectionCatalog& catalog) {
    // The web's capacities have columns of their own only in a catalogue that gives some.
    const bool capacities = AnyWebCapacity(catalog);
    std::string html =
        "<table align=\"center\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"695\">"
        "<thead><tr><td align=\"center\">Набор</td>"
        "<td width=\"200\" align=\"center\">Марка</td>"
        "<td width=\"200\" align=\"center\">Материал полки</td>"
        "<td width=\"60\" align=\"center\">h, мм</td>"
        "<td width=\"60\" align=\"center\">b, мм</td>"
        "<td width=\"60\" align=\"center\">hf, мм</td>"
        "<td width=\"60\" align=\"center\">ts, мм</td>";
    if (capacities) {
        for (const char* header : {"Реакция крайняя", "Реакция средняя", "Нагрузка на пояс"}) {
            html += "<td width=\"90\" align=\"center\">";
            html += header;
            html += ", кгс: без ребер / с ребрами</td>";
        }
    }
    html += "</tr></thead>";
    for (const SectionSet& set : catalog.Sets) {
        bool first = true;
        for (const TMarka& marka : set.Sections) {
            html += "<tr>";
            if (first) {
                // The set number cell spans set.Sections.size() rows and is written only in the
                // first of them. A set with no sections writes no row, and so no number.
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
            // The capacity cells follow the same flag as the header, so every row has as many
            // cells as the header.
            if (capacities) {
                const WebCapacities& web = marka.Web;
                AppendCell(html, CapacityPair(web.EndReaction, web.EndReactionStiffened));
                AppendCell(html, CapacityPair(web.MiddleReaction, web.MiddleReactionStiffened));
                AppendCell(html, CapacityPair(web.PointLoad, web.PointLoadStiffened));
            }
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
    // SaveDocument gets the names either way; only whether they are held in temporaries depends on
    // the argument.
    if (temporaries != nullptr) {
        names.HoldIn(*temporaries);
    }
    SaveDocument(path, CatalogDocument(catalog), names);
}

}  // namespace balka
