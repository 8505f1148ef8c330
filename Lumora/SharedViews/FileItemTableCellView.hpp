#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStyledItemDelegate>

#include <optional>
#include <string>
#include <vector>

class QAbstractItemView;
class QTableView;

/// What a table shows of a column: its identifier, header title and tool tip, and its width (0: the table's) with
/// its bounds (0: none). A column whose bounds both equal its width keeps that width; one whose bounds differ takes
/// the room the other columns leave.
struct TableColumn {
    std::string identifier;
    std::string title;
    std::string headerToolTip;
    int width = 0;
    int minWidth = 0;
    int maxWidth = 0;

    /// A column of exactly `points`.
    TableColumn& fixWidth(int points) {
        width = minWidth = maxWidth = points;
        return *this;
    }
    bool isFixedWidth() const { return width > 0 && minWidth == width && maxWidth == width; }
    bool isFlexibleWidth() const { return maxWidth > minWidth; }
};

/// The base of the cell types of every list-like table: a cell type draws the cells of one column from the
/// model's value of each cell (its object value, under `objectValueRole`), as a row of components (buttons, a
/// text, images) 12 points apart and centred vertically, with no widget per row. A type also says how its column
/// is named and made and how high its rows are; a click on a component of a cell reaches `componentClicked`.
class FileItemTableCellView : public QStyledItemDelegate {
public:
    /// The role under which a model of the family gives a cell's object value.
    static constexpr int objectValueRole = Qt::UserRole + 0x100;
    static constexpr int spacing = 12;
    /// The size of symbol images in cells.
    static constexpr int symbolSize = 20;

    /// One part of a cell.
    struct Component {
        enum class Kind { button, text, image };
        Kind kind = Kind::text;
        QIcon image;
        QString text;
        /// Whether a click on it reaches `componentClicked`.
        bool interactive = false;
        /// How a text is drawn: in this font (none: the view's), in the secondary label colour, cut where.
        std::optional<QFont> font;
        bool secondary = false;
        Qt::TextElideMode elideMode = Qt::ElideRight;

        static Component button(QIcon image, bool interactive) {
            Component made;
            made.kind = Kind::button;
            made.image = std::move(image);
            made.interactive = interactive;
            return made;
        }
        static Component label(QString text) {
            Component made;
            made.text = std::move(text);
            return made;
        }
        static Component picture(QIcon image) {
            Component made;
            made.kind = Kind::image;
            made.image = std::move(image);
            return made;
        }
    };

    explicit FileItemTableCellView(QObject* parent = nullptr);

    /// "FileItemTableColumn"; subclasses give their own.
    virtual std::string columnIdentifier() const;
    /// "FileItemTableCellView"; subclasses give their own.
    virtual std::string defaultIdentifier() const;
    /// A column with the type's identifier, an empty title and an empty header tool tip.
    virtual TableColumn makeTableColumn() const;
    /// The height of a row showing `objectValue`: 42.
    virtual int height(const QVariant& objectValue) const;

    /// The object value of a cell.
    static QVariant objectValue(const QModelIndex& index);
    /// What the cell of `index` shows; nothing in the base.
    virtual std::vector<Component> components(const QModelIndex& index) const;
    /// A click on the component at `position` of the cell of `index`, at `globalPosition`.
    virtual void componentClicked(std::size_t position, const QModelIndex& index, QAbstractItemView* view,
                                  const QPoint& globalPosition);
    /// Whether a menu item or button the cell type sends is enabled: none in the base.
    virtual bool validateUserInterfaceItem(ValidatedItem& item) const;

    /// Where the components sit in a cell: left to right, the texts sharing the room the others leave.
    virtual std::vector<QRect> componentRects(const std::vector<Component>& components, const QRect& cell,
                                              const QStyleOptionViewItem& option) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

/// A selection mark: "checkmark.circle" when the object value is the Boolean true, else "circle".
class FileSelectionTableCellView : public FileItemTableCellView {
public:
    using FileItemTableCellView::FileItemTableCellView;
    std::string columnIdentifier() const override { return "FileSelectionTableColumn"; }
    std::string defaultIdentifier() const override { return "FileSelectionTableCellView"; }
    std::vector<Component> components(const QModelIndex& index) const override;
};

/// A text, cut at its end when it does not fit; empty when the object value is no text.
class FileTextTableCellView : public FileItemTableCellView {
public:
    using FileItemTableCellView::FileItemTableCellView;
    std::string columnIdentifier() const override { return "FileTextTableColumn"; }
    std::string defaultIdentifier() const override { return "FileTextTableCellView"; }
    std::vector<Component> components(const QModelIndex& index) const override;
};

/// The symbol named by the object value (a text), not clickable; nothing for any other value.
class FileImageTableCellView : public FileItemTableCellView {
public:
    using FileItemTableCellView::FileItemTableCellView;
    std::string columnIdentifier() const override { return "FileImageTableCellView"; }
    std::string defaultIdentifier() const override { return "FileImageTableCellView"; }
    std::vector<Component> components(const QModelIndex& index) const override;
};

/// A button with a symbol; a click performs the type's action for the cell's row, nothing in the base.
class FileButtonTableCellView : public FileItemTableCellView {
public:
    using FileItemTableCellView::FileItemTableCellView;
    std::string columnIdentifier() const override { return "FileButtonTableColumn"; }
    std::string defaultIdentifier() const override { return "FileButtonTableCellView"; }
    std::vector<Component> components(const QModelIndex& index) const override;
    void componentClicked(std::size_t position, const QModelIndex& index, QAbstractItemView* view,
                          const QPoint& globalPosition) override;

    /// The symbol of every button of the column (none: no image).
    void setSymbolImage(const std::string& name);
    /// The symbol of the button of one cell; the column's in the base.
    virtual QIcon symbolImage(const QModelIndex& index) const;
    virtual void performAction(const QModelIndex& index);

private:
    QIcon image_;
};

/// A button with "ellipsis" that opens the menu of the table it sits in (a right-click table or outline), as a
/// context menu at the click; nothing when the table has no menu.
class FileMoreTableCellView : public FileItemTableCellView {
public:
    using FileItemTableCellView::FileItemTableCellView;
    std::string columnIdentifier() const override { return "FileMoreTableColumn"; }
    std::string defaultIdentifier() const override { return "FileMoreTableCellView"; }
    std::vector<Component> components(const QModelIndex& index) const override;
    void componentClicked(std::size_t position, const QModelIndex& index, QAbstractItemView* view,
                          const QPoint& globalPosition) override;
};
