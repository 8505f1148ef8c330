/*
 * Fills a QToolBar from item sets and routes what the user chooses to a responder. A reload drops
 * the old views, asks the provider for sets, makes a view for each item of the enabled ones, then
 * runs update steps or validation, and last centres the chosen item. The Qt toolbar owns the views
 * and actions, so items only watch them through QPointer. The sets are held in shownSets_ because
 * the list of displayed items and the click handlers refer to the items without owning them.
 */
#include "Lumora/Kestrel/Views/DynamicToolbar.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

const std::string DynamicToolbarItemSet::flexibleSpaceIdentifier = "NSToolbarFlexibleSpaceItem";

// The label is read from the member settings_, since the parameter has been moved from by then;
// this relies on settings_ being declared before label_.
DynamicToolbarItem::DynamicToolbarItem(Kind kind, std::string identifier, ToolbarItemSettings settings, Update update)
    : kind_(kind)
    , identifier_(std::move(identifier))
    , settings_(std::move(settings))
    , update_(std::move(update))
    , label_(settings_.title) {}

QWidget* DynamicToolbarItem::view() const {
    return view_.data();
}

// The enabled state lives in the view alone: an item that is not shown answers false, and a state
// set on it is lost, because each reload makes a new view. Lasting rules belong in the update
// step.
bool DynamicToolbarItem::isEnabled() const {
    return view_ && view_->isEnabled();
}

void DynamicToolbarItem::setEnabled(bool enabled) {
    if (view_)
        view_->setEnabled(enabled);
}

// Visibility goes through the action, because a toolbar shows and hides an added widget by its
// action and not by the widget's own setVisible(). An item without an action counts as hidden.
bool DynamicToolbarItem::isHidden() const {
    return !action_ || !action_->isVisible();
}

void DynamicToolbarItem::setHidden(bool hidden) {
    if (action_)
        action_->setVisible(!hidden);
}

DynamicToolbarItemSet::DynamicToolbarItemSet(std::function<bool()> isEnabled)
    : isEnabled_(std::move(isEnabled)) {}

// QToolButton::setMenu() does not take ownership, so the menus are deleted here. A menu must
// therefore belong to one item only and not be deleted elsewhere.
DynamicToolbarItemSet::~DynamicToolbarItemSet() {
    for (const auto& item : items_)
        delete item->settings_.menu;
}

DynamicToolbarItem& DynamicToolbarItemSet::add(DynamicToolbarItem::Kind kind, std::string identifier,
                                               ToolbarItemSettings settings, DynamicToolbarItem::Update update) {
    items_.push_back(
        std::make_unique<DynamicToolbarItem>(kind, std::move(identifier), std::move(settings), std::move(update)));
    // The reference stays valid as more items are added, since the vector moves only the pointers
    // and not the items.
    return *items_.back();
}

DynamicToolbarItem& DynamicToolbarItemSet::addImageButton(ToolbarItemSettings settings,
                                                          DynamicToolbarItem::Update update) {
    // Copied first, because the settings are moved away in the call below.
    std::string identifier = settings.action;
    return add(DynamicToolbarItem::Kind::imageButton, std::move(identifier), std::move(settings), std::move(update));
}

DynamicToolbarItem& DynamicToolbarItemSet::addMenuButton(ToolbarItemSettings settings,
                                                         DynamicToolbarItem::Update update) {
    // A menu button sends no action, so its title identifies it; to centre one,
    // centeredItemIdentifier has to equal that title.
    std::string identifier = settings.title;
    return add(DynamicToolbarItem::Kind::menuButton, std::move(identifier), std::move(settings), std::move(update));
}

DynamicToolbarItem& DynamicToolbarItemSet::addTitleGroup(std::vector<std::string> titles, int selected,
                                                         ToolbarItemSettings settings,
                                                         DynamicToolbarItem::Update update) {
    std::string identifier = settings.action;
    auto& item =
        add(DynamicToolbarItem::Kind::titleGroup, std::move(identifier), std::move(settings), std::move(update));
    item.titles_ = std::move(titles);
    item.selected_ = selected;
    return item;
}

DynamicToolbarItem& DynamicToolbarItemSet::addCustomView(std::string identifier, bool, std::string displayName,
                                                         std::function<QWidget*()> createView,
                                                         DynamicToolbarItem::Update update) {
    ToolbarItemSettings settings;
    settings.title = std::move(displayName);
    auto& item =
        add(DynamicToolbarItem::Kind::customView, std::move(identifier), std::move(settings), std::move(update));
    item.createView_ = std::move(createView);
    return item;
}

DynamicToolbarItem& DynamicToolbarItemSet::addFlexibleSpace() {
    return add(DynamicToolbarItem::Kind::flexibleSpace, flexibleSpaceIdentifier, {}, {});
}

DynamicToolbar::DynamicToolbar()
    : toolbar_(new QToolBar) {
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(22, 22));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The width centreItem() gives the space suits one toolbar width only, so it is worked out
    // again on each resize.
    resizeWatcher_ = new EventWatcher(toolbar_, QEvent::Resize, [this] { centreItem(); });
}

QToolBar* DynamicToolbar::toolbar() const {
    return toolbar_.data();
}

DynamicToolbar::~DynamicToolbar() {
    // The watcher goes first: a toolbar its window keeps must not call on this object any more.
    delete resizeWatcher_.data();
    // A toolbar with a parent is left for that parent to delete; the QPointer is null if that has
    // already happened.
    if (toolbar_ && !toolbar_->parent())
        delete toolbar_.data();
}

// Makes a new, unparented control for the item, or null when there is nothing to show. The
// handlers keep a reference to the item's settings, so the item has to outlive any sending by its
// view.
QWidget* DynamicToolbar::makeView(DynamicToolbarItem& item) {
    const auto& settings = item.settings();
    const QString title = QString::fromStdString(settings.title);
    switch (item.kind()) {
    case DynamicToolbarItem::Kind::imageButton:
    case DynamicToolbarItem::Kind::menuButton: {
        auto* button = new QToolButton;
        button->setText(title);
        button->setToolTip(title);
        button->setAutoRaise(true);
        if (!settings.symbol.empty())
            button->setIcon(systemOrNamed(settings.symbol));
        // Without a symbol the title is shown whatever showsTitle says, as the button would
        // otherwise be blank.
        button->setToolButtonStyle(settings.symbol.empty() ? Qt::ToolButtonTextOnly
                                   : settings.showsTitle   ? Qt::ToolButtonTextBesideIcon
                                                           : Qt::ToolButtonIconOnly);
        if (item.kind() == DynamicToolbarItem::Kind::menuButton) {
            button->setMenu(settings.menu);
            // The menu opens on the press itself and the button's own action is not triggered, so
            // no click handler is connected for this kind.
            button->setPopupMode(QToolButton::InstantPopup);
            if (!settings.showsMenuIndicator)
                button->setStyleSheet("QToolButton::menu-indicator { image: none; }");
            if (settings.menu)
                ActionRegistry::shared().installMenuValidation(*settings.menu);
        } else {
            QObject::connect(button, &QToolButton::clicked, button,
                             [this, &settings, button] { send(settings, button); });
        }
        return button;
    }
    case DynamicToolbarItem::Kind::titleGroup: {
        auto* control = new SegmentedControl(item.titles_);
        control->setSelectedSegment(item.selected_);
        // Set after the initial selection, so that selecting the starting segment cannot send the
        // action.
        control->onSelect = [this, &settings, control](int) { send(settings, control); };
        return control;
    }
    case DynamicToolbarItem::Kind::customView:
        return item.createView_ ? item.createView_() : nullptr;
    case DynamicToolbarItem::Kind::flexibleSpace: {
        auto* space = new QWidget;
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        return space;
    }
    }
    return nullptr;
}

void DynamicToolbar::reloadDisplayedItems() {
    // A reload may run inside a signal of one of the shown views (a search field's text change): the old views
    // leave the toolbar now and are deleted, with their actions, once that signal has returned.
    for (auto* item : displayed_) {
        if (QAction* action = item->action_.data()) {
            toolbar_->removeAction(action);
            // QToolBar::addWidget() wraps the view in a QWidgetAction that owns it, so deleting
            // the action deletes the view as well.
            action->deleteLater();
        }
    }
    toolbar_->clear();
    // Emptied before shownSets_ is replaced: these are plain pointers into the old sets, which the
    // assignment may destroy.
    displayed_.clear();
    shownSets_ = itemSetProvider ? itemSetProvider() : std::vector<std::shared_ptr<DynamicToolbarItemSet>>{};
    for (const auto& set : shownSets_) {
        // The rule is asked once per reload, so a change in its answer shows only after the next
        // one.
        if (!set || !set->isEnabled())
            continue;
        for (const auto& item : set->items()) {
            QWidget* view = makeView(*item);
            if (!view)
                continue;
            item->view_ = view;
            item->action_ = toolbar_->addWidget(view);
            displayed_.push_back(item.get());
        }
    }
    // Runs once all views are in place, so an update step can reach the other items too. An update
    // step replaces the validation here, and it must not reload the toolbar, which would change
    // the list being walked. Other kinds without an update step keep the enabled state their view
    // was made with.
    for (auto* item : displayed_) {
        if (item->update_)
            item->update_(*item);
        else if (item->kind() == DynamicToolbarItem::Kind::imageButton ||
                 item->kind() == DynamicToolbarItem::Kind::titleGroup)
            item->setEnabled(validate(item->settings()));
    }
    // Comes last because the update steps may hide items or change their widths.
    centreItem();
}

namespace {

// The width a toolbar gives the widget.
int shownWidth(const QWidget& view) {
    // A hint of 80 with a minimum width of 120 counts as 120.
    return view.sizeHint().expandedTo(view.minimumSize()).width();
}

} // namespace

// Gives the nearest flexible space before the centred item a fixed width, while any space after it
// goes on expanding into the rest. Nothing happens when no item is to be centred, it is not shown,
// or no space precedes it. When the room is too small, the space's width limits are lifted again,
// which undoes a width fixed by an earlier call.
void DynamicToolbar::centreItem() {
    const auto centred = std::find_if(displayed_.begin(), displayed_.end(), [this](const DynamicToolbarItem* item) {
        return !centeredItemIdentifier.empty() && item->identifier() == centeredItemIdentifier;
    });
    if (centred == displayed_.end() || !(*centred)->view())
        return;
    const auto isSpace = [](const DynamicToolbarItem* item) {
        return item->kind() == DynamicToolbarItem::Kind::flexibleSpace && item->view();
    };
    // The reversed iterator starts at the item just before the centred one, so the closest space
    // is found first.
    const auto before = std::find_if(std::make_reverse_iterator(centred), displayed_.rend(), isSpace);
    if (before == displayed_.rend())
        return;
    // The widths of the shown items on each side, flexible spaces left out.
    const auto width = [&](auto first, auto last) {
        // Each counted item brings one layout spacing with it: three buttons of 30 with a spacing
        // of 4 make 102.
        int total = 0;
        for (auto item = first; item != last; ++item)
            if (!isSpace(*item) && !(*item)->isHidden())
                total += shownWidth(*(*item)->view()) + toolbar_->layout()->spacing();
        return total;
    };
    const int left = width(displayed_.begin(), centred);
    const int right = width(std::next(centred), displayed_.end());
    const int middle = shownWidth(*(*centred)->view());
    const int room = toolbar_->contentsRect().width();
    // With room 1000, middle 200 and left 150 the space gets 400 - 150 = 250, so the item spans
    // 400 to 600, and the items on the right may take up to 400.
    const int wanted = (room - middle) / 2 - left;
    // Without room for the items on either side, the spaces share what is left.
    if (wanted <= 0 || room - left - wanted - middle < right) {
        (*before)->view()->setMinimumWidth(0);
        (*before)->view()->setMaximumWidth(QWIDGETSIZE_MAX);
        return;
    }
    (*before)->view()->setFixedWidth(wanted);
}

namespace {

// True for a target that was given, whether or not it still exists.
bool hasTarget(const std::weak_ptr<Responder>& target) {
    // An expired pointer still refers to its control block and so orders differently from an empty
    // one; lock() gives null for both and could not tell them apart.
    const std::weak_ptr<Responder> none;
    return target.owner_before(none) || none.owner_before(target);
}

} // namespace

void DynamicToolbar::send(const ToolbarItemSettings& settings, QObject* sender) const {
    // Validated again at the moment of sending, since the enabled state shown dates from the last
    // reload or update step.
    if (settings.action.empty() || !validate(settings))
        return;
    if (const auto target = settings.target.lock())
        target->perform(settings.action, sender);
    else
        ActionRegistry::shared().perform(settings.action, toolbar_ ? toolbar_->window() : nullptr, sender);
}

bool DynamicToolbar::validate(const ToolbarItemSettings& settings) const {
    ValidatedItem item{settings.action};
    // A target that was given but is gone makes the action invalid; it does not fall back to the
    // window's chain, which serves only items given no target.
    if (hasTarget(settings.target)) {
        const auto target = settings.target.lock();
        return target && target->respondsTo(settings.action) && target->validate(item);
    }
    return ActionRegistry::shared().validate(item, toolbar_ ? toolbar_->window() : nullptr);
}
