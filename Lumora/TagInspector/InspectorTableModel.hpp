#pragma once

#include <QAbstractTableModel>

class TagComparatorSource;

/// The comparison table's model over a comparator source: one row per heading or tag row of the source, one column
/// per source column, the source's titles as headers. A heading row holds its stream's name in column 0 only and
/// can be neither selected nor clicked; a tag row holds a search value in every column. Each cell's object value
/// is under FileItemTableCellView::objectValueRole, its plain text under the display role.
class InspectorTableModel : public QAbstractTableModel {
public:
    /// Whether a row is a heading row (a Boolean, in every column).
    static constexpr int isHeadingRole = Qt::UserRole + 0x401;

    /// The source must outlive the model.
    InspectorTableModel(const TagComparatorSource& source, QObject* parent = nullptr);

    /// Everything is read anew from the source.
    void reload();
    bool isHeading(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TagComparatorSource& source_;
};
