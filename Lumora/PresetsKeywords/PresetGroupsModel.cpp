/*
 * Mirrors the preset store as a tree of two levels, with its own copy of the group and preset
 * lists so that a change of rows can be announced between begin and end calls. An index with a
 * null internal pointer is a group row; in a preset row the pointer is the node of the group above
 * it. The change handlers read the new lists from the store, so the store must already hold them
 * when a note is handed in. They follow the positions a note names run by run, and replace the
 * rows where that can't be done.
 */
#include "Lumora/PresetsKeywords/PresetGroupsModel.hpp"

#include <algorithm>

namespace {

// The runs of consecutive positions of a set, from the last: removing or inserting them in this order keeps the
// earlier positions valid.
std::vector<std::pair<int, int>> runs(const platform::IndexSet& positions) {
    // Relies on the set being walked in ascending order: {1, 2, 5} gives (1, 2) and (5, 5), both
    // ends included. Insertions use the runs as returned; removals reverse them first.
    std::vector<std::pair<int, int>> found;
    for (const std::size_t position : positions) {
        const int at = static_cast<int>(position);
        if (!found.empty() && found.back().second + 1 == at)
            found.back().second = at;
        else
            found.emplace_back(at, at);
    }
    return found;
}

} // namespace

PresetGroupsModel::PresetGroupsModel(const PresetManager& manager, Source source, QObject* parent)
    : OutlineDraggingModel<QAbstractItemModel>(std::move(source), parent)
    , manager_(manager) {
    // The node takes its own copy of the preset list, so the rows stay as last announced until a
    // note arrives, even when the store has already changed.
    for (const auto& group : manager_.groups())
        groups_.push_back(std::make_unique<GroupNode>(GroupNode{group, group->presets()}));
}

PresetGroupsModel::~PresetGroupsModel() = default;

// For a group row this is its own node, for a preset row the node of the group it is under;
// callers tell the two apart by the internal pointer. Null for an invalid index, an index of
// another model, or a group row past the end.
PresetGroupsModel::GroupNode* PresetGroupsModel::node(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return nullptr;
    if (auto* parent = static_cast<GroupNode*>(index.internalPointer()))
        return parent;
    return index.row() < static_cast<int>(groups_.size()) ? groups_[static_cast<std::size_t>(index.row())].get()
                                                          : nullptr;
}

std::shared_ptr<EquatableObject> PresetGroupsModel::item(const QModelIndex& index) const {
    GroupNode* group = node(index);
    if (!group)
        return nullptr;
    if (!index.internalPointer())
        return group->group;
    const auto row = static_cast<std::size_t>(index.row());
    return row < group->presets.size() ? group->presets[row] : nullptr;
}

QModelIndex PresetGroupsModel::indexOf(const EquatableObject* item) const {
    for (std::size_t row = 0; row < groups_.size(); ++row) {
        GroupNode& group = *groups_[row];
        if (group.group.get() == item)
            return createIndex(static_cast<int>(row), 0, nullptr);
        for (std::size_t child = 0; child < group.presets.size(); ++child)
            if (group.presets[child].get() == item)
                return createIndex(static_cast<int>(child), 0, &group);
    }
    return {};
}

void PresetGroupsModel::reloadAll() {
    // A reset makes the views drop their selection and expansion, so the owner has to restore both
    // afterwards.
    beginResetModel();
    groups_.clear();
    for (const auto& group : manager_.groups())
        groups_.push_back(std::make_unique<GroupNode>(GroupNode{group, group->presets()}));
    endResetModel();
}

void PresetGroupsModel::managerDidChangeGroups(const platform::Notification& note) {
    const auto edition = PresetManager::groupEdition(note);
    if (!edition)
        return reloadAll();
    // Inserted positions count in the finished list, so the runs go in from the first. With A, B
    // shown and X, A, Y, B in the store, {0, 2} puts X at 0 and then Y at 2, each in its final
    // place.
    if (const auto* insert = std::get_if<PresetManager::GroupEdition::InsertGroups>(&edition->value)) {
        const auto& groups = manager_.groups();
        for (const auto& [first, last] : runs(insert->indexes)) {
            // A run past the end of the store's list, or one that would leave a gap in the mirror,
            // can't be followed, so everything is copied anew. The loop must end here: the new
            // copy already holds the runs still to come.
            if (static_cast<std::size_t>(last) >= groups.size() || static_cast<std::size_t>(first) > groups_.size())
                return reloadAll();
            beginInsertRows({}, first, last);
            for (int row = first; row <= last; ++row) {
                const auto& group = groups[static_cast<std::size_t>(row)];
                groups_.insert(groups_.begin() + row, std::make_unique<GroupNode>(GroupNode{group, group->presets()}));
            }
            endInsertRows();
        }
    } else if (const auto* remove = std::get_if<PresetManager::GroupEdition::RemoveGroups>(&edition->value)) {
        // Removed positions count in the list as it was before, so the last run goes first: for
        // {1, 2, 5}, taking out 5 leaves 1 and 2 where they were.
        auto found = runs(remove->indexes);
        std::reverse(found.begin(), found.end());
        for (const auto& [first, last] : found) {
            if (static_cast<std::size_t>(last) >= groups_.size())
                return reloadAll();
            beginRemoveRows({}, first, last);
            groups_.erase(groups_.begin() + first, groups_.begin() + last + 1);
            endRemoveRows();
        }
    } else if (std::holds_alternative<PresetManager::GroupEdition::ReloadGroups>(edition->value)) {
        // Other kinds of edition, such as a change of selection, leave the rows as they are.
        reloadAll();
    }
}

void PresetGroupsModel::groupDidChangePresets(const platform::Notification& note) {
    const auto edition = PresetGroup::presetGroupEdition(note);
    for (std::size_t row = 0; row < groups_.size(); ++row) {
        GroupNode& group = *groups_[row];
        if (group.group.get() != note.sender)
            continue;
        const QModelIndex parent = createIndex(static_cast<int>(row), 0, nullptr);
        const auto presets = group.group->presets();
        // When the note carries no edition, both pointers are null and the group's presets are
        // replaced as a whole below.
        const auto* insert =
            edition ? std::get_if<PresetGroup::PresetEdition::InsertPresets>(&edition->value) : nullptr;
        const auto* remove =
            edition ? std::get_if<PresetGroup::PresetEdition::RemovePresets>(&edition->value) : nullptr;
        // The last position of the set is its largest, so testing it covers the others. An empty
        // set passes and changes nothing.
        if (insert && (insert->indexes.empty() || *insert->indexes.rbegin() < presets.size())) {
            for (const auto& [first, last] : runs(insert->indexes)) {
                beginInsertRows(parent, first, last);
                for (int at = first; at <= last; ++at)
                    group.presets.insert(group.presets.begin() + at, presets[static_cast<std::size_t>(at)]);
                endInsertRows();
            }
        } else if (remove && (remove->indexes.empty() || *remove->indexes.rbegin() < group.presets.size())) {
            auto found = runs(remove->indexes);
            std::reverse(found.begin(), found.end());
            for (const auto& [first, last] : found) {
                beginRemoveRows(parent, first, last);
                group.presets.erase(group.presets.begin() + first, group.presets.begin() + last + 1);
                endRemoveRows();
            }
        } else {
            // Replaces this group's children without a reset, which leaves the other groups' rows
            // alone. Empty lists are skipped because the begin calls need a last row that isn't
            // before the first, and no presets would give 0 to -1.
            if (!group.presets.empty()) {
                beginRemoveRows(parent, 0, static_cast<int>(group.presets.size()) - 1);
                group.presets.clear();
                endRemoveRows();
            }
            if (!presets.empty()) {
                beginInsertRows(parent, 0, static_cast<int>(presets.size()) - 1);
                group.presets = presets;
                endInsertRows();
            }
        }
    }
}

void PresetGroupsModel::itemDidChange(const platform::Notification& note) {
    // The redraw spans the row up to the last column, since the name and the entry count are drawn
    // in different cells.
    const int lastColumn = columnCount() - 1;
    for (std::size_t row = 0; row < groups_.size(); ++row) {
        GroupNode& group = *groups_[row];
        if (group.group.get() == note.sender) {
            const QModelIndex shown = createIndex(static_cast<int>(row), 0, nullptr);
            emit dataChanged(shown, shown.siblingAtColumn(lastColumn));
        }
        for (std::size_t child = 0; child < group.presets.size(); ++child)
            if (group.presets[child].get() == note.sender) {
                const QModelIndex shown = createIndex(static_cast<int>(child), 0, &group);
                emit dataChanged(shown, shown.siblingAtColumn(lastColumn));
            }
    }
}

QModelIndex PresetGroupsModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    if (!parent.isValid())
        return row < static_cast<int>(groups_.size()) ? createIndex(row, column, nullptr) : QModelIndex();
    // A preset has no children. Without this test node() would give the preset's group, and the
    // preset would seem to hold its own siblings.
    if (parent.internalPointer())
        return {};
    GroupNode* group = node(parent);
    if (!group || row >= static_cast<int>(group->presets.size()))
        return {};
    return createIndex(row, column, group);
}

QModelIndex PresetGroupsModel::parent(const QModelIndex& child) const {
    const auto* group = static_cast<const GroupNode*>(child.isValid() ? child.internalPointer() : nullptr);
    if (!group)
        return {};
    // The pointer is compared with the nodes, not followed. Nodes are held by unique_ptr, so their
    // addresses, and with them the pointers in preset indexes, stay the same when groups are
    // inserted or removed around them.
    for (std::size_t row = 0; row < groups_.size(); ++row)
        if (groups_[row].get() == group)
            return createIndex(static_cast<int>(row), 0, nullptr);
    return {};
}

int PresetGroupsModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(groups_.size());
    // Children hang under column 0 alone, as is usual for Qt's tree models, so the other cells of
    // a group row report none.
    if (parent.column() != 0 || parent.internalPointer())
        return 0;
    const GroupNode* group = node(parent);
    return group ? static_cast<int>(group->presets.size()) : 0;
}

bool PresetGroupsModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant PresetGroupsModel::data(const QModelIndex& index, int role) const {
    // Cells get the object itself and draw from it; the other roles, display text included, stay
    // empty.
    if (role != FileItemTableCellView::objectValueRole)
        return {};
    const auto shown = item(index);
    return shown ? QVariant::fromValue(shown) : QVariant();
}

Qt::ItemFlags PresetGroupsModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the top level, so this flag is what lets a group be dropped
    // between groups or below the last row.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
