// The files of six reports, written through the Qt canvas as the program writes them, against stored
// SHA-256 sums: a three-span inclined check, the same with the live load arranged unfavourably, a one-span
// and a two-span check, an inclined two-span check with both overhangs and further loads (each with its
// formula pictures, diagrams, scheme picture, full report, window summary and balka-cli's JSON of it) and a
// selection table with its JSON, all with a title block of a fixed time.
//
// The sums are in report_checksums.txt, one "<sum>  <report>/<file>" line per file as sha256sum writes
// them. After a change meant to alter the output, write them anew and review the diff:
//   build/bin/tests_identity --regenerate
//
// Every file that matches its sum is kept as the reference of its report in the build folder
// (tests/identity/identity-files/accepted/). A file that differs is kept in
// tests/identity/identity-files/failed/<report>/, which the failure names, beside its reference when one
// was kept: a picture with <name>-difference.png, where the differing pixels are red; a document with the
// place where it first parts from the reference in the message.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "common/path_text.h"
#include "output/qt/qt_picture_services.h"
#include "report/json_output.h"
#include "report/report_commands.h"
#include "tests/identity/identity_difference.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

// File name in the report folder -> its bytes.
using ReportFiles = std::map<std::string, std::string>;
// File name in the report folder -> SHA-256 in lower-case hex.
using FileSums = std::map<std::string, std::string>;

TMarka Section(const char* set, const char* mark, const char* flange, int height, int width,
               int webThickness) {
    return TMarka{set, mark, flange, "OSB-3", "1", height, width, 45, webThickness};
}

// Two sets: LVL flanges and wood flanges.
SectionCatalog CheckCatalog() {
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {Section("Набор 1", "ЛБ-300", "LVL", 300, 45, 10)}});
    catalog.Sets.push_back({2, {Section("Набор 2", "Б240", "Древесина", 240, 45, 9)}});
    return catalog;
}

// Sixty sections of varied sizes, wood and LVL flanges alternating, some passing and some not.
SectionCatalog SelectionCatalog() {
    SectionSet sections;
    sections.Number = 1;
    for (int row = 0; row < 60; ++row) {
        sections.Sections.push_back(Section("Набор 1", "", row % 2 == 0 ? "Древесина" : "LVL",
                                            200 + (row % 12) * 25, 45 + (row % 3) * 15, 9 + row % 3));
        sections.Sections.back().MarkName = "Б" + std::to_string(row + 1);
    }
    SectionCatalog catalog;
    catalog.Sets.push_back(sections);
    return catalog;
}

// Three spans of 5, 4 and 1 m inclined at 30°, the compressed flange held at points 1.5 m apart.
FormState ThreeSpanInclined(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.SpanCount = 3;
    form.CBNaklon = true;
    form.CBContinuousFixing = false;
    form.CBPointFixing = true;
    form.LEFixingLength = "1.5";
    return form;
}

// One horizontal span of 4.2 m of the wood section under snow, service class 3, held continuously.
FormState OneSpanWood(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.LESpanA = "4.2";
    form.CBBeamSet = catalog.Sets[1].Name();
    form.CBBeamMarka = "Б240";
    form.CBKlasExpIndex = 2;
    form.FTemporaryLoad.Page = TemporaryLoadPage::Snow;
    form.FTemporaryLoad.SnowRegion = 3;
    return form;
}

// Two horizontal spans of 3.6 and 4,8 m (numbers with a comma), held only at the supports, L/300.
FormState TwoSpanUnrestrained(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.SpanCount = 2;
    form.LESpanA = "3,6";
    form.LESpanB = "4,8";
    form.LEConstLoadYf = "1,1";
    form.LETempLoadYf = "1,3";
    form.LETempLoadKd = "0,35";
    form.CBContinuousFixing = false;
    form.CBPredProgibIndex = 3;
    return form;
}

// The three-span design with the live load arranged unfavourably: every check names its arrangement, the
// diagrams are envelopes.
FormState ThreeSpanArranged(const SectionCatalog& catalog) {
    FormState form = ThreeSpanInclined(catalog);
    form.CBLiveLoadPatterns = true;
    return form;
}

// Two spans of 4.2 and 3.6 m inclined at 20°, an eaves overhang of 0.6 m on the left and a balcony
// overhang of 1.2 m on the right, a post, a partition along span A and a railing at the right tip, the
// flange held only at the supports and the live load arranged over the four parts.
FormState TwoSpanOverhangsLoads(const SectionCatalog& catalog) {
    FormState form = StartupFormState(catalog);
    form.SpanCount = 2;
    form.LESpanA = "4.2";
    form.LESpanB = "3.6";
    form.CBNaklon = true;
    form.LEAngle = "20";
    form.LEOverhangLeft = "0.6";
    form.LEOverhangRight = "1.2";
    form.CBContinuousFixing = false;
    form.CBLiveLoadPatterns = true;
    ExtraLoadForm post;
    post.X = "2.4";
    post.Permanent = "180";
    post.Live = "120";
    post.Name = "Стойка С-1";
    ExtraLoadForm partition;
    partition.Type = ExtraLoadType::Line;
    partition.From = "1.5";
    partition.To = "3.9";
    partition.Permanent = "90";
    partition.PermanentYf = "1.2";
    partition.Name = "Перегородка";
    ExtraLoadForm railing;
    railing.X = "9.6";
    railing.Permanent = "40";
    railing.Live = "30";
    form.ExtraLoads = {post, partition, railing};
    return form;
}

// The three-span design with a restraint spacing of 1.2 m, over the selection catalogue.
FormState SelectionForm(const SectionCatalog& catalog) {
    FormState form = ThreeSpanInclined(catalog);
    form.LEFixingLength = "1.2";
    return form;
}

std::string Sha256(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

ReportFiles FilesOfFolder(const std::filesystem::path& folder) {
    ReportFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The list of the report's files is the folder's bookkeeping, not a document.
        if (entry.is_regular_file() && entry.path().filename() != kReportListName) {
            files[entry.path().filename().string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

// The documents' title block with a time of its own, so that they are the same whenever they are written.
const DocumentStamp kStamp{{2026, 12, 13, 14, 5}, "балка.ini"};

// The report folder of a check, and its JSON as balka-cli prints it.
ReportFiles CheckReportFiles(FormState (*makeForm)(const SectionCatalog&), char decimalSeparator) {
    const TempFolder folder;
    const SectionCatalog catalog = CheckCatalog();
    const FormState form = makeForm(catalog);
    TQtPictureServices services;
    DesignInput input;
    const Outcome<CheckCommandResult> outcome =
        RunCheckCommand({form, decimalSeparator, folder.Path() / "report", ReportFolderUse::Own, kStamp},
                        catalog, input, CheckServicesOf(services));
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        throw std::runtime_error("the check was refused: " + refusal->Message);
    }
    const CheckCommandResult& result = std::get<CheckCommandResult>(outcome);
    ReportFiles files = FilesOfFolder(folder.Path() / "report");
    const DesignInputContext context{SchemeResourceName(form.SpanCount, form.CBNaklon),
                                     result.FormulaCounter};
    files["check.json"] = CheckJson(result.Check, context).dump(2) + "\n";
    return files;
}

// The selection's folder, and its JSON as balka-cli prints it.
ReportFiles SelectionReportFiles() {
    const TempFolder folder;
    const SectionCatalog catalog = SelectionCatalog();
    const FormState form = SelectionForm(catalog);
    DesignInput input;
    std::ostringstream json;
    SelectionJsonStream stream(json, input, {SchemeResourceName(form.SpanCount, form.CBNaklon), 0});
    const Outcome<SelectionCommandResult> outcome = RunSelectionCommand(
        form, '.', catalog, folder.Path() / "report", input, kStamp,
        [&stream](const TCalculateSection& section, const SelectionRow& row) { stream.Add(section, row); });
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        throw std::runtime_error("the selection was refused: " + refusal->Message);
    }
    const SelectionCommandResult& result = std::get<SelectionCommandResult>(outcome);
    stream.Finish(result.LightestPassing, result.LightestWithoutNotes);
    ReportFiles files = FilesOfFolder(folder.Path() / "report");
    files["select.json"] = json.str();
    return files;
}

struct ReportCase {
    const char* Name;
    ReportFiles (*Files)();
};

void PrintTo(const ReportCase& report, std::ostream* out) {
    *out << report.Name;
}

const std::vector<ReportCase>& ReportCases() {
    static const std::vector<ReportCase> cases{
        {"three-span-inclined", [] { return CheckReportFiles(ThreeSpanInclined, '.'); }},
        {"one-span-wood-snow", [] { return CheckReportFiles(OneSpanWood, '.'); }},
        {"two-span-comma", [] { return CheckReportFiles(TwoSpanUnrestrained, ','); }},
        {"three-span-arranged", [] { return CheckReportFiles(ThreeSpanArranged, '.'); }},
        {"two-span-overhangs-loads", [] { return CheckReportFiles(TwoSpanOverhangsLoads, '.'); }},
        {"selection", SelectionReportFiles},
    };
    return cases;
}

// The stored lines of one report, by file name.
FileSums StoredSums(const std::string& report) {
    std::ifstream in(BALKA_REPORT_CHECKSUMS);
    if (!in) {
        ADD_FAILURE() << "cannot read " << BALKA_REPORT_CHECKSUMS;
    }
    FileSums sums;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string sum;
        std::string name;
        fields >> sum >> name;
        if (name.starts_with(report + "/")) {
            sums[name.substr(report.size() + 1)] = sum;
        }
    }
    return sums;
}

// Where the test keeps the files of the reports: accepted/<report>/ the references, failed/<report>/ what
// differs.
const std::filesystem::path kKeptFiles = BALKA_IDENTITY_FILES;

std::filesystem::path AcceptedFolder(const std::string& report) {
    return kKeptFiles / "accepted" / report;
}
std::filesystem::path FailedFolder(const std::string& report) {
    return kKeptFiles / "failed" / report;
}

// Keeps a file that matches its sum as the reference of its report.
void Accept(const std::string& report, const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = AcceptedFolder(report) / name;
    if (!std::filesystem::exists(path) || ReadBytes(path) != bytes) {
        WriteBytes(path, bytes);
    }
}

// The reference of a file: the kept copy whose sum is the stored one, or nothing.
std::optional<std::string> Reference(const std::string& report, const std::string& name,
                                     const std::string& storedSum) {
    const std::filesystem::path path = AcceptedFolder(report) / name;
    if (!std::filesystem::exists(path)) {
        return std::nullopt;
    }
    std::string bytes = ReadBytes(path);
    return Sha256(bytes) == storedSum ? std::optional(std::move(bytes)) : std::nullopt;
}

QImage Picture(const std::string& bytes) {
    return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Keeps a written file that differs from its stored sum (or has none) in the report's failed folder, with
// what shows the difference; returns what the failure says of it.
std::string KeepDifferingFile(const std::string& report, const std::string& name, const std::string& written,
                              const std::optional<std::string>& storedSum) {
    const std::filesystem::path folder = FailedFolder(report);
    WriteBytes(folder / name, written);
    const std::string place = "; the new file is in " + PathToUtf8(folder);
    if (!storedSum) {
        return name + " was written but has no stored sum" + place;
    }
    const std::optional<std::string> reference = Reference(report, name, *storedSum);
    if (!reference) {
        return name + " differs from its stored sum" + place +
               " (no reference copy was kept: a run of the test on the stored outputs keeps one in " +
               PathToUtf8(AcceptedFolder(report)) + ")";
    }
    const std::filesystem::path file(name);
    WriteBytes(folder / (file.stem().string() + "-reference" + file.extension().string()), *reference);
    if (IsPictureFile(name)) {
        const std::string differenceName = file.stem().string() + "-difference.png";
        DifferencePicture(Picture(*reference), Picture(written))
            .save(QString::fromStdU16String((folder / differenceName).u16string()), "PNG");
        return name + " differs from its stored sum" + place + " with its reference and " + differenceName +
               ", the differing pixels in red";
    }
    return name + " differs from its stored sum" + place + " with its reference; " +
           FirstDifference(*reference, written);
}

int Regenerate() {
    std::ofstream out(BALKA_REPORT_CHECKSUMS, std::ios::binary | std::ios::trunc);
    for (const ReportCase& report : ReportCases()) {
        for (const auto& [name, bytes] : report.Files()) {
            out << Sha256(bytes) << "  " << report.Name << '/' << name << '\n';
            Accept(report.Name, name, bytes);
        }
    }
    out.close();
    if (!out) {
        std::cerr << "cannot write " << BALKA_REPORT_CHECKSUMS << '\n';
        return 1;
    }
    std::cout << "wrote " << BALKA_REPORT_CHECKSUMS << '\n';
    return 0;
}

class ReportIdentityTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportIdentityTest, EveryFileMatchesItsStoredSum) {
    const std::string report = GetParam().Name;
    const FileSums stored = StoredSums(report);
    ASSERT_FALSE(stored.empty()) << "no stored sums for " << report;
    std::filesystem::remove_all(FailedFolder(report));
    const ReportFiles written = GetParam().Files();
    for (const auto& [name, sum] : stored) {
        const auto found = written.find(name);
        if (found == written.end()) {
            ADD_FAILURE() << name << " was not written";
        } else if (Sha256(found->second) == sum) {
            Accept(report, name, found->second);
        } else {
            ADD_FAILURE() << KeepDifferingFile(report, name, found->second, sum);
        }
    }
    for (const auto& [name, bytes] : written) {
        if (!stored.contains(name)) {
            ADD_FAILURE() << KeepDifferingFile(report, name, bytes, std::nullopt);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportIdentityTest, ::testing::ValuesIn(ReportCases()),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace

}  // namespace balka

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--regenerate") == 0) {
        return balka::Regenerate();
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
