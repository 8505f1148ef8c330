/*
 * Turns a list of tag editors into sidecar files, one for each distinct output path. internProcess
 * resolves the requested extension to a supported type and picks one of two ways: CSV and JSON go
 * through their sidecar writers, the other types go as one batch to ETSidecarMaker. Both ways take
 * their work from targets, which pairs editors with the path that sidecarURL gives and drops a
 * later claim on a path already taken. An unusable type stops the run, while a taken path is
 * reported through failable and the rest goes on.
 */
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETSidecarMaker.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/CSVSidecarWriter.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarWriter.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ValueFileTypes.hpp"
#include "Platform/ASCIIText.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"

#include <algorithm>
#include <map>

namespace {} // namespace

// The localized text takes its values in another order than the parameters: the skipped source,
// the sidecar, then the source that got there first. Its placeholders depend on that order.
ExportTagValuesTask::ProcessError ExportTagValuesTask::ProcessError::sidecarURLIsTaken(
    const std::filesystem::path& source, const std::filesystem::path& first, const std::filesystem::path& sidecar) {
    return ProcessError(TL("SidecarURLIsTaken", source.string(), sidecar.string(), first.string()));
}

ExportTagValuesTask::Settings::Settings(std::vector<std::shared_ptr<TagEditor>> editors)
    : editors(std::move(editors)) {}

ExportTagValuesTask::ExportTagValuesTask(Settings settings)
    : settings_(std::move(settings)) {}

std::unordered_set<MediaType> ExportTagValuesTask::supportedSidecarTypes() {
    return valueFileTypes({MediaKind::sidecar});
}

bool ExportTagValuesTask::canImportSidecar(const std::filesystem::path& url) {
    return isTypeOf(supportedSidecarTypes(), url);
}

std::string ExportTagValuesTask::title() const {
    return TL("ExportTagValuesTask");
}

std::filesystem::path ExportTagValuesTask::sidecarURL(const TagEditor& editor, const MediaType& type) const {
    auto base = editor.source().url();
    // A folder keeps its whole name ("Trip.2019").
    if (!editor.isFolder())
        base.replace_extension();
    // "/p/IMG_1.CR2" gives "/p/IMG_1.csv" for CSV, and so does "/p/IMG_1.JPG", which is how two
    // editors come to share a sidecar.
    const std::string name = base.filename().string() + "." + platform::ASCIIText::lowercased(type.format());
    return settings_.destinationURL ? *settings_.destinationURL / name : base.parent_path() / name;
}

void ExportTagValuesTask::internProcess() {
    if (!settings_.sidecarType)
        throw ProcessError::sidecarTypeIsMissing();
    const auto type = MediaType::type(*settings_.sidecarType);
    // An empty or unresolvable extension counts as missing; one that resolves to a type outside
    // the supported set counts as unknown.
    if (settings_.sidecarType->empty() || !type)
        throw ProcessError::sidecarTypeIsMissing();
    const auto supported = supportedSidecarTypes();
    if (!supported.contains(*type))
        throw ProcessError::sidecarTypeIsUnknown();
    if (type->isType(MediaType::typeCSV()) || type->isType(MediaType::typeJSON()))
        exportSidecarWithWriter(*type);
    else
        exportSidecarWithExifTool(*type);
}

std::vector<ExportTagValuesTask::Target> ExportTagValuesTask::targets(const MediaType& type) {
    std::vector<Target> kept;
    std::map<std::filesystem::path, std::filesystem::path> firstSources;
    for (const auto& editor : settings_.editors) {
        const auto url = sidecarURL(*editor, type);
        const auto source = editor->source().url();
        // emplace leaves an existing entry alone, so `found` names the first source for the path.
        // The normal form is purely textual ("a/./b" equals "a/b") and needs no sidecar on disk
        // yet.
        const auto [found, isFirst] = firstSources.emplace(url.lexically_normal(), source);
        if (isFirst)
            kept.push_back({editor, url});
        else
            failable([&] { throw ProcessError::sidecarURLIsTaken(source, found->second, url); });
    }
    return kept;
}

void ExportTagValuesTask::exportSidecarWithWriter(const MediaType& type) {
    if (settings_.editors.empty())
        return;
    // The empty check above keeps this from dividing by zero.
    const double step = 1.0 / static_cast<double>(settings_.editors.size());
    const auto kept = targets(type);
    // Skipped editors are counted at once: with four editors and one taken path, progress starts
    // at 0.25 and the three writes add 0.25 each.
    incrementProgress(step * static_cast<double>(settings_.editors.size() - kept.size()));
    const bool isCSV = type.isType(MediaType::typeCSV());
    mapSubprocess(kept, [this, step, isCSV](const Target& target) {
        std::exception_ptr failure;
        try {
            const auto storage = target.editor->storage();
            if (isCSV)
                CSVSidecarWriter().write(storage, target.url);
            else
                JSONSidecarWriter().write(storage, target.url);
        } catch (...) {
            failure = std::current_exception();
        }
        // The failure is held back until the step is counted, so that a failed sidecar moves the
        // progress on like a written one.
        incrementProgress(step);
        if (failure)
            std::rethrow_exception(failure);
    });
}

void ExportTagValuesTask::exportSidecarWithExifTool(const MediaType& type) {
    if (settings_.editors.empty())
        return;
    // Checked after the empty list, so a run without editors ends quietly even when the engine is
    // off.
    if (!engineOption().contains(EngineOption::exifTool()))
        throw ProcessError::engineIsNotAvailable();
    std::vector<ETSidecarMaker::Sidecar> sidecars;
    for (const auto& target : targets(type))
        sidecars.push_back({target.editor->storage(), target.url});
    // The progress callback holds the task weakly, so it neither keeps the task alive nor touches
    // one that is gone.
    const std::weak_ptr<AbstractTask> weakTask = weak_from_this();
    ETSidecarMaker maker(type, std::move(sidecars), [weakTask](double progress) {
        if (const auto task = weakTask.lock())
            task->setProgress(progress);
    });
    for (const auto& message : maker.write())
        failable([&] { throw ETError(message); });
}
