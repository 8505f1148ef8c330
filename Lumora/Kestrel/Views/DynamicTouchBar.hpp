#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What a touch-bar button is made from.
struct TouchBarButtonSettings {
    std::optional<int> width;
    std::string title;
    std::string symbol;
    /// A colour name for the button's bezel ("accent"); empty: the default.
    std::string bezelColor;
    Selector action;
    std::weak_ptr<Responder> target;
};

/// One item of a touch bar: a plain item (a flexible space) or a button, with its enabled state.
class DynamicTouchBarItem {
public:
    using Update = std::function<void(DynamicTouchBarItem&)>;

    DynamicTouchBarItem(std::string identifier, std::optional<TouchBarButtonSettings> button, Update update);

    const std::string& identifier() const { return identifier_; }
    const std::optional<TouchBarButtonSettings>& button() const { return button_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class DynamicTouchBar;
    std::string identifier_;
    std::optional<TouchBarButtonSettings> button_;
    Update update_;
    bool enabled_ = true;
};

/// Touch-bar items shown together while a rule allows them.
class DynamicTouchBarItemSet {
public:
    explicit DynamicTouchBarItemSet(std::function<bool()> isEnabled)
        : isEnabled_(std::move(isEnabled)) {}

    /// A plain item by identifier (`DynamicTouchBar::flexibleSpaceIdentifier`).
    DynamicTouchBarItem& addItem(std::string identifier);
    /// A button; its update step sets whether it is enabled.
    DynamicTouchBarItem& addButton(TouchBarButtonSettings settings, DynamicTouchBarItem::Update update = {});

    bool isEnabled() const { return isEnabled_(); }
    const std::vector<std::unique_ptr<DynamicTouchBarItem>>& items() const { return items_; }

private:
    std::function<bool()> isEnabled_;
    std::vector<std::unique_ptr<DynamicTouchBarItem>> items_;
};

/// The items and enabling rules of a touch bar. Linux has no touch bar: the model is kept so that the rules stay
/// testable, and nothing is drawn.
class DynamicTouchBar {
public:
    static const std::string flexibleSpaceIdentifier;

    DynamicTouchBarItemSet& addItemSet(std::function<bool()> isEnabled);
    /// Adds to the last item set (made, always enabled, when there is none).
    DynamicTouchBarItem& addItem(std::string identifier);
    DynamicTouchBarItem& addButton(TouchBarButtonSettings settings, DynamicTouchBarItem::Update update = {});

    /// Shows the items of the sets whose rule allows them and runs their update steps.
    void reloadDisplayedItems();
    const std::vector<DynamicTouchBarItem*>& displayedItems() const { return displayed_; }

private:
    DynamicTouchBarItemSet& lastSet();

    std::vector<std::unique_ptr<DynamicTouchBarItemSet>> sets_;
    std::vector<DynamicTouchBarItem*> displayed_;
};
