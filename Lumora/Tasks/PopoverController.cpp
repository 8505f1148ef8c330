/*
 * Shows a controller's view in a popup window that is built on first use and then hidden and shown
 * again. Each hide, whether by close or by a click outside, reaches popoverDidClose through the
 * main queue, a turn later. toggleReloadAt builds on that delay: it leaves a block behind, closes,
 * and lets the block reload and show the popup anew.
 */
#include "Lumora/Tasks/PopoverController.hpp"

#include "Platform/MainQueue.hpp"

#include <QHideEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The popup window: tells its controller each time it has been hidden.
class PopoverWindow : public QFrame {
public:
    explicit PopoverWindow(std::function<void()> didClose)
        : QFrame(nullptr, Qt::Popup)
        , didClose_(std::move(didClose)) {
        setFrameShape(QFrame::StyledPanel);
    }

protected:
    void hideEvent(QHideEvent* event) override {
        QFrame::hideEvent(event);
        didClose_();
    }

private:
    std::function<void()> didClose_;
};

constexpr int gap = 4;

} // namespace

PopoverController::~PopoverController() {
    delete popover_.data();
}

QFrame* PopoverController::popover() {
    if (!popover_)
        popover_ = makePopover();
    return popover_;
}

bool PopoverController::isShown() const {
    return popover_ && popover_->isVisible();
}

QFrame* PopoverController::makePopover() {
    // Held weakly because the queued call may outlive the controller; it then does nothing. The
    // controller must already be owned by a shared_ptr here, or the pointer is empty and
    // popoverDidClose is not reached.
    const std::weak_ptr<ViewController> weak = weak_from_this();
    auto* window = new PopoverWindow([weak] {
        // After the hide has been handled, so that a reload may show the popup again.
        platform::MainQueue::async([weak] {
            if (auto self = std::static_pointer_cast<PopoverController>(weak.lock()))
                self->popoverDidClose();
        });
    });
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(8, 8, 8, 8);
    if (QWidget* content = view())
        layout->addWidget(content);
    return window;
}

void PopoverController::place(Side side, QWidget& anchor) {
    QFrame* window = popover();
    // The position depends on the size, so the window is fitted to its content before it is
    // measured.
    window->adjustSize();
    const QRect target(anchor.mapToGlobal(QPoint(0, 0)), anchor.size());
    const QSize size = window->size();
    QPoint origin;
    switch (side) {
    case Side::top:
        origin = QPoint(target.center().x() - size.width() / 2, target.top() - gap - size.height());
        break;
    case Side::bottom:
        origin = QPoint(target.center().x() - size.width() / 2, target.bottom() + gap);
        break;
    case Side::left:
        origin = QPoint(target.left() - gap - size.width(), target.center().y() - size.height() / 2);
        break;
    case Side::right:
        origin = QPoint(target.right() + gap, target.center().y() - size.height() / 2);
        break;
    }
    if (const QScreen* screen = anchor.screen()) {
        const QRect room = screen->availableGeometry();
        // Keeps the popup on the anchor's screen. With room from 0 to 1919 and a width of 300, x
        // ends between 0 and 1619. The inner max keeps the upper bound from falling below the
        // lower one, which std::clamp does not allow; an oversized popup starts at the left edge.
        origin.setX(std::clamp(origin.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        origin.setY(std::clamp(origin.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    }
    window->move(origin);
}

void PopoverController::showAt(Side side, QWidget* anchor) {
    if (!anchor)
        return;
    place(side, *anchor);
    popover()->show();
}

void PopoverController::toggleAt(Side side, QWidget* anchor) {
    if (isShown())
        close();
    else
        showAt(side, anchor);
}

void PopoverController::toggleReloadAt(Side side, QWidget* anchor, std::function<void()> reload) {
    if (isShown()) {
        // The anchor may be destroyed before the block runs; QPointer then gives null and showAt
        // does nothing.
        afterCloseToggleReloadBlock = [this, side, anchor = QPointer<QWidget>(anchor), reload] {
            reload();
            showAt(side, anchor);
        };
        close();
        return;
    }
    reload();
    showAt(side, anchor);
}

void PopoverController::close() {
    if (popover_)
        popover_->hide();
}

void PopoverController::popoverDidClose() {
    // Emptied before it is called, so the block runs once and may itself set a new one. An
    // override has to call this method for the block to run.
    if (auto block = std::exchange(afterCloseToggleReloadBlock, nullptr))
        block();
}
