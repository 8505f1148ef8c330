/*
 * Geotags the files of one folder from a track file with a single tool job, then explains the
 * outcome file by file. internProcess checks the settings, builds the arguments, runs the job
 * against an ETFileReplacement and records the changed files. reportOutcome then sorts the files
 * into tagged and untagged, using the two lists the tool wrote, and assigns each message to a file
 * or to the job as a whole. reportUntaggedFiles turns the reasons collected by GeotagMisses into
 * errors or notices.
 */
#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileList.hpp"
#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"
#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderToolJob.hpp"
#include "Corvane/Kit/Sources/TaskSupport/GeotagMisses.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"
#include "Platform/ScratchFiles.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace {

/// The tool's message without the file it ends with ("… - /a.jpg", "… from /a.jpg").
std::string withoutFile(std::string message, const std::string& file) {
    // Both endings are tried in turn. A message that consists of nothing but the ending is kept,
    // so the result is not emptied.
    for (const std::string& ending : {" - " + file, " from " + file})
        if (!file.empty() && message.size() > ending.size() && message.ends_with(ending))
            message.erase(message.size() - ending.size());
    return message;
}

/// The tool's message about the job without its kind and the tag that carried the geotag option: "No track points
/// found in GPS file '/t.txt'".
std::string reasonText(const std::string& message) {
    // "Warning: [minor] X in File:Geotag (ValueConvInv)" becomes "X": the kind goes from the
    // front, the tag from the end.
    static const auto& kind = RegularExpression::constant(R"(^(Warning|Error): (\[minor\] )?)");
    static const auto& geotagTag = RegularExpression::constant(R"( in File:Geo\w+ \(ValueConvInv\)$)");
    return geotagTag.replacingAll(kind.replacingAll(message, ""), "");
}

/// The file of the job a message ends with ("… - FILE", "… from FILE"): the longest such path, since a path may hold
/// " - " itself.
std::optional<std::string> messageFile(const std::string& message, const std::unordered_set<std::string>& files) {
    // Scanning from the left tries the longest remainder first: in "Error: x - /a - b.jpg" the
    // path "/a - b.jpg" is tested before "b.jpg". The remainder must equal a path in `files`
    // exactly, so a message with text after the path matches none.
    for (size_t at = 0; at < message.size(); ++at) {
        for (const std::string_view before : {" - ", " from "}) {
            if (message.compare(at, before.size(), before) != 0)
                continue;
            if (auto path = message.substr(at + before.size()); files.contains(path))
                return path;
        }
    }
    return std::nullopt;
}

} // namespace

FolderImportGeotagTask::ProcessError
FolderImportGeotagTask::ProcessError::fileIsNotGeotagged(const std::filesystem::path& file,
                                                         const std::string& reasons) {
    return ProcessError("File is not geotagged" + (reasons.empty() ? "" : ": " + reasons) + " - " + file.string());
}

const std::set<std::string>& FolderImportGeotagTask::supportedGeotagTypes() {
    // Entries must be in lower case, because canImportGeotag lowers the path's extension before it
    // looks here ("Track.GPX" is found as "gpx").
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
    std::error_code error;
    // With the error code, a path that can't be examined counts as missing instead of throwing a
    // file-system error.
    if (!std::filesystem::is_regular_file(*settings_.geotagFileURL, error))
        throw ProcessError::geotagFileIsMissing();

    const TagStorage folder = settings_.editor->storage();
    // Must outlive the job and the reading of both lists at the end of this method.
    platform::ScratchFiles scratch;
    const auto errorList = scratch.make("errors-", ".txt");
    const auto unchangedList = scratch.make("unchanged-", ".txt");
    // The tool lists the files it could not write and those it left unchanged; its warnings say why. The time is
    // DateTimeOriginal with the offset the file records for it (a tag of our tool configuration).
    FolderToolJob job;
    // "-efile!" collects the files with errors and "-efile2!" those left unchanged; reportOutcome
    // relies on this split. "-P" keeps each file's modification date.
    job.additional = {"-geotag",
                      std::filesystem::absolute(*settings_.geotagFileURL).string(),
                      "-geosync=" + settings_.geoSyncString.value_or(""),
                      "-geotime<GeotagCaptureTime",
                      "-P",
                      "-efile!",
                      errorList.string(),
                      "-efile2!",
                      unchangedList.string()};
    // The dates the window holds unsaved, which the capture time takes before the file's own.
    const auto unsaved = GeotagCaptureTimes::arguments(settings_.unsavedDates);
    job.additional.insert(job.additional.end(), unsaved.begin(), unsaved.end());
    job.ignoreMinorErrors = settings_.ignoreMinorErrors.value_or(true);
    job.writesFiles = true;
    // reportOutcome finds the reasons for untagged files in the tool's messages, warnings among
    // them.
    job.showsWarnings = true;
    ETFileReplacement replacement({ETFileReplacement::target(folder)});
    // Asked before the job starts, so a refused folder ends the run without the tool having
    // touched it.
    if (const auto refused = replacement.refusal(folder))
        throw ETError(*refused);
    // The tool reads a capture time without an offset in its own time zone: the child is given the host's TZ (see
    // ETProcess).
    const ETOutput output = job.run(*this, folder, replacement);
    // Recorded before the outcome is reported, so the changed files are known whatever errors the
    // report adds.
    addChangedFiles(replacement.replacedFolderFiles());
    reportOutcome(output, replacement, ETFileList::contentsOf(errorList), ETFileList::contentsOf(unchangedList));
}

// Needs the finished job's replacement and both lists. The order matters: messages can be assigned
// only once the untagged files are known, and the final check looks at the errors raised by the
// steps before it.
void FolderImportGeotagTask::reportOutcome(const ETOutput& output, const ETFileReplacement& replacement,
                                           const ETFileList& errorList, const ETFileList& unchangedList) {
    std::unordered_set<std::string> files;
    std::unordered_set<std::string> untagged;
    std::vector<std::string> untaggedInOrder;
    size_t tagged = 0;
    for (const auto& file : replacement.files()) {
        const std::string path = file.string();
        files.insert(path);
        // Being listed outweighs having been replaced. A file that is neither listed nor replaced
        // counts on neither side, so the total in the summary can be smaller than the number of
        // files.
        if (errorList.lists(path) || unchangedList.lists(path)) {
            untagged.insert(path);
            untaggedInOrder.push_back(path);
        } else if (replacement.wasReplaced(file)) {
            ++tagged;
        }
    }
    GeotagMisses misses({std::filesystem::absolute(*settings_.geotagFileURL), settings_.geoSyncString,
                         settings_.editor->storage().source().password(), settings_.unsavedDates});
    std::string jobErrors;
    for (const auto& log : output.processLogs) {
        const auto* line = log.as<ETOutput::ProcessLog::UnknownLog>();
        if (!line || !nonBlank(line->for_))
            continue;
        const std::string message = withoutLineEnd(line->for_);
        // Untagged files are tried first because `files` holds them too. A message about one of
        // them becomes its reason, one that names no file of the job is the job's own error, and
        // one about any other file is only logged.
        if (const auto file = messageFile(message, untagged))
            misses.add(*file, withoutFile(message, *file));
        else if (!messageFile(message, files))
            jobErrors += reasonText(message) + "\n";
        else
            KitDebugger::shared().log([&] { return "ExifTool: " + message; });
    }
    if (!jobErrors.empty())
        failable([&] { throw ETError(jobErrors); });
    reportUntaggedFiles(untaggedInOrder, misses.reasons(), errorList, tagged > 0, !jobErrors.empty());
    // One file in all gets a text without numbers. Otherwise both counts are passed, with a
    // separate text for exactly one tagged file: 1 of 5 uses the "One" key, 3 of 5 the general
    // one. No text is set when the total is zero.
    if (const auto total = tagged + untaggedInOrder.size(); total == 1)
        setSummary(TL(tagged ? "FolderGeotagImportSummaryFileTagged" : "FolderGeotagImportSummaryFileNotTagged"));
    else if (total > 0)
        setSummary(TL(tagged == 1 ? "FolderGeotagImportSummaryOne" : "FolderGeotagImportSummary", tagged, total));
    // The general error is for runs in which nothing more specific was reported; it would only
    // repeat an error that names the track or a file.
    if (tagged == 0 && errors().empty()) {
        if (untaggedInOrder.empty() && holdsFilesInSubfoldersAlone())
            failable([] { throw ProcessError::noFileIsGeotaggedOutsideSubfolders(); });
        else
            failable([] { throw ProcessError::noFileIsGeotagged(); });
    }
}

// Collects first and reports afterwards, since the order of the reports depends on the reasons of
// all files.
void FolderImportGeotagTask::reportUntaggedFiles(const std::vector<std::string>& files,
                                                 const std::map<std::filesystem::path, Reasons>& reasons,
                                                 const ETFileList& errorList, bool someTagged, bool trackFailed) {
    // `file` points into the caller's list, which outlives these entries.
    struct Untagged {
        GeotagMisses::Kind kind;
        const std::string* file;
        std::string words;
    };
    std::vector<Untagged> listed;
    for (const auto& file : files) {
        const auto found = reasons.find(file);
        const auto* given = found == reasons.end() ? nullptr : &found->second;
        // The track's own fault says why no file could use it.
        if (trackFailed && given && std::all_of(given->begin(), given->end(), [](const GeotagMisses::Reason& reason) {
                return reason.kind == GeotagMisses::Kind::noTrack;
            }))
            continue;
        std::string words;
        auto kind = GeotagMisses::Kind::other;
        if (given && !given->empty()) {
            // The first reason decides the group, while the words of all reasons are joined: "a"
            // and "b" become "a; b". A file without reasons stays in the group `other` with no
            // words.
            kind = given->front().kind;
            for (const auto& reason : *given)
                words += (words.empty() ? "" : "; ") + reason.words;
        }
        listed.push_back({kind, &file, std::move(words)});
    }
    // The files the reasons group, each group in the job's order.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Untagged& a, const Untagged& b) { return a.kind < b.kind; });
    for (const auto& each : listed) {
        const auto error = ProcessError::fileIsNotGeotagged(*each.file, each.words);
        // Beside files that were tagged, a file the tool left as it was is no failure: its time or date says why.
        if (someTagged && !errorList.lists(*each.file))
            failable([&] { throw TaskNotice(error.what()); });
        else
            failable([&] { throw error; });
    }
}

// Tells a folder whose files all lie deeper down from one that holds no files at all; only the
// first gives true.
bool FolderImportGeotagTask::holdsFilesInSubfoldersAlone() const {
    const TagStorage folder = settings_.editor->storage();
    // A job that went into the subfolders can't have missed files for lying there.
    if (folder.recurseSubfolders().value_or(false))
        return false;
    const auto own = listFolderFiles(folder.source().url(), false);
    std::error_code error;
    const auto isFile = [&](const std::filesystem::path& item) {
        return std::filesystem::is_regular_file(item, error);
    };
    // One file directly in the folder settles the answer, which spares the recursive listing
    // below.
    if (std::any_of(own.begin(), own.end(), isFile))
        return false;
    const auto all = listFolderFiles(folder.source().url(), true);
    return std::any_of(all.begin(), all.end(), isFile);
}
