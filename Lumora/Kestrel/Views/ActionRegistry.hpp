#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QMenu;

/// Routes actions to the responders of the interface. The chain of a widget is: the text responder of an editable
/// text field with focus, then the responders attached to the widget and its ancestors (its owning controllers, then
/// its window's controller), then the application's. The first responder with the selector performs it and decides
/// whether it is enabled; when none has it, the item is disabled. Main thread only.
class ActionRegistry {
public:
    /// The property that carries a QAction's selector.
    static const char* const selectorProperty;

    static ActionRegistry& shared();

    void setApplicationResponder(const std::shared_ptr<Responder>& responder);
    /// The application's responder, last in every chain; none while no live one is set.
    std::shared_ptr<Responder> applicationResponder() const { return application_.lock(); }
    /// Makes `responder` answer for `widget` and what it holds; held weakly, and forgotten with the widget.
    void attach(QWidget* widget, const std::shared_ptr<Responder>& responder);

    /// The chain from `from` (null: the focus widget, else the active window).
    std::vector<std::shared_ptr<const Responder>> chain(QWidget* from = nullptr) const;
    /// The first responder of the chain with the selector, or none.
    std::shared_ptr<const Responder> target(const Selector& selector, QWidget* from = nullptr) const;

    /// Performs the action on its target; false when nobody responds to it (or it is disabled).
    bool perform(const Selector& selector, QWidget* from = nullptr, QObject* sender = nullptr) const;
    /// Sends the action to one responder, as a control with a target does: performed when the responder has it and
    /// enables it; false otherwise.
    bool send(const Selector& selector, const std::shared_ptr<const Responder>& to, QObject* sender) const;
    /// Whether the item is enabled for the chain from `from`.
    bool validate(ValidatedItem& item, QWidget* from = nullptr) const;

    /// An action that sends `selector` through the chain of the focus when triggered.
    QAction* makeAction(const QString& title, const Selector& selector, QObject* parent) const;
    /// Enables (and checks) each action of the menu that carries a selector, for the chain from `from` (null: of
    /// the focus).
    void validateMenu(QMenu& menu, QWidget* from = nullptr) const;
    /// Validates the menu each time it is about to show (installed once, however often asked).
    void installMenuValidation(QMenu& menu) const;

private:
    std::map<const QWidget*, std::weak_ptr<Responder>> attached_;
    std::weak_ptr<Responder> application_;
};
