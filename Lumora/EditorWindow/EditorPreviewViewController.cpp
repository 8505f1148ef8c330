/*
 * Fills a window section with one file-list bar and gives it a toolbar whose edit menus are cut
 * out of the main menu's own entry tables. The bar controller is made by the first call to
 * fileBarController() and is the same one from then on. setupView() puts its view into the
 * container made by loadSectionView(), so the container has to exist by then. Focusing and
 * scrolling look only at the stored pointer and do nothing before that first use, while asking for
 * the drop index makes the bar if need be.
 */
#include "Lumora/EditorWindow/EditorPreviewViewController.hpp"

#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/FileGPSTableCellView.hpp"
#include "Lumora/FileBrowser/FileSaveTableCellView.hpp"
#include "Lumora/FileBrowser/FileSourceTableCellView.hpp"
#include "Lumora/FileBrowser/FileStateValueTableCellView.hpp"
#include "Lumora/FileBrowser/FileTagValueTableCellView.hpp"
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/FilledSubview.hpp"
#include "Lumora/Shared/MainMenu.hpp"
#include "Lumora/Shared/MainMenuEntries.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"

#include <QMenu>

#include <algorithm>
#include <cstring>

namespace {

// Looks through the given level only, not into nested entries, and takes the first match. The
// result points into `entries`, so it is good only as long as that vector lives unchanged.
const MenuEntry* findEntry(const std::vector<MenuEntry>& entries, const char* titleKey) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const MenuEntry& entry) {
        // Entries may have no title key, and strcmp must not be given a null pointer.
        return entry.titleKey && std::strcmp(entry.titleKey, titleKey) == 0;
    });
    return found == entries.end() ? nullptr : &*found;
}

/// The entries from the one titled `first` to the one titled `last`, both included.
std::vector<MenuEntry> entriesBetween(const std::vector<MenuEntry>& entries, const char* first, const char* last) {
    const MenuEntry* from = findEntry(entries, first);
    const MenuEntry* to = findEntry(entries, last);
    // Both pointers lie in the same vector, so comparing them compares positions. With `first` at
    // 2 and `last` at 5 the range ends before 6 and gives four entries; a missing title or a
    // reversed pair gives none.
    return from && to && from <= to ? std::vector<MenuEntry>(from, to + 1) : std::vector<MenuEntry>{};
}

/// The main menu's items for a toolbar menu, without their shortcuts (the main menu has them).
QMenu* makeToolbarMenu(const std::vector<MenuEntry>& entries) {
    auto* menu = new QMenu;
    MainMenu::addEntries(*menu, entries);
    // The search is recursive, so actions of submenus below this menu lose their shortcuts too. In
    // Qt a shortcut held by two active actions is ambiguous and triggers neither.
    for (QAction* action : menu->findChildren<QAction*>())
        action->setShortcut({});
    ActionRegistry::shared().installMenuValidation(*menu);
    return menu;
}

} // namespace

EditorPreviewViewController::EditorPreviewViewController(const std::shared_ptr<EditorWindowController>& window)
    : EditorViewController(window, EditorContentSection::preview) {}

EditorPreviewViewController::~EditorPreviewViewController() = default;

std::vector<std::unique_ptr<FileItemTableCellView>> EditorPreviewViewController::makeTableCellTypes() {
    std::vector<std::unique_ptr<FileItemTableCellView>> types;
    types.push_back(std::make_unique<FileThumbnailTableCellView>());
    types.push_back(std::make_unique<FileSourceTableCellView>());
    types.push_back(std::make_unique<FileOriginalTagsTableCellView>());
    types.push_back(std::make_unique<FileEditedTagsTableCellView>());
    // Images are asked for first: a build that supports both kinds gets the Exif columns alone,
    // and one that supports neither goes from the tag counts straight to the location.
    if (supportsKind(MediaKind::image)) {
        types.push_back(std::make_unique<FileExifMakeTableCellView>());
        types.push_back(std::make_unique<FileExifDateTimeTableCellView>());
    } else if (supportsKind(MediaKind::movie)) {
        types.push_back(std::make_unique<FileQuicktimeNameTableCellView>());
        types.push_back(std::make_unique<FileQuicktimeDateTimeTableCellView>());
    }
    types.push_back(std::make_unique<FileGPSTableCellView>());
    types.push_back(std::make_unique<FileSaveTableCellView>());
    return types;
}

const std::shared_ptr<EditorFileListBarController>& EditorPreviewViewController::fileBarController() {
    if (!fileBarController_)
        fileBarController_ = EditorBarController::make<EditorFileListBarController>(*this);
    return fileBarController_;
}

QWidget* EditorPreviewViewController::loadSectionView() {
    fileContainerView_ = new QWidget;
    return fileContainerView_;
}

void EditorPreviewViewController::setupView() {
    const auto& bar = fileBarController();
    setFilledSubview(*fileContainerView_, bar->view());
    bar->setLayoutButtonsHidden(true);
    bar->setTableCellTypes(makeTableCellTypes());
}

void EditorPreviewViewController::setupToolbar() {
    tagToolbarMenu_ = makeToolbarMenu(
        entriesBetween(MainMenuEntries::tags(), "MainMenuCopyAllStreams", "MainMenuShowSyncFolderTagsPanel"));
    // The lookup gives null for an unknown title, and the toolbar button then gets an empty menu.
    // The sidecar menu below is handled alike.
    const MenuEntry* dates = findEntry(MainMenuEntries::tags(), "MainMenuDates");
    clockToolbarMenu_ = makeToolbarMenu(dates ? dates->entries : std::vector<MenuEntry>{});
    gpsToolbarMenu_ = makeToolbarMenu(MainMenuEntries::location());
    const MenuEntry* sidecars = findEntry(MainMenuEntries::file(), "MainMenuSidecars");
    sidecarToolbarMenu_ = makeToolbarMenu(sidecars ? sidecars->entries : std::vector<MenuEntry>{});

    addOpenFilesToolbarItem();
    addRemoveFilesToolbarItem();
    addInspectFilesToolbarItem();
    addSaveAllFilesToolbarItem();
    addFlexibleSpace();
    addCenteredItem(0);
    addTasksItem();
    addFlexibleSpace();
    addMenuToolbarItem("EditorWindowToolbarEditTags", "tag", tagToolbarMenu_);
    // The menu is made even where its button is hidden, so clockToolbarMenu() has a menu to return
    // in movie builds as well.
    addMenuToolbarItem("EditorWindowToolbarSyncDates", "clock", clockToolbarMenu_)
        .setHidden(supportsKind(MediaKind::movie));
    addEditCoverArtToolbarItem();
    addDownloadInfoToolbarItem();
    addMenuToolbarItem("EditorWindowToolbarEditLocation", "mappin.and.ellipse", gpsToolbarMenu_);
    addMenuToolbarItem("EditorWindowToolbarSidecars", "arrow.triangle.2.circlepath.camera", sidecarToolbarMenu_);
    addPresetsItem();
    addHelpToolbarItem();
}

void EditorPreviewViewController::setupTouchBar() {
    addFileSectionTouchBarItems();
}

void EditorPreviewViewController::focusFiles() {
    // Each check needs the one before it. A request that comes before the list's view is loaded
    // and in a window is dropped, not kept for later.
    if (fileBarController_ && fileBarController_->viewIfLoaded() && fileBarController_->viewIfLoaded()->window())
        fileBarController_->focusContent();
}

void EditorPreviewViewController::scrollToSelectedFiles() {
    if (fileBarController_)
        fileBarController_->scrollToSelection();
}

std::string EditorPreviewViewController::windowTitle() const {
    return TL(supportsImages() ? "PreviewMetadataLumoraWindowTitle" : "PreviewMetadataQuillonWindowTitle");
}

std::string EditorPreviewViewController::windowSubtitle() const {
    const auto list = metadataFileList();
    return TL("EditorMetadataWindowSubtitle", list ? list->files().size() : 0);
}

std::optional<std::size_t> EditorPreviewViewController::takeDropFilesIndex() {
    return fileBarController()->takeDropFilesIndex();
}
