/*
 * Connects the shared KeywordManager tree to a window, its toolbar, touch bar and menu. Actions
 * reach the controller through responder_, usually work on the manager's selected keyword, and
 * come back as change notifications that make reloadComponents() refresh the count and
 * placeholder. Changes made here set itemsShouldBeSaved_, and saveItemsIfNeeded() clears it once
 * the tree is written. Import and export share runFileOperation(): the file work runs on
 * fileQueue_ and returns a closure that touches the tree and the widgets on the main queue. The
 * window must be made before windowDidLoad() runs, since the setup steps use its widgets and menu.
 */
#include "Lumora/PresetsKeywords/KeywordManagerWindowController.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusReader.hpp"
#include "Corvane/Kit/Sources/KeywordSupport/ThesaurusWriter.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Kestrel/Views/ViewAnimation.hpp"
#include "Lumora/PresetsKeywords/KeywordEditItemWindowController.hpp"
#include "Lumora/PresetsKeywords/KeywordManagerWindow.hpp"
#include "Lumora/PresetsKeywords/KeywordOutlineViewController.hpp"
#include "Lumora/PresetsKeywords/ThesaurusFileText.hpp"
#include "Lumora/Scrim/ProgressOverlay.hpp"
#include "Lumora/Shared/ApplicationTermination.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/ManagerWindows.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Platform/MainQueue.hpp"

#include <nlohmann/json.hpp>

#include <QMenu>
#include <QToolBar>

#include <optional>

namespace {

// The first names in quotes, then how many more there are.
std::string listedNames(const std::vector<std::string>& names) {
    // With 7 names the first five are quoted and joined by commas, and the closing text is given 7
    // - 5 = 2; with five or fewer there is no closing text, and an empty list gives an empty
    // string.
    constexpr std::size_t shown = 5;
    std::string list;
    for (std::size_t index = 0; index < names.size() && index < shown; ++index)
        list += (index ? ", “" : "“") + names[index] + "”";
    if (names.size() > shown)
        list += TL("KeywordImportInlineSynonymsMoreNames", static_cast<long>(names.size() - shown));
    return list;
}

} // namespace

const std::shared_ptr<KeywordManagerWindowController>& KeywordManagerWindowController::shared() {
    // Never destroyed: its widgets must not outlive the Qt application in a static destructor.
    static const auto* controller =
        new std::shared_ptr<KeywordManagerWindowController>(std::make_shared<KeywordManagerWindowController>());
    return *controller;
}

std::shared_ptr<KeywordManagerWindowController> KeywordManagerWindowController::controllerOf(const QWidget* window) {
    // The index is filled by makeWindow(), so a controller can be found here only once its window
    // has been made.
    return ManagerWindows::Index<KeywordManagerWindowController>::find(window);
}

// The default writer is a plain closure over ThesaurusWriter, so a caller can replace the member
// without touching the export code. Nothing here may call self(): no shared_ptr owns the object
// yet, and shared_from_this() would throw. Work that needs self() is therefore left to
// makeWindow(), windowDidLoad() and the lazy getters.
KeywordManagerWindowController::KeywordManagerWindowController()
    : thesaurusWriter([](const KeywordItem::Items& items, const std::filesystem::path& url) {
        ThesaurusWriter().write(items, url);
    })
    , responder_(std::make_shared<Responder>()) {}

KeywordManagerWindowController::~KeywordManagerWindowController() {
    stopObservations();
}

std::shared_ptr<KeywordManagerWindowController> KeywordManagerWindowController::self() {
    // Works only while a shared_ptr owns the controller, so it must not be used from the
    // constructor or the destructor.
    return std::static_pointer_cast<KeywordManagerWindowController>(shared_from_this());
}

const std::shared_ptr<KeywordOutlineViewController>& KeywordManagerWindowController::outlineViewController() {
    // Made on first use because it needs self(), which the constructor cannot supply.
    if (!outlineViewController_)
        outlineViewController_ = std::make_shared<KeywordOutlineViewController>(self());
    return outlineViewController_;
}

ProgressOverlay& KeywordManagerWindowController::progressOverlay() {
    if (!progressOverlay_)
        progressOverlay_ = std::make_unique<ProgressOverlay>();
    return *progressOverlay_;
}

QWidget* KeywordManagerWindowController::makeWindow() {
    // The window's handlers and the validator hold the controller weakly; a strong capture would
    // let the window keep its own controller alive. Once the controller is gone, a key counts as
    // not taken and the other two handlers do nothing.
    const std::weak_ptr<KeywordManagerWindowController> weak = self();
    window_ = new KeywordManagerWindow({[weak](int key) {
                                            const auto controller = weak.lock();
                                            return controller && controller->keyDown(key);
                                        },
                                        [weak] {
                                            // Deactivation and closing both save. When one follows
                                            // the other, the second call returns at once, because
                                            // a successful save has cleared the mark.
                                            if (const auto controller = weak.lock())
                                                controller->saveItemsIfNeeded();
                                        },
                                        [weak] {
                                            if (const auto controller = weak.lock())
                                                controller->saveItemsIfNeeded();
                                        }});
    window_->resize(760, 480);
    auto* content = new QWidget;
    window_->setCentralWidget(content);
    mainContainerView_ = new QWidget;
    addFilledSubview(*content, mainContainerView_);
    placeholderView_ = ManagerWindows::makePlaceholderView(
        "KeywordManagerPlaceholderView", "KeywordManagerPlaceholderTitle", "KeywordManagerPlaceholderMessage");
    addFilledSubview(*content, placeholderView_);
    // The menu has to exist before setupToolbar() runs, which puts a copy of it behind the files
    // button.
    toolbarItemFileMenu_ = new QMenu(window_);
    toolbarItemFileMenu_->setObjectName("KeywordManagerFileMenu");
    const ActionRegistry& registry = ActionRegistry::shared();
    toolbarItemFileMenu_->addAction(
        registry.makeAction(localizedText("KeywordManagerMenuImport"), "importKeywords:", toolbarItemFileMenu_));
    toolbarItemFileMenu_->addAction(
        registry.makeAction(localizedText("KeywordManagerMenuExport"), "exportKeywords:", toolbarItemFileMenu_));

    // These action names are the contract between the parts: the same strings appear in the menu,
    // the toolbar, the touch bar and validateUserInterfaceItem(). Renaming one means changing it
    // in all of them, as they are matched as text.
    addSheetAction(*responder_, self(), "createKeyword:", &KeywordManagerWindowController::createKeyword);
    addSheetAction(*responder_, self(), "editKeyword:", &KeywordManagerWindowController::editKeyword);
    addSheetAction(*responder_, self(), "deleteKeywords:", &KeywordManagerWindowController::deleteKeywords);
    addSheetAction(*responder_, self(), "importKeywords:", &KeywordManagerWindowController::importKeywords);
    addSheetAction(*responder_, self(), "exportKeywords:", &KeywordManagerWindowController::exportKeywords);
    // The answer is always a definite true or false, never an empty optional; with the controller
    // gone it is false.
    responder_->addValidator([weak](ValidatedItem& item) -> std::optional<bool> {
        const auto controller = weak.lock();
        return controller && controller->validateUserInterfaceItem(item);
    });
    ActionRegistry::shared().attach(window_, responder_);
    ManagerWindows::Index<KeywordManagerWindowController>::add(window_, self());
    return window_;
}

// The order matters: setupToolbar() installs the item set that reloadComponents() then displays,
// and the reload comes after the subscriptions so that the first display reflects the tree at that
// moment and later changes arrive as notifications.
void KeywordManagerWindowController::windowDidLoad() {
    setupComponents();
    setupToolbar();
    dynamicTouchBar_.addItemSet([] { return true; });
    TouchBarButtonSettings create;
    create.symbol = "plus";
    create.action = "createKeyword:";
    create.target = responder_;
    dynamicTouchBar_.addButton(std::move(create));
    startObservations();
    reloadComponents();
}

void KeywordManagerWindowController::setupComponents() {
    if (!window_)
        return;
    QToolBar* toolbar = dynamicToolbar_.toolbar();
    toolbar->setObjectName("KeywordManagerWindowToolbar");
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    // Qt's main window otherwise offers a context menu with which the user can hide toolbars; it
    // is suppressed here on the toolbar and below on the window itself.
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    window_->addToolBar(toolbar);
    window_->setUnifiedTitleAndToolBarOnMac(true);
    window_->setContextMenuPolicy(Qt::NoContextMenu);
    window_->setWindowTitle(localizedText("KeywordManagerWindowTitle"));
    setFilledSubview(*mainContainerView_, outlineViewController()->view());
}

void KeywordManagerWindowController::setupToolbar() {
    toolbarItemSet_ = std::make_shared<DynamicToolbarItemSet>();
    // Settings shared by the buttons. The lambda captures this, which is fine because it is used
    // only during this call; what outlives the call is the responder, held through the target.
    const auto button = [this](const char* titleKey, const char* symbol, const char* action) {
        ToolbarItemSettings settings;
        settings.title = TL(titleKey);
        settings.symbol = symbol;
        settings.action = action;
        settings.target = responder_;
        return settings;
    };
    // The two menu buttons carry an empty action, for which validateUserInterfaceItem() would
    // answer false, so they bring a validation of their own that keeps them enabled.
    const auto alwaysEnabled = [](DynamicToolbarItem& item) { item.setEnabled(true); };
    toolbarItemSet_->addImageButton(button("KeywordManagerWindowToolbarCreate", "plus", "createKeyword:"));
    toolbarItemSet_->addImageButton(button("KeywordManagerWindowToolbarDelete", "minus", "deleteKeywords:"));
    toolbarItemSet_->addFlexibleSpace();
    toolbarItemSet_->addImageButton(button("KeywordManagerWindowToolbarEdit", "square.and.pencil", "editKeyword:"));
    auto files = button("KeywordManagerWindowToolbarFiles", "doc.badge.ellipsis", "");
    files.menu = toolbarItemFileMenu_ ? menuCopy(*toolbarItemFileMenu_) : nullptr;
    toolbarItemSet_->addMenuButton(std::move(files), alwaysEnabled);
    auto help = button("KeywordManagerWindowToolbarHelp", "questionmark.circle", "");
    help.menu = ManagerWindows::applicationHelpMenu();
    toolbarItemSet_->addMenuButton(std::move(help), alwaysEnabled);
    // The provider captures the shared item set rather than this, so it does not depend on the
    // controller's lifetime.
    dynamicToolbar_.itemSetProvider = [set = toolbarItemSet_] { return std::vector{set}; };
}

// Can be called at any time, even without a window: the subtitle is computed regardless, while the
// title and the placeholder are skipped when their widgets are missing. The title joins both texts
// with a dash, and the placeholder gives way as soon as there is one top-level keyword.
void KeywordManagerWindowController::reloadComponents() {
    const auto& manager = KeywordManager::shared();
    subtitle_ = TL("KeywordManagerWindowSubtitle", static_cast<long>(manager.countItemsAndChildren()));
    if (window_)
        window_->setWindowTitle(localizedText("KeywordManagerWindowTitle") + QString::fromUtf8(" \u2014 ") +
                                QString::fromStdString(subtitle_));
    if (placeholderView_)
        setWithAnimation(*placeholderView_, viewFadeDuration, !manager.items().empty());
    dynamicToolbar_.reloadDisplayedItems();
    dynamicTouchBar_.reloadDisplayedItems();
}

void KeywordManagerWindowController::startObservations() {
    const auto controller = self();
    // Runs on the thread that posts the notification. It touches widgets, so keywords of the
    // shared tree must be changed on the main thread only.
    const auto reload = [](KeywordManagerWindowController& window, const platform::Notification&) {
        window.reloadComponents();
    };
    managerDidChangeItemsSubscriber_.subscribe<KeywordManagerWindowController>(
        KeywordManager::didChangeItemsNotification(), &KeywordManager::shared(), NoteDelivery::postingThread,
        controller, reload);
    // The count covers the keywords below the top level too.
    itemDidChangeChildrenSubscriber_.subscribe<KeywordManagerWindowController>(
        KeywordItem::didChangeChildrenNotification(), nullptr, NoteDelivery::postingThread, controller, reload);
    applicationWillTerminateSubscriber_.subscribe<KeywordManagerWindowController>(
        ApplicationTermination::willTerminateNotification(), nullptr, NoteDelivery::postingThread, controller,
        [](KeywordManagerWindowController& window, const platform::Notification&) { window.saveItemsIfNeeded(); });
}

void KeywordManagerWindowController::stopObservations() {
    managerDidChangeItemsSubscriber_.unsubscribe();
    itemDidChangeChildrenSubscriber_.unsubscribe();
    applicationWillTerminateSubscriber_.unsubscribe();
}

bool KeywordManagerWindowController::canPerformEditKeywordItem(const KeywordItem::Pointer& item) const {
    // editItemWindowController_ doubles as the "sheet is open" flag: it is set in beginEditSheet()
    // and reset when the sheet ends, so neither editing nor creating can start in between.
    return item && !editItemWindowController_;
}

bool KeywordManagerWindowController::canPerformCreateKeywordItem(const KeywordItem::Pointer&) const {
    // The parent is not examined: null is valid and means the top level.
    return !editItemWindowController_;
}

bool KeywordManagerWindowController::canPerformDeleteKeywordItem(const KeywordItem::Pointer&) const {
    return true;
}

// Ends in one of two ways. Response 1 marks the tree for saving and then runs the confirmed step;
// any other response leaves the tree and the mark alone. Both then release the sheet controller,
// and without that release no further edit or create could begin.
void KeywordManagerWindowController::beginEditSheet(const KeywordItem::Pointer& item, std::function<void()> confirmed) {
    if (editItemWindowController_ || !window())
        return;
    auto sheet = std::make_shared<KeywordEditItemWindowController>();
    sheet->forceLoadIfNeeded();
    sheet->setKeywordItem(item);
    editItemWindowController_ = sheet;
    // The weak pointer covers a sheet that ends after the controller is gone; the confirmed step
    // is then dropped as well.
    beginSheet(sheet, [weak = std::weak_ptr(self()), confirmed = std::move(confirmed)](int response) {
        const auto controller = weak.lock();
        if (!controller)
            return;
        if (response == 1) {
            controller->itemsShouldBeSaved_ = true;
            if (confirmed)
                confirmed();
        }
        controller->editItemWindowController_.reset();
    });
}

void KeywordManagerWindowController::performEditKeywordItem(KeywordItem::Pointer item) {
    // An edit needs no step after Save, so an empty function is passed; beginEditSheet() still
    // marks the tree for saving.
    if (canPerformEditKeywordItem(item))
        beginEditSheet(item, {});
}

void KeywordManagerWindowController::performCreateKeywordItem(KeywordItem::Pointer parent) {
    if (!canPerformCreateKeywordItem(parent))
        return;
    // The new keyword stays outside the tree while the sheet is open, so cancelling needs no undo:
    // the closure is dropped and the keyword with it. The closure also keeps the parent alive
    // until then.
    auto item = std::make_shared<KeywordItem>("");
    beginEditSheet(item, [item, parent] {
        if (parent) {
            // The position is read after confirmation, not when the sheet opens, so the keyword
            // goes last even if siblings changed meanwhile: with 3 children it is inserted at
            // index 3.
            parent->insertChildren({item}, parent->children().size());
        } else {
            auto& manager = KeywordManager::shared();
            manager.insertItems({item}, manager.items().size());
        }
    });
}

// The pointer is taken by value on purpose: deleteKeywords() passes the manager's selection, and
// the copy keeps the keyword alive through the removal and the comparison that follows, even while
// the selection is being cleared.
void KeywordManagerWindowController::performDeleteKeywordItem(KeywordItem::Pointer item) {
    if (!item)
        return;
    auto& manager = KeywordManager::shared();
    manager.removeItem(*item);
    if (manager.selectedItem() == item)
        manager.setSelectedItem(nullptr);
    itemsShouldBeSaved_ = true;
}

bool KeywordManagerWindowController::canEditKeyword() const {
    return KeywordManager::shared().selectedItem() != nullptr;
}

bool KeywordManagerWindowController::canDeleteKeywords() const {
    return KeywordManager::shared().selectedItem() != nullptr;
}

bool KeywordManagerWindowController::canExportKeywords() const {
    return KeywordManager::shared().selectedItem() != nullptr;
}

void KeywordManagerWindowController::createKeyword() {
    // The selection may be null here, unlike for edit and delete; the new keyword then goes to the
    // top level.
    performCreateKeywordItem(KeywordManager::shared().selectedItem());
}

void KeywordManagerWindowController::editKeyword() {
    // Checked here too because keyDown() calls this directly, without going through validation.
    if (canEditKeyword())
        performEditKeywordItem(KeywordManager::shared().selectedItem());
}

void KeywordManagerWindowController::deleteKeywords() {
    if (canDeleteKeywords())
        performDeleteKeywordItem(KeywordManager::shared().selectedItem());
}

void KeywordManagerWindowController::importKeywords() {
    ManagerWindows::chooseFileToOpen(windowIfLoaded(), "txt",
                                     [weak = std::weak_ptr(self())](const std::filesystem::path& url) {
                                         if (const auto controller = weak.lock())
                                             controller->importKeywords(url);
                                     });
}

void KeywordManagerWindowController::exportKeywords() {
    // Guards the panel only. The selection is read again once a file is chosen, so the branch
    // written is the one selected at that time.
    if (!canExportKeywords())
        return;
    ManagerWindows::chooseFileToSave(windowIfLoaded(), TL("KeywordDefaultExportFilename"), "txt",
                                     [weak = std::weak_ptr(self())](const std::filesystem::path& url) {
                                         if (const auto controller = weak.lock())
                                             controller->exportKeywords(url);
                                     });
}

bool KeywordManagerWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "createKeyword:")
        return canCreateKeyword();
    if (item.action == "importKeywords:")
        return canImportKeywords();
    if (item.action == "editKeyword:")
        return canEditKeyword();
    if (item.action == "deleteKeywords:")
        return canDeleteKeywords();
    if (item.action == "exportKeywords:")
        return canExportKeywords();
    // Unknown actions are refused, so a new action stays disabled until it gets a branch here.
    return false;
}

bool KeywordManagerWindowController::keyDown(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The key counts as taken even when nothing is selected and the command does nothing, so
        // it does not travel on to QMainWindow.
        editKeyword();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        deleteKeywords();
        return true;
    default:
        return false;
    }
}

void KeywordManagerWindowController::saveItemsIfNeeded() {
    if (!itemsShouldBeSaved_)
        return;
    try {
        // The mark is cleared only after the write returns; if it throws, the next line is skipped
        // and the mark survives.
        KeywordManager::shared().saveToDefaults();
        itemsShouldBeSaved_ = false;
    } catch (const std::exception& error) {
        // Still marked: the next resign, close or quit tries again.
        KitDebugger::shared().log([&] { return std::string("The keywords could not be saved: ") + error.what(); });
    }
}

void KeywordManagerWindowController::showFailure(const char* messageKey, const char* informativeKey,
                                                 const char* buttonKey, const std::string& description) {
    ManagerWindows::showFailure(windowIfLoaded(), messageKey, informativeKey, buttonKey, description);
}

// Works in three steps: the overlay goes up on the calling thread, `work` runs on the queue, and
// the closure it returns runs on the main queue before the overlay is hidden. `work` must
// therefore leave widgets and the shared tree to that closure, and should catch its own errors: if
// it threw, the closure that hides the overlay would never be queued. Without a loaded window
// nothing runs at all.
void KeywordManagerWindowController::runFileOperation(
    const char* titleKey, const char* subtitleKey,
    std::function<std::function<void(KeywordManagerWindowController&)>()> work) {
    QWidget* window = windowIfLoaded();
    if (!window)
        return;
    ProgressOverlay& overlay = progressOverlay();
    overlay.setTitle(TL(titleKey));
    overlay.setSubtitle(TL(subtitleKey));
    overlay.show(window);
    // The worker holds the controller weakly and hands its result to the main queue, never waiting for it.
    fileQueue_.addOperation([weak = std::weak_ptr(self()), work = std::move(work)] {
        // work() is called in the capture list, so it runs here on the worker, before the block is
        // handed to the main queue; moving the call into the block's body would put the file work
        // on the main thread.
        platform::MainQueue::async([weak, finish = work()] {
            if (const auto controller = weak.lock()) {
                finish(*controller);
                controller->progressOverlay().hide();
            }
        });
    });
}

void KeywordManagerWindowController::importKeywords(const std::filesystem::path& url) {
    runFileOperation("KeywordImportOverlayTitle", "KeywordImportOverlaySubtitle", [url] {
        KeywordItem::Items items;
        std::optional<std::string> failure;
        std::vector<std::string> bracedNames;
        try {
            // If reading throws, the assignment never happens and `items` stays empty.
            items = ThesaurusReader().read(ThesaurusFileText::read(url));
            bracedNames = ThesaurusReader::namesWithInlineSynonyms(items);
        } catch (const ThesaurusReader::ReadingError& error) {
            failure = TL("KeywordImportLineDidFailText", url.filename().string(), error.what());
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // The results are moved into the closure, as the locals end with the worker's step; only
        // the file's name is kept from the path.
        return std::function<void(KeywordManagerWindowController&)>(
            [items = std::move(items), failure = std::move(failure), bracedNames = std::move(bracedNames),
             name = url.filename().string()](KeywordManagerWindowController& controller) {
                // At most one alert is shown, with a failure first, then an empty file, then names
                // with inline synonyms. The last is only a notice: the keywords are still added
                // below.
                if (failure)
                    controller.showFailure("KeywordImportDidFailMessageText", "KeywordImportDidFailInformativeText",
                                           "KeywordImportDidFailOKButton", *failure);
                else if (items.empty())
                    controller.showFailure("KeywordImportEmptyMessageText", "KeywordImportEmptyInformativeText",
                                           "KeywordImportDidFailOKButton", name);
                else if (!bracedNames.empty())
                    controller.showFailure("KeywordImportInlineSynonymsMessageText",
                                           "KeywordImportInlineSynonymsInformativeText",
                                           "KeywordImportInlineSynonymsOKButton", listedNames(bracedNames));
                auto& manager = KeywordManager::shared();
                // The index is the current number of top-level keywords, so with 4 present the
                // imported roots start at index 4 and keep their order.
                manager.insertItems(items, manager.items().size());
                controller.itemsShouldBeSaved_ = true;
            });
    });
}

void KeywordManagerWindowController::exportKeywords(const std::filesystem::path& url) {
    const auto& selected = KeywordManager::shared().selectedItem();
    if (!selected)
        return;
    // The worker formats a copy of the branch: the tree itself is only read and changed on the main thread.
    auto branch = KeywordItem::fromJSON(nlohmann::json::parse(selected->toJSON().dump()));
    runFileOperation("KeywordExportOverlayTitle", "KeywordExportOverlaySubtitle",
                     [url, branch = std::move(branch), write = thesaurusWriter] {
                         std::optional<std::string> failure;
                         try {
                             write({branch}, url);
                         } catch (const std::exception& error) {
                             failure = error.what();
                         }
                         // A successful export does nothing further here. It changes no keyword,
                         // so the tree is not marked for saving.
                         return std::function<void(KeywordManagerWindowController&)>(
                             [failure = std::move(failure)](KeywordManagerWindowController& controller) {
                                 if (failure)
                                     controller.showFailure("KeywordExportDidFailMessageText",
                                                            "KeywordExportDidFailInformativeText",
                                                            "KeywordExportDidFailOKButton", *failure);
                             });
                     });
}
