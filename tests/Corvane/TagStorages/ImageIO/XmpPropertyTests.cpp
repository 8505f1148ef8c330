/*
 * Compares how the image engine and exiftool handle XMP. The first test derives its tags from the
 * engine's own property table, has the tool write a sample for each and compares the two readers'
 * results. The second edits a storage read by the engine, saves it through CGTagStorageWriter and
 * checks the file with the tool, then with both readers. A property added to the table joins the
 * first test by itself if it has a tool name.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivProperty.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

#include "ImagePropertiesFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::exiftoolValue;
using testsupport::imageStorage;
using testsupport::toolStorage;

// The tool names of the XMP properties the engine carries.
std::vector<TagName> xmpNames() {
    // Properties for which etName gives no tool name are left out, since exiftool could not be
    // asked to write them.
    std::vector<TagName> names;
    for (const auto& property : ExivProperties())
        if (property.exivKey.substr(0, 4) == "Xmp.")
            if (const auto name = etName(TagName(std::string(property.dictionary), std::string(property.key))))
                names.push_back(*name);
    return names;
}

// A value of the tag's kind, two elements for a list.
std::vector<std::string> sampleValues(const TagName& name) {
    // May be null for a tag without an item, so the uses below test it first.
    const auto* tagItem = item(name);
    const auto key = name.key.rawValue;
    // The default text contains the key, so values that land in the wrong property show up as a
    // mismatch. Tags that need a number, date or fixed word get a fitting value below instead. The
    // length test of 19 admits "DataOnScreenRegion", 18 characters, plus exactly one more.
    std::string value = "v" + key;
    if (key.find("GPSLatitude") != std::string::npos || key.find("GPSLongitude") != std::string::npos)
        value = "-12.5";
    else if (key == "Rating" || key == "CopyrightYear" || key.find("Bitrate") != std::string::npos ||
             key.find("Count") != std::string::npos || key.find("MaxAvail") != std::string::npos || key == "ModelAge")
        value = "3";
    else if (key.find("GPSAltitude") != std::string::npos || key == "VideoDisplayAspectRatio" ||
             (key.find("DataOnScreenRegion") == 0 && key.size() == 19))
        value = "1.5";
    else if (tagItem && tagItem->type == TagType::date)
        value = "2021:05:03 10:00:00+02:00";
    else if (key == "ReleaseReady" || key == "StreamReady")
        value = "True";
    else if (key.find("BitrateMode") != std::string::npos)
        value = "cbr";
    // A leading "v" means that the default text is still in place. A list tag then gets two
    // elements, such as "vScene1" and "vScene2"; a typed value stays single even for a list.
    if (tagItem && tagItem->isList && value.front() == 'v')
        return {value + "1", value + "2"};
    return {value};
}

TEST(XmpPropertyTests, bothEnginesReadTheSameValuesOfEveryXmpPropertyTheImageEngineCarries) {
    testsupport::TempDir folder;
    const auto path = folder.write("xmp.jpg", testsupport::tinyJpeg());
    // The second -q also silences exiftool's warnings.
    std::vector<std::string> arguments = {"-q", "-q", "-overwrite_original"};
    // Repeating an argument for the same tag adds a list element. All tags go into a single
    // exiftool run.
    for (const auto& name : xmpNames())
        for (const auto& value : sampleValues(name))
            arguments.push_back("-XMP:" + name.key.rawValue + "#=" + value);
    arguments.push_back(path.string());
    testsupport::exiftool(arguments);

    const auto tool = toolStorage(path);
    const auto image = imageStorage(path);
    size_t compared = 0;
    for (const auto& name : xmpNames()) {
        // A tag that the tool didn't store or read back gives nothing to compare.
        const auto value = tool.originalValue(name);
        if (!value)
            continue;
        testsupport::expectSameValue(image.originalValue(name), value, name);
        ++compared;
    }
    // Limits the skipping above: with 100 names, at least 97 must have been compared.
    EXPECT_GE(compared, xmpNames().size() - 3);
    // Checked against a literal text, so the two readers can't pass by agreeing on a wrong list.
    EXPECT_EQ(image.originalValue(TagName("XMP", "LocationCreatedSublocation")), "vLocationCreatedSublocation1,"
                                                                                 "vLocationCreatedSublocation2");
    EXPECT_TRUE(image.originalStreams().count(TagStream("XMP")));
}

TEST(XmpPropertyTests, aSaveReplacesAddsAndRemovesXmpValuesThatTheToolReadsBack) {
    testsupport::TempDir folder;
    const auto path = folder.write("xmp.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Rating=2", "-XMP:Creator=Ann", "-XMP:Creator=Bob",
                           "-XMP:LocationCreatedCity=Paris", "-XMP:LocationCreatedSublocation=Centre",
                           "-XMP:CreatorCity=Lyon", "-XMP:Scene=011100", "-XMP:PersonInImageName=Eve",
                           "-EXIF:Make=Canon", path.string()});
    auto storage = imageStorage(path);
    // An empty text removes a tag, and commas separate the elements of a list. Sublocation is
    // removed and CountryName added within the same LocationCreated structure, whose City has to
    // survive both.
    const std::pair<std::string, std::string> edits[] = {
        {"XMP:Rating", "5"},
        {"XMP:Creator", "Carl,Dora"},
        {"XMP:LocationCreatedSublocation", ""},
        {"XMP:LocationCreatedCountryName", "France"},
        {"XMP:CreatorCity", ""},
        {"XMP:IPTCLastEdited", "2022:12:24 18:00:00"},
        {"XMP:LocationCreatedGPSLatitude", "-33.25"},
        {"XMP:ArtworkTitle", "Sunset,Dawn"},
        {"XMP:PersonInImageName", ""},
        {"XMP:ReleaseReady", "true"},
    };
    for (const auto& [name, value] : edits)
        EXPECT_TRUE(storage.setValue(value, *TagNameFromRaw(name))) << name;
    // The edits must be in the storage before it is handed to the writer's settings.
    CGTagStorageWriter writer(CGTagStorageWriter::Settings({storage}));
    writer.write();

    // City, Scene and the EXIF Make were not edited and must come through the save. Scene also has
    // to keep its leading zero, which exiftool's JSON preserves by quoting the value as text.
    const std::pair<std::string, std::string> expected[] = {
        {"XMP:Rating", "5"},
        {"XMP:Creator", "Carl,Dora"},
        {"XMP:LocationCreatedCity", "Paris"},
        {"XMP:LocationCreatedSublocation", "(absent)"},
        {"XMP:LocationCreatedCountryName", "France"},
        {"XMP:CreatorCity", "(absent)"},
        {"XMP:IPTCLastEdited", "2022:12:24 18:00:00"},
        {"XMP:LocationCreatedGPSLatitude", "-33.25"},
        {"XMP:ArtworkTitle", "Sunset,Dawn"},
        {"XMP:Scene", "011100"},
        {"XMP:PersonInImageName", "(absent)"},
        {"XMP:ReleaseReady", "true"},
        {"EXIF:Make", "Canon"},
    };
    for (const auto& [tag, value] : expected)
        EXPECT_EQ(exiftoolValue(path, tag), value) << tag;
    const auto reread = imageStorage(path);
    const auto tool = toolStorage(path);
    // Goes beyond the list above to all XMP values the engine finds after the save, including
    // those no edit touched.
    for (const auto& [name, value] : reread.originalValues()) {
        if (name.stream.rawValue == "XMP") {
            testsupport::expectSameValue(value, tool.originalValue(name), name);
        }
    }
}

} // namespace
