#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "EditionRecorder.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr std::size_t threadCount = 4;
constexpr std::size_t editorCount = 24;

const std::vector<TagName> targets{{"EXIF", "Artist"}, {"EXIF", "Copyright"}, {"XMP", "Title"}, {"IPTC", "City"}};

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

    std::atomic<std::size_t> finished{0};
    std::atomic<std::size_t> locationsSeen{0};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < threadCount; ++t)
        threads.emplace_back([&, t] {
            applyPresetEntries(editors, appendEntries(targets[t]));
            if (location(editors))
                ++locationsSeen;
            setXmpGPSCoordinate(editors, TypedTagValue<Coordinate>::value(Coordinate(1.0 + t, 2.0)));
            ++finished;
        });
    ASSERT_TRUE(mainQueue.pumpUntil(
        [&] {
            return finished == threadCount && !EditionManager::shared().isInSession() && mainQueue.pendingCount() == 0;
        },
        std::chrono::seconds(60)));
    for (auto& thread : threads)
        thread.join();
    mainQueue.drain();

    EXPECT_EQ(locationsSeen, threadCount) << "the EXIF position stays shared";
    for (const auto& editor : editors) {
        for (const auto& name : targets)
            EXPECT_EQ(editor->currentValue(name), "A B") << name.rawValue();
        const auto flushed = recorder.flushedNames(editor);
        for (const auto& name : targets)
            EXPECT_EQ(flushed.count(name), 1u) << name.rawValue();
        EXPECT_EQ(flushed.count(TagName{"XMP", "GPSLatitude"}), 1u);
    }
}
