/*
 * Builds the JSON of the four coefficient dialogs from the core's tables. Each dialog function
 * walks one table, turns each entry into a row with its caption, description, value labels and the
 * fields it fills, and wraps the rows in pages through Dialog. CoefficientDialogs is the one entry
 * point and joins the four under fixed keys. The decimal separator is passed down to every text
 * that shows a number; the service-class and deflection dialogs take none. ordered_json keeps keys
 * in insertion order, so the page gets them in the order written here.
 */
#include "web/dialog_tables.h"

#include <string>

namespace balka {

namespace {

using Json = nlohmann::ordered_json;

// Each heading carries the row it stands above (FirstRow), so the page can place it among the
// rows.
Json HeadingsJson(std::span<const DialogHeading> headings) {
    Json list = Json::array();
    for (const DialogHeading& heading : headings) {
        list.push_back({{"number", heading.Number}, {"text", heading.Text}, {"row", heading.FirstRow}});
    }
    return list;
}

// fields maps a form key to the text that row puts into it; labels and fields are moved in, as
// callers build them for this row alone.
Json Row(std::string_view caption, std::string_view description, Json labels, Json fields) {
    return {{"caption", caption},
            {"description", description},
            {"labels", std::move(labels)},
            {"fields", std::move(fields)}};
}

// An empty note is written as an empty string, not left out, so every dialog has all four keys.
Json Dialog(std::string_view caption, std::string_view heading, Json pages, std::string_view note = {}) {
    return {{"caption", caption}, {"heading", heading}, {"note", note}, {"pages", std::move(pages)}};
}

// Live rows are named by their number from 1, snow regions by "S" and theirs: LiveRow 2 gives "3",
// SnowRegion 0 gives "S1". Only the index of the chosen page is read.
std::string LiveCategory(const TemporaryLoadChoice& choice) {
    return choice.Page == TemporaryLoadPage::Snow ? "S" + std::to_string(choice.SnowRegion + 1)
                                                  : std::to_string(choice.LiveRow + 1);
}

// The four texts a choice writes into the form's live-load fields, with its numbers under the
// given separator.
Json LiveLoadFields(const TemporaryLoadChoice& choice, char decimalSeparator) {
    const TemporaryLoadTexts texts = TemporaryLoadEditTexts(choice, decimalSeparator);
    return {{"live", texts.Value},
            {"live_yf", texts.Yf},
            {"live_kd", texts.Kd},
            {"live_category", LiveCategory(choice)}};
}

// The service-class value is the combo index from 1, as text: ComboIndex 0 gives "1". One untitled
// page, with no headings and no labels.
Json ServiceClassDialog() {
    Json rows = Json::array();
    for (const ServiceClassRow& row : ServiceClassRows()) {
        rows.push_back(
            Row({}, row.Description, Json::array(), {{"service_class", std::to_string(row.ComboIndex + 1)}}));
    }
    return Dialog(kServiceClassCaption, kServiceClassHeading,
                  Json::array({{{"title", ""}, {"headings", Json::array()}, {"rows", rows}}}));
}

// Each row fills the deflection field with its item's text; at() throws if a ComboIndex lies
// beyond the item list.
Json DeflectionDialog() {
    Json rows = Json::array();
    for (const LimitDeflectionRow& row : LimitDeflectionRows()) {
        rows.push_back(
            Row(row.Caption, row.Description, Json::array({row.Value}),
                {{"deflection", kLimitDeflectionItems.at(static_cast<std::size_t>(row.ComboIndex))}}));
    }
    Json dialog =
        Dialog(kLimitDeflectionCaption, {},
               Json::array(
                   {{{"title", ""}, {"headings", HeadingsJson(LimitDeflectionHeadings())}, {"rows", rows}}}));
    // Items for which LimitDeflectionRowForIndex gives no row are left out of rows_of_items.
    Json rowsOfItems = Json::object();
    for (std::size_t i = 0; i < kLimitDeflectionItems.size(); ++i) {
        if (const std::optional<std::size_t> row = LimitDeflectionRowForIndex(static_cast<int>(i))) {
            rowsOfItems[std::string(kLimitDeflectionItems[i])] = *row;
        }
    }
    dialog["rows_of_items"] = rowsOfItems;
    return dialog;
}

Json PermanentLoadFactorDialog(char decimalSeparator) {
    Json rows = Json::array();
    // Rows are walked by index because the label and edit text are looked up by place in the
    // table, not from the row itself.
    const auto table = ConstantLoadYfRows();
    for (std::size_t i = 0; i < table.size(); ++i) {
        rows.push_back(Row(table[i].Caption, table[i].Description,
                           Json::array({ConstantLoadYfValueLabel(i, decimalSeparator)}),
                           {{"permanent_yf", ConstantLoadYfEditText(i, decimalSeparator)}}));
    }
    return Dialog(
        kConstantLoadYfCaption, kConstantLoadYfHeading,
        Json::array({{{"title", ""}, {"headings", HeadingsJson(ConstantLoadYfHeadings())}, {"rows", rows}}}),
        ConstantLoadYfFootnote(decimalSeparator));
}

// Two pages: live-load rows, each choosing Live with row i and region 0, and snow regions, each
// choosing Snow with region i and row 0; snow rows have no description and the snow page no
// headings.
Json LiveLoadDialog(char decimalSeparator) {
    Json live = Json::array();
    const auto liveRows = LiveLoadRows();
    for (std::size_t i = 0; i < liveRows.size(); ++i) {
        const auto labels = LiveLoadValueLabels(liveRows[i], decimalSeparator);
        live.push_back(Row(liveRows[i].Caption, liveRows[i].Description, Json(labels),
                           LiveLoadFields({TemporaryLoadPage::Live, i, 0}, decimalSeparator)));
    }
    Json snow = Json::array();
    const auto snowRows = SnowRegionRows();
    for (std::size_t i = 0; i < snowRows.size(); ++i) {
        const auto labels = SnowRegionValueLabels(snowRows[i], decimalSeparator);
        snow.push_back(Row(snowRows[i].Caption, {}, Json(labels),
                           LiveLoadFields({TemporaryLoadPage::Snow, 0, i}, decimalSeparator)));
    }
    return Dialog(
        kTemporaryLoadCaption, TemporaryLoadHeading(decimalSeparator),
        Json::array(
            {{{"title", kLiveLoadPageTitle}, {"headings", HeadingsJson(LiveLoadHeadings())}, {"rows", live}},
             {{"title", kSnowLoadPageTitle}, {"headings", Json::array()}, {"rows", snow}}}),
        kTemporaryLoadLegend);
}

}  // namespace

Json CoefficientDialogs(char decimalSeparator) {
    return {{"service_class", ServiceClassDialog()},
            {"deflection", DeflectionDialog()},
            {"permanent_yf", PermanentLoadFactorDialog(decimalSeparator)},
            {"live", LiveLoadDialog(decimalSeparator)}};
}

}  // namespace balka
