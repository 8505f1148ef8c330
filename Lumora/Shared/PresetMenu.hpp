#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"

#include <QMenu>

#include <memory>
#include <vector>

/// A menu that lists the user's presets; choosing one sends `applyPresetAction` to `applyPresetTarget`. The items
/// of `bottomItems` follow the presets. The preset menus give the real one (see MenuSources).
class PresetMenu : public QMenu {
public:
    using QMenu::QMenu;

    /// Items shown after the presets; the menu takes them over.
    std::vector<QAction*> bottomItems;
    std::weak_ptr<Responder> applyPresetTarget;
    Selector applyPresetAction;

    /// Rebuilds the preset items, then adds `bottomItems`.
    virtual void reloadPresetItems() = 0;
};
