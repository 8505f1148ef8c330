/*
 * Extracts one embedded image per editor and writes it as a JPEG file. internProcess works in two
 * passes: the first settles, in list order, which file may use which output path, and the second
 * hands each job to exportImage through mapSubprocess. Conflicts are only marked in the first pass
 * and thrown in the second, so each one becomes the failure of its own file. A missing engine or a
 * folder editor stops the run before anything is written.
 */
#include "Corvane/Kit/Sources/TaskSupport/FileExportImagesTask.hpp"

#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/AtomicFile.hpp"

#include <map>
#include <system_error>
#include <utility>

namespace {

/// One spelling per place, so that two names of the same file compare equal.
std::filesystem::path placeOf(const std::filesystem::path& path) {
    // Resolves symbolic links and dots in the part of the path that exists, which also works for
    // an output not written yet. When that fails, the path is only tidied as text.
    std::error_code error;
    const auto place = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    return error ? path.lexically_normal() : place;
}

} // namespace

FileExportImagesTask::ProcessError FileExportImagesTask::ProcessError::outputIsTaken(
    const std::filesystem::path& output, const std::filesystem::path& source, const std::filesystem::path& earlier) {
    return ProcessError("Image of " + source.string() + " not written: " + output.string() + " is already used for " +
                        earlier.string());
}

FileExportImagesTask::ProcessError
FileExportImagesTask::ProcessError::outputIsASource(const std::filesystem::path& output,
                                                    const std::filesystem::path& source) {
    return ProcessError("Image of " + source.string() + " not written: " + output.string() +
                        " is one of the exported files");
}

FileExportImagesTask::Settings::Settings(TagEditorList editors_)
    : editors(std::move(editors_)) {}

FileExportImagesTask::FileExportImagesTask(Settings settings)
    : settings_(std::move(settings)) {}

std::string FileExportImagesTask::title() const {
    return TL("FileExportImagesTask");
}

void FileExportImagesTask::internProcess() {
    if (!engineOption().contains(EngineOption::exifTool()))
        throw ProcessError::engineIsNotAvailable();
    for (const auto& editor : settings_.editors)
        if (editor->isFolder())
            throw ProcessError::folderEditorIsNotSupported();
    if (settings_.editors.empty())
        return;

    // The first file to claim a place writes there; the sources themselves are never overwritten.
    std::map<std::filesystem::path, std::optional<std::filesystem::path>> claimed;
    // All sources go in before any output, so an output is checked against sources later in the
    // list too. An empty value marks a place as a source's.
    for (const auto& editor : settings_.editors)
        claimed.emplace(placeOf(editor->source().url()), std::nullopt);
    std::vector<Export> exports;
    for (const auto& editor : settings_.editors) {
        Export job{editor, imageURL(*editor), false, std::nullopt};
        // When the place is taken, emplace changes nothing and `place` points at the earlier
        // entry. With "/a/1.jpg" and "/b/1.jpg" going to one folder, the second job gets isTaken
        // and "/a/1.jpg" as takenBy.
        const auto [place, isNew] = claimed.emplace(placeOf(job.imageURL), editor->source().url());
        job.isTaken = !isNew;
        job.takenBy = place->second;
        exports.push_back(std::move(job));
    }

    // `exports` has one entry per editor, taken places included, and the list is known not to be
    // empty here.
    const double step = 1.0 / static_cast<double>(exports.size());
    mapSubprocess(exports, [this, step](const Export& job) {
        try {
            exportImage(job);
        } catch (...) {
            // A failed file uses up its share of the progress as well; the error then goes on to
            // mapSubprocess.
            incrementProgress(step);
            throw;
        }
        incrementProgress(step);
    });
}

std::filesystem::path FileExportImagesTask::imageURL(const TagEditor& editor) const {
    // The source's own extension stays in the name, so "IMG_1.CR2" and "IMG_1.NEF" in one folder
    // do not claim the same output.
    const std::string name = editor.filename() + "-" + ETEmbeddedImageReader::suffix(settings_.source) + ".jpg";
    const std::filesystem::path folder =
        settings_.destinationURL ? *settings_.destinationURL : editor.source().url().parent_path();
    return folder / name;
}

std::string FileExportImagesTask::readImage(const TagEditor& editor) const {
    ETEmbeddedImageReader reader;
    reader.ignoreMinorErrors = true;
    reader.imageSource = settings_.source;
    reader.storageSource = editor.source();
    return reader.readData();
}

void FileExportImagesTask::exportImage(const Export& job) const {
    // A place held by another output has a takenBy and one held by a source has none, so this test
    // must come before the one for isTaken alone.
    if (job.isTaken && job.takenBy)
        throw ProcessError::outputIsTaken(job.imageURL, job.editor->source().url(), *job.takenBy);
    if (job.isTaken)
        throw ProcessError::outputIsASource(job.imageURL, job.editor->source().url());
    // Read before any folder is made, so a file whose image can't be read leaves no empty folder
    // behind.
    const std::string data = readImage(*job.editor);
    try {
        createIntermediateDirectories(job.imageURL.parent_path());
    } catch (const std::filesystem::filesystem_error&) {
        // The write below then reports the failure.
    }
    try {
        platform::writeFileAtomically(job.imageURL, data);
    } catch (const std::system_error&) {
        throw ProcessError::imageWritingFailed();
    }
}
