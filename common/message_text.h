#pragma once
// Text from a file quoted in a message for the user: nothing in it can move the cursor of a terminal
// or fill a screen.

#include <cstddef>
#include <string>
#include <string_view>

namespace balka {

// Control bytes and bytes that are not UTF-8 shown as \xNN; more than maxCharacters characters cut
// there, with "…" after them.
std::string QuotedText(std::string_view text, std::size_t maxCharacters = 80);

}  // namespace balka
