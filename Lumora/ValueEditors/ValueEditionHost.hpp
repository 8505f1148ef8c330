#pragma once

#include <memory>

class QObject;
class QWidget;

/// The controller of a window that shows a value editor as the step of a sheet (the tag editing window, the
/// preset entry sheet): an editor's confirm goes to it, and an editor's cancel ends its sheet with 0. A window
/// without a host (the editor window's sidebar) takes neither. Main thread only.
class ValueEditionHost {
public:
    virtual ~ValueEditionHost() = default;

    /// Goes on from the shown step, as the window's Continue button does.
    virtual void continueEdition(QObject* sender) = 0;

    /// Makes `host` the host of `window`; held weakly and forgotten with the window.
    static void attach(QWidget* window, const std::weak_ptr<ValueEditionHost>& host);
    /// The host of the window, none when it has none (or it is gone).
    static std::shared_ptr<ValueEditionHost> of(const QWidget* window);
};
