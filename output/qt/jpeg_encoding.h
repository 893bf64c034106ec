#pragma once
// Pictures as baseline JPEG files, encoded by libjpeg with its default settings (quality 75).

#include <QImage>
#include <filesystem>
#include <string>

namespace balka {

// The picture's bytes as a JPEG file. Throws FileWriteError naming `path`, the file they are meant for,
// when the encoder fails.
std::string EncodeImageAsJpeg(const QImage& image, const std::filesystem::path& path);

}  // namespace balka
