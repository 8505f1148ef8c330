/*
 * Mirrors the keyword store as a one-column Qt tree. The model keeps its own `Node` tree instead
 * of reading the store's lists directly, because those already hold an insertion when it is
 * announced, while Qt wants rows to change between its begin and end calls. Each valid index
 * points at its `Node`; the root carries no keyword and has the invalid index. The manager's
 * announcements change the top rows and a node's change the rows below it, by the announced
 * positions or by a reload.
 */
#include "Lumora/ValueEditors/KeywordTreeModel.hpp"

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <QItemSelectionModel>

#include <functional>

// One shown row, which owns the nodes below it. Held by `unique_ptr`, a node keeps its address
// when siblings are inserted or removed, so the pointer inside a Qt index holds until the node
// itself goes.
struct KeywordTreeModel::Node {
    KeywordItem::Pointer item;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    Node(KeywordItem::Pointer item_, Node* parent_)
        : item(std::move(item_))
        , parent(parent_) {
        // A node can never hold itself, so the tree is finite.
        if (item)
            for (const auto& child : item->children())
                children.push_back(std::make_unique<Node>(child, this));
    }

    // Found by search, as a stored position would go stale whenever an earlier sibling is inserted
    // or removed. The root has no parent and answers 0.
    int row() const {
        if (!parent)
            return 0;
        for (std::size_t position = 0; position < parent->children.size(); ++position)
            if (parent->children[position].get() == this)
                return static_cast<int>(position);
        return 0;
    }
};

namespace {

/// The contiguous runs of a set, as (first, count), ascending.
std::vector<std::pair<int, int>> runs(const platform::IndexSet& positions) {
    std::vector<std::pair<int, int>> found;
    for (const auto position : positions) {
        const int at = static_cast<int>(position);
        // With 1, 2 and 5, the 2 equals 1 + 1 and lengthens the first run; 5 is not 1 + 2, so the
        // result is (1, 2), (5, 1).
        if (!found.empty() && found.back().first + found.back().second == at)
            ++found.back().second;
        else
            found.emplace_back(at, 1);
    }
    return found;
}

} // namespace

KeywordTreeModel::KeywordTreeModel(const KeywordManager& manager, QObject* parent)
    : QAbstractItemModel(parent)
    , manager_(manager)
    , root_(std::make_unique<Node>(nullptr, nullptr)) {
    for (const auto& item : manager_.items())
        root_->children.push_back(std::make_unique<Node>(item, root_.get()));
}

KeywordTreeModel::~KeywordTreeModel() = default;

KeywordTreeModel::Node* KeywordTreeModel::node(const QModelIndex& index) const {
    // An invalid index means the top level in Qt, hence the root; an index of another model is
    // never cast, since its pointer is no `Node`.
    return index.isValid() && index.model() == this ? static_cast<Node*>(index.internalPointer()) : root_.get();
}

QModelIndex KeywordTreeModel::indexOf(const Node& shown) const {
    return &shown == root_.get() ? QModelIndex() : createIndex(shown.row(), 0, const_cast<Node*>(&shown));
}

KeywordItem::Pointer KeywordTreeModel::keywordItem(const QModelIndex& index) const {
    return index.isValid() && index.model() == this ? node(index)->item : nullptr;
}

std::vector<std::string> KeywordTreeModel::selectedNames(const QTreeView& view) const {
    std::vector<std::string> names;
    const QItemSelectionModel* selection = view.selectionModel();
    if (!selection || view.model() != this)
        return names;
    // `indexBelow` walks the rows as the view lays them out, which gives the row order and passes
    // over keywords under a collapsed node. An empty tree starts with an invalid index and gives
    // no names.
    for (QModelIndex row = index(0, 0); row.isValid(); row = view.indexBelow(row))
        if (selection->isSelected(row))
            if (const auto item = keywordItem(row); item && !item->isHeader())
                names.push_back(item->name());
    return names;
}

QModelIndex KeywordTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const Node* above = node(parent);
    if (column < 0 || column >= columnCount(parent) || row < 0 ||
        static_cast<std::size_t>(row) >= above->children.size())
        return {};
    return createIndex(row, column, above->children[static_cast<std::size_t>(row)].get());
}

QModelIndex KeywordTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    // A top node's parent is the root, which `indexOf` turns into the invalid index Qt expects.
    const Node* above = node(child)->parent;
    return above ? indexOf(*above) : QModelIndex();
}

int KeywordTreeModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only the first column has children.
    return parent.column() > 0 ? 0 : static_cast<int>(node(parent)->children.size());
}

int KeywordTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant KeywordTreeModel::data(const QModelIndex& index, int role) const {
    const auto item = keywordItem(index);
    if (!item)
        return {};
    // The cell view reads the node itself through this role, not the display text.
    if (role == FileItemTableCellView::objectValueRole)
        return QVariant::fromValue(item);
    if ((role == Qt::DisplayRole || role == Qt::AccessibleTextRole) && index.column() == 0)
        return QString::fromStdString(item->name());
    return {};
}

// Walks the whole tree and gathers every row that shows the item. One that is not shown gives an
// empty list, so its announcement changes nothing.
std::vector<KeywordTreeModel::Node*> KeywordTreeModel::nodesOf(const KeywordItem* item) const {
    std::vector<Node*> found;
    const std::function<void(Node&)> visit = [&](Node& shown) {
        if (shown.item.get() == item)
            found.push_back(&shown);
        for (const auto& child : shown.children)
            visit(*child);
    };
    visit(*root_);
    return found;
}

// The positions count in `items`, the list after the insertion. With A and C shown, position 1 and
// the items A, B, C, the run (1, 1) puts B at row 1. Runs go in ascending order, so earlier
// insertions have already moved the later rows into place.
void KeywordTreeModel::insertRows(Node& parent, const platform::IndexSet& positions, const KeywordItem::Items& items) {
    for (const auto& [first, count] : runs(positions)) {
        // A run that starts past the shown rows or ends past the new list means the two are out of
        // step; the children are then rebuilt from `items`.
        if (first > static_cast<int>(parent.children.size()) || first + count > static_cast<int>(items.size()))
            return reloadChildren(parent, items);
        beginInsertRows(indexOf(parent), first, first + count - 1);
        for (int position = first; position < first + count; ++position)
            parent.children.insert(parent.children.begin() + position,
                                   std::make_unique<Node>(items[static_cast<std::size_t>(position)], &parent));
        endInsertRows();
    }
}

void KeywordTreeModel::removeRows(Node& parent, const platform::IndexSet& positions) {
    const auto found = runs(positions);
    // From the last run, so that the positions before the removal still hold.
    for (auto run = found.rbegin(); run != found.rend(); ++run) {
        const auto [first, count] = *run;
        // A run reaching past the shown rows is left out, as erasing beyond the end is undefined.
        if (first + count > static_cast<int>(parent.children.size()))
            continue;
        beginRemoveRows(indexOf(parent), first, first + count - 1);
        parent.children.erase(parent.children.begin() + first, parent.children.begin() + first + count);
        endRemoveRows();
    }
}

void KeywordTreeModel::reloadChildren(Node& parent, const KeywordItem::Items& items) {
    // Qt needs at least one row in a begin call: with no children the last row would be -1, before
    // the first. Both steps are therefore skipped when they have nothing to do.
    if (!parent.children.empty()) {
        beginRemoveRows(indexOf(parent), 0, static_cast<int>(parent.children.size()) - 1);
        parent.children.clear();
        endRemoveRows();
    }
    if (items.empty())
        return;
    beginInsertRows(indexOf(parent), 0, static_cast<int>(items.size()) - 1);
    for (const auto& item : items)
        parent.children.push_back(std::make_unique<Node>(item, &parent));
    endInsertRows();
}

void KeywordTreeModel::managerDidChangeItems(const platform::Notification& note) {
    const auto edition = KeywordManager::itemEdition(note);
    if (edition) {
        if (const auto* insert = std::get_if<KeywordManager::ItemEdition::InsertItems>(&edition->value))
            return insertRows(*root_, insert->indexes, manager_.items());
        if (const auto* remove = std::get_if<KeywordManager::ItemEdition::RemoveItems>(&edition->value))
            return removeRows(*root_, remove->indexes);
        // This edition touches no rows, and a reset would make views drop their selection and
        // expanded rows for nothing.
        if (std::holds_alternative<KeywordManager::ItemEdition::ReloadSelection>(edition->value))
            return;
    }
    // Any other edition, or a note without one, rebuilds the tree. The old nodes are destroyed
    // between the begin and end calls, and indexes taken before are no longer valid.
    beginResetModel();
    root_ = std::make_unique<Node>(nullptr, nullptr);
    for (const auto& item : manager_.items())
        root_->children.push_back(std::make_unique<Node>(item, root_.get()));
    endResetModel();
}

void KeywordTreeModel::itemDidChangeChildren(const platform::Notification& note) {
    const auto* sender = static_cast<const KeywordItem*>(note.sender);
    const auto edition = KeywordItem::childrenEdition(note);
    for (Node* shown : nodesOf(sender)) {
        const auto& items = shown->item->children();
        if (edition) {
            if (const auto* insert = std::get_if<KeywordItem::ChildrenEdition::InsertChildren>(&edition->value)) {
                insertRows(*shown, insert->indexes, items);
                continue;
            }
            if (const auto* remove = std::get_if<KeywordItem::ChildrenEdition::RemoveChildren>(&edition->value)) {
                removeRows(*shown, remove->indexes);
                continue;
            }
        }
        // Reached when the note carries no edition or one that is neither an insertion nor a
        // removal.
        reloadChildren(*shown, items);
    }
}

void KeywordTreeModel::itemDidChangeInfo(const platform::Notification& note) {
    for (Node* shown : nodesOf(static_cast<const KeywordItem*>(note.sender))) {
        const QModelIndex index = indexOf(*shown);
        // The node holds the item itself and `data` reads the name when asked, so nothing is
        // copied here; views only need telling to read the row again.
        emit dataChanged(index, index.siblingAtColumn(columnCount(index.parent()) - 1));
    }
}
