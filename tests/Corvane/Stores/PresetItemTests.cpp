/*
 * Exercises presets and groups of presets: which changes post a notification, what a copy shares
 * with its source, and which JSON shapes decode. Counters and recorders subscribe to one sender by
 * its address and collect what arrives while the test edits that object. The expected payload
 * lists follow the order of the edits, so moving a call changes them. Presets and groups compare
 * by identity, so their content is checked through names, entries and written JSON.
 */
#include "Corvane/Kit/Sources/PresetSupport/PresetGroup.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Corvane/Kit/Sources/Utilities/KeyedDecodingContainerDictCodingError.hpp"

#include "Corvane/Stores/StoreTestSupport.hpp"
#include "Corvane/Support/PresetEntries.hpp"
#include "Platform/DecodingError.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using EntryEdition = PresetItem::EntryEdition;
using GroupPresetEdition = PresetGroup::PresetEdition;
using storetest::parsed;

namespace {

using presettest::entry;

// The list order is kept, so comparing the result checks the position of each entry as well as its
// presence.
std::vector<std::string> entryNames(const PresetItem& preset) {
    std::vector<std::string> names;
    for (const auto& item : preset.entries())
        names.push_back(item->tagName().rawValue());
    return names;
}

// The recorder's callback captures the recorder's own address, so the object must not move after
// construction. Returning a braced list builds it directly in the caller's variable; a named local
// could be moved on return and leave the callback pointing at the old place.
storetest::Recorder<EntryEdition> entriesRecorder(const PresetItem& preset) {
    return {PresetItem::didChangeEntriesNotification(), &preset, PresetItem::entryEdition};
}

} // namespace

TEST(PresetItem, EveryChangeIsAnnouncedOnceAndEmptyInputNever) {
    PresetItem preset("P", "D", {entry("A", "a", "1"), entry("B", "b", "2"), entry("C", "c", "3")});
    storetest::Counter info(PresetItem::didChangeInfoNotification(), &preset);
    auto entries = entriesRecorder(preset);

    // P is already the name, so this posts nothing and the count of 1 comes from the detail.
    preset.setName("P");
    preset.setDetail("other");
    EXPECT_EQ(info.count, 1);
    // An empty list is ignored here and doesn't clear the preset: the three entries are still
    // there below. Emptying it takes removeEntries with every index.
    preset.setEntries({});
    preset.insertEntries({}, 0);
    preset.removeEntries({});
    EXPECT_TRUE(entries.payloads.empty());
    EXPECT_EQ(preset.entries().size(), 3u);

    // Two entries inserted at 1 take the indices 1 and 2 and push B and C to 3 and 4, which is why
    // the removal below names 0 to 4.
    preset.insertEntries({entry("D", "d", "4"), entry("E", "e", "5")}, 1);
    EXPECT_EQ(entryNames(preset), (std::vector<std::string>{"A:a", "D:d", "E:e", "B:b", "C:c"}));
    // Setting the list the preset already has is still announced, as a reload.
    preset.setEntries(preset.entries());
    preset.removeEntries({0, 1, 2, 3, 4});
    EXPECT_TRUE(preset.entries().empty());
    const std::vector<std::optional<EntryEdition>> expected{EntryEdition::insertEntries({1, 2}),
                                                            EntryEdition::reloadEntries(),
                                                            EntryEdition::removeEntries({0, 1, 2, 3, 4})};
    EXPECT_EQ(entries.payloads, expected);
    EXPECT_EQ(info.count, 1) << "entry changes post no info notification";
    // The preset is empty by now, so 1 lies past its end; 0 would be the end.
    EXPECT_THROW(preset.insertEntries({entry("A", "a", "1")}, 1), std::out_of_range);
}

TEST(PresetItem, CopiesHaveTheirOwnIdentityAndShareEntries) {
    PresetItem source("P", "D", {entry("A", "a", "1")});
    const auto copy = PresetItem::copy(source);
    EXPECT_FALSE(*copy == source);
    // The copy holds the same entry as the source, not a new one with equal content.
    EXPECT_EQ(copy->entries()[0], source.entries()[0]);
    copy->setName("Q");
    EXPECT_EQ(source.name(), "P");
    PresetItem twin("P", "D", source.entries());
    EXPECT_FALSE(twin == source) << "equal content is not equality";
}

TEST(PresetItem, EntryListFormsDecode) {
    const std::string xmp = R"({"type":"value","value":"x"})";
    const std::string exif = R"({"type":"remove"})";
    // The same two entries as a list of objects, as an object keyed by tag name, and as a list
    // alternating names and editions. The last two put XMP first, yet EXIF:Artist is expected at
    // index 0, so those shapes come out ordered by tag name and not by their place in the text.
    const std::vector<std::string> equivalent{
        R"({"name":"N","detail":"D","entries":[{"tag_name":"EXIF:Artist","edition":)" + exif +
            R"(},{"tag_name":"XMP:Creator","edition":)" + xmp + "}]}",
        R"({"name":"N","detail":"D","entries":{"XMP:Creator":)" + xmp + R"(,"EXIF:Artist":)" + exif + "}}",
        R"({"name":"N","detail":"D","entries":["XMP:Creator",)" + xmp + R"(,"EXIF:Artist",)" + exif + "]}",
    };
    for (const auto& text : equivalent) {
        SCOPED_TRACE(text);
        const auto preset = PresetItem::fromJSON(parsed(text));
        EXPECT_EQ(entryNames(*preset), (std::vector<std::string>{"EXIF:Artist", "XMP:Creator"}));
        EXPECT_EQ(preset->entries()[1]->edition(),
                  PresetEdition::useCustomValue({"x", PresetEdition::UseCustomValueSettings::Insertion::replace}));
        const auto written = preset->toJSON();
        // Whichever shape was read, the list of entry objects is the one written.
        EXPECT_TRUE(written["entries"].is_array());
        EXPECT_EQ(
            written["entries"][0].dump(),
            R"({"tag_name":"EXIF:Artist","edition":{"type":"use_custom_action","settings":{"action":"remove_current_value"}}})");
    }
    for (const auto* empty : {R"({"name":"N","detail":"D","entries":[]})", R"({"name":"N","detail":"D","entries":{}})"})
        EXPECT_TRUE(PresetItem::fromJSON(parsed(empty))->entries().empty()) << empty;
    // A:B appears twice, first with none and then with remove. One entry results, and its written
    // type shows that remove was kept.
    const auto repeated = PresetItem::fromJSON(
        parsed(R"({"name":"N","detail":"D","entries":["A:B",{"type":"none"},"A:B",{"type":"remove"}]})"));
    ASSERT_EQ(repeated->entries().size(), 1u);
    EXPECT_EQ(repeated->entries()[0]->edition().toJSON()["type"], "use_custom_action") << "the later edition wins";
}

TEST(PresetItem, TheReportedErrorIsTheLastAttempts) {
    // NoColon can't be split into a stream and a key, so the object shape fails on its key
    // although the edition is valid.
    EXPECT_THROW(PresetItem::fromJSON(parsed(R"({"name":"N","detail":"D","entries":{"NoColon":{"type":"none"}}})")),
                 KeyedDecodingContainerDictCodingError);
    // Three elements leave C:D without an edition, so the alternating list can't be paired up.
    EXPECT_THROW(PresetItem::fromJSON(parsed(R"({"name":"N","detail":"D","entries":["A:B",{"type":"none"},"C:D"]})")),
                 std::runtime_error);
    // Two entry objects, the second with an unknown type: the alternating-list attempt fails on its first element.
    try {
        PresetItem::fromJSON(
            parsed(R"({"name":"N","detail":"D","entries":[{"tag_name":"A:B","edition":{"type":"none"}},)"
                   R"({"tag_name":"C:D","edition":{"type":"bogus"}}]})"));
        ADD_FAILURE() << "no error";
    } catch (const PresetEdition::CodingError&) {
        // Handlers are tried in order, so the type that must not appear is listed before the
        // general one.
        ADD_FAILURE() << "the error of the first attempt was reported";
    } catch (const std::exception&) {
    }
    // The detail is required even when the entries are empty.
    EXPECT_THROW(PresetItem::fromJSON(parsed(R"({"name":"N","entries":[]})")), platform::DecodingError);
    EXPECT_THROW(PresetItem::fromJSON(parsed(R"({"name":1,"detail":"D","entries":[]})")), platform::DecodingError);
}

TEST(PresetGroup, ChangesCopiesAndJSON) {
    const auto first = std::make_shared<PresetItem>("a", "", PresetItem::Entries{entry("A", "a", "1")});
    PresetGroup group("G", "D", {first, std::make_shared<PresetItem>("b", "", PresetItem::Entries{})});
    storetest::Counter info(PresetGroup::didChangeInfoNotification(), &group);
    storetest::Recorder<GroupPresetEdition> presets(PresetGroup::didChangePresetsNotification(), &group,
                                                    PresetGroup::presetGroupEdition);
    group.setName("G");
    group.setName("H");
    // Ignored like an empty entry list: nothing is recorded, and the insertion at 2 below still
    // finds two presets ahead of it.
    group.setPresets({});
    group.insertPresets({}, 0);
    group.insertPresets({std::make_shared<PresetItem>("c", "", PresetItem::Entries{})}, 2);
    // Renaming a member is that preset's own change; neither the group's counter nor its recorder
    // sees it.
    first->setName("renamed");
    group.removePresets({0, 1, 2});
    EXPECT_EQ(info.count, 1);
    const std::vector<std::optional<GroupPresetEdition>> expected{GroupPresetEdition::insertPresets({2}),
                                                                  GroupPresetEdition::removePresets({0, 1, 2})};
    EXPECT_EQ(presets.payloads, expected);

    const auto read = PresetGroup::fromJSON(parsed(
        R"({"name":"G","detail":"","presets":[{"name":"p","detail":"","entries":{"XMP:B":{"type":"none"},"EXIF:A":{"type":"none"}}}]})"));
    // A group copy makes new presets, whereas a preset copy shares its entries. Renaming the
    // copied preset to q therefore leaves p in the source.
    const auto copy = PresetGroup::copy(*read);
    EXPECT_FALSE(*copy == *read);
    EXPECT_FALSE(*copy->presets()[0] == *read->presets()[0]);
    copy->presets()[0]->setName("q");
    EXPECT_EQ(read->presets()[0]->name(), "p");
    EXPECT_EQ(read->toJSON()["presets"][0]["entries"][0]["tag_name"], "EXIF:A");
    EXPECT_THROW(PresetGroup::fromJSON(parsed(R"({"name":"G","presets":[]})")), platform::DecodingError);
}
