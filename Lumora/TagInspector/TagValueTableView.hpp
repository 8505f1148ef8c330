#pragma once

#include "Lumora/SharedViews/RightClickViews.hpp"

#include "Platform/IndexSet.hpp"

#include <functional>
#include <memory>

class QKeyEvent;
class TagValueTableModel;
struct TagValueTableContent;

/// The table view of the tag bar: a right-click table that tells whether it is handling an event of the user (a
/// click, a drag, a key), hands each key press to its owner first and leaves rows that cannot be selected
/// (headers) unselected when clicked.
class TagValueTableView : public RightClickTableView {
public:
    explicit TagValueTableView(QWidget* parent = nullptr);

    /// Called with each key press before the table's own handling; true when it took the key.
    std::function<bool(QKeyEvent&)> keyDown;
    /// Called once on the main queue's next turn after the rows' width has changed (heights follow the width).
    std::function<void()> widthDidChange;

    /// Shows the rows of a new model it owns, drawn in the tag rows' views, several selectable, without a frame;
    /// the heights follow the width. Gives the model.
    TagValueTableModel* installContentModel();
    /// Takes the values of the rows from a snapshot of the rows shown and fits their heights; false, with nothing
    /// done, for a snapshot of other rows (which needs a full reload).
    bool reloadValueRows(const std::shared_ptr<const TagValueTableContent>& content, const platform::IndexSet& rows);

    /// Whether an input event of the user is being handled now (a selection changing now is the user's).
    bool isHandlingUserEvent() const { return userEvents_ > 0; }
    /// Runs a command of the user (the Edit menu's select all, for one) as an input event of the user.
    void performAsUser(const std::function<void()>& command);
    /// Selects exactly the rows. The current row, which the arrow keys move from, stays where it was when it is
    /// selected or nothing is (`previousCurrentRow`: where it was before a reset of the model), else it becomes the
    /// first selected row; nothing scrolls.
    void selectRowsKeepingCurrent(const platform::IndexSet& rows, int previousCurrentRow);

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    TagValueTableModel* contentModel_ = nullptr;
    int userEvents_ = 0;
    int measuredWidth_ = -1;
    bool widthChangePending_ = false;
};
