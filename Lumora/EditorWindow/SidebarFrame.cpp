/*
 * Builds a sidebar's widgets as one outer column, with the placeholder above the edition view, and
 * keeps plain pointers to them.
 */
#include "Lumora/EditorWindow/SidebarFrame.hpp"

#include "Lumora/Shared/TL.hpp"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The view has no parent, so the user of the frame must give it one or delete it; the other
// widgets go with it. The edition column is built on editionView and must stay declared after it.
SidebarFrame::SidebarFrame(const std::string& objectName, int minimumWidth, const std::string& placeholderKey)
    : view(new QWidget)
    , placeholderView(new QLabel(QString::fromStdString(TL(placeholderKey))))
    , editionView(new QWidget)
    , edition(new QVBoxLayout(editionView)) {
    view->setObjectName(QString::fromStdString(objectName));
    view->setMinimumWidth(minimumWidth);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(12, 12, 12, 12);
    placeholderView->setAlignment(Qt::AlignCenter);
    placeholderView->setWordWrap(true);
    placeholderView->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(placeholderView, 1);
    edition->setContentsMargins(0, 0, 0, 0);
    // Equal stretch lets whichever of the two is shown alone fill the column.
    layout->addWidget(editionView, 1);
}
