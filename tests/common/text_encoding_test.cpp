#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace balka {

namespace {

TEST(Cp1251ToUtf8, MapsTheWholeCodePage) {
    EXPECT_EQ(Cp1251ToUtf8("\xCD\xE0\xE1\xEE\xF0 1 \xC1\xE0\xEB\xEA\xE0 2"), "Набор 1 Балка 2");
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8\xB9\x88\x96\xAB\xBB"), "Ёё№€–«»");
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");  // no character there
    EXPECT_EQ(Cp1251ToUtf8("h=0x1F4\r\n"), "h=0x1F4\r\n");
    // 0xC0..0xFF are А..я in order.
    for (int byte = 0xC0; byte <= 0xFF; ++byte) {
        const std::string converted = Cp1251ToUtf8(std::string(1, static_cast<char>(byte)));
        const char32_t expected = 0x0410 + static_cast<char32_t>(byte - 0xC0);
        ASSERT_EQ(converted.size(), 2u);
        const char32_t decoded = ((static_cast<unsigned char>(converted[0]) & 0x1F) << 6) |
                                 (static_cast<unsigned char>(converted[1]) & 0x3F);
        EXPECT_EQ(decoded, expected) << byte;
    }
}

TEST(DecodeUtf8OrCp1251, TakesUtf8AsItIsAndFallsBackToWindows1251) {
    EXPECT_EQ(DecodeUtf8OrCp1251("[Общее]"), "[Общее]");
    EXPECT_EQ(DecodeUtf8OrCp1251("\xEF\xBB\xBF[Общее]"), "[Общее]");
    EXPECT_EQ(DecodeUtf8OrCp1251("[\xCE\xE1\xF9\xE5\xE5]"), "[Общее]");
    EXPECT_EQ(DecodeUtf8OrCp1251(""), "");
    // "Лёгкая «Л»" in Windows-1251 holds two well-formed UTF-8 characters by chance (Лё, Л»), and far more
    // bytes that are not: it is Windows-1251.
    EXPECT_EQ(DecodeUtf8OrCp1251("\xCB\xB8\xE3\xEA\xE0\xFF \xAB\xCB\xBB"), "Лёгкая «Л»");
    // Latin text with one byte of Windows-1251.
    EXPECT_EQ(DecodeUtf8OrCp1251("Mark=LB-200 \xB9 5"), "Mark=LB-200 № 5");
}

// UTF-8 text with a line in another encoding, read as Windows-1251, would lose every one of its Russian
// names without a word; it is refused, naming the line.
TEST(DecodeUtf8OrCp1251, MostlyUtf8WithBytesThatAreNotIsRefusedNamingTheLine) {
    const struct {
        const char* Name;
        std::string Bytes;
        std::size_t Line;
    } cases[] = {
        {"one mark in Windows-1251",
         "[Общее]\nКоличество наборов=1\n[Набор 1 Балка 1]\nМарка=\xCB\xC1\xD8-400\n", 4},
        {"one mark in KOI8-R", "[Общее]\r\nКоличество наборов=1\r\nМарка=\xEC\xE2\xFB-400\r\n", 3},
        {"a byte-order mark, then Windows-1251", "\xEF\xBB\xBF\xCE", 1},
        {"a character cut short at the end", "Набор 1\nБалка\n\xD0", 3},
    };
    for (const auto& c : cases) {
        try {
            DecodeUtf8OrCp1251(c.Bytes);
            ADD_FAILURE() << c.Name << ": decoded";
        } catch (const TextDecodingError& error) {
            EXPECT_EQ(error.Line(), c.Line) << c.Name;
            EXPECT_EQ(
                std::string(error.what()),
                "Строка " + std::to_string(c.Line) +
                    ": текст не в кодировке UTF-8, в которой записан остальной файл; файл не прочитан — "
                    "сохраните его целиком в UTF-8.")
                << c.Name;
        }
    }
    EXPECT_THROW(DecodeTextFile("Набор\n\xC1"), TextDecodingError);
}

// "[scheme]" in the encodings that put NUL bytes in Latin letters.
std::string Wide(std::string_view marker, int unitSize, bool bigEndian) {
    std::string bytes(marker);
    for (const char c : std::string_view("[scheme]\n")) {
        std::string unit(static_cast<std::size_t>(unitSize), '\0');
        unit[bigEndian ? unit.size() - 1 : 0] = c;
        bytes += unit;
    }
    return bytes;
}

// UTF-32 and UTF-16 without its byte-order mark are refused saying what to do; UTF-16 with its mark is read,
// and text without a NUL byte is no concern of this look.
TEST(WideTextProblem, TellsUtf32AndUtf16WithoutItsMark) {
    struct Case {
        std::string Bytes;
        const char* Problem;  // the start of the problem; "" for none
    };
    const Case cases[] = {
        {Wide("", 2, false), "в тексте есть нулевые байты: он записан в кодировке UTF-16 без метки"},
        {Wide("", 2, true), "в тексте есть нулевые байты"},
        {Wide("", 4, false), "в тексте есть нулевые байты"},
        {Wide(std::string_view("\xFF\xFE\0\0", 4), 4, false), "текст записан в кодировке UTF-32"},
        {Wide(std::string_view("\0\0\xFE\xFF", 4), 4, true), "текст записан в кодировке UTF-32"},
        {Wide("\xFF\xFE", 2, false), ""},
        {Wide("\xFE\xFF", 2, true), ""},
        {"[scheme]\nspan_a = 5\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> problem = WideTextProblem(c.Bytes);
        EXPECT_EQ(problem.has_value(), *c.Problem != '\0') << c.Problem;
        if (problem) {
            EXPECT_TRUE(problem->starts_with(c.Problem)) << *problem;
            EXPECT_TRUE(problem->ends_with("; сохраните файл в кодировке UTF-8.")) << *problem;
        }
    }
    // A catalogue file so written is refused too.
    EXPECT_THROW(DecodeTextFile(Wide("", 2, false)), TextDecodingError);
}

}  // namespace

}  // namespace balka
