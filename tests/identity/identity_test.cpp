// The files of five reports, written through the Qt canvas as the program writes them, against stored
// SHA-256 sums: a three-span inclined check, the same with the live load arranged unfavourably, a one-span
// and a two-span check (each with its formula pictures, diagrams, scheme picture, full report and window
// summary) and a selection table, all with a title block of a fixed time.
//
// The sums are in report_checksums.txt, one "<sum>  <report>/<file>" line per file as sha256sum writes
// them. After a change meant to alter the output, write them anew and review the diff:
//   build/bin/tests_identity --regenerate

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "output/qt/qt_picture_services.h"
#include "report/report_commands.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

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

FileSums SumsOfFolder(const std::filesystem::path& folder) {
    FileSums sums;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The list of the report's files is the folder's bookkeeping, not a document.
        if (entry.is_regular_file() && entry.path().filename() != kReportListName) {
            sums[entry.path().filename().string()] = Sha256(ReadBytes(entry.path()));
        }
    }
    return sums;
}

// The documents' title block with a time of its own, so that they are the same whenever they are written.
const DocumentStamp kStamp{{2026, 12, 13, 14, 5}, "балка.ini"};

FileSums CheckReportSums(FormState (*makeForm)(const SectionCatalog&), char decimalSeparator) {
    const TempFolder folder;
    const SectionCatalog catalog = CheckCatalog();
    TQtPictureServices services;
    DesignInput input;
    const Outcome<CheckCommandResult> outcome = RunCheckCommand(
        makeForm(catalog), decimalSeparator, catalog, folder.Path() / "report", input, services, kStamp);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        throw std::runtime_error("the check was refused: " + refusal->Message);
    }
    return SumsOfFolder(folder.Path() / "report");
}

FileSums SelectionReportSums() {
    const TempFolder folder;
    const SectionCatalog catalog = SelectionCatalog();
    DesignInput input;
    const Outcome<SelectionCommandResult> outcome =
        RunSelectionCommand(SelectionForm(catalog), '.', catalog, folder.Path() / "report", input, kStamp);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        throw std::runtime_error("the selection was refused: " + refusal->Message);
    }
    return SumsOfFolder(folder.Path() / "report");
}

struct ReportCase {
    const char* Name;
    FileSums (*Sums)();
};

void PrintTo(const ReportCase& report, std::ostream* out) {
    *out << report.Name;
}

const std::vector<ReportCase>& ReportCases() {
    static const std::vector<ReportCase> cases{
        {"three-span-inclined", [] { return CheckReportSums(ThreeSpanInclined, '.'); }},
        {"one-span-wood-snow", [] { return CheckReportSums(OneSpanWood, '.'); }},
        {"two-span-comma", [] { return CheckReportSums(TwoSpanUnrestrained, ','); }},
        {"three-span-arranged", [] { return CheckReportSums(ThreeSpanArranged, '.'); }},
        {"selection", SelectionReportSums},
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

int Regenerate() {
    std::ofstream out(BALKA_REPORT_CHECKSUMS, std::ios::binary | std::ios::trunc);
    for (const ReportCase& report : ReportCases()) {
        for (const auto& [name, sum] : report.Sums()) {
            out << sum << "  " << report.Name << '/' << name << '\n';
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
    const FileSums stored = StoredSums(GetParam().Name);
    ASSERT_FALSE(stored.empty()) << "no stored sums for " << GetParam().Name;
    const FileSums written = GetParam().Sums();
    for (const auto& [name, sum] : stored) {
        const auto found = written.find(name);
        if (found == written.end()) {
            ADD_FAILURE() << name << " was not written";
        } else {
            EXPECT_EQ(found->second, sum) << name << " differs from its stored sum";
        }
    }
    for (const auto& [name, sum] : written) {
        EXPECT_TRUE(stored.contains(name)) << name << " was written but has no stored sum";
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
