/*
 * Checks the text that the tag pasteboard writes and what it accepts back: tag lines with quoted
 * values, single values, coordinates and preset entries. Each test works on a memory pasteboard
 * installed as the general one, so it can inspect the raw text or plant its own before reading
 * through the shared tag pasteboard. Pairs and entries are flattened to plain strings first, which
 * lets a whole result be compared at once. Reading is lenient by line: a bad line is dropped and
 * its neighbours are kept.
 */
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <thread>

namespace {

class TagPasteboardTest : public ::testing::Test {
protected:
    void setText(const std::string& text) { installed.setText(text); }

    platform::ManualMainQueue mainQueue;
    testsupport::InstalledPasteboard installed;
    // Refers into the object above, so it must be declared after it.
    const std::shared_ptr<platform::MemoryPasteboard>& memory = installed.memory;
    TagPasteboard& pasteboard = TagPasteboard::shared();
};

using Lines = std::vector<std::pair<std::string, std::string>>;

// The pairs as (name, value) texts.
Lines lines(const std::vector<TagPair>& pairs) {
    Lines result;
    for (const auto& pair : pairs)
        result.emplace_back(pair.name.rawValue(), pair.value);
    return result;
}

// Each entry as its tag name and the custom value it sets; "?" for any other edition.
Lines entryLines(const PresetItem::Entries& entries) {
    Lines result;
    for (const auto& entry : entries) {
        // Null when the entry holds another kind of edition, which the lines below then show as
        // "?". A custom value that is not a replacement shows as "?" too.
        const auto* settings = std::get_if<PresetEdition::UseCustomValueSettings>(&entry->edition().value);
        const bool replaces =
            settings && settings->insertion == PresetEdition::UseCustomValueSettings::Insertion::replace;
        result.emplace_back(entry->tagName().rawValue(), replaces ? settings->value : "?");
    }
    return result;
}

using testtags::focalLengthIn35mm;
using testtags::make;

} // namespace

TEST_F(TagPasteboardTest, MultipleValuesAreOneLinePerPairAndReadBackAsTheyWere) {
    memory->writeData("image/png", "png bytes");
    pasteboard.writeMultipleValues({{make, "Say \"cheese\"\nplease"}, {focalLengthIn35mm, "200"}});
    // The PNG data put there beforehand must be gone, leaving just the text object.
    ASSERT_EQ(memory->objects().size(), 1u) << "writing replaces objects of every type";
    EXPECT_EQ(memory->readStrings().front(),
              "EXIF:Make: \"Say \\\"cheese\\\"\\nplease\"\nEXIF:FocalLengthIn35mmFormat: \"200\"");
    // Every line terminator of a regular expression's dot, and what would end the quotes or the line early.
    const char* const values[] = {"a\nb",
                                  "a\r\nb",
                                  "a\rb",
                                  "a\vb\fc",
                                  "a\xC2\x85"
                                  "b",
                                  "a\xE2\x80\xA8"
                                  "b",
                                  "a\xE2\x80\xA9"
                                  "b",
                                  "\"quoted\"",
                                  "a: \"b\"",
                                  "C:\\new\\",
                                  "tab\there",
                                  "\\u0041",
                                  " blanks ",
                                  "",
                                  "Jörg"};
    // Each value is written ahead of a second pair, so a value that broke its line or its quotes
    // would also spoil the pair after it.
    for (const char* value : values) {
        pasteboard.writeMultipleValues({{make, value}, {focalLengthIn35mm, "200"}});
        const auto text = memory->readStrings().front();
        EXPECT_EQ(text.find_first_of("\r\v\f"), std::string::npos) << text;
        // Two pairs need exactly one newline between them. A second one would mean that a newline
        // inside the value was written raw instead of as an escape.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_EQ(lines(pasteboard.readMultipleValues()),
                  (Lines{{"EXIF:Make", value}, {"EXIF:FocalLengthIn35mmFormat", "200"}}))
            << text;
    }
    pasteboard.writeMultipleValues({});
    // An empty list still writes a string, an empty one, rather than leaving the pasteboard
    // without text.
    EXPECT_EQ(memory->readStrings(), std::vector<std::string>{""});
}

TEST_F(TagPasteboardTest, ParsingKeepsGoodLinesAndDropsTheOthers) {
    struct Case {
        const char* text;
        Lines pairs;
    };
    // Blanks around names and colons are ignored, while a missing stream, a missing colon, an
    // unknown tag or a text in a number tag drops the line. The last quote on a line closes the
    // value, so quotes inside need no escape. A backslash before a letter that forms no escape
    // stays, as in C:\Users, while \n becomes a newline.
    const Case cases[] = {
        {"\n\n   EXIF:Make: \"Canon\"  \n", {{"EXIF:Make", "Canon"}}},
        {"EXIF : Make :\"Canon\"", {{"EXIF:Make", "Canon"}}},
        {"EXIF:NoSuchTag: \"x\"\nEXIF:FocalLengthIn35mmFormat: \"200\"", {{"EXIF:FocalLengthIn35mmFormat", "200"}}},
        {"EXIF:FocalLengthIn35mmFormat: \"many\"\nEXIF:Make: \"Nikon\"", {{"EXIF:Make", "Nikon"}}},
        {"EXIF:Make: \"Say 'cheese'\"", {{"EXIF:Make", "Say 'cheese'"}}},
        {"EXIF:Make: \"C:\\Users \"quoted\"\"", {{"EXIF:Make", "C:\\Users \"quoted\""}}},
        {"EXIF:Make: \"a\\nb\"", {{"EXIF:Make", "a\nb"}}},
        {"Make: \"Canon\"\nEXIF:Make \"Canon\"", {}},
        {"just a value", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(TagPasteboard::parseMultipleValues(c.text)), c.pairs) << c.text;
}

TEST_F(TagPasteboardTest, ALineNamesTheGroupOfItsValueWhereItIsKnown) {
    const TagName ownerName("XMP", "OwnerName");
    // The three pairs cover a group in XMP, a group in EXIF and no group at all; the last is
    // written with just stream and name.
    pasteboard.writeMultipleValues({{ownerName, "Ann", "XMP-aux"}, {make, "Canon", "IFD0"}, {make, "Nikon"}});
    EXPECT_EQ(memory->readStrings().front(),
              "XMP:XMP-aux:OwnerName: \"Ann\"\nEXIF:IFD0:Make: \"Canon\"\nEXIF:Make: \"Nikon\"");
    struct Case {
        const char* text;
        /// Each pair's name, value and group ("" for none).
        std::vector<std::array<std::string, 3>> pairs;
    };
    // An unusable group is handled in two ways: the Keywords line loses its group but keeps its
    // value, while lines naming IFD1 or Doc1 are dropped whole, so only the IFD0 line of the last
    // case remains.
    const Case cases[] = {
        {"XMP:XMP-aux:OwnerName: \"Ann\"", {{"XMP:OwnerName", "Ann", "XMP-aux"}}},
        {" XMP : XMP-aux : OwnerName : \"Ann\"", {{"XMP:OwnerName", "Ann", "XMP-aux"}}},
        // Lines without a group, as copied before and as typed by hand.
        {"XMP:OwnerName: \"Ann\"", {{"XMP:OwnerName", "Ann", ""}}},
        // A group a save does not write by is no group.
        {"IPTC:IPTC:Keywords: \"k\"", {{"IPTC:Keywords", "k", ""}}},
        // Another image's directories: their values would land in the main image.
        {"EXIF:IFD1:XResolution: \"300\"\nEXIF:Doc1:ExifIFD:Artist: \"x\"\nEXIF:IFD0:Artist: \"Ann\"",
         {{"EXIF:Artist", "Ann", "IFD0"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::array<std::string, 3>> pairs;
        for (const auto& pair : TagPasteboard::parseMultipleValues(c.text))
            pairs.push_back({pair.name.rawValue(), pair.value, pair.group.value_or("")});
        EXPECT_EQ(pairs, c.pairs) << c.text;
    }
}

TEST_F(TagPasteboardTest, SingleValueIsTheTextInTheTagsCanonicalForm) {
    const auto& widthItem = TagItems::itemEXIFImageWidth();
    setText("0200");
    EXPECT_TRUE(pasteboard.hasSingleValue(widthItem));
    // The number tag gives the text back in its own form, so "0200" is read as "200", and words
    // are refused.
    EXPECT_EQ(pasteboard.readSingleSwiftValue(widthItem), "200");
    EXPECT_FALSE(pasteboard.hasMultipleValues()) << "a bare value names no tag";
    setText("two hundred");
    EXPECT_FALSE(pasteboard.hasSingleValue(widthItem));
    pasteboard.writeSingleSwiftValue("Canon");
    EXPECT_EQ(pasteboard.readStringValueFromPasteboard(), "Canon");
    memory->clearContents();
    // No string at all reads as none, and the same state gives an empty list of pairs.
    EXPECT_FALSE(pasteboard.readStringValueFromPasteboard());
    EXPECT_TRUE(pasteboard.readMultipleValues().empty());
}

TEST_F(TagPasteboardTest, CoordinateRoundTrip) {
    pasteboard.writeGPSCoordinate(Coordinate{-33.8568, 151.2153});
    const auto text = pasteboard.readStringValueFromPasteboard();
    ASSERT_TRUE(text);
    const auto coordinate = pasteboard.readGPSCoordinate();
    ASSERT_TRUE(coordinate) << *text;
    // The text form may round, so the comparison allows 0.0001 degrees, about 11 metres of
    // latitude.
    EXPECT_NEAR(coordinate->latitude.value, -33.8568, 1e-4);
    EXPECT_NEAR(coordinate->longitude.value, 151.2153, 1e-4);
    setText("not a place");
    EXPECT_FALSE(pasteboard.readGPSCoordinate());
}

TEST_F(TagPasteboardTest, BackgroundCallersReachThePasteboardThroughTheMainThread) {
    std::optional<std::string> read;
    std::thread worker([&] {
        pasteboard.writeStringValueToPasteboard("from a worker");
        read = pasteboard.readStringValueFromPasteboard();
    });
    // The worker's calls need the main thread, which is this one. Pumping has to come before the
    // join, or the two threads would wait for each other.
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return read.has_value(); }, std::chrono::seconds(10)));
    worker.join();
    EXPECT_EQ(read, "from a worker");
}

TEST_F(TagPasteboardTest, PresetEntriesReplaceValuesAndSelectDates) {
    testsupport::ScopedEnvironment zone("TZ", "Europe/Paris");
    // The C library picks up the changed TZ here, before the date line is read as local time.
    tzset();
    setText("EXIF:Make: \"Canon\"\n"
            "EXIF:DateTimeOriginal: \"2021:03:07 09:05:00\"\n"
            "EXIF:NoSuchTag: \"x\"\n"
            "XMP:DateCreated: \"not a date\"\n"
            "EXIF:ImageWidth: \"many\"\n"
            "IPTC:Keywords: \"a,b\"");
    // Three of the six lines survive. The date becomes a selection of its fields without leading
    // zeros, so 03 gives MM: 3 and 00 gives ss: 0. The comma in the keywords does not split them:
    // "a,b" stays one value.
    EXPECT_EQ(entryLines(pasteboard.readPresetEntries()),
              (Lines{{"EXIF:Make", "Canon"},
                     {"EXIF:DateTimeOriginal", "SELECT(YY: 2021, MM: 3, DD: 7, hh: 9, mm: 5, ss: 0)"},
                     {"IPTC:Keywords", "a,b"}}));
    memory->clearContents();
    EXPECT_TRUE(pasteboard.readPresetEntries().empty());
}
