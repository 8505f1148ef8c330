/*
 * Runs a save in fixed steps: clear old leftovers, prepare the Photos items, write with the tool,
 * write with the image engine, replace the items in the library, then fold the written values into
 * the editors. Both writing methods leave their results in the `nonAtomic` members, reached
 * through `atomic()`, and `internProcess` collects them once the subprocess queue is empty. Plain
 * files written by the tool are the exception: `saveWithExifTool` folds them in itself. Errors of
 * single files go through `failable`, so the other files go on.
 */
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/Helpers/PhotoLibrary+Core.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagEditor/CGTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveLeftovers.hpp"
#include "Platform/ConcurrentLoop.hpp"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

SaveTagEditorsTask::Settings::Settings(std::vector<std::shared_ptr<TagEditor>> editors)
    : editors(std::move(editors)) {}

SaveTagEditorsTask::SaveTagEditorsTask(Settings settings)
    : settings_(std::move(settings)) {}

std::string SaveTagEditorsTask::title() const {
    return TL("SaveTagEditorsTask");
}

// The lambda returns a copy, so the caller's list stays apart from the member.
std::vector<std::shared_ptr<TagEditor>> SaveTagEditorsTask::changedSinceRead() const {
    return atomic().read([&] { return nonAtomicChangedSinceRead_; });
}

void SaveTagEditorsTask::internProcess() {
    std::vector<std::shared_ptr<TagEditor>> toolEditors;
    std::vector<std::shared_ptr<TagEditor>> imageEditors;
    for (const auto& editor : settings_.editors) {
        if (std::dynamic_pointer_cast<ETTagEditor>(editor))
            toolEditors.push_back(editor);
        else if (std::dynamic_pointer_cast<CGTagEditor>(editor))
            imageEditors.push_back(editor);
    }
    // An editor of neither kind is in neither list: three editors with one of each kind give 2 <
    // 3. The throw comes before any file is touched.
    if (toolEditors.size() + imageEditors.size() < settings_.editors.size())
        throw ProcessError::editorIsNotSupported();
    // What a save stopped before left in these folders goes first.
    std::vector<std::filesystem::path> urls;
    for (const auto& editor : settings_.editors) {
        const auto storage = editor->storage();
        // A Photos item is written at its temporary copy, so that copy's folder is the one to
        // clear.
        urls.push_back(storage.isAsset() ? storage.temporaryURL() : storage.source().url());
    }
    SaveLeftovers::removeIn(SaveLeftovers::foldersOf(urls));
    // Refused access ends the task here, before either engine writes.
    askPhotosLibrary(settings_.editors);
    const auto library = platform::PhotoLibrary::shared();
    const auto prepared = prepareAssetsForUpdate(*library, settings_.editors);
    saveWithExifTool(toolEditors);
    saveWithCoreImage(imageEditors);
    // Without this wait the lists read next could lack image files that are still being written.
    subprocessQueue().waitUntilAllOperationsAreFinished();
    // The tuple holds copies, so the steps below work on them outside the atomic read.
    const auto [images, items, readBack, unwritten] = atomic().read([&] {
        return std::tuple(nonAtomicWrittenImages_, nonAtomicWrittenItems_, nonAtomicItemsReadBack_,
                          nonAtomicUnwritten_);
    });
    // A Photos item is saved once the library took its new version; the others keep their edits pending.
    std::unordered_set<const TagEditor*> unreplaced;
    for (const auto& [editor, error] : updateAndReplaceAssets(*library, settings_.editors, prepared, unwritten)) {
        // Plain pointers serve as keys, since `settings_` keeps the editors alive as long as the
        // task.
        unreplaced.insert(editor.get());
        failable([&] { std::rethrow_exception(error); });
    }
    // The image list mixes plain files and Photos items, the tool's list has items only; both lose
    // the items the library did not take.
    const auto replaced = [&](std::vector<Snapshot> saved) {
        std::erase_if(saved, [&](const Snapshot& snapshot) { return unreplaced.contains(snapshot.editor.get()); });
        return saved;
    };
    flushSaved(replaced(images));
    flushSaved(replaced(items), readBack);
}

std::vector<SaveTagEditorsTask::Snapshot>
SaveTagEditorsTask::snapshots(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    std::vector<Snapshot> result;
    for (const auto& editor : editors)
        result.push_back({editor, editor->storage()});
    return result;
}

void SaveTagEditorsTask::flushSaved(const std::vector<Snapshot>& saved,
                                    const std::map<std::filesystem::path, TagStorage>& readBack) {
    if (saved.empty())
        return;
    const EditionSession session;
    platform::parallelFor(saved.size(), 0, [&](std::size_t index) {
        const auto& editor = saved[index].editor;
        editor->flushChanges(saved[index].storage.writtenValues());
        // The calls share `readBack` but only look things up in it; what a call changes is its own
        // copy and its own editor.
        const auto found = readBack.find(saved[index].storage.source().url());
        // Image editors end here, as their flush passes no read-backs: they keep the folded values
        // and take the file's new version.
        if (found == readBack.end()) {
            editor->setFileVersion(platform::FileVersion::of(editor->source().url()));
            return;
        }
        // The file's names and dates are the editor's: the read came before the save set the dates.
        auto fresh = found->second;
        const auto& file = TagStream::streamFile();
        // Clearing comes first, because copying alone would leave names that only the read has. If
        // the read holds File tags A and B and the editor only A, B goes and A gets the editor's
        // text.
        for (const auto& name : fresh.originalTagNames())
            if (name.stream == file)
                fresh.setOriginalValue(std::nullopt, name);
        for (const auto& [name, text] : editor->storage().originalValues())
            if (name.stream == file)
                fresh.setOriginalValue(text, name);
        editor->reloadValues(fresh);
        editor->setFileVersion(platform::FileVersion::of(editor->source().url()));
    });
}

void SaveTagEditorsTask::askPhotosLibrary(const std::vector<std::shared_ptr<TagEditor>>& editors) const {
    // A save without Photos items returns here and does not ask for access to the library.
    if (std::none_of(editors.begin(), editors.end(), [](const auto& editor) { return editor->isAsset(); }))
        return;
    if (!mayAccessPhotoLibrary(*platform::PhotoLibrary::shared(), platform::PhotoAccessLevel::readWrite))
        throw ProcessError::unauthorizedAccess();
}

void SaveTagEditorsTask::saveWithExifTool(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    if (editors.empty())
        return;
    const auto taken = snapshots(editors);
    // The tool's part of the whole progress: with three tool editors of four the share is 0.75, so
    // a writer at 0.5 sets 0.375. The image editor adds the last 0.25 in `saveWithCoreImage`.
    const double share = static_cast<double>(editors.size()) / static_cast<double>(settings_.editors.size());
    std::vector<TagStorage> storages;
    for (const auto& snapshot : taken)
        storages.push_back(snapshot.storage);
    ETTagStorageWriter::Settings writerSettings(std::move(storages));
    writerSettings.enableCorrection = settings_.enableCorrection.value_or(false);
    writerSettings.forceIPTCUTF8 = settings_.forceIPTCUTF8.value_or(true);
    writerSettings.forceIPTCDigest = settings_.forceIPTCDigest;
    writerSettings.ignoreMinorErrors = settings_.ignoreMinorErrors.value_or(true);
    writerSettings.checksWrittenValues = true;
    writerSettings.spreadOverProcesses = true;
    // The weak pointer keeps the handler from prolonging the task's life; progress that arrives
    // after the task is gone is dropped.
    writerSettings.onProgressHandler = [weak = weak_from_this(), share](ETTagStorageWriter& writer) {
        if (const auto task = weak.lock())
            task->setProgress(share * writer.progress());
    };
    ETTagStorageWriter writer(std::move(writerSettings));
    // A throwing write is recorded and the method goes on, so files confirmed before the error are
    // still folded in and the rest are marked unwritten.
    failable([&] { writer.write(); });
    addChangedFiles(writer.replacedFolderFiles());
    // Only the files the writer confirmed count as written; the others keep their edits pending.
    const auto saved = writer.savedURLs();
    const auto readBack = writer.readBackStorages();
    const auto changed = writer.changedSinceRead();
    // The writer reports files by URL, so the snapshots lead back to the editors.
    for (const auto& snapshot : taken)
        if (std::find(changed.begin(), changed.end(), snapshot.storage.source().url()) != changed.end())
            atomic().write([&] { nonAtomicChangedSinceRead_.push_back(snapshot.editor); });
    std::vector<Snapshot> written;
    for (const auto& snapshot : taken) {
        const auto url = snapshot.storage.source().url();
        // Three outcomes: an unconfirmed file is marked for the library step, a confirmed Photos
        // item waits for that step, and a confirmed plain file is folded in below.
        if (std::find(saved.begin(), saved.end(), url) == saved.end())
            atomic().write([&] { nonAtomicUnwritten_.insert(snapshot.editor.get()); });
        else if (snapshot.editor->isAsset())
            atomic().write([&] {
                nonAtomicWrittenItems_.push_back(snapshot);
                // The read-back is stored with the item because the local map ends with this
                // method, while the item is folded in later by `internProcess`.
                if (const auto found = readBack.find(url); found != readBack.end())
                    nonAtomicItemsReadBack_.insert(*found);
            });
        else
            written.push_back(snapshot);
    }
    // Plain files do not wait for the library, so a failure there cannot leave them pending.
    flushSaved(written, readBack);
    // After a stopped tool the editors show again what their files hold, their pending edits kept.
    if (!writer.toolStopped())
        return;
    std::vector<std::shared_ptr<TagEditor>> files;
    std::copy_if(editors.begin(), editors.end(), std::back_inserter(files),
                 [](const auto& editor) { return !editor->isAsset(); });
    for (const auto& error : ImportTagEditorsTask::reloadFileEditors(files, settings_.ignoreMinorErrors.value_or(true)))
        failable([&] { std::rethrow_exception(error); });
}

void SaveTagEditorsTask::saveWithCoreImage(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    if (editors.empty())
        return;
    // The step is a share of all editors, not of the image editors alone; otherwise the sum with
    // the tool's part would pass 1.
    const double step = 1.0 / static_cast<double>(settings_.editors.size());
    mapSubprocess(snapshots(editors), [this, step](const Snapshot& snapshot) {
        failable([&] {
            CGTagStorageWriter writer{CGTagStorageWriter::Settings({snapshot.storage})};
            try {
                writer.write();
            } catch (...) {
                // The mark tells `updateAndReplaceAssets` that this editor has no new version. The
                // rethrow lets `failable` record the error, and skips the line that lists the file
                // as written.
                atomic().write([&] { nonAtomicUnwritten_.insert(snapshot.editor.get()); });
                throw;
            }
            atomic().write([&] { nonAtomicWrittenImages_.push_back(snapshot); });
        });
        // This stands outside `failable`, so a failed file moves the progress on too.
        incrementProgress(step);
    });
}
