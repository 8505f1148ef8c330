/*
 * Runs the remote-control window: it lists profiles on the left, shows the properties of the first
 * selected one on the right, and carries out the commands on them. Menu items, toolbar and touch
 * bar buttons all reach the same methods by selector, and each command checks its own condition
 * again before acting. The profiles live in the shared manager, whose change notification leads to
 * updateWindowState; commands that change them also save. Panels, alerts, sheets and the script
 * run finish later, so their callbacks hold the controller weakly and do nothing once it is gone.
 */
#include "Lumora/Photos/RCWindowController.hpp"

#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppAuthorizer.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteManager.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfileFile.hpp"
#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Kestrel/Views/ViewAnimation.hpp"
#include "Lumora/Photos/RCEditPropertyWindowController.hpp"
#include "Lumora/Photos/RCProfilesViewController.hpp"
#include "Lumora/Photos/RCPropertiesViewController.hpp"
#include "Lumora/Photos/RCViewParts.hpp"
#include "Lumora/Shared/AuxiliaryWindows.hpp"
#include "Lumora/Shared/MainMenu.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QGridLayout>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* documentExtension = "rcprofiles";

using Profiles = PhotosRemoteManager::Profiles;

// The selection belongs to the manager, not to this window, so it is asked anew each time.
bool hasSelection() {
    return !PhotosRemoteManager::shared().selectedProfiles().empty();
}

/// What a script that did not succeed tells: the reason it was not run, or the runner's error information.
std::string scriptFailure(const platform::AppleScriptResult& result) {
    // A script that never ran has a reason but no error information, so it is answered first.
    if (const auto* notRun = std::get_if<platform::AppleScriptResult::NotRun>(&result.value))
        return notRun->reason;
    // Joins the entries as "key: value", one per line and without a trailing break. If there are
    // none, the text stays empty and the generic message takes its place, so the alert always has
    // something to say.
    std::string text;
    if (const auto* failed = std::get_if<platform::AppleScriptResult::Failed>(&result.value))
        for (const auto& [key, value] : failed->errorInfo)
            text += (text.empty() ? "" : "\n") + key + ": " + value;
    return text.empty() ? TL("RemoteApplyScriptDidFailUnknownError") : text;
}

} // namespace

// The controller has to be in a shared pointer before its window is built, because the child
// controllers, the responder and the subscription all come from shared_from_this.
std::shared_ptr<RCWindowController> RCWindowController::make() {
    auto controller = std::shared_ptr<RCWindowController>(new RCWindowController);
    controller->setupActions();
    return controller;
}

void RCWindowController::registerWindow() {
    // Only the recipe is registered here; the controller is made when the lambda is called.
    AuxiliaryWindows::registerWindow(AuxiliaryWindow::photosRemoteControl, [] { return make(); });
}

// Called after each change of the profiles. A failed save does not undo the change in memory and
// is not reported to the user.
void RCWindowController::saveProfiles() {
    try {
        PhotosRemoteManager::shared().saveToDefaults();
    } catch (const std::exception&) {
        // The store keeps what it had; the next save tries again.
    }
}

RCWindowController::~RCWindowController() {
    stopObservations();
}

// An aliasing pointer: it shares ownership with the controller but points at its Responder base. A
// separately made shared_ptr to the same object would destroy it a second time.
std::shared_ptr<Responder> RCWindowController::responder() {
    return std::shared_ptr<Responder>(shared_from_this(), static_cast<Responder*>(this));
}

QMainWindow* RCWindowController::mainWindow() {
    // Asks for the window first, because window_ is set only while makeWindow runs.
    window();
    return window_.data();
}

const std::shared_ptr<RCProfilesViewController>& RCWindowController::profilesViewController() {
    // Made on first use, not in the constructor, where shared_from_this does not work yet.
    if (!profilesViewController_)
        profilesViewController_ = std::make_shared<RCProfilesViewController>(
            std::static_pointer_cast<RCWindowController>(shared_from_this()));
    return profilesViewController_;
}

const std::shared_ptr<RCPropertiesViewController>& RCWindowController::propertiesViewController() {
    if (!propertiesViewController_)
        propertiesViewController_ = std::make_shared<RCPropertiesViewController>(
            std::static_pointer_cast<RCWindowController>(shared_from_this()));
    return propertiesViewController_;
}

bool RCWindowController::canDeleteProfiles() const {
    return !isApplying() && hasSelection();
}

bool RCWindowController::canExportProfiles() const {
    return !isApplying() && hasSelection();
}

bool RCWindowController::canApplyProfile() const {
    return !isApplying() && hasSelection();
}

// Looks at the member instead of calling propertiesViewController(), so that a mere check of a
// menu item does not create the pane. Before the pane exists there is no row to edit.
bool RCWindowController::canEditProperty() const {
    return propertiesViewController_ && propertiesViewController_->canEditProperty();
}

void RCWindowController::setupActions() {
    // Ties a selector to a pair of member functions. The second is called each time an item is
    // validated, so the enabled state is computed and never stored.
    const auto add = [this](const Selector& selector, void (RCWindowController::*perform)(),
                            bool (RCWindowController::*enabled)() const) {
        addAction(
            selector, [this, perform](QObject*) { (this->*perform)(); },
            [this, enabled](ValidatedItem&) { return (this->*enabled)(); });
    };
    add("createProfile:", &RCWindowController::createProfile, &RCWindowController::canCreateProfile);
    add("deleteProfiles:", &RCWindowController::deleteProfiles, &RCWindowController::canDeleteProfiles);
    add("importProfiles:", &RCWindowController::importProfiles, &RCWindowController::canImportProfiles);
    add("exportProfiles:", &RCWindowController::exportProfiles, &RCWindowController::canExportProfiles);
    add("applyProfile:", &RCWindowController::applyProfile, &RCWindowController::canApplyProfile);
    add("editProperty:", &RCWindowController::editSelectedProperty, &RCWindowController::canEditProperty);
}

QWidget* RCWindowController::makeWindow() {
    auto* window = new QMainWindow;
    // Stored right away, since setupWindow and updateWindowState work through window_.
    window_ = window;
    window->setObjectName("RCWindow");
    window->resize(940, 600);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    subtitleTextField_ = new QLabel;
    subtitleTextField_->setObjectName("subtitleTextField");
    subtitleTextField_->setContentsMargins(12, 4, 12, 6);
    subtitleTextField_->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(subtitleTextField_);
    auto* area = new QWidget;
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    splitView_ = new QSplitter(Qt::Horizontal);
    splitView_->setObjectName("splitView");
    // Neither half can be dragged down to nothing.
    splitView_->setChildrenCollapsible(false);
    mainLeftContainerView_ = new QWidget;
    mainRightContainerView_ = new QWidget;
    splitView_->addWidget(mainLeftContainerView_);
    splitView_->addWidget(mainRightContainerView_);
    // The start widths add up to the window's 940 points (360 + 580). Width gained later is shared
    // out 2 to 3: 100 more points give the left half about 40 and the right about 60.
    splitView_->setStretchFactor(0, 2);
    splitView_->setStretchFactor(1, 3);
    splitView_->setSizes({360, 580});
    stack->addWidget(splitView_, 0, 0);
    placeholderView_ = makePlaceholderView("RemoteProfileWindowPlaceholderTitle",
                                           "RemoteProfileWindowPlaceholderMessage", "placeholderView");
    // Lies in the same cell as the split view and covers it while there are no profiles.
    stack->addWidget(placeholderView_, 0, 0);
    layout->addWidget(area, 1);
    window->setCentralWidget(central);
    // Connects the window with this controller's actions, so that selectors sent from it find
    // their handlers.
    ActionRegistry::shared().attach(window, responder());
    return window;
}

// The order matters: the panes and bars must be in place before the first updateWindowState, which
// reloads the items of both bars. Observation starts just before it, so no change falls between
// the two.
void RCWindowController::windowDidLoad() {
    setupWindow();
    setupToolbar();
    setupTouchBar();
    startObservations();
    updateWindowState();
}

void RCWindowController::setupWindow() {
    QToolBar* toolbar = dynamicToolbar_.toolbar();
    toolbar->setObjectName("RCWindowToolbar");
    toolbar->setMovable(false);
    window_->addToolBar(toolbar);
    window_->setContextMenuPolicy(Qt::NoContextMenu);
    window_->setWindowTitle(QString::fromStdString(TL("RemoteProfileWindowTitle")));
    // Asking for the views builds both panes. The right one looks up this window's splitter while
    // loading, which works because makeWindow has already set splitView_.
    setFilledSubview(*mainLeftContainerView_, profilesViewController()->view());
    setFilledSubview(*mainRightContainerView_, propertiesViewController()->view());
}

void RCWindowController::setupToolbar() {
    toolbarItemSet_ = std::make_shared<DynamicToolbarItemSet>();
    const auto self = responder();
    // All plain buttons differ only in label, symbol and selector. They get this controller as
    // target, so they do not depend on what has the focus.
    const auto button = [&](const char* labelKey, const char* symbol, const Selector& action) {
        ToolbarItemSettings settings;
        settings.title = TL(labelKey);
        settings.symbol = symbol;
        settings.action = action;
        settings.target = self;
        toolbarItemSet_->addImageButton(std::move(settings));
    };
    button("RemoteProfileWindowToolbarCreate", "plus", "createProfile:");
    button("RemoteProfileWindowToolbarDelete", "minus", "deleteProfiles:");
    toolbarItemSet_->addFlexibleSpace();
    button("RemoteProfileWindowToolbarEdit", "square.and.pencil", "editProperty:");

    // The menu has no parent here; its actions belong to it and go with it.
    auto* files = new QMenu;
    files->addAction(ActionRegistry::shared().makeAction(
        QString::fromStdString(TL("RemoteProfileWindowImportMenuItem")), "importProfiles:", files));
    files->addAction(ActionRegistry::shared().makeAction(
        QString::fromStdString(TL("RemoteProfileWindowExportMenuItem")), "exportProfiles:", files));
    toolbarItemFileMenu_ = files;
    ToolbarItemSettings filesSettings;
    filesSettings.title = TL("RemoteProfileWindowToolbarFiles");
    filesSettings.symbol = "doc.badge.ellipsis";
    filesSettings.menu = files;
    // The button stays enabled even when nothing can be exported, because the import and export
    // entries have conditions of their own.
    toolbarItemSet_->addMenuButton(std::move(filesSettings), [](DynamicToolbarItem& item) { item.setEnabled(true); });

    ToolbarItemSettings helpSettings;
    helpSettings.title = TL("RemoteProfileWindowToolbarHelp");
    helpSettings.symbol = "questionmark.circle";
    // The help menu comes from the application's main menu, of which there may be none. The button
    // then has no menu and its check turns it off. The toolbar takes a copy, so the original stays
    // where it is.
    const MainMenu* application = MainMenu::current();
    if (QMenu* help = application ? application->toolbarItemHelpMenu : nullptr)
        helpSettings.menu = menuCopy(*help);
    toolbarItemSet_->addMenuButton(std::move(helpSettings),
                                   [](DynamicToolbarItem& item) { item.setEnabled(item.settings().menu != nullptr); });
    // The lambda shares ownership of the set, so the items last as long as the toolbar can ask for
    // them.
    dynamicToolbar_.itemSetProvider = [set = toolbarItemSet_] { return std::vector{set}; };
}

void RCWindowController::setupTouchBar() {
    const std::weak_ptr<RCWindowController> weak = std::static_pointer_cast<RCWindowController>(shared_from_this());
    // This set is shown unconditionally; only the buttons inside it change their state.
    dynamicTouchBar_.addItemSet([] { return true; });
    TouchBarButtonSettings create;
    create.symbol = "plus";
    create.action = "createProfile:";
    create.target = responder();
    // The touch bar belongs to the controller, so its callback holds the controller weakly instead
    // of keeping it alive. Once it is gone the button is simply disabled.
    dynamicTouchBar_.addButton(std::move(create), [weak](DynamicTouchBarItem& item) {
        const auto window = weak.lock();
        item.setEnabled(window && window->canCreateProfile());
    });
    dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
    TouchBarButtonSettings apply;
    apply.symbol = "arrow.down";
    apply.action = "applyProfile:";
    apply.target = responder();
    dynamicTouchBar_.addButton(std::move(apply), [weak](DynamicTouchBarItem& item) {
        const auto window = weak.lock();
        item.setEnabled(window && window->canApplyProfile());
    });
}

void RCWindowController::startObservations() {
    managerDidChangeProfilesSubscriber_.subscribe<RCWindowController>(
        PhotosRemoteManager::didChangeProfilesNotification(), &PhotosRemoteManager::shared(),
        NoteDelivery::postingThread, std::static_pointer_cast<RCWindowController>(shared_from_this()),
        [](RCWindowController& window, const platform::Notification&) { window.updateWindowState(); });
}

void RCWindowController::stopObservations() {
    managerDidChangeProfilesSubscriber_.unsubscribe();
}

// Brings everything that depends on the profiles or the selection up to date. It may be called
// often and at any time, including before the window exists.
void RCWindowController::updateWindowState() {
    if (!window_)
        return;
    const auto count = PhotosRemoteManager::shared().profiles().size();
    subtitleTextField_->setText(QString::fromStdString(TL("RemoteProfileWindowSubtitle", count)));
    // The last argument hides the view, so the placeholder shows only at a count of 0.
    setWithAnimation(*placeholderView_, viewFadeDuration, count != 0);
    // Reloading runs the enabling checks again, which is how the buttons follow the selection and
    // a running apply.
    dynamicToolbar_.reloadDisplayedItems();
    dynamicTouchBar_.reloadDisplayedItems();
}

void RCWindowController::createProfile() {
    if (!canCreateProfile())
        return;
    auto& manager = PhotosRemoteManager::shared();
    auto profile = PhotosRemoteProfile::make();
    profile->setName(TL("RemoteProfileUntitledConfiguration"));
    // The row is the current count, so the profile goes to the end: with 3 profiles it is inserted
    // at index 3. It is inserted before it is selected, so the selection never names a profile the
    // list does not have.
    manager.insertProfiles({profile}, static_cast<std::int64_t>(manager.profiles().size()));
    manager.setSelectedProfiles({profile});
    saveProfiles();
}

void RCWindowController::deleteProfiles() {
    if (!canDeleteProfiles())
        return;
    auto& manager = PhotosRemoteManager::shared();
    // Kept as a copy, so the search below works on a fixed list.
    const auto selected = manager.selectedProfiles();
    // The manager removes by row, so the selected profiles are first looked up by pointer. For a
    // list A, B, C with C and A selected this gives rows 0 and 2.
    const auto rows = indexes(manager.profiles(), [&](const std::shared_ptr<PhotosRemoteProfile>& profile) {
        return std::find(selected.begin(), selected.end(), profile) != selected.end();
    });
    if (rows.empty())
        return;
    manager.removeProfiles(rows);
    // Clears the selection, so that no removed profile stays selected and the properties pane
    // falls back to its placeholder.
    manager.setSelectedProfiles({});
    saveProfiles();
}

void RCWindowController::importProfiles() {
    // window() builds the window if needed, since the panel has to hang on one.
    if (!canImportProfiles() || !window())
        return;
    auto panel = FilePanel::openPanel();
    panel->canChooseFiles = true;
    panel->canChooseDirectories = false;
    panel->allowsMultipleSelection = false;
    panel->allowedFileTypes = {documentExtension};
    // The block holds the panel, so the panel lives until its sheet ends and its url can be read.
    // Only response 1 with a chosen file goes on; anything else leaves the profiles as they are.
    panel->beginSheetModal(window(), [weak = weak_from_this(), panel](int response) {
        const auto self = std::static_pointer_cast<RCWindowController>(weak.lock());
        if (self && response == 1 && panel->url())
            self->importProfiles(*panel->url());
    });
}

void RCWindowController::importProfiles(const std::filesystem::path& url) {
    // Declared outside the try, because the profiles and the left-out lines are used after it.
    PhotosRemoteProfileFile imported;
    try {
        imported = PhotosRemoteProfileFile::from(url);
    } catch (const std::exception& error) {
        showErrorAlert(TL("RemoteProfilesImportDidFailMessageText", url.filename().string()), error.what(),
                       "RemoteProfilesImportDidFailInformativeText", "RemoteProfilesImportDidFailOKButton");
        // Nothing has reached the manager yet, so a file that cannot be read changes nothing.
        return;
    }
    const auto name = url.filename().string();
    std::string lines;
    // One line for each entry that was left out, parted by line breaks: "a" and "b" give "a", a
    // break, "b". An empty text later means that nothing was left out.
    for (const auto& line : imported.leftOut)
        lines += (lines.empty() ? "" : "\n") + line;
    // A file of which nothing was taken says so, and names its faults without speaking of others imported.
    if (imported.profiles.empty()) {
        // No profiles and no left-out lines means that the file held nothing to import; lines
        // without profiles mean that all its entries were left out. Each case has its own message.
        if (lines.empty())
            showErrorAlert(TL("RemoteProfilesImportNoneMessageText", name), "",
                           "RemoteProfilesImportNoneInformativeText", "RemoteProfilesImportDidFailOKButton");
        else
            showErrorAlert(TL("RemoteProfilesImportDidFailMessageText", name), lines,
                           "RemoteProfilesImportAllLeftOutInformativeText", "RemoteProfilesImportDidFailOKButton");
        return;
    }
    auto& manager = PhotosRemoteManager::shared();
    // Appends after the existing profiles and replaces none of them. The imported pointers are
    // moved out, so `imported.profiles` must not be used from here on.
    manager.insertProfiles(std::move(imported.profiles), static_cast<std::int64_t>(manager.profiles().size()));
    saveProfiles();
    // Comes after the save, so the good profiles are kept while the alert lists the others.
    if (!lines.empty())
        showErrorAlert(TL("RemoteProfilesImportLeftOutMessageText", name), lines,
                       "RemoteProfilesImportLeftOutInformativeText", "RemoteProfilesImportDidFailOKButton");
}

void RCWindowController::exportProfiles() {
    if (!canExportProfiles() || !window())
        return;
    auto panel = FilePanel::savePanel();
    panel->nameFieldStringValue = TL("RemoteProfileDefaultExportFilename");
    panel->allowedFileTypes = {documentExtension};
    panel->beginSheetModal(window(), [weak = weak_from_this(), panel](int response) {
        const auto self = std::static_pointer_cast<RCWindowController>(weak.lock());
        if (self && response == 1 && panel->url())
            self->exportProfiles(*panel->url());
    });
}

void RCWindowController::exportProfiles(const std::filesystem::path& url) {
    // Read again here, because the selection may have changed or emptied since the save panel was
    // opened.
    const auto selected = PhotosRemoteManager::shared().selectedProfiles();
    if (selected.empty())
        return;
    try {
        // Writes the selected profiles only, not the whole list.
        PhotosRemoteProfileFile{std::nullopt, selected}.exportTo(url);
    } catch (const std::exception& error) {
        showErrorAlert(TL("RemoteProfilesExportDidFailMessageText"), error.what(),
                       "RemoteProfilesExportDidFailInformativeText", "RemoteProfilesExportDidFailOKButton");
    }
}

void RCWindowController::showErrorAlert(const std::string& message, const std::string& error,
                                        const char* informativeKey, const char* okKey) {
    // Uses the window only if it is already loaded: an alert must not bring up a window by itself.
    // Without one the message is dropped.
    QWidget* shown = windowIfLoaded();
    if (!shown)
        return;
    auto alert = Alert::make();
    alert->messageText = message;
    // The error text is inserted into the localized sentence, so the key's text decides where the
    // details appear.
    alert->informativeText = TL(informativeKey, error);
    alert->addButton(TL(okKey));
    alert->beginSheetModal(shown);
}

// Asks for access to the Photos app first and for the user's confirmation second, so nobody
// confirms a run that could not start. The script starts only from the confirmation's callback.
void RCWindowController::applyProfile() {
    if (!canApplyProfile())
        return;
    if (!PhotosAppAuthorizer().perform()) {
        showApplyFailedAlert();
        return;
    }
    showConfirmationAlert([weak = weak_from_this()](bool confirmed) {
        // The profile is not passed along; runApply reads the selection again once the user has
        // answered.
        if (const auto self = std::static_pointer_cast<RCWindowController>(weak.lock()); self && confirmed)
            self->runApply();
    });
}

void RCWindowController::showApplyFailedAlert() {
    QWidget* shown = windowIfLoaded();
    if (!shown)
        return;
    auto alert = Alert::make();
    alert->messageText = TL("RemoteApplyChangesDidFailMessageText");
    alert->informativeText = TL("RemoteApplyChangesDidFailInformativeText");
    alert->addButton(TL("RemoteApplyChangesDidFailOKButton"));
    alert->beginSheetModal(shown);
}

void RCWindowController::showConfirmationAlert(std::function<void(bool)> completion) {
    QWidget* shown = windowIfLoaded();
    // Without a window the completion is never called, so nothing is applied unasked.
    if (!shown)
        return;
    auto alert = Alert::make();
    alert->alertStyle = Alert::Style::informational;
    alert->messageText = TL("RemoteProfileFirstUseAlertMessageText");
    alert->informativeText = TL("RemoteProfileFirstUseAlertInformativeText");
    alert->addButton(TL("RemoteProfileFirstUseAlertContinueButton"));
    alert->addButton(TL("RemoteProfileFirstUseAlertCancelButton"));
    alert->beginSheetModal(shown, [completion = std::move(completion)](int response) {
        // Continue is added first and so gives the first button's response. Any other answer
        // counts as a refusal.
        completion(response == Alert::firstButtonResponse);
    });
}

void RCWindowController::runApply() {
    const auto selected = PhotosRemoteManager::shared().selectedProfiles();
    // Checked again, since time has passed while the alert was up: the selection may be empty by
    // now or another run may have begun.
    if (selected.empty() || isApplying())
        return;
    // Only the first selected profile is applied, the same one the properties pane shows. The run
    // gets a copy, so that it does not work on the object the user can go on editing. The remote
    // is kept in a member because it has to outlast this method.
    photosAppRemote_ = PhotosAppRemote{1, selected.front()->copy()};
    progressOverlay_.setTitle(TL("RemoteApplyOverlayTitle"));
    progressOverlay_.setSubtitle(TL("RemoteApplyOverlaySubtitle"));
    progressOverlay_.show(windowIfLoaded());
    // The result arrives later; if the controller has gone by then, it is dropped without a
    // message.
    photosAppRemote_->performInBackground([weak = weak_from_this()](platform::AppleScriptResult result) {
        if (const auto self = std::static_pointer_cast<RCWindowController>(weak.lock()))
            self->finishApply(result);
    });
    // Refreshes the buttons after the run has been started, so they take it into account.
    updateWindowState();
}

void RCWindowController::finishApply(const platform::AppleScriptResult& result) {
    // The remote is dropped before the refresh, so that the buttons are checked against the
    // finished state. The overlay goes before a possible error alert, which would otherwise appear
    // along with it.
    photosAppRemote_.reset();
    progressOverlay_.hide();
    updateWindowState();
    if (!result.isSuccess())
        showErrorAlert(TL("RemoteApplyScriptDidFailMessageText"), scriptFailure(result),
                       "RemoteApplyScriptDidFailInformativeText", "RemoteApplyScriptDidFailOKButton");
}

void RCWindowController::editSelectedProperty() {
    // The check also makes sure that the pane exists, so the pointer can be used directly.
    if (canEditProperty())
        propertiesViewController_->editProperty();
}

// Opens the sheet for one property of the first selected profile. The properties pane calls this a
// turn later than the click or key, so the conditions and the selection are looked at anew.
void RCWindowController::editProperty(RCProfileEditableProperty property) {
    if (!canBeginPropertyEdition() || !windowIfLoaded())
        return;
    const auto selected = PhotosRemoteManager::shared().selectedProfiles();
    if (selected.empty())
        return;
    auto sheet = makeEditWindowController(property);
    // A property without a sheet of its own, such as a header, ends here.
    if (!sheet)
        return;
    // The sheet's views are loaded before it gets the profile, so they are there to be filled.
    sheet->forceLoadIfNeeded();
    sheet->setProfile(selected.front());
    // Held in a member until the sheet ends, since the local pointer goes with this method.
    editWindowController_ = sheet;
    beginSheet(sheet, [weak = weak_from_this()](int returnCode) {
        if (const auto self = std::static_pointer_cast<RCWindowController>(weak.lock()))
            self->propertyEditionDidEnd(returnCode);
    });
    // A sheet that could not be shown never ends.
    if (!ModalSession::isRunning(sheet->windowIfLoaded()))
        editWindowController_.reset();
}

void RCWindowController::propertyEditionDidEnd(int returnCode) {
    // Return code 1 is the accepted sheet; with any other code nothing is saved.
    if (returnCode == 1)
        saveProfiles();
    // Lets go of the sheet's controller in both cases, so none is left over when the next edit
    // begins.
    editWindowController_.reset();
}
