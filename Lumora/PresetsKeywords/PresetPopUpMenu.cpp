/*
 * Keeps a menu in step with the stored presets by tearing it down and building it again on each
 * relevant notification. A rebuild fills two lists side by side: the presets, found by an item's
 * tag, and the choices, which tie each item to its target and action. Opening the menu or a group
 * submenu refreshes the enabled states from the choices, and choosing an item runs its own choice.
 * Handlers that get only the sender find their way back through the static lookups, which search
 * the menus the item sits in.
 */
#include "Lumora/PresetsKeywords/PresetPopUpMenu.hpp"

#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"

#include <algorithm>

namespace {

// A blank name shows the fallback; an ampersand is shown, not taken as a shortcut mark.
QString titleOf(const std::string& name, const std::string& fallback) {
    // "Black & White" becomes "Black && White", which Qt draws with a single ampersand.
    return QString::fromStdString(nonBlank(name) ? name : fallback).replace('&', "&&");
}

} // namespace

PresetPopUpMenu::PresetPopUpMenu(const QString& title, QWidget* parent)
    : PresetMenu(title, parent) {
    // The separator after the presets stays when no bottom items follow; it is not drawn then.
    setSeparatorsCollapsible(true);
    // Delivery is on the main thread because the handler rebuilds menu items, which Qt allows only
    // there.
    presetDidChangeDataSubscriber_.subscribe(
        {PresetManager::didChangeGroupsNotification(), PresetGroup::didChangeInfoNotification(),
         PresetGroup::didChangePresetsNotification(), PresetItem::didChangeInfoNotification(),
         PresetItem::didChangeEntriesNotification()},
        {}, NoteDelivery::mainThread, [this](const platform::Notification&) { reloadPresetItems(); });
    const auto defaults = platform::UserDefaults::standard();
    // The notification comes for other settings too, so the key is compared first; without that,
    // unrelated changes would rebuild the menu.
    userSettingsDidSetKeySubscriber_.subscribe(platform::UserDefaults::didSetKeyNotification(), defaults.get(),
                                               NoteDelivery::mainThread, [this](const platform::Notification& note) {
                                                   if (platform::UserDefaults::editedKeyName(note) ==
                                                       UserDefaultsKeys::generalUserChoicePresetGroups().name())
                                                       reloadPresetItems();
                                               });
    QObject::connect(this, &QMenu::aboutToShow, this, [this] { validatePresetItems(); });
    // The first build runs before a caller can set the fixed items, target or action, so whoever
    // sets them has to call reloadPresetItems() afterwards.
    reloadPresetItems();
}

void PresetPopUpMenu::installAsPresetMenuSource() {
    MenuSources::setPresetMenuFactory(
        [](const QString& title, QWidget* parent) { return new PresetPopUpMenu(title, parent); });
}

void PresetPopUpMenu::reloadPresetItems() {
    presetItems_.clear();
    choices_.clear();
    const auto items = actions();
    // Taking an item out does not delete it: the fixed items belong to others and are added again
    // below, while the menu's own are released next.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        removeAction(*item);
    // Later: the item chosen may be the sender of the action that caused this rebuild.
    for (QObject* item : ownItems_)
        item->deleteLater();
    ownItems_.clear();

    if (topItems)
        for (QAction* item : *topItems)
            addAction(item);
    addSeparatorIfNeeded();
    addPresetItems();
    addSeparatorIfNeeded();
    for (QAction* item : bottomItems)
        addAction(item);
    // Has to follow every other addition, since it tests whether the menu is still empty.
    addEmptyItemsIfNeeded();
    if (reloadCompletion)
        reloadCompletion();
}

void PresetPopUpMenu::addSeparatorIfNeeded() {
    if (QAction* separator = ::addSeparatorIfNeeded(*this))
        ownItems_.push_back(separator);
}

void PresetPopUpMenu::addPresetItems() {
    // Read on each rebuild, so a change of the setting shows as soon as its notification arrives.
    const bool showGroups =
        UserDefaultsKeys::generalUserChoicePresetGroups().read() == PresetGroupsGeneralUserChoice::showGroups;
    const std::string untitled = TL("PresetItemUntitledName");
    for (const auto& group : PresetManager::shared().groups()) {
        QMenu* holder = this;
        if (showGroups) {
            holder = new QMenu(titleOf(group->name(), untitled), this);
            // A group item's tag lies outside the preset list, so presetItem(-1) gives none
            // instead of the first preset.
            holder->menuAction()->setData(-1);
            QObject::connect(holder, &QMenu::aboutToShow, this, [this] { validatePresetItems(); });
            ownItems_.push_back(holder);
            addMenu(holder);
        }
        for (const auto& preset : group->presets())
            addPresetItem(preset, *holder, untitled);
    }
}

void PresetPopUpMenu::addPresetItem(const std::shared_ptr<PresetItem>& preset, QMenu& holder,
                                    const std::string& untitled) {
    // The tag is the list's size before the preset is added, and it runs on across groups: with
    // groups of 2 and 3 presets, the first gets 0 and 1, the second 2, 3 and 4.
    const int tag = static_cast<int>(presetItems_.size());
    presetItems_.push_back(preset);
    QAction* item = menuItem(titleOf(preset->name(), untitled), tag, &holder);
    // Only items placed straight in this menu are listed here; for a grouped preset the list
    // already holds its submenu.
    if (&holder == this)
        ownItems_.push_back(item);
    const PresetChoice choice{item, applyPresetTarget, applyPresetAction};
    // The handler has its own copy of the choice, because the action may cause a rebuild, which
    // clears choices_ while the handler is still running.
    QObject::connect(item, &QAction::triggered, item, [choice] { applyPreset(choice); });
    choices_.push_back(choice);
    holder.addAction(item);
}

void PresetPopUpMenu::addEmptyItemsIfNeeded() {
    if (!actions().isEmpty() || !emptyItems)
        return;
    for (QAction* item : *emptyItems)
        addAction(item);
}

std::shared_ptr<PresetItem> PresetPopUpMenu::presetItem(int tag) const {
    // The sign is tested before the cast, as a negative tag would turn into a huge unsigned
    // position.
    if (tag < 0 || static_cast<std::size_t>(tag) >= presetItems_.size())
        return nullptr;
    return presetItems_[static_cast<std::size_t>(tag)];
}

const PresetPopUpMenu* PresetPopUpMenu::presetMenu(const QObject* sender) {
    const auto* item = qobject_cast<const QAction*>(sender);
    if (!item)
        return nullptr;
    const auto holding = [item](const QObject* holder) -> const PresetPopUpMenu* {
        const auto* menu = dynamic_cast<const PresetPopUpMenu*>(holder);
        if (!menu)
            return nullptr;
        const auto& choices = menu->choices_;
        // Being in the menu is not enough: a fixed item is there too, and its data could be
        // mistaken for a preset's tag. Only items recorded by the last rebuild count.
        const bool made = std::any_of(choices.begin(), choices.end(),
                                      [item](const PresetChoice& choice) { return choice.item == item; });
        return made ? menu : nullptr;
    };
    // A flat item is found directly in its menu. A grouped one is found in two steps: from the
    // item to its submenu, then from the submenu's own action to the menu holding that.
    for (const QObject* holder : item->associatedObjects()) {
        if (const PresetPopUpMenu* menu = holding(holder))
            return menu;
        // A group submenu: the menu that holds its group item.
        if (const auto* submenu = qobject_cast<const QMenu*>(holder))
            for (const QObject* above : submenu->menuAction()->associatedObjects())
                if (const PresetPopUpMenu* menu = holding(above))
                    return menu;
    }
    return nullptr;
}

std::shared_ptr<PresetItem> PresetPopUpMenu::presetItem(const QObject* sender) {
    const PresetPopUpMenu* menu = presetMenu(sender);
    return menu ? menu->presetItem(qobject_cast<const QAction*>(sender)->data().toInt()) : nullptr;
}

bool PresetPopUpMenu::canApply(const PresetChoice& choice) {
    if (choice.action.empty())
        return false;
    ValidatedItem validated{choice.action, choice.item->data().toInt(), std::nullopt};
    // A living target alone decides, even when it refuses. The registry is asked only if no target
    // was set or the target has since been destroyed, which a weak pointer does not tell apart.
    if (const auto target = choice.target.lock())
        return target->respondsTo(choice.action) && target->validate(validated);
    return ActionRegistry::shared().validate(validated);
}

void PresetPopUpMenu::applyPreset(const PresetChoice& choice) {
    // Checked again on choosing, as the state may have changed since the menu opened.
    if (!canApply(choice))
        return;
    if (const auto target = choice.target.lock())
        target->perform(choice.action, choice.item);
    else
        ActionRegistry::shared().perform(choice.action, nullptr, choice.item);
}

void PresetPopUpMenu::validatePresetItems() const {
    for (const PresetChoice& choice : choices_)
        choice.item->setEnabled(canApply(choice));
}
