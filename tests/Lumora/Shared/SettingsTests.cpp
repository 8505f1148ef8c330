/*
 * Checks the app's typed settings from both sides: raw values are planted in the defaults store
 * and read through typed keys, and typed writes are read back raw. A stored value that does not
 * decode gives the key's default, while decoding a section straight from JSON throws. The
 * remaining tests cover the choices themselves, namely their toggles, formats, labels and the tag
 * items they stand for. The store and the tag set manager are shared, and a planted value stays
 * until it is overwritten or removed, so the order of steps within a test matters.
 */
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Lumora/Shared/UserChoices+DateFormat.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Raw access to the store behind the typed keys, used to plant values that a typed write would not
// produce.
platform::UserDefaults& standard() {
    return *platform::UserDefaults::standard();
}

TEST(Settings, AbsentWrongTypeAndWrongCaseReadAsTheDefault) {
    const auto& gps = UserDefaultsKeys::generalUserChoiceGPSFormat();
    // Read before anything is planted, which shows the default that the later fallbacks are
    // compared with.
    EXPECT_EQ(gps.read(), GPSFormatGeneralUserChoice::formatPostDDMMSSs);
    standard().setString("GeneralUserChoiceGPSFormat", "Pre DD°MM’SS.s");
    EXPECT_EQ(gps.read(), GPSFormatGeneralUserChoice::formatPreDDMMSSs);
    // Differs from the raw text above only in case. It reads as the default, not as the Pre format
    // that was stored a moment ago.
    standard().setString("GeneralUserChoiceGPSFormat", "pre dd°mm’ss.s");
    EXPECT_EQ(gps.read(), GPSFormatGeneralUserChoice::formatPostDDMMSSs);
    EXPECT_EQ(standard().stringForKey("GeneralUserChoiceGPSFormat"), "pre dd°mm’ss.s") << "nothing is written back";

    // A number where a text is expected counts as no value and gives the default.
    standard().setInteger("EditionUserChoiceCorrections", 1);
    EXPECT_EQ(UserDefaultsKeys::editionUserChoiceCorrections().read(), CorrectionsEditionUserChoice::fixInvalidOffsets);
    // The text "3" is not converted to a number, so the default 2 is read.
    standard().setString("UserQuickTimeKeysLevel", "3");
    EXPECT_EQ(UserDefaultsKeys::userQuickTimeKeysLevel().read(), 2);
    // The exact raw text is read first, which shows that the key does not simply answer with its
    // default; the capital P then makes it fall back.
    standard().setString("ReducedTagSetUserChoice", "popular");
    EXPECT_EQ(UserDefaultsKeys::reducedTagSetUserChoice().read(), ReducedTagSetUserChoice::popular);
    standard().setString("ReducedTagSetUserChoice", "Popular");
    EXPECT_EQ(UserDefaultsKeys::reducedTagSetUserChoice().read(), ReducedTagSetUserChoice::choosen);

    standard().setString("LastContentSection", "Tags");
    EXPECT_EQ(UserDefaultsKeys::lastContentSection().read(), EditorContentSection::preview);
    standard().setString("LastContentSection", "tags");
    EXPECT_EQ(UserDefaultsKeys::lastContentSection().read(), EditorContentSection::tags);

    // An object where a list is expected reads as an empty list.
    standard().setObject("LastTagCopies", nlohmann::json{{"not", "a list"}});
    EXPECT_TRUE(UserDefaultsKeys::lastTagCopies().read().empty());
    // A tag name is a stream and a key joined by a colon. Text without one does not decode, and
    // the default EXIF:DateTimeOriginal is read.
    standard().setString("SyncDateTimeChosenName", "no colon");
    EXPECT_EQ(UserDefaultsKeys::syncDateTimeChosenName().read().rawValue(), "EXIF:DateTimeOriginal");
}

TEST(Settings, TypedWritesStoreTheCodedValueAndAnnounceTheKey) {
    std::vector<std::string> announced;
    // Listens only to the standard store. It is declared after `announced`, which the handler
    // captures by reference, and so is destroyed first.
    auto subscription = platform::NotificationCenter::defaultCenter().subscribe(
        platform::UserDefaults::didSetKeyNotification(), &standard(), [&](const platform::Notification& note) {
            announced.push_back(platform::UserDefaults::editedKeyName(note).value_or("?"));
        });
    UserDefaultsKeys::editionUserChoiceErrorsBehavior().write(ErrorsBehaviorEditionUserChoice::ignore);
    UserDefaultsKeys::copyTagsChosenStreams().write(std::vector<TagStream>{TagStream("EXIF"), TagStream("XMP-dc")});
    UserDefaultsKeys::lastContentSection().write(EditorContentSection::map);
    UserDefaultsKeys::mapViewTypeValue().write(MapType::satellite);
    // One notice for each write, in the order of the writes.
    EXPECT_EQ(announced, (std::vector<std::string>{"EditionUserChoiceErrorsBehavior", "CopyTagsChosenStreams",
                                                   "LastContentSection", "MapViewTypeValue"}));
    EXPECT_EQ(standard().stringForKey("EditionUserChoiceErrorsBehavior"), "ignore");
    // The stored word and the label's key are separate: ignore is stored as "ignore" but labelled
    // by a key that ends in Continue.
    EXPECT_EQ(localizedDescription(ErrorsBehaviorEditionUserChoice::ignore),
              TL("EditionUserChoiceErrorsBehaviorContinue"));
    EXPECT_EQ(standard().objectForKey("CopyTagsChosenStreams"), nlohmann::json({"EXIF", "XMP-dc"}));
    EXPECT_EQ(UserDefaultsKeys::copyTagsChosenStreams().read(),
              (std::vector<TagStream>{TagStream("EXIF"), TagStream("XMP-dc")}));
    EXPECT_EQ(standard().stringForKey("LastContentSection"), "map");
    // Map types are stored as numbers, satellite as 1, unlike the choices stored as text.
    EXPECT_EQ(standard().integerForKey("MapViewTypeValue"), 1);

    // Writing no value removes the entry, so nothing is left under the key.
    UserDefaultsKeys::mapViewTypeValue().write(std::nullopt);
    EXPECT_FALSE(standard().objectForKey("MapViewTypeValue"));
}

TEST(Settings, TheMapRatioLeavesTheTagsRatioAndSectionKeysFollowTheSection) {
    UserDefaultsKeys::mapSectionFileViewSplitRatio().write(0.25);
    EXPECT_EQ(UserDefaultsKeys::mapSectionFileViewSplitRatio().read(), 0.25);
    // Still at its default after the write to the map's ratio; a name shared by the two keys would
    // make this read 0.25.
    EXPECT_EQ(UserDefaultsKeys::tagsSectionFileViewSplitRatio().read(), 0.5);
    EXPECT_NE(UserDefaultsKeys::mapSectionFileViewSplitRatio().name(),
              UserDefaultsKeys::tagsSectionFileViewSplitRatio().name());

    EXPECT_EQ(UserDefaultsKeys::fileViewMode(EditorContentSection::tags)->name(), "TagsSectionFileViewMode");
    EXPECT_EQ(UserDefaultsKeys::fileViewMode(EditorContentSection::map)->name(), "MapSectionFileViewMode");
    // Compares addresses: the lookup by section must return the very same key object, not an equal
    // copy.
    EXPECT_EQ(UserDefaultsKeys::fileViewSplitRatio(EditorContentSection::map),
              &UserDefaultsKeys::mapSectionFileViewSplitRatio());
    EXPECT_EQ(UserDefaultsKeys::fileCollectionZoom(EditorContentSection::tags)->name(),
              "TagsSectionFileCollectionZoom");
    EXPECT_EQ(UserDefaultsKeys::showsAllColumnsInFileList(EditorContentSection::map)->name(),
              "MapSectionShowGPSInFileList");
    // These sections have no such keys and get a null pointer, so a caller has to test the result
    // before using it.
    for (const auto section :
         {EditorContentSection::welcome, EditorContentSection::preview, EditorContentSection::raw}) {
        EXPECT_EQ(UserDefaultsKeys::fileViewMode(section), nullptr);
        EXPECT_EQ(UserDefaultsKeys::showsAllColumnsInFileList(section), nullptr);
    }
    // The two sections start with different defaults, the grid for tags and the list for the map.
    EXPECT_EQ(UserDefaultsKeys::tagsSectionFileViewMode().read(), FileViewModeUserChoice::grid);
    EXPECT_EQ(UserDefaultsKeys::mapSectionFileViewMode().read(), FileViewModeUserChoice::list);
}

TEST(Settings, MapTypesOutsideZeroToFiveReadAsTheStandardMap) {
    const auto& key = UserDefaultsKeys::mapViewTypeValue();
    EXPECT_EQ(key.read(), MapType::standard);
    struct Case {
        std::int64_t stored;
        MapType read;
    };
    // 2 and 5 lie within the range and read as their own types; 7 and -1 lie outside it and fall
    // back to the standard map.
    for (const auto& [stored, read] : {Case{2, MapType::hybrid}, Case{5, MapType::mutedStandard},
                                       Case{7, MapType::standard}, Case{-1, MapType::standard}}) {
        standard().setInteger("MapViewTypeValue", stored);
        EXPECT_EQ(key.read(), read) << stored;
    }
    // The conversion reports a number out of range as no value. Falling back to the standard map
    // is the key's doing when it reads.
    EXPECT_EQ(mapTypeFromInt(6), std::nullopt);
    EXPECT_EQ(mapTypeFromInt(-1), std::nullopt);
    EXPECT_EQ(mapTypeFromInt(0), MapType::standard);
    EXPECT_EQ(toInt(MapType::satelliteFlyover), 3);
}

TEST(Settings, SectionsDecodeOnlyTheirExactRawText) {
    EXPECT_EQ(nlohmann::json("tags").get<EditorContentSection>(), EditorContentSection::tags);
    // Written out instead of using EXPECT_THROW because the message is checked too; FAIL catches
    // the case where nothing is thrown.
    try {
        (void)nlohmann::json("Tags").get<EditorContentSection>();
        FAIL() << "decoded";
    } catch (const EditorContentSectionDecodingError& error) {
        EXPECT_STREQ(error.what(), "Raw value mismatch");
    }
    EXPECT_TRUE(isAdditional(EditorContentSection::raw));
    EXPECT_FALSE(isAdditional(EditorContentSection::map));
    EXPECT_FALSE(sectionSupportsMetadataEditing(EditorContentSection::raw));
    EXPECT_TRUE(sectionSupportsTableTagEditing(EditorContentSection::tags));
    EXPECT_FALSE(sectionSupportsTableTagEditing(EditorContentSection::preview));
    EXPECT_EQ(rawText(StoreSearchTarget::showTheTVDB), "Show-TheTVDB");
    EXPECT_EQ(UserDefaultsKeys::lastVideoSearchTarget().read(), StoreSearchTarget::movieAppleTV);
}

TEST(UserChoices, TogglesFormatsAndLabels) {
    auto state = EditingSidebarState::disabled;
    toggle(state);
    EXPECT_EQ(state, EditingSidebarState::enabled);
    toggle(state);
    EXPECT_EQ(state, EditingSidebarState::disabled);
    // Only the round trip is checked here: two toggles must come back to the list.
    auto mode = FileViewModeUserChoice::list;
    toggle(mode);
    toggle(mode);
    EXPECT_EQ(mode, FileViewModeUserChoice::list);

    // Without a coordinate each format gives an empty text. The label of a format is its raw text,
    // so these choices need no translation.
    for (const auto choice : enumAllCases<GPSFormatGeneralUserChoice>()) {
        EXPECT_EQ(format(choice, std::nullopt), "");
        EXPECT_EQ(localizedDescription(choice), rawText(choice));
    }
    EXPECT_EQ(rawText(GPSFormatGeneralUserChoice::formatPreDDMMmmm), "Pre DD°MM.mmm’");
    // The results are compared with the writer's own output, so this checks which format is picked
    // for a choice and not the digits themselves.
    const Coordinate coordinate{Latitude(48.8584), Longitude(2.2945)};
    EXPECT_EQ(format(GPSFormatGeneralUserChoice::formatISO6709, coordinate), CoordinateWriter().iso6709(coordinate));
    EXPECT_EQ(format(GPSFormatGeneralUserChoice::formatPostDDMMSSs, coordinate),
              CoordinateWriter().postDDMMSSs(coordinate));
    EXPECT_EQ(style(DateStyleGeneralUserChoice::long_), icu::DateFormat::kLong);
    EXPECT_EQ(style(TimeStyleGeneralUserChoice::none), icu::DateFormat::kNone);
}

TEST(UserChoices, EveryLabelHasEnglish) {
    // A generic lambda, since each enumeration has a case list of its own type.
    const auto check = [](auto cases) {
        for (const auto value : cases) {
            const auto& entry = rawCase(value);
            // Cases without a label key have no text to look up and are skipped. For the others,
            // getting the key back means the English text is missing.
            if (!entry.labelKey.empty()) {
                EXPECT_NE(localizedDescription(value), entry.labelKey);
            }
        }
    };
    check(enumAllCases<EditingSidebarState>());
    check(enumAllCases<NotificationGeneralUserChoice>());
    check(enumAllCases<DateStyleGeneralUserChoice>());
    check(enumAllCases<TimeStyleGeneralUserChoice>());
    check(enumAllCases<PresetGroupsGeneralUserChoice>());
    check(enumAllCases<CorrectionsEditionUserChoice>());
    check(enumAllCases<ErrorAlertEditionUserChoice>());
    check(enumAllCases<ErrorsBehaviorEditionUserChoice>());
    check(enumAllCases<IPTCCharSetEditionUserChoice>());
    check(enumAllCases<ReducedTagSetUserChoice>());
    check(enumAllCases<MapDisplayFilenameUserChoice>());
    check(enumAllCases<MapDisplayOtherItemsUserChoice>());
    check(enumAllCases<IPTCDigestUpdate>());
}

TEST(UserChoices, TagItemsOfTheChosenSetAreSortedByStreamThenKey) {
    auto& manager = TagSetManager::shared();
    const auto domain = TagSetManager::Domain::application;
    // The manager is shared, so the application set is restored here to start empty and again
    // below to drop the edit.
    manager.restore(domain);
    EXPECT_TRUE(tagItems(ReducedTagSetUserChoice::choosen).empty());
    // The edit ignores the current set and returns a new one. Its names are given out of order,
    // IPTC first and Orientation before Make, so the result shows the sorting; the section entry
    // adds no item.
    manager.edit(domain, [](const TagSet&) {
        return TagSet({TagSet::FlatEntry::name(TagName("IPTC", "By-line")),
                       TagSet::FlatEntry::name(TagName("EXIF", "Orientation")),
                       TagSet::FlatEntry::section(TagSection("Camera")),
                       TagSet::FlatEntry::name(TagName("EXIF", "Make"))});
    });
    std::vector<std::string> names;
    for (const auto& item : tagItems(ReducedTagSetUserChoice::choosen))
        names.push_back(item.name.rawValue());
    EXPECT_EQ(names, (std::vector<std::string>{"EXIF:Make", "EXIF:Orientation", "IPTC:By-line"}));
    manager.restore(domain);

    // This choice does not depend on the edited set; it covers as many items as there are tag
    // items in all.
    EXPECT_EQ(tagItems(ReducedTagSetUserChoice::all).size(), TagItem::allCases().size());
}

} // namespace
