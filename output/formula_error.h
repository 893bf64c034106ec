#pragma once
// A formula text that cannot be typeset (an "sp" width that is not a whole number of pixels, nesting
// too deep to draw). The picture is abandoned; the message quotes the whole formula.

#include <stdexcept>
#include <string>

namespace balka {

namespace frm {

class TFormulaError : public std::runtime_error {
public:
    TFormulaError(const std::string& formula, const std::string& reason)
        : std::runtime_error("formula \"" + formula + "\": " + reason), Formula_(formula) {}
    const std::string& Formula() const { return Formula_; }

private:
    std::string Formula_;
};

}  // namespace frm

}  // namespace balka
