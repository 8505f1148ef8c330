#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"
#include "Lumora/FileBrowser/FileListHost.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/DynamicToolbar.hpp"
#include "Lumora/Kestrel/Views/Workspace.hpp"
#include "Lumora/Shared/EditorContentSection.hpp"
#include "Lumora/Shared/MainWindowHost.hpp"

#include <QPointer>

#include <array>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EditorViewController;
struct FileImportOptions;
class MessageOverlay;
class QKeyEvent;
class QMainWindow;
class QMenu;
class QuickLookWindowHost;
class TagEditor;
class TagItem;
class TagStorageSource;
struct TagStream;
class TagValueTable;
struct TagSyncPair;
struct TagValueTableValueSet;

namespace platform {
class OperationQueue;
class UserDefaults;
} // namespace platform

/// The application's one editor window: the open files (`metadataFileList`) with the tag table of the selected ones
/// (`tagValueTable`), the content section shown (welcome while no file is open, else preview, tags, map or raw,
/// each a section controller made anew on every change), the toolbar of that section, the message overlay, the
/// error alert and the notices of finished tasks. It follows the task manager and the file list, routes copy, cut
/// and paste to the section, and answers every action of the window through one validation chain: the families of
/// actions are asked in a fixed order and the first that claims an item decides; an item none claims is disabled.
///
/// Every operation runs on the main thread; nothing here waits for a task or the table.
class EditorWindowController : public MainWindowHost, public FileListHost {
public:
    /// The families of the window's actions, in the order their validators are asked.
    enum class ActionFamily { editCommands, files, tags, datesAndImages, locations, importsExports, presets, view };
    /// The unsaved-files questions asked before files leave the window.
    enum class UnsavedFilesAlert { removing, transferring, exporting };
    /// What a question about files hands on: whether it was confirmed, and those of the asked files still listed.
    using FilesConfirmation = std::function<void(bool confirmed, const MetadataFileList::Files& stillListed)>;

    /// The application's editor window, made on first use and kept until the application object goes (then
    /// released, with its window, and null).
    static const std::shared_ptr<EditorWindowController>& shared();
    /// A window of its own (tests; the application uses `shared()`).
    static std::shared_ptr<EditorWindowController> make();
    /// Makes `shared()` the application's main window (`MainWindowHost::make()`).
    static void installAsMainWindow();
    ~EditorWindowController() override;

    // The window's parts.

    const std::shared_ptr<MetadataFileList>& metadataFileList() const { return metadataFileList_; }
    const std::shared_ptr<TagValueTable>& tagValueTable() const { return tagValueTable_; }
    DynamicToolbar& dynamicToolbar() { return dynamicToolbar_; }
    EditorContentSection effectiveSection() const { return effectiveSection_; }
    EditorContentSection preferredSection() const { return preferredSection_; }
    /// The controller of the section shown (the welcome section's until the window shows another); null before the
    /// window has loaded.
    EditorViewController* editorViewController() const { return editorViewController_.get(); }
    /// The window (loaded on first use) as the main window it is.
    QMainWindow* mainWindow();
    /// The view the section's view fills.
    QWidget* containerView() const;
    /// The menu of the open-files toolbar button.
    QMenu* openFilesMenu() const { return openFilesMenu_.get(); }
    /// The contextual menu of the file lists; each section gives its views a copy.
    QMenu* fileContextualMenu() const { return fileContextualMenu_.get(); }
    /// The responder of the window's actions, attached to its window.
    const std::shared_ptr<Responder>& responder() const { return responder_; }
    MessageOverlay& messageOverlay();
    /// The Quick Look window over the file list, made on first use; none while nobody provides one.
    QuickLookWindowHost* quickLookWindowController();
    platform::UserDefaults& userDefaults() const;
    /// The window's title and subtitle as the section last gave them.
    const std::string& title() const { return title_; }
    const std::string& subtitle() const { return subtitle_; }

    // Window state.

    /// One-time set-up of the window (toolbar, preferred section, welcome section); nothing without a window.
    void configureWindow();
    /// Takes the section controller's title visibility, title and subtitle, and reloads the toolbar.
    void reloadWindowState();
    /// Asks for a section: shown when files are open, else the welcome section; only preview, tags and map become
    /// the preferred section, which is stored under "LastContentSection".
    void setSection(EditorContentSection section);
    /// Makes a new controller for the section unless the current one shows it.
    void loadSectionController(EditorContentSection section);
    void taskManagerDidAddTask(const platform::Notification& note);
    void taskManagerDidRemoveTask(const platform::Notification& note);
    /// Hands the table a request for the selected files' editors, then asks for the preferred section.
    void reloadTagValueTable();
    void startSubscribers();
    void stopSubscribers();
    /// Some file of the list has an edited editor (whatever the section).
    bool hasUnsavedChanges() const override;

    // Validation and actions.

    /// Sets the validator of a family (none: the family claims nothing).
    void setFamilyValidator(ActionFamily family, Responder::FamilyValidator validator);
    /// The chain: the families in order, the first that claims the item decides; unclaimed items are disabled.
    bool validateUserInterfaceItem(ValidatedItem& item) const;
    /// Validates the action and, when it is enabled, performs it; gives whether it ran.
    bool perform(const Selector& selector, QObject* sender = nullptr);
    std::shared_ptr<Responder> presetTarget() override { return responder_; }

    /// The section controller's copy, cut and paste, when it allows them.
    void copy();
    void cut();
    void paste();
    /// The space bar toggles the Quick Look window; other keys go on to the key bindings (false: not handled).
    bool keyDown(const QKeyEvent& event);
    void quickLookWithEvent();

    /// Whether a selected item is a file (not a folder); true without looking with 100 or more selected.
    bool selectionContainsFile() const;
    /// Whether a selected item is a folder; true without looking with 100 or more selected.
    bool selectionContainsFolder() const;
    /// The folder the selected items share (a folder item's own, a file's parent), where the window's file panels
    /// open; empty without a selection.
    std::filesystem::path selectedItemsFolder() const;

    // Checks of the tag table's actions: the section is checked first, then the table's reload flag before its
    // content is read.

    /// Tags section, the table's editors and its selection are not empty.
    bool hasSelectedTags() const;
    /// Tags section, not reloading, and the selected value set is not multi-valued.
    bool canCopyTableValue() const;
    /// As copying, and the selected values can be edited.
    bool canCutTableValue() const;
    /// In every section: not reloading, some row selected, the values can be edited and the pasteboard holds a text.
    bool canPasteTableValue() const;
    /// Tags section, some file listed, the table has rows and editors.
    bool canSelectTags() const;
    /// Tags section and some file listed.
    bool hasFilesInTagsSection() const;
    /// Not the raw section, and some file selected.
    bool canEditSelectedFiles() const;
    /// Tags section, the table's editors and its rows are not empty.
    bool hasDisplayedTags() const;
    /// Tags section, not reloading, some row selected.
    bool canEditTableValue() const;
    /// As clearing, and some selected value is edited.
    bool canRestoreTableValue() const;
    /// Tags section, not reloading, some row selected and the values can be edited.
    bool canClearTableValue() const;
    /// Tags section, the table has editors and some selected (or some) row is a date or time tag.
    bool canSyncSelectedDateTags() const;
    bool canSyncDisplayedDateTags() const;
    /// Not raw, some file selected, and the pasteboard holds tag lines.
    bool canPasteTags() const;
    /// Tags section and the table has rows.
    bool hasTableEntries() const;
    /// Not raw and some selected item is a folder.
    bool canSyncFolderTags() const;
    /// Not raw and some selected item is a file.
    bool canDeleteItunMoviPlist() const;
    /// The tag bar's delete keys: as `hasSelectedTags()`.
    bool canDeleteForward() const { return hasSelectedTags(); }
    bool canDeleteBackward() const { return hasSelectedTags(); }
    /// The tags link of the validation chain: the table, tag group, stream and file tag actions.
    std::optional<bool> validateTagAction(ValidatedItem& item) const;

    // View actions.

    void switchToPreviewSection();
    void switchToTagsSection();
    void switchToMapSection();
    void switchToRawSection();
    void toggleFileViewMode();
    void toggleAllColumnsInFileList();
    void toggleEditingSidebar();
    void enableEditingSidebar();
    void disableEditingSidebar();
    void showQuicklook();
    void hideQuicklook();
    void toggleQuickLook();
    void showTaskManager();
    std::optional<bool> validateViewAction(ValidatedItem& item);

    // Notices.

    void showMessageOverlay(const std::string& symbol, const std::string& messageKey);
    void showTasksAddedOverlay();
    void showTasksDoneOverlay();
    void showTasksFailedOverlay();
    void showTagAddedOverlay();
    /// The alert listing a finished task's errors, when there are some and the user wants them shown, headed by the
    /// task's summary when it has one (an information where they are all notices); gives whether it is shown.
    /// `then` runs once it is closed (at once when none is shown).
    bool showTaskErrors(const std::vector<std::exception_ptr>& errors, const std::string& summary = {},
                        std::function<void()> then = {});
    /// The message naming the files an import left out because this build does not open their type, when there
    /// are some; `then` runs once it is answered (at once without files).
    void showUnopenedFiles(const std::vector<std::filesystem::path>& urls, std::function<void()> then);
    /// The desktop notice of a finished task, when the user wants notices.
    void postCompletedTaskNote();
    /// The desktop-entry identifiers of the Wrenlow editions, in the order they are tried.
    static const std::vector<std::string>& wrenlowIdentifiers();
    /// The desktop entry of the first Wrenlow edition installed, or none.
    std::optional<std::filesystem::path> wrenlowApplicationURL() const;
    void showCannotFindWrenlowAlert();
    /// Starts the application of the desktop entry with the files; the completion gets the error's text, if any,
    /// on a later turn of the main queue.
    void openInWrenlow(const std::vector<std::filesystem::path>& urls, const std::filesystem::path& applicationURL,
                       Workspace::OpenCompletion completion);

    // Opening.

    /// Opens what is not open yet: folders ask the import options first; then the import task is queued with the
    /// keychain's decoding password.
    void openFiles(const std::vector<std::filesystem::path>& urls) override;
    /// Whether a drop of these is taken: one folder, or one file of a supported type.
    bool canOpenFiles(const std::vector<std::filesystem::path>& urls) const;
    std::vector<std::filesystem::path> newURLs(const std::vector<std::filesystem::path>& urls) const;
    std::vector<TagStorageSource> newSources(const std::vector<TagStorageSource>& sources) const;
    static std::vector<TagStorageSource> makeStorageSources(const std::vector<std::filesystem::path>& urls,
                                                            const std::optional<std::string>& password);
    /// Queues the import task of the sources with the user's errors setting; a folder among them is one item.
    void importFiles(const std::vector<TagStorageSource>& sources);
    /// As `importFiles(sources)`, the folders among them read as the folder import options answered now say.
    void importFiles(const std::vector<TagStorageSource>& sources, const FileImportOptions& folders);
    /// Where imported files go: the section's pending drop index (at most the number of files), else the end.
    std::size_t importInsertionIndex();
    /// Puts imported editors in the list, sorted by name, at the insertion index, and selects the first of them.
    void insertImportedEditors(const std::vector<std::shared_ptr<TagEditor>>& editors);
    void openFilesFromFinder(QObject* sender) override;
    /// The photo library browser; while no library is in use, a folder panel first asks for its folder.
    void openFilesFromPhotos(QObject* sender) override;
    /// The browser as a sheet; on a choice, imports the chosen items that are not open yet.
    void presentPhotosBrowser();
    void showPhotosLibraryUnavailable();

    // Imports and exports: the values of another file, sidecars and CSV tables. The selected editors (all the
    // files' for CSV tables) are taken when the first panel opens; every refusal before a panel is silent.

    /// Not the raw section, and some file selected.
    bool canImportExportTags() const;
    /// Not the raw section, and some file listed (selected or not).
    bool canUseCSVTables() const;
    std::optional<bool> validateImportExportItem(const ValidatedItem& item) const;
    void importTagsWithFastOptions();
    void importTagsWithTagOptions();
    void importTagsWithStreamOptions();
    /// The source-file panel of the three value imports; `then` gets the settings of the editors selected when it
    /// opened, with the chosen file as source.
    void chooseValueSource(std::function<void(ImportTagValuesTask::Settings)> then);
    void queueValueImport(ImportTagValuesTask::Settings settings);
    /// The names picker, seeded with the names stored at the last apply; the choice is stored and excluded on apply.
    void chooseExcludedTagNames(ImportTagValuesTask::Settings settings);
    /// The streams picker, as the names picker.
    void chooseExcludedStreams(ImportTagValuesTask::Settings settings);
    /// A folder panel, then one sidecar of the type (lower case) per selected file in the chosen folder.
    void exportTagsToSidecar(const std::string& type);
    void importCSVTable();
    void exportCSVTableWithAllTags();
    /// The tags of the section the sender (an item of a section menu) stands for.
    void exportCSVTableWithSection(QObject* sender);
    void exportCSVTableWithOptions();
    void chooseCSVSource(std::function<void(const std::filesystem::path&)> then);
    /// The save panel of the CSV exports, proposing "table.csv".
    void chooseCSVDestination(std::function<void(const std::filesystem::path&)> then);
    /// The names picker of the export with options, seeded and stored under "TagsImportCSVTableNames".
    void chooseCSVTableTags(std::function<void(const std::vector<TagItem>&)> then);
    void importCSVTable(const std::vector<std::shared_ptr<TagEditor>>& editors, const std::filesystem::path& url);
    void exportCSVTable(const std::vector<std::shared_ptr<TagEditor>>& editors, const std::vector<TagItem>& tagItems,
                        const std::filesystem::path& url);
    /// Imports each selected file's sidecar of the type (lower case) beside it into the file, once the folder
    /// holding the files is writable or the user confirmed it.
    void importSidecar(const std::string& type);
    /// Writes each selected file's sidecar of the type beside it, under the same condition.
    void exportSidecar(const std::string& type);
    /// A folder panel, then the tags of the same-named files there are imported into the selected files.
    void chooseCopiesFolder();
    void queueSidecarImport(const std::vector<std::shared_ptr<TagEditor>>& editors,
                            const std::optional<std::filesystem::path>& folderURL,
                            const std::optional<std::string>& type);
    void queueSidecarExport(const std::vector<std::shared_ptr<TagEditor>>& editors, const std::string& type);

    // Saving.

    void saveSelectedFiles();
    void saveAllEditedFiles();
    /// Queues one save task for the edited editors among these, unless an edition task is listed (the file cells'
    /// save buttons call it too).
    void saveFiles(const std::vector<std::shared_ptr<TagEditor>>& editors) override;
    bool canSaveSelectedFiles() const;
    /// The section supports metadata editing and some file is edited.
    bool hasEditedFiles() const;
    void showCannotSaveWhileEditing();
    /// For the listed editors a save left unsaved because another program changed their file after they read it:
    /// asks whether to save the edits over the file as it is now, or to read the file again without them.
    void askAboutFilesChangedSinceRead(const std::vector<std::shared_ptr<TagEditor>>& editors);
    void confirmReplacingPhotos(std::function<void(bool)> completion);
    void confirmPhotosAssets(const std::vector<std::shared_ptr<TagEditor>>& editors,
                             std::function<void(bool)> completion);
    /// Asks when one of the files is edited; the completion gets the answer and the files still listed then.
    void confirmUnsavedFiles(const MetadataFileList::Files& files, UnsavedFilesAlert alert,
                             FilesConfirmation completion);
    std::optional<bool> validateFileAction(ValidatedItem& item) const;

    // File actions of the file bars; each repeats its own precondition.

    void selectPreviousFile();
    void selectNextFile();
    void selectAllFiles();
    void deselectAllFiles();
    /// Asks first when a selected file is edited; then removes the files selected at the answer's moment.
    void removeSelectedFiles();
    /// Shows the selected files in the file manager.
    void revealSelectedFilesInFinder();
    void invertFileSelection();
    void removeAllFiles();
    void sortFilesByName(bool descending);
    void sortFilesByPath(bool descending);
    /// The sheets that select files by a filter, sort them, and set a folder item's reading.
    void showFileSelectPanel();
    void showFileSortPanel();
    void showFolderSettingsPanel();
    /// The raw section for at most 20 selected files, else the limit alert.
    void inspectSelectedFiles();
    /// Back to the preferred section from the raw one.
    void uninspectSelectedFiles();
    /// Reads the selected files again into their editors.
    void reloadSelectedFiles();
    /// Reads again the listed files that the task changed on disk, their edits kept.
    void readChangedFilesAgain(const AbstractTask& task);
    /// Queues the reading of the editors' files into the editors, their edits kept.
    void readFilesAgain(const std::vector<std::shared_ptr<TagEditor>>& editors);
    /// Every edited value of the selected files back to the file's.
    void restoreSelectedFiles();
    /// The source locations of the files at the indexes, in index order.
    std::vector<std::filesystem::path> urlsOfFiles(const platform::IndexSet& indexes) const;
    /// The files among these that are still listed, in their order.
    MetadataFileList::Files stillListed(const MetadataFileList::Files& files) const;
    /// Some selected item is no folder (a file of any name).
    bool hasSelectedFileItems() const;
    /// Adds the selected files (not folders) to the Photos library, as they are stored.
    void exportFilesToPhotosApp();
    /// Opens the selected files (not folders) in Wrenlow and takes them out of the window.
    void transferFilesToWrenlow();

    // Values of the tag table's selection; each reads the table's content once.

    void copySelectedTableValue();
    void cutSelectedTableValue();
    void pasteSelectedTableValue();
    void restoreSelectedTableValue();
    void clearSelectedTableValue();
    void forceSelectedTableValue();

    // Editing launches: the shown sidebar, or the tag editing window as a sheet.

    void editSelectedTableValue();
    void quickActionSelectedTableValue();
    void rawEditSelectedTableValue();
    void syncSelectedDateTags();
    void syncDisplayedDateTags();
    /// The tag editing window as a sheet, at the value set's first step.
    void openTagEditingWindow(const TagValueTableValueSet& valueSet);

    // Tag groups: restore, clear or copy one scope of tags, and paste copied tags.

    enum class TagGroupOperation { restore, clear, copy };
    /// The selected, or all, rows of the table over its editors.
    void applyToSelectedTags(TagGroupOperation operation);
    void applyToDisplayedTags(TagGroupOperation operation);
    /// Streams of the selected files.
    void applyToStreams(TagGroupOperation operation, const std::vector<TagStream>& streams);
    /// The section of a section menu's item (`sender`, or the item whose submenu it is in).
    void applyToChosenSection(TagGroupOperation operation, QObject* sender);
    /// Streams chosen in the stream picker, remembered per operation.
    void applyToChosenStreams(TagGroupOperation operation);
    void pasteTags(bool clearOther);

    // Selection of the tag table's rows and the sheets that shape the table.

    void selectPreviousTags();
    void selectNextTags();
    void selectAllTags();
    void deselectAllTags();
    void invertTagSelection();
    void selectDateTags();
    void showTagSelectPanel();
    void showTagFilterPanel();
    void showTagManagePanel();
    /// Gives the tag table the keyboard and centres its first selected row (tags section only).
    void revealSelectedTableTags();

    // Actions that change the files at once, and the catalogue sheet.

    /// The confirmation of an action that changes files at once; `action` runs on its first button.
    void showImmediateActionAlert(std::function<void()> action);
    /// Deletes the streams (none: every tag) from the files of the editors.
    void queueCleanTagValuesTask(const std::vector<std::shared_ptr<TagEditor>>& editors,
                                 const std::vector<TagStream>& streams);
    /// Copies tag values within the files of the folders among the editors.
    void queueSyncTagValuesTask(const std::vector<std::shared_ptr<TagEditor>>& editors,
                                const std::vector<TagSyncPair>& tagCopies);
    /// Asks, then deletes the streams from the selected files (none: every tag).
    void deleteStreamBlocks(const std::vector<TagStream>& streams);
    void deleteChosenStreamBlock();
    void showSyncFolderTagsPanel();
    void deleteItunMoviPlist();
    void downloadVideoInfo();
    /// Hides the menu item of a movie-only command in a build that opens no movies.
    static void hideWithoutMovies(ValidatedItem& item);
    /// Enabled as `canEditSelectedFiles()` while a catalogue sheet is registered; its menu item is hidden in a
    /// build without movies.
    std::optional<bool> validateDownloadVideoInfo(ValidatedItem& item) const;

    // Dates, orientation and embedded images of the selected files.

    void updateAllDates();
    void syncAllDates();
    /// One edition task applying the operation to every selected editor; nothing without one.
    void editSelectedEditors(std::function<void(TagEditor&)> operation);
    void exportEXIFThumbnail();
    void exportJPGFromRaw();
    void editQuicktimeCovertArt();
    std::optional<bool> validateDateAndImageAction(ValidatedItem& item) const;

    // Presets.

    /// Applies the preset of a presets menu's item (`sender`, in the menu or in one of its group submenus) to the
    /// selected files.
    void applyPreset(QObject* sender);
    /// Saves the values the selected rows agree on over the table's files as a new preset, named in a sheet.
    void savePreset();
    /// Not the raw section, and some file selected.
    bool canApplyPreset() const;
    /// The tags section, the table has editors and some row selected.
    bool canSavePreset() const;
    std::optional<bool> validatePresetAction(const ValidatedItem& item) const;

    // Locations: tag groups, coordinates, lookups, GPS time stamps and geotags of the selected files. Tests that
    // read values look at the selected files only when 1 to 99 are selected, and answer true from 100.

    /// Not raw and some file selected (the same test for both).
    bool canImportLocation() const;
    bool canSearchLocation() const;
    /// Not raw, some file selected, and the pasteboard holds a line of some location tag.
    bool canPasteLocation() const;
    /// Some selected file has an edited location tag (sampled; no section test).
    bool canRestoreLocation() const;
    /// Some selected file has a location value (sampled; no section test).
    bool canClearLocation() const;
    /// Not raw, some file selected, and the pasteboard text reads as a coordinate.
    bool canPasteCoordinate() const;
    std::optional<bool> validateLocationAction(ValidatedItem& item) const;
    /// False without a selection, true from 100 selected files without looking, else the test over the selected
    /// editors.
    bool sampledSelectionTest(const std::function<bool(const std::vector<std::shared_ptr<TagEditor>>&)>& test) const;
    /// Where the location imports read the chosen file, off the main thread (made on first use).
    platform::OperationQueue& locationReadQueue();

protected:
    EditorWindowController();
    QWidget* makeWindow() override;
    void windowDidLoad() override;

private:
    friend class EditorWindow;

    /// Registers the window's own actions and its links of the validation chain.
    void setupActions();
    /// The file link of the validation chain for the actions on the list (selection, sorts, sheets, removal …).
    std::optional<bool> validateFileSelectionAction(const ValidatedItem& item) const;
    /// Each family's actions and its link of the validation chain, from its own file.
    void setupFileListActions();
    void setupTagActions();
    void setupDateAndImageActions();
    void setupPresetActions();
    void setupLocationActions();
    void setupLocationLookupActions();
    void setupGeotagActions();
    /// A sheet on the window made anew (null: nothing); `completion` runs with the window alive.
    void presentSheet(const std::shared_ptr<WindowController>& sheet,
                      std::function<void(EditorWindowController&, int)> completion);
    void addAction(const Selector& selector, std::function<void(EditorWindowController&, QObject*)> action);
    /// Sets the family's validator, asked while the window lives.
    void addFamily(ActionFamily family,
                   std::function<std::optional<bool>(EditorWindowController&, ValidatedItem&)> validator);
    /// The window told that a sheet on it has ended.
    void windowDidEndSheet();
    void windowWillStartLiveResize();
    void windowDidEndLiveResize();
    /// An alert with one button as a sheet on the window (modal to the application without one), no completion.
    void showWindowAlert(Alert::Style style, std::string message, std::string informative, std::string button);
    /// The import of `urls`, which are new, their folders read as the options say.
    void openNewURLs(const std::vector<std::filesystem::path>& urls, const FileImportOptions& folders);
    /// Registers the import and export actions and their link of the validation chain.
    void setupImportExportActions();
    /// The common folder of the selected files, then the writability test or the authorisation panel, then `queue`.
    void authoriseSidecarFolder(std::function<void(const std::vector<std::shared_ptr<TagEditor>>&)> queue);
    std::shared_ptr<EditorWindowController> self();

    const std::shared_ptr<MetadataFileList> metadataFileList_;
    std::shared_ptr<TagValueTable> tagValueTable_;
    DynamicToolbar dynamicToolbar_;
    std::shared_ptr<EditorViewController> editorViewController_;
    EditorContentSection preferredSection_ = EditorContentSection::preview;
    EditorContentSection effectiveSection_ = EditorContentSection::welcome;
    std::string title_;
    std::string subtitle_;
    std::shared_ptr<Responder> responder_;
    std::array<Responder::FamilyValidator, 8> familyValidators_;
    std::unique_ptr<QMenu> openFilesMenu_;
    std::unique_ptr<QMenu> fileContextualMenu_;
    std::unique_ptr<MessageOverlay> messageOverlay_;
    std::shared_ptr<QuickLookWindowHost> quickLookWindowController_;
    QPointer<QMainWindow> mainWindow_;
    QPointer<QWidget> containerView_;
    NoteSubscriber taskManagerDidAddTaskSubscriber_;
    NoteSubscriber taskManagerDidRemoveTaskSubscriber_;
    NoteSubscriber fileListDidChangeFilesSubscriber_;
    NoteSubscriber windowDidEndSheetSubscriber_;
    std::unique_ptr<platform::OperationQueue> locationReadQueue_;
};
