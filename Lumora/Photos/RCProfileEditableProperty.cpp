/*
 * Ties each row of the property list to its place, its title key and the sheet that edits it. The
 * functions share nothing but one constant list, so they can be called in any order. That list
 * alone decides the row order; the two switches go by enumerator and do not depend on it. A new
 * property therefore needs an entry in the list and a case in both switches.
 */
#include "Lumora/Photos/RCProfileEditableProperty.hpp"

#include "Lumora/Photos/RCEditImageDateTimeWindowController.hpp"
#include "Lumora/Photos/RCEditImageDescriptionWindowController.hpp"
#include "Lumora/Photos/RCEditImageFilenameWindowController.hpp"
#include "Lumora/Photos/RCEditImageKeywordsWindowController.hpp"
#include "Lumora/Photos/RCEditImageLocationWindowController.hpp"
#include "Lumora/Photos/RCEditProfileDescriptionWindowController.hpp"
#include "Lumora/Photos/RCEditProfileNameWindowController.hpp"

const std::vector<RCProfileEditableProperty>& allRCProfileEditableProperties() {
    using P = RCProfileEditableProperty;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A row number is an index into this list: row 0 is `profileHeader` and row 4 is
    // `imageFilename`.
    static const std::vector<P> all{P::profileHeader, P::profileName,   P::profileDescription,
                                    P::imageHeader,   P::imageFilename, P::imageDescription,
                                    P::imageDateTime, P::imageKeywords, P::imageLocation};
    return all;
}

bool isHeader(RCProfileEditableProperty property) {
    return property == RCProfileEditableProperty::profileHeader || property == RCProfileEditableProperty::imageHeader;
}

const char* titleKey(RCProfileEditableProperty property) {
    switch (property) {
    case RCProfileEditableProperty::profileHeader:
        return "RemoteProfileHeaderInformation";
    case RCProfileEditableProperty::profileName:
        return "RemoteProfileProfileName";
    case RCProfileEditableProperty::profileDescription:
        return "RemoteProfileProfileDescription";
    case RCProfileEditableProperty::imageHeader:
        return "RemoteProfileHeaderProperties";
    case RCProfileEditableProperty::imageFilename:
        return "RemoteProfileFileFilename";
    case RCProfileEditableProperty::imageDescription:
        return "RemoteProfileFileDescription";
    case RCProfileEditableProperty::imageDateTime:
        return "RemoteProfileFileDateTime";
    case RCProfileEditableProperty::imageKeywords:
        return "RemoteProfileFileKeywords";
    case RCProfileEditableProperty::imageLocation:
        return "RemoteProfileFileLocation";
    }
    // Reached only by a value outside the enumerators, since each of the nine returns above.
    // Without a default branch, a compiler that warns about unhandled enumerators can point out a
    // new one.
    return "";
}

// The caller owns the new sheet through the returned pointer. It has to test the result for null
// before using it, because a header row has nothing to edit.
std::shared_ptr<RCEditPropertyWindowController> makeEditWindowController(RCProfileEditableProperty property) {
    switch (property) {
    case RCProfileEditableProperty::profileHeader:
    case RCProfileEditableProperty::imageHeader:
        return nullptr;
    case RCProfileEditableProperty::profileName:
        return std::make_shared<RCEditProfileNameWindowController>();
    case RCProfileEditableProperty::profileDescription:
        return std::make_shared<RCEditProfileDescriptionWindowController>();
    case RCProfileEditableProperty::imageFilename:
        return std::make_shared<RCEditImageFilenameWindowController>();
    case RCProfileEditableProperty::imageDescription:
        return std::make_shared<RCEditImageDescriptionWindowController>();
    case RCProfileEditableProperty::imageDateTime:
        return std::make_shared<RCEditImageDateTimeWindowController>();
    case RCProfileEditableProperty::imageKeywords:
        return std::make_shared<RCEditImageKeywordsWindowController>();
    case RCProfileEditableProperty::imageLocation:
        return std::make_shared<RCEditImageLocationWindowController>();
    }
    return nullptr;
}
