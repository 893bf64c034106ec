/*
 * Runs every Read operation of the validation through one table. Each row gives the operation, a
 * text read with a comma separator, and either the value it must yield or the exact refusal
 * message it must give. The rows for a field go from an empty text, to a text that is not a
 * number, to its range rules, to accepted values. A second test swaps the separator to show that
 * the argument, not a fixed character, decides what reads as a number.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/validation.h"

namespace balka {

namespace {

using ReadOperation = ReadResult (*)(std::string_view, char);

// One text of one edit: either the number it reads as, or the exact message.
struct ReadCase {
    // Text only, shown in the trace so a failing row names its operation.
    const char* Operation;
    // All operations share the ReadOperation signature, so one loop can call every row's function.
    ReadOperation Read;
    std::string Text;
    // Refusal rows put 0 here; it is compared only when Message is empty.
    double Value;         // when Message is empty
    std::string Message;  // the refusal
};

// Expands to two initializers, the stringized name and the address, which fill Operation and Read
// together so a row cannot show one function's name while calling another.
#define READ(op) #op, &op

// Kept as constants because FollowTheRegionalSeparator reuses the not-a-number message with the
// '.' separator.
const std::string kEmptySpanA = "Введите значение длины пролета А.";
const std::string kNotNumberSpanA = "Значение длины пролета А не является числом.";
const std::string kRuleSpanA = "Значение длины пролета А должно быть больше нуля.";

// The range rules read with a small margin: "1e-10" is refused for a span while "1e-9" passes, and
// "60,0000000001" passes for the angle while "60,000001" is refused, so the margin lies between
// those differences.
const ReadCase kCases[] = {
    // Spans: positive beyond the tolerance.
    {READ(ReadSpanA), "", 0, kEmptySpanA},
    {READ(ReadSpanA), " ", 0, kNotNumberSpanA},
    {READ(ReadSpanA), "5,5", 5.5, ""},
    {READ(ReadSpanA), " 6 ", 6, ""},
    {READ(ReadSpanA), "5.5", 0, kNotNumberSpanA},
    {READ(ReadSpanA), "0", 0, kRuleSpanA},
    {READ(ReadSpanA), "-2", 0, kRuleSpanA},
    {READ(ReadSpanA), "1e-10", 0, kRuleSpanA},
    {READ(ReadSpanA), "1e-9", 1e-9, ""},
    {READ(ReadSpanB), "", 0, "Введите значение длины пролета Б."},
    {READ(ReadSpanB), "abc", 0, "Значение длины пролета Б не является числом."},
    {READ(ReadSpanB), "0", 0, "Значение длины пролета Б должно быть больше нуля."},
    {READ(ReadSpanB), "4", 4, ""},
    {READ(ReadSpanC), "", 0, "Введите значение длины пролета В."},
    {READ(ReadSpanC), "1,2,3", 0, "Значение длины пролета В не является числом."},
    {READ(ReadSpanC), "0", 0, "Значение длины пролета В должно быть больше нуля."},
    {READ(ReadSpanC), "1", 1, ""},
    // Angle: above 0, then not above 60; the first rule is tested first.
    {READ(ReadAngle), "", 0, "Введите значение угла наклона балки."},
    {READ(ReadAngle), "град", 0, "Значение угла наклона балки не является числом."},
    {READ(ReadAngle), "0", 0, "Значение угла наклона балки должно быть больше нуля."},
    {READ(ReadAngle), "-70", 0, "Значение угла наклона балки должно быть больше нуля."},
    {READ(ReadAngle), "60", 60, ""},
    {READ(ReadAngle), "60,0000000001", 60.0000000001, ""},
    {READ(ReadAngle), "60,000001", 0, "Значение угла наклона балки должно быть не больше 60 градусов."},
    {READ(ReadAngle), "30", 30, ""},
    {READ(ReadStep), "", 0, "Введите значение шага балок."},
    {READ(ReadStep), "12abc", 0, "Значение шага балок не является числом."},
    {READ(ReadStep), "0", 0, "Значение шага балок должно быть больше нуля."},
    {READ(ReadStep), "0,6", 0.6, ""},
    // Loads have no range rule: zero and negative values pass.
    {READ(ReadConstLoadValue), "", 0, "Введите значение постоянной нагрузки."},
    {READ(ReadConstLoadValue), "nan", 0, "Значение постоянной нагрузки не является числом."},
    {READ(ReadConstLoadValue), "0", 0, ""},
    {READ(ReadConstLoadValue), "-100", -100, ""},
    {READ(ReadConstLoadYf), "", 0, "Введите значение коэффициента надежности для постоянной нагрузки."},
    {READ(ReadConstLoadYf), "inf", 0,
     "Значение коэффициента надежности для постоянной нагрузки не является числом."},
    {READ(ReadConstLoadYf), "0", 0,
     "Значение коэффициента надежности для постоянной нагрузки должно быть больше нуля."},
    {READ(ReadConstLoadYf), "1,05", 1.05, ""},
    {READ(ReadTempLoadValue), "", 0, "Введите значение временной нагрузки."},
    {READ(ReadTempLoadValue), "0x10", 0, "Значение временной нагрузки не является числом."},
    {READ(ReadTempLoadValue), "-150", -150, ""},
    {READ(ReadTempLoadYf), "", 0, "Введите значение коэффициента надежности для временной нагрузки."},
    {READ(ReadTempLoadYf), "1,3,", 0,
     "Значение коэффициента надежности для временной нагрузки не является числом."},
    {READ(ReadTempLoadYf), "-1", 0,
     "Значение коэффициента надежности для временной нагрузки должно быть больше нуля."},
    {READ(ReadTempLoadYf), "1,3", 1.3, ""},
    // Kd: not negative, then not above one.
    {READ(ReadTempLoadKd), "", 0, "Введите значение коэффициента длительности временной нагрузки."},
    {READ(ReadTempLoadKd), "%", 0,
     "Значение коэффициента длительности временной нагрузки не является числом."},
    {READ(ReadTempLoadKd), "0", 0, ""},
    {READ(ReadTempLoadKd), "1", 1, ""},
    {READ(ReadTempLoadKd), "-0,1", 0,
     "Значение коэффициента длительности временной нагрузки не может быть отрицательным."},
    {READ(ReadTempLoadKd), "1,5", 0,
     "Значение коэффициента длительности временной нагрузки не может быть больше единицы."},
    {READ(ReadFixingLength), "", 0, "Введите значение расстояния между точками раскрепления сжатого пояса."},
    {READ(ReadFixingLength), "2 м", 0,
     "Значение расстояния между точками раскрепления сжатого пояса не является числом."},
    {READ(ReadFixingLength), "0", 0,
     "Значение расстояния между точками раскрепления сжатого пояса должно быть больше нуля."},
    {READ(ReadFixingLength), "2", 2, ""},
};

#undef READ

TEST(ReadOperations, AcceptOrRefuseWithTheFieldsMessage) {
    for (const ReadCase& c : kCases) {
        SCOPED_TRACE(std::string(c.Operation) + "(\"" + c.Text + "\")");
        // Every table row reads with ',', so texts such as "5.5" or "1,3," test the comma rules.
        const ReadResult result = c.Read(c.Text, ',');
        if (c.Message.empty()) {
            // ASSERT, since the next line dereferences Value; a failure ends the whole test and
            // the later rows do not run.
            ASSERT_TRUE(result.Ok()) << result.Message;
            EXPECT_DOUBLE_EQ(*result.Value, c.Value);
            // An accepted read carries no message at all.
            EXPECT_EQ(result.Message, "");
        } else {
            EXPECT_FALSE(result.Ok());
            // The message must match the whole sentence exactly, including the field's name, and
            // not just signal a refusal.
            EXPECT_EQ(result.Message, c.Message);
        }
    }
}

TEST(ReadOperations, FollowTheRegionalSeparator) {
    // With '.' the roles swap: "5.5" reads as a number, while "5,5" now gets the same not-a-number
    // message the table expects for "5.5" with ','.
    EXPECT_DOUBLE_EQ(*ReadSpanA("5.5", '.').Value, 5.5);
    EXPECT_EQ(ReadSpanA("5,5", '.').Message, kNotNumberSpanA);
}

}  // namespace

}  // namespace balka
