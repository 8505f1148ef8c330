#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <cstddef>
#include <functional>

// The cells of the four columns of the profile list; the list's model gives each its object value.

/// The check mark of the first selected profile (object value: a Boolean).
class RCProfileSelectionTableCellView : public FileSelectionTableCellView {
public:
    using FileSelectionTableCellView::FileSelectionTableCellView;
    std::string columnIdentifier() const override { return "RCProfileSelectionTableColumn"; }
    std::string defaultIdentifier() const override { return "RCProfileSelectionTableCellView"; }
    TableColumn makeTableColumn() const override { return FileSelectionTableCellView::makeTableColumn().fixWidth(32); }
};

/// The profile's name, or the untitled text for a blank name (object value: the text).
class RCProfileNameTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "RCProfileNameTableColumn"; }
    std::string defaultIdentifier() const override { return "RCProfileNameTableCellView"; }
    TableColumn makeTableColumn() const override;
};

/// How many of the five values the profile sets (object value: the text).
class RCProfileCommentTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "RCProfileCommentTableColumn"; }
    std::string defaultIdentifier() const override { return "RCProfileCommentTableCellView"; }
    TableColumn makeTableColumn() const override { return FileTextTableCellView::makeTableColumn().fixWidth(110); }
    std::vector<Component> components(const QModelIndex& index) const override;
};

/// The ellipsis button of a profile: its menu deletes that profile only (object value: the row).
class RCProfileMoreTableCellView : public FileMoreTableCellView {
public:
    explicit RCProfileMoreTableCellView(std::function<void(std::size_t row)> deleteProfile, QObject* parent = nullptr)
        : FileMoreTableCellView(parent)
        , deleteProfile_(std::move(deleteProfile)) {}
    std::string columnIdentifier() const override { return "RCProfileMoreTableColumn"; }
    std::string defaultIdentifier() const override { return "RCProfileMoreTableCellView"; }
    TableColumn makeTableColumn() const override { return FileMoreTableCellView::makeTableColumn().fixWidth(40); }
    void componentClicked(std::size_t position, const QModelIndex& index, QAbstractItemView* view,
                          const QPoint& globalPosition) override;
    /// "deleteProfiles:": deletes the profile of the cell's row.
    void deleteProfiles(const QModelIndex& index) const;
    /// The menu of the cell at `index` (its owner deletes it once closed).
    QMenu* makeMenu(const QModelIndex& index, QWidget* parent);

private:
    std::function<void(std::size_t)> deleteProfile_;
};
