#pragma once

#include "Lumora/Kestrel/Views/ModalSession.hpp"

#include <QPointer>

#include <functional>
#include <memory>

class QWidget;
class ViewController;

/// Owns one window, made on first use by `makeWindow()`. A window destroyed meanwhile (closed and released) is
/// gone for good: `window()` then gives null. Window controllers are held by std::shared_ptr.
class WindowController : public std::enable_shared_from_this<WindowController> {
public:
    using Completion = ModalSession::Completion;

    WindowController() = default;
    virtual ~WindowController();
    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    /// The window, made on first use; null when it could not be made or has been destroyed.
    QWidget* window();
    QWidget* windowIfLoaded() const;
    bool isWindowLoaded() const { return loaded_; }
    /// Makes the window now if it was not made yet.
    void forceLoadIfNeeded() { window(); }

    void showWindow();
    /// Shows the window when hidden, hides it when shown.
    void toggleWindow();
    void close();
    /// Ends the sheet this controller's window is shown as, with `code` (1 apply, 0 cancel, or the sheet's own).
    void closeWithCode(int code);

    /// Shows the controller's window as a sheet on this one; `completion` gets the response on a later turn, after
    /// the sheet is hidden. Without this window or the sheet's, nothing is shown and the completion never runs.
    void beginSheet(const std::shared_ptr<WindowController>& sheet, Completion completion);
    /// The same with the controller's view in a new window.
    void beginSheet(const std::shared_ptr<ViewController>& sheet, Completion completion);

protected:
    /// Makes the window; called once. The controller owns it.
    virtual QWidget* makeWindow() = 0;
    /// Runs once, right after the window is made (`window()` gives it).
    virtual void windowDidLoad() {}

private:
    QPointer<QWidget> window_;
    bool loaded_ = false;
};

/// Owns one view, made on first use by `makeView()`; its window is the one the view sits in.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    using Completion = ModalSession::Completion;

    ViewController() = default;
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    /// The view, made on first use; null when it could not be made or has been destroyed.
    QWidget* view();
    QWidget* viewIfLoaded() const;
    /// Whether the view was made (it may be gone since).
    bool isViewLoaded() const { return loaded_; }
    void forceLoadIfNeeded() { view(); }
    /// The window holding the view: none while the view sits in no window.
    QWidget* window() const;

    /// Ends the sheet whose window holds this view, with `code`.
    void closeWithCode(int code);

    void beginSheet(const std::shared_ptr<WindowController>& sheet, Completion completion);
    void beginSheet(const std::shared_ptr<ViewController>& sheet, Completion completion);

    /// Presents `sheet` on `host`: the common step of the four sheet forms.
    static void presentSheet(QWidget* host, const std::shared_ptr<WindowController>& sheet, Completion completion);
    static void presentSheet(QWidget* host, const std::shared_ptr<ViewController>& sheet, Completion completion);

protected:
    /// Makes the view; called once. The controller owns it until a window takes it.
    virtual QWidget* makeView() = 0;
    /// Runs once, right after the view is made (`view()` gives it).
    virtual void viewDidLoad() {}

private:
    QPointer<QWidget> view_;
    bool loaded_ = false;
};
