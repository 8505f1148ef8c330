/*
 * Narrows the editors to files that show a movie-information value, deletes the atom from those
 * files in parallel, then replaces Photos items and reads the files again. Photos access and the
 * prepared copies come before the loop, because the loop writes to an item's temporary file. A
 * failed file is recorded and does not stop the others.
 */
#include "Corvane/Kit/Sources/TaskSupport/DeleteItunMoviTask.hpp"

#include "Corvane/Kit/Sources/Helpers/PhotoLibrary+Core.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Platform/ConcurrentLoop.hpp"
#include "Tagwright/Kit/Tools/AtomicParsley.hpp"

#include <algorithm>
#include <utility>

DeleteItunMoviTask::Settings::Settings(TagEditorList editors_)
    : editors(std::move(editors_)) {}

DeleteItunMoviTask::DeleteItunMoviTask(Settings settings)
    : settings_(std::move(settings)) {}

std::string DeleteItunMoviTask::title() const {
    return TL("CleanTagValuesTask");
}

void DeleteItunMoviTask::internProcess() {
    TagEditorList files;
    std::copy_if(settings_.editors.begin(), settings_.editors.end(), std::back_inserter(files),
                 [](const auto& editor) { return !editor->isFolder(); });
    if (files.empty())
        throw ProcessError::noFileEditor();
    // Judged by the editor's current values, without opening the file. Having no such movie is a
    // normal end, unlike having no file at all, which throws above.
    TagEditorList movies;
    std::copy_if(files.begin(), files.end(), std::back_inserter(movies), [](const auto& editor) {
        const auto& names = TagNameITunMOVITagNames();
        return std::any_of(names.begin(), names.end(),
                           [&](const TagName& name) { return editor->currentValue(name).has_value(); });
    });
    if (movies.empty())
        return;
    askPhotosLibrary(movies);
    const auto library = platform::PhotoLibrary::shared();
    const auto prepared = prepareAssetsForUpdate(*library, movies);

    setProgress(0);
    // `movies` is not empty here, so the division is defined. Four movies give steps of 0.25,
    // which add up to 1.
    const double step = 1.0 / static_cast<double>(movies.size());
    platform::parallelFor(movies.size(), 0, [&](std::size_t index) {
        const TagStorage storage = movies[index]->storage();
        // An item's temporary file is changed, never the item itself; `updateAndReplaceAssets`
        // brings it into the library later.
        const auto file = storage.isAsset() ? storage.temporaryURL() : storage.source().url();
        // Caught per file, so the progress below also advances for a file that failed.
        failable([&] { AtomicParsley::deleteiTunMOVI(file); });
        incrementProgress(step);
    });
    // The editors of Photos items read their new items' files.
    failable([&] {
        for (const auto& [editor, error] : updateAndReplaceAssets(*library, movies, prepared))
            failable([&] { std::rethrow_exception(error); });
    });
    // The reading is part of this task and keeps its errors to itself.
    ImportTagEditorsTask::reloadFileEditors(movies, settings_.ignoreMinorErrors);
}

void DeleteItunMoviTask::askPhotosLibrary(const TagEditorList& editors) const {
    if (std::none_of(editors.begin(), editors.end(), [](const auto& editor) { return editor->isAsset(); }))
        return;
    if (!mayAccessPhotoLibrary(*platform::PhotoLibrary::shared(), platform::PhotoAccessLevel::readWrite))
        throw ProcessError::unauthorizedAccess();
}
