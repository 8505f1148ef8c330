/*
 * Checks the two index-set helpers on small vectors, each test feeding the result of a removal
 * into a move.
 */
#include "Platform/IndexSet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(IndexSet, RemovingKeepsTheElementsBeforeTheFirstRemovedOne) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    platform::removeElements(list, {1, 3});
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
    // Index 1 now means "c", since the removal left only two elements; moving it to 0 puts it
    // ahead of "a".
    platform::moveElements(list, {1}, 0);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a"}));
    // With two elements left, index 2 is one past the last. The call must throw and leave the list
    // as it was.
    EXPECT_THROW(platform::removeElements(list, {2}), std::out_of_range);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a"}));
}

// Elements without a default constructor (catalogue items are such) are removed and moved alike.
TEST(IndexSet, ElementsWithoutADefaultConstructorAreRemovedAndMoved) {
    struct Named {
        explicit Named(std::string name_)
            : name(std::move(name_)) {}
        std::string name;
        bool operator==(const Named&) const = default;
    };
    std::vector<Named> list{Named("a"), Named("b"), Named("c"), Named("d")};
    platform::removeElements(list, {0, 2});
    EXPECT_EQ(list, (std::vector<Named>{Named("b"), Named("d")}));
    platform::moveElements(list, {1}, 0);
    EXPECT_EQ(list, (std::vector<Named>{Named("d"), Named("b")}));
}
