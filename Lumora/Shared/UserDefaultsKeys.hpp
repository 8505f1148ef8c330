#pragma once

#include "Corvane/Kit/Sources/TagTable/TagValueTableFilter.hpp"
#include "Corvane/Kit/Sources/TagValue/TagSyncPair.hpp"
#include "Lumora/Kestrel/Core/EvaluedUserDefaultsKey.hpp"
#include "Lumora/Kestrel/Core/MapType.hpp"
#include "Lumora/Kestrel/Core/UserDefaultsCoders.hpp"
#include "Lumora/Shared/EditorContentSection.hpp"
#include "Lumora/Shared/StoreSearchTarget.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <string>
#include <vector>

/// Every setting and remembered choice of the application, each a typed key of the standard user defaults, made
/// once on first use (thread-safe) and kept to the end of the process. Code names the key, never its text.
class UserDefaultsKeys {
public:
    UserDefaultsKeys() = delete;

    template <class Coder> using Key = EvaluedUserDefaultsKey<Coder>;
    static const Key<EnumStringUDC<NotificationGeneralUserChoice>>& generalUserChoiceNotification();
    static const Key<EnumStringUDC<DateStyleGeneralUserChoice>>& generalUserChoiceDateStyle();
    static const Key<EnumStringUDC<TimeStyleGeneralUserChoice>>& generalUserChoiceTimeStyle();
    static const Key<EnumStringUDC<GPSFormatGeneralUserChoice>>& generalUserChoiceGPSFormat();
    static const Key<EnumStringUDC<PresetGroupsGeneralUserChoice>>& generalUserChoicePresetGroups();
    static const Key<EnumStringUDC<ErrorAlertEditionUserChoice>>& editionUserErrorAlert();
    static const Key<EnumStringUDC<ErrorsBehaviorEditionUserChoice>>& editionUserChoiceErrorsBehavior();
    static const Key<EnumStringUDC<CorrectionsEditionUserChoice>>& editionUserChoiceCorrections();
    static const Key<EnumStringUDC<IPTCDigestUpdate>>& editionUserChoiceIPTCDigest();
    static const Key<EnumStringUDC<IPTCCharSetEditionUserChoice>>& editionUserChoiceIPTCCharSet();
    static const Key<StringUDC>& editionUserChoiceXMPToolkit();
    static const Key<IntUDC>& userQuickTimeItemListLevel();
    static const Key<IntUDC>& userQuickTimeUserDataLevel();
    static const Key<IntUDC>& userQuickTimeKeysLevel();
    static const Key<BoolUDC>& enableDebuggingMode();
    static const Key<EnumStringUDC<EditorContentSection>>& lastContentSection();
    static const Key<EnumStringUDC<EditingSidebarState>>& tagEditingSidebarState();
    static const Key<CGFloatUDC>& tagsSectionListScrollY();
    static const Key<CGFloatUDC>& tagsSectionFileViewSplitRatio();
    static const Key<EnumStringUDC<FileViewModeUserChoice>>& tagsSectionFileViewMode();
    static const Key<CGFloatUDC>& tagsSectionFileCollectionZoom();
    static const Key<BoolUDC>& tagsSectionShowTagsInFileList();
    static const Key<EnumStringUDC<EditingSidebarState>>& mapEditingSidebarState();
    static const Key<CGFloatUDC>& mapSectionFileViewSplitRatio();
    static const Key<EnumStringUDC<FileViewModeUserChoice>>& mapSectionFileViewMode();
    static const Key<CGFloatUDC>& mapSectionFileCollectionZoom();
    static const Key<BoolUDC>& mapSectionShowGPSInFileList();
    static const Key<MKMapTypeUDC>& mapViewTypeValue();
    static const Key<EnumStringUDC<MapDisplayFilenameUserChoice>>& mapDisplayFilename();
    static const Key<EnumStringUDC<MapDisplayOtherItemsUserChoice>>& mapDisplayOtherItems();
    static const Key<EnumStringUDC<MapAutomaticZoomUserChoice>>& mapAutomaticZoom();
    /// The tile server of the maps, set by hand (no window offers it): an http(s) address with {z}, {x} and {y},
    /// and the credit its tiles need; empty by default, and no tiles are fetched then.
    static const Key<StringUDC>& mapTileServerURLTemplate();
    static const Key<StringUDC>& mapTileServerAttribution();
    static const Key<BoolUDC>& useUnfoldFoldersImport();
    static const Key<BoolUDC>& useRecursiveUnfoldImport();
    static const Key<StringArrayUDC>& unfoldImportAllowedTypes();
    static const Key<EnumStringUDC<ReducedTagSetUserChoice>>& reducedTagSetUserChoice();
    static const Key<JSONCodableUDC<std::vector<TagStream>>>& copyTagsChosenStreams();
    static const Key<JSONCodableUDC<std::vector<TagStream>>>& restoreTagsChosenStreams();
    static const Key<JSONCodableUDC<std::vector<TagStream>>>& eraseTagsChosenStreams();
    static const Key<JSONCodableUDC<std::vector<TagStream>>>& deleteBlocksChosenStreams();
    static const Key<JSONCodableUDC<std::vector<TagStream>>>& tagsImportChosenStreams();
    static const Key<JSONCodableUDC<std::vector<TagName>>>& tagsImportChosenNames();
    static const Key<JSONCodableUDC<std::vector<TagName>>>& tagsImportCSVTableNames();
    static const Key<JSONCodableUDC<TagName>>& syncDateTimeChosenName();
    static const Key<CGFloatUDC>& photoCollectionZoom();
    /// The folder the folder photo library is kept in; empty while the user has chosen none.
    static const Key<StringUDC>& photoLibraryFolder();
    static const Key<BoolUDC>& quickLookIsPinned();
    static const Key<EnumStringUDC<StoreSearchTarget>>& lastVideoSearchTarget();
    static const Key<JSONCodableUDC<TagValueTableFilter>>& lastTagSelection();
    static const Key<JSONCodableUDC<TagValueTableFilter>>& lastTagFilter();
    static const Key<JSONCodableUDC<std::vector<TagSyncPair>>>& lastTagCopies();

    // The keys that depend on the section shown: the tags section's, the map section's, none for the others.
    static const Key<EnumStringUDC<FileViewModeUserChoice>>* fileViewMode(EditorContentSection section);
    static const Key<CGFloatUDC>* fileViewSplitRatio(EditorContentSection section);
    static const Key<CGFloatUDC>* fileCollectionZoom(EditorContentSection section);
    static const Key<BoolUDC>* showsAllColumnsInFileList(EditorContentSection section);
    static const Key<EnumStringUDC<EditingSidebarState>>* editingSidebarState(EditorContentSection section);
};
