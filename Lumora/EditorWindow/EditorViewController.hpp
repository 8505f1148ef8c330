#pragma once

#include "Lumora/Kestrel/Views/DynamicToolbar.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Shared/EditorContentSection.hpp"

#include <QPointer>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class EditorBarController;
class EditorWindowController;
class MetadataFileList;
class QAbstractButton;
class QMenu;
class TagValueTable;

namespace platform {
class UserDefaults;
} // namespace platform

/// The base of the controllers of the editor window's content sections (welcome, preview, tags, map, raw). The
/// window makes a new one on every section change and releases the old one; when the view has loaded the base runs
/// the hooks `setupView()`, `setupToolbar()`, `setupTouchBar()`, `startObservations()` and
/// `reloadInterfaceState()`, in this order, and `stopObservations()` when the controller is released. Each section
/// fills its own toolbar item set and touch bar with the item factory below; the window's toolbar shows the set of
/// the current section. Controllers are made with `make<T>(…)`, which runs `stopObservations()` at release.
class EditorViewController : public ViewController {
public:
    enum class TitleVisibility { visible, hidden };

    /// A section controller of type `T` made with the arguments, held so that its release runs
    /// `stopObservations()` first.
    template <class T, class... Arguments> static std::shared_ptr<T> make(Arguments&&... arguments) {
        return std::shared_ptr<T>(new T(std::forward<Arguments>(arguments)...), [](T* controller) {
            controller->stopObservations();
            delete controller;
        });
    }

    ~EditorViewController() override;

    /// The window the section belongs to; null once it is gone.
    std::shared_ptr<EditorWindowController> editorWindowController() const { return window_.lock(); }
    /// The section this controller shows.
    EditorContentSection section() const { return section_; }
    /// The section's toolbar items (always enabled as a set).
    const std::shared_ptr<DynamicToolbarItemSet>& toolbarItemSet() const { return toolbarItemSet_; }
    DynamicTouchBar& dynamicTouchBar() { return dynamicTouchBar_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    /// The button of the tasks toolbar item, once that item is shown.
    QAbstractButton* taskButton() const;
    void setTaskButton(QAbstractButton* button);
    /// The responder of the section's own actions, attached to its view: it comes before the window's in the chain.
    const std::shared_ptr<Responder>& responder() const { return responder_; }

    // Hooks and overridable steps.

    /// First step after the view has loaded.
    virtual void setupView() {}
    /// Fills `toolbarItemSet()`.
    virtual void setupToolbar() {}
    /// Fills `dynamicTouchBar()`.
    virtual void setupTouchBar() {}
    /// Refreshes the window's title and toolbar, then the touch bar; overrides call it and add their own refresh.
    virtual void reloadInterfaceState();
    /// A new menu holding the items of the window's file contextual menu.
    QMenu* makeFileContextualMenu(QWidget* parent) const;
    /// Makes the section's file list the focus; the window calls it after every section change.
    virtual void focusFiles() {}
    /// Makes the section's main content the focus (the tag table, the map).
    virtual void focusContent() {}
    virtual void focusSidebar() {}
    virtual void scrollToSelectedFiles() {}
    /// The section's editing sidebar; none in the base.
    virtual EditorBarController* currentSidebarController() const { return nullptr; }
    virtual TitleVisibility windowTitleVisibility() const { return TitleVisibility::visible; }
    virtual std::string windowTitle() const = 0;
    virtual std::string windowSubtitle() const = 0;
    /// The window's file list and tag table (null once the window is gone).
    std::shared_ptr<MetadataFileList> metadataFileList() const;
    std::shared_ptr<TagValueTable> tagValueTable() const;
    bool tasksAreRunning() const;
    platform::UserDefaults& userDefaults() const;
    /// Where files dropped on the section go, taken and cleared; none in the base (they are appended).
    virtual std::optional<std::size_t> takeDropFilesIndex() { return std::nullopt; }
    virtual void windowWillStartLiveResize() {}
    virtual void windowDidEndLiveResize() {}
    virtual void startObservations() {}
    virtual void stopObservations() {}
    virtual bool canCopyContent() const { return false; }
    virtual bool canCutContent() const { return false; }
    virtual bool canPasteContent() const { return false; }
    virtual bool canSwitchSections() const { return true; }
    virtual bool canToggleTaskPopover() const;
    virtual void copySectionContent() {}
    virtual void cutSectionContent() {}
    virtual void pasteSectionContent() {}
    void copyContentIfAllowed();
    void cutContentIfAllowed();
    void pasteContentIfAllowed();
    /// Index 0 to 3 of the sender (a segmented control's selected segment, a pop-up's selected item) asks the window
    /// for preview, tags, map or raw; anything else does nothing.
    void switchSections(QObject* sender);
    /// Shows or closes the tasks popover below the tasks button; nothing without one.
    void toggleTaskPopover(QObject* sender);

    // The toolbar item factory: each adds one item to `toolbarItemSet()`, with the title key, symbol, action and
    // enabling rule of its kind. The rules are evaluated on the window; a button whose action the window does not
    // perform (yet) is disabled, and so is every button once the window is gone.

    /// The open-files menu button's settings: a menu holding the window's open-files items.
    ToolbarItemSettings openFilesToolbarItemSettings() const;
    DynamicToolbarItem& addOpenFilesToolbarItem();
    DynamicToolbarItem& addRemoveFilesToolbarItem();
    DynamicToolbarItem& addInspectFilesToolbarItem();
    DynamicToolbarItem& addSaveAllFilesToolbarItem();
    /// The control of the three main sections, centred in the toolbar, with the segment `selected` chosen (none:
    /// no segment).
    DynamicToolbarItem& addCenteredItem(std::optional<int> selected);
    /// The spinner button of the running tasks, shown only while tasks run; it toggles the tasks popover.
    DynamicToolbarItem& addTasksItem();
    DynamicToolbarItem& addEditTagsToolbarItem();
    DynamicToolbarItem& addEraseTagsToolbarItem();
    DynamicToolbarItem& addRestoreTagsToolbarItem();
    DynamicToolbarItem& addEditingActionsToolbarItem();
    DynamicToolbarItem& addEditLocationToolbarItem();
    DynamicToolbarItem& addEraseLocationToolbarItem();
    DynamicToolbarItem& addRestoreLocationToolbarItem();
    /// Hidden while the build supports no movie kind.
    DynamicToolbarItem& addEditCoverArtToolbarItem();
    DynamicToolbarItem& addDownloadInfoToolbarItem();
    DynamicToolbarItem& addPresetsItem();
    DynamicToolbarItem& addPhotosRemoteToolbarItem();
    DynamicToolbarItem& addManagePresetsToolbarItem();
    /// The application's help menu.
    DynamicToolbarItem& addHelpToolbarItem();
    /// A menu button of the section's own: the section owns `menu`'s items, the item set the menu. Enabled while
    /// `enables` says so (always without it): a menu whose every item is disabled opens nothing.
    DynamicToolbarItem& addMenuToolbarItem(const std::string& titleKey, const std::string& symbol, QMenu* menu,
                                           std::function<bool()> enables = {});
    DynamicToolbarItem& addFlexibleSpace();
    /// The whole toolbar row of the tags section, from the open-files button to the help menu.
    void addTagsSectionToolbarItems();

    // The touch-bar item factory: each adds one button to the last item set of `dynamicTouchBar()`, enabled by the
    // same kind of rule.

    DynamicTouchBarItem& addOpenFilesTouchBarItem();
    DynamicTouchBarItem& addSelectPreviousFileTouchBarItem();
    DynamicTouchBarItem& addSelectNextFileTouchBarItem();
    DynamicTouchBarItem& addSaveAllEditedFilesTouchBarItem();
    DynamicTouchBarItem& addToggleQuickLookTouchBarItem();
    DynamicTouchBarItem& addOpenFromFinderTouchBarItem();
    DynamicTouchBarItem& addOpenFromPhotosTouchBarItem();
    DynamicTouchBarItem& addFlexibleSpaceTouchBarItem();
    /// The touch bar of the sections that list files: an item set always enabled with open files, previous and next
    /// file, save all edited files, a flexible space and Quick Look.
    void addFileSectionTouchBarItems();

protected:
    EditorViewController(const std::shared_ptr<EditorWindowController>& window, EditorContentSection section);

    /// The section's view, made once.
    virtual QWidget* loadSectionView() = 0;

    QWidget* makeView() final;
    void viewDidLoad() final;

private:
    /// An image button sending `action` to the window, enabled by `rule` while the window exists.
    DynamicToolbarItem& addWindowButton(const std::string& titleKey, const std::string& symbol, const Selector& action,
                                        std::function<bool(const EditorWindowController&)> rule, bool hidden = false);
    /// A touch-bar button sending `action` to the window, enabled by `rule` while the window exists.
    DynamicTouchBarItem& addWindowTouchButton(TouchBarButtonSettings settings,
                                              std::function<bool(const EditorWindowController&)> rule);
    void setupActions();

    const std::weak_ptr<EditorWindowController> window_;
    const EditorContentSection section_;
    const std::shared_ptr<DynamicToolbarItemSet> toolbarItemSet_;
    DynamicTouchBar dynamicTouchBar_;
    QPointer<QAbstractButton> taskButton_;
    const std::shared_ptr<Responder> responder_;
};
