#include "Corvane/Kit/Sources/TaskSupport/FolderExportGeotagTask.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderToolJob.hpp"
#include "Platform/AtomicFile.hpp"

#include <algorithm>
#include <vector>

namespace {

/// The printed document with its records in the order of their keys (the time each file is placed at, "~" after
/// every time), the keys taken away: the format prints each record on a line of its own after its key and a tab,
/// between the lines of the head and the tail, which hold no tab. Records of one key keep the tool's order.
std::string orderedDocument(const std::string& printed) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < printed.size();) {
        const auto end = printed.find('\n', start);
        const auto stop = end == std::string::npos ? printed.size() : end + 1;
        lines.push_back(printed.substr(start, stop - start));
        start = stop;
    }
    const auto isRecord = [](const std::string& line) { return line.find('\t') != std::string::npos; };
    const auto first = std::find_if(lines.begin(), lines.end(), isRecord);
    const auto last = std::find_if_not(first, lines.end(), isRecord);
    const auto key = [](const std::string& line) { return std::string_view(line).substr(0, line.find('\t')); };
    std::stable_sort(first, last, [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    std::string document;
    for (auto line = lines.begin(); line != lines.end(); ++line)
        document += line >= first && line < last ? line->substr(line->find('\t') + 1) : *line;
    return document;
}

} // namespace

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
    // The export reads the files: it takes none of them.
    ETFileReplacement replacement({});
    const FolderToolJob job{{"-p", formatFile->string()}, settings_.ignoreMinorErrors.value_or(true)};
    const ETOutput output = job.run(*this, folder, replacement);
    failable([&] { output.throwIfErrors(); });
    // The positions in the order of the time each file is placed at, as a track is read. Written also after the
    // tool's complaints: the document holds what it printed for the other files.
    platform::writeFileAtomically(*settings_.outputURL, orderedDocument(output.binaryData));
}
