/*
 * Reads a whole file into a byte string, up to a size the caller gives, and turns every failure
 * into a std::filesystem::filesystem_error that carries the path and a std::errc code. A folder is
 * refused before any opening. A file that will not open is reported as denied when it exists and
 * as missing when it does not. Reading stops with an error as soon as the bytes gathered pass the
 * limit.
 */
#include "common/Filereading.h"

#include <fstream>
#include <system_error>

namespace balka {

std::string ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code status;
    if (std::filesystem::is_directory(path, status)) {
        throw std::filesystem::filesystem_error("cannot read the file", path,
                                                std::make_error_code(std::errc::is_a_directory));
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const std::error_code code = std::filesystem::exists(path, status)
                                         ? std::make_error_code(std::errc::permission_denied)
                                         : std::make_error_code(std::errc::no_such_file_or_directory);
        throw std::filesystem::filesystem_error("cannot open the file", path, code);
    }
    // Read in pieces: the size the file system tells is not to be trusted (devices, files that grow).
    std::string bytes;
    constexpr std::size_t kPiece = 1 << 16;
    while (file) {
        const std::size_t had = bytes.size();
        // Grows the string by one piece, reads into it, then trims it to what gcount says actually
        // arrived; for a 100000-byte file the first pass keeps 65536 bytes, and the second keeps
        // 34464 and ends the loop on end of file.
        bytes.resize(had + kPiece);
        file.read(bytes.data() + had, static_cast<std::streamsize>(kPiece));
        bytes.resize(had + static_cast<std::size_t>(file.gcount()));
        // Checked after each piece, so no more than one piece past the limit is ever held; a file
        // of exactly maxBytes passes.
        if (bytes.size() > maxBytes) {
            throw std::filesystem::filesystem_error(
                "the file is larger than " + std::to_string(maxBytes) + " bytes", path,
                std::make_error_code(std::errc::file_too_large));
        }
    }
    // End of file with failbit after a short last read is the normal ending; only badbit means a
    // read error.
    if (file.bad()) {
        throw std::filesystem::filesystem_error("cannot read the file", path,
                                                std::make_error_code(std::errc::io_error));
    }
    return bytes;
}

}  // namespace balka
