/*
 * Collects tag changes while sessions are open and announces them on the main queue. The session
 * count, registration count and history are touched only inside blocks passed to `atomic`, so they
 * change together. Ending the outermost session or registering too many changes detaches the
 * history. Notifications are posted from main-queue blocks, outside the write block.
 */
#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"

#include "Platform/NotificationCenter.hpp"

#include <utility>

namespace {
constexpr int flushThreshold = 100;
}

EditionManager& EditionManager::shared() {
    // Never destroyed: blocks scheduled on the main queue may still name it at exit.
    static EditionManager* const manager = new EditionManager();
    return *manager;
}

void EditionManager::beginSession() {
    atomic.write([this] {
        // Nested sessions only raise the count: going from 1 to 2 posts nothing.
        if (++nonAtomicSessionCount == 1)
            AtomicPropertyQueue::mainAsync([this] { post(didBeginSessionNotification); });
    });
}

void EditionManager::endSession() {
    atomic.write([this] {
        if (--nonAtomicSessionCount == 0) {
            // Flushing before the end notice is scheduled queues the history ahead of it.
            nonAtomicFlushHistory();
            AtomicPropertyQueue::mainAsync([this] { post(didEndSessionNotification); });
        }
    });
}

void EditionManager::register_(const std::shared_ptr<TagEditor>& editor, const TagName& tagName) {
    atomic.write([&] {
        nonAtomicHistory.register_(editor, tagName);
        // The 100th registration still waits. This flush ignores open sessions, so one long
        // session can announce several histories.
        if (++nonAtomicRegistrationCount > flushThreshold)
            nonAtomicFlushHistory();
    });
}

bool EditionManager::isInSession() const {
    return atomic.read([this] { return nonAtomicSessionCount > 0; });
}

std::optional<HistoryEdition> EditionManager::history(const platform::Notification& note) {
    if (const auto* history = note.value<HistoryEdition>(historyEditionKey))
        return *history;
    return std::nullopt;
}

void EditionManager::nonAtomicFlushHistory() {
    // The exchange leaves an empty history for later registrations, while the block shares
    // ownership of the detached one until it has run.
    auto history = std::make_shared<HistoryEdition>(std::exchange(nonAtomicHistory, HistoryEdition()));
    nonAtomicRegistrationCount = 0;
    AtomicPropertyQueue::mainAsync([this, history] { informsDidFlushHistory(*history); });
}

void EditionManager::informsDidFlushHistory(const HistoryEdition& history) const {
    platform::NotificationCenter::defaultCenter().post(didFlushHistoryNotification, this,
                                                       {{historyEditionKey, history}});
}

void EditionManager::post(const char* name) const {
    platform::NotificationCenter::defaultCenter().post(name, this);
}
