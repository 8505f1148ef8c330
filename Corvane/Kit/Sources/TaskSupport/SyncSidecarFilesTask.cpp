#include "Corvane/Kit/Sources/TaskSupport/SyncSidecarFilesTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETRestatedSidecar.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETRestatedXMP.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSidecarArguments.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSidecarMaker.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETUnplacedValues.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/SidecarSignature.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ValueFileTypes.hpp"
#include "Platform/ASCIIText.hpp"
#include "Platform/ScratchFiles.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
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
    /// Where an export of a file puts its sidecar: the sidecar, or the private copy that replaces it.
    std::optional<std::filesystem::path> output;
    /// The sidecar an export of a file writes, or an import of it reads.
    std::optional<std::filesystem::path> sidecar;
    /// What an import of an XMP sidecar leaves out of its tags, as exclusions.
    std::vector<std::string> leftOut;
    /// What an import of an EXIF, MIE or EXV sidecar would only restate.
    ETRestatedSidecar::Restated restated;
};

/// A sidecar that an export writes into a private copy first, since one is already there.
struct Replacement {
    std::filesystem::path scratch;
    std::filesystem::path sidecar;
};

/// The messages of a job: one for each file of which an export made no sidecar while the tool named no error about
/// it, as the value export names it (the tool, which says so only on some commands, found nothing to copy from a file
/// there, or no file), one for each sidecar the tool could not create, naming its folder, and one for each imported
/// sidecar the tool could write nothing of; then the tool's other error lines as one, but its note that an import's
/// sidecar held nothing writable beside what the file holds.
std::vector<std::string> jobMessages(const ETOutput& output, const std::vector<Command>& commands,
                                     const std::string& format) {
    std::map<std::string, const Command*> exported;
    std::map<std::string, const Command*> imported;
    // An import that left out what a sidecar restates may find nothing else the tool can write in it (a JFIF version
    // it makes up for an EXV file): the file holds the sidecar's values.
    std::set<std::string> restating;
    for (const auto& command : commands) {
        if (command.output)
            exported.emplace(command.storage.source().url().string(), &command);
        else if (command.sidecar && (!command.restated.exclusions.empty() || !command.leftOut.empty()))
            restating.insert(command.sidecar->string());
        else if (command.sidecar)
            imported.emplace(command.sidecar->string(), &command);
    }
    std::set<std::string> named;
    std::string others;
    std::vector<std::string> messages;
    std::istringstream lines(output.joinUnknownErrors().value_or(""));
    for (std::string line; std::getline(lines, line);) {
        static const std::string nothingCopied = "Warning: No writable tags set from ";
        const auto copiedFrom = line.starts_with(nothingCopied) ? line.substr(nothingCopied.size()) : std::string();
        if (exported.contains(copiedFrom) || restating.contains(copiedFrom))
            continue;
        // A sidecar of tags the tool only reads (the XMP of a namespace it does not know) leaves its file as it was.
        if (const auto sidecar = imported.find(copiedFrom); sidecar != imported.end()) {
            messages.push_back(TL("SyncSidecarFilesTaskSidecarHoldsNothingWritable", sidecar->first,
                                  sidecar->second->storage.source().url().string()));
            continue;
        }
        const auto source = std::find_if(exported.begin(), exported.end(),
                                         [&](const auto& each) { return line.ends_with(" - " + each.first); });
        if (source != exported.end()) {
            // A warning about the file (its IPTC digest) does not say why it has no sidecar.
            if (line.starts_with("Error"))
                named.insert(source->first);
            // The tool names the file it could not create, which may be a scratch file beside the sidecar.
            if (line.starts_with("Error: Error creating file")) {
                const auto sidecar = source->second->sidecar.value_or(*source->second->output);
                messages.push_back(
                    TL("SidecarCannotBeCreated", sidecar.string(), source->first, sidecar.parent_path().string()));
                continue;
            }
        }
        others += (others.empty() ? "" : "\n") + line;
    }
    for (const auto& command : commands) {
        std::error_code error;
        const auto path = command.storage.source().url().string();
        if (!command.output || std::filesystem::exists(*command.output, error) || named.contains(path))
            continue;
        if (std::filesystem::exists(path, error))
            messages.push_back(TL("SidecarHoldsNothing", path, format));
        else
            messages.push_back(TL("SidecarIsNotWritten", command.sidecar.value_or(*command.output).string(), path));
    }
    if (!others.empty())
        messages.push_back(others);
    return messages;
}

/// Writes into each sidecar an export made what the tool leaves out of a new file; the messages of those it could not
/// complete, which are removed: the sidecar there before stays.
std::vector<std::string> completeSidecars(const MediaType& type, const std::vector<Command>& commands) {
    std::vector<ETSidecarMaker::Made> made;
    for (const auto& command : commands) {
        std::error_code error;
        if (command.output && command.sidecar && std::filesystem::is_regular_file(*command.output, error))
            made.push_back({&command.storage, *command.output, *command.sidecar});
    }
    std::vector<std::string> messages;
    for (const auto& [file, message] : ETSidecarMaker::completeSidecars(type, made)) {
        std::error_code error;
        std::filesystem::remove(file, error);
        messages.push_back(message);
    }
    return messages;
}

/// The notice of an import that leaves parts of the file its sidecar lacks as they are; none where it lacks none.
void addUnheldNotice(std::vector<std::string>& notices, const MediaType& type, const Command& command,
                     const std::string& parts) {
    if (!parts.empty())
        notices.push_back(TL("SyncSidecarFilesTaskSidecarLacksParts", type.format(), command.sidecar->string(), parts,
                             command.storage.source().url().string()));
}

/// Leaves out of each import of an XMP sidecar what it would only restate of the file's own values, and the whole
/// import where that is all the sidecar holds; the notice of each file whose XMP the sidecar lacks in part.
std::vector<std::string> leaveOutRestatedXMP(const MediaType& type, std::vector<Command>& commands) {
    std::vector<ETRestatedXMP::Import> imports;
    for (const auto& command : commands)
        if (command.sidecar)
            imports.push_back({&command.storage, *command.sidecar});
    const auto restated = ETRestatedXMP::find(imports);
    std::vector<std::string> notices;
    std::erase_if(commands, [&](Command& command) {
        const auto found = restated.find(command.storage.source().url());
        if (found == restated.end())
            return false;
        addUnheldNotice(notices, type, command, found->second.unheldParts);
        for (const auto& tag : found->second.tags)
            command.leftOut.push_back("--" + tag);
        return found->second.isEverything;
    });
    return notices;
}

/// Leaves out of each import of an EXIF, MIE or EXV sidecar what it would only restate of the file's own values, and
/// the whole import where that is all the sidecar holds or nothing is left to copy; the notice of each file that
/// holds parts its sidecar lacks, which the import leaves as they are.
std::vector<std::string> leaveOutRestatedValues(const MediaType& type, std::vector<Command>& commands) {
    std::vector<ETRestatedSidecar::Import> imports;
    for (const auto& command : commands)
        if (command.sidecar)
            imports.push_back({&command.storage, *command.sidecar});
    const auto restated = ETRestatedSidecar::find(type, imports);
    std::vector<std::string> notices;
    std::erase_if(commands, [&](Command& command) {
        const auto found = restated.find(command.storage.source().url());
        if (found == restated.end())
            return false;
        command.restated = found->second;
        addUnheldNotice(notices, type, command, found->second.unheldParts);
        return command.restated.isEverything ||
               ETSidecarArguments::importing(type, command.storage, command.pattern, command.restated).empty();
    });
    return notices;
}

/// The messages of the files that lack values their EXIF, MIE or EXV sidecar holds once it is imported, naming them.
std::vector<std::string> unplacedValues(const MediaType& type, const std::vector<Command>& commands) {
    std::vector<ETUnplacedValues::Import> imports;
    std::map<std::filesystem::path, const Command*> commandOf;
    for (const auto& command : commands)
        if (command.sidecar && !command.storage.isFolder()) {
            imports.push_back({&command.storage, *command.sidecar, &command.restated});
            commandOf.emplace(command.storage.source().url(), &command);
        }
    std::vector<std::string> messages;
    for (const auto& [file, names] : ETUnplacedValues::find(imports)) {
        std::string list;
        for (const auto& name : names)
            list += (list.empty() ? "" : ", ") + name;
        messages.push_back(TL("SyncSidecarFilesTaskValuesAreLeftOut", file.string(), list, type.format(),
                              commandOf.at(file)->sidecar->string()));
    }
    return messages;
}

} // namespace

SyncSidecarFilesTask::ProcessError
SyncSidecarFilesTask::ProcessError::sidecarFolderIsInvalid(const std::filesystem::path& folder) {
    return ProcessError(TL("SyncSidecarFilesTaskSidecarFolderIsInvalid", folder.string()));
}

SyncSidecarFilesTask::ProcessError SyncSidecarFilesTask::ProcessError::sidecarIsOfAnotherKind(
    const std::filesystem::path& file, const std::filesystem::path& sidecar, const std::string& format) {
    return ProcessError(TL("SyncSidecarFilesTaskSidecarIsOfAnotherKind", sidecar.string(), format, file.string()));
}

SyncSidecarFilesTask::ProcessError SyncSidecarFilesTask::ProcessError::sidecarIsNotReplaced(
    const std::filesystem::path& file, const std::filesystem::path& sidecar, const std::string& format) {
    return ProcessError(TL("SidecarIsOfAnotherKind", file.string(), sidecar.string(), format));
}

SyncSidecarFilesTask::ProcessError
SyncSidecarFilesTask::ProcessError::sidecarIsMissing(const std::filesystem::path& file, const std::string& format,
                                                     const std::filesystem::path& folder) {
    return ProcessError(TL("SyncSidecarFilesTaskSidecarIsMissing", file.string(), format, folder.string()));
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
    const auto path = parseSidecarPath();
    const bool isExport = settings_.action == Action::exportSidecar;
    // An export visits a folder's files one by one, so that a sidecar already there is replaced as a file's is;
    // the sidecars of the kind in it are no files to export.
    const auto sidecarType = MediaType::type(settings_.sidecarType.value_or(""));
    std::vector<TagStorage> storages;
    for (const auto& editor : settings_.editors) {
        auto storage = editor->storage();
        if (!isExport || !storage.isFolder() || !sidecarType) {
            storages.push_back(std::move(storage));
            continue;
        }
        for (const auto& file : storage.listWriterFileURLs())
            if (!sidecarType->isFormatAt(file))
                storages.emplace_back(TagStorageSource(file, nullptr, storage.source().password()));
    }

    // A file's own pattern names the extension of the sidecar it already has, in that letter case; on import, a
    // file without one is named and left out; on export, a file whose sidecar an earlier file of the job writes is
    // left out, and an existing sidecar is written into a private copy that then replaces it.
    const std::string folderPattern = path.substr(0, path.size() - parseSidecarFormat().size());
    FolderNames folderNames;
    std::map<std::filesystem::path, std::filesystem::path> firstSources;
    platform::ScratchFiles scratchFiles;
    std::vector<Replacement> replacements;
    std::vector<Command> commands;
    for (auto& storage : storages) {
        std::string pattern = path;
        std::optional<std::filesystem::path> output;
        std::optional<std::filesystem::path> sidecarOfFile;
        if (!storage.isFolder() && settings_.sidecarType) {
            const auto& url = storage.source().url();
            const auto folder = settings_.sidecarFolderURL.value_or(url.parent_path());
            const auto stem = url.stem().string();
            const auto format = parseSidecarFormat().substr(3);
            const auto existing = folderNames.existingExtension(folder, stem, format);
            if (!isExport && !existing) {
                failable([&] { throw ProcessError::sidecarIsMissing(url, format, folder); });
                continue;
            }
            const auto extension = existing.value_or(format);
            pattern = folderPattern + "%f." + extension;
            const auto sidecar = (folder / (stem + "." + extension)).lexically_normal();
            sidecarOfFile = sidecar;
            if (!isExport && !SidecarSignature::holdsKind(*sidecarType, sidecar)) {
                failable([&] { throw ProcessError::sidecarIsOfAnotherKind(url, sidecar, format); });
                continue;
            }
            if (isExport) {
                const auto [found, isFirst] = firstSources.emplace(sidecar, url);
                if (!isFirst) {
                    failable([&] {
                        throw ExportTagValuesTask::ProcessError::sidecarURLIsTaken(url, found->second, sidecar);
                    });
                    continue;
                }
                if (existing && !SidecarSignature::holdsKind(*sidecarType, sidecar)) {
                    failable([&] { throw ProcessError::sidecarIsNotReplaced(url, sidecar, format); });
                    continue;
                }
                output = sidecar;
                if (existing) {
                    // The tool makes the copy only where no file is.
                    auto scratch = scratchFiles.make("sidecar-", "." + extension);
                    std::filesystem::remove(scratch);
                    pattern = scratch.string();
                    output = scratch;
                    replacements.push_back({std::move(scratch), sidecar});
                }
            }
        }
        commands.push_back(
            {std::move(storage), std::move(pattern), std::move(output), std::move(sidecarOfFile), {}, {}});
    }

    std::vector<std::string> notices;
    if (!isExport && sidecarType->isFormat("XMP"))
        notices = leaveOutRestatedXMP(*sidecarType, commands);
    else if (!isExport &&
             (sidecarType->isFormat("EXIF") || sidecarType->isFormat("MIE") || sidecarType->isFormat("EXV")))
        notices = leaveOutRestatedValues(*sidecarType, commands);
    std::vector<ETFileReplacement::Target> targets;
    if (!isExport)
        for (const auto& command : commands)
            targets.push_back(ETFileReplacement::target(command.storage));
    ETFileReplacement replacement(targets);
    std::erase_if(commands, [&](const Command& command) {
        const auto refused = isExport ? std::nullopt : replacement.refusal(command.storage);
        if (refused)
            failable([&] { throw ETError(*refused); });
        return refused.has_value();
    });
    ETInput input;
    input.progressOnStandardOutput = true;
    input.addArguments(commands, [&](const Command& command, ETInput::ArgumentsMaker& maker) {
        // The job's messages are read from the tool's warnings, also on the first command of the tool's process.
        maker.showsWarnings = true;
        // A separator would split the elements of the lists copied.
        maker.enableSeparator = false;
        // The sidecar holds the maker notes as the tool reads them: fixing their base while it copies them into a
        // sidecar, the tool moves it where the offsets were right (an Olympus camera's JPEG).
        maker.enableCorrection = !isExport && settings_.enableCorrection.value_or(false);
        maker.ignoreMinorErrors = settings_.ignoreMinorErrors.value_or(true);
        maker.recurseSubfolders = command.storage.recurseSubfolders().value_or(false);
        maker.filePathFilter = command.storage.filePathFilter();
        maker.password = command.storage.source().password();
        maker.overwriteInPlace = !isExport;
        // An export copies what the value export copies into a sidecar of the kind. An import puts each tag into
        // the group it comes from (an EXIF thumbnail's compression stays in IFD1, not in XMP) and each block where
        // the file keeps it, as a sidecar of the file holds them.
        if (isExport) {
            maker.additional = {"-o", command.pattern};
            const auto copied = ETSidecarArguments::exporting(*sidecarType, command.storage);
            maker.additional.insert(maker.additional.end(), copied.begin(), copied.end());
        } else {
            maker.additional =
                ETSidecarArguments::importing(*sidecarType, command.storage, command.pattern, command.restated);
            maker.additional.insert(maker.additional.end(), command.leftOut.begin(), command.leftOut.end());
        }
        maker.sourceURL = isExport ? command.storage.source().url() : replacement.toolURL(command.storage);
        maker.forceExecute = true;
    });
    if (!input.arguments.empty()) {
        const ETOutput output = ToolJobRunner::run(*this, std::move(input));
        replacement.restore();
        addChangedFiles(replacement.replacedFolderFiles());
        for (const auto& message : jobMessages(output, commands, sidecarType ? sidecarType->format() : ""))
            failable([&] { throw ETError(message); });
        if (!isExport &&
            (sidecarType->isFormat("EXIF") || sidecarType->isFormat("MIE") || sidecarType->isFormat("EXV")))
            for (const auto& message : unplacedValues(*sidecarType, commands))
                failable([&] { throw ETError(message); });
    }
    for (const auto& notice : notices)
        failable([&] { throw TaskNotice(notice); });
    std::vector<ExportedSidecar> exported;
    for (const auto& command : commands)
        if (command.output)
            exported.push_back({&command.storage, *command.output});
    for (const auto& message : completeSidecars(*sidecarType, commands))
        failable([&] { throw ETError(message); });
    remakeWholeCopies(exported);
    for (const auto& [scratch, sidecar] : replacements) {
        std::error_code error;
        if (std::filesystem::is_regular_file(scratch, error))
            failable([&] { ETSidecarMaker::replaceSidecar(scratch, sidecar); });
    }
    ImportTagEditorsTask::reloadFileEditors(settings_.editors, settings_.ignoreMinorErrors);
}

void SyncSidecarFilesTask::remakeWholeCopies(const std::vector<ExportedSidecar>& exported) {
    const auto type = MediaType::type(settings_.sidecarType.value_or(""));
    if (!type)
        return;
    std::vector<ExportedSidecar> copies;
    for (const auto& sidecar : exported) {
        std::error_code error;
        if (std::filesystem::is_regular_file(sidecar.output, error) &&
            ETSidecarMaker::isWholeFile(*sidecar.storage, *type, sidecar.output) &&
            std::filesystem::remove(sidecar.output, error))
            copies.push_back(sidecar);
    }
    if (copies.empty())
        return;
    ETInput input;
    input.addArguments(copies, [&](const ExportedSidecar& copy, ETInput::ArgumentsMaker& maker) {
        maker.enableSeparator = false;
        maker.ignoreMinorErrors = settings_.ignoreMinorErrors.value_or(true);
        maker.password = copy.storage->source().password();
        // The tool makes a new sidecar of the tags it copies into the path where no file is.
        maker.additional = {"-tagsfromfile", copy.storage->source().url().string(), "-all:all"};
        maker.sourceURL = copy.output;
        maker.forceExecute = true;
    });
    const ETOutput output = ToolJobRunner::run(*this, std::move(input));
    failable([&] { output.throwIfErrors(); });
}
