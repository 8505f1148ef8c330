#include "Corvane/Kit/Sources/TaskSupport/SyncSidecarFilesTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ValueFileTypes.hpp"
#include "Platform/ASCIIText.hpp"

#include <algorithm>
#include <map>
#include <system_error>

namespace {

/// Whether the text holds one of the tool's file-name codes ("%d", "%-2f", "%.3e", "%:1d" ...): the tool has no way
/// to write such a text literally in a file-name pattern.
bool holdsFileNameCode(const std::string& text) {
    static const std::string codes = "dDfFeEtgso";
    for (std::size_t index = text.find('%'); index != std::string::npos; index = text.find('%', index + 1)) {
        std::size_t at = index + 1;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        while (at < text.size() && platform::ASCIIText::isDigit(text[at]))
            ++at;
        if (at < text.size() && (text[at] == '.' || text[at] == ':'))
            ++at;
        while (at < text.size() && platform::ASCIIText::isDigit(text[at]))
            ++at;
        if (at < text.size() && (text[at] == 'l' || text[at] == 'u'))
            ++at;
        if (at < text.size() && codes.find(text[at]) != std::string::npos)
            return true;
    }
    return false;
}

/// The names in folders, read once per folder for one job.
class FolderNames {
public:
    /// The extension of an existing "<stem>.<ext>" in the folder whose extension is `extension` in any letter case:
    /// the exact one when it exists, else the first in name order; none when there is no such file.
    std::optional<std::string> existingExtension(const std::filesystem::path& folder, const std::string& stem,
                                                 const std::string& extension) {
        auto [found, isNew] = names_.try_emplace(folder);
        if (isNew) {
            std::error_code error;
            for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
                found->second.push_back(it->path().filename().string());
            std::sort(found->second.begin(), found->second.end());
        }
        std::optional<std::string> match;
        for (const auto& name : found->second) {
            if (name.size() != stem.size() + 1 + extension.size() || !name.starts_with(stem + "."))
                continue;
            const auto candidate = name.substr(stem.size() + 1);
            if (candidate == extension)
                return candidate;
            if (!match && platform::ASCIIText::equalIgnoringCase(candidate, extension))
                match = candidate;
        }
        return match;
    }

private:
    std::map<std::filesystem::path, std::vector<std::string>> names_;
};

struct Command {
    TagStorage storage;
    std::string pattern;
};

} // namespace

SyncSidecarFilesTask::ProcessError
SyncSidecarFilesTask::ProcessError::sidecarFolderIsInvalid(const std::filesystem::path& folder) {
    return ProcessError(TL("SyncSidecarFilesTaskSidecarFolderIsInvalid", folder.string()));
}

SyncSidecarFilesTask::Settings::Settings(std::vector<std::shared_ptr<TagEditor>> editors)
    : editors(std::move(editors)) {}

SyncSidecarFilesTask::SyncSidecarFilesTask(Settings settings)
    : settings_(std::move(settings)) {}

std::unordered_set<MediaType> SyncSidecarFilesTask::supportedSidecarTypes() {
    if (!KitSettings::shared().engineOption().contains(EngineOption::exifTool()))
        return {};
    return MediaType::types({MediaKind::sidecar});
}

bool SyncSidecarFilesTask::canImportSidecar(const std::filesystem::path& url) {
    return isTypeOf(supportedSidecarTypes(), url);
}

std::string SyncSidecarFilesTask::title() const {
    return TL("SyncSidecarFilesTask");
}

std::string SyncSidecarFilesTask::parseSidecarFormat() const {
    if (!settings_.sidecarType)
        return "%f.%e";
    const auto type = MediaType::type(*settings_.sidecarType);
    if (settings_.sidecarType->empty() || !type)
        throw ProcessError::sidecarTypeIsMissing();
    if (!supportedSidecarTypes().contains(*type))
        throw ProcessError::sidecarTypeIsUnknown();
    return "%f." + type->format();
}

std::string SyncSidecarFilesTask::parseSidecarPath() const {
    const auto format = parseSidecarFormat();
    if (!settings_.sidecarFolderURL)
        return "%d" + format;
    if (holdsFileNameCode(settings_.sidecarFolderURL->string()))
        throw ProcessError::sidecarFolderIsInvalid(*settings_.sidecarFolderURL);
    return (*settings_.sidecarFolderURL / format).string();
}

void SyncSidecarFilesTask::internProcess() {
    if (!engineOption().contains(EngineOption::exifTool()))
        throw ProcessError::engineIsNotAvailable();
    std::vector<TagStorage> storages;
    for (const auto& editor : settings_.editors)
        storages.push_back(editor->storage());
    const auto path = parseSidecarPath();
    const bool isExport = settings_.action == Action::exportSidecar;

    // A file's own pattern names the extension of the sidecar it already has, in that letter case; on export,
    // a file whose sidecar an earlier file of the job writes is left out.
    const std::string folderPattern = path.substr(0, path.size() - parseSidecarFormat().size());
    FolderNames folderNames;
    std::map<std::filesystem::path, std::filesystem::path> firstSources;
    std::vector<Command> commands;
    for (auto& storage : storages) {
        std::string pattern = path;
        if (!storage.isFolder() && settings_.sidecarType) {
            const auto& url = storage.source().url();
            const auto folder = settings_.sidecarFolderURL.value_or(url.parent_path());
            const auto stem = url.stem().string();
            const auto format = parseSidecarFormat().substr(3);
            const auto extension = folderNames.existingExtension(folder, stem, format).value_or(format);
            pattern = folderPattern + "%f." + extension;
            if (isExport) {
                const auto sidecar = (folder / (stem + "." + extension)).lexically_normal();
                const auto [found, isFirst] = firstSources.emplace(sidecar, url);
                if (!isFirst) {
                    failable([&] {
                        throw ExportTagValuesTask::ProcessError::sidecarURLIsTaken(url, found->second, sidecar);
                    });
                    continue;
                }
            }
        }
        commands.push_back({std::move(storage), std::move(pattern)});
    }

    std::vector<ETFileReplacement::Target> targets;
    if (!isExport)
        for (const auto& command : commands)
            targets.push_back(ETFileReplacement::target(command.storage));
    ETFileReplacement replacement(targets);
    ETInput input;
    input.progressOnStandardOutput = true;
    input.addArguments(commands, [&](const Command& command, ETInput::ArgumentsMaker& maker) {
        // A separator would split the elements of the lists copied.
        maker.enableSeparator = false;
        maker.enableCorrection = settings_.enableCorrection.value_or(false);
        maker.ignoreMinorErrors = settings_.ignoreMinorErrors.value_or(true);
        maker.recurseSubfolders = command.storage.recurseSubfolders().value_or(false);
        maker.filePathFilter = command.storage.filePathFilter();
        maker.password = command.storage.source().password();
        maker.overwriteInPlace = !isExport;
        maker.additional = {isExport ? "-o" : "-tagsfromfile", command.pattern};
        // Each tag goes into the group it comes from (an EXIF thumbnail's compression stays in IFD1, not in XMP),
        // and a colour profile as the block it is.
        if (!isExport)
            maker.additional.insert(maker.additional.end(), {"-all:all", "-icc_profile"});
        maker.sourceURL = isExport ? command.storage.source().url() : replacement.toolURL(command.storage);
        maker.forceExecute = true;
    });
    if (!input.arguments.empty()) {
        const ETOutput output = ToolJobRunner::run(*this, std::move(input));
        replacement.restore();
        failable([&] { output.throwIfErrors(); });
    }
    ImportTagEditorsTask::reloadFileEditors(settings_.editors, settings_.ignoreMinorErrors);
}
