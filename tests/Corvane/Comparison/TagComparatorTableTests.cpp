/*
 * Covers how providers are merged into a table and what the table answers afterwards. Each
 * provider is one column; its tags are sorted into groups by stream, and a row gets one value per
 * provider, empty where a file lacks the tag. From these values a row derives isShared, which is
 * true when the columns differ, and the filters build new tables and groups on top. The last test
 * runs the same path with real files read through ExifTool.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorTable.hpp"

#include "Corvane/Kit/Sources/Comparison/TagStorageValueProvider.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"

#include "Corvane/Comparison/ComparisonFixtures.hpp"
#include "Corvane/Support/TestTagNames.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using comparisontest::groupNames;
using comparisontest::keyTexts;
using comparisontest::provider;

using testtags::artist;
using testtags::fileName;
using testtags::model;
using testtags::xmpTitle;

TagComparatorValue value(std::optional<std::string> text, bool isEdited = false) {
    return {isEdited, std::move(text)};
}

// The key shows its stream; tests may still look the row up with a key that hides it, because that
// flag is no part of equality.
TagComparatorGroupEntry entry(const TagName& name, std::vector<TagComparatorValue> values) {
    return {{name, false}, std::move(values)};
}

} // namespace

TEST(TagComparatorTable, WithoutProvidersIsEmpty) {
    const TagComparatorTable table({}, true);
    EXPECT_TRUE(table.titles().empty());
    EXPECT_EQ(table.groupsCount(), 0u);
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.multiValuesCount(), 0u);
}

// A row with one value has nothing to differ from, so its flag stays false.
TEST(TagComparatorTable, OneFileAgreesWithItself) {
    const TagComparatorTable table({provider("a.jpg", {{artist, "Ann"}, {xmpTitle, "T"}})}, true);
    EXPECT_EQ(table.titles(), std::vector<std::string>{"a.jpg"});
    EXPECT_EQ(table.multiValuesCount(), 1u);
    EXPECT_FALSE(table.isEmpty());
    for (const auto& group : table)
        for (const auto& row : *group) {
            EXPECT_EQ(row.values.size(), 1u);
            EXPECT_FALSE(row.isShared);
        }
}

TEST(TagComparatorTable, FlagsTheTagsOnWhichTheFilesDisagree) {
    struct Case {
        std::vector<TagComparatorValue> values;
        bool isShared;
    };
    // Only the texts are compared, with a missing value being different from an empty one: ""
    // against none disagrees, none against none agrees. The last case needs all columns looked at,
    // since its first two are equal.
    const std::vector<Case> cases{
        {{}, false},
        {{value("a")}, false},
        {{value("a"), value("a", true)}, false}, // an edit with the same text agrees
        {{value("a"), value("b")}, true},
        {{value("a"), value(std::nullopt)}, true},
        {{value(""), value(std::nullopt)}, true},
        {{value(""), value("")}, false},
        {{value(std::nullopt), value(std::nullopt)}, false},
        {{value("a"), value("a"), value("c")}, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto row = entry(artist, cases[i].values);
        EXPECT_EQ(row.isShared, cases[i].isShared) << "case " << i;
        EXPECT_EQ(row.isEmpty(), cases[i].values.empty()) << "case " << i;
    }
}

TEST(TagComparatorTable, ListsStreamsAndKeysInTheOrderTheyAreFirstMet) {
    // Within a file the keys arrive sorted, which is why XMP lists Creator before Title although
    // Title was filled first. Across files new keys are appended: b.jpg brings ISO and Model,
    // c.jpg then adds Make and Orientation behind them.
    const TagComparatorTable table(
        {provider("a.jpg", {{fileName, "a.jpg"}, {xmpTitle, "T"}, {TagName("XMP", "Creator"), "C"}}),
         provider("b.jpg",
                  {{fileName, "b.jpg"}, {TagName("EXIF", "ISO"), "100"}, {model, "M"}, {TagName("XMP", "Title"), "T"}}),
         provider("c.jpg", {{TagName("EXIF", "Make"), "K"}, {model, "M"}, {TagName("EXIF", "Orientation"), "1"}})},
        true);
    // EXIF sorts before XMP in each file, but only later files have it.
    EXPECT_EQ(groupNames(table), (std::vector<std::string>{"File", "XMP", "EXIF"}));
    const auto exif = table.group(TagComparatorGroupName{TagStream::streamEXIF()});
    ASSERT_TRUE(exif);
    EXPECT_EQ(keyTexts(*exif), (std::vector<std::string>{"ISO", "Model", "Make", "Orientation"}));
    // Row 1 is Model: a.jpg has none, so its column is empty while the later values keep their
    // places. That gap alone makes the row shared.
    EXPECT_EQ(exif->strings(1), (std::vector<std::optional<std::string>>{std::nullopt, "M", "M"}));
    EXPECT_TRUE(exif->isShared(1));
    EXPECT_EQ(keyTexts(*table.group(0)), std::vector<std::string>{"FileName"});
    EXPECT_EQ(keyTexts(*table.group(1)), (std::vector<std::string>{"Creator", "Title"}));
    // Title has the same text in two files and is missing in c.jpg, so the files disagree.
    EXPECT_EQ(table.group(1)->isShared(TagComparatorGroupKey{xmpTitle, true}), true);
    // An unknown key gives an empty optional, not false, so callers have to tell the two apart
    // before they read it.
    EXPECT_FALSE(table.group(1)->isShared(TagComparatorGroupKey{artist, true}));
    // The number of columns, not of rows that differ.
    EXPECT_EQ(table.multiValuesCount(), 3u);
}

TEST(TagComparatorTable, KeysAreTheSameWhateverTheyShow) {
    const TagComparatorGroupKey shown{model, false};
    const TagComparatorGroupKey hidden{model, true};
    EXPECT_EQ(shown, hidden);
    // Equal keys must have equal hashes, or a lookup with the other flag would miss the row in a
    // hash map.
    EXPECT_EQ(std::hash<TagComparatorGroupKey>{}(shown), std::hash<TagComparatorGroupKey>{}(hidden));
    EXPECT_EQ(shown.localizedText(), "EXIF Camera Model Name");
    EXPECT_EQ(hidden.localizedText(), "Camera Model Name");
    EXPECT_EQ((TagComparatorGroupKey{TagName("EXIF", "NotInCatalogue"), false}).localizedText(), "EXIF NotInCatalogue");
    EXPECT_EQ((TagComparatorGroupKey{TagName("File", "FileModifyDate"), false}).localizedText(),
              "File Modification Date/Time")
        << "the group is named once";

    // A repeated key or group name keeps its first place and takes the later content.
    const TagComparatorGroup group(
        TagComparatorGroupName{TagStream::streamEXIF()},
        {entry(model, {value("1")}), entry(artist, {value("2")}), entry(model, {value("3")})});
    EXPECT_EQ(keyTexts(group), (std::vector<std::string>{"Model", "Artist"}));
    // Looked up with the key that hides its stream, though the rows were made with keys that show
    // it.
    EXPECT_EQ(group.entry(hidden)->values, std::vector<TagComparatorValue>{value("3")});
}

TEST(TagComparatorTable, KeepingSharedEntriesAndFilteringMakeNewObjects) {
    const auto a = provider("a.jpg", {{artist, "Ann"}, {model, "M"}, {xmpTitle, "Café"}});
    const auto b = provider("b.jpg", {{artist, "Bob"}, {model, "M"}, {xmpTitle, "Café"}});
    const TagComparatorTable table({a, b}, true);

    const auto exif = table.group(TagComparatorGroupName{TagStream::streamEXIF()});
    // Artist differs between the files and stays; both have "M" as the model, so that row goes.
    EXPECT_EQ(keyTexts(*exif->keepingOnlySharedEntries()), std::vector<std::string>{"Artist"});
    // A group without shared rows is returned empty and not as null, so it can be used without a
    // check.
    const auto xmpShared = table.group(TagComparatorGroupName{TagStream::streamXMP()})->keepingOnlySharedEntries();
    EXPECT_EQ(xmpShared->count(), 0u);
    EXPECT_TRUE(xmpShared->isEmpty());

    // A filter that rejects everything removes the groups but leaves the titles and the column
    // count, which keeps the columns of a list stable during a search.
    const auto nothing = table.filter([](const std::string&) { return false; });
    EXPECT_EQ(nothing->titles(), table.titles());
    EXPECT_EQ(nothing->groupsCount(), 0u);
    EXPECT_TRUE(nothing->isEmpty());
    EXPECT_EQ(nothing->multiValuesCount(), 2u);

    // Name texts first, then the present values in file order, until one passes.
    std::vector<std::string> asked;
    const auto bob = table.filter([&](const std::string& text) {
        asked.push_back(text);
        return text == "Bob";
    });
    // The Artist row is accepted at "Bob", its last value; the other two rows are asked to the end
    // because nothing passes. The name is given without its stream, as this table hides streams.
    EXPECT_EQ(asked, (std::vector<std::string>{"Artist", "Ann", "Bob", "Camera Model Name", "M", "M", "Title", "Café",
                                               "Café"}));
    // XMP is left out because none of its rows passed.
    ASSERT_EQ(groupNames(*bob), std::vector<std::string>{"EXIF"});
    // The kept row equals the original with all its values, "Ann" included, and not just the one
    // that matched.
    EXPECT_EQ(bob->group(0)->entry(0), *exif->entry(TagComparatorGroupKey{artist, true}));

    // An exception from the predicate passes through the filter to the caller. The Artist row is
    // rejected first, so the throw comes in the middle of the work.
    EXPECT_THROW(table.filter([](const std::string& text) -> bool {
        if (text == "M")
            throw std::runtime_error("stop");
        return false;
    }),
                 std::runtime_error);
}

TEST(TagComparatorTable, ComparesFilesReadThroughTheTool) {
    testsupport::TempDir dir;
    const auto first = dir.write("first.jpg", testsupport::tinyJpeg());
    const auto second = dir.write("second.jpg", testsupport::tinyJpeg());
    // -overwrite_original stops ExifTool from leaving a backup copy of the picture in the folder.
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Ann", "-EXIF:Copyright=Shared",
                           "-XMP:Title=Only here", first.string()});
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Bob", "-EXIF:Copyright=Shared", second.string()});

    ETTagStorageReader::Settings settings(
        {TagStorageSource(first, nullptr, std::nullopt), TagStorageSource(second, nullptr, std::nullopt)});
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    ETTagStorageReader reader(settings);
    auto storages = reader.readStorages();
    ASSERT_EQ(storages.size(), 2u);
    // A reference, so that the edit below changes the storage in the map and not a copy.
    auto& secondStorage = storages.at(second);
    // Set before the provider is made, so that the table sees it. The edit lives in the storage
    // only; the picture on disk is not written again.
    ASSERT_TRUE(secondStorage.setValue("Shared", TagName("EXIF", "ImageDescription")));

    const TagComparatorTable table({std::make_shared<const TagStorageValueProvider>("first.jpg", storages.at(first)),
                                    std::make_shared<const TagStorageValueProvider>("second.jpg", secondStorage)},
                                   true);
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"first.jpg", "second.jpg"}));
    const auto exif = table.group(TagComparatorGroupName{TagStream::streamEXIF()});
    ASSERT_TRUE(exif);
    // Gives an empty result for a tag the group lacks, so rows that may be missing are asserted
    // before use.
    const auto rowOf = [&](const TagName& name) { return exif->entry(TagComparatorGroupKey{name, true}); };
    ASSERT_TRUE(rowOf(artist));
    EXPECT_TRUE(rowOf(artist)->isShared);
    EXPECT_EQ(exif->strings(0).size(), 2u);
    EXPECT_EQ(rowOf(artist)->values, (std::vector<TagComparatorValue>{value("Ann"), value("Bob")}));
    EXPECT_FALSE(rowOf(TagName("EXIF", "Copyright"))->isShared);
    const auto description = rowOf(TagName("EXIF", "ImageDescription"));
    ASSERT_TRUE(description);
    EXPECT_TRUE(description->isShared);
    // The first file has no description, and the second has it from the edit alone, which is why
    // its value is marked as edited.
    EXPECT_EQ(description->values, (std::vector<TagComparatorValue>{value(std::nullopt), value("Shared", true)}));

    const auto xmp = table.group(TagComparatorGroupName{TagStream::streamXMP()});
    ASSERT_TRUE(xmp);
    // The title was written to the first file only, yet the row has two values, the second one
    // empty.
    EXPECT_EQ(xmp->entry(TagComparatorGroupKey{xmpTitle, true})->values,
              (std::vector<TagComparatorValue>{value("Only here"), value(std::nullopt)}));
    const auto file = table.group(TagComparatorGroupName{TagStream::streamFile()});
    ASSERT_TRUE(file);
    // The two names differ, whereas both pictures are of one MIME type. The optional is
    // dereferenced because both tags are expected in the group.
    EXPECT_TRUE(*file->isShared(TagComparatorGroupKey{fileName, true}));
    EXPECT_FALSE(*file->isShared(TagComparatorGroupKey{TagName("File", "MIMEType"), true}));
    EXPECT_EQ(groupNames(table).front(), "File");
}
