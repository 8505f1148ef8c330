/*
 * Applies presets and XMP coordinates to one list of 24 editors from four threads, reading the
 * list's shared location in between. Each thread applies its preset to a tag of its own, while all
 * of them write the same XMP position. The preset results are therefore exact, whereas for the
 * position the test checks just that it was flushed.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "EditingThreads.hpp"
#include "EditionRecorder.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>

namespace {

constexpr std::size_t listThreadCount = 4;
constexpr std::size_t editorCount = 24;

// Indexed by thread number, so it needs at least listThreadCount names, and they must differ for
// each thread to have a tag to itself.
const std::vector<TagName> targets{{"EXIF", "Artist"}, {"EXIF", "Copyright"}, {"XMP", "Title"}, {"IPTC", "City"}};

// The three entries build on each other: "a", then "a b", then "A B". Another order or a lost step
// would give a different text.
PresetItem::Entries appendEntries(const TagName& name) {
    return {std::make_shared<const PresetItem::Entry>(
                name, PresetEdition::useCustomValue({"a", PresetEdition::UseCustomValueSettings::Insertion::replace})),
            std::make_shared<const PresetItem::Entry>(
                name, PresetEdition::useCustomValue({"b", PresetEdition::UseCustomValueSettings::Insertion::append})),
            std::make_shared<const PresetItem::Entry>(
                name, PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(
                          PresetEdition::UseCustomActionSettings::Action::uppercaseText)))};
}

} // namespace

TEST(TagEditorListConcurrency, PresetsAndLocationsOverListsFromSeveralThreads) {
    platform::ManualMainQueue mainQueue;
    testsupport::EditionRecorder recorder;
    TagEditorList editors;
    for (std::size_t i = 0; i < editorCount; ++i)
        editors.push_back(testsupport::editorWithValues("photo" + std::to_string(i) + ".jpg",
                                                        {{"EXIF:GPSLatitude", "10"}, {"EXIF:GPSLongitude", "20"}}));

    // Several threads count here at once, so a plain integer would be a data race.
    std::atomic<std::size_t> locationsSeen{0};
    ASSERT_TRUE(testsupport::runEditingThreads(mainQueue, listThreadCount, [&](std::size_t t) {
        applyPresetEntries(editors, appendEntries(targets[t]));
        // The EXIF position 10, 20 is the same in every editor and no thread touches it, so a
        // location is found even while XMP positions are changing.
        if (location(editors))
            ++locationsSeen;
        setXmpGPSCoordinate(editors, TypedTagValue<Coordinate>::value(Coordinate(1.0 + t, 2.0)));
    }));

    EXPECT_EQ(locationsSeen, listThreadCount) << "the EXIF position stays shared";
    for (const auto& editor : editors) {
        for (const auto& name : targets)
            EXPECT_EQ(editor->currentValue(name), "A B") << name.rawValue();
        const auto flushed = recorder.flushedNames(editor);
        for (const auto& name : targets)
            EXPECT_EQ(flushed.count(name), 1u) << name.rawValue();
        EXPECT_EQ(flushed.count(TagName{"XMP", "GPSLatitude"}), 1u);
    }
}
