#include "output/formula_plain_text.h"

#include <gtest/gtest.h>

#include <string>

namespace balka {

namespace frm {
namespace {

struct PlainTextCase {
    const char* Formula;
    const char* Text;
};

class FormulaPlainTextTest : public ::testing::TestWithParam<PlainTextCase> {};

TEST_P(FormulaPlainTextTest, ReadsAsThePictureShows) {
    EXPECT_EQ(FormulaPlainText(GetParam().Formula), GetParam().Text) << GetParam().Formula;
}

INSTANTIATE_TEST_SUITE_P(
    Markup, FormulaPlainTextTest,
    ::testing::Values(
        // formulas of the report
        PlainTextCase{"h$sub${ст}=h-2*h$sub${п}=240-2*45=150 мм", "hст=h-2·hп=240-2·45=150 мм"},
        PlainTextCase{"$frac${M$sub${max}}{W$sub${пр.п}}$le$R$sub${р}", "(Mmax)/(Wпр.п)≤Rр"},
        PlainTextCase{"&phi&$sub${y}=1-a*$squarebrace${$frac${&lambda&$sub${y}}{100}}$sup${2}",
                      "φy=1-a·[(λy)/(100)]^2"},
        PlainTextCase{"y$sub${п}=$frac${0,5*b*h$subsup${п}{2}}{A$sub${п}}", "yп=(0,5·b·hп^2)/(Aп)"},
        PlainTextCase{"$frac${&sigma&$sub${ст}}{2}+$root${$squarebrace${$frac${&sigma&$sub${ст}}{2}}$sup${2}+"
                      "&tau&$subsup${ст}{2}}{2}",
                      "(σст)/(2)+√([(σст)/(2)]^2+τст^2)"},
        PlainTextCase{"l$sub${p}$me$7$sp${2}b;$sp${50}l$sub${p}=3 м", "lp≥7 b; lp=3 м"},
        PlainTextCase{"&alpha&=12$deg$", "α=12°"}, PlainTextCase{" мм$sup${2}", "мм^2"},
        // every sign: the ones the picture draws with lines read as their characters
        PlainTextCase{"+-*/=<>$le$$me$$pm$$deg$", "+-·/=<>≤≥±°"},
        // a root with an index other than 2 shows the index
        PlainTextCase{"$root${x}{3}", "3√(x)"},
        // markup inside scripts is plain text, as the picture shows it
        PlainTextCase{"x$sub${&alpha&+1}", "x&alpha&+1"},
        // Greek names: whole and case-sensitive; anything else is written as it stands
        PlainTextCase{"&sigmaF&&Alpha&", "ςAlpha"},
        // unknown commands vanish, what follows them stays
        PlainTextCase{"ab$bold${c}d", "ab{c}d"},
        // one-character arguments, unbalanced braces and missing delimiters read as the parser reads them
        PlainTextCase{"$frac$ab", "(a)/(b)"}, PlainTextCase{"x$sup$23", "x^23"},
        PlainTextCase{"$frac${a+b", "(a+b)/()"}, PlainTextCase{"a&beta", "aβ"},
        // blanks: never two together, none at the ends
        PlainTextCase{"$sp${10}a $sp${5}$sp${-3} b$sp${1}", "a b"}, PlainTextCase{"", ""}));

// Fractions nested past the typesetter's limit do not run the reader into the ground: the innermost
// arguments are kept as written.
TEST(FormulaPlainText, DeepNestingIsKeptAsWritten) {
    std::string formula = "x";
    for (int i = 0; i < 500; ++i) {
        formula = "$frac${" + formula + "}{2}";
    }
    const std::string text = FormulaPlainText(formula);
    EXPECT_TRUE(text.starts_with("((((")) << text.substr(0, 20);
    EXPECT_NE(text.find("$frac${"), std::string::npos);
    EXPECT_TRUE(text.ends_with(")/(2)"));
}

}  // namespace
}  // namespace frm

}  // namespace balka
