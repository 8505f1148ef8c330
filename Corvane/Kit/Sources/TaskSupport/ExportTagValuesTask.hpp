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

/// Writes one sidecar per editor with the editor's current values, saved or not, named after its source file
/// ("IMG_1.csv"), in a destination folder or beside the file: JSON and CSV sidecars by the sidecar writers, up to
/// eight at a time; the tool's sidecar kinds (EXIF, EXV, ICC, MIE, VRD, XMP) by `ETSidecarMaker`: the file's own
/// blocks with its pending edits, without file-system tags, each sidecar's failure named alone. The media files are
/// never touched. When two editors map to one sidecar, the first writes it (of the tool's kinds, the first that
/// has something for it) and each other one is skipped with an error naming both sources.
class ExportTagValuesTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(std::vector<std::shared_ptr<TagEditor>> editors);

        std::vector<std::shared_ptr<TagEditor>> editors;
        /// None: each sidecar beside its source file.
        std::optional<std::filesystem::path> destinationURL;
        /// The sidecar's extension, in any case.
        std::optional<std::string> sidecarType;
    };

    class ProcessError : public RawDescriptionError {
    public:
        static ProcessError engineIsNotAvailable() { return ProcessError("Engine is not available"); }
        static ProcessError sidecarTypeIsMissing() { return ProcessError("Sidecar type is missing"); }
        static ProcessError sidecarTypeIsUnknown() { return ProcessError("Sidecar type is unknown"); }
        /// The editor at `source` maps to the sidecar that the editor at `first` writes in the same run.
        static ProcessError sidecarURLIsTaken(const std::filesystem::path& source, const std::filesystem::path& first,
                                              const std::filesystem::path& sidecar);

    private:
        using RawDescriptionError::RawDescriptionError;
    };

    explicit ExportTagValuesTask(Settings settings);

    const Settings& settings() const { return settings_; }

    /// CSV and JSON, and the sidecar types while the kit settings name the tool.
    static std::unordered_set<MediaType> supportedSidecarTypes();
    /// Whether the path's extension names one of `supportedSidecarTypes()`.
    static bool canImportSidecar(const std::filesystem::path& url);

    bool isProgressIndeterminate() const override { return false; }
    std::string title() const override;

    /// The sidecar of an editor: its source's name without extension, plus the type's format in lower case, in the
    /// destination folder or beside the source.
    std::filesystem::path sidecarURL(const TagEditor& editor, const MediaType& type) const;

protected:
    void internProcess() override;

private:
    struct Target {
        std::shared_ptr<TagEditor> editor;
        std::filesystem::path url;
    };

    /// The editors whose sidecar no earlier editor writes, with their sidecars; an error for each other one.
    std::vector<Target> writerTargets(const MediaType& type);
    void exportSidecarWithWriter(const MediaType& type);
    void exportSidecarWithExifTool(const MediaType& type);

    const Settings settings_;
};
