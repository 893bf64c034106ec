#pragma once
// The window's one place for what ended a command in an error (DescribeError of common/error.h): a design
// file or a text of the form that cannot be used is a warning, as a refused input value is; a file that
// cannot be read or written and a fault of the program are an error box. Always Russian, naming the file
// where there is one, never a bare name of a C++ exception.

#include <QString>
#include <exception>

class QWidget;

namespace balka {

class UserMessages;

// Shows the error in its box over parent; lead, when given, is the first line ("Расчет не открыт.").
void ShowFailure(UserMessages& messages, QWidget* parent, std::exception_ptr error, const QString& lead = {});

}  // namespace balka
