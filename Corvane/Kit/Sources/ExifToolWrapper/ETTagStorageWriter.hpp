#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETOriginalFiles.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETXMPCopies.hpp"
#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/Kit/IPTCDigestUpdate.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageWriter.hpp"
#include "Platform/ScratchFiles.hpp"
#include "Tagwright/Kit/ExifTool/ETInput.hpp"
#include "Tagwright/Kit/ExifTool/ETOutput.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

/// Saves the written values of storages through one ExifTool job: one command for all files of the same options
/// (password, path filter) and one per folder, each importing a private temporary JSON file of its own objects
/// ("SourceFile" "*" for a folder) with "-json="; the file dates and tags follow through the file system. Each file
/// is replaced by the tool's complete new copy, never rewritten in place, and counts as saved only once the job
/// shows that copy in its place with no error reported for it, the tool dropped no part of the file to write it, and
/// (with `checksWrittenValues`) every value it was given reads back from the file, its other IPTC values read as
/// before and every copy of an XMP tag it holds more than once that was not edited is still there. A file whose IPTC
/// block the write marks UTF-8 has the block's texts written again in UTF-8, from the character set the tool reads them
/// in. A file that does not count as saved is put back as it was before the job. Every other storage is named in
/// `fileErrors()`, with the reason, and makes `write()` throw at its end. The job runs through `ToolJobRunner`. With
/// `spreadOverProcesses`, the files of a large batch are written in consecutive shares by several jobs at once, one
/// process each (`ETBatchShares`), and the folders' commands by one job after them; each share is confirmed by its own
/// job's output.
class ETTagStorageWriter : public TagStorageWriter {
public:
    using Handler = std::function<void(ETTagStorageWriter&)>;

    struct Settings {
        Handler onStartHandler;
        Handler onProgressHandler;
        Handler onEndHandler;
        std::vector<TagStorage> storages;
        std::map<std::filesystem::path, std::filesystem::path> destinations;
        bool enableCorrection = false;
        bool forceIPTCUTF8 = true;
        IPTCDigestUpdate forceIPTCDigest = IPTCDigestUpdate::ignore;
        bool ignoreMinorErrors = false;
        /// The files are read again after the job: a file lacking one of its values, or a copy of an XMP value it
        /// holds more than once (`ETXMPCopies`), is not saved. Off where a file of another kind takes what it can
        /// hold (a sidecar).
        bool checksWrittenValues = false;
        /// The files are written by as many tool processes at once as `ETBatchShares::processCount` gives.
        bool spreadOverProcesses = false;
        /// Each storage gets a command (and a JSON file) of its own: what the tool makes of one storage's values
        /// cannot reach another's.
        bool commandPerStorage = false;
        /// A file that lacks one of its values keeps what the tool wrote into it instead of being put back: a trial's
        /// private copy, whose written state is looked at further.
        bool keepsFilesLackingValues = false;

        explicit Settings(std::vector<TagStorage> storages_)
            : storages(std::move(storages_)) {}
    };

    class WriteError : public std::runtime_error {
    public:
        static WriteError copySourceImageFailed() { return WriteError("Copy of source failed"); }
        static WriteError jsonEncodingFailed() { return WriteError("JSON encoding failed"); }
        static WriteError jsonFileCreationFailed() { return WriteError("JSON file creation failed"); }
        static WriteError sourceFileIsMissing() { return WriteError("Source file is missing"); }
        static WriteError outputIsMissing() { return WriteError("Output is missing"); }
        static WriteError textIsNotUTF8(const TagName& name) {
            return WriteError("The text of " + name.rawValue() + " is not valid UTF-8");
        }
        static WriteError textHoldsNUL(const TagName& name) {
            return WriteError("The text of " + name.rawValue() + " holds a NUL character");
        }
        static WriteError iptcSetCannotHold(const std::string& names, const std::string& set) {
            return WriteError("Not written, the IPTC character set of the file (" + set + ") cannot hold " + names +
                              "; choose UTF-8 as IPTC character set in the Edition preferences to have the IPTC "
                              "block written again in UTF-8");
        }
        static WriteError iptcSetCannotBeReencoded(const std::string& names, const std::string& set) {
            return WriteError("Not written, the IPTC character set of the file (" + set + ") cannot hold " + names +
                              ", and ExifTool cannot write the IPTC block again in another set");
        }

    private:
        using std::runtime_error::runtime_error;
    };

    explicit ETTagStorageWriter(Settings settings)
        : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    double progress() const override;
    void write() override;
    FileErrors fileErrors() const override;
    /// The source locations of the last write whose files now hold its values.
    std::vector<std::filesystem::path> savedURLs() const;
    /// Whether the tool of the last write ended before it had finished every file.
    bool toolStopped() const;
    /// The source locations of the last write left as they were because another program changed their file after
    /// their storage read it (its file version is another); each is also in `fileErrors()`.
    std::vector<std::filesystem::path> changedSinceRead() const;
    /// With `checksWrittenValues`: the values that each file (by source location) of the last write lacked when it
    /// was read back, held as other numbers than those given, held as another moment (a date the tool wrote in its
    /// own form), or held as another text that shows the tool did not write them: a number tag's text that is no
    /// number ("abc"), another tag's value the file still holds as before, or of which the tool made a number.
    std::map<std::filesystem::path, std::vector<TagName>> unheldValues() const;
    /// With `checksWrittenValues`: each file (by source location) of the last write that holds its values, as its
    /// read-back found it, read as an editor reads its file.
    std::map<std::filesystem::path, TagStorage> readBackStorages() const;
    /// The files inside the folders of the last write that the tool replaced.
    std::vector<std::filesystem::path> replacedFolderFiles() const;

    /// The JSON object of one storage: "SourceFile" and one member per written value the tool may take, with the
    /// IPTC members of the settings; only "SourceFile" when there is nothing to write. With no XMP toolkit text set,
    /// a file whose XMP is written keeps its own toolkit text (the tool would put its name there), and a file the
    /// write makes clears it, which makes the tool create the file. A cleared value is "-", which
    /// deletes the tag; a list is a JSON array of its elements; every text reaches the file as typed ("-" itself,
    /// and a text starting "base64:", in a form the tool does not decode). Throws `textIsNotUTF8` or `textHoldsNUL` for
    /// a text the tool cannot take, `iptcSetCannotHold` or `iptcSetCannotBeReencoded` for an IPTC text that the
    /// block's character set cannot hold and that the block cannot be written again in UTF-8 for.
    nlohmann::json makeObject(const TagStorage& storage) const;

private:
    /// For a storage that writes IPTC texts: declares the block UTF-8 where the settings force it and the block
    /// declares no set but holds a text outside ASCII, or holds a text its own set cannot (the block is then written
    /// again in UTF-8). A block of ASCII texts alone reads the same in every set: it is left without one.
    void declareIPTCCharacterSet(const TagStorage& storage, nlohmann::json& object) const;
    struct Command;
    struct Job;
    struct Outcome;

    Outcome writeStorages(const std::vector<TagStorage>& storages);
    /// Writes again, each alone, the files whose new copy the tool could not write out (for want of room, mostly):
    /// a batch keeps every file's original until it ends, so that its files need room for all their new copies.
    void retryAlone(Outcome& outcome);
    std::vector<Command> makeCommands(const std::vector<TagStorage>& storages, Outcome& outcome) const;
    /// Fails the storages whose files the replacement refuses, or another program changed since their storage read
    /// them, and takes them out of the commands.
    static void leaveOutRefused(std::vector<Command>& commands, const ETFileReplacement& replacement, Outcome& outcome);
    /// The jobs that run the commands: one, or the shares of the files' commands and then one of the folders'.
    std::vector<Job> makeJobs(std::vector<Command> commands, const ETFileReplacement& replacement) const;
    std::filesystem::path createJSONFile(Command& command, const ETFileReplacement& replacement,
                                         platform::ScratchFiles& scratch) const;
    void addCommand(ETInput& input, size_t index, const Command& command, const std::filesystem::path& jsonFile,
                    const ETFileReplacement& replacement) const;
    /// Decides, storage by storage, whether the tool's job wrote it.
    void confirm(const ETOutput& output, const std::vector<Command>& commands, const ETFileReplacement& replacement,
                 Outcome& outcome) const;
    /// Before the jobs: the XMP copies of the files whose XMP the commands have the tool write again and that hold an
    /// XMP tag more than once, by the path the tool names each with: as their storage's read found them, or listed
    /// by one tool job where the file is not the one read (another program wrote it since, as Save Anyway takes it).
    std::map<std::string, ETXMPCopies> xmpCopies(const std::vector<Command>& commands,
                                                 const ETFileReplacement& replacement) const;
    /// Before the restore: ends the tools the jobs kept when a copy, or a record of one, stands beside a file of
    /// theirs.
    static void releaseToolsHoldingCopies(const std::vector<Job>& jobs, const ETFileReplacement& replacement);
    /// Reads the files the jobs wrote again, each job's on the tool it kept: a file that lacks a value it was given,
    /// or a copy of `copies` that was not edited, is not saved.
    void verify(const std::vector<Job>& jobs, const ETFileReplacement& replacement,
                const std::map<std::string, ETXMPCopies>& copies, Outcome& outcome) const;
    void writeFileResources(const std::vector<TagStorage>& storages, const ETFileReplacement& replacement,
                            ETOriginalFiles& originals, Outcome& outcome) const;
    ETInput::ArgumentsMaker commandOptions(const TagStorage& storage) const;

    Settings settings_;
    AtomicPropertyQueue atomic_;
    double nonAtomicProgress_ = 0.0;
    FileErrors nonAtomicFileErrors_;
    std::vector<std::filesystem::path> nonAtomicSaved_;
    std::vector<std::filesystem::path> nonAtomicReplacedFolderFiles_;
    bool nonAtomicStopped_ = false;
    std::vector<std::filesystem::path> nonAtomicChangedSinceRead_;
    std::map<std::filesystem::path, std::vector<TagName>> nonAtomicUnheld_;
    std::map<std::filesystem::path, TagStorage> nonAtomicReadBack_;
};
