/*
 * Draws section header rows and their pull-down button straight onto the table. The geometry is
 * worked out afresh from the cell rectangle by layout, which painting, mouse handling and menu
 * placement share, so the button is hit where it is drawn. The only state is the additional menu:
 * its first action decides whether there is a button and what it shows. A press goes through
 * editorEvent to showAdditionalMenu, which lists the remaining actions.
 */
#include "Lumora/TagInspector/ContentHeaderTableCellView.hpp"

#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/TagInspector/ContentItemTableCellView.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <string>

namespace {

constexpr int buttonPadding = 4;
constexpr int buttonImageSize = 16;

QFont headerFont() {
    return systemFont(ContentHeaderTableCellView::headerFontSize, QFont::Bold);
}

// The first item of a pull-down menu, which titles its button.
QAction* titleAction(const QMenu* menu) {
    const auto actions = menu ? menu->actions() : QList<QAction*>();
    return actions.isEmpty() ? nullptr : actions.front();
}

} // namespace

ContentHeaderTableCellView::ContentHeaderTableCellView(QObject* parent)
    : QStyledItemDelegate(parent) {
    // ContentTableRowView files a cell under its object name, so the name must be set before
    // registerCell sees the delegate.
    setObjectName(QString::fromLatin1(defaultIdentifier));
}

QString ContentHeaderTableCellView::headerText(const QModelIndex& index) {
    const std::any value = ContentItemTableCellView::objectValue(index);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an empty
    // value or a QString ends up as "".
    const auto* text = std::any_cast<std::string>(&value);
    return text ? QString::fromStdString(*text) : QString();
}

void ContentHeaderTableCellView::setAdditionalMenu(QMenu* menu) {
    additionalMenu_ = menu;
    // An installed header cell is a child of the row view, itself a child of the table, so the
    // view is found two steps up. Without a view among the ancestors nothing is repainted.
    for (QObject* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (auto* view = qobject_cast<QAbstractItemView*>(ancestor)) {
            view->viewport()->update();
            break;
        }
}

ContentHeaderTableCellView::Layout ContentHeaderTableCellView::layout(const QRect& cell) const {
    // QRect's bottom() and right() name the last pixel inside, hence the + 1. A 300 × 40 cell at
    // 0,0 has bottom() 39, so the line starts at 39 + 1 - 6 - 18 = 16. An icon button is then 16 +
    // 2 * 4 = 24 wide from x = 276, and the text's right edge becomes 264.
    const QRect stack(cell.left() + rowMarginX, cell.bottom() + 1 - bottomMargin - stackHeight,
                      cell.width() - 2 * rowMarginX, stackHeight);
    Layout parts{stack, std::nullopt};
    if (const QAction* title = titleAction(additionalMenu_)) {
        const int face =
            title->icon().isNull() ? QFontMetrics(title->font()).horizontalAdvance(title->text()) : buttonImageSize;
        const int width = face + 2 * buttonPadding;
        parts.moreButton = QRect(stack.right() + 1 - width, stack.top(), width, stackHeight);
        parts.text.setRight(parts.moreButton->left() - stackSpacing);
    }
    return parts;
}

void ContentHeaderTableCellView::showAdditionalMenu(QAbstractItemView& view, const QRect& cell) const {
    const auto button = layout(cell).moreButton;
    if (!button)
        return;
    const auto actions = additionalMenu_->actions();
    if (actions.size() < 2)
        return;
    // A temporary menu takes the actions after the title. Adding actions does not transfer their
    // ownership, so its deletion on close leaves them intact; popup returns at once, so the menu
    // cannot live on the stack.
    auto* menu = new QMenu(&view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions.mid(1));
    menu->popup(view.viewport()->mapToGlobal(button->bottomLeft()));
}

void ContentHeaderTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    const Layout parts = layout(option.rect);
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(headerFont());
    painter->setPen(SystemColors::label(option.palette));
    painter->drawText(parts.text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, headerText(index));
    if (parts.moreButton) {
        // Not null here: layout gives a button only when titleAction finds an action.
        const QAction* title = titleAction(additionalMenu_);
        const QRect face = parts.moreButton->adjusted(buttonPadding, 0, -buttonPadding, 0);
        if (!title->icon().isNull()) {
            title->icon().paint(painter, face);
        } else {
            painter->setFont(title->font());
            painter->drawText(face, Qt::AlignCenter | Qt::TextSingleLine, title->text());
        }
    }
    painter->restore();
}

QSize ContentHeaderTableCellView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), stackHeight + bottomMargin};
}

bool ContentHeaderTableCellView::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                             const QModelIndex&) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const auto button = layout(option.rect).moreButton;
    auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));
    if (mouse->button() != Qt::LeftButton || !button || !view || !button->contains(mouse->position().toPoint()))
        return false;
    // The release is claimed as well but opens nothing.
    if (event->type() == QEvent::MouseButtonPress)
        showAdditionalMenu(*view, option.rect);
    return true;
}
