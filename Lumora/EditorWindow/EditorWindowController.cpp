/*
 * Builds the editor window around one file list and one tag table, and keeps the section, the
 * title and the toolbar in step with them. Notifications drive it: a finished import puts its
 * editors in the list, a change of the list reloads the table, and a later turn of the main queue
 * settles which section is shown. Commands come in through the responder, which asks the family
 * validators in their fixed order before a method here runs. Set-up has an order too:
 * construction, then the actions in make(), then the window, and the subscribers once the window
 * exists.
 */
#include "Lumora/EditorWindow/EditorWindowController.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindow.hpp"
#include "Lumora/EditorWindow/EditorWindowMenus.hpp"
#include "Lumora/EditorWindow/TagValueContentConversion.hpp"
#include "Lumora/FileBrowser/QuickLookWindowHost.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Scrim/MessageOverlay.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"
#include "Platform/UserDefaults.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <mutex>

namespace {

// The request the table starts with. Its domain and conversion carry over to later reloads,
// because reloadTagValueTable() starts from the table's latest request and replaces just the
// editors.
TagValueTable::Request applicationRequest() {
    TagValueTable::Request request(TagSetManager::Domain::application);
    request.convert = makeTagValueContentConversion();
    return request;
}

// Tests over the selected files look at them only when 1 to 99 are selected.
constexpr std::size_t lookedAtSelectionLimit = 100;

} // namespace

namespace {

// One slot reached through a function, so that shared() can fill it and the release routine can
// empty the same pointer.
std::shared_ptr<EditorWindowController>& sharedController() {
    static std::shared_ptr<EditorWindowController> controller;
    return controller;
}

// The window and its widgets go while the application object still runs the widgets.
void releaseSharedController() {
    sharedController().reset();
}

} // namespace

const std::shared_ptr<EditorWindowController>& EditorWindowController::shared() {
    static std::once_flag made;
    // The flag stays set after the release routine has emptied the slot, so a late call gets null
    // and does not build a second window while the application shuts down. If make() throws, the
    // flag is not set and the next call tries again.
    std::call_once(made, [] {
        sharedController() = make();
        // Qt runs this routine from the application object's destructor. Left to the static's own
        // destruction, the widgets would go after the application object.
        qAddPostRoutine(releaseSharedController);
    });
    return sharedController();
}

void EditorWindowController::installAsMainWindow() {
    // Installing makes no controller yet: the factory calls shared() when the main window is first
    // asked for.
    MainWindowHost::setFactory([] { return shared(); });
}

std::shared_ptr<EditorWindowController> EditorWindowController::make() {
    std::shared_ptr<EditorWindowController> controller(new EditorWindowController);
    // The actions are registered here and not in the constructor because they need self() and weak
    // pointers to the controller, which work only once a shared_ptr owns it.
    controller->setupActions();
    return controller;
}

EditorWindowController::EditorWindowController()
    : metadataFileList_(std::make_shared<MetadataFileList>())
    , tagValueTable_(TagValueTable::make(applicationRequest()))
    , responder_(std::make_shared<Responder>())
    , openFilesMenu_(EditorWindowMenus::makeOpenFilesMenu())
    , fileContextualMenu_(EditorWindowMenus::makeFileContextualMenu()) {}

// By now every weak pointer to the controller has expired, so events the window gets while it is
// deleted find no controller to call. If Qt has already destroyed the window, the QPointer is null
// and the delete does nothing.
EditorWindowController::~EditorWindowController() {
    stopSubscribers();
    // The window and the views of the section go before the section controller and the toolbar's item sets.
    delete mainWindow_.data();
}

// Throws std::bad_weak_ptr when no shared_ptr owns the controller, so neither the constructor nor
// the destructor may call it.
std::shared_ptr<EditorWindowController> EditorWindowController::self() {
    return std::static_pointer_cast<EditorWindowController>(shared_from_this());
}

QWidget* EditorWindowController::containerView() const {
    return containerView_.data();
}

QMainWindow* EditorWindowController::mainWindow() {
    // Called for its side effect of loading the window; the typed pointer is then read from the
    // member that makeWindow() set.
    window();
    return mainWindow_.data();
}

MessageOverlay& EditorWindowController::messageOverlay() {
    if (!messageOverlay_) {
        messageOverlay_ = std::make_unique<MessageOverlay>();
        messageOverlay_->displayDuration = 1.0;
    }
    return *messageOverlay_;
}

QuickLookWindowHost* EditorWindowController::quickLookWindowController() {
    // A null result is not remembered: each later call asks make() again, so callers have to test
    // the pointer every time.
    if (!quickLookWindowController_)
        quickLookWindowController_ = QuickLookWindowHost::make(metadataFileList_);
    return quickLookWindowController_.get();
}

platform::UserDefaults& EditorWindowController::userDefaults() const {
    return *platform::UserDefaults::standard();
}

QWidget* EditorWindowController::makeWindow() {
    auto* window = new EditorWindow(self());
    mainWindow_ = window;
    containerView_ = new QWidget;
    // The window takes ownership of the container here, so deleting the window deletes both, and
    // both QPointers turn null.
    window->setCentralWidget(containerView_);
    window->resize(1100, 700);
    ActionRegistry::shared().attach(window, responder_);
    return window;
}

// The order matters: configureWindow() creates the section controller and the toolbar's provider
// that reloadWindowState() reads, and the subscribers start when both are in place.
void EditorWindowController::windowDidLoad() {
    configureWindow();
    startSubscribers();
    reloadWindowState();
}

void EditorWindowController::configureWindow() {
    if (!mainWindow_)
        return;
    QToolBar* toolbar = dynamicToolbar_.toolbar();
    toolbar->setObjectName("EditorWindowToolbar");
    mainWindow_->addToolBar(toolbar);
    mainWindow_->setContextMenuPolicy(Qt::NoContextMenu);
    // The stored section is only remembered here. The welcome section is loaded first, in
    // agreement with the initial value of effectiveSection_; if the two differed, setSection()
    // could take the wrong view for the right one and return early.
    preferredSection_ = UserDefaultsKeys::lastContentSection().read();
    editorViewController_ = EditorSections::make(EditorContentSection::welcome, self());
    editorViewController_->forceLoadIfNeeded();
    dynamicToolbar_.centeredItemIdentifier = "CenteredItemIdentifier";
    // The toolbar is a member of the controller, so a strong capture would keep the controller
    // alive for good. The section controller is looked up at each call, so after a change of
    // section a reload of the items is enough and the provider stays as it is.
    dynamicToolbar_.itemSetProvider = [weak = std::weak_ptr<EditorWindowController>(self())] {
        const auto controller = weak.lock();
        if (!controller || !controller->editorViewController_)
            return std::vector<std::shared_ptr<DynamicToolbarItemSet>>{};
        return std::vector{controller->editorViewController_->toolbarItemSet()};
    };
    // The view is asked for after forceLoadIfNeeded(), and focus and state follow once it fills
    // the container; loadSectionController() keeps the same order.
    setFilledSubview(*containerView_, editorViewController_->view());
    editorViewController_->focusFiles();
    editorViewController_->reloadInterfaceState();
}

void EditorWindowController::reloadWindowState() {
    if (!mainWindow_)
        return;
    if (editorViewController_) {
        // Both texts are stored even when the section hides its title, so title() and subtitle()
        // can differ from what the title bar shows.
        title_ = editorViewController_->windowTitle();
        subtitle_ = editorViewController_->windowSubtitle();
        // The title bar shows the section's title and subtitle while the section wants them seen. A title that is
        // the application's name goes last, where the desktop puts that name (and Qt adds it to any other title).
        const bool visible =
            editorViewController_->windowTitleVisibility() == EditorViewController::TitleVisibility::visible;
        const std::string application = QGuiApplication::applicationDisplayName().toStdString();
        // With the application named "App": title "a.jpg" and subtitle "3 files" give "a.jpg — 3
        // files"; title "App" with the same subtitle gives "3 files — App"; an empty subtitle
        // leaves the title alone; a hidden title gives "App".
        const std::string shown = !visible                ? application
                                  : subtitle_.empty()     ? title_
                                  : title_ == application ? subtitle_ + " \u2014 " + title_
                                                          : title_ + " \u2014 " + subtitle_;
        mainWindow_->setWindowTitle(QString::fromStdString(shown));
    }
    // Runs without a section controller too; the provider then returns no item sets.
    dynamicToolbar_.reloadDisplayedItems();
}

void EditorWindowController::setSection(EditorContentSection section) {
    // An empty list turns any request into the welcome section, so callers need not check for
    // files first.
    const EditorContentSection effective = metadataFileList_->files().empty() ? EditorContentSection::welcome : section;
    // Returning here also skips the storing below: asking for tags while the list is empty and
    // welcome is shown leaves the preferred section as it was.
    if (effective == effectiveSection_)
        return;
    effectiveSection_ = effective;
    // The test is on the section asked for, not the one shown. With map preferred, emptying the
    // list shows welcome but keeps map, and opening files brings map back. Raw is not kept, so the
    // next change of the file list leads back to the preferred section.
    if (!isAdditional(section))
        preferredSection_ = section;
    UserDefaultsKeys::lastContentSection().write(preferredSection_);
    loadSectionController(effectiveSection_);
}

void EditorWindowController::loadSectionController(EditorContentSection section) {
    // Asking for the section already shown keeps its controller, and with it the state of its
    // view.
    if (editorViewController_ && editorViewController_->section() == section)
        return;
    auto controller = EditorSections::make(section, self());
    // The old controller goes after its view has been replaced.
    auto previous = std::exchange(editorViewController_, controller);
    controller->forceLoadIfNeeded();
    // Without a container the controllers are still exchanged; only the placing of the view is
    // left out.
    if (containerView_)
        setFilledSubview(*containerView_, controller->view());
    previous.reset();
    // Title and toolbar are read from the member, so this has to follow the exchange.
    reloadWindowState();
    controller->focusFiles();
    controller->reloadInterfaceState();
}

void EditorWindowController::startSubscribers() {
    // The handlers capture nothing and get the controller as an argument, so the stored functions
    // do not themselves keep it alive.
    const auto target = self();
    using Handler = std::function<void(EditorWindowController&, const platform::Notification&)>;
    taskManagerDidAddTaskSubscriber_.subscribe(
        TaskManager::didAddTaskNotification(), &TaskManager::shared(), NoteDelivery::mainThread, target,
        Handler([](EditorWindowController& window, const platform::Notification& note) {
            window.taskManagerDidAddTask(note);
        }));
    taskManagerDidRemoveTaskSubscriber_.subscribe(
        TaskManager::didRemoveTaskNotification(), &TaskManager::shared(), NoteDelivery::mainThread, target,
        Handler([](EditorWindowController& window, const platform::Notification& note) {
            window.taskManagerDidRemoveTask(note);
        }));
    // The details of the change are ignored: every change of the list rebuilds the request from
    // the files selected at that moment.
    fileListDidChangeFilesSubscriber_.subscribe(
        MetadataFileList::didChangeFilesNotification(), metadataFileList_.get(), NoteDelivery::mainThread, target,
        Handler([](EditorWindowController& window, const platform::Notification&) { window.reloadTagValueTable(); }));
    // The window's pointer is taken now as the sender to listen to, so this must run after
    // makeWindow() has set it.
    windowDidEndSheetSubscriber_.subscribe(
        ModalSession::didEndSheetNotification(), mainWindow_.data(), NoteDelivery::mainThread, target,
        Handler([](EditorWindowController& window, const platform::Notification&) { window.windowDidEndSheet(); }));
}

void EditorWindowController::stopSubscribers() {
    taskManagerDidAddTaskSubscriber_.unsubscribe();
    taskManagerDidRemoveTaskSubscriber_.unsubscribe();
    fileListDidChangeFilesSubscriber_.unsubscribe();
    windowDidEndSheetSubscriber_.unsubscribe();
}

void EditorWindowController::taskManagerDidAddTask(const platform::Notification& note) {
    const auto task = TaskManager::task(note);
    // Imports and editions start without an overlay, as does a note that carries no task; the
    // window state is reloaded in every case.
    if (task && !std::dynamic_pointer_cast<ImportTagEditorsTask>(task) && !std::dynamic_pointer_cast<EditionTask>(task))
        showTasksAddedOverlay();
    reloadWindowState();
}

// Takes one of three ways: a note without a task just refreshes the window, an import lists its
// files and reports what was left out, and any other task has its changed files read again before
// its result is shown. Each way ends with reloadWindowState().
void EditorWindowController::taskManagerDidRemoveTask(const platform::Notification& note) {
    const auto task = TaskManager::task(note);
    if (!task) {
        reloadWindowState();
        return;
    }
    if (const auto import = std::dynamic_pointer_cast<ImportTagEditorsTask>(task)) {
        // A re-read of files already listed only refreshes the window.
        if (!import->settings().sourceEditors.empty()) {
            reloadWindowState();
            return;
        }
        // The files go into the list before any question is put, so what did open is listed
        // whatever the user answers.
        insertImportedEditors(import->importedEditors());
        // The files left out first, then the errors: one question at a time.
        showUnopenedFiles(import->unsupportedURLs(),
                          [weak = std::weak_ptr<EditorWindowController>(self()), errors = task->errors()] {
                              if (const auto controller = weak.lock())
                                  controller->showTaskErrors(errors);
                          });
        postCompletedTaskNote();
        reloadWindowState();
        return;
    }
    // Comes before the errors are looked at, so a task that failed on some files still gets the
    // files it did change read again.
    readChangedFilesAgain(*task);
    // Files another program changed after this window read them are asked about once the errors are read.
    std::vector<std::shared_ptr<TagEditor>> changed;
    if (const auto save = std::dynamic_pointer_cast<SaveTagEditorsTask>(task))
        for (const auto& editor : save->changedSinceRead())
            if (std::any_of(metadataFileList_->files().begin(), metadataFileList_->files().end(),
                            [&](const auto& file) { return file->editor() == editor; }))
                changed.push_back(editor);
    // The failed overlay only stands in for the error alert: shown together, one covered the other.
    const bool alerted = showTaskErrors(task->errors(), task->summary(),
                                        [weak = std::weak_ptr<EditorWindowController>(self()), changed] {
                                            if (const auto controller = weak.lock(); controller && !changed.empty())
                                                controller->askAboutFilesChangedSinceRead(changed);
                                        });
    // No errors gives the done overlay. Errors shown in an alert give none. Errors not shown give
    // done when they are all notices, and failed as soon as one is not: two notices mean done, a
    // notice and a real error mean failed. Edition tasks get no overlay.
    if (!std::dynamic_pointer_cast<EditionTask>(task)) {
        if (task->errors().empty() || (!alerted && TaskNotice::areAllNotices(task->errors())))
            showTasksDoneOverlay();
        else if (!alerted)
            showTasksFailedOverlay();
    }
    postCompletedTaskNote();
    reloadWindowState();
}

void EditorWindowController::reloadTagValueTable() {
    // Starting from the latest request keeps everything else set on it; a fresh one would lose the
    // conversion.
    auto request = tagValueTable_->latestRequest();
    request.editors = SharedTagEditorList(metadataFileList_->selectedEditors());
    tagValueTable_->reload(request);
    // Deferred so that the section controller is not replaced in the middle of the list's own
    // notification. The preferred section and the file list are read when the call runs; after
    // several changes in one turn, the repeated calls find the section already right and return.
    platform::MainQueue::async([weak = std::weak_ptr<EditorWindowController>(self())] {
        if (const auto controller = weak.lock())
            controller->setSection(controller->preferredSection_);
    });
}

bool EditorWindowController::hasUnsavedChanges() const {
    // Stops at the first edited file; an empty list gives false.
    const auto& files = metadataFileList_->files();
    return std::any_of(files.begin(), files.end(), [](const auto& file) { return file->editor()->isEdited(); });
}

void EditorWindowController::windowDidEndSheet() {
    reloadWindowState();
}

void EditorWindowController::windowWillStartLiveResize() {
    if (editorViewController_)
        editorViewController_->windowWillStartLiveResize();
}

void EditorWindowController::windowDidEndLiveResize() {
    if (editorViewController_)
        editorViewController_->windowDidEndLiveResize();
}

// Validation and actions.

void EditorWindowController::setFamilyValidator(ActionFamily family, Responder::FamilyValidator validator) {
    // The family's enum value is its index here and its place in the chain. The array has eight
    // slots for the eight families, so a new family needs a larger array, and moving an enumerator
    // changes who is asked first.
    familyValidators_[static_cast<std::size_t>(family)] = std::move(validator);
}

bool EditorWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    for (const auto& validator : familyValidators_)
        if (validator)
            if (const auto claim = validator(item))
                return *claim;
    // An action that is registered but claimed by no family stays disabled, and perform() refuses
    // it; a new action therefore needs a line in a validator as well as an addAction() call.
    return false;
}

bool EditorWindowController::perform(const Selector& selector, QObject* sender) {
    ValidatedItem item{selector, 0, std::nullopt};
    if (!responder_->respondsTo(selector) || !responder_->validate(item))
        return false;
    responder_->perform(selector, sender);
    return true;
}

void EditorWindowController::addAction(const Selector& selector,
                                       std::function<void(EditorWindowController&, QObject*)> action) {
    // The controller owns the responder, so a strong capture would make a cycle that frees
    // neither. The locked pointer lives until the action returns, so the controller cannot go
    // while its action runs.
    responder_->addAction(selector, [weak = weak_from_this(), action = std::move(action)](QObject* sender) {
        if (const auto controller = std::static_pointer_cast<EditorWindowController>(weak.lock()))
            action(*controller, sender);
    });
}

void EditorWindowController::addFamily(
    ActionFamily family, std::function<std::optional<bool>(EditorWindowController&, ValidatedItem&)> validator) {
    setFamilyValidator(family, [weak = weak_from_this(), validator = std::move(validator)](ValidatedItem& item) {
        const auto controller = std::static_pointer_cast<EditorWindowController>(weak.lock());
        // Once the controller has gone the family claims nothing, as if it had no validator.
        return controller ? validator(*controller, item) : std::nullopt;
    });
}

void EditorWindowController::setupActions() {
    const std::weak_ptr<EditorWindowController> weak = self();
    responder_->addValidator([weak](ValidatedItem& item) -> std::optional<bool> {
        const auto controller = weak.lock();
        // While the controller lives this is a definite yes or no, because the chain turns an
        // unclaimed item into false; it abstains only afterwards.
        return controller ? std::optional(controller->validateUserInterfaceItem(item)) : std::nullopt;
    });
    // Capturing this is enough: the helper is used during this call only, and addFamily() stores a
    // weak pointer.
    const auto family = [this](ActionFamily kind, auto validator) { addFamily(kind, validator); };
    family(ActionFamily::editCommands, [](EditorWindowController& window, ValidatedItem& item) -> std::optional<bool> {
        const EditorViewController* section = window.editorViewController_.get();
        if (item.action == "copy:")
            return section && section->canCopyContent();
        if (item.action == "cut:")
            return section && section->canCutContent();
        if (item.action == "paste:")
            return section && section->canPasteContent();
        // Every other selector is passed on, so the families after this one are asked.
        return std::nullopt;
    });
    family(ActionFamily::files,
           [](EditorWindowController& window, ValidatedItem& item) { return window.validateFileAction(item); });
    family(ActionFamily::view,
           [](EditorWindowController& window, ValidatedItem& item) { return window.validateViewAction(item); });
    // The order of these set-up calls does not decide the order of validation, since each family
    // writes to its own slot.
    setupFileListActions();
    setupTagActions();
    setupDateAndImageActions();
    setupPresetActions();
    setupLocationActions();

    // The selector is the key that joins an action to its validator, so both must spell it alike,
    // final colon included.
    addAction("copy:", [](EditorWindowController& window, QObject*) { window.copy(); });
    addAction("cut:", [](EditorWindowController& window, QObject*) { window.cut(); });
    addAction("paste:", [](EditorWindowController& window, QObject*) { window.paste(); });
    addAction("openFilesFromFinder:",
              [](EditorWindowController& window, QObject* sender) { window.openFilesFromFinder(sender); });
    addAction("openFilesFromPhotos:",
              [](EditorWindowController& window, QObject* sender) { window.openFilesFromPhotos(sender); });
    addAction("selectPreviousFile:", [](EditorWindowController& window, QObject*) { window.selectPreviousFile(); });
    addAction("selectNextFile:", [](EditorWindowController& window, QObject*) { window.selectNextFile(); });
    addAction("selectAllFiles:", [](EditorWindowController& window, QObject*) { window.selectAllFiles(); });
    addAction("deselectAllFiles:", [](EditorWindowController& window, QObject*) { window.deselectAllFiles(); });
    addAction("removeSelectedFiles:", [](EditorWindowController& window, QObject*) { window.removeSelectedFiles(); });
    addAction("revealSelectedFilesInFinder:",
              [](EditorWindowController& window, QObject*) { window.revealSelectedFilesInFinder(); });
    addAction("saveSelectedFiles:", [](EditorWindowController& window, QObject*) { window.saveSelectedFiles(); });
    addAction("saveAllEditedFiles:", [](EditorWindowController& window, QObject*) { window.saveAllEditedFiles(); });
    addAction("switchToPreviewSection:",
              [](EditorWindowController& window, QObject*) { window.switchToPreviewSection(); });
    addAction("switchToTagsSection:", [](EditorWindowController& window, QObject*) { window.switchToTagsSection(); });
    addAction("switchToMapSection:", [](EditorWindowController& window, QObject*) { window.switchToMapSection(); });
    addAction("switchToRawSection:", [](EditorWindowController& window, QObject*) { window.switchToRawSection(); });
    addAction("toggleFileViewMode:", [](EditorWindowController& window, QObject*) { window.toggleFileViewMode(); });
    addAction("toggleAllColumnsInFileList:",
              [](EditorWindowController& window, QObject*) { window.toggleAllColumnsInFileList(); });
    addAction("toggleEditingSidebar:", [](EditorWindowController& window, QObject*) { window.toggleEditingSidebar(); });
    addAction("enableEditingSidebar:", [](EditorWindowController& window, QObject*) { window.enableEditingSidebar(); });
    addAction("disableEditingSidebar:",
              [](EditorWindowController& window, QObject*) { window.disableEditingSidebar(); });
    addAction("showQuicklook:", [](EditorWindowController& window, QObject*) { window.showQuicklook(); });
    addAction("hideQuicklook:", [](EditorWindowController& window, QObject*) { window.hideQuicklook(); });
    addAction("toggleQuickLook:", [](EditorWindowController& window, QObject*) { window.toggleQuickLook(); });
    addAction("showTaskManager:", [](EditorWindowController& window, QObject*) { window.showTaskManager(); });
    setupImportExportActions();
}

void EditorWindowController::copy() {
    if (editorViewController_)
        editorViewController_->copyContentIfAllowed();
}

void EditorWindowController::cut() {
    if (editorViewController_)
        editorViewController_->cutContentIfAllowed();
}

void EditorWindowController::paste() {
    if (editorViewController_)
        editorViewController_->pasteContentIfAllowed();
}

bool EditorWindowController::keyDown(const QKeyEvent& event) {
    // Space with any modifier, such as Shift+Space, is not taken; EditorWindow then hands the
    // event to QMainWindow.
    if (event.key() != Qt::Key_Space || event.modifiers() != Qt::NoModifier)
        return false;
    toggleQuickLook();
    return true;
}

void EditorWindowController::quickLookWithEvent() {
    toggleQuickLook();
}

namespace {

template <class Test> bool anySelected(const MetadataFileList& list, Test test) {
    // Keeps validation cheap for large selections: 99 files are tested one by one, 100 are not
    // looked at. The answer true may then be wrong, so an action enabled by it must cope with
    // finding no matching file. An empty selection gives false.
    if (list.selection().size() >= lookedAtSelectionLimit)
        return true;
    const auto files = list.selectedFiles();
    return std::any_of(files.begin(), files.end(), [&](const auto& file) { return test(*file); });
}

} // namespace

bool EditorWindowController::selectionContainsFile() const {
    return anySelected(*metadataFileList_, [](const MetadataFile& file) { return !file.isFolderReference(); });
}

// Not the opposite of selectionContainsFile(): a file and a folder selected together make both
// true, and no selection makes both false.
bool EditorWindowController::selectionContainsFolder() const {
    return anySelected(*metadataFileList_, [](const MetadataFile& file) { return file.isFolderReference(); });
}
