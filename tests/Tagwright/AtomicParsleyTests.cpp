/*
 * Runs the real tool on small files to check that the movie information atom is removed and that
 * failures arrive as exceptions. The first test plants the atom itself, proves that it is there,
 * and only then removes it.
 */
#include "Tagwright/Kit/Tools/AtomicParsley.hpp"

#include "ToolTestSupport.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

namespace {

// Searches exiftool's verbose listing for the atom's name. Output without the name, for whatever
// reason, gives false, so a false result means something only after a true one for the same file.
bool hasMovieInformationAtom(const std::filesystem::path& file) {
    return testsupport::exiftool({"-v", file.string()}).find("iTunMOVI") != std::string::npos;
}

} // namespace

TEST(AtomicParsley, RemovesTheMovieInformationAtom) {
    testsupport::TempDir dir;
    // The blanks in the name show that the path reaches the tool as one argument.
    const auto file = dir.write("movie with spaces.mp4", testsupport::tinyMp4());
    const auto added = testsupport::runCommand(
        {"AtomicParsley", file.string(), "--rDNSatom",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>studio</key><string>Lumora</string></dict></plist>",
         "name=iTunMOVI", "domain=com.apple.iTunes", "--overWrite"});
    ASSERT_EQ(added.status, 0) << added.err;
    ASSERT_TRUE(hasMovieInformationAtom(file));

    // The same command as the planting one, with an empty value in place of the property list.
    EXPECT_EQ(AtomicParsley::arguments(file),
              (std::vector<std::string>{file.string(), "--rDNSatom", "", "name=iTunMOVI", "domain=com.apple.iTunes",
                                        "--overWrite"}));
    AtomicParsley::deleteiTunMOVI(file);
    EXPECT_FALSE(hasMovieInformationAtom(file));
    // The file must still be recognised as MP4, which a removal that damaged it would not leave.
    EXPECT_NE(testsupport::exiftool({"-FileType", file.string()}).find("MP4"), std::string::npos);
}

TEST(AtomicParsley, FailuresAreReported) {
    testsupport::TempDir dir;
    const auto text = dir.write("notes.mp4", "not a movie");
    // Written out instead of EXPECT_THROW because the message is checked as well.
    try {
        AtomicParsley::deleteiTunMOVI(text);
        FAIL() << "a failure was expected";
    } catch (const AtomicParsley::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("exit status"), std::string::npos) << failure.what();
    }
    // A failed run must leave the file as it was.
    EXPECT_EQ(testsupport::readFile(text), "not a movie");

    // This folder is never created, so the second failure is of another kind than the first but
    // must have the same type.
    tooltest::ScopedBinariesFolder empty(dir / "nowhere");
    EXPECT_THROW(AtomicParsley::deleteiTunMOVI(text), AtomicParsley::Failure);
}
