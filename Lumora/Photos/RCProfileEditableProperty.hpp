#pragma once

#include <memory>
#include <vector>

class RCEditPropertyWindowController;

/// The nine rows of a remote profile's property list, in row order: two headers, the profile's name and
/// description, then the five values a profile writes into the Photos items.
enum class RCProfileEditableProperty {
    profileHeader,
    profileName,
    profileDescription,
    imageHeader,
    imageFilename,
    imageDescription,
    imageDateTime,
    imageKeywords,
    imageLocation
};

/// Every property in row order.
const std::vector<RCProfileEditableProperty>& allRCProfileEditableProperties();

bool isHeader(RCProfileEditableProperty property);
/// The localization key of the row's title (of the header text for the two headers).
const char* titleKey(RCProfileEditableProperty property);
/// A new sheet that edits the property; none for the headers.
std::shared_ptr<RCEditPropertyWindowController> makeEditWindowController(RCProfileEditableProperty property);
