#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/SyncDateTimePicker.hpp"
#include "Lumora/Map/AddressMatch.hpp"
#include "Lumora/Map/FindLocationWindowController.hpp"
#include "Lumora/Map/Geocoder.hpp"
#include "Lumora/Map/LookupLocation.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/TagNamePickerWindowController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <algorithm>
#include <map>

// The location actions that fill in the selected files' location from elsewhere: the find-location sheet, the
// geocoder (from the files' coordinate or address), and the GPS time stamps from one of the files' dates; and the
// copy of the IPTC address as one line.

namespace {

using Editors = std::vector<std::shared_ptr<TagEditor>>;
using Window = EditorWindowController;

void queueSetLocation(Editors editors, Location location) {
    TaskManager::shared().addTask(
        std::make_shared<EditionTask>(std::nullopt, [editors = std::move(editors), location = std::move(location)] {
            setLocation(editors, TypedTagValue<Location>::value(location));
        }));
}

// What applying the find-location sheet changes: nothing when the chosen location is the one the sheet opened on;
// else the chosen location without the altitude, direction and stamp that one had (the files keep their own).
std::optional<Location> sheetEdit(const std::optional<Location>& opened, Location chosen) {
    if (!opened)
        return chosen;
    if (chosen == *opened)
        return std::nullopt;
    if (chosen.altitude == opened->altitude)
        chosen.altitude.reset();
    if (chosen.direction == opened->direction)
        chosen.direction.reset();
    if (chosen.stamp == opened->stamp)
        chosen.stamp.reset();
    return chosen;
}

// The editors grouped by the value each of them gives alone, in the order of their first editor; editors
// without a value are left out.
template <class T>
std::vector<std::pair<T, Editors>> groupedBy(const Editors& editors,
                                             std::optional<T> (*reading)(const TagEditorList&)) {
    std::vector<std::pair<T, Editors>> groups;
    for (const auto& editor : editors) {
        const auto value = reading(TagEditorList{editor});
        if (!value)
            continue;
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == *value; });
        if (group == groups.end())
            groups.push_back({*value, {editor}});
        else
            group->second.push_back(editor);
    }
    return groups;
}

template <class T> std::size_t groupedCount(const std::vector<std::pair<T, Editors>>& groups) {
    std::size_t count = 0;
    for (const auto& group : groups)
        count += group.second.size();
    return count;
}

// The address of the town at the coordinate, written into the editors (the position stays as it is); without a
// town nothing changes, and `noTown` gets the coordinate as the user reads it.
Geocoder::Completion settingAddress(Editors editors, const Coordinate& coordinate,
                                    std::function<void(const std::string&)> noTown) {
    return [editors = std::move(editors), queried = coordinate.locationCoordinate2D(),
            shown = format(UserDefaultsKeys::generalUserChoiceGPSFormat().read(), coordinate),
            noTown = std::move(noTown)](const GeocodeResult& result) {
        auto location = result.placemarks.empty() ? std::nullopt : lookupLocation(result.placemarks.front(), queried);
        if (!location) {
            noTown(shown);
            return;
        }
        EditionTask::queue([editors, address = location->textLocation()] {
            setAddress(editors, TypedTagValue<TextLocation>::value(address));
        });
    };
}

// The files of a group that stayed as they were, as the alert names them: "“a.jpg”, “b.jpg” and 2 more".
std::string unchangedNames(const Editors& group) {
    constexpr std::size_t namedFiles = 5;
    std::string names;
    for (std::size_t index = 0; index < group.size() && index < namedFiles; ++index)
        names += (index == 0 ? "“" : ", “") + group[index]->source().url().filename().string() + "”";
    return group.size() > namedFiles ? TL("AutocompleteMoreNames", names, group.size() - namedFiles) : names;
}

// What the alert of a group without a town says changed: nothing when the group holds every file with a value to
// look up, else that the group's files stayed (the other groups were completed, or have alerts of their own).
std::string unchangedText(const std::string& wholeKey, const std::string& someKey, const std::string& subject,
                          const Editors& group, std::size_t selected) {
    return group.size() == selected ? TL(wholeKey, subject) : TL(someKey, subject, unchangedNames(group));
}

using CoordinateReading = std::optional<Coordinate> (*)(const TagEditorList&);
using AddressReading = std::optional<TextLocation> (*)(const TagEditorList&);

const std::map<Selector, CoordinateReading>& coordinateAutocompletes() {
    static const std::map<Selector, CoordinateReading> actions{
        {"autocompleteUsingEXIFCoordinate:", &exifGPSCoordinate},
        {"autocompleteUsingXMPCoordinate:", &xmpGPSCoordinate},
        {"autocompleteUsingQuickTimeCoordinate:", &quicktimeGPSCoordinate},
    };
    return actions;
}

const std::map<Selector, AddressReading>& addressAutocompletes() {
    static const std::map<Selector, AddressReading> actions{
        {"autocompleteUsingIPTCAddress:", &iptcTextLocation},
        {"autocompleteUsingXMPAddress:", &xmpTextLocation},
    };
    return actions;
}

// The EXIF GPS stamps of a date: the UTC day and time of the moment it names, in the stamps' own forms.
void syncGPSStamp(TagEditor& editor, const TagItem& source) {
    copyDate(editor, source, {TagItems::itemEXIFGPSDateStamp().name, TagItems::itemEXIFGPSTimeStamp().name});
}

} // namespace

void EditorWindowController::setupLocationLookupActions() {
    addAction("searchLocation:", [](Window& window, QObject*) {
        auto editors = window.metadataFileList()->selectedEditors();
        if (!window.canSearchLocation() || editors.empty())
            return;
        auto sheet = std::make_shared<FindLocationWindowController>();
        auto opened = location(editors);
        sheet->setLocation(opened);
        if (sheet->isWindowLoaded()) {
            sheet->reloadMapAnnotation(false);
            sheet->reloadComponents();
        }
        window.presentSheet(sheet,
                            [sheet, editors = std::move(editors), opened = std::move(opened)](Window&, int response) {
                                if (response != 1 || !sheet->location())
                                    return;
                                if (auto edit = sheetEdit(opened, *sheet->location()))
                                    queueSetLocation(editors, std::move(*edit));
                            });
    });
    // Each file is completed from its own coordinate or address; finding no town changes nothing and says so.
    const auto tellNoTown = [](const std::weak_ptr<Window>& weak, const std::string& message,
                               const std::string& informative) {
        if (const auto shown = weak.lock())
            shown->showWindowAlert(Alert::Style::informational, message, informative, TL("AlertDefaultOKButton"));
    };
    for (const auto& [selector, reading] : coordinateAutocompletes())
        addAction(selector, [reading = reading, tellNoTown](Window& window, QObject*) {
            const auto editors = window.metadataFileList()->selectedEditors();
            if (!window.canImportLocation() || editors.empty())
                return;
            const auto groups = groupedBy(editors, reading);
            for (const auto& [coordinate, group] : groups)
                Geocoder::shared()->reverseGeocode(
                    coordinate.locationCoordinate2D(),
                    settingAddress(group, coordinate,
                                   [tellNoTown, group, selected = groupedCount(groups),
                                    weak = std::weak_ptr<Window>(window.self())](const auto& shown) {
                                       tellNoTown(weak, TL("AutocompleteNoTownNearMessageText"),
                                                  unchangedText("AutocompleteNoTownNearInformativeText",
                                                                "AutocompleteNoTownNearSomeInformativeText", shown,
                                                                group, selected));
                                   }));
        });
    for (const auto& [selector, reading] : addressAutocompletes())
        addAction(selector, [reading = reading, tellNoTown](Window& window, QObject*) {
            const auto editors = window.metadataFileList()->selectedEditors();
            if (!window.canImportLocation() || editors.empty())
                return;
            const std::weak_ptr<Window> weak = window.self();
            const auto groups = groupedBy(editors, reading);
            for (const auto& [address, group] : groups) {
                Geocoder::shared()->search(
                    address.formattedAddress(), [weak, tellNoTown, group = group, address = address,
                                                 selected = groupedCount(groups)](const GeocodeResult& result) {
                        const auto found = std::find_if(
                            result.placemarks.begin(), result.placemarks.end(),
                            [&](const auto& placemark) { return placemarkMatchesAddress(placemark, address); });
                        auto location = found == result.placemarks.end() ? std::nullopt : lookupLocation(*found);
                        if (location)
                            queueSetLocation(group, std::move(*location));
                        else
                            tellNoTown(weak, TL("AutocompleteNoPlaceMessageText"),
                                       unchangedText("AutocompleteNoPlaceInformativeText",
                                                     "AutocompleteNoPlaceSomeInformativeText",
                                                     address.formattedAddress(), group, selected));
                    });
            }
        });
    addAction("copyIPTCLocationAddress:", [](Window& window, QObject*) {
        const auto editors = window.metadataFileList()->selectedEditors();
        if (editors.empty())
            return;
        if (const auto address = iptcTextLocation(editors))
            TagPasteboard::shared().writeSingleSwiftValue(address->formattedAddress());
    });
    addAction("syncEXIFGPSStamp:", [](Window& window, QObject*) {
        auto editors = window.metadataFileList()->selectedEditors();
        if (!window.canImportLocation() || editors.empty())
            return;
        auto picker = makeSyncDateTimePicker();
        window.presentSheet(picker, [picker, editors = std::move(editors)](Window&, int response) {
            const auto& chosen = picker->selectedTagItem();
            if (response != 1 || !chosen)
                return;
            UserDefaultsKeys::syncDateTimeChosenName().write(chosen->name);
            TaskManager::shared().addTask(
                std::make_shared<EditionTask>(editors, [source = *chosen](const std::shared_ptr<TagEditor>& editor) {
                    syncGPSStamp(*editor, source);
                }));
        });
    });
}
