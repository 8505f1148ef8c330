#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"

#include "Platform/IndexSet.hpp"

#include <QAbstractTableModel>

#include <memory>

/// The Qt model of a tag table view: one row per entry of the snapshot of a `TagValueTable` it last took, in one
/// column. A header row gives its section's text, a value row its row value's object value; only value rows can be
/// selected. The model takes a new snapshot only when told, so that its rows always match what the view was told.
class TagValueTableModel : public QAbstractTableModel {
public:
    /// The height of a section header row.
    static constexpr int headerHeight = 38;

    explicit TagValueTableModel(QObject* parent = nullptr);

    const std::shared_ptr<const TagValueTableContent>& content() const { return content_; }
    /// The entry at a row; none outside the entries.
    const TagValueTableEntry* entry(int row) const;

    /// Takes the snapshot with a model reset: every row may differ.
    void resetContent(std::shared_ptr<const TagValueTableContent> content);
    /// Takes a snapshot with the same rows as the current one, and tells that the rows at `rows` changed.
    void reloadRows(std::shared_ptr<const TagValueTableContent> content, const platform::IndexSet& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::shared_ptr<const TagValueTableContent> content_;
};
