#pragma once
// A document of the core made whole for the page, which has no folder to show pictures from: each picture
// it shows by a bare file name is put into it as a data URL of the file's bytes.

#include <filesystem>
#include <string>
#include <string_view>

namespace balka {

// The bytes in base64, as a data URL carries them.
std::string Base64(std::string_view bytes);

// "data:image/…;base64,…" of a picture's bytes, its type told by the file's extension (.bmp, .jpg, .png).
std::string PictureDataUrl(const std::filesystem::path& name, std::string_view bytes);

struct InlinedDocument {
    std::string Html;
    int Pictures = 0;  // the pictures put in
};

// The document with every src="NAME" whose NAME is a file of folder replaced by that file's data URL.
InlinedDocument InlinePictures(std::string_view html, const std::filesystem::path& folder);

}  // namespace balka
