/*
 * Covers reading and writing of tag sets in two JSON forms, the file format that wraps a set with
 * a description, and the built-in sets. A set is a flat list of sections and names; the form keyed
 * by stream is turned into that list on reading, while writing gives the flat form. Entries keep
 * duplicates and names the catalogue lacks, and both are sorted out only when the list is resolved
 * to tag items.
 */
#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetFile.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

#include "Corvane/Stores/StoreTestSupport.hpp"
#include "Corvane/Support/TagSetEntries.hpp"
#include "Platform/DecodingError.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using Entry = TagSet::FlatEntry;
using storetest::parsed;

namespace {

using tagsettest::section;

Entry entryIn(const std::string& stream, const std::string& key) {
    return Entry::name(TagName(stream, key));
}

} // namespace

TEST(TagSet, CurrentFormReadsAndWrites) {
    // Types are matched without regard to case, so "SeCtion" reads as a section and is written
    // back below as "section".
    const auto set = TagSet::fromJSONData(R"({"entries":[{"type":"SeCtion","value":"Camera"},
        {"type":"name","value":"EXIF:Make"},{"type":"name","value":"EXIF:Make"},{"type":"name","value":"Nowhere:Tag"}]})");
    EXPECT_EQ(set.entries, (std::vector<Entry>{section("Camera"), entryIn("EXIF", "Make"), entryIn("EXIF", "Make"),
                                               entryIn("Nowhere", "Tag")}));
    const auto items = set.tagItems();
    ASSERT_EQ(items.size(), 1u) << "duplicates once, unknown names left out";
    EXPECT_EQ(items.begin()->name, TagName("EXIF", "Make"));
    // A name outside the catalogue stays an entry and survives the round trip, but resolves to no
    // item.
    EXPECT_EQ(set.entries[3].tagItem(), nullptr);
    EXPECT_EQ(set.toJSON().dump(),
              R"({"entries":[{"type":"section","value":"Camera"},{"type":"name","value":"EXIF:Make"},)"
              R"({"type":"name","value":"EXIF:Make"},{"type":"name","value":"Nowhere:Tag"}]})");
    EXPECT_EQ(TagSet::fromJSONData(set.jsonData()), set);

    const auto empty = TagSet::fromJSONData(R"({"entries":[]})");
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.tagItems().empty());
}

TEST(TagSet, StreamKeyedFormIsFlattenedInStreamOrder) {
    // The order in the text does not count: XMP comes first here, yet EXIF leads the result, and
    // the unknown stream "Zzz" goes last. A section takes its stream as a prefix, a key becomes a
    // full name in its stream, and an empty stream such as IPTC adds nothing.
    const auto set = TagSet::fromJSONData(R"({"XMP":[{"type":"key","value":"Subject"}],
        "Zzz":[{"type":"sec","value":"Mine"}], "EXIF":[{"type":"SEC","value":"Camera"},{"type":"key","value":"Make"}],
        "IPTC":[]})");
    EXPECT_EQ(set.entries, (std::vector<Entry>{section("EXIF Camera"), entryIn("EXIF", "Make"),
                                               entryIn("XMP", "Subject"), section("Zzz Mine")}));
    EXPECT_EQ(TagSet::IndexedEntry::key(TagKey("Make")).flatten(TagStream("EXIF")), entryIn("EXIF", "Make"));
}

TEST(TagSet, FailuresReportTheStreamKeyedAttempt) {
    struct FailureCase {
        const char* json;
        std::string type;
    };
    // When neither form fits, the error comes from the attempt to read the text as keyed by
    // stream. That is why the first case reports "name": there "entries" passes for a stream, and
    // within a stream only sections and keys are known, so the bad value "NoColon" is never the
    // reason given. The type is reported as written, "Name" with its capital. An empty type marks
    // cases that fail on their shape, with a DecodingError instead.
    const std::vector<FailureCase> cases{
        {R"({"entries":[{"type":"name","value":"NoColon"}]})", "name"},
        {R"({"entries":[{"type":"heading","value":"x"}]})", "heading"},
        {R"({"EXIF":[{"type":"Name","value":"EXIF:Make"}]})", "Name"},
        {R"({"EXIF":[{"type":"key"}]})", ""},
        {R"([{"type":"key","value":"Make"}])", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.json);
        try {
            TagSet::fromJSONData(test.json);
            ADD_FAILURE() << "no error";
        } catch (const TagSet::IndexedEntry::CodingError& error) {
            EXPECT_EQ(error.type(), test.type);
        } catch (const platform::DecodingError&) {
            EXPECT_EQ(test.type, "");
        }
    }
}

TEST(TagSetFile, EveryShapeReads) {
    const std::string bare = R"({"entries":[{"type":"section","value":"A"}]})";
    const std::string keyed = R"({"EXIF":[{"type":"sec","value":"A"}]})";
    struct ShapeCase {
        std::string json;
        std::optional<std::string> description;
        std::vector<Entry> entries;
    };
    // The wrapper with a description is optional, and the set can have either form with or without
    // it. A null description reads the same as an absent one.
    const std::vector<ShapeCase> cases{
        {R"({"description":"d","tag_set":)" + bare + "}", "d", {section("A")}},
        {bare, std::nullopt, {section("A")}},
        {keyed, std::nullopt, {section("EXIF A")}},
        {R"({"description":null,"tag_set":)" + keyed + "}", std::nullopt, {section("EXIF A")}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.json);
        const auto file = TagSetFile::fromJSONData(test.json);
        EXPECT_EQ(file.description, test.description);
        EXPECT_EQ(file.tagSet.entries, test.entries);
    }
    // With a wrapper present, a set that cannot be read inside it is an error, not a reason to
    // carry on with an empty set.
    EXPECT_THROW(TagSetFile::fromJSONData(R"({"description":"d","tag_set":{"entries":[{"type":"x","value":"y"}]}})"),
                 std::exception);
    const TagSetFile file{std::nullopt, TagSet({section("A")})};
    // An absent description is written as an empty string, so the key is present in the file even
    // when there is nothing to say.
    EXPECT_EQ(file.jsonData(), "{\n  \"description\": \"\",\n  \"tag_set\": {\n    \"entries\": [\n      {\n"
                               "        \"type\": \"section\",\n        \"value\": \"A\"\n      }\n    ]\n  }\n}");
    testsupport::TempDir dir;
    file.exportTo(dir / "mine.lutagset");
    EXPECT_EQ(TagSetFile::from(dir / "mine.lutagset").tagSet, file.tagSet);
    // A set exported on its own has no wrapper, yet opens through the same reader as a full file.
    TagSet({entryIn("EXIF", "Make")}).exportTo(dir / "bare.lutagset");
    EXPECT_EQ(TagSetFile::from(dir / "bare.lutagset").tagSet.entries, std::vector<Entry>{entryIn("EXIF", "Make")});
}

TEST(TagSet, BuiltInSets) {
    const auto images = TagSet::forImages();
    EXPECT_EQ(images, TagSet::forImages());
    // The totals tie up with the checks below: 84 entries are 11 sections and 73 names, and the 36
    // for videos are 5 sections and 31 names. Adding a tag to a built-in set means changing the
    // entry total and the item counts together.
    ASSERT_EQ(images.entries.size(), 84u);
    EXPECT_EQ(images.entries.front(), section("File"));
    EXPECT_EQ(images.entries.back(), entryIn("IPTC", "Country-PrimaryLocationCode"));
    const auto videos = TagSet::forVideos();
    ASSERT_EQ(videos.entries.size(), 36u);
    const auto sections = [](const TagSet& set) {
        return std::count_if(set.entries.begin(), set.entries.end(),
                             [](const Entry& entry) { return std::holds_alternative<TagSection>(entry.value); });
    };
    EXPECT_EQ(sections(images), 11);
    EXPECT_EQ(sections(videos), 5);
    EXPECT_EQ(videos.entries[33], section("GPS And Location"));
    for (const auto* set : {&images, &videos})
        for (const auto& entry : set->entries) {
            if (const auto* tagName = std::get_if<TagName>(&entry.value)) {
                // An unknown name would be dropped without an error when the set is resolved to
                // items, so each name is looked up here and reported by itself.
                EXPECT_NE(entry.tagItem(), nullptr) << tagName->rawValue() << " is in the catalogue";
            }
        }
    EXPECT_EQ(TagSet::popularImageTagItems().size(), 73u);
    EXPECT_EQ(TagSet::popularVideoTagItems().size(), 31u);
    // 73 and 31 make 104, less the 7 tags found in both sets: 97.
    EXPECT_EQ(TagSet::popularFileTagItems().size(), 73u + 31u - 7u) << "the shared file and XMP tags count once";
    // The two calls must give the same container, as iterators from two separate copies would not
    // form a range.
    EXPECT_TRUE(std::is_sorted(TagSet::popularFileTagItems().begin(), TagSet::popularFileTagItems().end()));
}
