#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Shared/PresetMenu.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The menu of every stored preset: `topItems`, the presets of the shared preset manager (under one submenu per
/// group, or in one flat list, as the "GeneralUserChoicePresetGroups" setting says), `bottomItems`, a separator
/// between the parts that are there, and `emptyItems` when nothing else is. A preset item's tag (its data) is the
/// preset's position in `presetItems()`; group items have tag -1. Choosing a preset sends `applyPresetAction` to
/// `applyPresetTarget` (to the responder chain without one) with the item as sender; the handler reads the preset
/// back with `presetItem(sender)`. The menu rebuilds itself on every change of the presets and of that setting.
class PresetPopUpMenu : public PresetMenu {
public:
    explicit PresetPopUpMenu(const QString& title = {}, QWidget* parent = nullptr);

    /// Makes the shell's preset menus (the main menu's Presets menu, the presets toolbar pull-down) of this kind.
    static void installAsPresetMenuSource();

    /// Items placed before the presets (the menu does not own them).
    std::optional<std::vector<QAction*>> topItems;
    /// Items shown only when the menu would otherwise be empty (the menu does not own them).
    std::optional<std::vector<QAction*>> emptyItems;
    /// Runs at the end of each rebuild.
    std::function<void()> reloadCompletion;

    /// The presets listed, in menu order; a preset in two groups is there twice.
    const std::vector<std::shared_ptr<PresetItem>>& presetItems() const { return presetItems_; }
    /// Rebuilds the menu from the fixed items and the presets; setting the fixed items, target or action does not.
    void reloadPresetItems() override;
    /// The preset at that position of `presetItems()`; none outside the list.
    std::shared_ptr<PresetItem> presetItem(int tag) const;
    /// The preset a preset item stands for, read at the item's tag from its menu, or from the menu above the group
    /// submenu that holds it; none for any other sender (fixed items and group items included).
    static std::shared_ptr<PresetItem> presetItem(const QObject* sender);
    /// The menu whose rebuild made this preset item (for an item of a group submenu, the menu above it); none for
    /// any other sender.
    static const PresetPopUpMenu* presetMenu(const QObject* sender);
    /// An action that does nothing, for items that must show disabled.
    void disabledMenuAction() {}

private:
    void addSeparatorIfNeeded();
    void addPresetItems();
    void addEmptyItemsIfNeeded();
    /// A preset item as made: it keeps the target and action of the rebuild that made it.
    struct PresetChoice {
        QAction* item;
        std::weak_ptr<Responder> target;
        Selector action;
    };
    void addPresetItem(const std::shared_ptr<PresetItem>& preset, QMenu& holder, const std::string& untitled);
    static bool canApply(const PresetChoice& choice);
    static void applyPreset(const PresetChoice& choice);
    void validatePresetItems() const;

    std::vector<std::shared_ptr<PresetItem>> presetItems_;
    std::vector<PresetChoice> choices_;
    /// The items and submenus the menu made, released at each rebuild.
    std::vector<QObject*> ownItems_;
    MultiNoteSubscriber presetDidChangeDataSubscriber_;
    NoteSubscriber userSettingsDidSetKeySubscriber_;
};
