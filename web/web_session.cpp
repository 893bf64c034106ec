/*
 * Answers the web page's requests, each a text in and a JSON text out. Every public method runs
 * its work inside Answered, so anything thrown becomes an {"error"} answer with a status, and a
 * refused input becomes a {"refusal"} answer. Fields are read into a FormState through
 * FormOfFields and handed to the core's check, selection and report commands. The session's
 * Catalog, replaced by UseCatalogue, is shared by every later request. Each command writes into
 * its own subfolder of WorkFolder ("pane", "report", "selection", "script-report",
 * "script-selection", "script"), and the documents are read back with their pictures inlined.
 */
#include "web/web_session.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "common/error.h"
#include "common/key_filter.h"
#include "design/check_result.h"
#include "input/design_file.h"
#include "input/design_text.h"
#include "output/report_transaction.h"
#include "output/section_picture.h"
#include "output/web/image_encoding.h"
#include "report/catalog_table.h"
#include "report/json_output.h"
#include "report/report_commands.h"
#include "report/scheme_description.h"
#include "report/scheme_drawing.h"
#include "web/dialog_tables.h"
#include "web/inline_pictures.h"
#include "web/page_fields.h"

namespace balka {

namespace {

using Json = nlohmann::ordered_json;

// The name of a design that is in no file, as the window suggests it when the design is saved.
constexpr const char* kUnsavedDesignName = "балка.ini";

// balka-cli's exit status of an error's kind.
int ExitStatusOf(ErrorKind kind) {
    // Usage and Input give 2, File gives 3; Internal breaks out of the switch, as would any value
    // not listed, and gets 4.
    switch (kind) {
        case ErrorKind::Usage:
        case ErrorKind::Input:
            return 2;
        case ErrorKind::File:
            return 3;
        case ErrorKind::Internal:
            break;
    }
    return 4;
}

// For example, message "x" with status 3 dumps as {"error":{"message":"x","status":3}}.
std::string ErrorAnswer(const std::string& message, int status) {
    return Json{{"error", {{"message", message}, {"status", status}}}}.dump();
}

// The answer of a request, or the error that ended it.
template <class Request>
std::string Answered(Request&& request) {
    // The request is a callable that returns the answer text; forwarding keeps an rvalue lambda an
    // rvalue when it is called.
    try {
        return std::forward<Request>(request)();
    } catch (...) {
        // Catching everything, not only std::exception, means no request can leave the session by
        // throwing; DescribeError gives the message and kind from the captured exception.
        const ErrorReport report = DescribeError(std::current_exception());
        return ErrorAnswer(report.Message, ExitStatusOf(report.Kind));
    }
}

std::string RefusalAnswer(const Refusal& refusal) {
    return Json{{"refusal", RefusalJson(refusal)}}.dump();
}

// Binary mode keeps the bytes unchanged; if the file cannot be opened the stream reads nothing and
// the result is an empty text, with no error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The parent folder is made first, so a first write into an empty work folder succeeds.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The flush result is checked so a failed write throws FileWriteError instead of passing
    // silently.
    if (!out.flush()) {
        throw FileWriteError(path, "не удалось записать файл");
    }
}

// {"year", "month", "day", "hour", "minute", "file"}: the page's local time and the design's file name.
DocumentStamp StampOf(const std::string& text) {
    // A text that is not JSON, or a missing time key, throws from parse or at; Answered turns it
    // into an error answer. Only "file" may be absent, and it then defaults to an empty path.
    const Json json = Json::parse(text);
    return {{json.at("year"), json.at("month"), json.at("day"), json.at("hour"), json.at("minute")},
            std::filesystem::path(json.value("file", std::string()))};
}

std::string DesignName(const DocumentStamp& stamp) {
    // An empty DesignFile, as a stamp without "file" gives, falls back to kUnsavedDesignName, so
    // messages always name some file.
    return stamp.DesignFile.empty() ? kUnsavedDesignName : stamp.DesignFile.string();
}

}  // namespace

WebSession::WebSession(WebFontFiles fonts, std::filesystem::path workFolder, char decimalSeparator)
    : Pictures(std::move(fonts)), WorkFolder(std::move(workFolder)), DecimalSeparator(decimalSeparator) {}

// The catalogue text, when given, overrides the session's for this request only; Catalog itself is
// left as it was.
SectionCatalog WebSession::CatalogueFor(const std::string& catalogueText) const {
    if (catalogueText.empty()) {
        return Catalog;
    }
    // Each call overwrites the same file, so the catalogue is written and loaded again on every
    // request that brings one.
    const std::filesystem::path file = WorkFolder / "script" / "sortament.ini";
    WriteFile(file, catalogueText);
    return LoadSectionCatalog(file);
}

std::string WebSession::UseCatalogue(const std::filesystem::path& file) {
    return Answered([&] {
        // Catalog is assigned before the answer is built; if loading throws, the assignment never
        // happens and the old catalogue stays in use.
        Catalog = LoadSectionCatalog(file);
        Json sets = Json::array();
        for (std::size_t i = 0; i < Catalog.Sets.size(); ++i) {
            Json sections = Json::array();
            for (const TMarka& section : Catalog.Sets[i].Sections) {
                sections.push_back({{"mark", section.MarkName},
                                    {"h", section.Height},
                                    {"b", section.Width},
                                    {"hf", section.FlangeHeight},
                                    {"ts", section.WebThickness},
                                    {"flange", section.FlangeMaterial},
                                    {"web", section.WebMaterial}});
            }
            // The picture name is chosen by the set's position in the catalogue, so it follows the
            // file's order of sets.
            sets.push_back({{"name", Catalog.Sets[i].Name()},
                            {"picture", SectionPictureName(static_cast<int>(i))},
                            {"sections", sections}});
        }
        return Json{{"sets", sets}, {"problems", Catalog.Problems}}.dump();
    });
}

std::string WebSession::StartupFields() const {
    return Answered([&] { return Json{{"fields", FieldsOfForm(StartupFormState(Catalog))}}.dump(); });
}

// The design file is read with the session's catalogue and separator; read errors go out as error
// answers naming the file.
std::string WebSession::FieldsOfDesign(const std::filesystem::path& file) const {
    return Answered([&] {
        return Json{{"fields", FieldsOfForm(LoadDesignFile(file, Catalog, DecimalSeparator))}}.dump();
    });
}

std::string WebSession::DesignOfFields(const std::string& fields, const std::string& fileName) const {
    return Answered([&] {
        // fileName is only the name the reader's messages use; nothing is read from or written to
        // that path.
        const FormState form = FormOfFields(PageFields::parse(fields), fileName, Catalog, DecimalSeparator);
        return Json{{"text", DesignText(form)}}.dump();
    });
}

std::string WebSession::Check(const std::string& fields, const std::string& stamp) {
    return Answered([&] {
        // The stamp is read first so its file name, or the unsaved name, is what refusals and
        // reader errors name.
        const DocumentStamp documentStamp = StampOf(stamp);
        const FormState form =
            FormOfFields(PageFields::parse(fields), DesignName(documentStamp), Catalog, DecimalSeparator);
        // A fresh DesignInput per request keeps state from leaking between checks.
        DesignInput input;
        const Outcome<CheckResult> outcome = CalculateCheck(form, DecimalSeparator, Catalog, input);
        // A refusal is an ordinary answer, not an error: the page shows its message at the field
        // it names.
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            return RefusalAnswer(*refusal);
        }
        return Json{{"pane", Pane(form, std::get<CheckResult>(outcome), documentStamp)}}.dump();
    });
}

std::string WebSession::Pane(const FormState& form, const CheckResult& check, const DocumentStamp& stamp) {
    const std::filesystem::path folder = WorkFolder / "pane";
    // The folder is emptied before writing, so InlinePictures finds only this pane's pictures and
    // none left by an earlier check or report.
    std::filesystem::remove_all(folder);
    const std::string pane = WriteWindowReportFiles(form, check, DecimalSeparator,
                                                    TitleBlockHtml(form.Project, stamp), folder, Pictures);
    return InlinePictures(pane, folder).Html;
}

std::string WebSession::ReportAnswer(const FormState& form, const DocumentStamp& stamp,
                                     const SectionCatalog& catalog) {
    // The report goes to WorkFolder/report in its own folder use, and carries the page's stamp for
    // the title block.
    const CheckRequest request{form, DecimalSeparator, WorkFolder / "report", ReportFolderUse::Own, stamp};
    DesignInput input;
    const Outcome<CheckCommandResult> outcome =
        RunCheckCommand(request, catalog, input, CheckServicesOf(Pictures));
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        return RefusalAnswer(*refusal);
    }
    const CheckCommandResult& result = std::get<CheckCommandResult>(outcome);
    // The discarded report object is kept alive until the answer has been built.
    const DiscardedReport discarded(result.Discarded);
    // Pictures is FormulaCounter less one; a counter of 5 reports 4. The pane is built last and
    // clears only the "pane" folder, so the report's pictures under "report" are already inlined.
    return Json{{"html", InlinePictures(result.Printable.Report.Document, request.ReportFolder).Html},
                {"title", result.Printable.RunningHeader},
                {"pictures", result.FormulaCounter - 1},
                {"pane", Pane(form, result.Check, stamp)}}
        .dump();
}

std::string WebSession::Report(const std::string& fields, const std::string& stamp) {
    return Answered([&] {
        const DocumentStamp documentStamp = StampOf(stamp);
        // Both the form and the report use the session's catalogue.
        return ReportAnswer(
            FormOfFields(PageFields::parse(fields), DesignName(documentStamp), Catalog, DecimalSeparator),
            documentStamp, Catalog);
    });
}

std::string WebSession::Select(const std::string& fields, const std::string& stamp) {
    return Answered([&] {
        const DocumentStamp documentStamp = StampOf(stamp);
        const FormState form =
            FormOfFields(PageFields::parse(fields), DesignName(documentStamp), Catalog, DecimalSeparator);
        DesignInput input;
        // The selection writes its document under WorkFolder/selection; the answer reads it back
        // whole as the html.
        const Outcome<SelectionCommandResult> outcome = RunSelectionCommand(
            form, DecimalSeparator, Catalog, WorkFolder / "selection", input, documentStamp);
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            return RefusalAnswer(*refusal);
        }
        const SelectionCommandResult& result = std::get<SelectionCommandResult>(outcome);
        Json rows = Json::array();
        // Rows keep the result's order, so the page can match them to the lines of the table.
        for (const SelectionRow& row : result.Rows) {
            rows.push_back({{"set", row.SetName}, {"mark", row.MarkName}});
        }
        return Json{{"html", ReadFile(result.Document)}, {"rows", rows}}.dump();
    });
}

std::string WebSession::CatalogueTable() const {
    return Answered([&] { return Json{{"html", CatalogDocument(Catalog)}}.dump(); });
}

std::string WebSession::SchemePicture(const std::string& fields, double scale) const {
    return Answered([&] {
        FormState form;
        // Only the reader's Error is caught here; any other exception still reaches Answered and
        // gives an error answer.
        try {
            form = FormOfFields(PageFields::parse(fields), kUnsavedDesignName, Catalog, DecimalSeparator);
        } catch (const Error&) {
            return Json{{"picture", ""}}.dump();  // the form's own messages say what is wrong
        }
        // The scheme is drawn with the session's text measurer and painted at the requested scale
        // into a PNG data URL.
        const Drawing drawing =
            DrawScheme(SchemeOfForm(form, DecimalSeparator), Pictures.DrawingMeasurer(), DecimalSeparator);
        return Json{{"picture", PictureDataUrl("scheme.png", EncodePng(Pictures.Paint(drawing, scale)))}}
            .dump();
    });
}

std::string WebSession::FormTables() const {
    return Answered([&] {
        Json labels = Json::array();
        for (const sectionpicture::TLabelPlace& place : sectionpicture::LabelPlaces) {
            // Left gives "left", Center gives "center", and every other alignment gives "right".
            const char* align = place.Align == sectionpicture::TAlign::Left     ? "left"
                                : place.Align == sectionpicture::TAlign::Center ? "center"
                                                                                : "right";
            labels.push_back({{"label", place.Label},
                              {"x", place.X},
                              {"y", place.Y},
                              {"width", place.Width},
                              {"height", place.Height},
                              {"align", align}});
        }
        return Json{{"dialogs", CoefficientDialogs(DecimalSeparator)}, {"section_labels", labels}}.dump();
    });
}

std::string WebSession::LiveLoadChoiceOf(const std::string& fields) const {
    return Answered([&] {
        const FormState form =
            FormOfFields(PageFields::parse(fields), kUnsavedDesignName, Catalog, DecimalSeparator);
        const std::optional<TemporaryLoadChoice> choice =
            TemporaryLoadChoiceOfTexts({form.LETempLoadValue, form.LETempLoadYf, form.LETempLoadKd},
                                       form.FTemporaryLoad, DecimalSeparator);
        // When the texts match no dialog choice, the answer is an empty object, not an error.
        if (!choice) {
            return Json::object().dump();
        }
        const bool snow = choice->Page == TemporaryLoadPage::Snow;
        // Snow uses page 1 and its region as the row; every other choice uses page 0 and the
        // live-load row.
        return Json{{"page", snow ? 1 : 0}, {"row", snow ? choice->SnowRegion : choice->LiveRow}}.dump();
    });
}

std::string WebSession::PermanentFactorRowOf(const std::string& fields, int current) const {
    return Answered([&] {
        const FormState form =
            FormOfFields(PageFields::parse(fields), kUnsavedDesignName, Catalog, DecimalSeparator);
        const std::optional<std::size_t> row = ConstantLoadYfRowOfText(
            form.LEConstLoadYf, static_cast<std::size_t>(std::max(current, 0)), DecimalSeparator);
        return row ? Json{{"row", *row}}.dump() : Json::object().dump();
    });
}

std::string WebSession::NumericInsertion(const std::string& field, int start, int end,
                                         const std::string& text) const {
    return Answered([&] {
        // Negative positions become 0, and an end before the start is raised to the start, so the
        // replaced length is never negative: start 5, end 2 gives first 5, last 5, an insertion at
        // 5 that replaces nothing.
        const auto first = static_cast<std::size_t>(std::max(start, 0));
        const auto last = std::max(first, static_cast<std::size_t>(std::max(end, 0)));
        const std::optional<EditChange> change =
            FilteredInsertion({field, first, last - first, last}, Utf8ToUtf32(text), DecimalSeparator);
        return change ? Json{{"text", change->Text}, {"caret", change->Caret}}.dump() : Json::object().dump();
    });
}

std::string WebSession::CliCheck(const std::string& designText, const std::string& catalogueText) {
    return Answered([&] {
        const SectionCatalog catalog = CatalogueFor(catalogueText);
        const FormState form = FormFromDesignText(designText, kUnsavedDesignName, catalog, DecimalSeparator);
        // No stamp is given, so the request takes CheckRequest's defaults for the rest.
        const CheckRequest request{form, DecimalSeparator, WorkFolder / "script-report"};
        DesignInput input;
        const Outcome<CheckCommandResult> outcome =
            RunCheckCommand(request, catalog, input, CheckServicesOf(Pictures));
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            // A refusal is answered as an error with status 2, the status an input error gets in
            // ExitStatusOf.
            return ErrorAnswer(refusal->Message, 2);
        }
        const CheckCommandResult& result = std::get<CheckCommandResult>(outcome);
        const DiscardedReport discarded(result.Discarded);
        const DesignInputContext context{SchemeResourceName(form.SpanCount, form.CBNaklon),
                                         result.FormulaCounter};
        // The check result is pretty-printed with an indent of 2 plus a final newline, and the
        // whole text goes inside "json".
        return Json{{"json", CheckJson(result.Check, context).dump(2) + '\n'}}.dump();
    });
}

std::string WebSession::CliSelect(const std::string& designText, const std::string& catalogueText) {
    return Answered([&] {
        const SectionCatalog catalog = CatalogueFor(catalogueText);
        const FormState form = FormFromDesignText(designText, kUnsavedDesignName, catalog, DecimalSeparator);
        DesignInput input;
        std::ostringstream out;
        // The stream starts with formula counter 0 and writes into out while the selection runs.
        SelectionJsonStream json(out, input,
                                 DesignInputContext{SchemeResourceName(form.SpanCount, form.CBNaklon), 0});
        // Each section checked is passed to the callback as it comes, so the JSON array grows
        // during the run; an empty stamp is used.
        const Outcome<SelectionCommandResult> outcome = RunSelectionCommand(
            form, DecimalSeparator, catalog, WorkFolder / "script-selection", input, DocumentStamp{},
            [&json](const TCalculateSection& section, const SelectionRow& row) { json.Add(section, row); });
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            return ErrorAnswer(refusal->Message, 2);
        }
        const SelectionCommandResult& result = std::get<SelectionCommandResult>(outcome);
        // Finish is called only after a successful run and writes the lightest passing sections;
        // out.str() is read only after that.
        json.Finish(result.LightestPassing, result.LightestWithoutNotes);
        return Json{{"json", out.str()}}.dump();
    });
}

std::string WebSession::CliReport(const std::string& designText, const std::string& catalogueText) {
    return Answered([&] {
        const SectionCatalog catalog = CatalogueFor(catalogueText);
        // The same answer as Report, but the catalogue may come from the text and the stamp is
        // empty, so DesignName is never consulted.
        return ReportAnswer(FormFromDesignText(designText, kUnsavedDesignName, catalog, DecimalSeparator),
                            DocumentStamp{}, catalog);
    });
}

}  // namespace balka
