/*
 * Leads the user from the question about a damaged file to its outcome. The question stands on the
 * main thread, the file is moved aside on a private queue, and the result comes back through the
 * main queue, where a second alert tells it. The caller's continuation is passed along each step
 * and runs at the end of whichever path is taken.
 */
#include "Lumora/Shared/DamagedRecordsQuestion.hpp"

#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/Question.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Platform/FolderPhotoLibrary.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <string>

namespace {

/// Moves the file aside off the main thread: the library may be busy with a look at its folder.
platform::OperationQueue& recordsQueue() {
    static platform::OperationQueue queue(1, "DamagedRecordsQuestion");
    return queue;
}

void tell(const std::string& message, const std::string& informative, QPointer<QWidget> window,
          std::function<void()> then) {
    auto alert = Alert::make();
    alert->alertStyle = Alert::Style::informational;
    alert->messageText = message;
    alert->informativeText = informative;
    alert->safeBeginSheetModal(window.data(), [then = std::move(then)](int) {
        if (then)
            then();
    });
}

} // namespace

void DamagedRecordsQuestion::ask(const std::shared_ptr<platform::FolderPhotoLibrary>& library, QWidget* window,
                                 std::function<void()> then) {
    // No library counts as no damage, so the continuation runs at once.
    const auto damage = library ? library->recordsDamage() : std::nullopt;
    if (!damage) {
        if (then)
            then();
        return;
    }
    // The window may be closed while the question stands or the queue works; the guarded pointer
    // then gives null instead of a dangling address.
    const QPointer<QWidget> host(window);
    askQuestion(
        TL("PhotosLibraryRecordsDamagedMessageText"),
        TL("PhotosLibraryRecordsDamagedInformativeText", damage->file.string(), damage->reason),
        TL("PhotosLibraryRecordsDamagedStartNewButton"), TL("PhotosLibraryRecordsDamagedNotNowButton"),
        [weak = std::weak_ptr(library), host, then](bool startNew) {
            // The open question holds the library only weakly. If it is gone by the time of the
            // answer, even a yes ends like "not now".
            const auto held = weak.lock();
            if (!startNew || !held) {
                if (then)
                    then();
                return;
            }
            // From here the library is held strongly, so it lives until the move is over.
            recordsQueue().addOperation([held, host, then] {
                std::string message;
                std::string informative;
                try {
                    // No path and no exception leave the message empty, which below means that
                    // there is nothing to tell and the continuation runs without a second alert.
                    if (const auto kept = held->startNewRecords()) {
                        message = TL("PhotosLibraryRecordsKeptMessageText");
                        informative = TL("PhotosLibraryRecordsKeptInformativeText", kept->string());
                    }
                } catch (const std::exception& error) {
                    // The exception must be caught here, on the queue; its text becomes the
                    // alert's informative line.
                    message = TL("PhotosLibraryRecordsNotKeptMessageText");
                    informative = error.what();
                }
                // Alerts and the continuation belong to the main thread, so only the finished
                // texts are carried over.
                platform::MainQueue::async([message, informative, host, then] {
                    if (message.empty()) {
                        if (then)
                            then();
                        return;
                    }
                    tell(message, informative, host, then);
                });
            });
        },
        window);
}
