/*
 * Tests IniFile and ParseProfileInteger. ParseProfileInteger accepts only whole decimal or
 * 0x-prefixed hexadecimal values that fit a signed 32-bit integer. Parse matches section and key
 * names without regard to case, Cyrillic included, keeps only the first of a repeated section or
 * key, drops quotes that pair and cuts strings to 2047 characters. Load reads UTF-8 with or
 * without a byte-order mark, and Windows-1251. For a missing, oversized, folder, device or pipe
 * path it throws a File error that names the path.
 */
#include "input/ini_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <string>

#include "common/path_text.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

// The lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
// Hexadecimal is held to the signed range: 0x80000000 is refused, not wrapped to a negative.
// Leading zeros stay decimal ("007" is 7). A bare sign or prefix, or any character left over,
// gives no value.
TEST(ProfileInteger, DecimalOrHexadecimalWholeValuesOnly) {
    const struct {
        std::string Text;
        std::optional<std::int32_t> Value;
    } cases[] = {
        {"300", 300},
        {"+7", 7},
        {"-5", -5},
        {"0x1F4", 500},
        {"0X1f4", 500},
        {"-0x10", -16},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0x7FFFFFFF", 2147483647},
        {"2147483648", std::nullopt},
        {"0x80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"0x", std::nullopt},
        {"0xG", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
    };
    // The case text is streamed with each failure, so a failing row can be told apart.
    for (const auto& c : cases) {
        EXPECT_EQ(ParseProfileInteger(c.Text), c.Value) << c.Text;
    }
}

TEST(IniFile, ReadsValuesByTheProfileRules) {
    // The text mixes CRLF and LF endings. It has a key before any section, spaces around names and
    // values, a line without "=", a repeated key and a section repeated in other case.
    const IniFile ini = IniFile::Parse(
        "orphan=before any section\r\n"
        "[Общее]\r\n"
        "Количество наборов = 2 \r\n"
        "  [ Набор 1 Балка 1 ]  \r\n"
        "Марка=\"Б 1\"\r\n"
        "Полка='LVL'\r\n"
        "Стенка=\"OSB-3\r\n"
        "Сорт=\r\n"
        "H=0x1F4\r\n"
        "b=abc\r\n"
        "hf=45\n"
        "formula=a=b\n"
        "a line without an equals sign\n"
        "hf=99\n"
        "[набор 1 балка 1]\n"
        "ts=12\n"
        "[ЁЛКА]\n"
        "x=1");
    // The spaces around both the key and the value are trimmed, so the key is found and 2 is read.
    EXPECT_EQ(ini.ReadInteger("Общее", "Количество наборов", 0), 2);
    const std::string section = "Набор 1 Балка 1";
    EXPECT_EQ(ini.ReadString(section, "Марка", "-"), "Б 1");
    EXPECT_EQ(ini.ReadString(section, "Полка", "-"), "LVL");
    EXPECT_EQ(ini.ReadString(section, "Стенка", "-"), "\"OSB-3");  // quotes that do not pair stay
    EXPECT_EQ(ini.ReadString(section, "Сорт", "-"), "");           // present but empty
    // An empty value is not a number, so ReadInteger falls back to the default, as it does for
    // "b=abc".
    EXPECT_EQ(ini.ReadInteger(section, "Сорт", 7), 7);
    EXPECT_EQ(ini.ReadInteger(section, "h", 0), 500);  // key case does not matter
    // The two reads of "b" show that a value that does not parse yields the caller's default, not
    // zero.
    EXPECT_EQ(ini.ReadInteger(section, "b", 0), 0);
    EXPECT_EQ(ini.ReadInteger(section, "b", 3), 3);
    EXPECT_EQ(ini.ReadInteger(section, "hf", 0), 45);  // the first of repeated keys
    EXPECT_EQ(ini.ReadString(section, "formula", "-"), "a=b");
    // "[набор 1 балка 1]" equals the first section without regard to case, so its keys are dropped
    // rather than merged.
    EXPECT_EQ(ini.ReadInteger(section, "ts", 0), 0);  // only in a repeated section, which is not read
    EXPECT_EQ(ini.ReadString(section, "missing", "-"), "-");
    EXPECT_EQ(ini.ReadString("Набор 9", "Марка", "-"), "-");
    EXPECT_EQ(ini.ReadString("", "orphan", "-"), "-");
    EXPECT_EQ(ini.ReadInteger("ёлка", "X", 0), 1);  // Cyrillic names match without regard to case
}

TEST(IniFile, StringsAreCutAt2047Characters) {
    const std::string longValue(3000, 'x');
    std::string cyrillic;
    for (int i = 0; i < 2048; ++i) {
        cyrillic += "ж";
    }
    const IniFile ini = IniFile::Parse("[s]\nlong=" + longValue + "\nexact=" + longValue.substr(0, 2047) +
                                       "\ncyrillic=" + cyrillic + "\n");
    EXPECT_EQ(ini.ReadString("s", "long", "-"), longValue.substr(0, 2047));
    EXPECT_EQ(ini.ReadString("s", "exact", "-"), longValue.substr(0, 2047));
    // Each "ж" takes two bytes in UTF-8, so 2047 characters are 4094 bytes: the cut counts
    // characters and splits no letter.
    EXPECT_EQ(ini.ReadString("s", "cyrillic", "-"), cyrillic.substr(0, 2047 * 2));
    // When the key is missing, the default is cut to 2047 characters as well.
    EXPECT_EQ(ini.ReadString("s", "missing", longValue), longValue.substr(0, 2047));
}

TEST(IniFile, LoadsUtf8AndWindows1251Files) {
    const TempFolder folder;
    const auto utf8 = folder.Path() / "utf8.ini";
    const auto cp1251 = folder.Path() / "cp1251.ini";
    const auto bom = folder.Path() / "bom.ini";
    WriteBytes(utf8, "[Общее]\nКоличество наборов=3\n");
    // [Общее] / Количество наборов=4 in Windows-1251
    WriteBytes(cp1251,
               "[\xCE\xE1\xF9\xE5\xE5]\r\n\xCA\xEE\xEB\xE8\xF7\xE5\xF1\xF2\xE2\xEE "
               "\xED\xE0\xE1\xEE\xF0\xEE\xE2=4\r\n");
    // The three leading bytes are the UTF-8 byte-order mark; the expected 5 shows it is skipped
    // before the first section name.
    WriteBytes(bom, "\xEF\xBB\xBF[Общее]\nКоличество наборов=5\n");
    // Each file holds a different count, so each result shows that file was read under its own
    // encoding.
    EXPECT_EQ(IniFile::Load(utf8).ReadInteger("Общее", "Количество наборов", 0), 3);
    EXPECT_EQ(IniFile::Load(cp1251).ReadInteger("Общее", "Количество наборов", 0), 4);
    EXPECT_EQ(IniFile::Load(bom).ReadInteger("Общее", "Количество наборов", 0), 5);
}

TEST(IniFile, LoadsFromAFolderWithARussianName) {
    // The program may be installed in such a folder; on Windows the name must reach the system as UTF-16.
    const TempFolder folder;
    // The u8 literal gives the folder name as UTF-8 on every platform.
    const auto path = folder.Path() / u8"Балка" / "resource" / "sortament.ini";
    WriteBytes(path, "[Общее]\nКоличество наборов=2\n");
    EXPECT_EQ(IniFile::Load(path).ReadInteger("Общее", "Количество наборов", 0), 2);
}

TEST(IniFile, AMissingFileIsAnErrorNamingItsPath) {
    const TempFolder folder;
    const auto missing = folder.Path() / "resource" / "sortament.ini";
    EXPECT_THROW_AT(IniFile::Load(missing), ErrorKind::File, missing,
                    "Не удалось прочитать файл «" + PathToUtf8(missing) +
                        "» (такого файла нет). Проверьте путь к файлу и права на его чтение.");
}

TEST(IniFile, LoadRefusesWhatCannotBeATextFileOfItsSize) {
    const TempFolder folder;
    // One byte over kMaxFileSize is enough for the refusal.
    WriteBytes(folder.Path() / "big.ini", std::string(IniFile::kMaxFileSize + 1, 'x'));
    EXPECT_THROW_AT(IniFile::Load(folder.Path() / "big.ini"), ErrorKind::File, folder.Path() / "big.ini",
                    "Не удалось прочитать файл «" + PathToUtf8(folder.Path() / "big.ini") +
                        "» (файл слишком большой). Проверьте, тот ли это файл.");
    // The system's reason goes with the error, for callers that say it in their own words.
    const std::optional<Error> error = ThrownError([&] { IniFile::Load(folder.Path() / "big.ini"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), std::errc::file_too_large);
    // A folder is refused with its own reason, matched by substring only.
    EXPECT_THROW_AT(IniFile::Load(folder.Path()), ErrorKind::File, folder.Path(),
                    testing::HasSubstr("» (это папка). "));
#ifndef _WIN32
    // A device or a pipe is refused before a read that could wait for ever.
    EXPECT_THROW_AT(IniFile::Load("/dev/zero"), ErrorKind::File, "/dev/zero",
                    testing::HasSubstr("(это устройство, а не файл)"));
    // A named pipe with mode 0600 is made in the temporary folder; the ASSERT stops the test if
    // the system cannot make one.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.ini").c_str(), 0600), 0);
    EXPECT_THROW_AT(IniFile::Load(folder.Path() / "pipe.ini"), ErrorKind::File, folder.Path() / "pipe.ini",
                    testing::HasSubstr("(это именованный канал, а не файл)"));
#endif
}

}  // namespace

}  // namespace balka
