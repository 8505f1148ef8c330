/*
 * Checks a string summarized over several items, which is none, single or multiple, along with its
 * text search and pattern matching. Two small helpers for identity follow, whose instances are
 * equal only to themselves, whatever they hold.
 */
#include "Corvane/Kit/Sources/Utilities/EquatableObject.hpp"
#include "Corvane/Kit/Sources/Utilities/Identified.hpp"
#include "Corvane/Kit/Sources/Utilities/MultiValuedString.hpp"

#include <gtest/gtest.h>

#include <functional>

TEST(MultiValuedString, IsMadeFromTheSetOfValues) {
    EXPECT_EQ(MultiValuedString::fromValues({}), MultiValuedString::none());
    // A lone empty value counts as none, but beside other values it is kept and, the values being
    // sorted, comes first.
    EXPECT_EQ(MultiValuedString::fromValues({""}), MultiValuedString::none());
    EXPECT_EQ(MultiValuedString::fromValues({"a"}), MultiValuedString::single("a"));
    EXPECT_EQ(MultiValuedString::fromValues({"b", "a"}), MultiValuedString::multiple({"a", "b"}));
    EXPECT_EQ(std::get<MultiValuedString::Multiple>(MultiValuedString::fromValues({"a", ""}).value()).values,
              (std::vector<std::string>{"", "a"}));
    EXPECT_NE(MultiValuedString::single("a"), MultiValuedString::multiple({"a"}));
    EXPECT_EQ(MultiValuedString::none().pastableValue(), "");
    EXPECT_EQ(MultiValuedString::single("x").pastableValue(), "x");
    // Differing values have no single text to paste, unlike none, which pastes as empty.
    EXPECT_EQ(MultiValuedString::multiple({"x", "y"}).pastableValue(), std::nullopt);
}

TEST(MultiValuedString, SearchesAndMatches) {
    const auto single = MultiValuedString::single("Red Green"), multiple = MultiValuedString::multiple({"été", "x"});
    EXPECT_TRUE(single.searches("red gr"));
    EXPECT_FALSE(single.searches("green red"));
    EXPECT_TRUE(single.searches("  red\n\tgreen  "));
    // Searching ignores case and accents, and runs of blanks in the query count as one.
    EXPECT_TRUE(multiple.searches("ETE"));
    EXPECT_TRUE(single.searches("   "));
    EXPECT_TRUE(multiple.searches(""));
    // A blank query finds any value, but none has no value to be found.
    EXPECT_FALSE(MultiValuedString::none().searches("   "));

    EXPECT_TRUE(MultiValuedString::single("abc").matches("^a"));
    EXPECT_FALSE(MultiValuedString::single("cab").matches("^a"));
    EXPECT_FALSE(MultiValuedString::single("abc").matches("A"));
    EXPECT_TRUE(MultiValuedString::single("abc").matches("(?i)A"));
    EXPECT_TRUE(MultiValuedString::multiple({"cab", "abc"}).matches("^a"));
    EXPECT_FALSE(MultiValuedString::none().matches(".*"));
    EXPECT_FALSE(MultiValuedString::single("abc").matches("(unclosed"));
    // The nested repetition can split forty letters in exponentially many ways before failing at
    // the exclamation mark; the call still has to return.
    EXPECT_FALSE(MultiValuedString::single(std::string(40, 'a') + "!").matches("^(a+)+$"));
}

TEST(Identified, BoxesAreEqualOnlyToThemselves) {
    const auto a = std::make_shared<Identified<std::function<int()>>>([] { return 1; });
    // Functions can't be compared, so the box's identity stands in for its value, and a copy is a
    // new identity.
    const auto b = std::make_shared<Identified<std::function<int()>>>(a->value);
    EXPECT_EQ(*a, *a);
    EXPECT_FALSE(*a == *b);
    const auto copy = a->copy();
    EXPECT_FALSE(*copy == *a);
    EXPECT_EQ(copy->value(), 1);

    EquatableObject x, y;
    EXPECT_EQ(x, x);
    EXPECT_FALSE(x == y);
}
