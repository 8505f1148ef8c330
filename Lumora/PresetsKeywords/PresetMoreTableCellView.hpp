#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <memory>

class EquatableObject;
class PresetManagerWindowController;

/// The ellipsis button of a row of the preset manager's outline: it opens the outline's menu, whose create,
/// duplicate and delete commands then act on this row's own group or preset, whatever is selected. The commands
/// work only in the preset manager's window.
class PresetMoreTableCellView : public FileMoreTableCellView {
public:
    using FileMoreTableCellView::FileMoreTableCellView;
    std::string columnIdentifier() const override { return "PresetMoreTableColumn"; }
    std::string defaultIdentifier() const override { return "PresetMoreTableCellView"; }
    TableColumn makeTableColumn() const override { return FileMoreTableCellView::makeTableColumn().fixWidth(36); }
    int height(const QVariant& objectValue) const override;

    /// The preset manager whose window holds the view; none in any other window.
    static std::shared_ptr<PresetManagerWindowController> windowController(const QAbstractItemView* view);

    bool canCreatePreset(const QModelIndex& index, const QAbstractItemView* view) const;
    bool canDuplicateItem(const QModelIndex& index, const QAbstractItemView* view) const;
    bool canDeleteItem(const QModelIndex& index, const QAbstractItemView* view) const;
    void createPreset(const QModelIndex& index, const QAbstractItemView* view);
    void duplicateItem(const QModelIndex& index, const QAbstractItemView* view);
    void deleteItem(const QModelIndex& index, const QAbstractItemView* view);

    /// Whether a command of the row's menu is enabled: the three row commands by their rules, any other as the base
    /// says.
    bool validateRowItem(ValidatedItem& item, const QModelIndex& index, const QAbstractItemView* view) const;

    /// The row's menu: a copy of the outline's menu whose commands act on the row (none without an outline menu).
    QMenu* makeRowMenu(const QModelIndex& index, QAbstractItemView* view);
    /// Opens the row's menu at the button.
    void componentClicked(std::size_t position, const QModelIndex& index, QAbstractItemView* view,
                          const QPoint& globalPosition) override;
};
