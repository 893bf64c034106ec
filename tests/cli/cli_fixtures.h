/*
 * Fixtures for the command-line tests: a per-test scratch folder, text helpers, and one small
 * section catalogue given both as the text of a catalogue file and as the SectionCatalog that text
 * stands for, so a test can write the file and compare what is read with the expected value.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "app/Sectioncatalog.h"

// A fresh folder for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        // The prefix with the suite and test names gives each test its own folder; anything an
        // earlier run left there is removed first.
        path_ = std::filesystem::temp_directory_path() /
                ("balka_cli_" + std::string(test->test_suite_name()) + "_" + test->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    // Parent folders are made first, so a path several folders deep can be written in one call.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A small catalogue: set 1 holds an LVL and a wood section, set 2 a section of a flange material the
// program does not know.
inline constexpr std::string_view kSmallCatalogue =
    "[Общее]\nКоличество наборов=2\n"
    "[Набор 1]\nКоличество=2\n"
    "[Набор 1 Балка 1]\nМарка=Л400\nПолка=LVL\nСтенка=OSB-3\nСорт=1\nh=400\nb=90\nhf=45\nts=12\n"
    "[Набор 1 Балка 2]\nМарка=Б240\nПолка=Древесина\nСтенка=OSB-3\nСорт=2\nh=240\nb=45\nhf=45\nts=9\n"
    "[Набор 2]\nКоличество=1\n"
    "[Набор 2 Балка 1]\nМарка=С300\nПолка=Сталь\nСтенка=OSB-3\nСорт=-\nh=300\nb=60\nhf=40\nts=10\n";

// Holds the same values as kSmallCatalogue, key for key in the order the text lists them, with set
// 1 holding two sections and set 2 one.
inline SectionCatalog SmallCatalog() {
    TMarka lvl{"Набор 1", "Л400", "LVL", "OSB-3", "1", 400, 90, 45, 12};
    TMarka wood{"Набор 1", "Б240", "Древесина", "OSB-3", "2", 240, 45, 45, 9};
    TMarka steel{"Набор 2", "С300", "Сталь", "OSB-3", "-", 300, 60, 40, 10};
    SectionCatalog catalog;
    catalog.Sets.push_back({1, {lvl, wood}});
    catalog.Sets.push_back({2, {steel}});
    return catalog;
}
