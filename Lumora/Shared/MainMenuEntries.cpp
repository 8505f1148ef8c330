/*
 * Holds the contents of five top-level menus as plain data, apart from the code that makes widgets
 * of them. Small builders fill a MenuEntry with the fields its kind needs, and each table is a
 * static list of such entries, built on the first call and returned by reference. MainMenu's
 * constructor passes the tables to addEntries, which walks them in order and recurses into
 * submenus, so the order here is the order on screen. Titles are kept as keys and looked up only
 * when a menu is built, so the tables hold no localized text.
 */
#include "Lumora/Shared/MainMenuEntries.hpp"

#include "Lumora/Shared/MainMenu.hpp"

namespace {

// The key and the selector are kept as bare pointers, so they must outlive the table; string
// literals do. A misspelt selector still compiles, but the item then stays disabled, since no
// responder claims it. For example, item("MainMenuSaveSelectedFiles", "saveSelectedFiles:",
// QKeySequence::Save) yields an entry with the platform's Save shortcut, no nested entries, no
// identifier and no tooltip key.
MenuEntry item(const char* titleKey, const char* selector, QKeySequence shortcut = {}) {
    // The values follow the order of MenuEntry's fields, here and in the builders below. A field
    // inserted in the middle would shift them all, while one added at the end with a default, as
    // toolTipKey is, leaves the builders valid.
    return {MenuEntry::Kind::item, titleKey, selector, std::move(shortcut), {}, nullptr};
}

// An item whose tooltip says what it works on, also while it is disabled.
MenuEntry hintedItem(const char* titleKey, const char* selector, const char* toolTipKey) {
    // The seventh value is the tooltip key, which the other builders leave at its null default;
    // addEntries sets a tooltip only when the key is not null. The empty braces mean that a hinted
    // item has no shortcut. One hinted item is enough to make addEntries show tooltips for its
    // whole menu, but submenus are menus of their own and keep their own setting.
    return {MenuEntry::Kind::item, titleKey, selector, {}, {}, nullptr, toolTipKey};
}

// Only the kind counts here. The title key and the selector are null, so code that walks a table
// must look at the kind before it reads them, as the switch in addEntries does.
MenuEntry separator() {
    return {MenuEntry::Kind::separator, nullptr, nullptr, {}, {}, nullptr};
}

// The nested entries may be of any kind, submenus included, since addEntries calls itself for
// them, though the tables below nest just one level deep. The selector is null because a submenu's
// title opens the menu and sends no action. An empty list would give a submenu that has a title
// and no items.
MenuEntry submenu(const char* titleKey, std::vector<MenuEntry> entries) {
    // The list arrives by value and is moved into the entry, which then owns it; a caller's braces
    // therefore need no storage of their own.
    return {MenuEntry::Kind::submenu, titleKey, nullptr, {}, std::move(entries), nullptr};
}

// The entries stay empty because the tables do not know the sections: addEntries has MenuSources
// make the menu, and the tag pickers fill it. The identifier becomes the menu's object name, by
// which it is told apart from the other section menus, so two of them must not share one. It is
// kept as a pointer, like the keys.
MenuEntry sectionMenu(const char* titleKey, const char* identifier) {
    return {MenuEntry::Kind::sectionMenu, titleKey, nullptr, {}, {}, identifier};
}

} // namespace

// Three submenus deal with sidecar files or tables under similar names, so take care which
// selector goes where: exportTagsToXMPSidecar: belongs to the exported values, exportXMPSidecar:
// to the sidecars, and CSV has both a sidecar export and a table submenu. The title key often
// mirrors the selector but need not: MainMenuOpenFiles sends openFilesInFinder:. Change one
// without assuming that the other follows. Open and Save use Qt's standard keys and so take the
// platform's bindings, while saving all edited files spells out Ctrl+Alt+S, where Qt::CTRL means
// the Command key on macOS.
const std::vector<MenuEntry>& MainMenuEntries::file() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Being local to the function also matters for the shortcuts: Qt resolves a
    // standard key such as QKeySequence::Open through the platform's theme when the sequence is
    // made, which needs the application object. A table at namespace scope would be built before
    // main() and thus too early. The same holds for the edit table below.
    static const std::vector<MenuEntry> entries{
        item("MainMenuOpenFiles", "openFilesInFinder:", QKeySequence::Open),
        item("MainMenuOpenFilesInPhotos", "openFilesInPhotos:"),
        separator(),
        item("MainMenuSaveSelectedFiles", "saveSelectedFiles:", QKeySequence::Save),
        item("MainMenuSaveAllEditedFiles", "saveAllEditedFiles:", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)),
        separator(),
        item("MainMenuReloadSelectedFiles", "reloadSelectedFiles:"),
        item("MainMenuRestoreSelectedFiles", "restoreSelectedFiles:"),
        separator(),
        item("MainMenuRevealSelectedFiles", "revealSelectedFilesInFinder:"),
        item("MainMenuShowFolderSettingsPanel", "showFolderSettingsPanel:"),
        separator(),
        submenu("MainMenuImportValues",
                {
                    item("MainMenuImportTagsWithFastOptions", "importTagsWithFastOptions:"),
                    item("MainMenuImportTagsWithTagOptions", "importTagsWithTagOptions:"),
                    item("MainMenuImportTagsWithStreamOptions", "importTagsWithStreamOptions:"),
                }),
        submenu("MainMenuExportValues",
                {
                    item("MainMenuExportTagsToEXIFSidecar", "exportTagsToEXIFSidecar:"),
                    item("MainMenuExportTagsToMIESidecar", "exportTagsToMIESidecar:"),
                    item("MainMenuExportTagsToEXVSidecar", "exportTagsToEXVSidecar:"),
                    item("MainMenuExportTagsToICCSidecar", "exportTagsToICCSidecar:"),
                    item("MainMenuExportTagsToVRDSidecar", "exportTagsToVRDSidecar:"),
                    item("MainMenuExportTagsToXMPSidecar", "exportTagsToXMPSidecar:"),
                    item("MainMenuExportTagsToCSVSidecar", "exportTagsToCSVSidecar:"),
                    item("MainMenuExportTagsToJSONSidecar", "exportTagsToJSONSidecar:"),
                }),
        submenu("MainMenuSidecars",
                {
                    item("MainMenuImportEXIFSidecar", "importEXIFSidecar:"),
                    item("MainMenuImportMIESidecar", "importMIESidecar:"),
                    item("MainMenuImportEXVSidecar", "importEXVSidecar:"),
                    item("MainMenuImportICCSidecar", "importICCSidecar:"),
                    item("MainMenuImportVRDSidecar", "importVRDSidecar:"),
                    item("MainMenuImportXMPSidecar", "importXMPSidecar:"),
                    item("MainMenuImportCopiesSidecar", "importCopiesSidecar:"),
                    separator(),
                    item("MainMenuExportEXIFSidecar", "exportEXIFSidecar:"),
                    item("MainMenuExportMIESidecar", "exportMIESidecar:"),
                    item("MainMenuExportEXVSidecar", "exportEXVSidecar:"),
                    item("MainMenuExportICCSidecar", "exportICCSidecar:"),
                    item("MainMenuExportVRDSidecar", "exportVRDSidecar:"),
                    item("MainMenuExportXMPSidecar", "exportXMPSidecar:"),
                }),
        submenu("MainMenuCSVTables",
                {
                    item("MainMenuImportCSVTable", "importCSVTable:"),
                    separator(),
                    item("MainMenuExportCSVTableWithAllTags", "exportCSVTableWithAllTags:"),
                    item("MainMenuExportCSVTableWithOptions", "exportCSVTableWithOptions:"),
                }),
        separator(),
        item("MainMenuExportFilesToPhotosApp", "exportFilesToPhotosApp:"),
        hintedItem("MainMenuTransferFilesToWrenlow",
                   "transferFilesToWrenlow:", "MainMenuTransferFilesToWrenlowToolTip"),
        separator(),
        item("MainMenuRemoveSelectedFiles", "removeSelectedFiles:"),
        item("MainMenuRemoveAllFiles", "removeAllFiles:"),
    };
    return entries;
}

// The first four items send the general editing actions and are the only ones here with shortcuts,
// so the copy shortcut sends copy: and not copySelectedTags: or copySelectedTableValue:. The
// submenus then narrow the target: one value of the table, the selected tags, and the selections
// of tags and of files. The last two run nearly parallel but differ in their selectors, as
// selectPreviousTags: is plural and selectPreviousFile: singular, so a line copied from one to the
// other needs more than its noun swapped.
const std::vector<MenuEntry>& MainMenuEntries::edit() {
    static const std::vector<MenuEntry> entries{
        item("MainMenuCut", "cut:", QKeySequence::Cut),
        item("MainMenuCopy", "copy:", QKeySequence::Copy),
        item("MainMenuPaste", "paste:", QKeySequence::Paste),
        item("MainMenuSelectAll", "selectAll:", QKeySequence::SelectAll),
        separator(),
        submenu("MainMenuValue",
                {
                    item("MainMenuEditSelectedTableValue", "editSelectedTableValue:"),
                    item("MainMenuQuickActionSelectedTableValue", "quickActionSelectedTableValue:"),
                    item("MainMenuRawEditSelectedTableValue", "rawEditSelectedTableValue:"),
                    separator(),
                    item("MainMenuClearSelectedTableValue", "clearSelectedTableValue:"),
                    item("MainMenuRestoreSelectedTableValue", "restoreSelectedTableValue:"),
                    item("MainMenuForceSelectedTableValue", "forceSelectedTableValue:"),
                    separator(),
                    item("MainMenuCopySelectedTableValue", "copySelectedTableValue:"),
                    item("MainMenuCutSelectedTableValue", "cutSelectedTableValue:"),
                    item("MainMenuPasteSelectedTableValue", "pasteSelectedTableValue:"),
                    separator(),
                    item("MainMenuSyncSelectedDateTags", "syncSelectedDateTags:"),
                    item("MainMenuSyncDisplayedDateTags", "syncDisplayedDateTags:"),
                }),
        submenu("MainMenuSelectedTags",
                {
                    item("MainMenuCopySelectedTags", "copySelectedTags:"),
                    item("MainMenuClearAndPasteTags", "clearAndPasteTags:"),
                    item("MainMenuPasteAndMergeTags", "pasteAndMergeTags:"),
                    separator(),
                    item("MainMenuClearSelectedTags", "clearSelectedTags:"),
                    item("MainMenuRestoreSelectedTags", "restoreSelectedTags:"),
                }),
        submenu("MainMenuTagSelection",
                {
                    item("MainMenuSelectAllTags", "selectAllTags:"),
                    item("MainMenuDeselectAllTags", "deselectAllTags:"),
                    item("MainMenuInvertTagSelection", "invertTagSelection:"),
                    item("MainMenuSelectPreviousTags", "selectPreviousTags:"),
                    item("MainMenuSelectNextTags", "selectNextTags:"),
                    item("MainMenuSelectDateTags", "selectDateTags:"),
                    item("MainMenuShowTagSelectPanel", "showTagSelectPanel:"),
                }),
        submenu("MainMenuFileSelection",
                {
                    item("MainMenuSelectAllFiles", "selectAllFiles:"),
                    item("MainMenuDeselectAllFiles", "deselectAllFiles:"),
                    item("MainMenuInvertFileSelection", "invertFileSelection:"),
                    item("MainMenuSelectPreviousFile", "selectPreviousFile:"),
                    item("MainMenuSelectNextFile", "selectNextFile:"),
                    item("MainMenuShowFileSelectPanel", "showFileSelectPanel:"),
                }),
    };
    return entries;
}

// The four section items carry Ctrl+1 to Ctrl+4 in the order they are listed, written out one by
// one: moving an item does not renumber its shortcut. The sidebar and the quick look each have a
// toggle as well as two actions with a fixed outcome, enable and disable or show and hide, and
// each of these is an item of its own with its own selector.
const std::vector<MenuEntry>& MainMenuEntries::view() {
    // A new shortcut must differ from those in the other menus too, since all of them share one
    // menu bar and Qt does not trigger an action normally when its shortcut is ambiguous.
    // Ctrl+Comma, for one, is taken by the preferences item in MainMenu's constructor.
    static const std::vector<MenuEntry> entries{
        item("MainMenuSwitchToPreviewSection", "switchToPreviewSection:", QKeySequence(Qt::CTRL | Qt::Key_1)),
        item("MainMenuSwitchToTagsSection", "switchToTagsSection:", QKeySequence(Qt::CTRL | Qt::Key_2)),
        item("MainMenuSwitchToMapSection", "switchToMapSection:", QKeySequence(Qt::CTRL | Qt::Key_3)),
        item("MainMenuSwitchToRawSection", "switchToRawSection:", QKeySequence(Qt::CTRL | Qt::Key_4)),
        separator(),
        item("MainMenuInspectSelectedFiles", "inspectSelectedFiles:", QKeySequence(Qt::CTRL | Qt::Key_I)),
        item("MainMenuUninspectSelectedFiles", "uninspectSelectedFiles:"),
        separator(),
        item("MainMenuToggleFileViewMode", "toggleFileViewMode:"),
        item("MainMenuToggleAllColumnsInFileList", "toggleAllColumnsInFileList:"),
        item("MainMenuToggleEditingSidebar", "toggleEditingSidebar:"),
        item("MainMenuEnableEditingSidebar", "enableEditingSidebar:"),
        item("MainMenuDisableEditingSidebar", "disableEditingSidebar:"),
        separator(),
        submenu("MainMenuSortFiles",
                {
                    item("MainMenuSortFilesUsingAscendingFilename", "sortFilesUsingAscendingFilename:"),
                    item("MainMenuSortFilesUsingDescendingFilename", "sortFilesUsingDescendingFilename:"),
                    item("MainMenuSortFilesUsingAscendingPath", "sortFilesUsingAscendingPath:"),
                    item("MainMenuSortFilesUsingDescendingPath", "sortFilesUsingDescendingPath:"),
                    separator(),
                    item("MainMenuShowFileSortPanel", "showFileSortPanel:"),
                }),
        item("MainMenuShowTagFilterPanel", "showTagFilterPanel:"),
        item("MainMenuShowTagManagePanel", "showTagManagePanel:"),
        separator(),
        item("MainMenuToggleQuickLook", "toggleQuickLook:"),
        item("MainMenuShowQuicklook", "showQuicklook:"),
        item("MainMenuHideQuicklook", "hideQuicklook:"),
        item("MainMenuShowTaskManager", "showTaskManager:"),
    };
    return entries;
}

// Much of this menu is a grid written out by hand. Copy, restore and clear each come for all
// streams, the chosen ones and the displayed tags, which makes nine items. The stream submenu
// repeats the three verbs for EXIF, IPTC, XMP and Quicktime, making twelve, so a further stream
// needs a line in each of the three groups and perhaps one among the block deletions. Orientation
// likewise lists four turns and flips three times: without a prefix, for Exif and for Quicktime.
const std::vector<MenuEntry>& MainMenuEntries::tags() {
    // The identifiers are defined in another source file, but they are constants initialised from
    // literals, so they are set before any code runs and no order of initialisation can leave a
    // null pointer in this table.
    static const std::vector<MenuEntry> entries{
        sectionMenu("MainMenuCopyTagsSection", MainMenu::copyTagsSectionMenuIdentifier),
        sectionMenu("MainMenuRestoreTagsSection", MainMenu::restoreTagsSectionMenuIdentifier),
        sectionMenu("MainMenuClearTagsSection", MainMenu::clearTagsSectionMenuIdentifier),
        sectionMenu("MainMenuCSVExportTagsSection", MainMenu::csvExportTagsSectionMenuIdentifier),
        separator(),
        item("MainMenuCopyAllStreams", "copyAllStreams:"),
        item("MainMenuCopyChosenStreams", "copyChosenStreams:"),
        item("MainMenuCopyDisplayedTags", "copyDisplayedTags:"),
        item("MainMenuRestoreAllStreams", "restoreAllStreams:"),
        item("MainMenuRestoreChosenStreams", "restoreChosenStreams:"),
        item("MainMenuRestoreDisplayedTags", "restoreDisplayedTags:"),
        item("MainMenuClearAllStreams", "clearAllStreams:"),
        item("MainMenuClearChosenStreams", "clearChosenStreams:"),
        item("MainMenuClearDisplayedTags", "clearDisplayedTags:"),
        submenu("MainMenuStreamTags",
                {
                    item("MainMenuCopyEXIFTags", "copyEXIFTags:"),
                    item("MainMenuCopyIPTCTags", "copyIPTCTags:"),
                    item("MainMenuCopyXMPTags", "copyXMPTags:"),
                    item("MainMenuCopyQuicktimeTags", "copyQuicktimeTags:"),
                    separator(),
                    item("MainMenuRestoreEXIFTags", "restoreEXIFTags:"),
                    item("MainMenuRestoreIPTCTags", "restoreIPTCTags:"),
                    item("MainMenuRestoreXMPTags", "restoreXMPTags:"),
                    item("MainMenuRestoreQuicktimeTags", "restoreQuicktimeTags:"),
                    separator(),
                    item("MainMenuClearEXIFTags", "clearEXIFTags:"),
                    item("MainMenuClearIPTCTags", "clearIPTCTags:"),
                    item("MainMenuClearXMPTags", "clearXMPTags:"),
                    item("MainMenuClearQuicktimeTags", "clearQuicktimeTags:"),
                }),
        submenu("MainMenuStreamBlocks",
                {
                    item("MainMenuDeleteAllStreamBlocks", "deleteAllStreamBlocks:"),
                    item("MainMenuDeleteChosenStreamBlock", "deleteChosenStreamBlock:"),
                    separator(),
                    item("MainMenuDeleteEXIFStreamBlock", "deleteEXIFStreamBlock:"),
                    item("MainMenuDeleteIPTCStreamBlock", "deleteIPTCStreamBlock:"),
                    item("MainMenuDeleteXMPStreamBlock", "deleteXMPStreamBlock:"),
                    item("MainMenuDeleteQuicktimeStreamBlock", "deleteQuicktimeStreamBlock:"),
                    item("MainMenuDeleteItunMoviPlist", "deleteItunMoviPlist:"),
                }),
        item("MainMenuShowSyncFolderTagsPanel", "showSyncFolderTagsPanel:"),
        separator(),
        submenu("MainMenuDates",
                {
                    item("MainMenuUpdateAllDates", "updateAllDates:"),
                    item("MainMenuSyncAllDates", "syncAllDates:"),
                }),
        submenu("MainMenuOrientation",
                {
                    item("MainMenuRotateLeft", "rotateLeft:"),
                    item("MainMenuRotateRight", "rotateRight:"),
                    item("MainMenuHorizontalFlip", "horizontalFlip:"),
                    item("MainMenuVerticalFlip", "verticalFlip:"),
                    separator(),
                    item("MainMenuExifRotateLeft", "exifRotateLeft:"),
                    item("MainMenuExifRotateRight", "exifRotateRight:"),
                    item("MainMenuExifHorizontalFlip", "exifHorizontalFlip:"),
                    item("MainMenuExifVerticalFlip", "exifVerticalFlip:"),
                    separator(),
                    item("MainMenuQuicktimeRotateLeft", "quicktimeRotateLeft:"),
                    item("MainMenuQuicktimeRotateRight", "quicktimeRotateRight:"),
                    item("MainMenuQuicktimeHorizontalFlip", "quicktimeHorizontalFlip:"),
                    item("MainMenuQuicktimeVerticalFlip", "quicktimeVerticalFlip:"),
                }),
        submenu("MainMenuEmbeddedImages",
                {
                    item("MainMenuClearEXIFThumbnail", "clearEXIFThumbnail:"),
                    item("MainMenuRestoreEXIFThumbnail", "restoreEXIFThumbnail:"),
                    item("MainMenuExportEXIFThumbnail", "exportEXIFThumbnail:"),
                    item("MainMenuExportJPGFromRaw", "exportJPGFromRaw:"),
                    item("MainMenuEditQuicktimeCovertArt", "editQuicktimeCovertArt:"),
                }),
        item("MainMenuDownloadVideoInfo", "downloadVideoInfo:"),
    };
    return entries;
}

// The stream locations are a full grid of copy, paste, clear and restore for four streams, sixteen
// items in all. The stream coordinates are not: for IPTC there is an address to copy instead of a
// coordinate, and nothing to paste. Do not fill such a gap by analogy, since an item works only if
// a responder claims its selector. Spelling varies as well, with QuickTime in the autocomplete
// selectors and Quicktime elsewhere, and a selector has to be kept letter for letter.
const std::vector<MenuEntry>& MainMenuEntries::location() {
    // The three geotag items at the end share one tooltip key, so its text has to suit the import
    // and both exports. They also make tooltips visible in this menu, where an item without a
    // tooltip of its own falls back on its title, as Qt does by default.
    static const std::vector<MenuEntry> entries{
        item("MainMenuSearchLocation", "searchLocation:"),
        item("MainMenuClearLocation", "clearLocation:"),
        item("MainMenuRestoreLocation", "restoreLocation:"),
        separator(),
        item("MainMenuCopyLocationTags", "copyLocationTags:"),
        item("MainMenuCutLocationTags", "cutLocationTags:"),
        item("MainMenuPasteLocationTags", "pasteLocationTags:"),
        submenu("MainMenuCoordinates",
                {
                    item("MainMenuCopyCoordinates", "copyCoordinates:"),
                    item("MainMenuCopyCoordinatesDDddddd", "copyCoordinatesDDddddd:"),
                    item("MainMenuCopyCoordinatesPreDDMMmmm", "copyCoordinatesPreDDMMmmm:"),
                    item("MainMenuCopyCoordinatesPostDDMMSSs", "copyCoordinatesPostDDMMSSs:"),
                    item("MainMenuCopyCoordinatesISO6709", "copyCoordinatesISO6709:"),
                    item("MainMenuPasteCoordinates", "pasteCoordinates:"),
                }),
        submenu("MainMenuStreamLocations",
                {
                    item("MainMenuCopyEXIFGPSLocationTags", "copyEXIFGPSLocationTags:"),
                    item("MainMenuCopyIPTCLocationTags", "copyIPTCLocationTags:"),
                    item("MainMenuCopyXMPLocationTags", "copyXMPLocationTags:"),
                    item("MainMenuCopyQuicktimeLocationTags", "copyQuicktimeLocationTags:"),
                    separator(),
                    item("MainMenuPasteEXIFGPSLocationTags", "pasteEXIFGPSLocationTags:"),
                    item("MainMenuPasteIPTCLocationTags", "pasteIPTCLocationTags:"),
                    item("MainMenuPasteXMPLocationTags", "pasteXMPLocationTags:"),
                    item("MainMenuPasteQuicktimeLocationTags", "pasteQuicktimeLocationTags:"),
                    separator(),
                    item("MainMenuClearEXIFGPSLocation", "clearEXIFGPSLocation:"),
                    item("MainMenuClearIPTCLocation", "clearIPTCLocation:"),
                    item("MainMenuClearXMPLocation", "clearXMPLocation:"),
                    item("MainMenuClearQuicktimeLocation", "clearQuicktimeLocation:"),
                    separator(),
                    item("MainMenuRestoreEXIFGPSLocation", "restoreEXIFGPSLocation:"),
                    item("MainMenuRestoreIPTCLocation", "restoreIPTCLocation:"),
                    item("MainMenuRestoreXMPLocation", "restoreXMPLocation:"),
                    item("MainMenuRestoreQuicktimeLocation", "restoreQuicktimeLocation:"),
                }),
        submenu("MainMenuStreamCoordinates",
                {
                    item("MainMenuCopyEXIFGPSCoordinate", "copyEXIFGPSCoordinate:"),
                    item("MainMenuCopyXMPCoordinate", "copyXMPCoordinate:"),
                    item("MainMenuCopyQuicktimeCoordinate", "copyQuicktimeCoordinate:"),
                    item("MainMenuCopyIPTCLocationAddress", "copyIPTCLocationAddress:"),
                    separator(),
                    item("MainMenuPasteEXIFGPSCoordinate", "pasteEXIFGPSCoordinate:"),
                    item("MainMenuPasteXMPCoordinate", "pasteXMPCoordinate:"),
                    item("MainMenuPasteQuicktimeCoordinate", "pasteQuicktimeCoordinate:"),
                }),
        submenu("MainMenuImportLocation",
                {
                    item("MainMenuImportLocationFromFile", "importLocation:"),
                    item("MainMenuImportEXIFGPSCoordinate", "importEXIFGPSCoordinate:"),
                    item("MainMenuImportXMPCoordinate", "importXMPCoordinate:"),
                    item("MainMenuImportQuicktimeCoordinate", "importQuicktimeCoordinate:"),
                }),
        submenu("MainMenuAutocompleteLocation",
                {
                    item("MainMenuAutocompleteUsingEXIFCoordinate", "autocompleteUsingEXIFCoordinate:"),
                    item("MainMenuAutocompleteUsingXMPCoordinate", "autocompleteUsingXMPCoordinate:"),
                    item("MainMenuAutocompleteUsingQuickTimeCoordinate", "autocompleteUsingQuickTimeCoordinate:"),
                    item("MainMenuAutocompleteUsingIPTCAddress", "autocompleteUsingIPTCAddress:"),
                    item("MainMenuAutocompleteUsingXMPAddress", "autocompleteUsingXMPAddress:"),
                }),
        submenu("MainMenuGPSTimeStamp",
                {
                    item("MainMenuSyncEXIFGPSStamp", "syncEXIFGPSStamp:"),
                    item("MainMenuCopyEXIFGPSStampTags", "copyEXIFGPSStampTags:"),
                    item("MainMenuPasteEXIFGPSStampTags", "pasteEXIFGPSStampTags:"),
                    item("MainMenuClearEXIFGPSStamp", "clearEXIFGPSStamp:"),
                    item("MainMenuRestoreEXIFGPSStamp", "restoreEXIFGPSStamp:"),
                }),
        separator(),
        hintedItem("MainMenuImportGeotags", "importGeotags:", "MainMenuGeotagsToolTip"),
        hintedItem("MainMenuExportGPXGeotags", "exportGPXGeotags:", "MainMenuGeotagsToolTip"),
        hintedItem("MainMenuExportKMLGeotags", "exportKMLGeotags:", "MainMenuGeotagsToolTip"),
    };
    return entries;
}
