/*
 * Finds the responder that answers a selector and ties it to Qt actions and menus. The chain is
 * gathered from the inside out, and only the first responder with the selector is asked, so one
 * that disables an action also keeps outer responders from performing it. Actions carry their
 * selector as a dynamic property, which menu validation reads back. Attached responders are held
 * weakly, so their owners must keep them alive.
 */
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

const char* const ActionRegistry::selectorProperty = "lumoraSelector";

namespace {

// The editing actions of a focused text field, as its own context menu has them.
template <class Field> std::shared_ptr<Responder> textResponder(Field* field, bool hasSelection, bool readOnly) {
    // The selection and read-only state are values taken when the responder is made, so it
    // describes the field at that moment and is made anew for each chain. The field is held
    // through a QPointer: performing after it is deleted does nothing.
    auto responder = std::make_shared<Responder>();
    const QPointer<Field> target(field);
    responder->addAction(
        "copy:",
        [target](QObject*) {
            if (target)
                target->copy();
        },
        [hasSelection](ValidatedItem&) { return hasSelection; });
    responder->addAction(
        "cut:",
        [target](QObject*) {
            if (target)
                target->cut();
        },
        [hasSelection, readOnly](ValidatedItem&) { return hasSelection && !readOnly; });
    responder->addAction(
        "paste:",
        [target](QObject*) {
            if (target)
                target->paste();
        },
        [readOnly](ValidatedItem&) { return !readOnly; });
    responder->addAction("selectAll:", [target](QObject*) {
        if (target)
            target->selectAll();
    });
    return responder;
}

std::shared_ptr<Responder> textResponderOf(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return textResponder(line, line->hasSelectedText(), line->isReadOnly());
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        return textResponder(text, text->textCursor().hasSelection(), text->isReadOnly());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return textResponder(plain, plain->textCursor().hasSelection(), plain->isReadOnly());
    return nullptr;
}

} // namespace

ActionRegistry& ActionRegistry::shared() {
    static ActionRegistry registry;
    return registry;
}

void ActionRegistry::setApplicationResponder(const std::shared_ptr<Responder>& responder) {
    application_ = responder;
}

void ActionRegistry::attach(QWidget* widget, const std::shared_ptr<Responder>& responder) {
    if (!widget)
        return;
    // Connected only on the first attachment, as attaching again just replaces the responder. The
    // entry must go with the widget, because a later widget could get the same address and inherit
    // its responder.
    if (!attached_.count(widget))
        QObject::connect(widget, &QObject::destroyed, [this, widget] { attached_.erase(widget); });
    attached_[widget] = responder;
}

std::vector<std::shared_ptr<const Responder>> ActionRegistry::chain(QWidget* from) const {
    if (!from)
        from = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    std::vector<std::shared_ptr<const Responder>> responders;
    // Only the starting widget itself is tried as a text field, and ahead of anything attached to
    // it, so copying in a focused field acts on its text.
    if (from && from->hasFocus())
        if (auto text = textResponderOf(from))
            responders.push_back(std::move(text));
    // parentWidget() goes on past a window to the widget it was given as parent, so a dialog's
    // chain can continue into the window it belongs to. An expired responder is skipped.
    for (QWidget* widget = from; widget; widget = widget->parentWidget()) {
        const auto found = attached_.find(widget);
        if (found != attached_.end())
            if (auto responder = found->second.lock())
                responders.push_back(std::move(responder));
    }
    if (auto application = application_.lock())
        responders.push_back(std::move(application));
    return responders;
}

std::shared_ptr<const Responder> ActionRegistry::target(const Selector& selector, QWidget* from) const {
    for (auto& responder : chain(from))
        if (responder->respondsTo(selector))
            return responder;
    return nullptr;
}

bool ActionRegistry::perform(const Selector& selector, QWidget* from, QObject* sender) const {
    return send(selector, target(selector, from), sender);
}

bool ActionRegistry::send(const Selector& selector, const std::shared_ptr<const Responder>& to, QObject* sender) const {
    ValidatedItem item{selector};
    // Validation runs again at the moment of sending, so a disabled action is refused even when
    // its trigger still looked enabled. This item holds the selector but none of the action's
    // data.
    if (!to || !to->respondsTo(selector) || !to->validate(item))
        return false;
    to->perform(selector, sender);
    return true;
}

bool ActionRegistry::validate(ValidatedItem& item, QWidget* from) const {
    const auto responder = target(item.action, from);
    return responder && responder->validate(item);
}

QAction* ActionRegistry::makeAction(const QString& title, const Selector& selector, QObject* parent) const {
    auto* action = new QAction(title, parent);
    action->setProperty(selectorProperty, QString::fromStdString(selector));
    // The null start makes the chain begin at whatever has focus when the action is triggered, not
    // when it was made. With the action as context, the connection ends with it.
    QObject::connect(action, &QAction::triggered, action,
                     [this, selector, action] { perform(selector, nullptr, action); });
    return action;
}

void ActionRegistry::validateMenu(QMenu& menu, QWidget* from) const {
    for (QAction* action : menu.actions()) {
        const QString selector = action->property(selectorProperty).toString();
        if (selector.isEmpty())
            continue;
        // An action whose data is unset or not a number passes 0 here.
        ValidatedItem item{selector.toStdString(), action->data().toInt()};
        // Validation must come first, because the responder fills in the item's hidden and checked
        // values during it. A value left unset keeps the action's visibility or check mark as it
        // was.
        action->setEnabled(validate(item, from));
        if (item.hidden)
            action->setVisible(!*item.hidden);
        if (item.checked) {
            action->setCheckable(true);
            action->setChecked(*item.checked);
        }
    }
}

void ActionRegistry::installMenuValidation(QMenu& menu) const {
    // Once per menu, however often it is handed over (a toolbar hands its menus over on every reload).
    static const char* const installed = "lumoraMenuValidation";
    if (menu.property(installed).toBool())
        return;
    menu.setProperty(installed, true);
    // The menu is the connection's context, so the connection ends with the menu; the captured
    // registry must outlive it.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this, menu = &menu] { validateMenu(*menu); });
    // Closed, the items take their shortcuts again: a shortcut performs its action only when the chain enables it
    // at that moment, whatever the menu showed when it was last open.
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [menu = &menu] {
        for (QAction* action : menu->actions())
            if (!action->property(selectorProperty).toString().isEmpty())
                action->setEnabled(true);
    });
}
