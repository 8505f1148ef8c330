#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

/// What a toolbar button is made from.
struct ToolbarItemSettings {
    /// The localized label, also the tool tip.
    std::string title;
    /// A symbol name (`systemOrNamed`); without one the button shows its title.
    std::string symbol;
    /// The button shows its title beside its symbol.
    bool showsTitle = false;
    /// The action a button sends; menu buttons send none.
    Selector action;
    /// The responder that gets the action, held weakly; none: the chain of the toolbar's window.
    std::weak_ptr<Responder> target;
    /// The menu of a menu button (the item set owns it).
    QMenu* menu = nullptr;
    /// A menu button also shows its menu's arrow.
    bool showsMenuIndicator = false;
};

/// One item of a toolbar as shown now: the control made for it and its update step.
class DynamicToolbarItem {
public:
    using Update = std::function<void(DynamicToolbarItem&)>;
    enum class Kind { imageButton, menuButton, titleGroup, customView, flexibleSpace };

    DynamicToolbarItem(Kind kind, std::string identifier, ToolbarItemSettings settings, Update update);

    Kind kind() const { return kind_; }
    const std::string& identifier() const { return identifier_; }
    const ToolbarItemSettings& settings() const { return settings_; }
    /// The control shown in the toolbar (null while the item is not shown).
    QWidget* view() const;

    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isHidden() const;
    void setHidden(bool hidden);
    std::string label() const { return label_; }
    void setLabel(std::string label) { label_ = std::move(label); }

private:
    friend class DynamicToolbar;
    friend class DynamicToolbarItemSet;

    Kind kind_;
    std::string identifier_;
    ToolbarItemSettings settings_;
    Update update_;
    std::vector<std::string> titles_;
    int selected_ = -1;
    std::function<QWidget*()> createView_;
    std::string label_;
    QPointer<QWidget> view_;
    QPointer<QAction> action_;
};

/// Items shown together while a rule allows them.
class DynamicToolbarItemSet {
public:
    explicit DynamicToolbarItemSet(std::function<bool()> isEnabled = [] { return true; });
    ~DynamicToolbarItemSet();
    DynamicToolbarItemSet(const DynamicToolbarItemSet&) = delete;
    DynamicToolbarItemSet& operator=(const DynamicToolbarItemSet&) = delete;

    bool isEnabled() const { return isEnabled_(); }

    /// A button with a symbol (or its title) that sends the settings' action. Without an update step, the toolbar
    /// enables it by validating its action.
    DynamicToolbarItem& addImageButton(ToolbarItemSettings settings, DynamicToolbarItem::Update update = {});
    /// A button that opens the settings' menu; always enabled unless its update step says otherwise.
    DynamicToolbarItem& addMenuButton(ToolbarItemSettings settings, DynamicToolbarItem::Update update = {});
    /// Joined buttons, one per title, the one at `selected` selected; choosing one sends the settings' action with
    /// the control as sender (its selected segment is the chosen index).
    DynamicToolbarItem& addTitleGroup(std::vector<std::string> titles, int selected, ToolbarItemSettings settings,
                                      DynamicToolbarItem::Update update = {});
    /// A control of the caller's own, made anew each time the toolbar shows it.
    DynamicToolbarItem& addCustomView(std::string identifier, bool isNavigational, std::string displayName,
                                      std::function<QWidget*()> createView, DynamicToolbarItem::Update update = {});
    /// Room that grows to push the items after it to the far side.
    DynamicToolbarItem& addFlexibleSpace();

    const std::vector<std::unique_ptr<DynamicToolbarItem>>& items() const { return items_; }

    static const std::string flexibleSpaceIdentifier;

private:
    DynamicToolbarItem& add(DynamicToolbarItem::Kind kind, std::string identifier, ToolbarItemSettings settings,
                            DynamicToolbarItem::Update update);

    std::function<bool()> isEnabled_;
    std::vector<std::unique_ptr<DynamicToolbarItem>> items_;
};

/// A window's toolbar whose items come from item sets: on each reload it shows the items of the sets whose rule
/// allows them, in order, and runs every item's update step.
class DynamicToolbar {
public:
    DynamicToolbar();
    ~DynamicToolbar();
    DynamicToolbar(const DynamicToolbar&) = delete;
    DynamicToolbar& operator=(const DynamicToolbar&) = delete;

    /// The Qt toolbar; a window takes it with QMainWindow::addToolBar.
    QToolBar* toolbar() const;

    /// The item sets to show, asked on each reload.
    std::function<std::vector<std::shared_ptr<DynamicToolbarItemSet>>()> itemSetProvider;
    /// The identifier of the item kept in the middle of the toolbar: the flexible spaces on either side of it share
    /// the room so that it sits centred as long as the items around it leave room. Empty: none.
    std::string centeredItemIdentifier;

    void reloadDisplayedItems();
    /// The items shown since the last reload, in order.
    const std::vector<DynamicToolbarItem*>& displayedItems() const { return displayed_; }

private:
    QWidget* makeView(DynamicToolbarItem& item);
    /// Sizes the flexible space before the centred item so that the item sits in the middle.
    void centreItem();
    void send(const ToolbarItemSettings& settings, QObject* sender) const;
    bool validate(const ToolbarItemSettings& settings) const;

    QPointer<QToolBar> toolbar_;
    QPointer<QObject> resizeWatcher_;
    std::vector<std::shared_ptr<DynamicToolbarItemSet>> shownSets_;
    std::vector<DynamicToolbarItem*> displayed_;
};
