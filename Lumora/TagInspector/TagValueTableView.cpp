/*
 * Keeps a table's row values, heights and selection in step with content snapshots, and marks the
 * code that runs because of the user. Mouse, wheel, context menu and key press events, and
 * commands run through performAsUser, raise one shared counter while they are handled, so a
 * selection handler called from within can tell the user's changes from the program's. Call
 * installContentModel first: until then reloadValueRows refuses its snapshot. Width changes are
 * gathered and told once from the event loop.
 */
#include "Lumora/TagInspector/TagValueTableView.hpp"

#include "Corvane/Kit/Sources/TagTable/TagValueTableContent.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/TagInspector/ContentTableRowView.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Counts the user events being handled for as long as it lives.
class UserEventScope {
public:
    // A count rather than a flag, because scopes nest: a key press that runs performAsUser goes 1,
    // 2, 1, so the outer event still counts once the inner scope ends.
    explicit UserEventScope(int& count)
        : count_(count) {
        ++count_;
    }
    ~UserEventScope() { --count_; }
    UserEventScope(const UserEventScope&) = delete;
    UserEventScope& operator=(const UserEventScope&) = delete;

private:
    int& count_;
};

} // namespace

TagValueTableView::TagValueTableView(QWidget* parent)
    : RightClickTableView(parent) {}

TagValueTableModel* TagValueTableView::installContentModel() {
    contentModel_ = new TagValueTableModel(this);
    setModel(contentModel_);
    ContentTableRowView::install(*this);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    widthDidChange = [this] { noteHeightOfAllRowsChanged(*this); };
    return contentModel_;
}

bool TagValueTableView::reloadValueRows(const std::shared_ptr<const TagValueTableContent>& content,
                                        const platform::IndexSet& rows) {
    // The test compares counts: 12 entries against 11 rows give false before the model is touched.
    if (!contentModel_ || content->entries.size() != static_cast<std::size_t>(contentModel_->rowCount()))
        return false;
    contentModel_->reloadRows(content, rows);
    for (const std::size_t row : rows)
        if (row < content->entries.size())
            resizeRowToContents(static_cast<int>(row));
    return true;
}

void TagValueTableView::performAsUser(const std::function<void()>& command) {
    const UserEventScope scope(userEvents_);
    command();
}

void TagValueTableView::selectRowsKeepingCurrent(const platform::IndexSet& rows, int previousCurrentRow) {
    selectOnlyRows(*this, rows);
    const int count = model() ? model()->rowCount() : 0;
    int current = previousCurrentRow;
    // With rows 3 and 5 selected, a previous current row 4 gives way to 3, while 5 stays; a
    // negative row means there was none.
    if (!rows.empty() && (current < 0 || !rows.count(static_cast<std::size_t>(current))))
        current = static_cast<int>(*rows.begin());
    if (current < 0 || current >= count || current == currentIndex().row())
        return;
    // Moving the current index scrolls to it unless told not to.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    // NoUpdate moves the current index without altering the selection just made.
    selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
}

bool TagValueTableView::viewportEvent(QEvent* event) {
    if (!isUserInput(event->type()))
        return RightClickTableView::viewportEvent(event);
    const UserEventScope scope(userEvents_);
    return RightClickTableView::viewportEvent(event);
}

void TagValueTableView::keyPressEvent(QKeyEvent* event) {
    // Opened before keyDown runs, so a selection the handler changes also counts as the user's.
    const UserEventScope scope(userEvents_);
    if (keyDown && keyDown(*event)) {
        event->accept();
        return;
    }
    RightClickTableView::keyPressEvent(event);
}

void TagValueTableView::resizeEvent(QResizeEvent* event) {
    RightClickTableView::resizeEvent(event);
    const int width = viewport()->width();
    // A pending turn reads the width when it fires, so resizes to 300, 320 and 340 before it runs
    // give one call, at 340.
    if (width == measuredWidth_ || widthChangePending_)
        return;
    widthChangePending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the callback, so a resize that the callback sets off can schedule another
        // turn.
        widthChangePending_ = false;
        measuredWidth_ = viewport()->width();
        if (widthDidChange)
            widthDidChange();
    });
}

QItemSelectionModel::SelectionFlags TagValueTableView::selectionCommand(const QModelIndex& index,
                                                                        const QEvent* event) const {
    if (index.isValid() && !index.flags().testFlag(Qt::ItemIsSelectable))
        return QItemSelectionModel::NoUpdate;
    return RightClickTableView::selectionCommand(index, event);
}
