#pragma once
// What the window says when a command ends in an error: always Russian, naming the file where there is
// one, never a bare name of a C++ exception.

#include <QString>
#include <exception>

namespace balka {

QString ErrorText(const std::exception& error);

// For an error that is not a std::exception at all.
QString UnknownErrorText();

}  // namespace balka
