#include "Corvane/Kit/Sources/SidecarSupport/CSVSidecarReader.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarReader.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The first group each value of the reading names.
std::map<TagName, std::string> firstGroups(const SidecarReading& reading) {
    std::map<TagName, std::string> groups;
    for (const auto& [name, placed] : reading.groups)
        groups.emplace(name, placed.entries().front().group);
    return groups;
}

} // namespace

// The groups both value sidecars name, in the form of before and in the one of now.
TEST(SidecarReading, GroupsOfTheValuesAndNoValueOfAnotherImage) {
    using Values = std::map<TagName, std::string>;
    const TagName artist("EXIF", "Artist");
    const TagName owner("XMP", "OwnerName");
    const TagName copyright("EXIF", "Copyright");
    struct Case {
        std::string json;
        std::string csv;
        Values values;
        Values groups;
    };
    const Case cases[] = {
        // The thumbnail's directory stood for the stream.
        {R"({"EXIF": {"Artist": "a"}, "IFD1": {"Compression": 6}, "XMP": {"OwnerName": "o"}})",
         "EXIF:Artist,a\nIFD1:Compression,6\nXMP:OwnerName,o",
         {{artist, "a"}, {owner, "o"}},
         {}},
        {R"({"EXIF:IFD0": {"Artist": "a"}, "EXIF:IFD1": {"Compression": 6}, "EXIF:Doc1:ExifIFD": {"ISO": 2},
             "JFIF:Doc1:JFIF": {"XResolution": 1}, "XMP:XMP-aux": {"OwnerName": "o"}})",
         "EXIF:IFD0:Artist,a\nEXIF:IFD1:Compression,6\nEXIF:Doc1:ExifIFD:ISO,2\nJFIF:Doc1:JFIF:XResolution,1\n"
         "XMP:XMP-aux:OwnerName,o",
         {{artist, "a"}, {owner, "o"}},
         {{artist, "IFD0"}, {owner, "XMP-aux"}}},
        // Blanks around the colons; groups of no stream written by group, or not of the tool's words, name none.
        {R"({" EXIF : IFD0 ": {"Artist": "a"}, "XMP:IFD0": {"OwnerName": "o"}, "EXIF:${x}": {"Copyright": "c"}})",
         "EXIF : IFD0 : Artist,a\nXMP:IFD0:OwnerName,o\nEXIF:${x}:Copyright,c",
         {{artist, "a"}, {owner, "o"}, {copyright, "c"}},
         {{artist, "IFD0"}}},
        {R"({"EXIF:IFD0:Extra": {"Artist": "a"}, "EXIF:Doc1:${x}": {"Copyright": "c"}, ":IFD0": {"Artist": "b"}})",
         "EXIF:IFD0:Extra:Artist,a\nEXIF:Doc1:${x}:Copyright,c\n:IFD0:Artist,b",
         {},
         {}},
    };
    for (const auto& c : cases) {
        for (const auto& reading : {JSONSidecarReader().readString(c.json), CSVSidecarReader().readString(c.csv)}) {
            EXPECT_EQ(reading.values, c.values) << c.json;
            EXPECT_EQ(firstGroups(reading), c.groups) << c.json;
        }
    }
    // A later row for a tag wins, with its group or without one.
    EXPECT_EQ(firstGroups(CSVSidecarReader().readString("EXIF:IFD0:Artist,a\nEXIF:Artist,b")), Values{});
    EXPECT_EQ(firstGroups(CSVSidecarReader().readString("EXIF:Artist,a\nEXIF:IFD0:Artist,b")),
              (Values{{artist, "IFD0"}}));
}
