#pragma once

#include "Lumora/TagInspector/ContentItemTableCellView.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

#include <QRectF>

#include <optional>

class ContentNotesPopover;

/// The cell of a value row of the content tables: the label column (an information button when the value has
/// notes, then the title and subtitle) and the value column beside it, drawn from the cell's ContentValue.
/// Its class operations give the rows' heights without making cells.
class ContentValueTableCellView : public ContentItemTableCellView {
public:
    static constexpr const char* defaultIdentifier = "ContentValueTableCellView";
    /// Gap between the cell's edges and its columns.
    static constexpr int rowMarginX = 6;
    /// Gap between the label column and the value column.
    static constexpr int fieldsMarginX = 6;
    /// Gap above and below the content.
    static constexpr int rowMarginY = 12;
    /// Maximal width of the label column.
    static constexpr int labelWidth = 220;
    /// The least height of a row.
    static constexpr int minimalHeight = 41;
    /// The information button's side, and the gap between it and the label.
    static constexpr int notesButtonSize = 16;
    static constexpr int labelSpacing = 8;

    /// Where the parts of a cell go.
    struct Layout {
        /// None when the value has no notes.
        std::optional<QRectF> notesButton;
        QRectF label;
        QRectF value;
    };

    explicit ContentValueTableCellView(QObject* parent = nullptr);

    /// The content value of an object value; none when it holds anything else.
    static std::optional<ContentValue> contentValue(const std::any& objectValue);
    /// The parts of a cell of this rectangle showing the value.
    static Layout layout(const QRectF& cell, const std::optional<ContentValue>& contentValue);

    /// The height the label column needs: its texts at the full label width plus the margins, at least 41; the
    /// width is not used. Main thread only, like the two below.
    static int labelCellHeight(qreal width, const ContentValue& value);
    /// The height the value column needs in a cell of that width, plus the margins; at least 41.
    static int valueCellHeight(qreal width, const ContentValue& value);
    /// The height of a row of that width showing the object value: the larger of the two above for a content
    /// value, 41 for anything else.
    static int cellHeight(qreal width, const std::any& objectValue);

    /// Opens the notes of the value of the cell at `index` in a popup under its information button; none (and
    /// nothing done) without notes.
    ContentNotesPopover* showNotes(const QModelIndex& index, const QStyleOptionViewItem& option) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The row's height from `cellHeight` at the width of the table's first column.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// A click on the information button opens the notes (and selects nothing).
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
