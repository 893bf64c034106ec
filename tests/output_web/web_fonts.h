#pragma once
// The three font files of the web build's picture services, read from the folder the page takes them from.

#include <filesystem>

#include "output/web/web_picture_services.h"
#include "tests/support/temp_folder.h"

namespace balka {

inline WebFontFiles LiberationFontFiles() {
    const std::filesystem::path folder = BALKA_FONT_FOLDER;
    return {ReadBytes(folder / "LiberationSerif-Regular.ttf"),
            ReadBytes(folder / "LiberationSans-Regular.ttf"), ReadBytes(folder / "LiberationSans-Bold.ttf")};
}

}  // namespace balka
