/*
 * Turns one property of a profile into the title, text and display mode of its table row.
 * contentValue picks the builder for the property, and each value builder looks at which
 * alternative of the profile's variant is held. The rows tell three states apart: a value to write
 * in plain mode or as words, a value that will be erased as a placeholder, and a property left
 * alone as a dimmed placeholder. A null profile is read like a profile that sets nothing.
 */
#include "Lumora/Photos/RCPropertyContent.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/TagItem+Display.hpp"

namespace {

using Mode = ContentValue::Mode;
using Profile = PhotosRemoteProfile;

// The three modes carry meaning: plain is for real values, placeholder for an action described in
// words, and the dimmed one for "nothing here".
const Mode plain{};
const Mode placeholder = Mode::placeholder();
const Mode dimmedPlaceholder = Mode::placeholder() | Mode::secondary();

// Builds every row that has a text; the header rows and the filled keywords row are made without
// it because they hold no text item.
ContentValue row(RCProfileEditableProperty property, std::string text, Mode mode) {
    ContentValue value(TL(titleKey(property)));
    value.item = ContentValue::Item::text(std::move(text));
    value.mode = mode;
    return value;
}

// Stands both for "no profile" and for "the profile does not touch this property"; the row looks
// the same in either case.
ContentValue noEdition(RCProfileEditableProperty property) {
    return row(property, TL("RemotePropertyNoEdition"), dimmedPlaceholder);
}

/// The text when it is not blank; else the localized `blankKey` in `blankMode`.
ContentValue textOrKey(RCProfileEditableProperty property, const std::string& text, const char* blankKey,
                       Mode blankMode) {
    // The text itself is passed on unchanged, so the blank test affects only the choice between
    // the two rows.
    return nonBlank(text) ? row(property, text, plain) : row(property, TL(blankKey), blankMode);
}

// Pads to a fixed length, so 48.5 reads "48.500000" and coordinates line up in precision.
std::string decimal(double degrees) {
    return NumberText::fixed(degrees, 6);
}

ContentValue descriptionContentValue(const Profile* profile) {
    constexpr auto property = RCProfileEditableProperty::imageDescription;
    // The pointer leads into the profile's own value, so it is used only within this call. It is
    // null both without a profile and when another alternative is held.
    const auto* set =
        profile ? std::get_if<Profile::DescriptionValue::Description>(&profile->descriptionValue().value) : nullptr;
    // A description that is set but blank is not the same as one that is not set: the first erases
    // the text of the image, the second leaves it alone.
    return set ? textOrKey(property, set->text, "RemotePropertyEraseDescriptionValue", placeholder)
               : noEdition(property);
}

ContentValue keywordsContentValue(const Profile* profile) {
    constexpr auto property = RCProfileEditableProperty::imageKeywords;
    const auto* set =
        profile ? std::get_if<Profile::KeywordsValue::Keywords>(&profile->keywordsValue().value) : nullptr;
    if (!set)
        return noEdition(property);
    // An empty list is still a set value and means that keywords get erased; a property left alone
    // was already handled above.
    if (set->keywords.empty())
        return row(property, TL("RemotePropertyEraseKeywordsValue"), placeholder);
    // Built by hand instead of through row, because the item is a list of words and the mode stays
    // at its default.
    ContentValue value(TL(titleKey(property)));
    value.item = ContentValue::Item::words(std::nullopt, set->keywords);
    return value;
}

} // namespace

ContentValue filenameContentValue(const Profile* profile) {
    constexpr auto property = RCProfileEditableProperty::imageFilename;
    // The value is read through a reference into the profile below, so the null case has to leave
    // first.
    if (!profile)
        return noEdition(property);
    const auto& value = profile->filenameValue().value;
    if (std::holds_alternative<Profile::FilenameValue::UseOriginalName>(value))
        return row(property, TL("RemotePropertyUseOriginalValue"), placeholder);
    // A custom name that is blank becomes the "erase" row, not an empty line.
    if (const auto* custom = std::get_if<Profile::FilenameValue::Custom>(&value))
        return textOrKey(property, custom->name, "RemotePropertyEraseFilenameValue", placeholder);
    return noEdition(property);
}

ContentValue dateTimeContentValue(const Profile* profile) {
    constexpr auto property = RCProfileEditableProperty::imageDateTime;
    const auto* set =
        profile ? std::get_if<Profile::DateTimeValue::DateTime>(&profile->dateTimeValue().value) : nullptr;
    // The description is made from the stored date at each call, so nothing here has to be
    // refreshed when the user's styles change.
    return set ? row(property, userStyleDateDescription(set->date), plain) : noEdition(property);
}

ContentValue locationContentValue(const Profile* profile) {
    constexpr auto property = RCProfileEditableProperty::imageLocation;
    const auto* set =
        profile ? std::get_if<Profile::LocationValue::Coordinates>(&profile->locationValue().value) : nullptr;
    if (!set)
        return noEdition(property);
    // Both numbers go into one text item; for 48.5 and 2.25 the lines end in "48.500000" and
    // "2.250000".
    return row(property,
               TL("RemotePropertyLatitude") + ": " + decimal(set->latitude) + "\n" + TL("RemotePropertyLongitude") +
                   ": " + decimal(set->longitude),
               plain);
}

ContentValue contentValue(RCProfileEditableProperty property, const Profile* profile) {
    switch (property) {
    case RCProfileEditableProperty::profileHeader:
    case RCProfileEditableProperty::imageHeader:
        // Headers do not depend on the profile, so they look the same with none shown.
        return ContentValue(TL(titleKey(property)));
    case RCProfileEditableProperty::profileName:
        // Without a profile the name counts as empty, which leads to the same "untitled" text as a
        // profile with a blank name.
        return textOrKey(property, profile ? profile->name() : std::string(), "RemoteProfileUntitledConfiguration",
                         dimmedPlaceholder);
    case RCProfileEditableProperty::profileDescription:
        return textOrKey(property, profile ? profile->description() : std::string(), "RemotePropertyNoDescription",
                         dimmedPlaceholder);
    case RCProfileEditableProperty::imageFilename:
        return filenameContentValue(profile);
    case RCProfileEditableProperty::imageDescription:
        return descriptionContentValue(profile);
    case RCProfileEditableProperty::imageDateTime:
        return dateTimeContentValue(profile);
    case RCProfileEditableProperty::imageKeywords:
        return keywordsContentValue(profile);
    case RCProfileEditableProperty::imageLocation:
        return locationContentValue(profile);
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // with switch warnings on points out a property added without a case.
    return ContentValue(std::string());
}
