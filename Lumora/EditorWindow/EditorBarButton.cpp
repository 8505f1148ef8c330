/*
 * Builds a parentless tool button, so the caller has to place it in a layout or give it a parent.
 * It shows only an icon, so the tooltip text also serves as its accessible name.
 */
#include "Lumora/EditorWindow/EditorBarButton.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QToolButton>

QToolButton* makeEditorBarButton(const char* symbol, const char* tooltipKey) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(systemOrNamed(symbol));
    button->setIconSize({18, 18});
    const QString tooltip = QString::fromStdString(TL(tooltipKey));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}
