#pragma once
// Text from outside the program (catalogue names, materials, grades) placed into an HTML document.

#include <string>
#include <string_view>

namespace balka {

// The text with '&', '<', '>' and '"' written as character references, so that it reads in the browser
// exactly as in the catalogue and can never open a tag; other characters are kept byte for byte.
std::string HtmlText(std::string_view text);

}  // namespace balka
