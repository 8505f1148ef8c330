#pragma once

#include <functional>
#include <memory>
#include <string>

class QWidget;

/// What a modal window is: a sheet of a controller, an alert, or a file panel.
enum class ModalKind { sheet, alert, panel };

/// Shows a window as a sheet (window-modal over a host window) or app-modal, never blocking: the answer, a response
/// code, reaches the completion on a later turn of the main queue, after the window has been hidden. Every modal
/// window of the application goes through here, so that tests can answer them.
class ModalSession {
public:
    using Completion = std::function<void(int)>;
    /// Told of every modal window just shown (tests answer them).
    using Observer = std::function<void(ModalKind, QWidget*)>;

    ModalSession() = delete;

    /// Shows `window` modal to `host` (null: to the whole application) until `end`; `keepAlive` is held until then.
    /// Closing the window any other way ends it with 0. Gives false, showing nothing, when `window` is null or is
    /// already shown as a modal.
    static bool begin(QWidget* host, QWidget* window, ModalKind kind, std::shared_ptr<void> keepAlive,
                      Completion completion);
    /// Hides the modal `window` and queues its completion with `code`; nothing when it is no running modal.
    static void end(QWidget* window, int code);

    static bool isRunning(const QWidget* window);
    /// Posted on the default centre, with the host window as sender, after the completion of a modal window shown
    /// over that host has run.
    static const std::string& didEndSheetNotification();
    /// Posted on the default centre, with the modal window as sender (it may be gone by then), once any modal
    /// window has ended: after its completion has run, or after it was destroyed while shown.
    static const std::string& didEndModalNotification();
    /// The modal window shown over `host`, if any.
    static QWidget* attachedSheet(const QWidget* host);

    /// Replaces the observer; gives back the previous one.
    static Observer setObserver(Observer observer);
};
