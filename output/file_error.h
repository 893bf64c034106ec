#pragma once
// Failure to write a file of the reports: the message, for the user, names the path and the cause.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/path_text.h"

namespace balka {

class TFileError : public std::runtime_error {
public:
    TFileError(const std::filesystem::path& path, const std::string& cause)
        : std::runtime_error("Не удалось записать «" + PathToUtf8(path) + "»: " + cause + "."), Path_(path) {}
    const std::filesystem::path& Path() const { return Path_; }

private:
    std::filesystem::path Path_;
};

// A named picture resource that the program does not hold.
class TResourceError : public std::runtime_error {
public:
    explicit TResourceError(const std::string& name)
        : std::runtime_error("В программе нет рисунка «" + name + "»."), Name_(name) {}
    const std::string& Name() const { return Name_; }

private:
    std::string Name_;
};

}  // namespace balka
