#pragma once

#include <QObject>
#include <QPointer>
#include <QSplitter>

#include <memory>
#include <string>

/// Tells when the user starts and ends dragging the divider of one splitter, so that a view can set heavy work
/// aside while the divider moves and redo it once at the end. It posts, on the default centre with the splitter as
/// sender, "SplitViewTrackerWillStartResizingNotification" when a resize starts or stops being made by a drag, and
/// "SplitViewTrackerDidEndResizingNotification" 0.3 s after the last resize of a drag once the mouse has been
/// released. A resize made by code while no mouse button is held posts nothing.
class SplitViewTracker : public std::enable_shared_from_this<SplitViewTracker> {
public:
    static const std::string& willStartResizingNotification();
    static const std::string& didEndResizingNotification();
    static constexpr int endDelayMilliseconds = 300;

    /// Follows the splitter's resizes until the tracker goes.
    static std::shared_ptr<SplitViewTracker> make(QSplitter* splitView);
    ~SplitViewTracker();
    SplitViewTracker(const SplitViewTracker&) = delete;
    SplitViewTracker& operator=(const SplitViewTracker&) = delete;

    QSplitter* splitView() const { return splitView_; }
    bool isResizingSplitView() const { return isResizingSplitView_; }

    /// The splitter is about to resize its views.
    void splitViewWillResizeSubviews();
    /// The splitter has resized its views.
    void splitViewDidResizeSubviews();

private:
    explicit SplitViewTracker(QSplitter* splitView);
    void checkEnd(qint64 resizeTime);

    QPointer<QSplitter> splitView_;
    const void* sender_;
    bool isResizingSplitView_ = false;
    qint64 lastResizeTime_ = 0;
    QObject* listener_ = nullptr;
};
