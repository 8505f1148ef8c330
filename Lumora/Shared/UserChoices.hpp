#pragma once

#include "Corvane/Kit/Sources/Kit/IPTCDigestUpdate.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaKind.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Lumora/Kestrel/Core/RawEnum.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <optional>
#include <string>
#include <vector>

// The choices the user makes in the preferences and the sections of the editor window, stored as their raw texts.

enum class EditingSidebarState { enabled, disabled };
enum class NotificationGeneralUserChoice { noNotification, allNotifications };
enum class DateStyleGeneralUserChoice { none, short_, medium, long_, full };
enum class TimeStyleGeneralUserChoice { none, short_, medium, long_, full };
enum class GPSFormatGeneralUserChoice {
    formatDDdddddd,
    formatPreDDdddddd,
    formatPreDDMMmmm,
    formatPreDDMMSSs,
    formatPostDDdddddd,
    formatPostDDMMmmm,
    formatPostDDMMSSs,
    formatISO6709
};
enum class PresetGroupsGeneralUserChoice { showGroups, hideGroups };
enum class CorrectionsEditionUserChoice { noCorrection, fixInvalidOffsets };
enum class ErrorAlertEditionUserChoice { display, ignore };
enum class ErrorsBehaviorEditionUserChoice { stop, ignore };
enum class IPTCCharSetEditionUserChoice { none, utf8 };
enum class ReducedTagSetUserChoice { all, choosen, popular };
enum class FileViewModeUserChoice { list, grid };
enum class MapDisplayFilenameUserChoice { display, hide };
enum class MapDisplayOtherItemsUserChoice { display, hide };
enum class MapAutomaticZoomUserChoice { none, zoom, center };

#define LUMORA_RAW_ENUM(E)                                                                                             \
    template <> struct RawEnumCases<E> { static const std::vector<RawCase<E>>& cases(); }
LUMORA_RAW_ENUM(EditingSidebarState);
LUMORA_RAW_ENUM(NotificationGeneralUserChoice);
LUMORA_RAW_ENUM(DateStyleGeneralUserChoice);
LUMORA_RAW_ENUM(TimeStyleGeneralUserChoice);
LUMORA_RAW_ENUM(GPSFormatGeneralUserChoice);
LUMORA_RAW_ENUM(PresetGroupsGeneralUserChoice);
LUMORA_RAW_ENUM(CorrectionsEditionUserChoice);
LUMORA_RAW_ENUM(ErrorAlertEditionUserChoice);
LUMORA_RAW_ENUM(ErrorsBehaviorEditionUserChoice);
LUMORA_RAW_ENUM(IPTCCharSetEditionUserChoice);
LUMORA_RAW_ENUM(ReducedTagSetUserChoice);
LUMORA_RAW_ENUM(FileViewModeUserChoice);
LUMORA_RAW_ENUM(MapDisplayFilenameUserChoice);
LUMORA_RAW_ENUM(MapDisplayOtherItemsUserChoice);
LUMORA_RAW_ENUM(MapAutomaticZoomUserChoice);
/// Corvane's IPTC digest policy, with the labels the application gives it.
LUMORA_RAW_ENUM(IPTCDigestUpdate);
#undef LUMORA_RAW_ENUM

/// The label menus show for a case: the localized text of its label key, or its raw text when it has none.
template <RawEnum E> std::string localizedDescription(E value) {
    const auto& entry = rawCase(value);
    return entry.labelKey.empty() ? entry.raw : TL(entry.labelKey);
}

void toggle(EditingSidebarState& state);
void enable(EditingSidebarState& state);
void disable(EditingSidebarState& state);
void toggle(FileViewModeUserChoice& mode);
void toggle(MapDisplayFilenameUserChoice& choice);
void toggle(MapDisplayOtherItemsUserChoice& choice);

/// The media kinds this build supports, in order: image, sidecar, other.
const std::vector<MediaKind>& LU_SUPPORTED_KINDS();
/// True when the build supports the kind whose raw text is "image".
bool supportsImages();
/// True when the kind is one of `LU_SUPPORTED_KINDS()`.
bool supportsKind(MediaKind kind);

/// `formatPostDDMMSSs` when the build supports images, else `formatISO6709`.
GPSFormatGeneralUserChoice defaultFormat();
/// The coordinate written in the choice's form; the empty text without a coordinate.
std::string format(GPSFormatGeneralUserChoice choice, const std::optional<Coordinate>& coordinate);

/// The tag items the choice stands for: the whole catalogue in its order, or the items of the application's current
/// (`choosen`) or built-in (`popular`) tag set sorted by stream text, then key text.
std::vector<TagItem> tagItems(ReducedTagSetUserChoice choice);
