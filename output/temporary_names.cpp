/*
 * Gives each TTemporaryNames an engine seeded from the system's random device; Suffix writes the
 * engine's next number in decimal for a temporary name.
 */
#include "output/temporary_names.h"

#include <cstdint>

namespace balka {

namespace {

std::uint64_t RandomSeed() {
    std::random_device random;
    // Two draws fill the seed's upper and lower 32 bits.
    return (static_cast<std::uint64_t>(random()) << 32) ^ random();
}

}  // namespace

TTemporaryNames::TTemporaryNames() : Engine(RandomSeed()) {}

TTemporaryNames::TTemporaryNames(TRunTemporaries& temporaries)
    : Engine(RandomSeed()), Temporaries_(&temporaries) {}

std::string TTemporaryNames::Suffix() {
    return std::to_string(Engine());
}

}  // namespace balka
