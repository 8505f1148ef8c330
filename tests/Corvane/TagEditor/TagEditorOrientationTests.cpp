/*
 * Checks that reading and turning an orientation goes to the QuickTime tag for movies and to the
 * EXIF tag for images, as told by the file name. Each editor holds both tags with different
 * values, so a result shows which of the two was used. The edits then run one after another on the
 * same editor, and the tag not in use is compared at the end with the value saved before them.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Orientation.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace {

const TagName exif{"EXIF", "Orientation"};
const TagName quicktime{"QuickTime", "VideoOrientation"};

} // namespace

TEST(Orientation, MoviesTurnInQuickTimeAndImagesInExif) {
    platform::ManualMainQueue mainQueue;
    struct Case {
        const char* file;
        bool quicktime;
    };
    // EXIF holds 6 and QuickTime 3, so reading 3 can only mean the movie tag and 6 only the image
    // tag.
    for (const auto& c : {Case{"a.mov", true}, Case{"a.mp4", true}, Case{"a.jpg", false}, Case{"a.tif", false}}) {
        const auto editor =
            testsupport::editorWithValues(c.file, {{"EXIF:Orientation", "6"}, {"QuickTime:VideoOrientation", "3"}});
        EXPECT_EQ(prefersQuicktime(*editor), c.quicktime) << c.file;
        const auto& used = c.quicktime ? quicktime : exif;
        const auto& other = c.quicktime ? exif : quicktime;
        const auto otherValue = editor->currentValue(other);
        const int read = c.quicktime ? 3 : 6;
        EXPECT_EQ(originalOrientationValue(*editor), read) << c.file;
        EXPECT_EQ(orientation(*editor), c.quicktime ? ExifOrientation::rotate180 : ExifOrientation::rotate90CW);

        rotateRightOrientation(*editor);
        EXPECT_NE(editor->currentValue(used), std::to_string(read)) << c.file;
        // The original value stays as read after the turn, while orientationValue follows the
        // pending edit.
        EXPECT_EQ(originalOrientationValue(*editor), read);
        EXPECT_EQ(orientationValue(*editor), std::stoi(*editor->currentValue(used)));
        // Numbers outside 1 to 8 are brought to the nearer end before they are written: 0 becomes
        // 1 and 12 becomes 8.
        setOrientationValue(*editor, 0);
        EXPECT_EQ(editor->currentValue(used), "1") << c.file;
        setOrientationValue(*editor, 12);
        EXPECT_EQ(editor->currentValue(used), "8") << c.file;
        setOrientation(*editor, ExifOrientation::mirrorVertical);
        EXPECT_EQ(editor->currentValue(used), "4") << c.file;
        // From upright, each command gives the orientation that names it.
        const std::pair<void (*)(TagEditor&), const char*> commands[] = {{horizontalFlipOrientation, "2"},
                                                                          {verticalFlipOrientation, "4"},
                                                                          {rotateRightOrientation, "6"},
                                                                          {rotateLeftOrientation, "8"}};
        for (const auto& [command, expected] : commands) {
            // Every command starts again from upright. Otherwise the turns and flips would add up,
            // and the expected number would depend on the order of the list.
            setOrientation(*editor, ExifOrientation::horizontal);
            command(*editor);
            EXPECT_EQ(editor->currentValue(used), expected) << c.file;
        }
        EXPECT_EQ(editor->currentValue(other), otherValue) << "the other family is left alone: " << c.file;
    }
}
