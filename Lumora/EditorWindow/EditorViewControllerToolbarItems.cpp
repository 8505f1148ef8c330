/*
 * Fills a section's toolbar item set and touch bar, one item per call. Each call packs title,
 * symbol and action into a settings value and registers it with a closure that later sets the
 * item's enabled or hidden state. The closures hold the window or the section only weakly, so an
 * item can outlast both. A button's target is taken once, when the item is added, while its rule
 * is evaluated anew on every run of the closure. Items are added in display order, and a touch-bar
 * item set must exist before buttons are put into it.
 */
#include "Lumora/EditorWindow/EditorViewController.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/WindowFileSelection.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Shared/MainMenu.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Platform/MainQueue.hpp"

#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace {

using ToolbarRule = std::function<bool(const EditorWindowController&)>;

// The window's own answer for the action (its validation chain).
bool validates(const EditorWindowController& window, const Selector& action) {
    // The item is a throwaway: only the returned answer counts, and whatever validation writes
    // into the item is dropped here.
    ValidatedItem item{action, 0, std::nullopt};
    return window.validateUserInterfaceItem(item);
}

// Asks about the window's effective section, not the section of the controller that made the
// button, so the answer can change while the button stays the same.
bool editsMetadata(const EditorWindowController& window) {
    return sectionSupportsMetadataEditing(window.effectiveSection());
}

// Hands out a copy, so the toolbar button does not share the menu held by the main menu. The
// result is null when there is no current main menu or it has no help menu.
QMenu* applicationHelpMenu() {
    const MainMenu* application = MainMenu::current();
    QMenu* help = application ? application->toolbarItemHelpMenu : nullptr;
    return help ? menuCopy(*help) : nullptr;
}

} // namespace

// Common path of the buttons aimed at the window. The rule need not check for the window itself:
// it runs only after the closure has locked it and found that its responder knows the action.
DynamicToolbarItem& EditorViewController::addWindowButton(const std::string& titleKey, const std::string& symbol,
                                                          const Selector& action, ToolbarRule rule, bool hidden) {
    ToolbarItemSettings settings;
    settings.title = TL(titleKey);
    settings.symbol = symbol;
    settings.action = action;
    // Without a window the target stays unset; the closure below then keeps the button disabled as
    // well.
    if (const auto window = editorWindowController())
        settings.target = window->responder();
    // Captures the weak window pointer instead of `this`, so running the closure does not depend
    // on the controller being alive. A strong pointer here would let a toolbar item keep the
    // window alive.
    return toolbarItemSet_->addImageButton(
        std::move(settings), [window = window_, action, rule = std::move(rule), hidden](DynamicToolbarItem& item) {
            // The value was fixed when the item was added; only the enabled state is worked out
            // again.
            item.setHidden(hidden);
            const auto shown = window.lock();
            // The order matters: each test guards the next, and `rule(*shown)` would dereference
            // null if it came first. The locked pointer also keeps the window alive until the rule
            // has returned.
            item.setEnabled(shown && shown->responder()->respondsTo(action) && rule(*shown));
        });
}

ToolbarItemSettings EditorViewController::openFilesToolbarItemSettings() const {
    ToolbarItemSettings settings;
    settings.title = TL("EditorWindowToolbarOpenFiles");
    settings.symbol = "plus";
    // The window's menu is copied at the time of this call. With no window or no such menu, the
    // settings go out with title and symbol only.
    if (const auto window = editorWindowController(); window && window->openFilesMenu())
        settings.menu = menuCopy(*window->openFilesMenu());
    return settings;
}

DynamicToolbarItem& EditorViewController::addOpenFilesToolbarItem() {
    // This rule does not look at the window, unlike those that go through `addWindowButton()`.
    return toolbarItemSet_->addMenuButton(openFilesToolbarItemSettings(),
                                          [](DynamicToolbarItem& item) { item.setEnabled(true); });
}

DynamicToolbarItem& EditorViewController::addRemoveFilesToolbarItem() {
    return addWindowButton("EditorWindowToolbarRemoveFiles", "delete.left",
                           "removeAllFiles:", [](const EditorWindowController& window) {
                               // Counts the listed files, not the selected ones, because the
                               // action removes them all. With three files and none selected the
                               // button is enabled; with an empty list it is disabled.
                               return !window.metadataFileList()->files().empty();
                           });
}

DynamicToolbarItem& EditorViewController::addInspectFilesToolbarItem() {
    return addWindowButton("EditorWindowToolbarInspectFiles", "doc.text.magnifyingglass",
                           "inspectSelectedFiles:", [](const EditorWindowController& window) {
                               // Both parts are needed: a selection made in a section without
                               // metadata editing leaves the button disabled.
                               return editsMetadata(window) && hasFileSelection(window);
                           });
}

DynamicToolbarItem& EditorViewController::addSaveAllFilesToolbarItem() {
    // Independent of the selection: one edited file that is not selected is enough to enable
    // saving.
    return addWindowButton("EditorWindowToolbarSaveAllFiles", "square.and.arrow.down", "saveAllEditedFiles:",
                           [](const EditorWindowController& window) { return window.hasEditedFiles(); });
}

DynamicToolbarItem& EditorViewController::addCenteredItem(std::optional<int> selected) {
    // Works only once a shared pointer owns the controller. Called from a constructor, it would
    // yield an empty pointer and clicks on the control would do nothing.
    const std::weak_ptr<ViewController> weak = weak_from_this();
    return toolbarItemSet_->addCustomView(
        "CenteredItemIdentifier", false, {},
        [weak, selected]() -> QWidget* {
            // The segment order is part of the contract with `switchSections()`, which reads 0 as
            // preview, 1 as tags and 2 as map. Reordering the titles alone would send clicks to
            // the wrong section.
            auto* control = new SegmentedControl(
                {TL("ToolbarPreviewSectionTitle"), TL("ToolbarTagsSectionTitle"), TL("ToolbarMapSectionTitle")});
            control->setMinimumWidth(280);
            // With no selection the value becomes -1, which leaves every segment unchosen. This
            // runs before `onSelect` is set, so the initial choice cannot trigger a section
            // switch.
            control->setSelectedSegment(selected.value_or(-1));
            // The index passed in is ignored, because `switchSections()` reads the selected
            // segment from the control it gets as sender.
            control->onSelect = [weak, control](int) {
                if (const auto section = std::static_pointer_cast<EditorViewController>(weak.lock()))
                    section->switchSections(control);
            };
            return control;
        },
        [](DynamicToolbarItem& item) { item.setEnabled(true); });
}

// The item consists of two closures: the first builds the spinner button and reports it to the
// section, the second updates label and visibility from the state of the task manager.
DynamicToolbarItem& EditorViewController::addTasksItem() {
    const std::weak_ptr<ViewController> weak = weak_from_this();
    return toolbarItemSet_->addCustomView(
        {}, false, {},
        [weak]() -> QWidget* {
            auto* button = new QToolButton;
            button->setAutoRaise(true);
            button->setFixedSize(28, 24);
            auto* spinner = new SpinningIndicator;
            addCenteredSubview(*button, spinner);
            spinner->startAnimation();
            // The button is also the context object of the connection, so the connection ends with
            // it and the captured raw pointer cannot be used after the button is destroyed.
            QObject::connect(button, &QToolButton::clicked, button, [weak, button] {
                if (const auto section = std::static_pointer_cast<EditorViewController>(weak.lock()))
                    section->toggleTaskPopover(button);
            });
            // The section needs this pointer to place its popover. It keeps it in a QPointer,
            // which turns null when the button is destroyed, so nothing has to be unregistered.
            if (const auto section = std::static_pointer_cast<EditorViewController>(weak.lock()))
                section->setTaskButton(button);
            return button;
        },
        [window = window_](DynamicToolbarItem& item) {
            // The cast gives null both for a missing view and for one of another type. The item
            // then keeps its present label and visibility.
            auto* button = qobject_cast<QToolButton*>(item.view());
            if (!button)
                return;
            button->setToolTip(QString::fromStdString(TL("EditorWindowToolbarTasks")));
            // Hidden if either the window is gone or no task runs. The task manager is shared, so
            // tasks started from another window show the spinner here too.
            const bool hidden = !window.lock() || !TaskManager::shared().isRunning();
            // The label is read back from the tooltip set just above, so the two texts cannot
            // differ.
            item.setLabel(button->toolTip().toStdString());
            item.setHidden(hidden);
        });
}

DynamicToolbarItem& EditorViewController::addEditTagsToolbarItem() {
    return addWindowButton("EditorWindowToolbarEditTags", "square.and.pencil",
                           "editSelectedTableValue:", [](const EditorWindowController& window) {
                               // Asks the window about the very action the button sends, so the
                               // button follows the window's validation and has no condition of
                               // its own to keep in step.
                               return validates(window, "editSelectedTableValue:");
                           });
}

DynamicToolbarItem& EditorViewController::addEraseTagsToolbarItem() {
    return addWindowButton("EditorWindowToolbarEraseTags", "eraser.line.dashed",
                           "clearSelectedTableValue:", [](const EditorWindowController& window) {
                               return validates(window, "clearSelectedTableValue:");
                           });
}

DynamicToolbarItem& EditorViewController::addRestoreTagsToolbarItem() {
    return addWindowButton("EditorWindowToolbarRestoreTags", "arrow.uturn.left.circle",
                           "restoreSelectedTableValue:", [](const EditorWindowController& window) {
                               return validates(window, "restoreSelectedTableValue:");
                           });
}

DynamicToolbarItem& EditorViewController::addEditingActionsToolbarItem() {
    return addWindowButton("EditorWindowToolbarEditingActions", "ellipsis.circle",
                           "quickActionSelectedTableValue:", [](const EditorWindowController& window) {
                               // The rule asks about editing, not about the quick action that is
                               // sent. The button is therefore enabled when the window's responder
                               // knows `quickActionSelectedTableValue:` and editing the selected
                               // value is allowed.
                               return validates(window, "editSelectedTableValue:");
                           });
}

DynamicToolbarItem& EditorViewController::addEditLocationToolbarItem() {
    // Validation alone decides here; the erase and restore buttons below also require a section
    // that supports metadata editing.
    return addWindowButton("EditorWindowToolbarEditLocation", "mappin.and.ellipse", "searchLocation:",
                           [](const EditorWindowController& window) { return validates(window, "searchLocation:"); });
}

DynamicToolbarItem& EditorViewController::addEraseLocationToolbarItem() {
    return addWindowButton("EditorWindowToolbarEraseLocation", "eraser.line.dashed",
                           "clearLocation:", [](const EditorWindowController& window) {
                               // The section test comes first, so validation is not even asked in
                               // a section without metadata editing.
                               return editsMetadata(window) && validates(window, "clearLocation:");
                           });
}

DynamicToolbarItem& EditorViewController::addRestoreLocationToolbarItem() {
    return addWindowButton("EditorWindowToolbarRestoreLocation", "arrow.uturn.left.circle",
                           "restoreLocation:", [](const EditorWindowController& window) {
                               return editsMetadata(window) && validates(window, "restoreLocation:");
                           });
}

DynamicToolbarItem& EditorViewController::addEditCoverArtToolbarItem() {
    // Hiding and enabling are separate. In a build without movies the button is hidden even when
    // files are selected and the rule enables it; in a build with movies it is shown, but disabled
    // while nothing is selected.
    return addWindowButton(
        "EditorWindowToolbarEditCovertArt", "photo.artframe", "editQuicktimeCovertArt:",
        [](const EditorWindowController& window) { return editsMetadata(window) && hasFileSelection(window); },
        !supportsKind(MediaKind::movie));
}

DynamicToolbarItem& EditorViewController::addDownloadInfoToolbarItem() {
    return addWindowButton(
        "EditorWindowToolbarDownloadInfo", "popcorn", "downloadVideoInfo:",
        [](const EditorWindowController& window) { return editsMetadata(window) && hasFileSelection(window); },
        !supportsKind(MediaKind::movie));
}

// Builds the preset menu, wires it to the window and leaves filling it to a later turn of the main
// queue.
DynamicToolbarItem& EditorViewController::addPresetsItem() {
    ToolbarItemSettings settings;
    settings.title = TL("EditorWindowToolbarPresets");
    settings.symbol = "bolt";
    QMenu* menu = MenuSources::makePresetMenu(QString::fromStdString(settings.title), nullptr);
    // The maker returns a plain QMenu pointer. If the menu is not a PresetMenu, the wiring is
    // skipped and the menu is used as it came.
    if (auto* presets = dynamic_cast<PresetMenu*>(menu)) {
        // The menu is the action's parent, so the action is deleted along with it.
        auto* manager = new QAction(QString::fromStdString(TL("ShowPresetManagerTitle")), presets);
        manager->setData(-1);
        // The application responder is looked up when the action is triggered, not captured, so
        // one registered after the menu was built is found too.
        QObject::connect(manager, &QAction::triggered, manager, [] {
            if (const auto application = ActionRegistry::shared().applicationResponder())
                application->perform("showPresetManager:", nullptr);
        });
        presets->bottomItems = {manager};
        if (const auto window = editorWindowController())
            presets->applyPresetTarget = window->responder();
        presets->applyPresetAction = "applyPreset:";
        // The reload is queued, so it sees the bottom item, target and action set above. The menu
        // may be destroyed before the queue gets to it; the QPointer is then null and nothing is
        // reloaded.
        platform::MainQueue::async([reloaded = QPointer<PresetMenu>(presets)] {
            if (PresetMenu* shown = reloaded.data())
                shown->reloadPresetItems();
        });
    }
    settings.menu = menu;
    return toolbarItemSet_->addMenuButton(std::move(settings), [](DynamicToolbarItem& item) { item.setEnabled(true); });
}

namespace {

// An image button aimed at the application controller: enabled while there is one and it answers the action.
DynamicToolbarItem& addApplicationButton(DynamicToolbarItemSet& set, const std::string& titleKey,
                                         const std::string& symbol, const Selector& action) {
    // Counterpart of `addWindowButton()` for actions that do not belong to a window; no window
    // pointer is involved.
    ToolbarItemSettings settings;
    settings.title = TL(titleKey);
    settings.symbol = symbol;
    settings.action = action;
    settings.target = ActionRegistry::shared().applicationResponder();
    return set.addImageButton(std::move(settings), [action](DynamicToolbarItem& item) {
        // Looked up again on each run, so the enabled state follows the responder registered at
        // that time.
        const auto application = ActionRegistry::shared().applicationResponder();
        ValidatedItem asked{action, 0, std::nullopt};
        // The null test must stay first. Knowing the action is not enough: the responder must also
        // validate it at this moment.
        item.setEnabled(application && application->respondsTo(action) && application->validate(asked));
    });
}

} // namespace

DynamicToolbarItem& EditorViewController::addPhotosRemoteToolbarItem() {
    return addApplicationButton(*toolbarItemSet_, "EditorWindowToolbarPhotosRemote", "camera.aperture",
                                "showPhotosRemoteControl:");
}

DynamicToolbarItem& EditorViewController::addManagePresetsToolbarItem() {
    return addApplicationButton(*toolbarItemSet_, "EditorWindowToolbarManagePresets", "bolt", "showPresetManager:");
}

DynamicToolbarItem& EditorViewController::addHelpToolbarItem() {
    ToolbarItemSettings settings;
    settings.title = TL("EditorWindowToolbarHelp");
    settings.symbol = "questionmark.circle";
    // The copy is made once, when the item is added, and may be null; see `applicationHelpMenu()`.
    settings.menu = applicationHelpMenu();
    return toolbarItemSet_->addMenuButton(std::move(settings), [](DynamicToolbarItem& item) { item.setEnabled(true); });
}

DynamicToolbarItem& EditorViewController::addMenuToolbarItem(const std::string& titleKey, const std::string& symbol,
                                                             QMenu* menu, std::function<bool()> enables) {
    ToolbarItemSettings settings;
    settings.title = TL(titleKey);
    settings.symbol = symbol;
    settings.menu = menu;
    return toolbarItemSet_->addMenuButton(std::move(settings), [enables = std::move(enables)](DynamicToolbarItem& item) {
        // An empty function counts as "always enabled". The emptiness test must come first, since
        // calling an empty std::function throws.
        item.setEnabled(!enables || enables());
    });
}

void EditorViewController::addFileSectionTouchBarItems() {
    // Must come before the calls below, which add to the last item set. The closure makes this set
    // apply in every state.
    dynamicTouchBar_.addItemSet([] { return true; });
    addOpenFilesTouchBarItem();
    addSelectPreviousFileTouchBarItem();
    addSelectNextFileTouchBarItem();
    addSaveAllEditedFilesTouchBarItem();
    addFlexibleSpaceTouchBarItem();
    addToggleQuickLookTouchBarItem();
}

DynamicToolbarItem& EditorViewController::addFlexibleSpace() {
    return toolbarItemSet_->addFlexibleSpace();
}

// The order of the calls is the order of the items. The two flexible spaces set the section
// control and the spinner apart from the file buttons before them and the editing buttons after
// them.
void EditorViewController::addTagsSectionToolbarItems() {
    addOpenFilesToolbarItem();
    addRemoveFilesToolbarItem();
    addInspectFilesToolbarItem();
    addSaveAllFilesToolbarItem();
    addFlexibleSpace();
    // Segment 1 is tags, the section this row belongs to.
    addCenteredItem(1);
    addTasksItem();
    addFlexibleSpace();
    addEditTagsToolbarItem();
    addEraseTagsToolbarItem();
    addRestoreTagsToolbarItem();
    addEditingActionsToolbarItem();
    addEditLocationToolbarItem();
    addPresetsItem();
    addHelpToolbarItem();
}

// Touch-bar twin of `addWindowButton()`, with the same target and the same chain of tests, but
// without a hidden state.
DynamicTouchBarItem& EditorViewController::addWindowTouchButton(TouchBarButtonSettings settings, ToolbarRule rule) {
    if (const auto window = editorWindowController())
        settings.target = window->responder();
    // Copied out first because the settings are moved away in the next statement, while the
    // closure still needs the action.
    const Selector action = settings.action;
    return dynamicTouchBar_.addButton(
        std::move(settings), [window = window_, action, rule = std::move(rule)](DynamicTouchBarItem& item) {
            const auto shown = window.lock();
            item.setEnabled(shown && shown->responder()->respondsTo(action) && rule(*shown));
        });
}

namespace {

TouchBarButtonSettings symbolButton(const std::string& symbol, const Selector& action) {
    TouchBarButtonSettings settings;
    settings.symbol = symbol;
    settings.action = action;
    return settings;
}

// For buttons with text instead of a symbol. The fixed width makes them equally wide whatever the
// length of the translated title.
TouchBarButtonSettings titledButton(const std::string& titleKey, const Selector& action, std::string bezelColor) {
    TouchBarButtonSettings settings;
    settings.width = 160;
    settings.title = TL(titleKey);
    settings.bezelColor = std::move(bezelColor);
    settings.action = action;
    return settings;
}

// Stands in where an action has no condition of its own. The button still needs a living window
// whose responder knows the action.
bool always(const EditorWindowController&) {
    return true;
}

} // namespace

DynamicTouchBarItem& EditorViewController::addOpenFilesTouchBarItem() {
    return addWindowTouchButton(symbolButton("plus", "openFilesFromFinder:"), always);
}

DynamicTouchBarItem& EditorViewController::addSelectPreviousFileTouchBarItem() {
    return addWindowTouchButton(symbolButton("arrow.left", "selectPreviousFile:"),
                                [](const EditorWindowController& window) {
                                    const auto& selection = window.metadataFileList()->selection();
                                    // The first element serves as the lowest selected index, which
                                    // relies on the selection being sorted. Selecting {2, 3}
                                    // enables the button, {0, 2} does not, because 0 has no
                                    // predecessor. The emptiness test guards the dereference.
                                    return !selection.empty() && *selection.begin() > 0;
                                });
}

DynamicTouchBarItem& EditorViewController::addSelectNextFileTouchBarItem() {
    return addWindowTouchButton(symbolButton("arrow.right", "selectNextFile:"),
                                [](const EditorWindowController& window) {
                                    const auto& list = *window.metadataFileList();
                                    const auto& selection = list.selection();
                                    // Looks at the highest selected index. With five files, {1, 3}
                                    // gives 4 < 5 and enables the button, while {1, 4} gives 5 < 5
                                    // and disables it. Adding one on the left avoids subtracting
                                    // from an unsigned size, which would wrap around at zero.
                                    return !selection.empty() && *selection.rbegin() + 1 < list.files().size();
                                });
}

DynamicTouchBarItem& EditorViewController::addSaveAllEditedFilesTouchBarItem() {
    return addWindowTouchButton(symbolButton("square.and.arrow.down", "saveAllEditedFiles:"),
                                [](const EditorWindowController& window) { return window.hasEditedFiles(); });
}

DynamicTouchBarItem& EditorViewController::addToggleQuickLookTouchBarItem() {
    return addWindowTouchButton(symbolButton("eye", "toggleQuickLook:"), always);
}

DynamicTouchBarItem& EditorViewController::addOpenFromFinderTouchBarItem() {
    // Sends the same action as the plus button of the file sections, only with a title in place of
    // the symbol.
    return addWindowTouchButton(titledButton("EditorWelcomeOpenFromFinderTouchButton", "openFilesFromFinder:", {}),
                                always);
}

DynamicTouchBarItem& EditorViewController::addOpenFromPhotosTouchBarItem() {
    return addWindowTouchButton(
        titledButton("EditorWelcomeOpenFromPhotosTouchButton", "openFilesFromPhotos:", "accent"), always);
}

DynamicTouchBarItem& EditorViewController::addFlexibleSpaceTouchBarItem() {
    // A spacer has no state to update, so no closure is passed.
    return dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
}
