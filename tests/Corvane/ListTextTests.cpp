/*
 * Checks the text form of a list, in which commas separate elements and a backslash escapes
 * commas, backslashes and blanks at an element's ends. The first table must hold in both
 * directions; the second holds texts that can only be read.
 */
#include "Corvane/Kit/Sources/Helpers/ListText.hpp"

#include <gtest/gtest.h>

using Elements = std::vector<std::string>;

TEST(ListText, ElementsRoundTripThroughTheirText) {
    const struct {
        Elements elements;
        std::string text;
    } cases[] = {
        {{"Tower", "Eiffel"}, "Tower,Eiffel"},
        {{"Paris, France", "Tower"}, R"(Paris\, France,Tower)"},
        {{R"(C:\photos)", R"(\)"}, R"(C:\\photos,\\)"},
        {{"Tower ", " Eiffel", " "}, R"(Tower\ ,\ Eiffel,\ )"},
        {{"  two  ", "\tTab\u00A0"}, "\\  two \\ ,\\\tTab\\\u00A0"},
        {{"a  b", "", "c"}, "a  b,,c"},
        {{"Caf\u00E9, Z\u00FCrich"}, "Caf\u00E9\\, Z\u00FCrich"},
        {{"line\nbreak"}, "line\nbreak"},
        {{",", ",,"}, R"(\,,\,\,)"},
        {{}, ""},
    };
    for (const auto& check : cases) {
        EXPECT_EQ(ListText::joined(check.elements), check.text);
        EXPECT_EQ(ListText::elements(check.text), check.elements) << check.text;
    }
}

TEST(ListText, TextsWrittenByHandKeepTheirMeaning) {
    // Joining would not restore these texts: "a, b ,c" reads as a, b and c, which join to "a,b,c".
    const struct {
        std::string text;
        Elements elements;
    } cases[] = {
        // Blanks around elements were never part of them.
        {"a, b ,c", {"a", "b", "c"}},
        {"  a\t, \u3000b", {"a", "b"}},
        // A "\" before anything but a comma, a "\" or a blank is itself.
        {R"(back\slash,\n)", {R"(back\slash)", R"(\n)"}},
        {R"(end\)", {R"(end\)"}},
        {R"(a\\\, b)", {R"(a\, b)"}},
        {R"(\ x \ )", {" x  "}},
        {",", {"", ""}},
        {" ", {""}},
        // Bytes that are not UTF-8 stay where they were.
        {"\xFF, \xC3", {"\xFF", "\xC3"}},
    };
    // In a\\\, b the first two backslashes give one and the third protects the comma, so a single
    // element a\, b remains.
    for (const auto& check : cases)
        EXPECT_EQ(ListText::elements(check.text), check.elements) << check.text;
}
