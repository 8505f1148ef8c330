#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The tags that describe a file's own picture follow what the installed tool copies: EXIF's CFAPattern, unsafe only in
// a Panasonic raw file's own directory, travels.
TEST(TagNameTool, TheTagsThatDescribeAFilesOwnPicture) {
    struct Case {
        TagName name;
        bool own;
    };
    const std::vector<Case> cases{
        {TagName("EXIF", "CFAPattern"), false},   {TagName("EXIF", "TIFF-EPStandardID"), false},
        {TagName("EXIF", "Artist"), false},       {TagName("EXIF", "ImageWidth"), true},
        {TagName("EXIF", "BitsPerSample"), true}, {TagName("EXIF", "CFAPattern2"), true},
        {TagName("File", "FileName"), false},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(describesOwnPicture(example.name), example.own) << example.name.rawValue();
        EXPECT_EQ(isTakenFromAnotherFile(example.name), !example.own && example.name.stream != TagStream("File"))
            << example.name.rawValue();
    }
}
