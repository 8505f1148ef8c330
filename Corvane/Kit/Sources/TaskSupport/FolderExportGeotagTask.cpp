#include "Corvane/Kit/Sources/TaskSupport/FolderExportGeotagTask.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderToolJob.hpp"
#include "Platform/AtomicFile.hpp"

std::string FolderExportGeotagTask::rawValue(Format format) {
    return format == Format::kml ? "KML" : "GPX";
}

std::optional<FolderExportGeotagTask::Format> FolderExportGeotagTask::formatFromRaw(std::string_view text) {
    for (const Format format : {Format::gpx, Format::kml})
        if (rawValue(format) == text)
            return format;
    return std::nullopt;
}

FolderExportGeotagTask::FolderExportGeotagTask(Settings settings)
    : settings_(std::move(settings)) {}

std::string FolderExportGeotagTask::title() const {
    return TL("FolderGeotagExportTask");
}

std::optional<std::filesystem::path> FolderExportGeotagTask::templateURL() const {
    const std::string name = settings_.format == Format::kml ? "kml.fmt" : "gpx.fmt";
    const auto url = std::filesystem::absolute(ZuzUdovizi::bundle().resourceFolder() / name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(url, error))
        return std::nullopt;
    return url;
}

void FolderExportGeotagTask::internProcess() {
    if (!engineOption().contains(EngineOption::exifTool()))
        throw ProcessError::engineIsNotAvailable();
    if (!settings_.editor || !settings_.editor->isFolder())
        throw ProcessError::editorIsNotAFolder();
    if (!settings_.outputURL)
        throw ProcessError::outputURLIsMissing();
    const auto formatFile = templateURL();
    if (!formatFile)
        throw ProcessError::formatFileIsMissing();

    const TagStorage folder = settings_.editor->storage();
    ETFileReplacement replacement({ETFileReplacement::target(folder)});
    // The positions in the order of their GPS time, as a track is read.
    const FolderToolJob job{{"-fileOrder", "GPSDateTime", "-p", formatFile->string()},
                            settings_.ignoreMinorErrors.value_or(true)};
    const ETOutput output = job.run(*this, folder, replacement);
    failable([&] { output.throwIfErrors(); });
    // Written also after the tool's complaints: the document holds what it printed for the other files.
    platform::writeFileAtomically(*settings_.outputURL, output.binaryData);
}
