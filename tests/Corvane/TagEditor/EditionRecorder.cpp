/*
 * Subscribes to three notices of the shared edition manager and keeps what arrives, so a test can
 * act first and compare afterwards.
 */
#include "EditionRecorder.hpp"

namespace testsupport {

EditionRecorder::EditionRecorder() {
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const char* name : {EditionManager::didBeginSessionNotification, EditionManager::didFlushHistoryNotification,
                             EditionManager::didEndSessionNotification})
        subscriptions_.push_back(center.subscribe(name, &EditionManager::shared(), [this](const auto& note) {
            // The callback captures this, so the recorder must stay at one address while
            // subscribed. Each notice adds a name, but only one carrying a history adds a flush.
            names.push_back(note.name);
            if (auto history = EditionManager::history(note))
                flushes.push_back(std::move(*history));
        }));
}

HistoryEdition::TagNames EditionRecorder::flushedNames(const std::shared_ptr<TagEditor>& editor) const {
    HistoryEdition::TagNames union_;
    for (const auto& flush : flushes) {
        const auto found = flush.values.find(editor);
        if (found != flush.values.end())
            union_.insert(found->second.begin(), found->second.end());
    }
    // Empty when no flush mentions the editor.
    return union_;
}

void EditionRecorder::clear() {
    names.clear();
    flushes.clear();
}

} // namespace testsupport
