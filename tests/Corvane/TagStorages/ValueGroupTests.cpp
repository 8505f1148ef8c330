/*
 * Reads the text form of a value group, a stream with an optional group inside it, and checks the
 * result, whether it belongs to another image, and that its own text form reads back. A single
 * table drives all three checks.
 */
#include "Corvane/Kit/Sources/TagStorages/ValueGroup.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ValueGroup, TextFormsFromSidecars) {
    struct Case {
        std::string text;
        std::optional<ValueGroup> group;
        bool isOtherImage;
    };
    // The text parts at its first colon, so "EXIF:Doc1:ExifIFD" has the group "Doc1:ExifIFD". A
    // group that does not suit its stream is dropped and the stream kept, but a missing stream or
    // a malformed document number, as in "Doc1-", makes the whole text unreadable.
    const Case cases[] = {
        {"EXIF", ValueGroup{TagStream("EXIF"), std::nullopt}, false},
        {"EXIF:IFD0", ValueGroup{TagStream("EXIF"), "IFD0"}, false},
        {" XMP : XMP-aux ", ValueGroup{TagStream("XMP"), "XMP-aux"}, false},
        {"EXIF:IFD1", ValueGroup{TagStream("EXIF"), "IFD1"}, true},
        {"EXIF:IFD2", ValueGroup{TagStream("EXIF"), "IFD2"}, true},
        {"EXIF:Doc1:ExifIFD", ValueGroup{TagStream("EXIF"), "Doc1:ExifIFD"}, true},
        {"JFIF:Doc2-1:JFIF", ValueGroup{TagStream("JFIF"), "Doc2-1:JFIF"}, true},
        // Only a stream written by group keeps a group, and only one of its own kind.
        {"IPTC:IPTC", ValueGroup{TagStream("IPTC"), std::nullopt}, false},
        {"EXIF:XMP-dc", ValueGroup{TagStream("EXIF"), std::nullopt}, false},
        {"XMP:IFD0", ValueGroup{TagStream("XMP"), std::nullopt}, false},
        {"EXIF:${Make}", ValueGroup{TagStream("EXIF"), std::nullopt}, false},
        {"EXIF:IFD#0", ValueGroup{TagStream("EXIF"), std::nullopt}, false},
        // The sidecars of before: the thumbnail's directory stood for the stream.
        {"IFD1", ValueGroup{TagStream("IFD1"), std::nullopt}, false},
        {"", std::nullopt, false},
        {":IFD0", std::nullopt, false},
        {"EXIF:IFD0:Make", std::nullopt, false},
        {"EXIF:Doc:ExifIFD", std::nullopt, false},
        {"EXIF:Doc1-:ExifIFD", std::nullopt, false},
        {"EXIF:Doc1:${x}", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto group = ValueGroup::fromRaw(c.text);
        EXPECT_EQ(group, c.group);
        if (!group)
            continue;
        EXPECT_EQ(group->isOtherImage(), c.isOtherImage);
        // Compares groups and not texts, because blanks and dropped groups don't come back: " XMP
        // : XMP-aux " is read without its spaces.
        EXPECT_EQ(ValueGroup::fromRaw(group->rawValue()), group) << "its text form reads back";
    }
}
