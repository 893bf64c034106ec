#pragma once
// What the identity test shows of a file that differs from its reference: a picture of the difference of two
// pictures, and where two documents first part.

#include <QImage>
#include <string>
#include <string_view>

namespace balka {

// The two pictures laid over each other at their top-left corners, as large as the larger of them: every
// pixel that differs (or that only one of them has) in red, the others as a faint copy of the reference, so
// that the place of a difference reads at a glance.
QImage DifferencePicture(const QImage& reference, const QImage& written);

// Whether a file of the report is a picture (BMP, JPEG), which DifferencePicture compares, by its name.
bool IsPictureFile(std::string_view name);

// Where the written bytes first part from the reference: "first difference at byte 1234: reference
// «…», written «…»", with some bytes of each around it (line breaks shown as \n); empty when they are the
// same.
std::string FirstDifference(std::string_view reference, std::string_view written);

}  // namespace balka
