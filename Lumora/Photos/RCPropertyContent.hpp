#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfile.hpp"
#include "Lumora/Photos/RCProfileEditableProperty.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

// What each value row of the property list tells of a profile (none: no profile shown).

/// The row of a value property: its localized title and, in words, what an apply does with the property (a text in
/// plain, placeholder or dimmed placeholder mode, or the keywords as words). A header gives its title only.
ContentValue contentValue(RCProfileEditableProperty property, const PhotosRemoteProfile* profile);

ContentValue filenameContentValue(const PhotosRemoteProfile* profile);
/// The date in the user's date and time styles, read each time.
ContentValue dateTimeContentValue(const PhotosRemoteProfile* profile);
/// Latitude and longitude to six decimals, on two lines.
ContentValue locationContentValue(const PhotosRemoteProfile* profile);
