#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorageReader.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class TagEditor;

/// Turns files, folders and Photos items into tag editors: keeps the sources of supported types (naming the files it
/// leaves out), unfolds folders when asked, of the allowed types, reads them all through one tool job (a large batch
/// through several at once, one share of the files each; or one image-engine read per source when the tool is not among
/// the engines) and makes one editor per storage. A source that cannot be read gets one error; the others still get
/// their editors. With `sourceEditors`, those editors are refreshed in place from the values read.
class ImportTagEditorsTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(std::vector<TagStorageSource> sources);

        std::vector<TagStorageSource> sources;
        /// The tool's "-m"; none counts as false.
        std::optional<bool> ignoreMinorErrors;
        /// Carried for the caller.
        std::optional<int> insertionIndex;
        std::vector<std::shared_ptr<TagEditor>> sourceEditors;
        /// A folder source is replaced by the files inside it; none counts as false.
        std::optional<bool> unfoldFolders;
        /// Unfolding also lists the subfolders' files; none counts as false.
        std::optional<bool> unfoldRecursively;
        /// When present, unfolding takes only the files of these types from a folder; a file named as a source is
        /// read whatever its type, when supported, or named among `unsupportedURLs()`.
        std::optional<std::unordered_set<MediaType>> allowedTypes;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        static ProcessError fileIsNotSupported() { return ProcessError("File is not supported"); }
        static ProcessError fileIsNotFound(const std::filesystem::path& url) {
            return ProcessError("Error: File not found - " + url.string());
        }

    private:
        using TaskProcessError::TaskProcessError;
    };

    explicit ImportTagEditorsTask(Settings settings);

    const Settings& settings() const { return settings_; }
    /// The editors made so far; complete once the task has completed.
    std::vector<std::shared_ptr<TagEditor>> importedEditors() const;
    /// The files left out, in the order met: a file named as a source that is of no supported type, or of none, and
    /// a file of a known type inside an unfolded folder that the kit settings' supported file types lack (not one
    /// that `allowedTypes` leaves out there). A source that does not exist is none of them: it is an error of the
    /// task.
    std::vector<std::filesystem::path> unsupportedURLs() const;

    static std::unordered_set<MediaType> exifToolSupportedTypes();
    static std::unordered_set<MediaType> coreImageSupportedTypes();
    /// The types of the engines the kit settings name right now.
    static std::unordered_set<MediaType> supportedTypes();
    /// Whether the extension of the path names one of `supportedTypes()`.
    static bool canImportEditor(const std::filesystem::path& url);
    /// Reads the files of the editors again on the calling thread (folders left out), refreshing the editors in
    /// place with their edits kept; gives the errors of the reading.
    static std::vector<std::exception_ptr> reloadFileEditors(const std::vector<std::shared_ptr<TagEditor>>& editors,
                                                             std::optional<bool> ignoreMinorErrors);

    bool isProgressIndeterminate() const override { return false; }
    std::string title() const override;

protected:
    void internProcess() override;

private:
    /// The media types of every kind that the kit settings support now.
    static std::unordered_set<MediaType> supportedImportTypes();
    /// The sources of `types`, the files of unfolded folders also of `allowedTypes`, recording the files left out.
    std::vector<TagStorageSource> sourcesToImport(const std::unordered_set<MediaType>& types);
    void importWithExiftool();
    void importWithCoreImage();
    void reloadSourceEditors();
    /// Appends one editor per storage read and records one error per source the reader could not read.
    void adoptRead(const TagStorageReader& reader, const TagStorageReader::Storages& storages,
                   const std::function<std::shared_ptr<TagEditor>(const TagStorage&)>& makeEditor);

    const Settings settings_;
    std::vector<std::shared_ptr<TagEditor>> nonAtomicImportedEditors_;
    std::vector<std::filesystem::path> nonAtomicUnsupportedURLs_;
};
