#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// The size, resolution and colour space of a picture in EXIF and XMP, and XMP's copies of the tags that describe a
// file's own picture, describe the picture too; other values and other streams do not.
TEST(TagNameTool, TheTagsThatDescribeAPicture) {
    const std::vector<std::pair<TagName, bool>> cases{
        {TagName("EXIF", "ExifImageWidth"), true}, {TagName("EXIF", "XResolution"), true},
        {TagName("EXIF", "ColorSpace"), true},     {TagName("EXIF", "ImageWidth"), true},
        {TagName("XMP", "ExifImageHeight"), true}, {TagName("XMP", "ResolutionUnit"), true},
        {TagName("XMP", "BitsPerSample"), true},   {TagName("XMP", "Make"), false},
        {TagName("EXIF", "Artist"), false},        {TagName("EXIF", "Orientation"), false},
        {TagName("JFIF", "XResolution"), false},   {TagName("PNG", "Gamma"), false},
    };
    for (const auto& [name, describes] : cases)
        EXPECT_EQ(describesPicture(name), describes) << name.rawValue();
}
