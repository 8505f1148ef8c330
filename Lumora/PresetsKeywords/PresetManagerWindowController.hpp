#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetFile.hpp"
#include "Corvane/Kit/Sources/ValueModels/Location.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/DynamicToolbar.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/PresetsKeywords/PresetEditableProperty.hpp"
#include "Lumora/PresetsKeywords/PresetImportFailure.hpp"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSplitter>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PresetEditionsViewController;
class PresetGroupsViewController;

/// The window in which the user keeps the shared presets: the outline of groups and presets on the left, the first
/// selected item on the right, a placeholder while there is no group and the number of presets in the title bar.
/// Its commands create, duplicate and delete groups and presets, open one edit sheet at a time (name, description,
/// entry), import and export preset files, add entries from pasted tag lines or from a found place. Every change
/// it makes is written to the defaults at once (a failure is ignored). One per process (`shared()`); closing hides
/// it. Main thread only.
class PresetManagerWindowController : public WindowController {
public:
    /// Writes a preset file; throws on failure.
    using PresetWriting = std::function<void(const PresetFile& file, const std::filesystem::path& url)>;

    /// Files above this size are refused before they are read.
    static constexpr std::uintmax_t maximumImportSize = 16 * 1024 * 1024;

    /// The one controller of the application, made on first use and never destroyed.
    static const std::shared_ptr<PresetManagerWindowController>& shared();
    /// The controller whose window is `window` (a preset manager's), if any.
    static std::shared_ptr<PresetManagerWindowController> controllerOf(const QWidget* window);

    PresetManagerWindowController();
    ~PresetManagerWindowController() override;

    QMenu* toolbarItemCreateMenu() const { return toolbarItemCreateMenu_; }
    QMenu* toolbarItemFileMenu() const { return toolbarItemFileMenu_; }
    QWidget* placeholderView() const { return placeholderView_; }
    QWidget* mainLeftContainerView() const { return mainLeftContainerView_; }
    QWidget* mainRightContainerView() const { return mainRightContainerView_; }
    QSplitter* splitView() const { return splitView_; }
    const std::shared_ptr<PresetGroupsViewController>& groupsViewController();
    const std::shared_ptr<PresetEditionsViewController>& editionsViewController();
    /// The edit sheet open now, if any.
    const std::shared_ptr<WindowController>& editWindowController() const { return editWindowController_; }
    DynamicToolbar& dynamicToolbar() { return dynamicToolbar_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    /// The title bar's second line: the number of presets.
    const std::string& subtitle() const { return subtitle_; }
    /// Answers the window's actions; the registry, the toolbar and the touch bar hold it weakly.
    const std::shared_ptr<Responder>& responder() const { return responder_; }

    /// How exported files are written: PresetFile's atomic write unless replaced.
    PresetWriting presetWriter;

    void setupComponents();
    void setupToolbar();
    void setupTouchBar();
    /// The subtitle, the placeholder and the enabled states, from the presets as they are.
    void reloadComponents();
    /// Appends the groups of the preset file after the existing groups; an alert tells why a file gave none.
    void importPresets(const std::filesystem::path& url);
    /// Writes the selected groups, or else the selected presets in one unnamed group; an alert tells why it failed.
    void exportPresets(const std::filesystem::path& url);

    bool canPerformCreatePresetGroup() const { return true; }
    bool canPerformCreatePresetItem(const std::shared_ptr<EquatableObject>&) const { return true; }
    bool canPerformDuplicatePresetItem(const std::shared_ptr<EquatableObject>&) const { return true; }
    bool canPerformDeletePresetItem(const std::shared_ptr<EquatableObject>&) const { return true; }
    /// A new unnamed group, last.
    void performCreatePresetGroup();
    /// A new unnamed preset, last in the group (of the preset) given, else in a new group; it becomes the selection.
    void performCreatePresetItem(const std::shared_ptr<EquatableObject>& item);
    /// A copy of the group or preset put in its place, the original one place down.
    void performDuplicatePresetItem(const std::shared_ptr<EquatableObject>& item);
    /// Removes the group, or the preset from every group, without asking.
    void performDeletePresetItem(const std::shared_ptr<EquatableObject>& item);

    bool canEditPresetProperty() const { return !editWindowController_; }
    /// Opens the name or description sheet on the first selected item; nothing while a sheet is open.
    void editPresetProperty(const PresetEditableProperty& property);
    bool canEditPresetEntry() const;
    /// Opens the entry sheet on the entry at `row` of the first selected preset, or on a new entry without one.
    void editPresetEntry(std::optional<std::size_t> row);

    void startObservations();
    void stopObservations();

    bool canCreateGroup() const { return true; }
    bool canCreatePreset() const { return true; }
    bool canDuplicateItem() const;
    bool canDeleteItem() const;
    bool canImportPresets() const { return true; }
    bool canExportPresets() const;
    bool canPasteMultipleTags() const;
    bool canSearchLocation() const;
    bool canEditEntries() const;
    void createGroup();
    void createPreset();
    void duplicateItem();
    void deleteItem();
    /// An open panel for one preset file, then `importPresets(url)`.
    void importPresets();
    /// A save panel, then `exportPresets(url)`; nothing without a selection.
    void exportPresets();
    /// Appends the entries of the pasted tag lines to the first selected preset.
    void pasteMultipleTags();
    /// The find-location sheet; on OK its place's entries are appended to the first selected preset.
    void searchLocation();
    /// Appends the entries that set `place` to the preset.
    void appendFoundPlace(const std::shared_ptr<PresetItem>& preset, const Location& place);
    /// The right side's edit of its first selected row.
    void editEntries();
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    /// Writes the presets to the defaults; a failure is logged.
    void saveToDefaults();

protected:
    QWidget* makeWindow() override;
    void windowDidLoad() override;

private:
    std::shared_ptr<PresetManagerWindowController> self();
    /// The first selected group or preset; none without a selection.
    std::shared_ptr<EquatableObject> firstSelectedItem() const;
    std::shared_ptr<PresetItem> firstSelectedPreset() const;
    /// Presents the edit sheet; on 1 the presets are saved; the sheet is forgotten when it ends.
    void beginEditSheet(const std::shared_ptr<WindowController>& sheet);
    void showFailure(const char* messageKey, const char* informativeKey, const char* buttonKey,
                     const std::string& description);
    void showImportFailure(PresetImportFailure failure);

    QPointer<QMainWindow> window_;
    QPointer<QMenu> toolbarItemCreateMenu_;
    QPointer<QMenu> toolbarItemFileMenu_;
    QPointer<QWidget> placeholderView_;
    QPointer<QWidget> mainLeftContainerView_;
    QPointer<QWidget> mainRightContainerView_;
    QPointer<QSplitter> splitView_;
    std::shared_ptr<PresetGroupsViewController> groupsViewController_;
    std::shared_ptr<PresetEditionsViewController> editionsViewController_;
    std::shared_ptr<WindowController> editWindowController_;
    DynamicToolbar dynamicToolbar_;
    DynamicTouchBar dynamicTouchBar_;
    std::shared_ptr<DynamicToolbarItemSet> toolbarItemSet_;
    std::string subtitle_;
    std::shared_ptr<Responder> responder_;
    MultiNoteSubscriber managerDidChangeGroupsSubscriber_;
    /// The toolbar (its Paste Tags button) follows the clipboard: its changes, and on coming back to the window
    /// those made in the program's other windows.
    QMetaObject::Connection clipboardConnection_;
    QPointer<QObject> activationWatcher_;
};
