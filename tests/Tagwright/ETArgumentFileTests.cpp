/*
 * Checks how an argument list becomes the line-based text that ExifTool reads as an argument file.
 * The first test takes single arguments, which pass unchanged, turn into an escaped "#[CSTR]" line
 * or have no line at all. The second takes whole requests, with their closing lines and the
 * exception that reports a refused argument.
 */
#include "Tagwright/Kit/ExifTool/ETArgumentFile.hpp"

#include <gtest/gtest.h>

TEST(ETArgumentFile, SendsOnlyWhatTheToolWouldAlterAsCStringLines) {
    // A "$" or "@" passes unchanged in a plain line, but an argument that also needs the escaped
    // form, for a line break or a leading blank, has no line and yields nullopt.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"-j", "-j"},
        {"/photos/a b.jpg", "/photos/a b.jpg"},
        {"/photos/#1.jpg", "/photos/#1.jpg"},
        {"/photos/$HOME@x.jpg", "/photos/$HOME@x.jpg"},
        {"-XMP:Title=value", "-XMP:Title=value"},
        {"-XMP:Title=", "-XMP:Title="},
        {"-XMP:Title=  two", "#[CSTR]-XMP:Title=  two"},
        {"-XMP:Title= one", "#[CSTR]-XMP:Title= one"},
        {"-XMP:Title =x", "#[CSTR]-XMP:Title =x"},
        {"-XMP:Subject+= x", "#[CSTR]-XMP:Subject+= x"},
        {"-Keywords-= x", "#[CSTR]-Keywords-= x"},
        {"-XMP:Title<= x", "#[CSTR]-XMP:Title<= x"},
        {"-EXIF:Orientation#= 1", "#[CSTR]-EXIF:Orientation#= 1"},
        {"-Title=\tx", "-Title=\tx"},
        {"-Title x= y", "-Title x= y"},
        {"", "#[CSTR]"},
        {" leading", "#[CSTR] leading"},
        {"\tleading", "#[CSTR]\\tleading"},
        {"#comment", "#[CSTR]#comment"},
        {"/a\nb.jpg", "#[CSTR]/a\\nb.jpg"},
        {"/a\rb\\c\"d.jpg", "#[CSTR]/a\\rb\\\\c\\\"d.jpg"},
        {"trailing\r", "#[CSTR]trailing\\r"},
        {"/a\n$b.jpg", std::nullopt},
        {" @x", std::nullopt},
        {"-Title= $x", std::nullopt},
    };
    for (const auto& [argument, line] : cases)
        EXPECT_EQ(ETArgumentFile::line(argument), line) << argument;
}

TEST(ETArgumentFile, FramesTheRequestAndRefusesWhatNoLineCarries) {
    // The closing lines are there even for an empty request, and the last one carries no line
    // feed.
    EXPECT_EQ(ETArgumentFile::request({}), "-stay_open\n0\n-execute");
    EXPECT_EQ(ETArgumentFile::request({"-j", "/a.jpg"}), "-j\n/a.jpg\n-stay_open\n0\n-execute");
    EXPECT_EQ(ETArgumentFile::request({"", "-j"}), "#[CSTR]\n-j\n-stay_open\n0\n-execute");
    try {
        ETArgumentFile::request({"-j", "/x\n$y.jpg"});
        FAIL() << "refused expected";
    } catch (const ETArgumentFile::Refused& refused) {
        // The message counts arguments from 1 and shows the line break escaped.
        EXPECT_NE(std::string(refused.what()).find("argument 2 (\"/x\\n$y.jpg\")"), std::string::npos)
            << refused.what();
    }
    try {
        // The leading blank together with "$" gets the password refused, and the message must mask
        // it.
        ETArgumentFile::request({"-password", " s3cr$t", "/a.pdf"});
        FAIL() << "refused expected";
    } catch (const ETArgumentFile::Refused& refused) {
        EXPECT_EQ(std::string(refused.what()).find("s3cr"), std::string::npos) << refused.what();
        EXPECT_NE(std::string(refused.what()).find("****"), std::string::npos) << refused.what();
    }
}
