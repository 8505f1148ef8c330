/*
 * Works on single tag values through the table's selected rows: copy, cut, paste, clear, restore
 * and force, each applied to two files at once. The shared pasteboard is filled with a known text
 * first, so a test can tell a refused copy from one that wrote something. Changes are read from
 * both files' editors and are never saved, which is why a cleared tag reads as empty text and can
 * still be restored.
 */
#include "ActionsWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

namespace {

using actionstest::ActionsWorld;
using actionstest::artist;
using actionstest::headline;

const TagName iso("EXIF", "ISO");

class WindowActionsValues : public ::testing::Test {
protected:
    // Two files whose headlines differ, both at ISO 2, the tags section shown with both selected.
    void SetUp() override {
        ASSERT_TRUE(world.open({{"one.jpg", {"-IPTC:Headline=Harbour", "-EXIF:ISO=2"}},
                                {"two.jpg", {"-IPTC:Headline=Pier", "-EXIF:ISO=2"}}}));
        world.files().selectAllFiles();
        ASSERT_TRUE(world.show(EditorContentSection::tags));
    }

    // Replaces the table's selection with the rows of these tags. A tag without a row in the table
    // fails here, before an action can run on the wrong rows.
    void selectTags(const std::vector<TagName>& names) {
        platform::IndexSet rows;
        for (const auto& name : names) {
            const auto row = world.row(name);
            ASSERT_TRUE(row) << name.rawValue();
            rows.insert(*row);
        }
        ASSERT_TRUE(world.selectRows(rows));
    }

    // One entry for each file, in list order. A tag the file does not have gives no value, while a
    // cleared one gives the empty text, and the two do not compare as equal.
    std::vector<std::optional<std::string>> values(const TagName& name) const {
        std::vector<std::optional<std::string>> found;
        for (const auto& file : world.files().files())
            found.push_back(file->editor()->currentValue(name));
        return found;
    }

    ActionsWorld world;
};

TEST_F(WindowActionsValues, DisagreeingValuesAreNeitherCopiedNorCut) {
    selectTags({headline});
    // A marker: if it is still there at the end, neither the copy nor the cut wrote to the
    // pasteboard.
    TagPasteboard::shared().writeSingleSwiftValue("untouched");
    EXPECT_FALSE(world.validates("copySelectedTableValue:"));
    EXPECT_FALSE(world.validates("cutSelectedTableValue:"));
    EXPECT_FALSE(world.validates("copy:")) << "the Edit menu's copy asks the same";
    // Called directly, past the validation, to show that both methods also refuse by themselves.
    world.window().copySelectedTableValue();
    world.window().cutSelectedTableValue();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(TagPasteboard::shared().readStringValueFromPasteboard(), "untouched");
    EXPECT_EQ(values(headline), (std::vector<std::optional<std::string>>{"Harbour", "Pier"}));

    // Both files have ISO 2, so there is a single value to copy and the same action is now
    // enabled.
    selectTags({iso});
    EXPECT_TRUE(world.window().perform("copy:")) << "the section sends its copy to the window";
    EXPECT_EQ(TagPasteboard::shared().readStringValueFromPasteboard(), "2");
}

TEST_F(WindowActionsValues, ATagWithoutValueCopiesTheEmptyTextAndCutClearsWhatIsSelected) {
    // Neither file has an artist. That counts as agreement, so the copy replaces "before" with the
    // empty text.
    selectTags({artist});
    TagPasteboard::shared().writeSingleSwiftValue("before");
    EXPECT_TRUE(world.window().perform("copySelectedTableValue:"));
    EXPECT_EQ(TagPasteboard::shared().readStringValueFromPasteboard(), "");

    selectTags({iso});
    // A cut is the copy followed by a clear: "2" goes to the pasteboard and the tag is emptied in
    // both files.
    EXPECT_TRUE(world.window().perform("cutSelectedTableValue:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(TagPasteboard::shared().readStringValueFromPasteboard(), "2");
    EXPECT_EQ(values(iso), (std::vector<std::optional<std::string>>{"", ""})) << "cleared until saved";
    EXPECT_TRUE(world.validates("restoreSelectedTableValue:"));
    EXPECT_TRUE(world.window().perform("restoreSelectedTableValue:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(values(iso), (std::vector<std::optional<std::string>>{"2", "2"}));
}

TEST_F(WindowActionsValues, APasteChangesOnlyTheTagsWhoseConverterTakesTheText) {
    // One tag that takes free text and one that takes a number, so the same paste can succeed for
    // one and leave the other alone.
    selectTags({headline, iso});
    TagPasteboard::shared().writeSingleSwiftValue("Lighthouse");
    EXPECT_TRUE(world.validates("paste:"));
    EXPECT_TRUE(world.window().perform("pasteSelectedTableValue:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(values(headline), (std::vector<std::optional<std::string>>{"Lighthouse", "Lighthouse"}));
    EXPECT_EQ(values(iso), (std::vector<std::optional<std::string>>{"2", "2"}))
        << "an ISO takes no word: left as it is";

    // This text suits both tags, so both change. The headline takes "4" as text and loses
    // "Lighthouse".
    TagPasteboard::shared().writeSingleSwiftValue("4");
    EXPECT_TRUE(world.window().perform("pasteSelectedTableValue:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(values(iso), (std::vector<std::optional<std::string>>{"4", "4"}));
    EXPECT_EQ(values(headline), (std::vector<std::optional<std::string>>{"4", "4"}));
}

TEST_F(WindowActionsValues, RestoreNeedsAnEditForceIsEnabledWheneverClearIs) {
    selectTags({headline});
    EXPECT_FALSE(world.validates("restoreSelectedTableValue:")) << "nothing edited yet";
    EXPECT_TRUE(world.validates("clearSelectedTableValue:"));
    EXPECT_TRUE(world.validates("forceSelectedTableValue:"));
    // Nothing has been edited so far, so only the force can have marked the headline as edited in
    // both files.
    EXPECT_TRUE(world.window().perform("forceSelectedTableValue:"));
    ASSERT_TRUE(world.settle());
    for (const auto& file : world.files().files())
        EXPECT_TRUE(file->editor()->isValueEdited(headline)) << "marked to be written again";
    EXPECT_TRUE(world.window().perform("clearSelectedTableValue:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(values(headline), (std::vector<std::optional<std::string>>{"", ""}));

    // Leaves the tags section with the headline row still selected. Clearing is then disabled,
    // while pasting still finds that selection.
    world.window().switchToPreviewSection();
    ASSERT_TRUE(world.editor().waitForSection(EditorContentSection::preview));
    EXPECT_FALSE(world.validates("clearSelectedTableValue:")) << "the tags section only";
    TagPasteboard::shared().writeSingleSwiftValue("Pier");
    EXPECT_TRUE(world.validates("pasteSelectedTableValue:")) << "the hidden table's selection, in every section";
}

} // namespace
