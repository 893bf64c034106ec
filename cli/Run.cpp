/*
 * Carries out one parsed command and returns its exit status. Check and select both read the
 * catalogue from the program folder, read the design file against it, seed a DesignInput, and hand
 * these to the report commands; catalog only writes the catalogue table. Refused input is reported
 * on err as its message, while exceptions from any command are caught in RunCli and mapped to a
 * status by kind.
 */
#include "cli/Run.h"

#include <exception>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "cli/Designfile.h"
#include "cli/Jsonoutput.h"
#include "cli/Summaryoutput.h"
#include "input/Sectioncatalog.h"
#include "output/Fileerror.h"
#include "report/Catalogtable.h"
#include "report/Reportcommands.h"

namespace balka {

#ifndef BALKA_VERSION
#define BALKA_VERSION "unknown"
#endif

namespace {

// The window's record as it stands before a command: the program folder and the scheme picture of the
// chosen scheme.
DesignInput StartingInput(const FormState& form, const std::filesystem::path& appFolder) {
    DesignInput input;
    input.AppFolder = appFolder;
    // The scheme picture depends only on the span count and the inclined flag, not on the span
    // lengths.
    input.SchemeResource = SchemeResourceName(form.SpanCount, form.CBNaklon);
    return input;
}

int Check(const CliArguments& arguments, const std::filesystem::path& appFolder, char decimalSeparator,
          const PictureServicesSource& pictureServices, std::ostream& out, std::ostream& err) {
    const SectionCatalog catalog = LoadSectionCatalog(CatalogIniPath(appFolder));
    const FormState form = LoadDesignFile(arguments.DesignFile, catalog);
    DesignInput input = StartingInput(form, appFolder);
    // The outcome holds a FieldError, a CommandRefusal or the analysed section; the first two end
    // the command before any document is written.
    CheckOutcome outcome = PrepareCheck(form, decimalSeparator, catalog, input);
    if (const auto* error = std::get_if<FieldError>(&outcome)) {
        err << error->Message << '\n';
        return kExitRefused;
    }
    if (const auto* refusal = std::get_if<CommandRefusal>(&outcome)) {
        err << refusal->Message << '\n';
        return kExitRefused;
    }
    // The picture services are needed only now, once the input has been accepted.
    const TCalculateSection section =
        WriteCheckDocuments(form, decimalSeparator, std::get<TCalculateSection>(std::move(outcome)), input,
                            pictureServices())
            .Section;
    if (arguments.Json) {
        out << CheckJson(input, section).dump(2) << '\n';
    } else {
        PrintCheckSummary(out, section, input, decimalSeparator);
    }
    // A report is written even when the section fails a check, so the status alone tells a failing
    // section apart from refused input.
    return section.AllPassed ? kExitDone : kExitCheckFailed;
}

int Select(const CliArguments& arguments, const std::filesystem::path& appFolder, char decimalSeparator,
           std::ostream& out, std::ostream& err) {
    const SectionCatalog catalog = LoadSectionCatalog(CatalogIniPath(appFolder));
    const FormState form = LoadDesignFile(arguments.DesignFile, catalog);
    DesignInput input = StartingInput(form, appFolder);
    const SelectionCommandOutcome outcome = RunSelectionCommand(form, decimalSeparator, catalog, input);
    if (const auto* error = std::get_if<FieldError>(&outcome)) {
        err << error->Message << '\n';
        return kExitRefused;
    }
    // Only FieldError is tested above; if the outcome held any other alternative, std::get would
    // throw std::bad_variant_access, which RunCli reports as an internal fault.
    const std::vector<TCalculateSection>& sections = std::get<SelectionCommandResult>(outcome).Sections;
    if (arguments.Json) {
        out << SelectionJson(input, sections).dump(2) << '\n';
    } else {
        PrintSelectionSummary(out, sections);
    }
    // Selection ends with the done status once the input is accepted, whatever each section's
    // checks gave.
    return kExitDone;
}

int Catalog(const std::filesystem::path& appFolder, std::ostream& out) {
    const SectionCatalog catalog = LoadSectionCatalog(CatalogIniPath(appFolder));
    const std::filesystem::path table = CatalogTablePath(appFolder);
    SaveCatalogTable(catalog, table);
    // The path of the written table is the only output, one line on out.
    out << table.string() << '\n';
    return kExitDone;
}

}  // namespace

int RunCli(const CliArguments& arguments, const std::filesystem::path& appFolder, char decimalSeparator,
           const PictureServicesSource& pictureServices, std::ostream& out, std::ostream& err) {
    // Every command runs inside this try, so a throw while loading the catalogue, reading the
    // design file or writing a document ends as a message on err, prefixed with the program name.
    try {
        switch (arguments.Command) {
            case CliCommand::Help:
                out << UsageText();
                return kExitDone;
            case CliCommand::Version:
                out << "balka-cli " << BALKA_VERSION << '\n';
                return kExitDone;
            case CliCommand::Check:
                return Check(arguments, appFolder, decimalSeparator, pictureServices, out, err);
            case CliCommand::Select:
                return Select(arguments, appFolder, decimalSeparator, out, err);
            case CliCommand::Catalog:
                return Catalog(appFolder, out);
        }
    } catch (const DesignFileError& e) {
        err << "balka-cli: " << e.what() << '\n';
        return kExitRefused;
    } catch (const FileReadError& e) {
        err << "balka-cli: " << e.what() << '\n';
        return kExitFileError;
    } catch (const TFileError& e) {
        err << "balka-cli: " << e.what() << '\n';
        return kExitFileError;
    } catch (const std::filesystem::filesystem_error& e) {
        err << "balka-cli: " << e.what() << '\n';
        return kExitFileError;
    } catch (const std::exception& e) {
        err << "balka-cli: internal fault: " << e.what() << '\n';
        return kExitInternal;
    }
    // Reached only when Command holds a value that no case of the switch names.
    return kExitInternal;
}

}  // namespace balka
