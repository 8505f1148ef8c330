/*
 * Checks folder detection and password handling in TagStorageSource, then the reading and writing
 * of a file's tags and modification date through FinderResources. Tests that touch tags run on a
 * real temporary file and compare what one FinderResources object wrote with what another reads
 * back. An unset field means "leave this alone", so each test sets just the fields it wants
 * written. The last two tests cover refusals, where a failed call must change neither the file nor
 * the object.
 */
#include "Corvane/Kit/Sources/TagStorages/FinderResources.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <sys/xattr.h>

namespace {

// Probes by really setting the attribute and taking it off again, because support depends on the
// mounted file system. The removal keeps the probe from leaving the file with a tag attribute,
// which the tests that expect no tags rely on.
bool xattrsSupported(const std::filesystem::path& file) {
    return setxattr(file.c_str(), "user.xdg.tags", "", 0, 0) == 0 && removexattr(file.c_str(), "user.xdg.tags") == 0;
}

/// A file in a folder whose file system keeps user extended attributes; the test is skipped elsewhere.
class FinderResourcesOnDisk : public testing::Test {
protected:
    void SetUp() override {
        if (!xattrsSupported(file))
            GTEST_SKIP() << "no user extended attributes on this file system";
    }

    testsupport::TempDir dir;
    // Members are initialised in order of declaration, so dir has to stay above file, which is
    // written into it.
    const std::filesystem::path file = dir.write("a.jpg", "x");
};

} // namespace

TEST(TagStorageSource, FoldersAreToldByTheFileSystem) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "Trip.2019");
    std::filesystem::create_directories(dir / "plain");
    const auto file = dir.write("README", "x");
    EXPECT_TRUE(TagStorageSource(dir / "Trip.2019", nullptr, std::nullopt).isFolder());
    EXPECT_TRUE(TagStorageSource(dir / "plain", nullptr, std::nullopt).isFolder());
    EXPECT_FALSE(TagStorageSource(file, nullptr, std::nullopt).isFolder());
    EXPECT_FALSE(TagStorageSource(dir / "missing", nullptr, std::nullopt).isFolder());

    const TagStorageSource withPassword(file, nullptr, "secret");
    EXPECT_TRUE(withPassword.hasPassword());
    EXPECT_FALSE(TagStorageSource(file, nullptr, "").hasPassword());
    EXPECT_EQ(withPassword.with(dir / "plain").password(), "secret");
    EXPECT_TRUE(withPassword.with(dir / "plain").isFolder());
    EXPECT_FALSE(withPassword.withPassword(std::nullopt).password());
}

TEST_F(FinderResourcesOnDisk, ReadsAndWritesTagsAndModificationDate) {
    // A file without tags reads as an unset optional, and its date serves as the baseline for the
    // tag write below.
    FinderResources untouched;
    untouched.read(file);
    EXPECT_FALSE(untouched.finderTags);
    ASSERT_TRUE(untouched.modifyDate);

    FinderResources tags;
    tags.finderTags = std::vector<std::string>{"red", "Work"};
    tags.write(file);
    FinderResources back;
    back.read(file);
    EXPECT_EQ(back.finderTags, tags.finderTags);
    EXPECT_EQ(back.modifyDate, untouched.modifyDate);

    FinderResources date;
    date.modifyDate = platform::Date::fromUnixTime(1500000000.25);
    date.write(file);
    back.read(file);
    // Near this magnitude neighbouring doubles lie about 2.4e-7 apart, so the tolerance of 1e-6
    // leaves room for a few steps of rounding in the conversion.
    EXPECT_NEAR(back.modifyDate->unixTime(), 1500000000.25, 1e-6);
    EXPECT_EQ(back.finderTags, tags.finderTags);

    // A list that is present but empty is written, unlike an unset one, and reads back as an empty
    // list.
    FinderResources none;
    none.finderTags = std::vector<std::string>{};
    none.write(file);
    back.read(file);
    EXPECT_EQ(back.finderTags, std::vector<std::string>{});
}

TEST_F(FinderResourcesOnDisk, ATagHoldingACommaIsRefusedAndNothingWritten) {
    FinderResources before;
    before.finderTags = std::vector<std::string>{"red"};
    before.write(file);
    before.read(file);

    // The date is valid and differs from the file's, so finding the old date afterwards shows that
    // the refusal came before any field was written.
    FinderResources comma;
    comma.finderTags = std::vector<std::string>{"Red", "Smith, John"};
    comma.modifyDate = platform::Date::fromUnixTime(1500000000);
    EXPECT_EQ(FinderResources::unkeptTag(*comma.finderTags), "Smith, John");
    try {
        comma.write(file);
        ADD_FAILURE() << "written";
    } catch (const FinderResources::Error& error) {
        EXPECT_EQ(std::string(error.what()), "The file tag \"Smith, John\" holds a comma, which the file system's list "
                                             "of tags cannot keep: it joins the tags with commas - " +
                                                 file.string());
    }
    FinderResources back;
    back.read(file);
    EXPECT_EQ(back.finderTags, std::vector<std::string>{"red"});
    EXPECT_EQ(back.modifyDate, before.modifyDate);
    EXPECT_EQ(FinderResources::unkeptTag({"Smith John", "Red"}), std::nullopt);
}

TEST(FinderResources, RefusalsAreErrors) {
    testsupport::TempDir dir;
    const auto file = dir.write("a.jpg", "x");
    FinderResources create;
    create.createDate = platform::Date::fromUnixTime(1000);
    EXPECT_THROW(create.write(file), FinderResources::Error);

    FinderResources kept;
    kept.finderTags = std::vector<std::string>{"keep"};
    EXPECT_THROW(kept.read(dir / "missing.jpg"), FinderResources::Error);
    EXPECT_EQ(kept.finderTags, std::vector<std::string>{"keep"});
    EXPECT_THROW(kept.write(dir / "missing.jpg"), FinderResources::Error);
    // With no field set there is nothing to write, so even a missing path raises no error.
    EXPECT_NO_THROW(FinderResources().write(dir / "missing.jpg"));
}
