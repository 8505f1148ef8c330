#include "Lumora/Kestrel/Views/ModalSession.hpp"

#include "Platform/MainQueue.hpp"
#include "Platform/NotificationCenter.hpp"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

namespace {

struct Session {
    QPointer<QWidget> host;
    std::shared_ptr<void> keepAlive;
    ModalSession::Completion completion;
    QObject* hideWatcher = nullptr;
    /// The window that was active and the widget that had the keyboard when the modal window was shown.
    QPointer<QWidget> activeBefore;
    QPointer<QWidget> focusBefore;
};

std::map<const QWidget*, Session>& sessions() {
    static std::map<const QWidget*, Session> running;
    return running;
}

ModalSession::Observer& observer() {
    static ModalSession::Observer current;
    return current;
}

// Ends a modal window that was hidden or closed without an answer, as cancelled.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QWidget* window)
        : QObject(window)
        , window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous hide (the host minimised) is no answer.
        if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous())
            platform::MainQueue::async([window = QPointer<QWidget>(window_)] {
                if (window && !window->isVisible())
                    ModalSession::end(window, 0);
            });
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

bool ModalSession::begin(QWidget* host, QWidget* window, ModalKind kind, std::shared_ptr<void> keepAlive,
                         Completion completion) {
    if (!window || isRunning(window))
        return false;
    if (host && window->parentWidget() != host)
        window->setParent(host, Qt::Dialog | Qt::Sheet);
    else if (!host)
        window->setWindowFlag(Qt::Dialog);
    window->setWindowModality(host ? Qt::WindowModal : Qt::ApplicationModal);
    auto* watcher = new HideWatcher(window);
    QWidget* activeBefore = host ? host->window() : QApplication::activeWindow();
    QWidget* focusBefore = activeBefore ? activeBefore->focusWidget() : nullptr;
    sessions()[window] = Session{host, std::move(keepAlive), std::move(completion), watcher, activeBefore, focusBefore};
    // A window destroyed while shown (its host went first) ends without an answer. What kept it alive is let go on
    // a later turn: its owner may be the one deleting it, and the window is not fully gone yet.
    QObject::connect(window, &QObject::destroyed, [window] {
        const auto found = sessions().find(window);
        if (found == sessions().end())
            return;
        platform::MainQueue::async([keepAlive = std::move(found->second.keepAlive), window]() mutable {
            keepAlive.reset();
            platform::NotificationCenter::defaultCenter().post(didEndModalNotification(), window);
        });
        sessions().erase(found);
    });
    window->show();
    window->raise();
    window->activateWindow();
    if (const auto& notify = observer())
        notify(kind, window);
    return true;
}

void ModalSession::end(QWidget* window, int code) {
    const auto found = sessions().find(window);
    if (found == sessions().end())
        return;
    Session session = std::move(found->second);
    sessions().erase(found);
    delete session.hideWatcher;
    window->hide();
    // The window below gets the keyboard back where it was, as a window manager would give it (none may run).
    if (session.activeBefore && session.activeBefore->isVisible()) {
        session.activeBefore->activateWindow();
        if (session.focusBefore && session.focusBefore->isVisible() && session.focusBefore->isEnabled())
            session.focusBefore->setFocus(Qt::OtherFocusReason);
    }
    platform::MainQueue::async([completion = std::move(session.completion), keepAlive = std::move(session.keepAlive),
                                host = session.host, ended = static_cast<const void*>(window), code] {
        if (completion)
            completion(code);
        if (host)
            platform::NotificationCenter::defaultCenter().post(didEndSheetNotification(), host.data());
        platform::NotificationCenter::defaultCenter().post(didEndModalNotification(), ended);
    });
}

const std::string& ModalSession::didEndSheetNotification() {
    static const std::string name = "ModalSessionDidEndSheetNotification";
    return name;
}

const std::string& ModalSession::didEndModalNotification() {
    static const std::string name = "ModalSessionDidEndModalNotification";
    return name;
}

bool ModalSession::isRunning(const QWidget* window) {
    return sessions().count(window) != 0;
}

QWidget* ModalSession::attachedSheet(const QWidget* host) {
    for (const auto& [window, session] : sessions())
        if (host && session.host == host)
            return const_cast<QWidget*>(window);
    return nullptr;
}

ModalSession::Observer ModalSession::setObserver(Observer newObserver) {
    std::swap(observer(), newObserver);
    return newObserver;
}
