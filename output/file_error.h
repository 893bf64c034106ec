#pragma once
// The errors of the output layer, of the one family (common/error.h): a file of the reports that cannot
// be written (FileWriteError, in common/error.h beside the reading) and a picture the program lacks.

#include <string>

#include "common/error.h"
#include "common/path_text.h"

namespace balka {

// A named picture resource that the program does not hold: kind Internal, the name as its Field.
inline Error ResourceError(const std::string& name) {
    return Error(ErrorKind::Internal, "В программе нет рисунка «" + name + "». Переустановите программу.",
                 ErrorPlace{{}, 0, name});
}

}  // namespace balka
