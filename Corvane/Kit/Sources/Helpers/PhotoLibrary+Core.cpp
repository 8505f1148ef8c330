/*
 * Handles access to the photo library and the replacement of its items by edited copies. An
 * operation first calls the preparation, which records place and capture date from the unedited
 * tags and lays out the copies. After the copies are written, the update adds each as a new
 * version, compares the tags with the recorded values to decide which metadata wins, then points
 * the editors at the new items and deletes the old ones. The recorded values are keyed by editor
 * address, so both steps need the same editor objects, alive throughout.
 */
#include "Corvane/Kit/Sources/Helpers/PhotoLibrary+Core.hpp"

#include "Corvane/Kit/Sources/Helpers/PhotoAsset+Core.hpp"
#include "Corvane/Kit/Sources/Helpers/PhotoAssetChangeRequest+Core.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Platform/FileCopy.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <future>
#include <map>
#include <string>
#include <system_error>

namespace {

using platform::PhotoAuthorizationStatus;

// Uses the overload with an error code, so a missing file or a folder that still has content is
// passed over instead of throwing. The destructor of TemporaryCopies depends on that.
void removeQuietly(const std::filesystem::path& url) {
    std::error_code error;
    std::filesystem::remove(url, error);
}

/// Removes a temporary copy and the folder of its own that keeps its name.
void removeCopy(const std::filesystem::path& url) {
    removeQuietly(url);
    // Only a folder with this name prefix is removed, and since remove does not recurse, one that
    // still holds other files stays.
    if (url.parent_path().filename().string().starts_with("storage-"))
        removeQuietly(url.parent_path());
}

/// The capture moment of the editor's tags, on the offset the file records for it; none without one (the file's
/// own dates tell when it was copied).
std::optional<platform::Date> captureDate(const TagEditor& editor) {
    // The original date has priority; the create date is read only when the first gives no moment.
    if (auto date = dateMoment(editor, TagItems::itemEXIFDateTimeOriginal()))
        return date;
    return dateMoment(editor, TagItems::itemEXIFCreateDate());
}

// The EXIF place has priority over the QuickTime one. Both the recorded and the later value come
// from this function, so a change of the order affects both sides of the comparison alike.
std::optional<GPSLocation> editorLocation(const TagEditor& editor) {
    if (auto location = exifGPSLocation(editor))
        return location;
    return quicktimeGPSLocation(editor);
}

/// An editor of the tags as the editor's file holds them, its edits left out.
std::shared_ptr<TagEditor> originalEditor(const TagEditor& editor) {
    const TagStorage storage = editor.storage();
    // Starts from the same source with no values and fills in only the original ones, so pending
    // edits in the editor's storage do not reach the new editor.
    TagStorage original(storage.source());
    for (const auto& [name, text] : storage.originalValues())
        original.fillOriginalValue(name, text);
    return ETTagEditor::make(std::move(original));
}

/// Removes the temporary copies when the replacement ends, also by an error.
class TemporaryCopies {
public:
    explicit TemporaryCopies(const std::vector<std::shared_ptr<TagEditor>>& editors) {
        // The locations are read once here, so the destructor removes these paths even after an
        // editor has been switched to another source.
        for (const auto& editor : editors)
            urls_.push_back(editor->temporaryURL());
    }
    ~TemporaryCopies() {
        for (const auto& url : urls_)
            removeCopy(url);
    }
    // A second object with the same paths would remove the files while the first still needs them.
    TemporaryCopies(const TemporaryCopies&) = delete;
    TemporaryCopies& operator=(const TemporaryCopies&) = delete;

private:
    std::vector<std::filesystem::path> urls_;
};

} // namespace

PhotoAuthorizationStatus askAutorizationIfNeeded(platform::PhotoLibrary& library, platform::PhotoAccessLevel level) {
    const auto status = library.authorizationStatus(level);
    if (status != PhotoAuthorizationStatus::notDetermined)
        return status;
    // The handler shares ownership of the promise, so the promise exists for as long as either
    // side needs it. The wait below has no time limit.
    auto answer = std::make_shared<std::promise<PhotoAuthorizationStatus>>();
    auto answered = answer->get_future();
    library.requestAuthorization(level, [answer](PhotoAuthorizationStatus given) { answer->set_value(given); });
    return answered.get();
}

bool mayAccessPhotoLibrary(platform::PhotoLibrary& library, platform::PhotoAccessLevel level) {
    const auto status = library.authorizationStatus(level);
    if (status == PhotoAuthorizationStatus::notDetermined)
        library.requestAuthorization(level, {});
    // Judges the status read before the request, so a run that has just asked the user gives false
    // even if the answer comes quickly.
    return status != PhotoAuthorizationStatus::notDetermined && status != PhotoAuthorizationStatus::denied;
}

PreparedPhotoAssets prepareAssetsForUpdate(platform::PhotoLibrary&,
                                           const std::vector<std::shared_ptr<TagEditor>>& editors) {
    PreparedPhotoAssets prepared;
    for (const auto& editor : editors) {
        if (!editor->isAsset())
            continue;
        // The editor may already hold edits here. Recording its current tags instead would make
        // the later comparison find no difference, and the edited place and date would be lost to
        // the item's own.
        const auto original = originalEditor(*editor);
        prepared.locations.insert_or_assign(editor.get(), editorLocation(*original));
        prepared.captureDates.insert_or_assign(editor.get(), captureDate(*original));
        const auto copy = editor->temporaryURL();
        // Whatever is left at the location goes first, because copy_options::none does not ask for
        // an existing target to be overwritten.
        removeQuietly(copy);
        std::error_code error;
        std::filesystem::create_directories(copy.parent_path(), error);
        platform::copyFileKeepingModificationTime(editor->source().url(), copy, std::filesystem::copy_options::none,
                                                  error);
    }
    return prepared;
}

UnreplacedAssets updateAndReplaceAssets(platform::PhotoLibrary& library,
                                        const std::vector<std::shared_ptr<TagEditor>>& editors,
                                        const PreparedPhotoAssets& prepared,
                                        const std::unordered_set<const TagEditor*>& unwritten) {
    std::vector<std::shared_ptr<TagEditor>> kept;
    for (const auto& editor : editors)
        if (editor->isAsset())
            kept.push_back(editor);
    if (kept.empty())
        return {};
    // Declared before the early return and the library calls, so each way out removes the copies,
    // those of unwritten editors included.
    const TemporaryCopies copies(kept);

    struct Replaced {
        std::shared_ptr<TagEditor> editor;
        std::shared_ptr<const platform::PhotoAsset> original;
    };
    std::vector<Replaced> written;
    for (const auto& editor : kept)
        if (!unwritten.contains(editor.get()))
            if (auto asset = editor->source().asset())
                written.push_back({editor, std::move(asset)});
    if (written.empty())
        return {};

    // The items as they are now: flags set while an editor was open count.
    std::vector<std::string> originals;
    for (const auto& item : written)
        originals.push_back(item.original->localIdentifier);
    const auto currentAssets = fetchAssets(library, originals);

    UnreplacedAssets unreplaced;
    std::map<std::string, std::string> replacements;
    for (const auto& item : written) {
        try {
            // The vector holds a single item, which gives each item its own change. An exception
            // then affects this item only and the loop goes on with the next.
            performChangesAndWait(
                library, std::vector{item}, [&](platform::PhotoLibraryChange& change, const Replaced& replaced) {
                    auto* request =
                        creationRequestForAssetFromURL(change, replaced.editor->temporaryURL(), replaced.original);
                    const auto placeholder = request ? request->placeholderLocalIdentifier() : std::nullopt;
                    if (!request || !placeholder) {
                        replacements.erase(replaced.original->localIdentifier);
                        return;
                    }
                    const auto found = currentAssets.find(replaced.original->localIdentifier);
                    // Falls back to the item the editor was opened with when the library no longer
                    // finds the identifier.
                    const auto& current = found == currentAssets.end() ? *replaced.original : *found->second;
                    // The item keeps its own date unless the operation changed the capture date of its tags.
                    const auto date = captureDate(*replaced.editor);
                    const auto dated = prepared.captureDates.find(replaced.editor.get());
                    // An editor with no recorded entry counts as changed. If the tags said 10:00
                    // before and say 12:00 now, the item gets 12:00; if they still say 10:00, or
                    // the date was removed, it keeps the library's creation date.
                    const bool redated = dated == prepared.captureDates.end() || date != dated->second;
                    request->setCreationDate(redated && date ? date : current.creationDate);
                    const auto place = editorLocation(*replaced.editor);
                    const auto before = prepared.locations.find(replaced.editor.get());
                    // Unlike the date, a place that was removed from the tags is also cleared on
                    // the item. An unchanged place gives way to the library's location, and fills
                    // in only where the library has none.
                    const bool moved = before == prepared.locations.end() || place != before->second;
                    if (!moved && current.location)
                        request->setLocation(current.location);
                    else
                        request->setLocation(place ? std::optional(place->geoLocation()) : std::nullopt);
                    request->setFavorite(current.isFavorite);
                    request->setHidden(current.isHidden);
                    replacements.insert_or_assign(replaced.original->localIdentifier, *placeholder);
                });
        } catch (const std::exception&) {
            // The block may have recorded a placeholder before the change failed as a whole. Left
            // in the map, it would be looked up below as if the new version existed.
            replacements.erase(item.original->localIdentifier);
            unreplaced.emplace_back(item.editor, std::current_exception());
        }
    }

    std::vector<std::string> identifiers;
    for (const auto& [original, created] : replacements)
        identifiers.push_back(created);
    // Placeholder identifiers are resolved only after the changes are done, when the new items can
    // be fetched with their files.
    const auto createdAssets = fetchAssets(library, identifiers);
    std::vector<std::shared_ptr<const platform::PhotoAsset>> fetched;
    for (const auto& [identifier, asset] : createdAssets)
        fetched.push_back(asset);
    const auto files = urls(library, fetched);

    std::vector<std::shared_ptr<const platform::PhotoAsset>> replacedAssets;
    for (const auto& item : written) {
        const auto replacement = replacements.find(item.original->localIdentifier);
        if (replacement == replacements.end())
            continue;
        const auto asset = createdAssets.find(replacement->second);
        const auto file = files.find(replacement->second);
        // Without both the new item and its file the editor is not switched, and the old item is
        // not queued for deletion.
        if (asset == createdAssets.end() || file == files.end())
            continue;
        // The editors are switched before the deletion, so they already refer to the new items if
        // that last change throws.
        item.editor->updateSource(TagStorageSource(file->second, asset->second, std::nullopt));
        // A new version that took the old one's place left nothing to delete.
        if (replacement->second != item.original->localIdentifier)
            replacedAssets.push_back(item.original);
    }
    if (!replacedAssets.empty())
        library.performChangesAndWait(
            [&](platform::PhotoLibraryChange& change) { change.deleteAssets(replacedAssets); });
    return unreplaced;
}
