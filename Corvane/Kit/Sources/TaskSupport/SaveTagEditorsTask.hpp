#pragma once

#include "Corvane/Kit/Sources/Kit/IPTCDigestUpdate.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class TagEditor;

/// Saves the edits of tag editors into their files: the tool editors by one tool job (a large batch by several at
/// once, one share of the files each), the image-engine editors one by one. Each editor's edits are taken as a
/// snapshot and written; only once a file's write is confirmed do the snapshot's values become the editor's original
/// values, so edits made meanwhile stay pending and a failed write leaves its edits pending beside the error. When
/// the tool stopped before the end, the tool editors read their files again. Photos items are written on a copy that
/// then replaces the item.
class SaveTagEditorsTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(std::vector<std::shared_ptr<TagEditor>> editors);

        std::vector<std::shared_ptr<TagEditor>> editors;
        /// None counts as false.
        std::optional<bool> enableCorrection;
        /// None counts as true.
        std::optional<bool> forceIPTCUTF8;
        IPTCDigestUpdate forceIPTCDigest = IPTCDigestUpdate::ignore;
        /// None counts as true.
        std::optional<bool> ignoreMinorErrors;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    private:
        using TaskProcessError::TaskProcessError;
    };

    explicit SaveTagEditorsTask(Settings settings);

    const Settings& settings() const { return settings_; }

    bool isProgressIndeterminate() const override { return false; }
    std::string title() const override;
    /// The editors left unsaved because another program changed their file after they read it; their errors say
    /// so. Known once the task has ended.
    std::vector<std::shared_ptr<TagEditor>> changedSinceRead() const;

protected:
    void internProcess() override;

private:
    /// An editor and the storage taken from it before its write.
    struct Snapshot {
        std::shared_ptr<TagEditor> editor;
        TagStorage storage;
    };

    static std::vector<Snapshot> snapshots(const std::vector<std::shared_ptr<TagEditor>>& editors);
    /// Folds the saved values of the snapshots into their editors, inside one edition session; an editor whose file
    /// was read back after the write then holds what the read found (but its File stream, which the save set). Each
    /// editor then stands for its file's version as the save left it.
    static void flushSaved(const std::vector<Snapshot>& saved,
                           const std::map<std::filesystem::path, TagStorage>& readBack = {});

    void askPhotosLibrary(const std::vector<std::shared_ptr<TagEditor>>& editors) const;
    void saveWithExifTool(const std::vector<std::shared_ptr<TagEditor>>& editors);
    void saveWithCoreImage(const std::vector<std::shared_ptr<TagEditor>>& editors);

    const Settings settings_;
    std::unordered_set<const TagEditor*> nonAtomicUnwritten_;
    std::vector<Snapshot> nonAtomicWrittenImages_;
    std::vector<std::shared_ptr<TagEditor>> nonAtomicChangedSinceRead_;
    /// The Photos items the tool wrote, saved once the library takes their new versions, and their read-backs.
    std::vector<Snapshot> nonAtomicWrittenItems_;
    std::map<std::filesystem::path, TagStorage> nonAtomicItemsReadBack_;
};
