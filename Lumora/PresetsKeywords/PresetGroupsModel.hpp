#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Lumora/SharedViews/OutlineDraggingModel.hpp"

#include <QAbstractItemModel>

#include <memory>
#include <vector>

/// The preset manager's outline: the groups of a preset store at the top level, the presets of each group under
/// it, in the columns of its cell types; every cell's object value is the row's group or preset (as a
/// std::shared_ptr<EquatableObject>). It mirrors the store and changes its rows only when told of a change (with
/// begin and end calls); a row whose name or entries changed is redrawn. Drags and drops go to the owner's
/// callbacks. Main thread only.
class PresetGroupsModel : public OutlineDraggingModel<QAbstractItemModel> {
public:
    PresetGroupsModel(const PresetManager& manager, Source source, QObject* parent = nullptr);
    ~PresetGroupsModel() override;

    /// The group or preset of a row; none for the root.
    std::shared_ptr<EquatableObject> item(const QModelIndex& index) const;
    /// The row of a group or preset (identity); invalid when it has none.
    QModelIndex indexOf(const EquatableObject* item) const;

    /// The store's groups changed (its notification).
    void managerDidChangeGroups(const platform::Notification& note);
    /// The presets of the sending group changed.
    void groupDidChangePresets(const platform::Notification& note);
    /// The name or the entries of the sending group or preset changed: its rows are redrawn.
    void itemDidChange(const platform::Notification& note);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct GroupNode {
        std::shared_ptr<PresetGroup> group;
        PresetGroup::Presets presets;
    };

    GroupNode* node(const QModelIndex& index) const;
    void reloadAll();

    const PresetManager& manager_;
    std::vector<std::unique_ptr<GroupNode>> groups_;
};
