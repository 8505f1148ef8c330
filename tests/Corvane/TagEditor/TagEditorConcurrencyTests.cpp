/*
 * Edits one shared editor, one editor per thread and a list of 32 editors from eight threads at
 * once, then checks that the recorder saw every changed tag flushed. Each thread has its own slice
 * of the tag names, so no tag of an editor is written by two threads and the final values do not
 * depend on timing. The checks run after the threads have finished.
 */
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "EditingThreads.hpp"
#include "EditionRecorder.hpp"
#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t threadCount = 8;
constexpr std::size_t tagsPerThread = 40;

// Writable text tags of one stream (none the tool writes itself), as many as asked.
std::vector<TagName> writableTextTags(const TagStream& stream, std::size_t count) {
    std::vector<TagName> names;
    for (const auto& item : items(stream))
        if (names.size() < count && item.isWritable && !item.isProtected() && item.type == TagType::string &&
            !isInSequence(item))
            names.push_back(item.name);
    return names;
}

// The path points nowhere on purpose of the test: the editors hold their edits in memory and
// nothing is saved.
TagStorage jpegStorage(const std::string& name) {
    return TagStorage(TagStorageSource(std::filesystem::path("/nonexistent") / name, nullptr, std::nullopt));
}

} // namespace

TEST(TagEditorConcurrency, EveryEditOfOneAndOfManyEditorsIsFlushed) {
    platform::ManualMainQueue mainQueue;
    testsupport::EditionRecorder recorder;
    const auto names = writableTextTags(TagStream::streamXMP(), threadCount * tagsPerThread);
    // The threads index up to the last of these 320 names, so a shorter list has to stop the test
    // here.
    ASSERT_EQ(names.size(), threadCount * tagsPerThread);

    const auto shared = ETTagEditor::make(jpegStorage("shared.jpg"));
    TagEditorList own;
    for (std::size_t t = 0; t < threadCount; ++t)
        own.push_back(ETTagEditor::make(jpegStorage("own" + std::to_string(t) + ".jpg")));
    TagEditorList many;
    for (std::size_t i = 0; i < 32; ++i)
        many.push_back(ETTagEditor::make(jpegStorage("many" + std::to_string(i) + ".jpg")));

    ASSERT_TRUE(testsupport::runEditingThreads(mainQueue, threadCount, [&](std::size_t t) {
        for (std::size_t i = 0; i < tagsPerThread; ++i) {
            // Thread t owns the names from t * 40 up to (t + 1) * 40; thread 3 takes 120 to 159.
            const auto& name = names[t * tagsPerThread + i];
            shared->setValue("value " + std::to_string(t), name);
            own[t]->setValue("own", name);
            (void)shared->currentValue(name);
        }
        // One call edits all 32 editors, and all threads do this to the same list, each with a
        // different tag.
        setValue(many, "many " + std::to_string(t), names[t]);
    }));

    EXPECT_EQ(recorder.flushedNames(shared), HistoryEdition::TagNames(names.begin(), names.end()));
    for (std::size_t t = 0; t < threadCount; ++t) {
        const HistoryEdition::TagNames expected(names.begin() + static_cast<std::ptrdiff_t>(t * tagsPerThread),
                                                names.begin() + static_cast<std::ptrdiff_t>((t + 1) * tagsPerThread));
        EXPECT_EQ(recorder.flushedNames(own[t]), expected);
        EXPECT_EQ(own[t]->writtenTagNames().size(), tagsPerThread);
    }
    const HistoryEdition::TagNames firstNames(names.begin(), names.begin() + threadCount);
    for (const auto& editor : many) {
        EXPECT_EQ(recorder.flushedNames(editor), firstNames);
        for (std::size_t t = 0; t < threadCount; ++t)
            EXPECT_EQ(editor->currentValue(names[t]), "many " + std::to_string(t));
    }
    EXPECT_EQ(shared->writtenTagNames().size(), names.size());
    // How sessions of different threads fall together varies from run to run, so just the outer
    // two notifications are fixed.
    EXPECT_EQ(recorder.names.front(), EditionManager::didBeginSessionNotification);
    EXPECT_EQ(recorder.names.back(), EditionManager::didEndSessionNotification);
}
