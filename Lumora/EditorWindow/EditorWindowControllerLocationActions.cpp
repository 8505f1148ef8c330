/*
 * Tables tie selectors to coordinate formats and to the reading and setting functions of a stream,
 * and setupLocationActions turns those tables and the groups of LocationActionTable into
 * registered actions. Commands on the selection check it, then edit its editors directly or
 * through EditionTask. Imports go through chooseLocationSource, which reads the chosen file on the
 * window's own queue and returns to the main queue when there is a refusal to explain. Positions
 * beyond the globe are turned away before an edit is made, both for pastes and for imports.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETCoordinateReader.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagStorages/PositionTags.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateRange.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/LocationActionTable.hpp"
#include "Lumora/EditorWindow/PanelFileTypes.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"

#include <QMainWindow>

#include <algorithm>
#include <map>

// The location actions on groups of location tags and on GPS coordinates: copies to the pasteboard, pastes from
// it, restores, clears, and the imports of another file's location or coordinate. Every change is an edit of the
// selected files' editors, reaching the files with a later save.

namespace {

using Editors = std::vector<std::shared_ptr<TagEditor>>;
using Window = EditorWindowController;

// From this many selected files on, sampledSelectionTest answers true without looking: 99 files
// are tested, 100 are not.
constexpr std::size_t sampledSelectionLimit = 100;

using CoordinateFormat = std::string (*)(const Coordinate&);

// Reads the preference at each copy, so a changed format applies from the next copy on. The other
// four formats ignore the preference.
std::string userFormat(const Coordinate& coordinate) {
    return format(UserDefaultsKeys::generalUserChoiceGPSFormat().read(), coordinate);
}
std::string ddddddFormat(const Coordinate& coordinate) {
    return CoordinateWriter().DDddddd(coordinate);
}
std::string preDDMMmmmFormat(const Coordinate& coordinate) {
    return CoordinateWriter().preDDMMmmm(coordinate);
}
std::string postDDMMSSsFormat(const Coordinate& coordinate) {
    return CoordinateWriter().postDDMMSSs(coordinate);
}
std::string iso6709Format(const Coordinate& coordinate) {
    return CoordinateWriter().iso6709(coordinate);
}

// The functions share one signature, so a new copy format needs a function and a row here;
// setupLocationActions registers whatever the table holds.
const std::map<Selector, CoordinateFormat>& coordinateCopies() {
    static const std::map<Selector, CoordinateFormat> copies{
        {"copyCoordinates:", &userFormat},
        {"copyCoordinatesDDddddd:", &ddddddFormat},
        {"copyCoordinatesPreDDMMmmm:", &preDDMMmmmFormat},
        {"copyCoordinatesPostDDMMSSs:", &postDDMMSSsFormat},
        {"copyCoordinatesISO6709:", &iso6709Format},
    };
    return copies;
}

using CoordinateSetter = void (*)(const TagEditorList&, const TypedTagValue<Coordinate>&);

// A stream's coordinate: its reading, and its setter.
struct StreamCoordinate {
    // Plain function pointers, so lambdas can copy one of them and carry it to another queue
    // without owning anything.
    std::optional<Coordinate> (*read)(const TagEditorList&);
    CoordinateSetter set;
};

// One pair per stream serves its copy, paste and import, which keeps the three acting on the same
// coordinate. The copies use `read`; the pastes and imports use `set`.
const StreamCoordinate exifCoordinate{&exifGPSCoordinate, &setExifGPSCoordinate};
const StreamCoordinate xmpCoordinate{&xmpGPSCoordinate, &setXmpGPSCoordinate};
const StreamCoordinate quicktimeCoordinate{&quicktimeGPSCoordinate, &setQuicktimeGPSCoordinate};

const std::map<Selector, StreamCoordinate>& streamCoordinateCopies() {
    static const std::map<Selector, StreamCoordinate> copies{{"copyEXIFGPSCoordinate:", exifCoordinate},
                                                             {"copyXMPCoordinate:", xmpCoordinate},
                                                             {"copyQuicktimeCoordinate:", quicktimeCoordinate}};
    return copies;
}

const std::map<Selector, StreamCoordinate>& streamCoordinatePastes() {
    static const std::map<Selector, StreamCoordinate> pastes{{"pasteEXIFGPSCoordinate:", exifCoordinate},
                                                             {"pasteXMPCoordinate:", xmpCoordinate},
                                                             {"pasteQuicktimeCoordinate:", quicktimeCoordinate}};
    return pastes;
}

const std::map<Selector, StreamCoordinate>& streamCoordinateImports() {
    static const std::map<Selector, StreamCoordinate> imports{{"importEXIFGPSCoordinate:", exifCoordinate},
                                                              {"importXMPCoordinate:", xmpCoordinate},
                                                              {"importQuicktimeCoordinate:", quicktimeCoordinate}};
    return imports;
}

// Why a location import took nothing from its file: it cannot be read, or holds no location; or it places the
// picture beyond the globe, at the point named.
struct Untaken {
    // None stands for both an unreadable file and one without a location, which get the same
    // alert. When set, it is the text that the out-of-range alert shows.
    std::optional<std::string> pointBeyondTheGlobe;
};

using Unreadable = std::function<void(const std::filesystem::path&, const Untaken&)>;
using LocationRead = std::function<std::optional<Untaken>(const std::filesystem::path&, const Editors&)>;

// The open panel of the location imports: one file of a type the window opens. `read` gets the chosen file and
// the editors selected when the panel opened, on the window's read queue; when it takes nothing, `unreadable` gets
// the file and why on the main queue.
void chooseLocationSource(Window& window, LocationRead read, Unreadable unreadable) {
    // Taken before the panel opens, so the import goes to the files selected at that moment even
    // if the selection changes while the panel is up or the file is being read.
    auto editors = window.metadataFileList()->selectedEditors();
    QMainWindow* shown = window.mainWindow();
    if (!window.canImportLocation() || !shown || editors.empty())
        return;
    auto panel = FilePanel::openPanel();
    panel->canChooseFiles = true;
    panel->canChooseDirectories = false;
    panel->allowsMultipleSelection = false;
    panel->allowedFileTypes = panelFileTypes(ImportTagEditorsTask::supportedTypes());
    panel->directoryURL = window.selectedItemsFolder();
    platform::OperationQueue* queue = &window.locationReadQueue();
    panel->beginSheetModal(shown, [panel, queue, editors = std::move(editors), read = std::move(read),
                                   unreadable = std::move(unreadable)](int response) {
        const auto url = panel->url();
        if (response != 1 || !url)
            return;
        // Reading starts an external tool and may take a while, so it runs as an operation and the
        // panel's callback returns at once. The captures are copies because the operation outlives
        // that callback.
        queue->addOperation([url = *url, editors, read, unreadable] {
            // A value coming back means refusal. On success `read` has queued the edit itself and
            // returns none, so there is nothing to report. The alert must be shown from the main
            // queue, hence the hop.
            if (auto untaken = read(url, editors))
                platform::MainQueue::async(
                    [url, unreadable, untaken = std::move(*untaken)] { unreadable(url, untaken); });
        });
    });
}

// The location tags of the file, or none when the tool cannot read it.
std::optional<TagStorage> readLocationStorage(const std::filesystem::path& url) {
    // There is a single source, so the first storage found below is the chosen file's.
    ETTagStorageReader::Settings settings({TagStorageSource(url, nullptr, std::nullopt)});
    settings.setupDefaultBannedValues();
    settings.enableRawValues = true;
    settings.enableShortTags = true;
    settings.disableComposite = true;
    settings.ignoreMinorErrors = true;
    // A failure of the tool becomes none here, since an exception must not escape into the queue's
    // operation; the caller treats it like a file without location tags.
    try {
        ETTagStorageReader reader(std::move(settings));
        auto storages = reader.readStorages();
        if (storages.empty())
            return std::nullopt;
        return std::move(storages.begin()->second);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Of the values, the first point of a position beyond the globe ("EXIF:GPSLatitude 95"), if any.
std::optional<std::string> pointBeyondTheGlobe(const std::map<TagName, std::string>& values) {
    // The lookup with `at` relies on the returned names being keys of `values`. A name that yields
    // no text is passed over in favour of the next.
    for (const auto& name : PositionTags::positionsBeyondTheGlobe(values))
        if (auto point = PositionTags::beyondTheGlobe(name, values.at(name)))
            return point;
    return std::nullopt;
}

// The point beyond the globe of the pasteboard's values of the tags, if any.
std::optional<std::string> pastedPointBeyondTheGlobe(const std::vector<TagName>& names) {
    // Values of tags outside `names` are ignored, as they would not be pasted by this group. If a
    // name occurs twice on the pasteboard, the later value is the one tested.
    std::map<TagName, std::string> values;
    for (const auto& pair : TagPasteboard::shared().readMultipleValues())
        if (std::find(names.begin(), names.end(), pair.name) != names.end())
            values.insert_or_assign(pair.name, pair.value);
    return pointBeyondTheGlobe(values);
}

// Takes the place the file's location tags give (as a paste of the location does); a file that cannot be read,
// holds no place or places the picture beyond the globe changes nothing (taking it would undo the selection's
// unsaved location edits).
std::optional<Untaken> importLocationTags(const std::filesystem::path& url, const Editors& editors) {
    const auto storage = readLocationStorage(url);
    // The first group of the table is also the one that canPasteLocation, canRestoreLocation and
    // canClearLocation ask about, so its position in the table matters.
    auto names = LocationActionTable::groups().front().pastedNames();
    std::map<TagName, std::string> values;
    for (const auto& name : names)
        if (const auto value = storage ? storage->currentValue(name) : std::nullopt)
            values.emplace(name, *value);
    // One exit for two cases: with no storage the loop finds no value, just as with a readable
    // file that has no location tags. Past this point `storage` is certain to be set, which the
    // dereference below needs.
    if (values.empty())
        return Untaken{};
    if (auto point = pointBeyondTheGlobe(values))
        return Untaken{std::move(point)};
    // The checks above are finished before the edit is queued, so a refused file leaves the
    // editors untouched. The task owns its copies of the editors and the storage.
    EditionTask::queue([editors, storage = *storage, names = std::move(names)] {
        for (const auto& name : names) {
            const auto value = storage.currentValue(name);
            // Names the file lacks are restored and not skipped, so that no unsaved edit of the
            // old place is left beside the new one. If the file has a latitude but no altitude,
            // the latitude is set and the altitude goes back to its restored value.
            setValue(editors, value ? value : TagValueRestore(), name);
        }
    });
    return std::nullopt;
}

// Keeps the contract of importLocationTags: none means that an edit was queued, a value says why
// nothing was. `set` decides which stream receives the coordinate.
std::optional<Untaken> importCoordinate(const std::filesystem::path& url, const Editors& editors,
                                        CoordinateSetter set) {
    ETCoordinateReader reader;
    reader.ignoreMinorErrors = true;
    reader.storageSources = {TagStorageSource(url, nullptr, std::nullopt)};
    std::optional<Coordinate> coordinate;
    try {
        // Of the coordinates read, the first is used. An empty result leaves `coordinate` unset
        // and ends in the same refusal as a read that throws.
        const auto coordinates = reader.read();
        if (!coordinates.empty())
            coordinate = coordinates.front();
    } catch (const std::exception&) {
        return Untaken{};
    }
    if (!coordinate)
        return Untaken{};
    if (!isOnTheGlobe(*coordinate))
        return Untaken{coordinate->description()};
    EditionTask::queue(
        [editors, set, coordinate = *coordinate] { set(editors, TypedTagValue<Coordinate>::value(coordinate)); });
    return std::nullopt;
}

} // namespace

// Made on first use and then kept by the window, so its later location imports share one queue.
platform::OperationQueue& EditorWindowController::locationReadQueue() {
    if (!locationReadQueue_)
        locationReadQueue_ = std::make_unique<platform::OperationQueue>(1, "LocationReadQueue");
    return *locationReadQueue_;
}

// Predicates.

bool EditorWindowController::canImportLocation() const {
    // The base condition of location edits. The import panel, the stream pastes, and restore and
    // clear ask it again when they run, besides any validation of the menu.
    return sectionSupportsMetadataEditing(effectiveSection_) && !metadataFileList_->isFileSelectionEmpty();
}

bool EditorWindowController::canSearchLocation() const {
    return canImportLocation();
}

bool EditorWindowController::canPasteLocation() const {
    return LocationActionTable::canPasteGroup(*this, LocationActionTable::groups().front());
}

bool EditorWindowController::canRestoreLocation() const {
    return LocationActionTable::canRestoreGroup(*this, LocationActionTable::groups().front());
}

bool EditorWindowController::canClearLocation() const {
    return LocationActionTable::canClearGroup(*this, LocationActionTable::groups().front());
}

bool EditorWindowController::canPasteCoordinate() const {
    // Asks whether the pasteboard holds a coordinate, not whether it lies on the globe; the paste
    // actions make that second test and explain a refusal to the user.
    return canImportLocation() && TagPasteboard::shared().readGPSCoordinate().has_value();
}

// Keeps checks on large selections cheap. With no files the answer is false, with 1 to 99 `test`
// decides, and with 250, say, the answer is true without fetching the editors. So true does not
// prove that the test holds, and an action that relies on it must cope with finding nothing.
bool EditorWindowController::sampledSelectionTest(const std::function<bool(const Editors&)>& test) const {
    const std::size_t count = metadataFileList_->selection().size();
    if (count == 0)
        return false;
    if (count >= sampledSelectionLimit)
        return true;
    return test(metadataFileList_->selectedEditors());
}

// Validation.

std::optional<bool> EditorWindowController::validateLocationAction(ValidatedItem& item) const {
    // The rules live in LocationActionTable; a selector without a rule there gets none, meaning
    // that this family has no say on it.
    if (const auto* rule = LocationActionTable::shared().rule(item.action))
        return (*rule)(*this);
    return std::nullopt;
}

// Actions.

void EditorWindowController::setupLocationActions() {
    addFamily(ActionFamily::locations,
              [](Window& window, ValidatedItem& item) { return window.validateLocationAction(item); });
    // The alerts that say why a location command changed nothing.
    const auto unchanged = [](Window& window, const std::string& message, const std::string& informative) {
        window.showWindowAlert(Alert::Style::informational, message, informative, TL("AlertDefaultOKButton"));
    };
    // Makes the refusal handler for one window. It holds the window weakly because the read may
    // end after the window has closed, in which case no alert is shown.
    const auto unreadable = [unchanged](Window& window) -> Unreadable {
        return [unchanged, weak = std::weak_ptr<Window>(window.self())](const std::filesystem::path& url,
                                                                        const Untaken& untaken) {
            const auto shown = weak.lock();
            if (!shown)
                return;
            // A position such as latitude 95 was read but cannot be used, so the alert names that
            // point; otherwise the alert speaks of the file alone.
            if (untaken.pointBeyondTheGlobe)
                unchanged(*shown, TL("CoordinateOutOfRangeMessageText"),
                          TL("ImportLocationOutOfRangeInformativeText", url.filename().string(),
                             *untaken.pointBeyondTheGlobe));
            else
                unchanged(*shown, TL("ImportLocationUnreadableMessageText"),
                          TL("ImportLocationUnreadableInformativeText", url.filename().string()));
        };
    };
    // The pasteboard's coordinate when it lies on the globe; else none, once the user is told why.
    const auto pastedCoordinate = [unchanged](Window& window) -> std::optional<Coordinate> {
        // The text is fetched beside the coordinate so that the alerts can quote what the
        // pasteboard holds; it falls back to an empty string when there is none.
        const auto text = TagPasteboard::shared().readStringValueFromPasteboard().value_or("");
        const auto coordinate = TagPasteboard::shared().readGPSCoordinate();
        if (!coordinate)
            unchanged(window, TL("PasteCoordinateNoneMessageText"), TL("PasteCoordinateNoneInformativeText", text));
        else if (!isOnTheGlobe(*coordinate))
            unchanged(window, TL("CoordinateOutOfRangeMessageText"), TL("CoordinateOutOfRangeInformativeText", text));
        else
            return coordinate;
        return std::nullopt;
    };

    // The paste, restore and clear actions keep a reference to their group, so the groups must
    // stay in place for as long as those actions can run.
    for (const auto& group : LocationActionTable::groups()) {
        const auto names = group.names;
        addAction(group.copy, [names, stamp = group.copyNeedsStamp](Window& window, QObject*) {
            auto editors = window.metadataFileList()->selectedEditors();
            if (editors.empty())
                return;
            // The stamp test goes through sampledSelectionTest, so in a selection of 100 files or
            // more the copy goes ahead without it.
            if (stamp && !window.sampledSelectionTest([](const Editors& all) { return exifGPSStamp(all).has_value(); }))
                return;
            // `names` is called inside the task, so the list is worked out when the copy runs,
            // whereas the names to restore or clear are fixed once during setup.
            EditionTask::queue([editors = std::move(editors), names] { copyTags(editors, names()); });
        });
        addAction(group.paste, [&group, unchanged](Window& window, QObject*) {
            if (!LocationActionTable::canPasteGroup(window, group))
                return;
            // The same list serves the check and the paste. One point off the globe refuses the
            // whole paste, so the other tags of the group are not pasted either.
            const auto pasted = group.pastedNames();
            if (const auto point = pastedPointBeyondTheGlobe(pasted)) {
                unchanged(window, TL("CoordinateOutOfRangeMessageText"),
                          TL("PasteLocationOutOfRangeInformativeText", *point));
                return;
            }
            ::pasteTags(window.metadataFileList()->selectedEditors(), pasted);
        });
        // Builds the restore and the clear action from one body, since they differ in the
        // predicate asked and in the marker written to the tags. The flag is copied into the
        // action, because this call ends long before the action runs.
        const auto restoreOrClear = [&group, names = group.restoredNames()](bool restore) {
            return [&group, names, restore](Window& window, QObject*) {
                auto editors = window.metadataFileList()->selectedEditors();
                if (!window.canImportLocation() || editors.empty())
                    return;
                if (restore ? !LocationActionTable::canRestoreGroup(window, group)
                            : !LocationActionTable::canClearGroup(window, group))
                    return;
                EditionTask::queue([editors = std::move(editors), names, restore] {
                    setValue(editors, restore ? TagValueRestore() : TagValueClear(), names);
                });
            };
        };
        addAction(group.restore, restoreOrClear(true));
        addAction(group.clear, restoreOrClear(false));
    }
    addAction("cutLocationTags:", [](Window& window, QObject* sender) {
        // The copy has to come first: after the clear there would be no location left to copy.
        // Both go by selector through the responder, as if the two commands were chosen one after
        // the other.
        window.responder()->perform("copyLocationTags:", sender);
        window.responder()->perform("clearLocation:", sender);
    });
    addAction("importLocation:", [unreadable](Window& window, QObject*) {
        chooseLocationSource(window, &importLocationTags, unreadable(window));
    });

    // These put formatted text on the pasteboard, while the stream copies below write the
    // coordinate itself. The function pointer is copied into the action, independent of the loop.
    for (const auto& [selector, write] : coordinateCopies())
        addAction(selector, [write = write](Window& window, QObject*) {
            const auto editors = window.metadataFileList()->selectedEditors();
            if (editors.empty())
                return;
            // Without a coordinate in the selection the pasteboard keeps what it had.
            if (const auto coordinate = gpsCoordinate(editors))
                TagPasteboard::shared().writeSingleSwiftValue(write(*coordinate));
        });
    for (const auto& [selector, stream] : streamCoordinateCopies())
        addAction(selector, [read = stream.read](Window& window, QObject*) {
            const auto editors = window.metadataFileList()->selectedEditors();
            if (editors.empty())
                return;
            if (const auto coordinate = read(editors))
                TagPasteboard::shared().writeGPSCoordinate(*coordinate);
        });
    // The selection is checked before pastedCoordinate, which may show an alert; with nothing
    // selected the action ends without one.
    addAction("pasteCoordinates:", [pastedCoordinate](Window& window, QObject*) {
        auto editors = window.metadataFileList()->selectedEditors();
        if (editors.empty())
            return;
        const auto coordinate = pastedCoordinate(window);
        if (!coordinate)
            return;
        EditionTask::queue([editors = std::move(editors), coordinate = *coordinate] {
            setGPSCoordinate(editors, TypedTagValue<Coordinate>::value(coordinate));
        });
    });
    // As above, the conditions on the window come before the pasteboard is read, so no alert
    // appears when the paste could not happen anyway. Then `set` writes to the one stream of the
    // selector.
    for (const auto& [selector, stream] : streamCoordinatePastes())
        addAction(selector, [set = stream.set, pastedCoordinate](Window& window, QObject*) {
            const auto editors = window.metadataFileList()->selectedEditors();
            if (!window.canImportLocation() || editors.empty())
                return;
            if (const auto coordinate = pastedCoordinate(window))
                set(editors, TypedTagValue<Coordinate>::value(*coordinate));
        });
    // The setter is bound into a function of the shape chooseLocationSource expects, so these
    // imports share its panel, read queue and alerts with importLocation:.
    for (const auto& [selector, stream] : streamCoordinateImports())
        addAction(selector, [set = stream.set, unreadable](Window& window, QObject*) {
            chooseLocationSource(
                window,
                [set](const std::filesystem::path& url, const Editors& editors) {
                    return importCoordinate(url, editors, set);
                },
                unreadable(window));
        });
    setupLocationLookupActions();
    setupGeotagActions();
}
