/*
 * Runs edition tasks and checks that each wraps its edits in one edition manager session, so that
 * many editors lead to a single flush. The recorder turns each notice into a short text, and these
 * arrive only when the manual main queue is drained after the task has finished. One test runs the
 * task through a task manager, another calls it directly, and the last looks only at titles.
 */
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Corvane/TagEdition/EditorIdentity.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Platform/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <vector>

namespace {

// Editor identities for the history, which only compares and hashes the pointers.
using testsupport::editorIdentity;

// The edition manager's notices in main-thread order, with the flushed histories' editor counts.
struct EditionNotices {
    EditionNotices() {
        auto& center = platform::NotificationCenter::defaultCenter();
        for (const char* name :
             {EditionManager::didBeginSessionNotification, EditionManager::didFlushHistoryNotification,
              EditionManager::didEndSessionNotification})
            subscriptions.push_back(center.subscribe(name, &EditionManager::shared(), [this](const auto& note) {
                const auto history = EditionManager::history(note);
                // A notice with a history becomes "flush:" and its number of editors, such as
                // "flush:3"; one without keeps its plain name.
                notices.push_back(history ? "flush:" + std::to_string(history->values.size()) : note.name);
            }));
    }

    std::vector<std::string> notices;
    std::vector<platform::NotificationCenter::Subscription> subscriptions;
};

} // namespace

TEST(EditionTaskConcurrency, EmptyEditionOpensAndClosesOneSession) {
    platform::ManualMainQueue mainQueue;
    EditionNotices notices;
    auto manager = std::make_shared<TaskManager>();
    auto task = std::make_shared<EditionTask>(std::vector<std::shared_ptr<TagEditor>>{},
                                              [](const std::shared_ptr<TagEditor>&) {});
    manager->addTask(task);
    // Waits for the task itself, not for its notices, which stay queued until the drain.
    manager->waitAllTasks();
    mainQueue.drain();
    EXPECT_EQ(notices.notices, (std::vector<std::string>{EditionManager::didBeginSessionNotification, "flush:0",
                                                         EditionManager::didEndSessionNotification}));
    EXPECT_EQ(task->status(), AbstractTask::Status::completed);
    // With no editors there is nothing to count progress by, yet a finished task reports 1.0.
    EXPECT_EQ(task->progress(), 1.0);
    EXPECT_TRUE(task->errors().empty());
}

TEST(EditionTaskConcurrency, EditorsAreEditedConcurrentlyAndFlushedOnce) {
    platform::ManualMainQueue mainQueue;
    EditionNotices notices;
    // Atomic because the block may run for several editors at the same time.
    std::atomic<int> edits = 0;
    const std::vector editors{editorIdentity(0), editorIdentity(1), editorIdentity(2)};
    auto task = std::make_shared<EditionTask>(editors, [&](const std::shared_ptr<TagEditor>& editor) {
        EditionManager::shared().register_(editor, TagName{"XMP", "Title"});
        ++edits;
    });
    EXPECT_EQ(task->priority(), AbstractTask::Priority::edition);
    EXPECT_TRUE(task->isProgressIndeterminate());
    // Called directly, without a task manager. It returns once every editor has been edited, so
    // the count can be read right after.
    task->perform();
    mainQueue.drain();
    EXPECT_EQ(edits, 3);
    // All three blocks register the same tag, but the count is by editor, so one flush of 3 is
    // expected rather than three flushes of 1.
    EXPECT_EQ(notices.notices, (std::vector<std::string>{EditionManager::didBeginSessionNotification, "flush:3",
                                                         EditionManager::didEndSessionNotification}));
}

TEST(EditionTaskConcurrency, TitleIsTheLabelOrTheUntitledText) {
    platform::ManualMainQueue mainQueue;
    EXPECT_EQ(EditionTask(std::nullopt, [] {}).title(), "Untitled edit");
    // An empty label is still a label and is kept; only a missing one gives the untitled text.
    EXPECT_EQ(EditionTask(std::string(), [] {}).title(), "");
    EXPECT_EQ(EditionTask(std::string("Set Title"), [] {}).title(), "Set Title");
}
