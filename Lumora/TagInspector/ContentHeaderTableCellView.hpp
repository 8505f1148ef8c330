#pragma once

#include <QMenu>
#include <QPointer>
#include <QStyledItemDelegate>

#include <optional>

class QAbstractItemView;

/// The cell of a section header row of the content tables: the header text in bold at the bottom of the row, and
/// at its end, when an additional menu is set, a borderless pull-down button opening that menu. The text is the
/// cell's object value when it is a string.
class ContentHeaderTableCellView : public QStyledItemDelegate {
public:
    static constexpr const char* defaultIdentifier = "ContentHeaderTableCellView";
    static constexpr int rowMarginX = 0;
    static constexpr qreal headerFontSize = 14;
    /// The height of the text and button line, its gap to the bottom, and the gap between text and button.
    static constexpr int stackHeight = 18;
    static constexpr int bottomMargin = 6;
    static constexpr int stackSpacing = 12;

    /// Where the parts of a cell go.
    struct Layout {
        QRect text;
        /// None without an additional menu.
        std::optional<QRect> moreButton;
    };

    explicit ContentHeaderTableCellView(QObject* parent = nullptr);

    /// The header text of an object value: the string it holds, else "".
    static QString headerText(const QModelIndex& index);

    QMenu* additionalMenu() const { return additionalMenu_; }
    /// The pull-down menu of every header cell: its first item titles the button, the others are listed. Setting
    /// it redraws the cells.
    void setAdditionalMenu(QMenu* menu);

    Layout layout(const QRect& cell) const;

    /// Opens the additional menu under the button of the cell at `cell` (viewport coordinates of `view`).
    void showAdditionalMenu(QAbstractItemView& view, const QRect& cell) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// A click on the button opens the additional menu (and selects nothing).
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QPointer<QMenu> additionalMenu_;
};
