#include "Platform/IndexSet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(IndexSet, RemovingKeepsTheElementsBeforeTheFirstRemovedOne) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    platform::removeElements(list, {1, 3});
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
    platform::moveElements(list, {1}, 0);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a"}));
    EXPECT_THROW(platform::removeElements(list, {2}), std::out_of_range);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a"}));
}
