#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class TagEditor;
class TagStorage;

/// Moves metadata between files and sidecars of the tool's own kinds (EXIF, EXV, ICC, MIE, VRD, XMP) in one tool
/// job: an import copies every tag of each file's sidecar into the file, in place; an export writes a new sidecar
/// from each file. Each sidecar is named after its file, in a sidecar folder or beside the file; an existing sidecar
/// of a file is found whatever the letter case of its extension, and an export (of a folder, file by file) replaces
/// it in one step once the new one is complete; where the tool copies a whole document (InDesign, SVG) instead, the
/// sidecar is made again of the document's tags. A file without a sidecar to import is named; a file with parts its
/// sidecar lacks keeps them, named in a notice. The files are reread afterwards.
class SyncSidecarFilesTask : public AbstractTask {
public:
    enum class Action { importSidecar, exportSidecar };

    struct Settings {
        explicit Settings(std::vector<std::shared_ptr<TagEditor>> editors);

        std::vector<std::shared_ptr<TagEditor>> editors;
        Action action = Action::importSidecar;
        /// The sidecar's extension, in any case; none: each file's own extension.
        std::optional<std::string> sidecarType;
        /// None: each file's own folder.
        std::optional<std::filesystem::path> sidecarFolderURL;
        /// The tool's "-F" on an import (an export copies the maker notes unfixed); none counts as false.
        std::optional<bool> enableCorrection;
        /// The tool's "-m"; none counts as true. Also given to the reread.
        std::optional<bool> ignoreMinorErrors;
    };

    class ProcessError : public RawDescriptionError {
    public:
        static ProcessError engineIsNotAvailable() { return ProcessError("Engine is not available"); }
        static ProcessError processActionIsUnknown() { return ProcessError("Process action is unknwon"); }
        static ProcessError editorIsNotSupported() { return ProcessError("Editor is not supported"); }
        static ProcessError sidecarTypeIsMissing() { return ProcessError("Sidecar type is missing"); }
        static ProcessError sidecarTypeIsUnknown() { return ProcessError("Sidecar type is unknown"); }
        static ProcessError sourceTypeIsUnknown() { return ProcessError("Source type is uknown"); }
        /// The sidecar folder's path holds a "%" that the tool would read as a file-name code ("%d", "%f" ...).
        static ProcessError sidecarFolderIsInvalid(const std::filesystem::path& folder);
        /// The file has no sidecar of the type where the import looks for it.
        static ProcessError sidecarIsMissing(const std::filesystem::path& file, const std::string& format,
                                             const std::filesystem::path& folder);
        /// The file's sidecar holds content of another kind than its name says (a picture named ".xmp").
        static ProcessError sidecarIsOfAnotherKind(const std::filesystem::path& file,
                                                   const std::filesystem::path& sidecar, const std::string& format);
        /// A file of another kind lies at the sidecar's name (a picture named ".xmp"): no export replaces it.
        static ProcessError sidecarIsNotReplaced(const std::filesystem::path& file,
                                                 const std::filesystem::path& sidecar, const std::string& format);

    private:
        using RawDescriptionError::RawDescriptionError;
    };

    explicit SyncSidecarFilesTask(Settings settings);

    const Settings& settings() const { return settings_; }

    /// The sidecar types while the kit settings name the tool; else none.
    static std::unordered_set<MediaType> supportedSidecarTypes();
    /// Whether the path's extension names one of `supportedSidecarTypes()`.
    static bool canImportSidecar(const std::filesystem::path& url);

    bool isProgressIndeterminate() const override { return false; }
    std::string title() const override;

    /// The sidecar's name as a tool pattern: "%f.%e" without a type, else "%f." and the type's upper-case format.
    std::string parseSidecarFormat() const;
    /// The sidecar's path as a tool pattern: "%d" and the format, or the sidecar folder and the format.
    std::string parseSidecarPath() const;

protected:
    void internProcess() override;

private:
    /// A sidecar the export wrote: its file, and where the tool put it.
    struct ExportedSidecar {
        const TagStorage* storage = nullptr;
        std::filesystem::path output;
    };

    /// Makes the sidecars that the tool wrote as whole copies of their files again, of the files' tags.
    void remakeWholeCopies(const std::vector<ExportedSidecar>& exported);

    Settings settings_;
};
