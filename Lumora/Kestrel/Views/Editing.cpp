/*
 * Finds the focused widget of a window and ends its editing by what it is: a cell editor goes
 * through its delegate's signals, a token field's editor commits its text first, and anything else
 * just loses focus. endEditing can refuse before it changes anything; forceEndEditing tries it
 * first and, on refusal, closes the editor without committing.
 */
#include "Lumora/Kestrel/Views/Editing.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/TokenField.hpp"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMetaObject>

namespace {

QWidget* editingWidget(QWidget* window) {
    if (!window)
        return nullptr;
    // A window remembers its focus widget even while inactive, so hasFocus() is checked too:
    // without the keyboard there is nothing to end.
    QWidget* focus = window->window()->focusWidget();
    return focus && focus->hasFocus() ? focus : nullptr;
}

// Hands a cell editor's value to its view and closes it; false when the widget is no cell editor.
bool closeCellEditor(QWidget* editor, bool commit) {
    QAbstractItemView* view = enclosingItemView(editor);
    if (!view || editor == view || !view->viewport()->isAncestorOf(editor))
        return false;
    // The editor is the viewport's direct child that holds the focus widget.
    QWidget* cell = editor;
    while (cell->parentWidget() != view->viewport())
        cell = cell->parentWidget();
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    if (!delegate)
        return false;
    // The view listens to both signals. The value must go first, because closing releases the
    // editor.
    if (commit)
        emit delegate->commitData(cell);
    emit delegate->closeEditor(cell, QAbstractItemDelegate::NoHint);
    return true;
}

} // namespace

bool endEditing(QWidget* window) {
    QWidget* editor = editingWidget(window);
    if (!editor)
        return true;
    if (const auto* field = qobject_cast<QLineEdit*>(editor); field && !field->hasAcceptableInput())
        return false;
    if (auto* tokens = dynamic_cast<TokenField*>(editor->parentWidget()); tokens && tokens->editor() == editor)
        tokens->commitEditor();
    if (!closeCellEditor(editor, true))
        editor->clearFocus();
    return true;
}

void forceEndEditing(QWidget* window) {
    if (endEditing(window))
        return;
    QWidget* editor = editingWidget(window);
    if (editor && !closeCellEditor(editor, false))
        editor->clearFocus();
}
