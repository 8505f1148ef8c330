/*
 * Holds the tables that tie each user choice to its raw text and, where it has one, its label key,
 * followed by the operations on the choices. LU_SUPPORTED_KINDS() is the one list behind
 * supportsImages() and supportsKind(), and through the former it decides the default coordinate
 * format. format() and tagItems() turn a choice into what it stands for: a written coordinate or a
 * list of tags. The tables and the list of kinds are fixed once built; tagItems() alone also reads
 * state that changes, in the shared TagSetManager.
 */
#include "Lumora/Shared/UserChoices.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"

#include <algorithm>

// A row holds the case, its raw text and, optionally, a label key.
template <class E> using Cases = std::vector<RawCase<E>>;

// Like the other tables here, this one is built on the first call and shared from then on, so the
// reference stays valid until the program's static objects are destroyed. A new enumerator needs
// its row added by hand, as nothing in the table makes the compiler ask for it.
const Cases<EditingSidebarState>& RawEnumCases<EditingSidebarState>::cases() {
    static const Cases<EditingSidebarState> cases{
        {EditingSidebarState::enabled, "enabled", "GeneralUserChoiceEnableEditionSidebar"},
        {EditingSidebarState::disabled, "disabled", "GeneralUserChoiceDisableEditionSidebar"}};
    return cases;
}

const Cases<NotificationGeneralUserChoice>& RawEnumCases<NotificationGeneralUserChoice>::cases() {
    static const Cases<NotificationGeneralUserChoice> cases{
        {NotificationGeneralUserChoice::noNotification, "no_notification", "GeneralUserChoiceNoNotification"},
        {NotificationGeneralUserChoice::allNotifications, "all_notifications", "GeneralUserChoiceAllNotifications"}};
    return cases;
}

// The underscore in short_ and long_ is there because short and long are C++ keywords; the raw
// texts go without it.
const Cases<DateStyleGeneralUserChoice>& RawEnumCases<DateStyleGeneralUserChoice>::cases() {
    static const Cases<DateStyleGeneralUserChoice> cases{
        {DateStyleGeneralUserChoice::none, "none", "GeneralUserChoiceDateStyleNone"},
        {DateStyleGeneralUserChoice::short_, "short", "GeneralUserChoiceDateStyleShort"},
        {DateStyleGeneralUserChoice::medium, "medium", "GeneralUserChoiceDateStyleMedium"},
        {DateStyleGeneralUserChoice::long_, "long", "GeneralUserChoiceDateStyleLong"},
        {DateStyleGeneralUserChoice::full, "full", "GeneralUserChoiceDateStyleFull"}};
    return cases;
}

// Same styles and raw texts as the date table, but label keys of its own. style() casts a time
// choice to a date choice by number, so a style added to or moved in one enumeration must be added
// or moved in the other.
const Cases<TimeStyleGeneralUserChoice>& RawEnumCases<TimeStyleGeneralUserChoice>::cases() {
    static const Cases<TimeStyleGeneralUserChoice> cases{
        {TimeStyleGeneralUserChoice::none, "none", "GeneralUserChoiceTimeStyleNone"},
        {TimeStyleGeneralUserChoice::short_, "short", "GeneralUserChoiceTimeStyleShort"},
        {TimeStyleGeneralUserChoice::medium, "medium", "GeneralUserChoiceTimeStyleMedium"},
        {TimeStyleGeneralUserChoice::long_, "long", "GeneralUserChoiceTimeStyleLong"},
        {TimeStyleGeneralUserChoice::full, "full", "GeneralUserChoiceTimeStyleFull"}};
    return cases;
}

// The coordinate forms are their own labels and are not localized.
const Cases<GPSFormatGeneralUserChoice>& RawEnumCases<GPSFormatGeneralUserChoice>::cases() {
    // The degree signs and the curly apostrophes belong to the raw text: "MM.mmm’" written with a
    // straight apostrophe is a different string.
    static const Cases<GPSFormatGeneralUserChoice> cases{
        {GPSFormatGeneralUserChoice::formatDDdddddd, "DD.dddddd°"},
        {GPSFormatGeneralUserChoice::formatPreDDdddddd, "Pre DD.dddddd°"},
        {GPSFormatGeneralUserChoice::formatPreDDMMmmm, "Pre DD°MM.mmm’"},
        {GPSFormatGeneralUserChoice::formatPreDDMMSSs, "Pre DD°MM’SS.s"},
        {GPSFormatGeneralUserChoice::formatPostDDdddddd, "Post DD.dddddd°"},
        {GPSFormatGeneralUserChoice::formatPostDDMMmmm, "Post DD°MM.mmm’"},
        {GPSFormatGeneralUserChoice::formatPostDDMMSSs, "Post DD°MM’SS.s"},
        {GPSFormatGeneralUserChoice::formatISO6709, "ISO6709"}};
    return cases;
}

const Cases<PresetGroupsGeneralUserChoice>& RawEnumCases<PresetGroupsGeneralUserChoice>::cases() {
    static const Cases<PresetGroupsGeneralUserChoice> cases{
        {PresetGroupsGeneralUserChoice::showGroups, "show_groups", "GeneralUserChoicePresetGroupsShow"},
        {PresetGroupsGeneralUserChoice::hideGroups, "hide_groups", "GeneralUserChoicePresetGroupsHide"}};
    return cases;
}

const Cases<CorrectionsEditionUserChoice>& RawEnumCases<CorrectionsEditionUserChoice>::cases() {
    static const Cases<CorrectionsEditionUserChoice> cases{
        {CorrectionsEditionUserChoice::noCorrection, "no_correction", "EditionUserChoiceCorrectionsNone"},
        {CorrectionsEditionUserChoice::fixInvalidOffsets, "fix_invalid_offsets", "EditionUserChoiceCorrectionsFix"}};
    return cases;
}

const Cases<ErrorAlertEditionUserChoice>& RawEnumCases<ErrorAlertEditionUserChoice>::cases() {
    static const Cases<ErrorAlertEditionUserChoice> cases{
        {ErrorAlertEditionUserChoice::display, "display", "EditionUserChoiceErrorsAlertDisplay"},
        {ErrorAlertEditionUserChoice::ignore, "ignore", "EditionUserChoiceErrorsAlertIgnore"}};
    return cases;
}

// The raw text and the label key are independent: `ignore` has the raw text "ignore" but a key
// ending in "Continue". Changing one does not call for changing the other.
const Cases<ErrorsBehaviorEditionUserChoice>& RawEnumCases<ErrorsBehaviorEditionUserChoice>::cases() {
    static const Cases<ErrorsBehaviorEditionUserChoice> cases{
        {ErrorsBehaviorEditionUserChoice::stop, "stop", "EditionUserChoiceErrorsBehaviorStop"},
        {ErrorsBehaviorEditionUserChoice::ignore, "ignore", "EditionUserChoiceErrorsBehaviorContinue"}};
    return cases;
}

const Cases<IPTCCharSetEditionUserChoice>& RawEnumCases<IPTCCharSetEditionUserChoice>::cases() {
    static const Cases<IPTCCharSetEditionUserChoice> cases{
        {IPTCCharSetEditionUserChoice::none, "none", "EditionUserChoiceErrorsIPTCCharSetNone"},
        {IPTCCharSetEditionUserChoice::utf8, "utf8", "EditionUserChoiceErrorsIPTCCharSetUTF8"}};
    return cases;
}

const Cases<ReducedTagSetUserChoice>& RawEnumCases<ReducedTagSetUserChoice>::cases() {
    static const Cases<ReducedTagSetUserChoice> cases{
        {ReducedTagSetUserChoice::all, "all", "ReducedTagSetUserChoiceAll"},
        {ReducedTagSetUserChoice::choosen, "choosen", "ReducedTagSetUserChoiceChoosen"},
        {ReducedTagSetUserChoice::popular, "popular", "ReducedTagSetUserChoicePopular"}};
    return cases;
}

// These rows give no label key, so the third field keeps its default; the automatic zoom table
// does the same.
const Cases<FileViewModeUserChoice>& RawEnumCases<FileViewModeUserChoice>::cases() {
    static const Cases<FileViewModeUserChoice> cases{{FileViewModeUserChoice::list, "list"},
                                                     {FileViewModeUserChoice::grid, "grid"}};
    return cases;
}

const Cases<MapDisplayFilenameUserChoice>& RawEnumCases<MapDisplayFilenameUserChoice>::cases() {
    static const Cases<MapDisplayFilenameUserChoice> cases{
        {MapDisplayFilenameUserChoice::display, "display", "MapUserChoiceDisplayFilename"},
        {MapDisplayFilenameUserChoice::hide, "hide", "MapUserChoiceHideFilename"}};
    return cases;
}

const Cases<MapDisplayOtherItemsUserChoice>& RawEnumCases<MapDisplayOtherItemsUserChoice>::cases() {
    static const Cases<MapDisplayOtherItemsUserChoice> cases{
        {MapDisplayOtherItemsUserChoice::display, "display", "MapUserChoiceDisplayOtherItems"},
        {MapDisplayOtherItemsUserChoice::hide, "hide", "MapUserChoiceHideOtherItems"}};
    return cases;
}

const Cases<MapAutomaticZoomUserChoice>& RawEnumCases<MapAutomaticZoomUserChoice>::cases() {
    static const Cases<MapAutomaticZoomUserChoice> cases{{MapAutomaticZoomUserChoice::none, "none"},
                                                         {MapAutomaticZoomUserChoice::zoom, "zoom"},
                                                         {MapAutomaticZoomUserChoice::center, "center"}};
    return cases;
}

// The raw texts come from the enumeration's own rawValue(), so they are spelled in one place. That
// function must not read this table, which is still being built while the rows call it.
const Cases<IPTCDigestUpdate>& RawEnumCases<IPTCDigestUpdate>::cases() {
    static const Cases<IPTCDigestUpdate> cases{
        {IPTCDigestUpdate::ignore, std::string(rawValue(IPTCDigestUpdate::ignore)),
         "EditionUserChoiceIPTCDigestIgnore"},
        {IPTCDigestUpdate::delete_, std::string(rawValue(IPTCDigestUpdate::delete_)),
         "EditionUserChoiceIPTCDigestDelete"},
        {IPTCDigestUpdate::update, std::string(rawValue(IPTCDigestUpdate::update)),
         "EditionUserChoiceIPTCDigestUpdate"},
        {IPTCDigestUpdate::updateIfExists, std::string(rawValue(IPTCDigestUpdate::updateIfExists)),
         "EditionUserChoiceIPTCDigestUpdateIfExists"}};
    return cases;
}

// This and the helpers below change the caller's variable in place and store nothing; keeping the
// new value is up to the caller. Toggling twice gives back the starting state.
void toggle(EditingSidebarState& state) {
    state = state == EditingSidebarState::enabled ? EditingSidebarState::disabled : EditingSidebarState::enabled;
}

// Unlike toggle(), this does not depend on the current state, so repeating it changes nothing.
void enable(EditingSidebarState& state) {
    state = EditingSidebarState::enabled;
}

void disable(EditingSidebarState& state) {
    state = EditingSidebarState::disabled;
}

// Works as a swap because there are just two modes. A third one would also turn into list here and
// could not be reached by toggling.
void toggle(FileViewModeUserChoice& mode) {
    mode = mode == FileViewModeUserChoice::list ? FileViewModeUserChoice::grid : FileViewModeUserChoice::list;
}

// The filename and other-items choices have the same two case names but are separate types, so the
// argument's type picks the overload and one cannot be passed for the other.
void toggle(MapDisplayFilenameUserChoice& choice) {
    choice = choice == MapDisplayFilenameUserChoice::display ? MapDisplayFilenameUserChoice::hide
                                                             : MapDisplayFilenameUserChoice::display;
}

void toggle(MapDisplayOtherItemsUserChoice& choice) {
    choice = choice == MapDisplayOtherItemsUserChoice::display ? MapDisplayOtherItemsUserChoice::hide
                                                               : MapDisplayOtherItemsUserChoice::display;
}

// Changing this list reaches far: it also decides the built-in tag set in StoreLoader and the file
// types that setupSharedSettings() hands to the kit.
const std::vector<MediaKind>& LU_SUPPORTED_KINDS() {
    static const std::vector<MediaKind> kinds{MediaKind::image, MediaKind::sidecar, MediaKind::other};
    return kinds;
}

// Compares the raw text, as StoreLoader::builtInTagSet() does, whereas supportsKind() compares the
// enumerators themselves.
bool supportsImages() {
    const auto& kinds = LU_SUPPORTED_KINDS();
    return std::any_of(kinds.begin(), kinds.end(), [](MediaKind kind) { return rawValue(kind) == "image"; });
}

bool supportsKind(MediaKind kind) {
    const auto& kinds = LU_SUPPORTED_KINDS();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Follows the supported kinds: degrees, minutes and seconds when images are among them, ISO 6709
// when they are not.
GPSFormatGeneralUserChoice defaultFormat() {
    return supportsImages() ? GPSFormatGeneralUserChoice::formatPostDDMMSSs : GPSFormatGeneralUserChoice::formatISO6709;
}

// No coordinate gives an empty text whatever the choice, so callers need no test of their own
// before showing the result.
std::string format(GPSFormatGeneralUserChoice choice, const std::optional<Coordinate>& coordinate) {
    if (!coordinate)
        return {};
    const CoordinateWriter writer;
    // There is no default label, so a compiler that checks switches over enumerations can warn
    // when a new form lacks its branch. The empty text after the switch is left for values outside
    // the enumeration.
    switch (choice) {
    case GPSFormatGeneralUserChoice::formatDDdddddd:
        return writer.DDddddd(*coordinate);
    case GPSFormatGeneralUserChoice::formatPreDDdddddd:
        return writer.preDDddddd(*coordinate);
    case GPSFormatGeneralUserChoice::formatPreDDMMmmm:
        return writer.preDDMMmmm(*coordinate);
    case GPSFormatGeneralUserChoice::formatPreDDMMSSs:
        return writer.preDDMMSSs(*coordinate);
    case GPSFormatGeneralUserChoice::formatPostDDdddddd:
        return writer.postDDddddd(*coordinate);
    case GPSFormatGeneralUserChoice::formatPostDDMMmmm:
        return writer.postDDMMmmm(*coordinate);
    case GPSFormatGeneralUserChoice::formatPostDDMMSSs:
        return writer.postDDMMSSs(*coordinate);
    case GPSFormatGeneralUserChoice::formatISO6709:
        return writer.iso6709(*coordinate);
    }
    return {};
}

namespace {

// An unordered set has no order to rely on, and it may change as items come and go; sorting gives
// the same list for the same names. The items are copied, so the result does not depend on the set
// living on.
std::vector<TagItem> sortedByName(const std::unordered_set<TagItem>& items) {
    std::vector<TagItem> sorted(items.begin(), items.end());
    // The stream decides first, and the key counts just between items of the same stream: an item
    // of the lower stream comes first however high its key is. Two items with equal names compare
    // false both ways, as std::sort requires.
    std::sort(sorted.begin(), sorted.end(), [](const TagItem& a, const TagItem& b) {
        if (a.name.stream.rawValue != b.name.stream.rawValue)
            return a.name.stream.rawValue < b.name.stream.rawValue;
        return a.name.key.rawValue < b.name.key.rawValue;
    });
    return sorted;
}

} // namespace

// `all` keeps the order that allCases() gives, while the other two are sorted by name. These two
// ask the shared manager on each call, so a list taken earlier does not follow later changes to
// the tag set.
std::vector<TagItem> tagItems(ReducedTagSetUserChoice choice) {
    const auto domain = TagSetManager::Domain::application;
    switch (choice) {
    case ReducedTagSetUserChoice::all:
        return TagItem::allCases();
    case ReducedTagSetUserChoice::choosen:
        // The domain's current set, as opposed to the default one that `popular` reads. At launch
        // the tag set loader registers that default and reloads the current set, so both answers
        // depend on its having run.
        return sortedByName(TagSetManager::shared().tagSet(domain).tagItems());
    case ReducedTagSetUserChoice::popular:
        return sortedByName(TagSetManager::shared().defaultTagSet(domain).tagItems());
    }
    return {};
}
