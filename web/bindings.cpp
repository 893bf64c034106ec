// The page's door to the core: the script makes one WebSession and sends it its requests, texts in and out
// (embind). The fonts of the pictures and the sample catalogue are files the build puts into the page's
// memory file system.

#include <emscripten/bind.h>

#include <fstream>
#include <iterator>
#include <string>

#include "web/web_session.h"

namespace balka {

namespace {

std::string ReadFontFile(const char* name) {
    std::ifstream in(std::string("/fonts/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The session of the page, which lives as long as the page: the decimal separator is the first character of
// the text (that of the user's language), the documents are written under /balka.
WebSession* MakeSession(const std::string& decimalSeparator) {
    return new WebSession(
        {ReadFontFile("LiberationSerif-Regular.ttf"), ReadFontFile("LiberationSans-Regular.ttf"),
         ReadFontFile("LiberationSans-Bold.ttf")},
        "/balka", decimalSeparator.empty() ? ',' : decimalSeparator.front());
}

}  // namespace

}  // namespace balka

EMSCRIPTEN_BINDINGS(balka) {
    using balka::WebSession;
    using emscripten::optional_override;
    emscripten::class_<WebSession>("WebSession")
        .function("useCatalogue", optional_override([](WebSession& s, const std::string& file) {
                      return s.UseCatalogue(file);
                  }))
        .function("startupFields", &WebSession::StartupFields)
        .function("fieldsOfDesign", optional_override([](WebSession& s, const std::string& file) {
                      return s.FieldsOfDesign(file);
                  }))
        .function("designOfFields", &WebSession::DesignOfFields)
        .function("check", &WebSession::Check)
        .function("report", &WebSession::Report)
        .function("select", &WebSession::Select)
        .function("catalogueTable", &WebSession::CatalogueTable)
        .function("schemePicture", &WebSession::SchemePicture)
        .function("formTables", &WebSession::FormTables)
        .function("liveLoadChoiceOf", &WebSession::LiveLoadChoiceOf)
        .function("permanentFactorRowOf", &WebSession::PermanentFactorRowOf)
        .function("numericInsertion", &WebSession::NumericInsertion)
        .function("cliCheck", &WebSession::CliCheck)
        .function("cliSelect", &WebSession::CliSelect)
        .function("cliReport", &WebSession::CliReport);
    emscripten::function("makeSession", &balka::MakeSession, emscripten::allow_raw_pointers());
}
