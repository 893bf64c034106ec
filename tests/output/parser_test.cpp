#include <gtest/gtest.h>

#include "common/utf8.h"
#include "output/formula_error.h"
#include "output/formula_items.h"
#include "tests/output/describe.h"
#include "tests/support/expect_error.h"
#include "tests/support/fake_canvas.h"

namespace balka {

namespace frm {
namespace {

using fakes::Describe;

class ParsedFormula {
public:
    explicit ParsedFormula(const std::string& formula) : Formula(formula), List(Utf8ToUtf16(formula)) {
        List.Parse(TTypesetContext{Measurer, Formula});
    }
    fakes::FakeTextMeasurer Measurer;
    std::string Formula;
    TItems List;
};

struct TParseCase {
    const char* Formula;
    const char* Tree;
};

class ParseTreeTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseTreeTest, BuildsTheItems) {
    const ParsedFormula parsed(GetParam().Formula);
    EXPECT_EQ(Describe(parsed.List), GetParam().Tree) << GetParam().Formula;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ParseTreeTest,
    ::testing::Values(
        TParseCase{"h$sub${ст}=h-2*h$sub${п}=",
                   "\"h\" _0 sub\"ст\"@0 _3 = _3 \"h\" _3 - _3 \"2\" _2 * _2 \"h\" _0 sub\"п\"@14 _3 ="},
        TParseCase{"&gamma&$sub${н(сс)}=", "greek\"γ\" _0 sub\"н(сс)\"@0 _3 ="},
        TParseCase{"$frac${M$sub${max}}{W$sub${пр.п}}$le$R$sub${р}",
                   "frac(\"M\" _0 sub\"max\"@0)(\"W\" _0 sub\"пр.п\"@0) _3 <= _3 \"R\" _0 sub\"р\"@4"},
        TParseCase{"l$sub${p}$me$7$sp${2}b;$sp${50}l$sub${p}=",
                   "\"l\" _0 sub\"p\"@0 _3 >= _3 \"7\" _0 _2 _0 \"b;\" _0 _50 _0 \"l\" _0 sub\"p\"@14 _3 ="},
        TParseCase{"&phi&$sub${y}=1-a*$squarebrace${$frac${&lambda&$sub${y}}{100}}$sup${2}=1-",
                   "greek\"φ\" _0 sub\"y\"@0 _3 = _3 \"1\" _3 - _3 \"a\" _2 * _2 "
                   "[frac(greek\"λ\" _0 sub\"y\"@0)(\"100\")] _0 sup\"2\"@14 _3 = _3 \"1\" _3 -"},
        TParseCase{" мм$sup${2}", "\" мм\" _0 sup\"2\"@0"}, TParseCase{"", ""},
        // gaps around the dot, the stroke and a script
        TParseCase{"a*b/c$sub${x}d", "\"a\" _2 * _2 \"b\" _3 / _1 \"c\" _0 sub\"x\"@8 _3 \"d\""},
        // every operator character and sign command
        TParseCase{"+-*/=<>$le$$me$$pm$$deg$", "+ _3 - _2 * _3 / _1 = _3 < _3 > _3 <= _3 >= _3 +- _0 deg"},
        // Greek names: whole and case-sensitive; anything else is shown as written
        TParseCase{"&sigmaF&&Alpha&&&", "greek\"ς\" _3 greek\"Alpha\" _3 greek\"\""},
        TParseCase{"&tau&$subsup${ст}{2}", "greek\"τ\" _0 subsup\"ст\"\"2\"@0"},
        TParseCase{"h$subsup${п}{2}", "\"h\" _0 subsup\"п\"\"2\"@0"},
        // markup inside scripts and root indexes is plain text; inside arguments it is parsed
        TParseCase{"$squarebrace${10$sup${-3}}", "[\"10\" _0 sup\"-3\"@0]"},
        TParseCase{"x$sub${&alpha&+1}", "\"x\" _0 sub\"&alpha&+1\"@0"},
        TParseCase{"$root${a+b}{$frac$}", "root(\"a\" _3 + _3 \"b\"){$frac$}"},
        // an argument without braces is one character; nested braces are kept whole
        TParseCase{"$frac$ab", "frac(\"a\")(\"b\")"}, TParseCase{"x$sup$23", "\"x\" _0 sup\"2\"@0 _3 \"3\""},
        TParseCase{"$frac${{a}}{}", "frac(\"{a}\")()"},
        // unknown commands vanish, the text before them stays a run of its own
        TParseCase{"ab$bold${c}d", "\"ab\" _3 \"{c}d\""},
        // a missing closing delimiter: the name runs to the end and is still recognised
        TParseCase{"a&beta", "\"a\" _3 greek\"β\""}, TParseCase{"a$frac", "\"a\" _3 frac()()"},
        // unbalanced braces: an unclosed one takes the rest, a stray closing one reads on to the next "{"
        TParseCase{"$frac${a+b", "frac(\"a\" _3 + _3 \"b\")()"},
        TParseCase{"$squarebrace$}ab{c", "[\"ab\"] _3 \"c\""},
        // a script that opens a list sits on a blank of no width
        TParseCase{"$sub${i}x", "_0 _0 sub\"i\"@0 _3 \"x\""},
        TParseCase{"$frac${$sup${2}}{1}", "frac(_0 _0 sup\"2\"@0)(\"1\")"}));

TEST(Parser, ScriptOnAScriptTakesThePreviousScriptAsBase) {
    const ParsedFormula parsed("a$sub${1}$sup${2}");
    EXPECT_EQ(Describe(parsed.List), "\"a\" _0 sub\"1\"@0 _0 sup\"2\"@2");
}

TEST(Parser, AscentRisesOnlyThroughFractionsBracketsAndRoots) {
    EXPECT_EQ(ParsedFormula("a$sup${2}=b").List.Ascent, 11);
    EXPECT_EQ(ParsedFormula("a=$frac${1}{2}").List.Ascent, 23);
    EXPECT_EQ(ParsedFormula("$root${x}{2}").List.Ascent, 17);
    EXPECT_EQ(ParsedFormula("$squarebrace${$frac${1}{$frac${2}{3}}}").List.Ascent, 23);
}

TEST(Parser, WidthCountsItemsAndSpacersHeightTheTallestItem) {
    // "ab" 15, spacer 3, "=" 17, spacer 3, fraction of "1" over "2": 8 + 8 = 16, 47 high
    const ParsedFormula parsed("ab=$frac${1}{2}");
    EXPECT_EQ(parsed.List.Width, 15 + 3 + 17 + 3 + 16);
    EXPECT_EQ(parsed.List.Height, 47);
}

TEST(Parser, SpaceWidthAcceptsASignedWholeNumber) {
    EXPECT_EQ(Describe(ParsedFormula("$sp${-4}$sp${+7}$sp${0012}").List), "_-4 _0 _7 _0 _12");
}

class BadSpaceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadSpaceTest, AbandonsTheFormulaNamingIt) {
    const std::string formula = GetParam();
    EXPECT_THROW_MSG(ParsedFormula{formula}, ErrorKind::Internal, testing::HasSubstr("«" + formula + "»"));
    const std::optional<Error> error = ThrownError([&] { ParsedFormula{formula}; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Field(), formula);
}

INSTANTIATE_TEST_SUITE_P(NotAPixelCount, BadSpaceTest,
                         ::testing::Values("a$sp${}b", "a$sp${x}", "$sp${2.5}", "$sp${ 2}", "$sp$",
                                           "$sp${1e3}", "$sp${99999999999}", "$sp${10001}",
                                           "$frac${$sp${п}}{1}"));

TEST(Parser, RefusesNestingTooDeepToDraw) {
    std::string formula;
    for (int i = 0; i < MaxNesting + 1; ++i) {
        formula += "$frac${";
    }
    EXPECT_THROW_MSG(ParsedFormula{formula}, ErrorKind::Internal,
                     testing::HasSubstr("дроби, скобки и корни вложены глубже " + std::to_string(MaxNesting) +
                                        " уровней"));
    std::string fine;
    for (int i = 0; i < MaxNesting; ++i) {
        fine += "$squarebrace${";
    }
    EXPECT_NO_THROW(ParsedFormula{fine});
}

}  // namespace
}  // namespace frm

}  // namespace balka
