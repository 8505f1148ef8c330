/*
 * Checks search and replace on text, both literal and by regular expression, and the messages for
 * expressions that do not compile. Tables pair options with inputs and results; the options are
 * given by position, the fourth flag being the one for regular expressions.
 */
#include "Corvane/Kit/Sources/Helpers/TextReplacement.hpp"
#include "Support/ScopedProcessLocale.hpp"

#include <gtest/gtest.h>

TEST(TextReplacement, LiteralAndFoldedSearches) {
    struct Case {
        TextReplacement options;
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    };
    // The first three flags fold case, diacritics and character width. One accent is a combining
    // mark and the other a precomposed letter, so both spellings must fold to "e"; without case
    // folding the capital C still keeps the first word. The full-width A is a literal of its own
    // because a following B would be read as part of the hex escape. In a literal search "." and
    // "$1" are plain characters, and an empty search changes nothing.
    const Case cases[] = {
        {{}, "Aa", "a", "b", "Ab"},
        {{true}, "Aa", "a", "b", "bb"},
        {{false, true}, "Cre\xCC\x81me cr\xC3\xA8me", "creme", "x", "Cre\xCC\x81me x"},
        {{true, true}, "Cre\xCC\x81me cr\xC3\xA8me", "creme", "x", "x x"},
        {{false, false, true},
         "\xEF\xBC\xA1"
         "B",
         "AB",
         "z",
         "z"},
        {{}, "a.b.c", ".", "$1", "a$1b$1c"},
        {{}, "abc", "", "x", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.options.replacingOccurrences(c.text, c.search, c.replacement), std::string(c.result)) << c.text;
}

TEST(TextReplacement, ExpressionsWithTemplatesAndLimits) {
    const TextReplacement regex{false, false, false, true};
    EXPECT_EQ(regex.replacingOccurrences("2024-06-01", R"((\d+)-(\d+)-(\d+))", "$3.$2.$1"), "01.06.2024");
    EXPECT_EQ((TextReplacement{true, false, false, true}).replacingOccurrences("Aa", "a", "b"), "bb");
    // Failure is an empty result, distinct from a text returned unchanged.
    EXPECT_FALSE(regex.replacingOccurrences("abc", "(", "x")) << "an invalid pattern changes nothing";
    // Forty x without a y make the nested repeats try exponentially many splits, so without a
    // limit the call would practically not end.
    EXPECT_FALSE(regex.replacingOccurrences(std::string(40, 'x'), "(x+x+)+y", "x"))
        << "a runaway pattern stops at its time limit";
}

TEST(TextReplacement, AnInvalidExpressionSaysWhatIsWrongAndWhere) {
    TextReplacement options;
    options.useRegex = true;
    // Positions count characters from 1, not bytes: in "é(" the parenthesis is the third byte but
    // character 2.
    const struct {
        const char* search;
        std::optional<std::string> error;
    } cases[] = {
        {"([", "missing close bracket at character 2"},
        {"é(", "mismatched paren at character 2"},
        {"*a", "rule syntax at character 1"},
        {"(a)[b]", std::nullopt},
    };
    // Turkish has its own case rules for i, so a message or pattern handled by the process locale
    // could differ there.
    for (const char* locale : {"C", "tr_TR.UTF-8"}) {
        const ScopedProcessLocale scoped(locale);
        ASSERT_TRUE(scoped.ok()) << locale;
        for (const auto& test : cases)
            EXPECT_EQ(options.searchError(test.search), test.error) << test.search << " under " << locale;
    }
    options.useRegex = false;
    EXPECT_EQ(options.searchError("(["), std::nullopt) << "a literal search is never invalid";
}
