/*
 * Builds the list of texts and sets it as the accessory view before the base class makes the
 * dialog.
 */
#include "Lumora/Kestrel/Views/StringsAlert.hpp"

#include <QListWidget>

QDialog* StringsAlert::makeDialog() {
    auto* list = new QListWidget;
    for (const auto& text : strings_)
        list->addItem(QString::fromStdString(text));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    // At most eight rows show at once; longer lists scroll.
    const int rows = std::min<int>(static_cast<int>(strings_.size()), 8);
    // An empty list has no row to measure, so the font's height stands in.
    const int rowHeight = strings_.empty() ? list->fontMetrics().height() + 4 : list->sizeHintForRow(0);
    list->setFixedHeight(std::max(rows, 1) * rowHeight + 2 * list->frameWidth() + 4);
    setAccessoryView(list);
    return Alert::makeDialog();
}
