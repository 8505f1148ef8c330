#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"
#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageReader.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Tagwright/Kit/ExifTool/ETLanguage.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// Reads the metadata of files through one ExifTool job (JSON grouped by family-0, family-1, document and copy group)
/// into one storage per source, each value as the tool printed it with the groups that hold it, a value of another
/// image (the EXIF thumbnail's directory, an embedded image) marked as such and a value of the main image before it,
/// and each tag a group holds more than once as the tool shows the group without its copies, the XMP copies kept
/// aside (`HeldXMPCopies`); folders get empty storages without a tool run. Files
/// needing different passwords are read by separate commands of the same job, each giving its options once. A
/// file the tool cannot read is reported in `fileErrors()`; the others are still returned. With
/// `spreadOverProcesses`, a large batch is read in consecutive shares by several jobs at once, one process each
/// (`ETBatchShares`), giving what one job gives; with `shares`, in the shares given, on the caller's processes, where a
/// share that fails fails only its own files (their `fileErrors()`).
class ETTagStorageReader : public TagStorageReader {
public:
    using Handler = std::function<void(ETTagStorageReader&)>;

    /// A share of the files that a process of the caller's reads.
    struct Share {
        /// The number of files, which follow those of the shares before it among the sources that are files.
        std::size_t files = 0;
        /// Reads them; one whose last job kept its tool (`ETProcess::runKeepingTool`) reads on that tool.
        ETProcess* process = nullptr;
    };

    struct Settings {
        Handler onStartHandler;
        Handler onProgressHandler;
        Handler onEndHandler;
        std::vector<TagStorageSource> sources;
        std::optional<ETLanguage> language;
        bool enableRawValues = false;
        bool enableShortTags = false;
        bool disableComposite = false;
        bool forceRawLocation = false;
        bool ignoreMinorErrors = false;
        /// The files are read by as many tool processes at once as `ETBatchShares::processCount` gives.
        bool spreadOverProcesses = false;
        /// The files are read in these shares at once instead, covering them all.
        std::vector<Share> shares;
        std::vector<std::string> bannedValues;
        std::vector<std::string> bannedStreams;

        explicit Settings(std::vector<TagStorageSource> sources_)
            : sources(std::move(sources_)) {}

        /// Drops binary placeholders and the ExifTool, Composite and Track0 to Track10 groups.
        void setupDefaultBannedValues();
        /// Raw values, short names, no composite tags.
        void setupDefaultForStorageReading();
    };

    class ReadError : public std::runtime_error {
    public:
        static ReadError readerOutputIsEmpty() { return ReadError("Reader output is empty"); }
        static ReadError dataDecodingFailed() { return ReadError("Data decoding failed"); }

    private:
        using std::runtime_error::runtime_error;
    };

    explicit ETTagStorageReader(Settings settings);

    const Settings& settings() const { return settings_; }
    /// The process the reader runs its job (the first share's job) through; its input is the last job's request.
    const ETProcess& process() const { return *processes_.front(); }
    double progress() const override;
    Storages readStorages() override;
    FileErrors fileErrors() const override;

    /// What the tool's printed JSON holds for the settings' sources.
    struct ParsedOutput {
        std::vector<TagStorage> storages;
        /// The sources whose object holds the tool's error about the file: these have no storage.
        FileErrors fileErrors;
    };

    /// The storages of the tool's printed JSON (one or more arrays of objects), matched to the settings' sources;
    /// bytes that are not UTF-8 are read as U+FFFD. Throws the JSON parser's error, or `dataDecodingFailed` for
    /// JSON of another shape.
    ParsedOutput parseStorages(std::string_view json) const;

private:
    /// What one job read: the storages of its files and the errors of those it could not read.
    struct ShareRead {
        Storages storages;
        FileErrors fileErrors;
    };

    Storages readFiles(const std::vector<TagStorageSource>& files);
    /// Reads the files by one job on the process; throws when the job failed as a whole.
    ShareRead readShare(const std::vector<TagStorageSource>& files, ETProcess& process,
                        const std::function<void(double)>& report) const;
    TagStorage parseStorage(const ETJSONValue& object, const TagStorageSource& source) const;

    Settings settings_;
    /// One per share of the last read, at least one.
    std::vector<std::unique_ptr<ETProcess>> processes_;
    AtomicPropertyQueue atomic_;
    double nonAtomicProgress_ = 0.0;
    FileErrors nonAtomicFileErrors_;
};
