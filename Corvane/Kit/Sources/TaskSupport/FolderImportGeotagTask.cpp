#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderToolJob.hpp"

const std::set<std::string>& FolderImportGeotagTask::supportedGeotagTypes() {
    static const std::set<std::string> types{"gpx", "nmea", "rmc",     "gga",     "gll", "gsa", "kml", "igc",
                                             "xml", "tcx",  "pmgntrk", "ptnthpr", "geo", "log", "txt"};
    return types;
}

bool FolderImportGeotagTask::canImportGeotag(const std::filesystem::path& url) {
    return supportedGeotagTypes().contains(UnicodeText::lowercased(MediaType::pathExtension(url)));
}

FolderImportGeotagTask::FolderImportGeotagTask(Settings settings)
    : settings_(std::move(settings)) {}

std::string FolderImportGeotagTask::title() const {
    return TL("FolderGeotagImportTask");
}

void FolderImportGeotagTask::internProcess() {
    if (!engineOption().contains(EngineOption::exifTool()))
        throw ProcessError::engineIsNotAvailable();
    if (!settings_.editor || !settings_.editor->isFolder())
        throw ProcessError::editorIsNotAFolder();
    if (!settings_.geotagFileURL)
        throw ProcessError::geotagFileIsMissing();
    if (!canImportGeotag(*settings_.geotagFileURL))
        throw ProcessError::geotagFileIsNotSupported();
    // The tool only warns about a track it cannot open, and its warnings are hidden: the job would look successful.
    std::error_code error;
    if (!std::filesystem::is_regular_file(*settings_.geotagFileURL, error))
        throw ProcessError::geotagFileIsMissing();

    const TagStorage folder = settings_.editor->storage();
    const std::vector<std::string> additional{"-geotag", std::filesystem::absolute(*settings_.geotagFileURL).string(),
                                              "-geosync=" + settings_.geoSyncString.value_or(""),
                                              "-geotime<DateTimeOriginal", "-P"};
    // The tool reads the capture times in its own time zone: the child is given the host's TZ (see ETProcess).
    const ETOutput output = runFolderToolJob(*this, folder, additional, settings_.ignoreMinorErrors.value_or(true));
    failable([&] { output.throwIfErrors(); });
}
