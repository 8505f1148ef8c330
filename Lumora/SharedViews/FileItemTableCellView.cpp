/*
 * Draws and hit-tests list cells without a widget per cell. components turns a cell's object value
 * into parts, componentRects lays them out, paint draws them, and editorEvent finds the part under
 * a released click and hands it to componentClicked. Painting and clicking each rebuild parts and
 * rectangles from the index, so components must give the same parts for the same model data, or
 * clicks miss what is shown.
 */
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int cellMargin = 6;

// The selection marks, made once and shared.
const QIcon& checkedImage() {
    // A local static is built on the first call rather than at program start, when no application
    // object exists yet.
    static const QIcon image = systemOrNamed("checkmark.circle");
    return image;
}

const QIcon& uncheckedImage() {
    static const QIcon image = systemOrNamed("circle");
    return image;
}

const QIcon& moreImage() {
    static const QIcon image = systemOrNamed("ellipsis");
    return image;
}

using Component = FileItemTableCellView::Component;

} // namespace

FileItemTableCellView::FileItemTableCellView(QObject* parent)
    : QStyledItemDelegate(parent) {}

std::string FileItemTableCellView::columnIdentifier() const {
    return "FileItemTableColumn";
}

std::string FileItemTableCellView::defaultIdentifier() const {
    return "FileItemTableCellView";
}

TableColumn FileItemTableCellView::makeTableColumn() const {
    return TableColumn{columnIdentifier(), {}, {}, 0};
}

// FileTableRowView::install calls this with an empty value to size the rows, so an override must
// cope with an invalid QVariant.
int FileItemTableCellView::height(const QVariant&) const {
    return 42;
}

QVariant FileItemTableCellView::objectValue(const QModelIndex& index) {
    return index.data(objectValueRole);
}

std::vector<Component> FileItemTableCellView::components(const QModelIndex&) const {
    return {};
}

void FileItemTableCellView::componentClicked(std::size_t, const QModelIndex&, QAbstractItemView*, const QPoint&) {}

bool FileItemTableCellView::validateUserInterfaceItem(ValidatedItem&) const {
    return false;
}

// A cell 300 wide with a button, a text and a button has 288 inside its margins. The symbols and
// two gaps take 40 + 24, which leaves 224 for the text; the parts start at 6, 38 and 274. In a row
// 42 high the symbols sit 11 below the top.
std::vector<QRect> FileItemTableCellView::componentRects(const std::vector<Component>& components, const QRect& cell,
                                                         const QStyleOptionViewItem&) const {
    const QRect area = cell.adjusted(cellMargin, 0, -cellMargin, 0);
    int fixedWidth = 0;
    int texts = 0;
    for (const Component& component : components)
        if (component.kind == Component::Kind::text)
            ++texts;
        else
            fixedWidth += symbolSize;
    // Gaps lie only between neighbours; with no components the count would be -1, so it is held at
    // 0.
    fixedWidth += spacing * std::max<int>(0, static_cast<int>(components.size()) - 1);
    // In a narrow cell the texts shrink to 0 while symbols keep their size. The division rounds
    // down: two texts sharing 101 get 50 each.
    const int textWidth = texts ? std::max(0, area.width() - fixedWidth) / texts : 0;

    std::vector<QRect> rects;
    int x = area.left();
    for (const Component& component : components) {
        const bool text = component.kind == Component::Kind::text;
        const int width = text ? textWidth : symbolSize;
        const int height = text ? area.height() : symbolSize;
        rects.emplace_back(x, area.top() + (area.height() - height) / 2, width, height);
        x += width + spacing;
    }
    return rects;
}

QSize FileItemTableCellView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height(objectValue(index)));
}

void FileItemTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // The style draws just the panel behind the parts, such as the selection. Text and icon are
    // dropped from the copy because the components supply the content.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

    const auto parts = components(index);
    const auto rects = componentRects(parts, option.rect, option);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The view uses the same painter for the cells that follow, so font and pen must not leak out.
    painter->save();
    for (std::size_t position = 0; position < parts.size(); ++position) {
        const Component& part = parts[position];
        const QRect& rect = rects[position];
        if (part.kind == Component::Kind::text) {
            const QFont font = part.font.value_or(option.font);
            painter->setFont(font);
            // Selection wins over the secondary colour, so a secondary text is highlighted like
            // the others.
            painter->setPen(selected         ? option.palette.color(QPalette::HighlightedText)
                            : part.secondary ? SystemColors::secondaryLabel(option.palette)
                                             : option.palette.color(QPalette::Text));
            // The text is measured with the font it is drawn in; with another one the cut would
            // not match the rectangle.
            painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(font).elidedText(part.text, part.elideMode, rect.width()));
        } else {
            part.image.paint(painter, rect, Qt::AlignCenter,
                             option.state.testFlag(QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled);
        }
    }
    painter->restore();
}

bool FileItemTableCellView::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    // Presses and moves are left to the view. Returning true marks the event as used; false lets
    // the view go on with its usual handling.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const auto parts = components(index);
    const auto rects = componentRects(parts, option.rect, option);
    for (std::size_t position = 0; position < parts.size(); ++position)
        if (parts[position].interactive && rects[position].contains(mouse->position().toPoint())) {
            // This gives null when the option's widget is missing or is no item view, so
            // componentClicked must accept a null view.
            auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));
            componentClicked(position, index, view, mouse->globalPosition().toPoint());
            return true;
        }
    return false;
}

std::vector<Component> FileSelectionTableCellView::components(const QModelIndex& index) const {
    const QVariant value = objectValue(index);
    // The type is checked first because QVariant would also turn the text "true" or the number 1
    // into true.
    const bool checked = value.typeId() == QMetaType::Bool && value.toBool();
    // The mark is not interactive, so a click on it passes through to the view.
    return {Component::button(checked ? checkedImage() : uncheckedImage(), false)};
}

std::vector<Component> FileTextTableCellView::components(const QModelIndex& index) const {
    const QVariant value = objectValue(index);
    // Other types are not converted: the number 5 shows as an empty text.
    return {Component::label(value.typeId() == QMetaType::QString ? value.toString() : QString())};
}

std::vector<Component> FileImageTableCellView::components(const QModelIndex& index) const {
    const QVariant value = objectValue(index);
    // A value that is no text leaves the icon null, but the component still takes its 20 points.
    QIcon image;
    if (value.typeId() == QMetaType::QString)
        image = systemOrNamed(value.toString().toStdString());
    return {Component::picture(image)};
}

std::vector<Component> FileButtonTableCellView::components(const QModelIndex& index) const {
    // Asking symbolImage for each index lets a subclass vary the symbol from row to row.
    return {Component::button(symbolImage(index), true)};
}

void FileButtonTableCellView::componentClicked(std::size_t, const QModelIndex& index, QAbstractItemView*,
                                               const QPoint&) {
    // The position is ignored as there is one component here; a subclass that adds interactive
    // ones gets the same action for each.
    performAction(index);
}

void FileButtonTableCellView::setSymbolImage(const std::string& name) {
    // Nothing here asks for a repaint, so cells on screen change when they are next painted.
    image_ = name.empty() ? QIcon() : systemOrNamed(name);
}

QIcon FileButtonTableCellView::symbolImage(const QModelIndex&) const {
    return image_;
}

void FileButtonTableCellView::performAction(const QModelIndex&) {}

std::vector<Component> FileMoreTableCellView::components(const QModelIndex&) const {
    return {Component::button(moreImage(), true)};
}

void FileMoreTableCellView::componentClicked(std::size_t, const QModelIndex& index, QAbstractItemView* view,
                                             const QPoint& globalPosition) {
    // popup returns at once, unlike exec, so the menu must outlive this call.
    if (QMenu* menu = view ? contextMenuFor(*view, index) : nullptr)
        menu->popup(globalPosition);
}
