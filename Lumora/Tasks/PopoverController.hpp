#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <QFrame>
#include <QPointer>

#include <functional>

/// A view shown in a popup beside another widget, on the side asked, and closed by a click outside it (or by
/// `close`). The popup is made on first use around the controller's view and kept.
class PopoverController : public ViewController {
public:
    enum class Side { top, bottom, left, right };

    ~PopoverController() override;

    /// The popup window, made on first use.
    QFrame* popover();
    bool isShown() const;

    /// Shows the popup on that side of `anchor` (nothing without an anchor).
    void showAt(Side side, QWidget* anchor);
    /// Shows the popup when it is closed, closes it when it is shown.
    void toggleAt(Side side, QWidget* anchor);
    /// Shows the popup again with fresh content: when shown, it closes first and `reload` runs once it has
    /// closed; either way `reload` runs before the popup shows.
    void toggleReloadAt(Side side, QWidget* anchor, std::function<void()> reload);
    void close();

    /// Runs once after the popup next closes.
    std::function<void()> afterCloseToggleReloadBlock;

protected:
    /// Called each time the popup has closed.
    virtual void popoverDidClose();

private:
    QFrame* makePopover();
    void place(Side side, QWidget& anchor);

    QPointer<QFrame> popover_;
};
