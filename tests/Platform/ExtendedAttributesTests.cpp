/*
 * Copies user attributes from one real file to another and checks the outcome by reading them
 * back. The first test plants its input through lsetxattr, so reading is checked against values
 * the code under test did not write. The second covers a path that does not exist.
 */
#include "Platform/ExtendedAttributes.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/xattr.h>

namespace {

TEST(ExtendedAttributesTests, copiesTheAttributesOfOneFileOntoAnother) {
    testsupport::TempDir folder;
    const auto first = folder.write("first.txt", "one");
    const auto second = folder.write("second.txt", "two");
    // The length is given because a literal alone would end at its zero byte.
    const std::string binary("a\0b", 3);
    if (lsetxattr(first.c_str(), "user.xdg.tags", "red,blue", 8, 0) != 0)
        GTEST_SKIP() << "the file system takes no user attributes";
    ASSERT_EQ(lsetxattr(first.c_str(), "user.binary", binary.data(), binary.size(), 0), 0);

    const auto attributes = platform::readExtendedAttributes(first);
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_TRUE(platform::writeExtendedAttributes(second, attributes));
    auto copied = platform::readExtendedAttributes(second);
    // The order attributes are listed in is not fixed.
    std::sort(copied.begin(), copied.end());
    const std::vector<platform::ExtendedAttribute> expected = {{"user.binary", binary}, {"user.xdg.tags", "red,blue"}};
    EXPECT_EQ(copied, expected);
}

TEST(ExtendedAttributesTests, aMissingFileHasNoneAndTakesNone) {
    testsupport::TempDir folder;
    EXPECT_TRUE(platform::readExtendedAttributes(folder / "missing").empty());
    EXPECT_FALSE(platform::writeExtendedAttributes(folder / "missing", {{"user.a", "b"}}));
    // An empty list succeeds even without a file.
    EXPECT_TRUE(platform::writeExtendedAttributes(folder / "missing", {}));
}

} // namespace
