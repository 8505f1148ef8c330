/*
 * Watches a splitter and posts notifications about its being resized with the left mouse button
 * held. The listener reports each resize to splitViewWillResizeSubviews, which updates the
 * dragging flag, and then to splitViewDidResizeSubviews, which schedules a delayed check during a
 * drag. checkEnd posts the end once no newer resize has come and the button is up. The flag and
 * the time of the last resize are the state these steps share.
 */
#include "Lumora/SharedViews/SplitViewTracker.hpp"

#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Platform/NotificationCenter.hpp"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace {

// Each resize of the splitter: a divider moved or the splitter itself resized (by a window drag, for one).
class ResizeListener : public QObject {
public:
    ResizeListener(QSplitter* splitter, std::function<void()> resized)
        : QObject(splitter)
        , resized_(std::move(resized)) {
        splitter->installEventFilter(this);
        connect(splitter, &QSplitter::splitterMoved, this, [this] { resized_(); });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            resized_();
        // The event is passed on, so the splitter still handles its own resize.
        return false;
    }

private:
    std::function<void()> resized_;
};

qint64 now() {
    // Started at the first call and shared by all trackers; the times serve to tell one resize
    // from another.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    // Never 0, the value before any resize.
    return clock.nsecsElapsed() + 1;
}

} // namespace

const std::string& SplitViewTracker::willStartResizingNotification() {
    static const std::string name = "SplitViewTrackerWillStartResizingNotification";
    return name;
}

const std::string& SplitViewTracker::didEndResizingNotification() {
    static const std::string name = "SplitViewTrackerDidEndResizingNotification";
    return name;
}

std::shared_ptr<SplitViewTracker> SplitViewTracker::make(QSplitter* splitView) {
    std::shared_ptr<SplitViewTracker> tracker(new SplitViewTracker(splitView));
    // Made here and not in the constructor, because a weak pointer needs the finished shared one.
    // Being weak, it lets the tracker go while the splitter lives on.
    if (splitView)
        tracker->listener_ = new ResizeListener(splitView, [weak = std::weak_ptr<SplitViewTracker>(tracker)] {
            // The locked pointer keeps the tracker through both calls, even if a notification's
            // receiver drops the last other reference.
            if (auto self = weak.lock()) {
                self->splitViewWillResizeSubviews();
                self->splitViewDidResizeSubviews();
            }
        });
    return tracker;
}

SplitViewTracker::SplitViewTracker(QSplitter* splitView)
    : splitView_(splitView)
    , sender_(splitView) {}

// The listener is a child of the splitter and is deleted with it, so it is deleted here just while
// the splitter still exists.
SplitViewTracker::~SplitViewTracker() {
    if (splitView_)
        delete listener_;
}

void SplitViewTracker::splitViewWillResizeSubviews() {
    const bool dragging = CurrentEvent::isLeftMouseDragging();
    if (dragging == isResizingSplitView_)
        return;
    // Set before the post, so a receiver that resizes the splitter in turn meets the check above
    // and does not cause a second post.
    isResizingSplitView_ = dragging;
    platform::NotificationCenter::defaultCenter().post(willStartResizingNotification(), sender_);
}

// Relies on a shared pointer owning the tracker, as `make` provides, for shared_from_this to work.
void SplitViewTracker::splitViewDidResizeSubviews() {
    if (!isResizingSplitView_)
        return;
    const qint64 resizeTime = now();
    lastResizeTime_ = resizeTime;
    // The pending check keeps the tracker until it has run.
    QTimer::singleShot(endDelayMilliseconds, [self = shared_from_this(), resizeTime] { self->checkEnd(resizeTime); });
}

void SplitViewTracker::checkEnd(qint64 resizeTime) {
    // A newer resize has a check of its own pending, so of several resizes in quick succession the
    // last one's check decides.
    if (lastResizeTime_ != resizeTime)
        return;
    if (CurrentEvent::isLeftMouseDragging()) {
        // The button is held without movement: a new time and a new check are set, which repeats
        // at each delay until it is released.
        splitViewDidResizeSubviews();
        return;
    }
    isResizingSplitView_ = false;
    platform::NotificationCenter::defaultCenter().post(didEndResizingNotification(), sender_);
}
