#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"

#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

// Every tag of the file, as the tool lists it by group and as numbers.
std::string numberListing(const std::filesystem::path& file) {
    return testsupport::exiftool({"-a", "-G1", "-s", "-n", "--File:all", "--ExifTool:all", file.string()});
}

} // namespace

// Force over every tag of a file writes each value again as the file holds it: a rational keeps its own fraction,
// an empty text stays an empty text, and the tool lists the file as before.
TEST(ForcedValues, ForceOverEveryTagLeavesTheFileAsItWas) {
    for (const char* name : {"carried/DNG.dng", "OlympusE1.jpg"}) {
        SCOPED_TRACE(name);
        testsupport::TempDir dir;
        const auto file = dir / std::filesystem::path(name).filename();
        std::filesystem::copy_file(testsupport::sharedFixture(name), file);
        std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        const auto before = numberListing(file);
        const auto editor = tasktest::readEditors({file}).front();
        forceValues({editor}, editor->currentTagNames());
        EXPECT_TRUE(editor->isEdited());
        EXPECT_EQ(tasktest::save({editor}), tasktest::Strings{});
        EXPECT_EQ(numberListing(file), before);
    }
}
