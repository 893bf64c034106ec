#pragma once
// The title block at the top of the documents of "Проверка" and "Подбор": the project (object, element,
// designer) when given, the date and time of the calculation, the program, and the design file when there
// is one. The time comes from a clock that the faces hold, so that tests can fix it.

#include <filesystem>
#include <functional>
#include <string>

#include "input/form_state.h"

namespace balka {

// The program's name, as its message boxes show it, and with its version, as the main window's title and
// the title block show them.
inline constexpr const char* kProgramCaption = "Балка";
inline constexpr const char* kProgramTitle = "Балка 1.0";

// A moment of the user's local time, to the minute.
struct CalculationTime {
    int Year = 2000;
    int Month = 1;   // 1 to 12
    int Day = 1;     // 1 to 31
    int Hour = 0;    // 0 to 23
    int Minute = 0;  // 0 to 59

    bool operator==(const CalculationTime&) const = default;
};

// The local time now; the faces read the system's clock, tests a fixed time.
using CalculationClock = std::function<CalculationTime()>;

// What a document says about its calculation besides the project: when it was made, and from which design
// file (empty for a design that is in no file).
struct DocumentStamp {
    CalculationTime Time;
    std::filesystem::path DesignFile;

    bool operator==(const DocumentStamp&) const = default;
};

// "13.12.2026 14:05".
std::string FormatCalculationTime(const CalculationTime& time);

// The title block as HTML, to stand right after <body>: a small borderless table of captions and values,
// two to a row, in this order: "Объект:", "Элемент:", "Разработал:" (the designer), "Проверил:" (the
// checker) (each only when given), "Дата расчета:", "Программа:", "Файл расчета:" (the design file's name,
// only when there is one), then a rule.
// Every text from the user is escaped, and keeps only the bidirectional controls matched within it
// (BidiContained). The table draws no cell borders even under a style sheet that gives
// every cell one. fileCaption names the file instead of "Файл расчета:" ("Файл проекта:" for a project's
// document).
std::string TitleBlockHtml(const ProjectInfo& project, const DocumentStamp& stamp,
                           const char* fileCaption = "Файл расчета:");

// The object and the element, for the running header of a printed report: "object — element", either
// alone when the other is not given, empty when neither is. Plain text; each of the two keeps only the
// bidirectional controls matched within it, so neither turns the rest of the line around.
std::string RunningHeaderText(const ProjectInfo& project);

// Who made and who checked the design, for the right of that header: "Разработал: Иванов И. И.   Проверил:
// Петров П. П.", each only when given, empty when neither is; each name's bidirectional controls kept within
// it.
std::string RunningSignersText(const ProjectInfo& project);

}  // namespace balka
