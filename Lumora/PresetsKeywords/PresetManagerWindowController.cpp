/*
 * Runs the preset manager window: menus, toolbar and touch bar name actions by selector, the
 * responder routes them to the commands here, and these change the shared PresetManager. The
 * window holds no presets of its own; after a change the manager's and groups' notifications lead
 * to reloadComponents, which recomputes the count, the placeholder and the enabled buttons.
 * Commands that change presets finish with saveToDefaults. The controller must be owned by a
 * shared_ptr before its window is made, and the window's parts are set up before observation
 * starts. Panels, sheets and observers hold the controller weakly, so a late answer does nothing
 * once it is gone.
 */
#include "Lumora/PresetsKeywords/PresetManagerWindowController.hpp"

#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Kestrel/Views/ViewAnimation.hpp"
#include "Lumora/Map/FindLocationWindowController.hpp"
#include "Lumora/PresetsKeywords/FoundPlaceEntries.hpp"
#include "Lumora/PresetsKeywords/ListPosition.hpp"
#include "Lumora/PresetsKeywords/PresetEditEditionWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditPropertyWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditionsViewController.hpp"
#include "Lumora/PresetsKeywords/PresetGroupsViewController.hpp"
#include "Lumora/PresetsKeywords/PresetImportFailure.hpp"
#include "Lumora/PresetsKeywords/SavePresets.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/ManagerWindows.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QToolBar>

#include <system_error>

namespace {

// Builds a menu from pairs of title key and action selector, in the order given. The menu is a
// child of `parent`, so it is destroyed with the window.
QMenu* makeMenu(QWidget* parent, const char* name,
                std::initializer_list<std::pair<const char*, const char*>> commands) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    const ActionRegistry& registry = ActionRegistry::shared();
    for (const auto& [key, selector] : commands)
        menu->addAction(registry.makeAction(localizedText(key), selector, menu));
    return menu;
}

// The name of a copy: "Trip copy"; an untitled item's copy stays untitled.
std::string copyName(const std::string& name) {
    return name.empty() ? name : TL("PresetManagerCopyName", name);
}

} // namespace

const std::shared_ptr<PresetManagerWindowController>& PresetManagerWindowController::shared() {
    // Never destroyed: its widgets must not outlive the Qt application in a static destructor.
    static const auto* controller =
        new std::shared_ptr<PresetManagerWindowController>(std::make_shared<PresetManagerWindowController>());
    return *controller;
}

// Finds only windows that makeWindow has entered in the index; a controller whose window is not
// made yet cannot be found.
std::shared_ptr<PresetManagerWindowController> PresetManagerWindowController::controllerOf(const QWidget* window) {
    return ManagerWindows::Index<PresetManagerWindowController>::find(window);
}

// The responder starts empty. Its actions are added in makeWindow, because they need self(), and
// shared_from_this() throws while the object is still being constructed.
PresetManagerWindowController::PresetManagerWindowController()
    : presetWriter([](const PresetFile& file, const std::filesystem::path& url) { file.exportTo(url); })
    , responder_(std::make_shared<Responder>()) {}

// stopObservations touches only members and never calls self(), which could no longer give an
// owner at this point.
PresetManagerWindowController::~PresetManagerWindowController() {
    stopObservations();
}

// Needs a shared_ptr that already owns the controller, so it must not be called from the
// constructor or the destructor.
std::shared_ptr<PresetManagerWindowController> PresetManagerWindowController::self() {
    return std::static_pointer_cast<PresetManagerWindowController>(shared_from_this());
}

// Made on the first call, as the child controller is given self(). The same holds for
// editionsViewController().
const std::shared_ptr<PresetGroupsViewController>& PresetManagerWindowController::groupsViewController() {
    if (!groupsViewController_)
        groupsViewController_ = std::make_shared<PresetGroupsViewController>(self());
    return groupsViewController_;
}

const std::shared_ptr<PresetEditionsViewController>& PresetManagerWindowController::editionsViewController() {
    if (!editionsViewController_)
        editionsViewController_ = std::make_shared<PresetEditionsViewController>(self());
    return editionsViewController_;
}

// Makes the bare window, its two empty panes, the menus and the actions; the panes are filled
// later by setupComponents. The members are QPointers, so they turn null if Qt destroys the
// widgets first.
QWidget* PresetManagerWindowController::makeWindow() {
    const std::weak_ptr<PresetManagerWindowController> weak = self();
    window_ = new QMainWindow;
    window_->setObjectName("PresetManagerWindow");
    window_->resize(900, 560);
    splitView_ = new QSplitter(Qt::Horizontal);
    splitView_->setObjectName("PresetManagerSplitView");
    splitView_->setChildrenCollapsible(false);
    mainLeftContainerView_ = new QWidget;
    mainLeftContainerView_->setMinimumWidth(240);
    mainRightContainerView_ = new QWidget;
    mainRightContainerView_->setMinimumWidth(320);
    splitView_->addWidget(mainLeftContainerView_);
    splitView_->addWidget(mainRightContainerView_);
    // Only the right pane stretches. The 900 points of width start as 320 and 580; widening the
    // window to 1100 gives the extra 200 to the right side.
    splitView_->setStretchFactor(0, 0);
    splitView_->setStretchFactor(1, 1);
    splitView_->setSizes({320, 580});
    window_->setCentralWidget(splitView_);
    placeholderView_ = ManagerWindows::makePlaceholderView(
        "PresetManagerPlaceholderView", "PresetManagerPlaceholderTitle", "PresetManagerPlaceholderMessage");

    toolbarItemCreateMenu_ = makeMenu(
        window_, "PresetManagerCreateMenu",
        {{"PresetManagerMenuCreateGroup", "createGroup:"}, {"PresetManagerMenuCreatePreset", "createPreset:"}});
    toolbarItemFileMenu_ =
        makeMenu(window_, "PresetManagerFileMenu",
                 {{"PresetManagerMenuImport", "importPresets:"}, {"PresetManagerMenuExport", "exportPresets:"}});

    // The selector strings are the only link between a button or menu item and its method. Each
    // must be spelled the same in the menus, the toolbar, the touch bar, this list and
    // validateUserInterfaceItem, which answers false for a selector it does not know.
    addSheetAction(*responder_, self(), "createGroup:", &PresetManagerWindowController::createGroup);
    addSheetAction(*responder_, self(), "createPreset:", &PresetManagerWindowController::createPreset);
    addSheetAction(*responder_, self(), "duplicateItem:", &PresetManagerWindowController::duplicateItem);
    addSheetAction(*responder_, self(), "deleteItem:", &PresetManagerWindowController::deleteItem);
    addSheetAction(*responder_, self(), "importPresets:", &PresetManagerWindowController::importPresets);
    addSheetAction(*responder_, self(), "exportPresets:", &PresetManagerWindowController::exportPresets);
    addSheetAction(*responder_, self(), "pasteMultipleTags:", &PresetManagerWindowController::pasteMultipleTags);
    addSheetAction(*responder_, self(), "searchLocation:", &PresetManagerWindowController::searchLocation);
    addSheetAction(*responder_, self(), "editEntries:", &PresetManagerWindowController::editEntries);
    // The controller owns the responder, so a strong capture here would form a cycle and keep both
    // alive for good. Without a controller the answer is false.
    responder_->addValidator([weak](ValidatedItem& item) -> std::optional<bool> {
        const auto controller = weak.lock();
        return controller && controller->validateUserInterfaceItem(item);
    });
    ActionRegistry::shared().attach(window_, responder_);
    ManagerWindows::Index<PresetManagerWindowController>::add(window_, self());
    return window_;
}

// The order matters: the toolbar is placed in the window first, then its items are defined, and
// the closing reload needs those items and the placeholder to bring them to the current state.
void PresetManagerWindowController::windowDidLoad() {
    setupComponents();
    setupToolbar();
    setupTouchBar();
    startObservations();
    reloadComponents();
}

void PresetManagerWindowController::setupComponents() {
    if (!window_)
        return;
    QToolBar* toolbar = dynamicToolbar_.toolbar();
    toolbar->setObjectName("PresetManagerWindowToolbar");
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    // Qt's main window otherwise offers a right-click menu with which the user could hide the
    // toolbar; this and the window's own policy below suppress it.
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    window_->addToolBar(toolbar);
    window_->setUnifiedTitleAndToolBarOnMac(true);
    window_->setContextMenuPolicy(Qt::NoContextMenu);
    window_->setWindowTitle(localizedText("PresetManagerWindowTitle"));
    // The outline goes in before the placeholder, as both fill the same left pane and the
    // placeholder is meant to show in place of an empty list.
    setFilledSubview(*mainLeftContainerView_, groupsViewController()->view());
    addFilledSubview(*mainLeftContainerView_, placeholderView_);
    setFilledSubview(*mainRightContainerView_, editionsViewController()->view());
    // Several items can be selected at once, but only deleteItem and exportPresets act on all of
    // them; the other commands take the first.
    if (RightClickOutlineView* outline = groupsViewController()->outlineView()) {
        outline->setSelectionMode(QAbstractItemView::ExtendedSelection);
        outline->setFocus(Qt::OtherFocusReason);
    }
}

// Defines the toolbar's items and hands them over through a provider. Image buttons carry a
// selector, menu buttons an empty one and a menu instead.
void PresetManagerWindowController::setupToolbar() {
    toolbarItemSet_ = std::make_shared<DynamicToolbarItemSet>();
    const auto button = [this](const char* titleKey, const char* symbol, const char* action) {
        ToolbarItemSettings settings;
        settings.title = TL(titleKey);
        settings.symbol = symbol;
        settings.action = action;
        settings.target = responder_;
        return settings;
    };
    // Menu buttons have no selector to validate, and validateUserInterfaceItem answers false for
    // an empty one, so they are enabled explicitly.
    const auto alwaysEnabled = [](DynamicToolbarItem& item) { item.setEnabled(true); };
    auto create = button("PresetManagerWindowToolbarCreate", "plus", "");
    // The toolbar gets a copy, so the menu returned by toolbarItemCreateMenu() stays separate from
    // the one in the button. The file menu below is treated alike.
    create.menu = toolbarItemCreateMenu_ ? menuCopy(*toolbarItemCreateMenu_) : nullptr;
    toolbarItemSet_->addMenuButton(std::move(create), alwaysEnabled);
    toolbarItemSet_->addImageButton(button("PresetManagerWindowToolbarDelete", "minus", "deleteItem:"));
    toolbarItemSet_->addFlexibleSpace();
    toolbarItemSet_->addImageButton(button("PresetManagerWindowToolbarEdit", "square.and.pencil", "editEntries:"));
    toolbarItemSet_->addImageButton(button("EditorWindowToolbarFindLocation", "mappin.and.ellipse", "searchLocation:"));
    toolbarItemSet_->addImageButton(
        button("PresetManagerWindowToolbarPaste", "list.bullet.clipboard", "pasteMultipleTags:"));
    auto files = button("PresetManagerWindowToolbarFiles", "doc.badge.ellipsis", "");
    files.menu = toolbarItemFileMenu_ ? menuCopy(*toolbarItemFileMenu_) : nullptr;
    toolbarItemSet_->addMenuButton(std::move(files), alwaysEnabled);
    auto help = button("PresetManagerWindowToolbarHelp", "questionmark.circle", "");
    help.menu = ManagerWindows::applicationHelpMenu();
    toolbarItemSet_->addMenuButton(std::move(help), alwaysEnabled);
    // The lambda shares ownership of the item set, so it does not depend on the controller's
    // field. It returns the same single set on each call.
    dynamicToolbar_.itemSetProvider = [set = toolbarItemSet_] { return std::vector{set}; };
}

void PresetManagerWindowController::setupTouchBar() {
    // The condition is constant, so the two buttons belong to the touch bar whatever is selected.
    dynamicTouchBar_.addItemSet([] { return true; });
    for (const auto& [symbol, selector] :
         {std::pair{"folder.badge.plus", "createGroup:"}, std::pair{"bolt", "createPreset:"}}) {
        TouchBarButtonSettings settings;
        settings.symbol = symbol;
        settings.action = selector;
        settings.target = responder_;
        dynamicTouchBar_.addButton(std::move(settings));
    }
}

// Recomputes everything from the manager instead of tracking differences, so it can be called at
// any time, also before the window exists. Groups of 3, 0 and 2 presets give a total of 5.
void PresetManagerWindowController::reloadComponents() {
    const auto& groups = PresetManager::shared().groups();
    long total = 0;
    for (const auto& group : groups)
        total += static_cast<long>(group->presets().size());
    subtitle_ = TL("PresetManagerPresetCount", total);
    if (window_)
        window_->setWindowTitle(localizedText("PresetManagerWindowTitle") + QString::fromUtf8(" \u2014 ") +
                                QString::fromStdString(subtitle_));
    if (placeholderView_) {
        // The placeholder depends on groups, not presets: one empty group is enough to hide it.
        // The change fades only in a visible window; otherwise it is applied at once, so that the
        // window opens in its final state.
        const bool hidden = !groups.empty();
        if (window_ && window_->isVisible())
            setWithAnimation(*placeholderView_, viewFadeDuration, hidden);
        else
            placeholderView_->setHidden(hidden);
    }
    // The selection-dependent buttons are refreshed here too, since a removal can leave a command
    // with nothing to act on.
    dynamicToolbar_.reloadDisplayedItems();
    dynamicTouchBar_.reloadDisplayedItems();
}

// The preset notifications are observed even without a window; the clipboard and activation parts
// need one. The reload runs on the thread that posts, so presets must be changed on the main
// thread.
void PresetManagerWindowController::startObservations() {
    managerDidChangeGroupsSubscriber_.subscribe<PresetManagerWindowController>(
        {PresetManager::didChangeGroupsNotification(), PresetGroup::didChangePresetsNotification()}, {nullptr},
        NoteDelivery::postingThread, self(),
        [](PresetManagerWindowController& window, const platform::Notification&) { window.reloadComponents(); });
    // An existing watcher means that the clipboard is connected as well, so a second call does not
    // connect it twice.
    if (!window_ || activationWatcher_)
        return;
    const auto reloadToolbar = [weak = std::weak_ptr<PresetManagerWindowController>(self())] {
        if (const auto controller = weak.lock())
            controller->dynamicToolbar_.reloadDisplayedItems();
    };
    // With the window as context object, Qt drops this connection by itself when the window is
    // destroyed.
    clipboardConnection_ =
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, window_, reloadToolbar);
    activationWatcher_ = new EventWatcher(window_, QEvent::WindowActivate, reloadToolbar);
}

// May be called repeatedly. Deleting the watcher clears its QPointer, so a second call deletes
// null, and a later startObservations passes its guard and makes a new one.
void PresetManagerWindowController::stopObservations() {
    managerDidChangeGroupsSubscriber_.unsubscribe();
    QObject::disconnect(clipboardConnection_);
    clipboardConnection_ = {};
    delete activationWatcher_.data();
}

std::shared_ptr<EquatableObject> PresetManagerWindowController::firstSelectedItem() const {
    const auto& selection = PresetManager::shared().selectedItems();
    return selection.empty() ? nullptr : selection.front();
}

// Looks at the first selected item only: with a group first and a preset second the result is
// null, and paste and location search are unavailable.
std::shared_ptr<PresetItem> PresetManagerWindowController::firstSelectedPreset() const {
    return std::dynamic_pointer_cast<PresetItem>(firstSelectedItem());
}

void PresetManagerWindowController::saveToDefaults() {
    savePresets();
}

// The new group is appended at index size() and then selected, so a following createPreset puts
// its preset into it.
void PresetManagerWindowController::performCreatePresetGroup() {
    auto& manager = PresetManager::shared();
    auto created = std::make_shared<PresetGroup>("", "", PresetGroup::Presets{});
    manager.insertGroups({created}, manager.groups().size());
    manager.selectItem(created);
    saveToDefaults();
}

// Finds the target group in three ways: `item` is a group, `item` is a preset and its group is
// searched for, or `item` is null or in no group and a new group is made. With a selected preset
// in a group of 4, the new one goes in at index 4.
void PresetManagerWindowController::performCreatePresetItem(const std::shared_ptr<EquatableObject>& item) {
    auto& manager = PresetManager::shared();
    auto target = std::dynamic_pointer_cast<PresetGroup>(item);
    if (const auto preset = std::dynamic_pointer_cast<PresetItem>(item))
        for (const auto& group : manager.groups())
            if (positionOf(group->presets(), preset.get())) {
                // The first group that holds the preset wins; stopping here also keeps a later
                // group from replacing it.
                target = group;
                break;
            }
    auto created = std::make_shared<PresetItem>("", "", PresetItem::Entries{});
    if (target)
        target->insertPresets({created}, target->presets().size());
    else
        manager.insertGroups({std::make_shared<PresetGroup>("", "", PresetGroup::Presets{created})},
                             manager.groups().size());
    // Selected only after it has been inserted, so that the selection names a preset the groups
    // already hold.
    manager.setSelectedItems({created});
    saveToDefaults();
}

// The copy takes the original's index: duplicating "Trip" in [Home, Trip] gives [Home, Trip copy,
// Trip]. The selection is not changed here.
void PresetManagerWindowController::performDuplicatePresetItem(const std::shared_ptr<EquatableObject>& item) {
    auto& manager = PresetManager::shared();
    if (const auto group = std::dynamic_pointer_cast<PresetGroup>(item)) {
        const auto copy = PresetGroup::copy(*group);
        copy->setName(copyName(group->name()));
        // A group that is not in the manager has no position; its copy then goes to the front.
        manager.insertGroups({copy}, positionOf(manager.groups(), group.get()).value_or(0));
    } else if (const auto preset = std::dynamic_pointer_cast<PresetItem>(item)) {
        const auto copy = PresetItem::copy(*preset);
        copy->setName(copyName(preset->name()));
        // There is no break: each group that holds the preset receives the copy at that preset's
        // position.
        for (const auto& holder : manager.groups())
            if (const auto position = positionOf(holder->presets(), preset.get()))
                holder->insertPresets({copy}, *position);
    } else {
        // Neither a group nor a preset, or null: nothing changed, so nothing is saved.
        return;
    }
    saveToDefaults();
}

// Matches by identity, not by name or content, so another preset with equal entries stays.
void PresetManagerWindowController::performDeletePresetItem(const std::shared_ptr<EquatableObject>& item) {
    auto& manager = PresetManager::shared();
    if (const auto group = std::dynamic_pointer_cast<PresetGroup>(item)) {
        // Positions are collected first and removed in one call, as removing inside the loop would
        // shift the later indexes. For a preset at places 0 and 2 of a group, the set is {0, 2}.
        platform::IndexSet positions;
        for (std::size_t position = 0; position < manager.groups().size(); ++position)
            if (manager.groups()[position] == group)
                positions.insert(position);
        manager.removeGroups(positions);
    } else if (const auto preset = std::dynamic_pointer_cast<PresetItem>(item)) {
        for (const auto& holder : manager.groups()) {
            platform::IndexSet positions;
            // Works on the list as it was before this group's removal.
            const auto presets = holder->presets();
            for (std::size_t position = 0; position < presets.size(); ++position)
                if (presets[position] == preset)
                    positions.insert(position);
            holder->removePresets(positions);
        }
    } else {
        return;
    }
    saveToDefaults();
}

// Storing the sheet is what blocks a second one: canEditPresetProperty and canEditPresetEntry test
// this field. It must therefore be cleared on every response, not only on 1, or no further edit
// sheet could open.
void PresetManagerWindowController::beginEditSheet(const std::shared_ptr<WindowController>& sheet) {
    editWindowController_ = sheet;
    beginSheet(sheet, [weak = std::weak_ptr(self())](int response) {
        const auto controller = weak.lock();
        if (!controller)
            return;
        if (response == 1)
            controller->saveToDefaults();
        controller->editWindowController_.reset();
    });
}

// Returns without effect if a sheet is open, nothing is selected, there is no window, or the
// property makes no sheet.
void PresetManagerWindowController::editPresetProperty(const PresetEditableProperty& property) {
    const auto item = firstSelectedItem();
    if (editWindowController_ || !item || !window())
        return;
    const auto sheet = property.makeEditPropertyWindowController();
    if (!sheet)
        return;
    // The sheet is loaded before it receives its item, so its views exist when the item is set.
    sheet->forceLoadIfNeeded();
    sheet->setItem(item);
    beginEditSheet(sheet);
}

bool PresetManagerWindowController::canEditPresetEntry() const {
    return !editWindowController_ && firstSelectedPreset();
}

// Unlike the property sheet this needs a preset; with a group selected first it does nothing.
void PresetManagerWindowController::editPresetEntry(std::optional<std::size_t> row) {
    const auto preset = firstSelectedPreset();
    if (!canEditPresetEntry() || !preset || !window())
        return;
    const auto sheet = std::make_shared<PresetEditEditionWindowController>();
    sheet->forceLoadIfNeeded();
    sheet->setCache(PresetEditionCache(preset, row));
    sheet->setPresetManagerWindowController(self());
    beginEditSheet(sheet);
}

// Also the test for delete and export, which need no more than a selection.
bool PresetManagerWindowController::canDuplicateItem() const {
    return !PresetManager::shared().selectedItems().empty();
}

bool PresetManagerWindowController::canDeleteItem() const {
    return canDuplicateItem();
}

bool PresetManagerWindowController::canExportPresets() const {
    return canDuplicateItem();
}

// Needs both a target and something to paste. The second half can change in other programs, which
// is why the toolbar also follows the clipboard and window activation.
bool PresetManagerWindowController::canPasteMultipleTags() const {
    return firstSelectedPreset() && TagPasteboard::shared().hasMultipleValues();
}

bool PresetManagerWindowController::canSearchLocation() const {
    return firstSelectedPreset() != nullptr;
}

// Reads the field and not the accessor, which would create the right-hand controller just to
// answer a question.
bool PresetManagerWindowController::canEditEntries() const {
    return editionsViewController_ && editionsViewController_->canEditSelectedEntries();
}

void PresetManagerWindowController::createGroup() {
    performCreatePresetGroup();
}

// Without a selection this passes null, and performCreatePresetItem then makes a new group around
// the preset.
void PresetManagerWindowController::createPreset() {
    performCreatePresetItem(firstSelectedItem());
}

// Duplicates only the first item of a multiple selection.
void PresetManagerWindowController::duplicateItem() {
    if (const auto item = firstSelectedItem())
        performDuplicatePresetItem(item);
}

// Iterates over a copy, since each deletion may change the manager's own selection. The items go
// last to first, and each one is saved separately: three selected items mean three saves.
void PresetManagerWindowController::deleteItem() {
    const auto selection = PresetManager::shared().selectedItems();
    for (auto item = selection.rbegin(); item != selection.rend(); ++item)
        performDeletePresetItem(*item);
}

// Only asks for the file; the overload with a path does the work and can be called without a
// panel.
void PresetManagerWindowController::importPresets() {
    ManagerWindows::chooseFileToOpen(windowIfLoaded(), "lupresets",
                                     [weak = std::weak_ptr(self())](const std::filesystem::path& url) {
                                         if (const auto controller = weak.lock())
                                             controller->importPresets(url);
                                     });
}

void PresetManagerWindowController::exportPresets() {
    // Checked before the panel opens, so the user is not asked for a file name when there is
    // nothing to write.
    if (!canExportPresets())
        return;
    ManagerWindows::chooseFileToSave(windowIfLoaded(), TL("PresetManagerDefaultExportFilename"), "lupresets",
                                     [weak = std::weak_ptr(self())](const std::filesystem::path& url) {
                                         if (const auto controller = weak.lock())
                                             controller->exportPresets(url);
                                     });
}

// Nothing reaches the manager until the whole file has been read and found to hold a group, so a
// failed import leaves the presets as they were.
void PresetManagerWindowController::importPresets(const std::filesystem::path& url) {
    PresetFile file;
    try {
        // The non-throwing form is used on purpose: if the size cannot be found, the reader is
        // still tried and its own error is the one shown.
        std::error_code error;
        const auto size = std::filesystem::file_size(url, error);
        // A file of exactly 16777216 bytes still passes; one byte more is refused. Shifting by 20
        // turns that limit into the 16 shown in the message. As a runtime_error it gets the
        // general failure texts, not the unreadable ones.
        if (!error && size > maximumImportSize)
            throw std::runtime_error(TL("PresetManagerImportTooLarge", static_cast<long>(maximumImportSize >> 20)));
        file = PresetFile::from(url);
    } catch (const std::exception& error) {
        showImportFailure(PresetImportFailure::of(url, error));
        return;
    }
    if (file.groups.empty()) {
        showImportFailure(PresetImportFailure::ofEmptyFile(url));
        return;
    }
    auto& manager = PresetManager::shared();
    // Appended at the end without comparing names or contents, so importing the same file twice
    // gives its groups twice.
    manager.insertGroups(file.groups, manager.groups().size());
    saveToDefaults();
}

void PresetManagerWindowController::showImportFailure(PresetImportFailure failure) {
    ManagerWindows::showFailure(windowIfLoaded(), std::move(failure.messageText), std::move(failure.informativeText),
                                TL("PresetManagerImportDidFailOKButton"));
}

// Groups take precedence: with one group and two loose presets selected, only the group is
// written. With just the two presets, both go into one temporary unnamed group that is never added
// to the manager.
void PresetManagerWindowController::exportPresets(const std::filesystem::path& url) {
    const auto& selection = PresetManager::shared().selectedItems();
    PresetFile file;
    for (const auto& item : selection)
        if (auto group = std::dynamic_pointer_cast<PresetGroup>(item))
            file.groups.push_back(std::move(group));
    if (file.groups.empty()) {
        PresetGroup::Presets presets;
        for (const auto& item : selection)
            if (auto preset = std::dynamic_pointer_cast<PresetItem>(item))
                presets.push_back(std::move(preset));
        // An empty selection can still arrive here, as this overload does not ask
        // canExportPresets; no file is written then.
        if (presets.empty())
            return;
        file.groups.push_back(std::make_shared<PresetGroup>("", "", std::move(presets)));
    }
    // The writer reports failure by throwing; a replacement set in presetWriter must throw a
    // std::exception for the alert to appear.
    try {
        presetWriter(file, url);
    } catch (const std::exception& error) {
        showFailure("PresetManagerExportDidFailMessageText", "PresetManagerExportDidFailInformativeText",
                    "PresetManagerExportDidFailOKButton", error.what());
    }
}

// Ends silently without a preset or when the pasteboard yields no entries, and saves only after a
// real change.
void PresetManagerWindowController::pasteMultipleTags() {
    const auto preset = firstSelectedPreset();
    if (!preset)
        return;
    const auto entries = TagPasteboard::shared().readPresetEntries();
    if (entries.empty())
        return;
    preset->insertEntries(entries, preset->entries().size());
    saveToDefaults();
}

// Extends a copy of the entries and hands it back in one setEntries call, so the preset takes all
// the place's entries in a single change.
void PresetManagerWindowController::appendFoundPlace(const std::shared_ptr<PresetItem>& preset, const Location& place) {
    if (!preset)
        return;
    const auto found = foundPlaceEntries(place);
    if (found.empty())
        return;
    auto entries = preset->entries();
    entries.insert(entries.end(), found.begin(), found.end());
    preset->setEntries(std::move(entries));
    saveToDefaults();
}

void PresetManagerWindowController::searchLocation() {
    const auto preset = firstSelectedPreset();
    if (!preset || !window())
        return;
    const auto sheet = std::make_shared<FindLocationWindowController>();
    // The preset is fixed when the sheet opens: a selection changed meanwhile does not redirect
    // the result. Only response 1 together with a chosen location adds entries.
    beginSheet(sheet, [weak = std::weak_ptr(self()), sheet, preset](int response) {
        const auto controller = weak.lock();
        if (controller && response == 1 && sheet->location())
            controller->appendFoundPlace(preset, *sheet->location());
    });
}

// The check also guarantees that editionsViewController_ is set, which the direct call relies on.
void PresetManagerWindowController::editEntries() {
    if (canEditEntries())
        editionsViewController_->editSelectedEntries();
}

// Decides whether an action is enabled. Creating and importing need no selection; an unknown
// selector is disabled, so a new action must be added here as well as in makeWindow.
bool PresetManagerWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    const std::string& action = item.action;
    if (action == "createGroup:" || action == "createPreset:" || action == "importPresets:")
        return true;
    if (action == "duplicateItem:" || action == "deleteItem:" || action == "exportPresets:")
        return canDuplicateItem();
    if (action == "pasteMultipleTags:")
        return canPasteMultipleTags();
    if (action == "searchLocation:")
        return canSearchLocation();
    if (action == "editEntries:")
        return canEditEntries();
    return false;
}

// Takes text keys and a description, for the export alert; showImportFailure passes on texts that
// are already complete.
void PresetManagerWindowController::showFailure(const char* messageKey, const char* informativeKey,
                                                const char* buttonKey, const std::string& description) {
    ManagerWindows::showFailure(windowIfLoaded(), messageKey, informativeKey, buttonKey, description);
}
