#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <functional>

// The cells of the four columns of the tag copy rules.

/// The source tag's name.
class TagValueSyncSourceTagTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "TagValueSyncSourceTagTableColumn"; }
    std::string defaultIdentifier() const override { return "TagValueSyncSourceTagTableCellView"; }
    TableColumn makeTableColumn() const override;
};

/// ">".
class TagValueSyncMiddleTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "TagValueSyncMiddleTableColumn"; }
    std::string defaultIdentifier() const override { return "TagValueSyncMiddleTableCellView"; }
    TableColumn makeTableColumn() const override { return FileTextTableCellView::makeTableColumn().fixWidth(24); }
};

/// The destination tag's name.
class TagValueSyncDestTagTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "TagValueSyncDestTagTableColumn"; }
    std::string defaultIdentifier() const override { return "TagValueSyncDestTagTableCellView"; }
    TableColumn makeTableColumn() const override;
};

/// The ellipsis button of a rule: its menu deletes that rule (the object value is the row index).
class TagValueSyncMoreTableCellView : public FileMoreTableCellView {
public:
    explicit TagValueSyncMoreTableCellView(std::function<void(std::size_t row)> deletePair, QObject* parent = nullptr)
        : FileMoreTableCellView(parent)
        , deletePair_(std::move(deletePair)) {}
    std::string columnIdentifier() const override { return "TagValueSyncMoreTableColumn"; }
    std::string defaultIdentifier() const override { return "TagValueSyncMoreTableCellView"; }
    TableColumn makeTableColumn() const override { return FileMoreTableCellView::makeTableColumn().fixWidth(40); }
    void componentClicked(std::size_t position, const QModelIndex& index, QAbstractItemView* view,
                          const QPoint& globalPosition) override;
    /// Deletes the rule of the cell's row.
    void deletePairs(const QModelIndex& index) const;

private:
    std::function<void(std::size_t)> deletePair_;
};
