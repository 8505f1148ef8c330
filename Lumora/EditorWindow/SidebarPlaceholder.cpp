/*
 * Builds the label from the text TL gives for the key; it has no parent, so the caller must give
 * it one or delete it.
 */
#include "Lumora/EditorWindow/SidebarPlaceholder.hpp"

#include "Lumora/Shared/TL.hpp"

#include <QLabel>

QLabel* makeSidebarPlaceholder(const std::string& textKey) {
    auto* placeholder = new QLabel(QString::fromStdString(TL(textKey)));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setWordWrap(true);
    placeholder->setForegroundRole(QPalette::PlaceholderText);
    return placeholder;
}
