/*
 * Menu actions enter here by selector; setupImportExportActions ties them to a validator and to
 * the methods that carry them out. A typical action takes the selected editors, or those of the
 * whole list, opens a panel or picker on the window, and goes on in a callback that fills a task's
 * settings and hands the task to the shared TaskManager. The editors are captured before the panel
 * opens, so a later change of selection does not alter what the task works on. Callbacks that need
 * the controller hold it weakly and stop once it is gone. The validator and the methods rest on
 * the same two predicates, canImportExportTags and canUseCSVTables.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportCSVTableTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportCSVTableTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncSidecarFilesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/PanelFileTypes.hpp"
#include "Lumora/Kestrel/Core/CommonDirectoryURL.hpp"
#include "Lumora/Kestrel/Core/FolderAccess.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Kestrel/Views/SystemBeep.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"
#include "Lumora/TagInspector/TagNamesPickerWindowController.hpp"
#include "Lumora/TagInspector/TagStreamsPickerWindowController.hpp"

#include <QMainWindow>

#include <algorithm>
#include <array>
#include <set>

// The actions that copy the values of another file into the selected files, write sidecars of the selected files
// into a folder, read and write CSV tables of all the files, and move tags between the selected files and their
// sidecars. Each ends by queueing one task.

namespace {

using Editors = std::vector<std::shared_ptr<TagEditor>>;

// `name` is spliced into selectors and `type` is what the tasks receive as their sidecarType, so
// changing a name renames menu actions while changing a type alters what the tasks are asked for.
struct SidecarKind {
    const char* name;
    const char* type;
};

// The sidecar kinds of the value exports, by the name their actions carry; the first six are also synchronised.
constexpr std::array<SidecarKind, 8> sidecarKinds{{{"EXIF", "exif"},
                                                   {"MIE", "mie"},
                                                   {"EXV", "exv"},
                                                   {"ICC", "icc"},
                                                   {"VRD", "vrd"},
                                                   {"XMP", "xmp"},
                                                   {"CSV", "csv"},
                                                   {"JSON", "json"}}};
// A length of the front part of sidecarKinds, so the order of that table matters: indexes 0 to 5
// (EXIF to XMP) get import and export actions, while CSV at 6 and JSON at 7 get the value export
// alone. A new synchronised kind must go before CSV, and this number must grow with it.
constexpr std::size_t synchronisedKinds = 6;

// The selectors that need a file selection. They are spelled here a second time, apart from their
// registration in setupImportExportActions; one registered there but absent from here would get no
// answer from validateImportExportItem. The set is built on the first call: 4 fixed names, 8 value
// exports and 2 for each of the 6 synchronised kinds, 24 in total.
const std::set<Selector>& tagActions() {
    static const std::set<Selector> actions = [] {
        std::set<Selector> made{"importTagsWithFastOptions:", "importTagsWithTagOptions:",
                                "importTagsWithStreamOptions:", "importCopiesSidecar:"};
        for (std::size_t index = 0; index < sidecarKinds.size(); ++index) {
            const std::string name = sidecarKinds[index].name;
            made.insert("exportTagsTo" + name + "Sidecar:");
            // For EXIF this adds importEXIFSidecar: and exportEXIFSidecar: beside
            // exportTagsToEXIFSidecar:, which was inserted above for the value export. The two
            // exports are different actions that lead to different tasks.
            if (index < synchronisedKinds) {
                made.insert("import" + name + "Sidecar:");
                made.insert("export" + name + "Sidecar:");
            }
        }
        return made;
    }();
    return actions;
}

// Kept apart from tagActions because a table covers the whole file list: these stay enabled with
// files in the list and none selected.
const std::set<Selector>& csvActions() {
    static const std::set<Selector> actions{
        "importCSVTable:", "exportCSVTableWithAllTags:", "exportCSVTableWithSection:", "exportCSVTableWithOptions:"};
    return actions;
}

// Callers add the starting folder, and a title where they want one. Multiple selection is off
// because the callbacks read a single url from the panel.
std::shared_ptr<FilePanel> folderPanel(const std::string& promptKey) {
    auto panel = FilePanel::openPanel();
    panel->canChooseDirectories = true;
    panel->canChooseFiles = false;
    panel->allowsMultipleSelection = false;
    panel->prompt = TL(promptKey);
    return panel;
}

// The catalogue items of the names, in order; names the catalogue does not know are dropped.
std::vector<TagItem> catalogueItems(const std::vector<TagName>& names) {
    std::vector<TagItem> items;
    for (const auto& name : names)
        if (const TagItem* item = TagItem::item(name))
            items.push_back(*item);
    return items;
}

// The way back from catalogueItems: the preferences hold names while the pickers work with items,
// so a choice passes through here before it is saved.
std::vector<TagName> namesOf(const std::vector<TagItem>& items) {
    std::vector<TagName> names;
    names.reserve(items.size());
    for (const auto& item : items)
        names.push_back(item.name);
    return names;
}

// The folder holding an editor's sidecars: a folder's own, a file's parent.
std::filesystem::path sidecarFolder(const TagEditor& editor) {
    const std::filesystem::path url = editor.source().url();
    return editor.isFolder() ? url : url.parent_path();
}

// The folder that holds the sidecars of all the editors; also where a folder panel for them opens.
std::optional<std::filesystem::path> commonSidecarFolder(const Editors& editors) {
    // One entry per editor, in order and with repeats, so ten files of one folder hand that folder
    // over ten times.
    std::vector<std::filesystem::path> folders;
    folders.reserve(editors.size());
    for (const auto& editor : editors)
        folders.push_back(sidecarFolder(*editor));
    return commonDirectoryURL(folders);
}

// Both paths go through commonDirectoryURL, as lists of one, so that they are compared in the form
// it yields and not as they happen to be spelled. That is also the form in which
// authoriseSidecarFolder holds the folder it asks for.
bool isSameFolder(const std::filesystem::path& first, const std::filesystem::path& second) {
    return commonDirectoryURL({first}) == commonDirectoryURL({second});
}

// The selected editors and the window their panel opens on.
struct SelectedFilesTarget {
    QMainWindow* window;
    Editors editors;
};

// None, so that the action stops silently, in the raw section, without a selected editor or without a window.
std::optional<SelectedFilesTarget> selectedFilesTarget(EditorWindowController& controller) {
    // The predicate behind the menu validation is asked again here, so an action performed without
    // being validated first still stops before a panel opens.
    if (!controller.canImportExportTags())
        return std::nullopt;
    auto editors = controller.metadataFileList()->selectedEditors();
    QMainWindow* window = controller.mainWindow();
    if (!window || editors.empty())
        return std::nullopt;
    return SelectedFilesTarget{window, std::move(editors)};
}

} // namespace

// Registers the validator and the actions of this family. The action lambdas are handed the window
// when they run and capture no controller; the validator is handed just the item, so it has to
// capture the controller, and does so weakly to avoid keeping it alive.
void EditorWindowController::setupImportExportActions() {
    setFamilyValidator(ActionFamily::importsExports,
                       [weak = std::weak_ptr<EditorWindowController>(self())](ValidatedItem& item) {
                           // Once the controller is gone the answer is none, the same as for an
                           // item this family does not know.
                           const auto controller = weak.lock();
                           return controller ? controller->validateImportExportItem(item) : std::nullopt;
                       });
    addAction("importTagsWithFastOptions:",
              [](EditorWindowController& window, QObject*) { window.importTagsWithFastOptions(); });
    addAction("importTagsWithTagOptions:",
              [](EditorWindowController& window, QObject*) { window.importTagsWithTagOptions(); });
    addAction("importTagsWithStreamOptions:",
              [](EditorWindowController& window, QObject*) { window.importTagsWithStreamOptions(); });
    // Builds the selectors with the same index rule as tagActions. `type` is captured by value as
    // a string, so the lambdas do not depend on this loop's variables after setup returns.
    for (std::size_t index = 0; index < sidecarKinds.size(); ++index) {
        const std::string name = sidecarKinds[index].name;
        const std::string type = sidecarKinds[index].type;
        addAction("exportTagsTo" + name + "Sidecar:",
                  [type](EditorWindowController& window, QObject*) { window.exportTagsToSidecar(type); });
        if (index >= synchronisedKinds)
            continue;
        addAction("import" + name + "Sidecar:",
                  [type](EditorWindowController& window, QObject*) { window.importSidecar(type); });
        addAction("export" + name + "Sidecar:",
                  [type](EditorWindowController& window, QObject*) { window.exportSidecar(type); });
    }
    addAction("importCopiesSidecar:", [](EditorWindowController& window, QObject*) { window.chooseCopiesFolder(); });
    addAction("importCSVTable:", [](EditorWindowController& window, QObject*) { window.importCSVTable(); });
    addAction("exportCSVTableWithAllTags:",
              [](EditorWindowController& window, QObject*) { window.exportCSVTableWithAllTags(); });
    // This action needs the sender, since the section to export is read from the menu that sent
    // it.
    addAction("exportCSVTableWithSection:",
              [](EditorWindowController& window, QObject* sender) { window.exportCSVTableWithSection(sender); });
    addAction("exportCSVTableWithOptions:",
              [](EditorWindowController& window, QObject*) { window.exportCSVTableWithOptions(); });
}

// The raw section rules the actions out even with files selected. effectiveSection_ is asked at
// each call, so the answer follows the window's current state.
bool EditorWindowController::canImportExportTags() const {
    return effectiveSection_ != EditorContentSection::raw && !metadataFileList_->isFileSelectionEmpty();
}

// Asks for files in the list, not for a selection; otherwise the rule of canImportExportTags.
bool EditorWindowController::canUseCSVTables() const {
    return effectiveSection_ != EditorContentSection::raw && !metadataFileList_->files().empty();
}

// The two sets share no selector, so the order of the tests does not matter. None means that the
// item is not one of this family's, which differs from false, the answer for a known item that
// cannot be used now.
std::optional<bool> EditorWindowController::validateImportExportItem(const ValidatedItem& item) const {
    if (tagActions().contains(item.action))
        return canImportExportTags();
    if (csvActions().contains(item.action))
        return canUseCSVTables();
    return std::nullopt;
}

// Values of another file.

void EditorWindowController::importTagsWithFastOptions() {
    // The short route: once the source file is chosen the task is queued with no exclusions set
    // here and no further question.
    chooseValueSource([weak = std::weak_ptr<EditorWindowController>(self())](ImportTagValuesTask::Settings settings) {
        if (const auto controller = weak.lock())
            controller->queueValueImport(std::move(settings));
    });
}

void EditorWindowController::importTagsWithTagOptions() {
    // The settings travel on to a second sheet, which adds the excluded names before queueing.
    chooseValueSource([weak = std::weak_ptr<EditorWindowController>(self())](ImportTagValuesTask::Settings settings) {
        if (const auto controller = weak.lock())
            controller->chooseExcludedTagNames(std::move(settings));
    });
}

void EditorWindowController::importTagsWithStreamOptions() {
    chooseValueSource([weak = std::weak_ptr<EditorWindowController>(self())](ImportTagValuesTask::Settings settings) {
        if (const auto controller = weak.lock())
            controller->chooseExcludedStreams(std::move(settings));
    });
}

// First step of the three value imports. `then` runs when a file was accepted, with settings that
// already hold the editors and the source; on a cancelled panel, or without a target, it does not
// run and nothing is queued.
void EditorWindowController::chooseValueSource(std::function<void(ImportTagValuesTask::Settings)> then) {
    auto target = selectedFilesTarget(*this);
    if (!target)
        return;
    auto panel = FilePanel::openPanel();
    panel->allowedFileTypes = panelFileTypes(ImportTagValuesTask::supportedSourceTypes());
    panel->allowedFileTypesName = TL("ImportPanelSourceFileTypes");
    panel->canChooseDirectories = false;
    panel->allowsMultipleSelection = false;
    panel->prompt = TL("ImportPanelImportButtonTitle");
    panel->directoryURL = selectedItemsFolder();
    // The callback holds the panel itself because the chosen url is read from it after the sheet
    // has ended.
    panel->beginSheetModal(target->window,
                           [panel, editors = std::move(target->editors), then = std::move(then)](int response) {
                               const auto url = panel->url();
                               // Going on takes both response 1 and a url; either one missing
                               // counts as a cancel.
                               if (response != 1 || !url)
                                   return;
                               ImportTagValuesTask::Settings settings(editors);
                               settings.source = TagStorageSource(*url, nullptr, std::nullopt);
                               then(std::move(settings));
                           });
}

// The common end of the three value imports, whether or not exclusions were added on the way.
void EditorWindowController::queueValueImport(ImportTagValuesTask::Settings settings) {
    TaskManager::shared().addTask(std::make_shared<ImportTagValuesTask>(std::move(settings)));
}

void EditorWindowController::chooseExcludedTagNames(ImportTagValuesTask::Settings settings) {
    auto picker = std::make_shared<TagNamesPickerWindowController>();
    // Nothing chosen leaves nothing out.
    picker->allowsEmptyList = true;
    // The sheet opens on the names accepted last time, so a repeated import needs no new picking.
    picker->setSelectedTagItems(catalogueItems(UserDefaultsKeys::tagsImportChosenNames().read()));
    picker->setInstructions(TL("SelectSeveralExcludedTagNamesPickerTitle"));
    // The lambda is mutable because it completes its own copy of the settings with the exclusions
    // and then moves it into the task.
    beginSheet(std::static_pointer_cast<WindowController>(picker),
               [weak = std::weak_ptr<EditorWindowController>(self()), picker, settings](int response) mutable {
                   const auto controller = weak.lock();
                   if (!controller || response != 1)
                       return;
                   const auto names = namesOf(picker->selectedTagItems());
                   // Saved after the response is checked, so a cancelled sheet keeps the earlier
                   // choice. An accepted empty list is saved too, and the next sheet then opens
                   // with nothing selected.
                   UserDefaultsKeys::tagsImportChosenNames().write(names);
                   settings.excludedTagNames = {names.begin(), names.end()};
                   controller->queueValueImport(std::move(settings));
               });
}

// The counterpart of chooseExcludedTagNames for whole streams. The saved streams go to the picker
// as they are, with no catalogue lookup, because the preference holds them in the form the picker
// takes.
void EditorWindowController::chooseExcludedStreams(ImportTagValuesTask::Settings settings) {
    auto picker = std::make_shared<TagStreamsPickerWindowController>();
    picker->allowsEmptyList = true;
    picker->setSelectedTagStreams(UserDefaultsKeys::tagsImportChosenStreams().read());
    picker->setInstructions(TL("SelectSeveralExcludedTagStreamsPickerTitle"));
    beginSheet(std::static_pointer_cast<WindowController>(picker),
               [weak = std::weak_ptr<EditorWindowController>(self()), picker, settings](int response) mutable {
                   const auto controller = weak.lock();
                   if (!controller || response != 1)
                       return;
                   // A reference into the picker, which stays valid here because the callback
                   // shares ownership of it.
                   const auto& streams = picker->selectedTagStreams();
                   UserDefaultsKeys::tagsImportChosenStreams().write(streams);
                   settings.excludedTagStreams = {streams.begin(), streams.end()};
                   controller->queueValueImport(std::move(settings));
               });
}

// Sidecar exports.

void EditorWindowController::exportTagsToSidecar(const std::string& type) {
    auto target = selectedFilesTarget(*this);
    if (!target)
        return;
    auto panel = folderPanel("ExportPanelExportButtonTitle");
    // Without a common folder the panel gets an empty path as its starting folder; the export goes
    // on, since the user picks the destination anyway.
    panel->directoryURL = commonSidecarFolder(target->editors).value_or(std::filesystem::path());
    panel->beginSheetModal(target->window, [panel, editors = std::move(target->editors), type](int response) {
        const auto url = panel->url();
        if (response != 1 || !url)
            return;
        // Nothing here needs the controller, so the callback does not hold it: the task goes to
        // the shared manager even if the window's controller has gone in the meantime.
        ExportTagValuesTask::Settings settings(editors);
        settings.destinationURL = *url;
        settings.sidecarType = type;
        TaskManager::shared().addTask(std::make_shared<ExportTagValuesTask>(std::move(settings)));
    });
}

// CSV tables.

namespace {

// The editors of every file of the list, in order; none, so that the action stops silently, in the raw section or
// without a file.
std::optional<Editors> tableEditors(const EditorWindowController& controller) {
    if (!controller.canUseCSVTables())
        return std::nullopt;
    // Taken from the list and not from the selection, so the table's editors follow the order of
    // the list.
    Editors editors;
    for (const auto& file : controller.metadataFileList()->files())
        editors.push_back(file->editor());
    if (editors.empty())
        return std::nullopt;
    return editors;
}

// The folder the table's files share, where its panels open.
std::filesystem::path tableFolder(const EditorWindowController& controller) {
    // Works out the editors afresh. When there are none an empty list stands in, and when no
    // folder is shared the path is empty, so a panel can be set up in either case.
    return commonSidecarFolder(tableEditors(controller).value_or(Editors())).value_or(std::filesystem::path());
}

// Takes either an open or a save panel, so that import and export offer the same file type under
// the same label and differ in the button alone.
std::shared_ptr<FilePanel> csvPanel(std::shared_ptr<FilePanel> panel, const std::string& promptKey) {
    panel->allowedFileTypes = panelFileTypes({MediaType::typeCSV()});
    panel->allowedFileTypesName = TL("CSVPanelFileTypes");
    panel->prompt = TL(promptKey);
    return panel;
}

} // namespace

void EditorWindowController::importCSVTable() {
    const auto editors = tableEditors(*this);
    if (!editors)
        return;
    // The editors are copied into the callback; files added to the list while the panel is open do
    // not enter this import.
    chooseCSVSource(
        [weak = std::weak_ptr<EditorWindowController>(self()), editors = *editors](const std::filesystem::path& url) {
            if (const auto controller = weak.lock())
                controller->importCSVTable(editors, url);
        });
}

void EditorWindowController::exportCSVTableWithAllTags() {
    const auto editors = tableEditors(*this);
    if (!editors)
        return;
    chooseCSVDestination(
        [weak = std::weak_ptr<EditorWindowController>(self()), editors = *editors](const std::filesystem::path& url) {
            const auto controller = weak.lock();
            if (!controller)
                return;
            // The tag list as it is when the file is chosen.
            std::vector<TagItem> items;
            for (const auto& entry : TagSetManager::shared().tagSet(TagSetManager::Domain::application).entries)
                if (const TagItem* item = entry.tagItem())
                    items.push_back(*item);
            controller->exportCSVTable(editors, items, url);
        });
}

void EditorWindowController::exportCSVTableWithSection(QObject* sender) {
    const auto editors = tableEditors(*this);
    // None when the sender names no section; the action then stops without a message.
    const auto names = SectionPopUpMenu::sectionNames(sender);
    if (!editors || !names)
        return;
    // Names the catalogue does not know fall out here. If that leaves nothing, no panel opens, so
    // a table without tag columns is not asked for. The items are settled before the panel opens,
    // whereas exportCSVTableWithAllTags reads its items after it.
    auto items = catalogueItems(*names);
    if (items.empty())
        return;
    chooseCSVDestination([weak = std::weak_ptr<EditorWindowController>(self()), editors = *editors,
                          items](const std::filesystem::path& url) {
        if (const auto controller = weak.lock())
            controller->exportCSVTable(editors, items, url);
    });
}

void EditorWindowController::exportCSVTableWithOptions() {
    const auto editors = tableEditors(*this);
    if (!editors)
        return;
    // Two sheets in turn: the tags first, then the destination. Cancelling either one ends the
    // action, though tags accepted in the first have been saved by then.
    chooseCSVTableTags(
        [weak = std::weak_ptr<EditorWindowController>(self()), editors = *editors](const std::vector<TagItem>& items) {
            const auto controller = weak.lock();
            if (!controller)
                return;
            // The inner callback captures `weak` and not the locked `controller`, which would keep
            // the controller alive for as long as the panel holds its callback.
            controller->chooseCSVDestination([weak, editors, items](const std::filesystem::path& url) {
                if (const auto again = weak.lock())
                    again->exportCSVTable(editors, items, url);
            });
        });
}

// Reads the selection at the moment of the call. An empty path means that the selected files share
// no folder.
std::filesystem::path EditorWindowController::selectedItemsFolder() const {
    return commonSidecarFolder(metadataFileList_->selectedEditors()).value_or(std::filesystem::path());
}

// `then` gets the url of an accepted file; without a window or on a cancel it is not called, so
// callers need no check of their own.
void EditorWindowController::chooseCSVSource(std::function<void(const std::filesystem::path&)> then) {
    QMainWindow* window = mainWindow();
    if (!window)
        return;
    auto panel = csvPanel(FilePanel::openPanel(), "ImportPanelImportButtonTitle");
    panel->canChooseDirectories = false;
    panel->directoryURL = tableFolder(*this);
    panel->beginSheetModal(window, [panel, then = std::move(then)](int response) {
        if (const auto url = panel->url(); response == 1 && url)
            then(*url);
    });
}

void EditorWindowController::chooseCSVDestination(std::function<void(const std::filesystem::path&)> then) {
    QMainWindow* window = mainWindow();
    if (!window)
        return;
    auto panel = csvPanel(FilePanel::savePanel(), "ExportPanelExportButtonTitle");
    // A starting name that the user can change; the callback takes whatever url the panel ends
    // with.
    panel->nameFieldStringValue = "table.csv";
    panel->directoryURL = tableFolder(*this);
    panel->beginSheetModal(window, [panel, then = std::move(then)](int response) {
        if (const auto url = panel->url(); response == 1 && url)
            then(*url);
    });
}

// Picks and remembers the columns under a preference of their own, apart from the names excluded
// from imports. Unlike the exclusion pickers, this one is not told to allow an empty list.
void EditorWindowController::chooseCSVTableTags(std::function<void(const std::vector<TagItem>&)> then) {
    if (!mainWindow())
        return;
    auto picker = std::make_shared<TagNamesPickerWindowController>();
    picker->setSelectedTagItems(catalogueItems(UserDefaultsKeys::tagsImportCSVTableNames().read()));
    picker->setInstructions(TL("SelectCSVTableTagNamesPickerTitle"));
    beginSheet(std::static_pointer_cast<WindowController>(picker), [picker, then = std::move(then)](int response) {
        if (response != 1)
            return;
        // Names are saved while the items themselves are passed on, so the current export needs no
        // second catalogue lookup; the next picker rebuilds its items from the names.
        UserDefaultsKeys::tagsImportCSVTableNames().write(namesOf(picker->selectedTagItems()));
        then(picker->selectedTagItems());
    });
}

void EditorWindowController::importCSVTable(const Editors& editors, const std::filesystem::path& url) {
    ImportCSVTableTask::Settings settings(editors);
    settings.sourceURL = url;
    TaskManager::shared().addTask(std::make_shared<ImportCSVTableTask>(std::move(settings)));
}

// The three table exports meet here and differ just in how they came by `tagItems`, which is
// handed to the task in the order given.
void EditorWindowController::exportCSVTable(const Editors& editors, const std::vector<TagItem>& tagItems,
                                            const std::filesystem::path& url) {
    ExportCSVTableTask::Settings settings(editors);
    settings.tagItems = tagItems;
    settings.destinationURL = url;
    TaskManager::shared().addTask(std::make_shared<ExportCSVTableTask>(std::move(settings)));
}

// Sidecar synchronisation.

void EditorWindowController::importSidecar(const std::string& type) {
    // No folder is passed, just the type; choosing another folder is the way of
    // chooseCopiesFolder.
    authoriseSidecarFolder([weak = std::weak_ptr<EditorWindowController>(self()), type](const Editors& editors) {
        if (const auto controller = weak.lock())
            controller->queueSidecarImport(editors, std::nullopt, type);
    });
}

void EditorWindowController::exportSidecar(const std::string& type) {
    authoriseSidecarFolder([weak = std::weak_ptr<EditorWindowController>(self()), type](const Editors& editors) {
        if (const auto controller = weak.lock())
            controller->queueSidecarExport(editors, type);
    });
}

// Gate of the synchronising actions: `queue` runs at once when the common folder is writable, or
// later from the panel once the user has picked that very folder. Without a target or a common
// folder it does not run.
void EditorWindowController::authoriseSidecarFolder(std::function<void(const Editors&)> queue) {
    auto target = selectedFilesTarget(*this);
    if (!target)
        return;
    const auto common = commonSidecarFolder(target->editors);
    if (!common)
        return;
    // The direct way calls `queue` before this method returns, so `queue` must not count on a
    // panel having been shown.
    if (FolderAccess::isWritable(*common)) {
        queue(target->editors);
        return;
    }
    auto panel = folderPanel("SidecarPanelAuthorizeButtonTitle");
    panel->title = TL("SidecarPanelAuthorizeTitle");
    panel->directoryURL = *common;
    // `folder` is a copy, because `common` is gone by the time the panel ends.
    panel->beginSheetModal(target->window, [panel, editors = std::move(target->editors), folder = *common,
                                            queue = std::move(queue)](int response) {
        const auto url = panel->url();
        if (response != 1 || !url)
            return;
        // The panel is there to grant access to one known folder, not to choose another. If
        // /photos was asked for and /music is picked, a beep sounds and nothing is queued.
        if (isSameFolder(*url, folder))
            queue(editors);
        else
            SystemBeep::beep();
    });
}

// Imports from copies kept in a folder of the user's choice. The common folder is merely where the
// panel opens, so any folder accepted there is taken, without the comparison
// authoriseSidecarFolder makes.
void EditorWindowController::chooseCopiesFolder() {
    auto target = selectedFilesTarget(*this);
    if (!target)
        return;
    auto panel = folderPanel("SidecarPanelChooseButtonTitle");
    panel->title = TL("SidecarPanelChooseTitle");
    panel->directoryURL = commonSidecarFolder(target->editors).value_or(std::filesystem::path());
    panel->beginSheetModal(target->window, [weak = std::weak_ptr<EditorWindowController>(self()), panel,
                                            editors = std::move(target->editors)](int response) {
        const auto url = panel->url();
        // The url goes in as the folder and the type stays none, the reverse of what importSidecar
        // passes.
        if (const auto controller = weak.lock(); controller && response == 1 && url)
            controller->queueSidecarImport(editors, *url, std::nullopt);
    });
}

namespace {

// The write settings of the tool, read when the task is queued.
SyncSidecarFilesTask::Settings sidecarSettings(const Editors& editors, SyncSidecarFilesTask::Action action) {
    SyncSidecarFilesTask::Settings settings(editors);
    settings.action = action;
    // The preference has named choices while the task takes a flag: fixInvalidOffsets turns
    // correction on and any other choice turns it off. The next setting is reduced in the same
    // way.
    settings.enableCorrection =
        UserDefaultsKeys::editionUserChoiceCorrections().read() == CorrectionsEditionUserChoice::fixInvalidOffsets;
    settings.ignoreMinorErrors =
        UserDefaultsKeys::editionUserChoiceErrorsBehavior().read() == ErrorsBehaviorEditionUserChoice::ignore;
    return settings;
}

} // namespace

// The callers give one of the two optionals: a type without a folder from importSidecar, a folder
// without a type from chooseCopiesFolder. Both are stored even when none, so the task can tell the
// two cases apart.
void EditorWindowController::queueSidecarImport(const Editors& editors,
                                                const std::optional<std::filesystem::path>& folderURL,
                                                const std::optional<std::string>& type) {
    auto settings = sidecarSettings(editors, SyncSidecarFilesTask::Action::importSidecar);
    settings.sidecarType = type;
    settings.sidecarFolderURL = folderURL;
    TaskManager::shared().addTask(std::make_shared<SyncSidecarFilesTask>(std::move(settings)));
}

// Shares the write settings with the import but sets no folder, so sidecarFolderURL stays as the
// settings' constructor left it.
void EditorWindowController::queueSidecarExport(const Editors& editors, const std::string& type) {
    auto settings = sidecarSettings(editors, SyncSidecarFilesTask::Action::exportSidecar);
    settings.sidecarType = type;
    TaskManager::shared().addTask(std::make_shared<SyncSidecarFilesTask>(std::move(settings)));
}
