/*
 * Reads the sources of the settings and makes a tag editor from each storage that comes back.
 * `internProcess` clears what stopped saves left, picks one engine, waits for the subprocess queue
 * and then refreshes the editors it was given. Both engines have `sourcesToImport` sort the
 * sources first and hand what they read to `adoptRead`, which fills the list behind
 * `importedEditors`. That list and the unsupported paths are shared state, touched only through
 * `atomic()`. Trouble with one source goes through `failable`, so the others are still imported.
 */
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagEditor/CGTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageReader.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveLeftovers.hpp"

#include <map>
#include <stdexcept>
#include <utility>

namespace {

const std::vector<MediaKind> everyKind = {MediaKind::audio, MediaKind::image, MediaKind::movie, MediaKind::sidecar,
                                          MediaKind::other};

// A path with no known type is not admitted, whatever the set holds.
bool admits(const std::unordered_set<MediaType>& types, const std::optional<MediaType>& type) {
    return type && types.contains(*type);
}

/// One error per source the reader could not read, naming the file.
std::vector<std::runtime_error> readErrors(const TagStorageReader::FileErrors& errors) {
    std::vector<std::runtime_error> result;
    for (const auto& [url, message] : errors) {
        std::string text = message;
        // Trailing line breaks go first, so that an appended path stays on the message's line:
        // "Bad data\n" for /a/b.jpg becomes "Bad data - /a/b.jpg".
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        // The whole path is looked for, so a message that gives only the file's name still gets
        // the path.
        if (text.find(url.string()) == std::string::npos)
            text += " - " + url.string();
        result.emplace_back(text);
    }
    return result;
}

} // namespace

ImportTagEditorsTask::Settings::Settings(std::vector<TagStorageSource> sources)
    : sources(std::move(sources)) {}

ImportTagEditorsTask::ImportTagEditorsTask(Settings settings)
    : settings_(std::move(settings)) {}

std::vector<std::shared_ptr<TagEditor>> ImportTagEditorsTask::importedEditors() const {
    return atomic().read([&] { return nonAtomicImportedEditors_; });
}

std::vector<std::filesystem::path> ImportTagEditorsTask::unsupportedURLs() const {
    return atomic().read([&] { return nonAtomicUnsupportedURLs_; });
}

std::unordered_set<MediaType> ImportTagEditorsTask::exifToolSupportedTypes() {
    return MediaType::types(everyKind);
}

// exiv2 reads no metadata of ours from videos and audio, and its parsers of them crash on crafted files.
std::unordered_set<MediaType> ImportTagEditorsTask::coreImageSupportedTypes() {
    return MediaType::types({MediaKind::image, MediaKind::sidecar, MediaKind::other});
}

// The union of what the enabled engines read. Core image's kinds are a part of ExifTool's, so with
// both on the result equals ExifTool's; with neither it is empty and `canImportEditor` refuses
// every path.
std::unordered_set<MediaType> ImportTagEditorsTask::supportedTypes() {
    const EngineOption option = KitSettings::shared().engineOption();
    std::unordered_set<MediaType> types;
    if (option.contains(EngineOption::exifTool()))
        types.merge(exifToolSupportedTypes());
    if (option.contains(EngineOption::coreImage()))
        types.merge(coreImageSupportedTypes());
    return types;
}

bool ImportTagEditorsTask::canImportEditor(const std::filesystem::path& url) {
    return admits(supportedTypes(), MediaType::type(MediaType::pathExtension(url)));
}

// Runs a second import over the editors' own sources, with the editors as `sourceEditors`, and
// returns that run's errors. Folder editors are passed over; if nothing else is given, no task is
// started and there are no errors.
std::vector<std::exception_ptr>
ImportTagEditorsTask::reloadFileEditors(const std::vector<std::shared_ptr<TagEditor>>& editors,
                                        std::optional<bool> ignoreMinorErrors) {
    std::vector<std::shared_ptr<TagEditor>> files;
    std::vector<TagStorageSource> sources;
    for (const auto& editor : editors) {
        if (editor->isFolder())
            continue;
        files.push_back(editor);
        sources.push_back(editor->source());
    }
    if (files.empty())
        return {};
    Settings settings(std::move(sources));
    settings.ignoreMinorErrors = ignoreMinorErrors;
    settings.sourceEditors = std::move(files);
    // The task must be owned by a shared pointer: `importWithExiftool` reports progress through
    // `weak_from_this()`, which is empty for an object without such an owner.
    const auto reading = std::make_shared<ImportTagEditorsTask>(std::move(settings));
    reading->perform();
    return reading->errors();
}

std::string ImportTagEditorsTask::title() const {
    return TL("ImportTagEditorsTask");
}

void ImportTagEditorsTask::internProcess() {
    // Opening a folder's files takes away what a save stopped before left there.
    std::vector<std::filesystem::path> urls;
    for (const auto& source : settings_.sources)
        if (!source.isAsset())
            urls.push_back(source.url());
    // This has to come before the engines list the folders, or the leftovers could be taken for
    // files to import.
    SaveLeftovers::removeIn(SaveLeftovers::foldersOf(urls));
    // ExifTool wins when both engines are on; core image reads only when ExifTool is off.
    if (engineOption().contains(EngineOption::exifTool()))
        importWithExiftool();
    else if (engineOption().contains(EngineOption::coreImage()))
        importWithCoreImage();
    else
        throw ProcessError::engineIsNotAvailable();
    // The reloading looks up the imported editors, and that list is complete only when the queued
    // reads have ended.
    subprocessQueue().waitUntilAllOperationsAreFinished();
    reloadSourceEditors();
}

std::unordered_set<MediaType> ImportTagEditorsTask::supportedImportTypes() {
    std::unordered_set<MediaType> types = MediaType::types(everyKind);
    const auto supported = KitSettings::shared().supportedFileTypes();
    std::erase_if(types, [&](const MediaType& type) { return !supported.contains(type); });
    return types;
}

std::vector<TagStorageSource> ImportTagEditorsTask::sourcesToImport(const std::unordered_set<MediaType>& types) {
    const auto supported = KitSettings::shared().supportedFileTypes();
    const auto& allowed = settings_.allowedTypes;
    std::vector<TagStorageSource> sources;
    std::vector<std::filesystem::path> unsupported;
    for (const TagStorageSource& source : settings_.sources) {
        std::error_code error;
        // The link itself is examined, not its target, so a dangling link passes here. A status
        // that cannot be determined counts as not found, without an exception from the file
        // system.
        if (!std::filesystem::exists(std::filesystem::symlink_status(source.url(), error))) {
            failable([&] { throw ProcessError::fileIsNotFound(source.url()); });
            continue;
        }
        // Folders are told from files by the file system: "Trip.2019" may be a folder, "README" a file. A file named
        // on its own is read whatever the unfolding admits, or named.
        if (!source.isFolder()) {
            const auto type = MediaType::type(MediaType::pathExtension(source.url()));
            // The allowed types are not asked here, only for files found by unfolding. A type with
            // an empty format counts as unsupported.
            if (type && !type->format().empty() && types.contains(*type))
                sources.push_back(source);
            else
                unsupported.push_back(source.url());
            continue;
        }
        // A folder that is not unfolded is a source of its own, with no check of its type.
        if (!settings_.unfoldFolders.value_or(false)) {
            sources.push_back(source);
            continue;
        }
        for (const auto& url : listFolderFiles(source.url(), settings_.unfoldRecursively.value_or(false))) {
            const auto type = MediaType::typeOfItemAt(url);
            // Files found in a folder inherit its password. One that is supported but not allowed
            // is dropped silently: with only images allowed, a supported movie is neither read nor
            // listed as unsupported. Subfolders and items without a type are dropped silently too.
            if (admits(types, type) && (!allowed || allowed->contains(*type)))
                sources.emplace_back(url, nullptr, source.password());
            else if (type && *type != MediaType::typeFolder() && !supported.contains(*type))
                unsupported.push_back(url);
        }
    }
    if (!unsupported.empty())
        atomic().write([&] {
            nonAtomicUnsupportedURLs_.insert(nonAtomicUnsupportedURLs_.end(), unsupported.begin(), unsupported.end());
        });
    return sources;
}

void ImportTagEditorsTask::importWithExiftool() {
    const auto sources = sourcesToImport(supportedImportTypes());
    if (sources.empty())
        return;
    ETTagStorageReader::Settings readerSettings(sources);
    readerSettings.ignoreMinorErrors = settings_.ignoreMinorErrors.value_or(false);
    readerSettings.setupDefaultBannedValues();
    readerSettings.setupDefaultForStorageReading();
    // Set after the two setup calls, so that this value and the next hold whatever the defaults
    // put there.
    readerSettings.forceRawLocation = false;
    readerSettings.spreadOverProcesses = true;
    // The weak pointer keeps the handler from prolonging the task's life; once the task is gone,
    // progress is dropped.
    readerSettings.onProgressHandler = [weak = weak_from_this()](ETTagStorageReader& reader) {
        if (const auto task = weak.lock())
            task->setProgress(reader.progress());
    };
    ETTagStorageReader reader(std::move(readerSettings));
    adoptRead(reader, reader.readStorages(), [](const TagStorage& storage) { return ETTagEditor::make(storage); });
}

void ImportTagEditorsTask::importWithCoreImage() {
    const auto types = supportedImportTypes();
    const auto sources = sourcesToImport(types);
    if (sources.empty())
        return;
    // Each source adds an equal share, 0.25 for four of them. The return above keeps the divisor
    // from being zero.
    const double step = 1.0 / static_cast<double>(sources.size());
    mapSubprocess(sources, [this, types, step](const TagStorageSource& source) {
        failable([&] {
            // The item itself is asked for its type here, since `sourcesToImport` judged a file
            // named on its own by its extension alone.
            if (!admits(types, MediaType::typeOfItemAt(source.url())))
                throw ProcessError::fileIsNotSupported();
            CGTagStorageReader reader{CGTagStorageReader::Settings({source})};
            TagStorageReader::Storages storages;
            // A throwing read leaves `storages` empty, yet `adoptRead` still runs and reports the
            // file errors the reader gathered.
            failable([&] { storages = reader.readStorages(); });
            adoptRead(reader, storages, [](const TagStorage& storage) { return CGTagEditor::make(storage); });
        });
        // Outside `failable`, so a source that fails still moves the progress on.
        incrementProgress(step);
    });
}

void ImportTagEditorsTask::reloadSourceEditors() {
    if (settings_.sourceEditors.empty())
        return;
    std::map<std::filesystem::path, std::shared_ptr<TagEditor>> imported;
    // If two imported editors share a path, the first one stays.
    for (const auto& editor : importedEditors())
        imported.emplace(editor->source().url(), editor);
    // Editors are matched by exact path. One whose file gave no storage is not found and keeps its
    // present values. The map is complete before this and only searched here, as the edits run
    // concurrently.
    editConcurrently(settings_.sourceEditors, [&](TagEditor& editor) {
        const auto found = imported.find(editor.source().url());
        if (found != imported.end())
            editor.reloadValues(found->second->storage());
    });
}

// Editors are built before the lock is taken and added in one write, which keeps the lock short
// when several core image reads deliver their results. Storages are adopted even if other files of
// the same read failed.
void ImportTagEditorsTask::adoptRead(const TagStorageReader& reader, const TagStorageReader::Storages& storages,
                                     const std::function<std::shared_ptr<TagEditor>(const TagStorage&)>& makeEditor) {
    std::vector<std::shared_ptr<TagEditor>> editors;
    for (const auto& [url, storage] : storages)
        editors.push_back(makeEditor(storage));
    if (!editors.empty())
        atomic().write(
            [&] { nonAtomicImportedEditors_.insert(nonAtomicImportedEditors_.end(), editors.begin(), editors.end()); });
    // Each error gets its own `failable`, so that throwing one does not lose the rest.
    for (const auto& error : readErrors(reader.fileErrors()))
        failable([&] { throw error; });
}
