#include "Corvane/Kit/Sources/Helpers/PhotoLibrary+Core.hpp"

#include "Corvane/Kit/Sources/Helpers/PhotoAsset+Core.hpp"
#include "Corvane/Kit/Sources/Helpers/PhotoAssetChangeRequest+Core.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"

#include <future>
#include <map>
#include <string>
#include <system_error>

namespace {

using platform::PhotoAuthorizationStatus;

void removeQuietly(const std::filesystem::path& url) {
    std::error_code error;
    std::filesystem::remove(url, error);
}

/// Removes a temporary copy and the folder of its own that keeps its name.
void removeCopy(const std::filesystem::path& url) {
    removeQuietly(url);
    if (url.parent_path().filename().string().starts_with("storage-"))
        removeQuietly(url.parent_path());
}

/// The date the new item of an edited one is created with.
std::optional<platform::Date> creationDate(const TagEditor& editor) {
    if (auto date = exifDateTimeOriginal(editor))
        return date;
    if (auto date = exifCreateDate(editor))
        return date;
    return fileFileCreateDate(editor);
}

std::optional<platform::GeoLocation> editorLocation(const TagEditor& editor) {
    if (const auto location = exifGPSLocation(editor))
        return location->geoLocation();
    if (const auto location = quicktimeGPSLocation(editor))
        return location->geoLocation();
    return std::nullopt;
}

/// Removes the temporary copies when the replacement ends, also by an error.
class TemporaryCopies {
public:
    explicit TemporaryCopies(const std::vector<std::shared_ptr<TagEditor>>& editors) {
        for (const auto& editor : editors)
            urls_.push_back(editor->temporaryURL());
    }
    ~TemporaryCopies() {
        for (const auto& url : urls_)
            removeCopy(url);
    }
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
    auto answer = std::make_shared<std::promise<PhotoAuthorizationStatus>>();
    auto answered = answer->get_future();
    library.requestAuthorization(level, [answer](PhotoAuthorizationStatus given) { answer->set_value(given); });
    return answered.get();
}

bool mayAccessPhotoLibrary(platform::PhotoLibrary& library, platform::PhotoAccessLevel level) {
    const auto status = library.authorizationStatus(level);
    if (status == PhotoAuthorizationStatus::notDetermined)
        library.requestAuthorization(level, {});
    return status != PhotoAuthorizationStatus::notDetermined && status != PhotoAuthorizationStatus::denied;
}

void prepareAssetsForUpdate(platform::PhotoLibrary&, const std::vector<std::shared_ptr<TagEditor>>& editors) {
    for (const auto& editor : editors) {
        if (!editor->isAsset())
            continue;
        const auto copy = editor->temporaryURL();
        removeQuietly(copy);
        std::error_code error;
        std::filesystem::create_directories(copy.parent_path(), error);
        std::filesystem::copy_file(editor->source().url(), copy, error);
    }
}

void updateAndReplaceAssets(platform::PhotoLibrary& library, const std::vector<std::shared_ptr<TagEditor>>& editors,
                            const std::unordered_set<const TagEditor*>& unwritten) {
    std::vector<std::shared_ptr<TagEditor>> kept;
    for (const auto& editor : editors)
        if (editor->isAsset())
            kept.push_back(editor);
    if (kept.empty())
        return;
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
        return;

    std::map<std::string, std::string> replacements;
    performChangesAndWait(library, written, [&](platform::PhotoLibraryChange& change, const Replaced& item) {
        auto* request = creationRequestForAssetFromURL(change, item.editor->temporaryURL(), item.original);
        const auto placeholder = request ? request->placeholderLocalIdentifier() : std::nullopt;
        if (!request || !placeholder) {
            replacements.erase(item.original->localIdentifier);
            return;
        }
        request->setCreationDate(creationDate(*item.editor));
        request->setLocation(editorLocation(*item.editor));
        request->setFavorite(item.original->isFavorite);
        request->setHidden(item.original->isHidden);
        replacements.insert_or_assign(item.original->localIdentifier, *placeholder);
    });

    std::vector<std::string> identifiers;
    for (const auto& [original, created] : replacements)
        identifiers.push_back(created);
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
        if (asset == createdAssets.end() || file == files.end())
            continue;
        item.editor->updateSource(TagStorageSource(file->second, asset->second, std::nullopt));
        // A new version that took the old one's place left nothing to delete.
        if (replacement->second != item.original->localIdentifier)
            replacedAssets.push_back(item.original);
    }
    if (replacedAssets.empty())
        return;
    library.performChangesAndWait([&](platform::PhotoLibraryChange& change) { change.deleteAssets(replacedAssets); });
}
