#pragma once

#include <QMetaType>
#include <QStyledItemDelegate>

#include <any>

Q_DECLARE_METATYPE(std::any)

/// The base of the value cells of the content tables: a delegate that draws each cell from the cell's object
/// value, which the table's model gives as a std::any under `objectValueRole`. No widget per row.
class ContentItemTableCellView : public QStyledItemDelegate {
public:
    /// The role of a cell's object value (a QVariant holding a std::any).
    static constexpr int objectValueRole = Qt::UserRole + 0x300;

    static constexpr const char* defaultIdentifier = "ContentItemTableCellView";

    /// The cell's identifier (its object name) is `identifier`: the class's default identifier.
    explicit ContentItemTableCellView(QObject* parent = nullptr, const char* identifier = defaultIdentifier);

    /// The object value of a cell; empty when the model gives none.
    static std::any objectValue(const QModelIndex& index);
    /// A model's data for an object value.
    static QVariant objectValueData(std::any objectValue);

    /// Draws nothing: subclasses draw their components.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
