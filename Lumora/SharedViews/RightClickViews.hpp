#pragma once

#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTableView>
#include <QTreeView>

#include <memory>
#include <utility>

/// What a right-click table or outline asks its delegate: whether a right click on an item is taken, and to
/// prepare the menu for the clicked item just before it opens.
class RightClickTableViewDelegate {
public:
    virtual ~RightClickTableViewDelegate() = default;
    virtual bool canRightClickAt(QAbstractItemView& view, const QModelIndex& index) = 0;
    virtual void willShowMenu(QAbstractItemView& view, QMenu& menu) = 0;
};

/// A table or outline whose delegate decides per item whether a right click is taken, and that selects the
/// clicked item before its menu opens. A refused right click does nothing at all (no menu, no selection change,
/// no focus); one below the last item opens the menu and leaves the selection alone; one on an item outside the
/// selection selects that item only; one inside a selection keeps it.
template <class Base> class RightClickView : public Base {
public:
    /// The view takes the focus from its own presses only (Qt would give it on any press, the refused ones too).
    template <class... Arguments>
    explicit RightClickView(Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...) {
        this->setFocusPolicy(Qt::TabFocus);
    }

    std::weak_ptr<RightClickTableViewDelegate> rightClickDelegate;
    /// The view's context menu (the view does not own it).
    QPointer<QMenu> menu;

    /// Whether a right click at `point` (in the viewport) is taken.
    bool canRightClick(const QPoint& point) {
        const QModelIndex index = this->indexAt(point);
        const auto delegate = rightClickDelegate.lock();
        return !delegate || !index.isValid() || delegate->canRightClickAt(*this, index);
    }

    /// The menu for an item (an invalid one: below the items), with the clicked item selected; none without a menu.
    QMenu* menuFor(const QModelIndex& index) {
        if (index.isValid() && this->selectionModel() && !this->selectionModel()->isSelected(index)) {
            this->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            this->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        }
        QMenu* shown = menu.data();
        if (!shown)
            return nullptr;
        if (const auto delegate = rightClickDelegate.lock())
            delegate->willShowMenu(*this, *shown);
        return shown;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::RightButton) {
            this->setFocus(Qt::MouseFocusReason);
            Base::mousePressEvent(event);
            return;
        }
        event->accept();
        if (canRightClick(event->position().toPoint()))
            this->setFocus(Qt::MouseFocusReason);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton)
            event->accept();
        else
            Base::mouseReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        event->accept();
        const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
        if (byMouse && !canRightClick(event->pos()))
            return;
        const QModelIndex index = byMouse ? this->indexAt(event->pos()) : this->currentIndex();
        if (QMenu* shown = menuFor(index))
            shown->popup(event->globalPos());
    }
};

class RightClickTableView : public RightClickView<QTableView> {
public:
    using RightClickView<QTableView>::RightClickView;
};

class RightClickOutlineView : public RightClickView<QTreeView> {
public:
    using RightClickView<QTreeView>::RightClickView;
};

/// The context menu of a right-click table or outline for an item, made ready as for a right click on it; none
/// for another view or one without a menu.
inline QMenu* contextMenuFor(QAbstractItemView& view, const QModelIndex& index) {
    if (auto* table = dynamic_cast<RightClickTableView*>(&view))
        return table->menuFor(index);
    if (auto* outline = dynamic_cast<RightClickOutlineView*>(&view))
        return outline->menuFor(index);
    return nullptr;
}
