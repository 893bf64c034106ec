/*
 * Tests BidiContained, which removes Unicode directional controls that open an embedding, override
 * or isolate and are never closed, or that close one that was never opened, and keeps the pairs
 * that match. Each case holds an input and the text expected back. An isolate's PDI also closes
 * the embeddings opened inside it, while a PDF cannot reach across an isolate. Every result must
 * come back unchanged when passed through a second time.
 */
#include "common/bidi_text.h"

#include <gtest/gtest.h>

#include <string>

namespace balka {

namespace {

// The controls by their names, as they stand in the texts below.
const std::string LRE = "\u202A";
const std::string RLE = "\u202B";
const std::string PDF = "\u202C";
const std::string LRO = "\u202D";
const std::string RLO = "\u202E";
const std::string LRI = "\u2066";
const std::string RLI = "\u2067";
const std::string FSI = "\u2068";
const std::string PDI = "\u2069";

// The em dash and ellipsis case makes sure other characters whose UTF-8 shares a lead byte with
// the controls are left untouched.
TEST(BidiContained, DropsWhatOpensWithoutClosingOrClosesWithoutOpening) {
    const struct {
        const char* Name;
        std::string Text;
        std::string Contained;
    } cases[] = {
        {"no controls", "Жилой дом, ул. Лесная, 5 — Балка «Б-1»", "Жилой дом, ул. Лесная, 5 — Балка «Б-1»"},
        {"an override left open", "Дом " + RLO + "5", "Дом 5"},
        {"an override closed stays", "Дом " + RLO + "5" + PDF + " А", "Дом " + RLO + "5" + PDF + " А"},
        {"each of the four openers", LRE + "a" + RLE + "b" + LRO + "c" + RLO + "d", "abcd"},
        {"a closer with nothing to close", PDF + "a" + PDI + "b", "ab"},
        {"an isolate left open", "a" + FSI + "b", "ab"},
        {"isolates closed stay", LRI + "a" + PDI + RLI + "b" + PDI, LRI + "a" + PDI + RLI + "b" + PDI},
        {"a PDI closes the embeddings inside its isolate", RLI + RLO + "a" + PDI, RLI + RLO + "a" + PDI},
        {"a PDF does not close across an isolate", RLO + FSI + "a" + PDF + PDI,
         FSI + "a" + PDI},  // the PDF closes nothing, the override stays open
        {"nested: the inner pair closed, the outer left open", RLE + LRO + "a" + PDF, LRO + "a" + PDF},
        {"only controls", RLO + RLO + PDF, RLO + PDF},
        {"marks are not controls", "\u200Fa\u200E", "\u200Fa\u200E"},
        {"other characters led by the same byte", "a — b … c", "a — b … c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BidiContained(c.Text), c.Contained) << c.Name;
        // A second pass must change nothing, so the first pass must leave only controls that are
        // balanced.
        EXPECT_EQ(BidiContained(BidiContained(c.Text)), BidiContained(c.Text)) << c.Name << ": twice";
    }
}

}  // namespace

}  // namespace balka
