#include "common/file_reading.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "common/error.h"

namespace balka {

namespace {

Error Unreadable(const std::filesystem::path& path, std::error_code reason) {
    return FileReadError(path, reason, "файл",
                         reason == std::errc::file_too_large
                             ? "Проверьте, тот ли это файл."
                             : "Проверьте путь к файлу и права на его чтение.");
}

// The reasons of NotAFileCode, by the file type's number.
class NotAFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "balka.not-a-file"; }
    std::string message(int type) const override {
        switch (static_cast<std::filesystem::file_type>(type)) {
            case std::filesystem::file_type::fifo:
                return "это именованный канал, а не файл";
            case std::filesystem::file_type::socket:
                return "это сокет, а не файл";
            case std::filesystem::file_type::block:
            case std::filesystem::file_type::character:
                return "это устройство, а не файл";
            default:
                return "это не файл";
        }
    }
};

}  // namespace

std::error_code NotAFileCode(std::filesystem::file_type type) {
    static const NotAFileCategory category;
    return {static_cast<int>(type), category};
}

std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code status;
    // What the path names, through its links, is looked at before it is opened: opening a pipe waits for
    // its writer.
    const std::filesystem::file_status named = std::filesystem::status(path, status);
    if (std::filesystem::is_directory(named)) {
        throw Unreadable(path, std::make_error_code(std::errc::is_a_directory));
    }
    if (std::filesystem::exists(named) && !std::filesystem::is_regular_file(named)) {
        throw Unreadable(path, NotAFileCode(named.type()));
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Why it cannot be opened, as far as a look at it tells: a missing file, a loop of links, a name
        // too long; a file that is there cannot be read for want of rights.
        if (std::filesystem::exists(path, status)) {
            throw Unreadable(path, std::make_error_code(std::errc::permission_denied));
        }
        throw Unreadable(path, status ? status : std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // The size the file system tells is only where reading starts (devices, files that grow): the
    // reading goes on until the end of the file, growing the text as needed, within maxBytes.
    const std::uintmax_t told = std::filesystem::file_size(path, status);
    constexpr std::size_t kPiece = 1 << 16;
    std::string bytes;
    // One byte more than the file is told to hold, so that its end is seen without growing the text.
    bytes.resize(!status && told > 0 && told < maxBytes ? static_cast<std::size_t>(told) + 1 : kPiece);
    // Reading stops one byte past maxBytes: enough to know the file is too large.
    const std::uintmax_t readLimit = std::min<std::uintmax_t>(maxBytes, std::uintmax_t{1} << 62) + 1;
    std::size_t size = 0;
    while (file) {
        if (size == bytes.size()) {
            bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(2 * bytes.size(), readLimit)));
        }
        file.read(bytes.data() + size, static_cast<std::streamsize>(bytes.size() - size));
        size += static_cast<std::size_t>(file.gcount());
        if (size > maxBytes) {
            throw Unreadable(path, std::make_error_code(std::errc::file_too_large));
        }
    }
    bytes.resize(size);
    if (file.bad()) {
        throw Unreadable(path, std::make_error_code(std::errc::io_error));
    }
    return bytes;
}

}  // namespace balka
