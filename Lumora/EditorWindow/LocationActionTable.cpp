/*
 * Builds a map from action selector to the predicate that enables the action, filled once when
 * shared() is first called. The constructor gives the four actions of each group their rules from
 * the group's tag names, then adds the actions outside the groups and replaces one of the group
 * rules. A rule holds no window: it is handed one at each call, and the rules about tag values
 * pass a test on the editors to its sampledSelectionTest. The group rules refer to elements of the
 * static vector in groups(), so that vector must stay as it was built.
 */
#include "Lumora/EditorWindow/LocationActionTable.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/WindowFileSelection.hpp"

#include <algorithm>

namespace {

using Window = EditorWindowController;
using Editors = std::vector<std::shared_ptr<TagEditor>>;
using Rule = LocationActionTable::Rule;

// Goes by the window's effective section alone; the selected files are not looked at.
bool isNotRaw(const Window& window) {
    return sectionSupportsMetadataEditing(window.effectiveSection());
}

// The sampled test of a reading of the selection being present. The reading is the one of a list of editors, picked
// by its parameter from the overloads of the same name.
template <class Value> Rule present(std::optional<Value> (*reading)(const TagEditorList&)) {
    // The reading gets the whole list of editors at once, so it is the reading that decides what
    // files with differing values amount to.
    return [reading](const Window& window) {
        return window.sampledSelectionTest([reading](const Editors& editors) { return reading(editors).has_value(); });
    };
}

// Not raw, and the sampled test of some selected file having the reading on its own.
template <class Value> Rule presentInSomeNotRaw(std::optional<Value> (*reading)(const TagEditorList&)) {
    return [reading](const Window& window) {
        // The section is checked first, so a raw one answers without sampling the selection.
        return isNotRaw(window) && window.sampledSelectionTest([reading](const Editors& editors) {
            // Each editor is read in a list of its own, so files that disagree do not cancel each
            // other: among three files, one with a coordinate is enough.
            return std::any_of(editors.begin(), editors.end(),
                               [&](const auto& editor) { return reading(TagEditorList{editor}).has_value(); });
        });
    };
}

} // namespace

const LocationActionTable& LocationActionTable::shared() {
    static const LocationActionTable table;
    return table;
}

const std::vector<LocationActionTable::Group>& LocationActionTable::groups() {
    // The two last fields keep their defaults where they are left out. A group with traces has to
    // spell out false before them, as the fields are filled by position.
    static const std::vector<Group> groups{
        {&TagNameLocationTagNames, "copyLocationTags:", "pasteLocationTags:", "restoreLocation:", "clearLocation:",
         false, &TagNameLocationTraceTagNames},
        {&TagNameExifLocationTagNames, "copyEXIFGPSLocationTags:", "pasteEXIFGPSLocationTags:",
         "restoreEXIFGPSLocation:", "clearEXIFGPSLocation:", false, &TagNameExifGPSTraceTagNames},
        {&TagNameExifGPSDateStampTagNames,
         "copyEXIFGPSStampTags:", "pasteEXIFGPSStampTags:", "restoreEXIFGPSStamp:", "clearEXIFGPSStamp:", true},
        {&TagNameIptcLocationTagNames,
         "copyIPTCLocationTags:", "pasteIPTCLocationTags:", "restoreIPTCLocation:", "clearIPTCLocation:"},
        {&TagNameXmpLocationTagNames, "copyXMPLocationTags:", "pasteXMPLocationTags:", "restoreXMPLocation:",
         "clearXMPLocation:", false, &TagNameXmpLocationTraceTagNames},
        {&TagNameQuicktimeLocationTagNames, "copyQuicktimeLocationTags:", "pasteQuicktimeLocationTags:",
         "restoreQuicktimeLocation:", "clearQuicktimeLocation:"},
    };
    return groups;
}

// Traces are appended without a check for doubles, so a name in both lists would stand twice. The
// traces function is called once for each end of the range and therefore has to return the same
// vector both times.
std::vector<TagName> LocationActionTable::Group::restoredNames() const {
    std::vector<TagName> all = names();
    if (traces)
        all.insert(all.end(), traces().begin(), traces().end());
    return all;
}

std::vector<TagName> LocationActionTable::Group::pastedNames() const {
    std::vector<TagName> pasted = names();
    // The stamp flag also decides what is pasted. Without this return, the filter below would
    // erase every name of the EXIF stamp group and its paste could not be enabled.
    if (copyNeedsStamp)
        return pasted;
    // Both the EXIF and the XMP stamp names are taken out whatever the group is; a group that has
    // neither comes back unchanged.
    std::erase_if(pasted, [](const TagName& name) {
        for (const auto* stamps : {&TagNameExifGPSDateStampTagNames(), &TagNameXmpGPSDateStampTagNames()})
            if (std::find(stamps->begin(), stamps->end(), name) != stamps->end())
                return true;
        return false;
    });
    return pasted;
}

// The window is asked first, so the pasteboard is read only when an import is possible. Pairs are
// matched by name and their values are not looked at: one matching pair among five is enough.
bool LocationActionTable::canPasteGroup(const EditorWindowController& window, const Group& group) {
    if (!window.canImportLocation())
        return false;
    const auto names = group.pastedNames();
    const auto pairs = TagPasteboard::shared().readMultipleValues();
    return std::any_of(pairs.begin(), pairs.end(), [&](const TagPair& pair) {
        return std::find(names.begin(), names.end(), pair.name) != names.end();
    });
}

bool LocationActionTable::canRestoreGroup(const EditorWindowController& window, const Group& group) {
    // The names are built once for each question and owned by the test, so they are not gathered
    // again however often it is called.
    return window.sampledSelectionTest(
        [names = group.restoredNames()](const Editors& editors) { return haveWrittenValues(editors, names); });
}

bool LocationActionTable::canClearGroup(const EditorWindowController& window, const Group& group) {
    // Looks through the same names as the restore test but asks about values to clear, so one of
    // the two actions can be enabled without the other.
    return window.sampledSelectionTest(
        [names = group.restoredNames()](const Editors& editors) { return haveValuesToClear(editors, names); });
}

// The pointer leads into the map, which is filled only in the constructor, so a rule obtained from
// shared() stays valid as long as the table does.
const LocationActionTable::Rule* LocationActionTable::rule(const Selector& action) const {
    const auto found = rules_.find(action);
    return found == rules_.end() ? nullptr : &found->second;
}

LocationActionTable::LocationActionTable() {
    const Rule importing = [](const Window& window) { return window.canImportLocation(); };
    for (const auto& group : groups()) {
        rules_[group.copy] = hasFileSelection;
        // The capture refers to the element in the static vector, not to the loop variable, and so
        // outlives the loop. No raw test is added here, since canPasteGroup() begins with
        // canImportLocation().
        rules_[group.paste] = [&group](const Window& window) { return canPasteGroup(window, group); };
        rules_[group.restore] = [&group](const Window& window) {
            // The raw test belongs to the rule: canRestoreGroup() and canClearGroup() leave the
            // section out, so a caller using them directly gets an answer for raw sections too.
            return isNotRaw(window) && canRestoreGroup(window, group);
        };
        rules_[group.clear] = [&group](const Window& window) {
            return isNotRaw(window) && canClearGroup(window, group);
        };
    }
    // Has to come after the loop, which has just given this selector the plain selection rule of
    // the other group copies. Copying the stamp needs a stamp reading as well.
    rules_["copyEXIFGPSStampTags:"] = present(&exifGPSStamp);
    rules_["cutLocationTags:"] = hasFileSelection;
    for (const char* action : {"importLocation:", "searchLocation:", "syncEXIFGPSStamp:", "importEXIFGPSCoordinate:",
                               "importXMPCoordinate:", "importQuicktimeCoordinate:"})
        rules_[action] = importing;
    rules_["copyEXIFGPSCoordinate:"] = present(&exifGPSCoordinate);
    rules_["copyXMPCoordinate:"] = present(&xmpGPSCoordinate);
    rules_["copyQuicktimeCoordinate:"] = present(&quicktimeGPSCoordinate);
    // The five selectors share one reading, so they are enabled and disabled together.
    for (const char* action : {"copyCoordinates:", "copyCoordinatesDDddddd:", "copyCoordinatesPreDDMMmmm:",
                               "copyCoordinatesPostDDMMSSs:", "copyCoordinatesISO6709:"})
        rules_[action] = present(&gpsCoordinate);
    for (const char* action : {"pasteEXIFGPSCoordinate:", "pasteXMPCoordinate:", "pasteQuicktimeCoordinate:"})
        rules_[action] = [](const Window& window) { return window.canPasteCoordinate(); };
    // Asks the pasteboard itself for a coordinate, once a file is known to be selected, while the
    // three pastes above go by the window's canPasteCoordinate().
    rules_["pasteCoordinates:"] = [](const Window& window) {
        return hasFileSelection(window) && TagPasteboard::shared().readGPSCoordinate().has_value();
    };
    rules_["copyIPTCLocationAddress:"] = present(&iptcTextLocation);
    // The autocompletions take the per-file test: one selected file with the source value enables
    // them, even when the others have none or a different one.
    rules_["autocompleteUsingEXIFCoordinate:"] = presentInSomeNotRaw(&exifGPSCoordinate);
    rules_["autocompleteUsingXMPCoordinate:"] = presentInSomeNotRaw(&xmpGPSCoordinate);
    rules_["autocompleteUsingQuickTimeCoordinate:"] = presentInSomeNotRaw(&quicktimeGPSCoordinate);
    rules_["autocompleteUsingIPTCAddress:"] = presentInSomeNotRaw(&iptcTextLocation);
    rules_["autocompleteUsingXMPAddress:"] = presentInSomeNotRaw(&xmpTextLocation);
    rules_["importGeotags:"] = [](const Window& window) {
        return isNotRaw(window) && window.selectionContainsFolder();
    };
    // The exports ask for a folder alone; the import above also needs a section that allows
    // metadata editing.
    for (const char* action : {"exportKMLGeotags:", "exportGPXGeotags:"})
        rules_[action] = [](const Window& window) { return window.selectionContainsFolder(); };
}
