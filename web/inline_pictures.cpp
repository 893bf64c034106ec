/*
 * Makes an HTML document stand alone by replacing each src="NAME" that names a file of a folder
 * with a base64 data URL of that file's bytes. InlinePictures scans the text, PictureDataUrl picks
 * a type from the extension, and Base64 does the encoding; text outside the replaced names is
 * copied unchanged.
 */
#include "web/inline_pictures.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace balka {

std::string Base64(std::string_view bytes) {
    static constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Every 3 bytes become 4 characters, a short tail padded to 4: 4 bytes reserve 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group = group << 8 | (k < count ? static_cast<std::uint8_t>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // A group of count bytes yields count + 1 digits, then '=' up to 4: one byte 0x4D
            // gives "TQ==".
            text += k <= count ? kDigits[group >> (18 - 6 * k) & 63] : '=';
        }
    }
    return text;
}

std::string PictureDataUrl(const std::filesystem::path& name, std::string_view bytes) {
    const std::string extension = name.extension().string();
    // Anything not exactly .jpg or .png, .jpeg and upper case included, is labelled image/bmp.
    const char* type = extension == ".jpg" ? "image/jpeg" : extension == ".png" ? "image/png" : "image/bmp";
    return std::string("data:") + type + ";base64," + Base64(bytes);
}

InlinedDocument InlinePictures(std::string_view html, const std::filesystem::path& folder) {
    constexpr std::string_view kSource = "src=\"";
    InlinedDocument result;
    result.Html.reserve(html.size());
    std::size_t done = 0;
    for (std::size_t at = html.find(kSource); at != std::string_view::npos; at = html.find(kSource, at)) {
        const std::size_t nameStart = at + kSource.size();
        const std::size_t nameEnd = html.find('"', nameStart);
        // An unclosed quote ends the scan, and the rest is copied as it is.
        if (nameEnd == std::string_view::npos) {
            break;
        }
        const std::string_view name = html.substr(nameStart, nameEnd - nameStart);
        const std::filesystem::path file = folder / std::filesystem::path(name);
        std::error_code error;
        // Only bare names are replaced; a name with a slash, or one that is not a regular file,
        // stays as written, and a failing check sets error instead of throwing.
        if (!name.empty() && name.find('/') == std::string_view::npos &&
            std::filesystem::is_regular_file(file, error)) {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // Copies up to and including src=" and puts the data URL in place of the name; done
            // moves to the closing quote, which the next copy takes along.
            result.Html.append(html.substr(done, nameStart - done));
            result.Html += PictureDataUrl(file, bytes);
            done = nameEnd;
            ++result.Pictures;
        }
        // Searching resumes at the closing quote, so a name is never read twice.
        at = nameEnd;
    }
    result.Html.append(html.substr(done));
    return result;
}

}  // namespace balka
