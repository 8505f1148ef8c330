#pragma once

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Writes the GPS positions of the files of one folder as a GPX track or a KML document: one tool job prints the
/// folder's files through a print format of Corvane's resources, and what the tool printed, its positions put in the
/// order of the time each file is placed at (its GPS time, else its capture time), replaces the output file.
class FolderExportGeotagTask : public AbstractTask {
public:
    enum class Format { gpx, kml };

    /// "GPX" or "KML".
    static std::string rawValue(Format format);
    static std::optional<Format> formatFromRaw(std::string_view text);

    struct Settings {
        explicit Settings(std::shared_ptr<ETTagEditor> editor)
            : editor(std::move(editor)) {}

        /// The folder whose files are exported.
        std::shared_ptr<ETTagEditor> editor;
        std::optional<std::filesystem::path> outputURL;
        Format format = Format::gpx;
        /// None counts as true.
        std::optional<bool> ignoreMinorErrors;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        static ProcessError editorIsNotAFolder() { return ProcessError("Editor is not a folder"); }
        static ProcessError formatFileIsMissing() { return ProcessError("Format file is missing"); }
        static ProcessError outputURLIsMissing() { return ProcessError("Output URL is missing"); }

    private:
        using TaskProcessError::TaskProcessError;
    };

    explicit FolderExportGeotagTask(Settings settings);

    const Settings& settings() const { return settings_; }

    bool isProgressIndeterminate() const override { return false; }
    std::string title() const override;

protected:
    void internProcess() override;

private:
    /// The format's print-format file in Corvane's resources; none when it is not there.
    std::optional<std::filesystem::path> templateURL() const;

    const Settings settings_;
};
