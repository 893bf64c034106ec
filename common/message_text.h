#pragma once
// Text from a file quoted in a message for the user: nothing in it can move the cursor of a terminal,
// fill a screen or turn the rest of the message around.

#include <cstddef>
#include <string>
#include <string_view>

namespace balka {

// Control bytes and bytes that are not UTF-8 shown as \xNN; more than maxCharacters characters cut
// there, with "…" after them; bidirectional controls that the quoted text leaves open or unmatched
// dropped (BidiContained), so that the message around it reads in its own order.
std::string QuotedText(std::string_view text, std::size_t maxCharacters = 80);

}  // namespace balka
