#pragma once
// What the web page asks of the core, each request a text in and a text out (JSON), so that the page's
// script speaks to the core through one narrow door (bindings.cpp). A session holds what the window holds
// for its run: the catalogue, the picture services and the decimal separator of the user's language. The
// documents are written into a folder of the session's own (the page's memory file system) as the window
// and balka-cli write them, and read back with their pictures put in.
//
// Every answer is a JSON object; a refused input gives {"refusal": {"message", "key", "load"}}
// (page_fields.h), any other failure {"error": {"message", "status"}} with balka-cli's exit status of its
// kind (2 an input or design file that cannot be used, 3 a file, 4 a fault of the program).

#include <filesystem>
#include <string>

#include "design/check_result.h"
#include "input/section_catalog.h"
#include "output/web/web_picture_services.h"
#include "report/title_block.h"

namespace balka {

class WebSession {
public:
    // The catalogue is empty until UseCatalogue.
    WebSession(WebFontFiles fonts, std::filesystem::path workFolder, char decimalSeparator);

    // The catalogue of the file (the sample's or the user's, in any encoding the program reads) for every
    // later request: {"sets": [{"name", "picture", "sections": [{"mark", "h", "b", "hf", "ts", "flange",
    // "web"}]}], "problems": [text …]}.
    std::string UseCatalogue(const std::filesystem::path& file);

    // {"fields": …} of the window at start-up, or of a design file (its messages name it as given).
    std::string StartupFields() const;
    std::string FieldsOfDesign(const std::filesystem::path& file) const;
    // {"text": the design file of the fields}, as the window saves it.
    std::string DesignOfFields(const std::string& fields, const std::string& fileName) const;

    // "Проверка": {"pane": the window's compact summary with its diagrams, and with holes the chart of
    // allowed holes as a table and a picture}.
    std::string Check(const std::string& fields, const std::string& stamp);
    // "Отчет": {"html": the full report with its pictures, "title": the printed page header, "pictures":
    // formula pictures, "pane": the compact summary}.
    std::string Report(const std::string& fields, const std::string& stamp);
    // "Подбор": {"html": the selection table, "rows": [{"set", "mark"} …] in its order}.
    std::string Select(const std::string& fields, const std::string& stamp);
    // "Сортамент": {"html": the catalogue table's document}.
    std::string CatalogueTable() const;
    // {"picture": data URL of the scheme drawn from the fields at the scale}; an empty picture when the
    // fields cannot be read.
    std::string SchemePicture(const std::string& fields, double scale) const;

    // {"dialogs": CoefficientDialogs, "section_labels": [{"label", "x", "y", "width", "height", "align"}]}:
    // the tables of the coefficient dialogs and where the labels of the section picture stand.
    std::string FormTables() const;
    // {"page", "row"} of the live-load dialog whose values the fields' live-load texts are, or {} when none.
    std::string LiveLoadChoiceOf(const std::string& fields) const;
    // {"row"} of the permanent-load factor's dialog for the fields' factor (current: the row checked), or {}.
    std::string PermanentFactorRowOf(const std::string& fields, int current) const;
    // {"text", "caret"} of a numeric field after text is typed, pasted or dropped over [start, end)
    // (characters), through the key filter of the window's numeric edits, or {} when nothing gets through.
    std::string NumericInsertion(const std::string& field, int start, int end, const std::string& text) const;

    // For scripts: {"json": exactly what balka-cli check --json / select --json prints for the design file's
    // text}, with the catalogue of catalogueText when it is given, else the session's.
    std::string CliCheck(const std::string& designText, const std::string& catalogueText);
    std::string CliSelect(const std::string& designText, const std::string& catalogueText);
    // For scripts: {"html", "title", "pictures", "pane"} as Report gives them for the design file's text.
    std::string CliReport(const std::string& designText, const std::string& catalogueText);

private:
    // The session's catalogue, or the one of the text when it is given.
    SectionCatalog CatalogueFor(const std::string& catalogueText) const;
    // The result pane of a check: the window's compact summary, its pictures put in.
    std::string Pane(const FormState& form, const CheckResult& check, const DocumentStamp& stamp);
    // The answer of "Отчет" for the form.
    std::string ReportAnswer(const FormState& form, const DocumentStamp& stamp,
                             const SectionCatalog& catalog);

    TWebPictureServices Pictures;
    std::filesystem::path WorkFolder;
    char DecimalSeparator;
    SectionCatalog Catalog;
};

}  // namespace balka
