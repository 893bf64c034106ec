#pragma once
// Text between the core (UTF-8 std::string) and the widgets (QString).

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace balka {

inline QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8(const QString& text) {
    return text.toStdString();
}

// Paths through UTF-16, which both platforms' paths take without loss.
inline std::filesystem::path ToPath(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

inline QString FromPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace balka
