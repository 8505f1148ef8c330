/*
 * Keeps a touch bar's items in sets, each with its own enabling rule, and works out which are
 * displayed. Items added through the bar join its last set, so the order of calls decides which
 * rule governs them. A reload gathers the items of the enabled sets in order and then runs their
 * update steps.
 */
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"

const std::string DynamicTouchBar::flexibleSpaceIdentifier = "NSTouchBarItemIdentifierFlexibleSpace";

DynamicTouchBarItem::DynamicTouchBarItem(std::string identifier, std::optional<TouchBarButtonSettings> button,
                                         Update update)
    : identifier_(std::move(identifier))
    , button_(std::move(button))
    , update_(std::move(update)) {}

DynamicTouchBarItem& DynamicTouchBarItemSet::addItem(std::string identifier) {
    items_.push_back(
        std::make_unique<DynamicTouchBarItem>(std::move(identifier), std::nullopt, DynamicTouchBarItem::Update{}));
    return *items_.back();
}

DynamicTouchBarItem& DynamicTouchBarItemSet::addButton(TouchBarButtonSettings settings,
                                                       DynamicTouchBarItem::Update update) {
    // A button without an action is identified by its title. The copy is taken before the settings
    // are moved below.
    std::string identifier = settings.action.empty() ? settings.title : settings.action;
    items_.push_back(
        std::make_unique<DynamicTouchBarItem>(std::move(identifier), std::move(settings), std::move(update)));
    return *items_.back();
}

DynamicTouchBarItemSet& DynamicTouchBar::addItemSet(std::function<bool()> isEnabled) {
    sets_.push_back(std::make_unique<DynamicTouchBarItemSet>(std::move(isEnabled)));
    return *sets_.back();
}

DynamicTouchBarItemSet& DynamicTouchBar::lastSet() {
    // An item added before any set gets one that is always enabled; a later addItemSet() starts a
    // new set and leaves that one as it is.
    return sets_.empty() ? addItemSet([] { return true; }) : *sets_.back();
}

DynamicTouchBarItem& DynamicTouchBar::addItem(std::string identifier) {
    return lastSet().addItem(std::move(identifier));
}

DynamicTouchBarItem& DynamicTouchBar::addButton(TouchBarButtonSettings settings, DynamicTouchBarItem::Update update) {
    return lastSet().addButton(std::move(settings), std::move(update));
}

// The list holds plain pointers to items owned by the sets. It is complete before the first update
// step runs, so a step sees the new displayedItems(). Items of disabled sets are not updated and
// keep their last enabled state.
void DynamicTouchBar::reloadDisplayedItems() {
    displayed_.clear();
    for (const auto& set : sets_)
        if (set->isEnabled())
            for (const auto& item : set->items())
                displayed_.push_back(item.get());
    for (auto* item : displayed_)
        if (item->update_)
            item->update_(*item);
}
