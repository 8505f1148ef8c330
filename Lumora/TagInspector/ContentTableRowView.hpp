#pragma once

#include <QColor>
#include <QHash>
#include <QStyledItemDelegate>

#include <optional>

class QPalette;
class QTableView;

/// The delegate of the rows of a content table: draws each row that is not a header as a rounded card (a
/// shadowed fill, outlined when selected: in the accent colour while the table has the focus), then hands the
/// row to the cell its model names. A content table has one column.
class ContentTableRowView : public QStyledItemDelegate {
public:
    static constexpr const char* defaultIdentifier = "ContentItemTableRowView";
    /// The role telling a header row (a bool; a row without it is no header).
    static constexpr int isHeaderRole = Qt::UserRole + 0x301;
    /// The role naming the cell that draws a row (its identifier, a string); a row without it has no cell.
    static constexpr int cellIdentifierRole = Qt::UserRole + 0x302;
    static constexpr qreal cardInset = 4;
    static constexpr qreal cornerRadius = 8;

    explicit ContentTableRowView(QObject* parent = nullptr);

    /// Makes `cell` draw the rows whose cell identifier is its object name; the row view takes it over.
    void registerCell(QAbstractItemDelegate* cell);
    /// The registered cell of an identifier, or none.
    QAbstractItemDelegate* cell(const QString& identifier) const;
    /// The cell drawing the row of `index`, or none.
    QAbstractItemDelegate* cellFor(const QModelIndex& index) const;

    static bool isHeader(const QModelIndex& index);
    /// Whether the rows draw as those of the table with the keyboard focus in the active window.
    static bool isEmphasized(const QStyleOptionViewItem& option);
    /// The card's fill: the unemphasized selection colour half blended into the control background for a selected
    /// row of a table without the focus, else the control background.
    static QColor cardFill(const QPalette& palette, bool selected, bool emphasized);
    /// The card's outline: for a selected row, the accent colour when emphasized, else the secondary label colour.
    static std::optional<QColor> cardOutline(const QPalette& palette, bool selected, bool emphasized);

    /// Makes `table` a content table and gives the row view (with a header cell and a value cell) as its
    /// delegate: whole rows selected, nothing edited in place, no grid, no headers, one column filling the width,
    /// smooth scrolling, the window background behind the cards. The row heights are the owner's to fit.
    static ContentTableRowView* install(QTableView& table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The model's size hint of the row when it gives one, else its cell's; 0 high without a cell.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void drawCard(QPainter& painter, const QStyleOptionViewItem& option) const;

    QHash<QString, QAbstractItemDelegate*> cells_;
};
