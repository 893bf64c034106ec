#pragma once
// A formula text that cannot be typeset (an "sp" width that is not a whole number of pixels, nesting
// too deep to draw): a fault of the program, whose formulas these are. The picture is abandoned; the
// message quotes the whole formula, which is the error's Field.

#include <string>

#include "common/error.h"

namespace balka {

namespace frm {

inline Error FormulaError(const std::string& formula, const std::string& reason) {
    return Error(ErrorKind::Internal,
                 "Формулу «" + formula + "» нельзя набрать: " + reason +
                     ". Сообщите об этом разработчикам программы, приложив файл расчета.",
                 ErrorPlace{{}, 0, formula});
}

}  // namespace frm

}  // namespace balka
