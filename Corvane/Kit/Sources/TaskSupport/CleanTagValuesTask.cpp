/*
 * Turns the chosen streams into deletion arguments, runs them over the files of all editors in one
 * tool job, then brings Photos items and editors into line with the result. The order matters: the
 * job's files are restored first, then the editors drop their values, Photos items are replaced,
 * file editors are read again, and only then is the check for kept tags made. Failures for one
 * stream or file are collected through `failable`, so the later steps still run, while a missing
 * engine or denied Photos access ends the task before anything is changed.
 */
#include "Corvane/Kit/Sources/TaskSupport/CleanTagValuesTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/Helpers/PhotoLibrary+Core.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"

#include <algorithm>
#include <utility>

CleanTagValuesTask::Settings::Settings(TagEditorList editors_)
    : editors(std::move(editors_)) {}

CleanTagValuesTask::CleanTagValuesTask(Settings settings)
    : settings_(std::move(settings)) {}

std::string CleanTagValuesTask::title() const {
    return TL("CleanTagValuesTask");
}

void CleanTagValuesTask::internProcess() {
    if (!engineOption().contains(EngineOption::exifTool()))
        throw ProcessError::engineIsNotAvailable();
    std::vector<TagStorage> storages;
    for (const auto& editor : settings_.editors)
        storages.push_back(editor->storage());
    askPhotosLibrary(settings_.editors);

    std::vector<std::string> arguments;
    std::vector<TagStream> streams;
    if (settings_.streams.empty()) {
        arguments = {"-All="};
        streams = TagStream::allCases();
    }
    for (const TagStream& stream : settings_.streams) {
        // The name becomes part of a tool argument: "XMP" gives "-XMP:ALL=". A refused name is
        // also kept out of `streams`, so the editors do not drop values that were never deleted.
        if (!isToolWord(stream.rawValue)) {
            failable([&] { throw ProcessError::streamNameIsInvalid(stream); });
            continue;
        }
        arguments.push_back("-" + stream.rawValue + ":ALL=");
        streams.push_back(stream);
    }
    // Without a stream to delete, a command would only print every tag of its file.
    if (arguments.empty())
        return;
    const auto library = platform::PhotoLibrary::shared();
    // Has to run before the tool job; its result goes to `updateAndReplaceAssets` afterwards, with
    // the same editors.
    const auto prepared = prepareAssetsForUpdate(*library, settings_.editors);

    const bool enableCorrection = settings_.enableCorrection.value_or(true);
    const bool ignoreMinorErrors = settings_.ignoreMinorErrors.value_or(true);
    ETFileReplacement replacement(ETFileReplacement::targets(storages));
    // Each refusal is recorded as its own error before the arguments are built, and the job still
    // runs.
    for (const auto& refused : replacement.leaveOutRefused(storages))
        failable([&] { throw ETError(refused); });
    ETInput input;
    input.progressOnStandardOutput = true;
    input.addArguments(storages, [&](const TagStorage& storage, ETInput::ArgumentsMaker& maker) {
        maker.additional.insert(maker.additional.end(), arguments.begin(), arguments.end());
        maker.enableCorrection = enableCorrection;
        maker.ignoreMinorErrors = ignoreMinorErrors;
        maker.overwriteInPlace = true;
        maker.recurseSubfolders = storage.recurseSubfolders().value_or(false);
        maker.filePathFilter = storage.filePathFilter();
        maker.password = storage.source().password();
        maker.sourceURL = replacement.toolURL(storage);
        maker.forceExecute = true;
    });
    const ETOutput output = ToolJobRunner::run(*this, std::move(input));
    // The tool was given the replacement's URLs, so this comes before the steps that read the
    // files again. The output's errors are raised only after it, so that a file the tool failed on
    // cannot skip it.
    replacement.restore();
    addChangedFiles(replacement.replacedFolderFiles());
    failable([&] { output.throwIfErrors(); });
    // Copied before `streams` is moved away below. Deleting everything is passed on as an empty
    // list, not as the list of all streams.
    const auto deleted = settings_.streams.empty() ? std::vector<TagStream>() : streams;
    cleanEditors(std::move(streams));
    // The editors of Photos items read their new items' files.
    failable([&] {
        for (const auto& [editor, error] : updateAndReplaceAssets(*library, settings_.editors, prepared))
            failable([&] { std::rethrow_exception(error); });
    });
    // Follows `cleanEditors`, so that tags the tool left in a file come back into its editor after
    // being dropped there.
    for (const auto& error :
         ImportTagEditorsTask::reloadFileEditors(settings_.editors, settings_.ignoreMinorErrors.value_or(true)))
        failable([&] { std::rethrow_exception(error); });
    reportKeptTags(deleted);
}

// Returns before touching the library when no editor is a Photos item, so cleaning plain files
// needs no access to it.
void CleanTagValuesTask::askPhotosLibrary(const TagEditorList& editors) const {
    if (std::none_of(editors.begin(), editors.end(), [](const auto& editor) { return editor->isAsset(); }))
        return;
    if (!mayAccessPhotoLibrary(*platform::PhotoLibrary::shared(), platform::PhotoAccessLevel::readWrite))
        throw ProcessError::unauthorizedAccess();
}

// Takes its own copy of the list because it erases from it: {File, XMP} becomes {XMP}. The erasing
// is finished before the concurrent edits share the list.
void CleanTagValuesTask::cleanEditors(std::vector<TagStream> streams) const {
    // The file's names, dates and tags stay whatever the tool was told.
    std::erase(streams, TagStream::streamFile());
    editConcurrently(settings_.editors, [&](TagEditor& editor) { editor.cleanStorage(streams); });
}

// Relies on the editors having been read again, since it takes a single file's tags from its
// editor. A folder's files are listed and read here instead, so a folder of three files is checked
// as three storages.
void CleanTagValuesTask::reportKeptTags(const std::vector<TagStream>& streams) {
    std::vector<TagStorage> storages;
    std::vector<TagStorageSource> folderFiles;
    for (const auto& editor : settings_.editors) {
        TagStorage storage = editor->storage();
        if (!storage.isFolder()) {
            storages.push_back(std::move(storage));
            continue;
        }
        for (const auto& file : storage.listWriterFileURLs())
            folderFiles.push_back(storage.source().with(file));
    }
    if (!folderFiles.empty()) {
        ETTagStorageReader::Settings reading(std::move(folderFiles));
        reading.setupDefaultBannedValues();
        reading.setupDefaultForStorageReading();
        // Fixed for this reading, whatever the task's own setting says.
        reading.ignoreMinorErrors = true;
        reading.spreadOverProcesses = true;
        ETTagStorageReader reader(std::move(reading));
        // A failed reading is recorded and the storages gathered so far are still checked.
        failable([&] {
            for (auto& [url, storage] : reader.readStorages())
                storages.push_back(std::move(storage));
        });
    }
    // Each file gets an error of its own, so one file with kept tags does not hide the next.
    for (const auto& storage : storages)
        if (const KeptBlockTags kept(storage, streams); !kept.isEmpty())
            failable([&] { throw ProcessError::tagsAreKept(kept); });
}
