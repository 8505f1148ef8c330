#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/TagEdition/HistoryEdition.hpp"

#include "Platform/Notification.hpp"

#include <memory>
#include <optional>

/// The process-wide record of tag-value changes. Editors open a session around each change and register the tags
/// that changed; when the outermost session ends (or after 101 registrations) the collected history is handed to
/// observers on the main thread as one flush notification.
class EditionManager {
public:
    static constexpr const char* didBeginSessionNotification = "EditionManagerDidBeginSessionNotification";
    static constexpr const char* didFlushHistoryNotification = "EditionManagerDidFlushHistoryNotification";
    static constexpr const char* didEndSessionNotification = "EditionManagerDidEndSessionNotification";
    static constexpr const char* historyEditionKey = "HistoryEdition";

    static EditionManager& shared();

    /// Opens a session; the first one posts the begin notice. Each call needs exactly one `endSession()`.
    void beginSession();
    /// Closes a session; the outermost one flushes the history (also an empty one) and posts the end notice.
    void endSession();
    /// Records that the editor changed the tag; the 101st registration since the last flush flushes at once.
    void register_(const std::shared_ptr<TagEditor>& editor, const TagName& tagName);
    bool isInSession() const;

    /// The history of a flush notification; none for any other notification.
    static std::optional<HistoryEdition> history(const platform::Notification& note);

    EditionManager(const EditionManager&) = delete;
    EditionManager& operator=(const EditionManager&) = delete;

private:
    EditionManager() = default;
    /// Takes the history out and schedules its announcement; inside a write block.
    void nonAtomicFlushHistory();
    void informsDidFlushHistory(const HistoryEdition& history) const;
    void post(const char* name) const;

    AtomicPropertyQueue atomic;
    int nonAtomicRegistrationCount = 0;
    int nonAtomicSessionCount = 0;
    HistoryEdition nonAtomicHistory;
};
