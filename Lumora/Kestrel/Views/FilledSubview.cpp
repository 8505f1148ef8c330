/*
 * Uses a single grid cell as a stack: children put in it overlap and follow the parent's size.
 * setFilledSubview empties the cell first, while the add functions keep what is there.
 */
#include "Lumora/Kestrel/Views/FilledSubview.hpp"

#include <QGridLayout>
#include <QWidget>

namespace {

// The parent's grid in which every child occupies the one cell; made on first use.
QGridLayout& stack(QWidget& parent) {
    if (auto* grid = qobject_cast<QGridLayout*>(parent.layout()))
        return *grid;
    // A widget takes no second layout while it still has one.
    delete parent.layout();
    auto* grid = new QGridLayout(&parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return *grid;
}

} // namespace

void setFilledSubview(QWidget& parent, QWidget* child) {
    QGridLayout& grid = stack(parent);
    while (QLayoutItem* item = grid.takeAt(0)) {
        // A child already shown loses only its layout item and is put back below.
        if (item->widget() != child)
            delete item->widget();
        delete item;
    }
    if (child)
        grid.addWidget(child, 0, 0);
}

void addFilledSubview(QWidget& parent, QWidget* child) {
    if (child)
        stack(parent).addWidget(child, 0, 0);
}

void addCenteredSubview(QWidget& parent, QWidget* child) {
    if (child)
        stack(parent).addWidget(child, 0, 0, Qt::AlignCenter);
}
