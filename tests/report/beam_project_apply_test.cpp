// A project's selection written back into its design files: which files change and to what, only their
// [section] changing, and all of them or none.

#include "report/beam_project_apply.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;

// A beam of a checked project: its design file's section and the one it was checked with.
ProjectBeamCheck Checked(const std::string& name, const fs::path& file, const std::string& own,
                         const std::string& taken, SectionTaken how = SectionTaken::Selected) {
    ProjectBeamCheck beam;
    beam.Beam.Name = name;
    beam.File = file;
    beam.DesignSetName = "Набор 1";
    beam.DesignMarkName = own;
    beam.Form.CBBeamSet = "Набор 1";
    beam.Form.CBBeamMarka = taken;
    beam.Taken = how;
    return beam;
}

TEST(ProjectSectionChanges, OneChangePerFileThatTakesAnotherSection) {
    ProjectCheck project;
    project.Beams = {Checked("Б-1", "floor/b1.ini", "ЛБ-300", "ЛБ-300"),
                     Checked("Б-2", "floor/b2.ini", "ЛБ-300", "ЛБ-360"),
                     Checked("Б-3", "floor/../floor/b2.ini", "ЛБ-300", "ЛБ-360"),
                     Checked("С-1", "roof.ini", "ЛБ-200", "ЛБ-200", SectionTaken::NonePasses),
                     Checked("Л-1", "stair.ini", "ЛБ-200", "ЛБ-240", SectionTaken::AsDesigned)};
    project.Beams[4].Form.CBBeamSet = "Набор 2";
    const auto outcome = ProjectSectionChanges(project);
    ASSERT_TRUE(std::holds_alternative<std::vector<SectionChange>>(outcome));
    const auto& changes = std::get<std::vector<SectionChange>>(outcome);
    ASSERT_EQ(changes.size(), 1u) << "unchanged, no section passing and no selection change nothing";
    EXPECT_EQ(changes[0],
              (SectionChange{{"Б-2", "Б-3"}, "floor/b2.ini", "Набор 1", "ЛБ-300", "Набор 1", "ЛБ-360"}));
    EXPECT_EQ(SectionChangeText(changes[0]), "Б-2, Б-3: ЛБ-300 → ЛБ-360");
    EXPECT_EQ(SectionChangeText({{"Л-1"}, "stair.ini", "Набор 1", "ЛБ-200", "Набор 2", "Б-240"}),
              "Л-1: ЛБ-200, набор 1 → Б-240, набор 2");

    // Beams of one file that were given different sections: one file holds one.
    project.Beams[2].Form.CBBeamMarka = "ЛБ-400";
    const auto refused = ProjectSectionChanges(project);
    ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
    EXPECT_THAT(
        std::get<Refusal>(refused).Message,
        HasSubstr("Балки «Б-2» и «Б-3» рассчитаны по одному файлу «floor/../floor/b2.ini», а подбор дал им "
                  "разные сечения (ЛБ-360, набор 1; ЛБ-400, набор 1)"));
    project.Beams[2].Form.CBBeamMarka = "ЛБ-300";  // the file's own: still another than Б-2's
    EXPECT_TRUE(std::holds_alternative<Refusal>(ProjectSectionChanges(project)));
}

class ApplySections : public ::testing::Test {
protected:
    ApplySections() {
        for (const char* name : {"b1.ini", "b2.ini", "b3.ini"}) {
            WriteBytes(File(name), std::string(kDesign));
        }
    }

    fs::path File(const std::string& name) const { return Folder.Path() / name; }

    std::vector<SectionChange> Changes() const {
        std::vector<SectionChange> changes;
        for (const char* name : {"b1.ini", "b2.ini", "b3.ini"}) {
            changes.push_back({{name}, File(name), "Набор 1", "ЛБ-300", "Набор 1", "ЛБ-360"});
        }
        return changes;
    }

    static constexpr std::string_view kDesign =
        "; joist over the kitchen\n[scheme]\nspan_a = 4.2\n[section]\nset = Набор 1\nmark = ЛБ-300 ; as "
        "drawn\n";
    TempFolder Folder;
    TTemporaryNames Names;
};

TEST_F(ApplySections, EveryFileGetsItsSectionAndKeepsTheRest) {
    ApplySectionChanges(Changes(), Names);
    for (const char* name : {"b1.ini", "b2.ini", "b3.ini"}) {
        EXPECT_EQ(
            ReadBytes(File(name)),
            "; joist over the kitchen\n[scheme]\nspan_a = 4.2\n[section]\nset = Набор 1\nmark = ЛБ-360 ; as "
            "drawn\n")
            << name;
    }
    EXPECT_EQ(FileCount(Folder.Path()), 3) << "no temporary is left";
}

// A link is followed: the file it names changes, the link stays a link.
TEST_F(ApplySections, ALinkIsFollowedAndStaysALink) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need rights Windows does not give by default";
#endif
    const fs::path link = File("link.ini");
    fs::create_symlink(File("b1.ini"), link);
    ApplySectionChanges({{{"Б-1"}, link, "Набор 1", "ЛБ-300", "Набор 1", "ЛБ-400"}}, Names);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_THAT(ReadBytes(File("b1.ini")), HasSubstr("mark = ЛБ-400 ; as drawn\n"));
}

// A file that cannot be written stops every change before any is made. (Tests may run as root, whom no
// permission stops: a folder in a design's place, a path through a file, a file gone.)
TEST_F(ApplySections, OneFileThatCannotBeWrittenChangesNone) {
    struct Case {
        const char* Name;
        fs::path Path;
        const char* Reason;
    };
    fs::create_directory(File("folder.ini"));
    const std::vector<Case> cases{
        {"a folder in the file's place", File("folder.ini"), "это не файл, а папка или устройство"},
        {"a path through a file", File("b1.ini") / "b.ini", ""},
        {"a file gone", File("gone.ini"), ""},
    };
    for (const Case& c : cases) {
        std::vector<SectionChange> changes = Changes();
        changes[2].File = c.Path;
        EXPECT_THROW_AT(ApplySectionChanges(changes, Names), ErrorKind::File, c.Path,
                        ::testing::AllOf(HasSubstr(c.Reason), HasSubstr("Ни один файл расчета не изменен.")))
            << c.Name;
        for (const char* name : {"b1.ini", "b2.ini", "b3.ini"}) {
            EXPECT_EQ(ReadBytes(File(name)), kDesign) << c.Name << ": " << name;
        }
        EXPECT_EQ(FileCount(Folder.Path()), 4) << c.Name << ": no temporary is left";
    }
}

}  // namespace

}  // namespace balka
