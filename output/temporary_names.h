#pragma once
// Names under which files are written before they take their own (file_writing.h): random suffixes, so
// that writers of the same folder in other processes never pick the same name. Seeding the engine reads
// the system's entropy source, which takes tens of microseconds, while a draw from it costs nothing; so
// the program keeps one of these for the many files of its reports (the picture services own it) rather
// than seeding anew for every file. Not for use from several threads at once.

#include <random>
#include <string>

namespace balka {

class TTemporaryNames {
public:
    // Seeds the engine from std::random_device.
    TTemporaryNames();
    // A new suffix: decimal digits of 64 random bits.
    std::string Suffix();

private:
    std::mt19937_64 Engine;
};

}  // namespace balka
