#pragma once

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Platform/NotificationCenter.hpp"

#include <string>
#include <vector>

namespace testsupport {

/// Collects what the edition manager announces on the main thread: the notice names in order and the flushed
/// histories.
class EditionRecorder {
public:
    EditionRecorder();

    std::vector<std::string> names;
    std::vector<HistoryEdition> flushes;

    /// The union of the flushed names of one editor.
    HistoryEdition::TagNames flushedNames(const std::shared_ptr<TagEditor>& editor) const;
    void clear();

private:
    std::vector<platform::NotificationCenter::Subscription> subscriptions_;
};

/// The notices of one edition session that flushed its history, in order.
inline const std::vector<std::string> oneSession{EditionManager::didBeginSessionNotification,
                                                 EditionManager::didFlushHistoryNotification,
                                                 EditionManager::didEndSessionNotification};

} // namespace testsupport
