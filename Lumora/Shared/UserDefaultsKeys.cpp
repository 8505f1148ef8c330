#include "Lumora/Shared/UserDefaultsKeys.hpp"

#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

const UserDefaultsKeys::Key<EnumStringUDC<NotificationGeneralUserChoice>>&
UserDefaultsKeys::generalUserChoiceNotification() {
    static const Key<EnumStringUDC<NotificationGeneralUserChoice>> key("GeneralUserChoiceNotification",
                                                                       NotificationGeneralUserChoice::allNotifications);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<DateStyleGeneralUserChoice>>& UserDefaultsKeys::generalUserChoiceDateStyle() {
    static const Key<EnumStringUDC<DateStyleGeneralUserChoice>> key("GeneralUserChoiceDateStyle",
                                                                    DateStyleGeneralUserChoice::medium);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<TimeStyleGeneralUserChoice>>& UserDefaultsKeys::generalUserChoiceTimeStyle() {
    static const Key<EnumStringUDC<TimeStyleGeneralUserChoice>> key("GeneralUserChoiceTimeStyle",
                                                                    TimeStyleGeneralUserChoice::medium);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<GPSFormatGeneralUserChoice>>& UserDefaultsKeys::generalUserChoiceGPSFormat() {
    static const Key<EnumStringUDC<GPSFormatGeneralUserChoice>> key("GeneralUserChoiceGPSFormat", defaultFormat());
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<PresetGroupsGeneralUserChoice>>&
UserDefaultsKeys::generalUserChoicePresetGroups() {
    static const Key<EnumStringUDC<PresetGroupsGeneralUserChoice>> key("GeneralUserChoicePresetGroups",
                                                                       PresetGroupsGeneralUserChoice::showGroups);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<ErrorAlertEditionUserChoice>>& UserDefaultsKeys::editionUserErrorAlert() {
    static const Key<EnumStringUDC<ErrorAlertEditionUserChoice>> key("EditionUserChoiceErrorAlert",
                                                                     ErrorAlertEditionUserChoice::display);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<ErrorsBehaviorEditionUserChoice>>&
UserDefaultsKeys::editionUserChoiceErrorsBehavior() {
    static const Key<EnumStringUDC<ErrorsBehaviorEditionUserChoice>> key("EditionUserChoiceErrorsBehavior",
                                                                         ErrorsBehaviorEditionUserChoice::ignore);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<CorrectionsEditionUserChoice>>&
UserDefaultsKeys::editionUserChoiceCorrections() {
    static const Key<EnumStringUDC<CorrectionsEditionUserChoice>> key("EditionUserChoiceCorrections",
                                                                      CorrectionsEditionUserChoice::fixInvalidOffsets);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<IPTCDigestUpdate>>& UserDefaultsKeys::editionUserChoiceIPTCDigest() {
    static const Key<EnumStringUDC<IPTCDigestUpdate>> key("EditionUserChoiceIPTCDigest",
                                                          IPTCDigestUpdate::updateIfExists);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<IPTCCharSetEditionUserChoice>>&
UserDefaultsKeys::editionUserChoiceIPTCCharSet() {
    static const Key<EnumStringUDC<IPTCCharSetEditionUserChoice>> key("EditionUserChoiceIPTCCharSet",
                                                                      IPTCCharSetEditionUserChoice::utf8);
    return key;
}

const UserDefaultsKeys::Key<StringUDC>& UserDefaultsKeys::editionUserChoiceXMPToolkit() {
    static const Key<StringUDC> key("EditionUserChoiceXMPToolkit", std::string());
    return key;
}

const UserDefaultsKeys::Key<IntUDC>& UserDefaultsKeys::userQuickTimeItemListLevel() {
    static const Key<IntUDC> key("UserQuickTimeItemListLevel", 0);
    return key;
}

const UserDefaultsKeys::Key<IntUDC>& UserDefaultsKeys::userQuickTimeUserDataLevel() {
    static const Key<IntUDC> key("UserQuickTimeUserDataLevel", 1);
    return key;
}

const UserDefaultsKeys::Key<IntUDC>& UserDefaultsKeys::userQuickTimeKeysLevel() {
    static const Key<IntUDC> key("UserQuickTimeKeysLevel", 2);
    return key;
}

const UserDefaultsKeys::Key<BoolUDC>& UserDefaultsKeys::enableDebuggingMode() {
    static const Key<BoolUDC> key("EnableDebuggingMode", false);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<EditorContentSection>>& UserDefaultsKeys::lastContentSection() {
    static const Key<EnumStringUDC<EditorContentSection>> key("LastContentSection", EditorContentSection::preview);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<EditingSidebarState>>& UserDefaultsKeys::tagEditingSidebarState() {
    static const Key<EnumStringUDC<EditingSidebarState>> key("TagEditingSidebarState", EditingSidebarState::disabled);
    return key;
}

const UserDefaultsKeys::Key<CGFloatUDC>& UserDefaultsKeys::tagsSectionListScrollY() {
    static const Key<CGFloatUDC> key("TagsSectionListScrollY", 0.0);
    return key;
}

const UserDefaultsKeys::Key<CGFloatUDC>& UserDefaultsKeys::tagsSectionFileViewSplitRatio() {
    static const Key<CGFloatUDC> key("TagsSectionFileViewSplitRatio", 0.5);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<FileViewModeUserChoice>>& UserDefaultsKeys::tagsSectionFileViewMode() {
    static const Key<EnumStringUDC<FileViewModeUserChoice>> key("TagsSectionFileViewMode",
                                                                FileViewModeUserChoice::grid);
    return key;
}

const UserDefaultsKeys::Key<CGFloatUDC>& UserDefaultsKeys::tagsSectionFileCollectionZoom() {
    static const Key<CGFloatUDC> key("TagsSectionFileCollectionZoom", 0.8);
    return key;
}

const UserDefaultsKeys::Key<BoolUDC>& UserDefaultsKeys::tagsSectionShowTagsInFileList() {
    static const Key<BoolUDC> key("TagsSectionShowTagsInFileList", true);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<EditingSidebarState>>& UserDefaultsKeys::mapEditingSidebarState() {
    static const Key<EnumStringUDC<EditingSidebarState>> key("MapEditingSidebarState", EditingSidebarState::disabled);
    return key;
}

const UserDefaultsKeys::Key<CGFloatUDC>& UserDefaultsKeys::mapSectionFileViewSplitRatio() {
    static const Key<CGFloatUDC> key("MapSectionFileViewSplitRatio", 0.5);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<FileViewModeUserChoice>>& UserDefaultsKeys::mapSectionFileViewMode() {
    static const Key<EnumStringUDC<FileViewModeUserChoice>> key("MapSectionFileViewMode", FileViewModeUserChoice::list);
    return key;
}

const UserDefaultsKeys::Key<CGFloatUDC>& UserDefaultsKeys::mapSectionFileCollectionZoom() {
    static const Key<CGFloatUDC> key("MapSectionFileCollectionZoom", 0.8);
    return key;
}

const UserDefaultsKeys::Key<BoolUDC>& UserDefaultsKeys::mapSectionShowGPSInFileList() {
    static const Key<BoolUDC> key("MapSectionShowGPSInFileList", true);
    return key;
}

const UserDefaultsKeys::Key<MKMapTypeUDC>& UserDefaultsKeys::mapViewTypeValue() {
    static const Key<MKMapTypeUDC> key("MapViewTypeValue", MapType::standard);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<MapDisplayFilenameUserChoice>>& UserDefaultsKeys::mapDisplayFilename() {
    static const Key<EnumStringUDC<MapDisplayFilenameUserChoice>> key("MapDisplayFilenameUserChoice",
                                                                      MapDisplayFilenameUserChoice::hide);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<MapDisplayOtherItemsUserChoice>>& UserDefaultsKeys::mapDisplayOtherItems() {
    static const Key<EnumStringUDC<MapDisplayOtherItemsUserChoice>> key("MapDisplayOtherItemsUserChoice",
                                                                        MapDisplayOtherItemsUserChoice::hide);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<MapAutomaticZoomUserChoice>>& UserDefaultsKeys::mapAutomaticZoom() {
    static const Key<EnumStringUDC<MapAutomaticZoomUserChoice>> key("MapAutomaticZoomUserChoice",
                                                                    MapAutomaticZoomUserChoice::zoom);
    return key;
}

const UserDefaultsKeys::Key<StringUDC>& UserDefaultsKeys::mapTileServerURLTemplate() {
    static const Key<StringUDC> key("MapTileServerURLTemplate", "");
    return key;
}

const UserDefaultsKeys::Key<StringUDC>& UserDefaultsKeys::mapTileServerAttribution() {
    static const Key<StringUDC> key("MapTileServerAttribution", "");
    return key;
}

const UserDefaultsKeys::Key<BoolUDC>& UserDefaultsKeys::useUnfoldFoldersImport() {
    static const Key<BoolUDC> key("UseUnfoldFoldersImport", false);
    return key;
}

const UserDefaultsKeys::Key<BoolUDC>& UserDefaultsKeys::useRecursiveUnfoldImport() {
    static const Key<BoolUDC> key("UseRecursiveUnfoldImport", false);
    return key;
}

const UserDefaultsKeys::Key<StringArrayUDC>& UserDefaultsKeys::unfoldImportAllowedTypes() {
    static const Key<StringArrayUDC> key("UnfoldImportAllowedTypes", std::vector<std::string>());
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<ReducedTagSetUserChoice>>& UserDefaultsKeys::reducedTagSetUserChoice() {
    static const Key<EnumStringUDC<ReducedTagSetUserChoice>> key("ReducedTagSetUserChoice",
                                                                 ReducedTagSetUserChoice::choosen);
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<std::vector<TagStream>>>& UserDefaultsKeys::copyTagsChosenStreams() {
    static const Key<JSONCodableUDC<std::vector<TagStream>>> key("CopyTagsChosenStreams", std::vector<TagStream>());
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<std::vector<TagStream>>>& UserDefaultsKeys::restoreTagsChosenStreams() {
    static const Key<JSONCodableUDC<std::vector<TagStream>>> key("RestoreTagsChosenStreams", std::vector<TagStream>());
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<std::vector<TagStream>>>& UserDefaultsKeys::eraseTagsChosenStreams() {
    static const Key<JSONCodableUDC<std::vector<TagStream>>> key("EraseTagsChosenStreams", std::vector<TagStream>());
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<std::vector<TagStream>>>& UserDefaultsKeys::deleteBlocksChosenStreams() {
    static const Key<JSONCodableUDC<std::vector<TagStream>>> key("DeleteBlocksChosenStreams", std::vector<TagStream>());
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<std::vector<TagStream>>>& UserDefaultsKeys::tagsImportChosenStreams() {
    static const Key<JSONCodableUDC<std::vector<TagStream>>> key("TagsImportChosenStreams", std::vector<TagStream>());
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<std::vector<TagName>>>& UserDefaultsKeys::tagsImportChosenNames() {
    static const Key<JSONCodableUDC<std::vector<TagName>>> key("TagsImportChosenNames", std::vector<TagName>());
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<std::vector<TagName>>>& UserDefaultsKeys::tagsImportCSVTableNames() {
    static const Key<JSONCodableUDC<std::vector<TagName>>> key("TagsImportCSVTableNames", std::vector<TagName>());
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<TagName>>& UserDefaultsKeys::syncDateTimeChosenName() {
    static const Key<JSONCodableUDC<TagName>> key("SyncDateTimeChosenName", TagItems::itemEXIFDateTimeOriginal().name);
    return key;
}

const UserDefaultsKeys::Key<CGFloatUDC>& UserDefaultsKeys::photoCollectionZoom() {
    static const Key<CGFloatUDC> key("PhotoCollectionZoom", 0.8);
    return key;
}

const UserDefaultsKeys::Key<StringUDC>& UserDefaultsKeys::photoLibraryFolder() {
    static const Key<StringUDC> key("PhotoLibraryFolder", std::string());
    return key;
}

const UserDefaultsKeys::Key<BoolUDC>& UserDefaultsKeys::quickLookIsPinned() {
    static const Key<BoolUDC> key("QuickLookIsPinned", true);
    return key;
}

const UserDefaultsKeys::Key<EnumStringUDC<StoreSearchTarget>>& UserDefaultsKeys::lastVideoSearchTarget() {
    static const Key<EnumStringUDC<StoreSearchTarget>> key("LastVideoSearchTarget", StoreSearchTarget::movieAppleTV);
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<TagValueTableFilter>>& UserDefaultsKeys::lastTagSelection() {
    static const Key<JSONCodableUDC<TagValueTableFilter>> key("LastTagSelection", TagValueTableFilter());
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<TagValueTableFilter>>& UserDefaultsKeys::lastTagFilter() {
    static const Key<JSONCodableUDC<TagValueTableFilter>> key("LastTagFilter", TagValueTableFilter());
    return key;
}

const UserDefaultsKeys::Key<JSONCodableUDC<std::vector<TagSyncPair>>>& UserDefaultsKeys::lastTagCopies() {
    static const Key<JSONCodableUDC<std::vector<TagSyncPair>>> key("LastTagCopies", std::vector<TagSyncPair>());
    return key;
}

namespace {

template <class Key> const Key* bySection(EditorContentSection section, const Key& tags, const Key& map) {
    switch (section) {
    case EditorContentSection::tags:
        return &tags;
    case EditorContentSection::map:
        return &map;
    default:
        return nullptr;
    }
}

} // namespace

const UserDefaultsKeys::Key<EnumStringUDC<FileViewModeUserChoice>>*
UserDefaultsKeys::fileViewMode(EditorContentSection section) {
    return bySection(section, tagsSectionFileViewMode(), mapSectionFileViewMode());
}

const UserDefaultsKeys::Key<CGFloatUDC>* UserDefaultsKeys::fileViewSplitRatio(EditorContentSection section) {
    return bySection(section, tagsSectionFileViewSplitRatio(), mapSectionFileViewSplitRatio());
}

const UserDefaultsKeys::Key<CGFloatUDC>* UserDefaultsKeys::fileCollectionZoom(EditorContentSection section) {
    return bySection(section, tagsSectionFileCollectionZoom(), mapSectionFileCollectionZoom());
}

const UserDefaultsKeys::Key<BoolUDC>* UserDefaultsKeys::showsAllColumnsInFileList(EditorContentSection section) {
    return bySection(section, tagsSectionShowTagsInFileList(), mapSectionShowGPSInFileList());
}

const UserDefaultsKeys::Key<EnumStringUDC<EditingSidebarState>>*
UserDefaultsKeys::editingSidebarState(EditorContentSection section) {
    return bySection(section, tagEditingSidebarState(), mapEditingSidebarState());
}
