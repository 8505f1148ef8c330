/*
 * Makes sidecars of one kind for many storages and collects a message for each one that fails, so
 * that one failure does not stop the others. A storage backed by a regular file goes through a
 * private copy: the tool exports the file's blocks into it, a second command completes it, edited
 * values are written on top, and only then are its bytes put at the sidecar's URL. Other storages
 * have their values written straight to the URL, in the same job as those edits. The copies carry
 * their state from step to step, and one claims map, shared by both routes, keeps two sources from
 * writing one URL.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSidecarMaker.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReports.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSidecarArguments.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"
#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/SidecarSignature.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Platform/AtomicFile.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/ScratchFiles.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>
#include <system_error>

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text
// does not loop: "a" to "aa" turns "aba" into "aabaa". An empty search text leaves everything as
// it is.
std::string replacingAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string withoutTrailingLineEnds(std::string text) {
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace

/// A sidecar made from its file: the tool's copy in a private place until it is complete.
struct ETSidecarMaker::Copy {
    // Points into `sidecars_`, which must not change while copies exist.
    const Sidecar* sidecar = nullptr;
    // Names a file that does not exist until the tool or the value writer makes it.
    std::filesystem::path scratch;
    // Set together with a message by whichever step fails; the later steps then pass over the
    // copy, so one sidecar does not gather follow-up errors.
    bool failed = false;
    /// The file has no block of the kind: the sidecar is made of the values of the kind's streams.
    bool fromValues = false;
};

ETSidecarMaker::ETSidecarMaker(MediaType type, std::vector<Sidecar> sidecars, ProgressHandler onProgress)
    : type_(std::move(type))
    , sidecars_(std::move(sidecars))
    , onProgress_(std::move(onProgress)) {}

// Chooses the route of a sidecar: true for a private copy, false for values written directly. A
// file whose status cannot be read gives false, not an exception.
bool ETSidecarMaker::isCopied(const TagStorage& storage) {
    std::error_code error;
    return !storage.isFolder() && !storage.isAsset() && std::filesystem::is_regular_file(storage.source().url(), error);
}

// The first source to claim a URL keeps it; a later one gets a message naming both sources, and
// false. URLs are compared after lexical normalising, so "out/./a.xmp" and "out/a.xmp" are one
// claim, but symbolic links are not resolved.
bool ETSidecarMaker::claim(const Sidecar& sidecar, Claims& claims, std::vector<std::string>& messages) {
    const auto& source = sidecar.storage.source().url();
    const auto [found, isFirst] = claims.emplace(sidecar.url.lexically_normal(), source);
    if (!isFirst)
        messages.push_back(TL("SidecarURLIsTaken", source.string(), sidecar.url.string(), found->second.string()));
    return isFirst;
}

bool ETSidecarMaker::isWholeFile(const TagStorage& storage, const MediaType& type, const std::filesystem::path& copy) {
    // A file of the kind's own type is its sidecar as it is.
    if (storage.mediaType() && storage.mediaType()->isType(type))
        return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(copy, error);
    // The first error must be tested before the second size is asked for, as that call resets it.
    // Comparing sizes first spares reading both files in the usual case.
    if (error || size != std::filesystem::file_size(storage.source().url(), error) || error)
        return false;
    // If either file cannot be read, the copy counts as a proper sidecar and stays.
    try {
        return platform::readFileContentsOrThrow(copy, "sidecar copy") ==
               platform::readFileContentsOrThrow(storage.source().url(), "sidecar source");
    } catch (const std::system_error&) {
        return false;
    }
}

std::string ETSidecarMaker::holdsNothing(const Sidecar& sidecar) const {
    return TL("SidecarHoldsNothing", sidecar.storage.source().url().string(), type_.format());
}

// Narrows the names to streams the kind can edit, without the File stream. A name with no current
// value is left out, so it makes no edit in the sidecar.
std::map<TagName, std::string> ETSidecarMaker::keptValues(const TagStorage& storage,
                                                          const std::vector<TagName>& names) const {
    std::map<TagName, std::string> kept;
    for (const auto& name : names)
        if (name.stream != TagStream::streamFile() && canBeEdited(type_.access(name.stream)))
            if (auto value = storage.currentValue(name))
                kept.emplace(name, std::move(*value));
    return kept;
}

// Decides whether an export is worth starting. For XMP, EXIF or IPTC tags are enough even where
// the storage has no XMP value.
bool ETSidecarMaker::holdsCopiedValues(const TagStorage& storage) const {
    if (!keptValues(storage, storage.currentTagNames()).empty())
        return true;
    // The standard XMP mapping draws from EXIF and IPTC.
    const auto& names = storage.currentTagNames();
    return type_.isFormat("XMP") && std::any_of(names.begin(), names.end(), [](const TagName& name) {
               return name.stream == TagStream::streamEXIF() || name.stream == TagStream::streamIPTC();
           });
}

// The steps must run in this order: export, completion, edits, then the move to the final URL.
// Storages that are not regular files are skipped in this loop and picked up by `writeValues`.
std::vector<std::string> ETSidecarMaker::write() {
    std::vector<std::string> messages;
    platform::ScratchFiles scratch;
    std::vector<Copy> copies;
    for (const auto& sidecar : sidecars_) {
        if (!isCopied(sidecar.storage))
            continue;
        if (!holdsCopiedValues(sidecar.storage)) {
            // A file the tool read nothing of the kind from (a plain XML file named .xmp) has nothing to export.
            messages.push_back(holdsNothing(sidecar));
            continue;
        }
        // Checked before a tool command is spent on the sidecar; one refused here gets no copy and
        // so never claims its URL.
        if (!SidecarSignature::holdsKind(type_, sidecar.url)) {
            messages.push_back(TL("SidecarIsOfAnotherKind", sidecar.storage.source().url().string(),
                                  sidecar.url.string(), type_.format()));
            continue;
        }
        // The tool makes the copy only where no file is.
        auto path = scratch.make("sidecar-", "." + type_.format());
        std::filesystem::remove(path);
        copies.push_back({&sidecar, std::move(path), false});
    }
    copyBlocks(copies, messages);
    // The first half ends here even when there was nothing to copy and no tool progress came in.
    if (onProgress_)
        onProgress_(0.5);
    Claims claims;
    writeValues(copies, claims, messages);
    putInPlace(copies, claims, messages);
    return messages;
}

// Runs one job with a command for each copy, then sorts the results: a file at the scratch path is
// a finished export, "Nothing to write" means the values must make the sidecar, and anything else
// is a failure.
void ETSidecarMaker::copyBlocks(std::vector<Copy>& copies, std::vector<std::string>& messages) const {
    if (copies.empty())
        return;
    ETInput input;
    input.progressOnStandardOutput = true;
    input.onProgressHandler = [this](ETProcess& process) {
        // The export fills the first half of the progress: a job at 0.5 is reported as 0.25.
        if (onProgress_)
            onProgress_(0.5 * process.output().progress);
    };
    std::vector<ETFileReports::Source> sources;
    for (const auto& copy : copies) {
        const auto& storage = copy.sidecar->storage;
        sources.push_back({storage.source().url(), storage.source().url(), false});
        input.addArguments([&](ETInput::ArgumentsMaker& maker) {
            // As the Sidecars export: a minor fault of the file (a damaged thumbnail) does not lose the block.
            maker.ignoreMinorErrors = true;
            maker.enableSeparator = false;
            maker.password = storage.source().password();
            maker.additional = {"-o", copy.scratch.string()};
            const auto copied = ETSidecarArguments::exporting(type_, storage);
            maker.additional.insert(maker.additional.end(), copied.begin(), copied.end());
            maker.sourceURL = storage.source().url();
            maker.forceExecute = true;
        });
    }
    const ETOutput output = ToolJobRunner::run(input);
    const ETFileReports reports(output, sources, true);
    for (auto& copy : copies) {
        std::error_code error;
        // The file's existence decides, not the report: a copy that was made counts even if the
        // tool also complained about the source.
        if (std::filesystem::is_regular_file(copy.scratch, error)) {
            // The tool copies a document it reads as the kind's type (InDesign, SVG) whole: not a sidecar.
            if (isWholeFile(copy.sidecar->storage, type_, copy.scratch)) {
                // The whole-document copy has to go, as `writeValues` would otherwise put its
                // values into that document instead of a new sidecar.
                std::filesystem::remove(copy.scratch, error);
                copy.fromValues = true;
            }
            continue;
        }
        const auto& source = copy.sidecar->storage.source().url();
        const auto reported = reports.fileErrors().find(source);
        const std::string said = reported == reports.fileErrors().end() ? "" : reported->second;
        // Matches the tool's own English wording; this case is no failure yet, since the storage's
        // values may still make the sidecar.
        if (said.find("Nothing to write") != std::string::npos) {
            copy.fromValues = true;
            continue;
        }
        copy.failed = true;
        if (!said.empty())
            messages.push_back(withoutTrailingLineEnds(said));
        else
            messages.push_back(TL("SidecarIsNotWritten", copy.sidecar->url.string(), source.string()));
    }
    completeCopies(copies, messages);
}

// Runs the second command for those files that need one and returns the failures only, keyed by
// the file written. With nothing to complete, no tool is started and the map is empty.
std::map<std::filesystem::path, std::string> ETSidecarMaker::completeSidecars(const MediaType& type,
                                                                              const std::vector<Made>& made) {
    ETInput input;
    std::vector<ETFileReports::Source> sources;
    for (const auto& sidecar : made) {
        const auto completion = ETSidecarArguments::completing(type, *sidecar.storage);
        if (completion.empty())
            continue;
        sources.push_back({sidecar.file, sidecar.file, false});
        input.addArguments([&](ETInput::ArgumentsMaker& maker) {
            // A maker note's preview that is no valid picture is a minor fault.
            maker.ignoreMinorErrors = true;
            maker.enableSeparator = false;
            maker.overwriteInPlace = true;
            maker.password = sidecar.storage->source().password();
            maker.additional = completion;
            maker.sourceURL = sidecar.file;
            maker.forceExecute = true;
        });
    }
    if (sources.empty())
        return {};
    auto failures = ETFileReports(ToolJobRunner::run(input), sources, false).fileErrors();
    // The tool names the file it wrote into, which may be a private copy; the message is changed
    // to name the sidecar, while the key stays the written file so that callers can look it up.
    for (const auto& sidecar : made)
        if (const auto found = failures.find(sidecar.file); found != failures.end())
            found->second =
                withoutTrailingLineEnds(replacingAll(found->second, sidecar.file.string(), sidecar.sidecar.string()));
    return failures;
}

void ETSidecarMaker::completeCopies(std::vector<Copy>& copies, std::vector<std::string>& messages) const {
    std::vector<Made> made;
    // A copy to be made from values has no file at its scratch path yet, so there is nothing to
    // complete.
    for (const auto& copy : copies)
        if (!copy.failed && !copy.fromValues)
            made.push_back({&copy.sidecar->storage, copy.scratch, copy.sidecar->url});
    const auto failures = completeSidecars(type_, made);
    for (auto& copy : copies)
        if (const auto found = failures.find(copy.scratch); found != failures.end()) {
            copy.failed = true;
            messages.push_back(found->second);
        }
}

// Gathers two groups for one writer job: the values that go into private copies, and the whole
// storages written directly to their sidecars. Failures are then matched back to each group by the
// path written.
void ETSidecarMaker::writeValues(std::vector<Copy>& copies, Claims& claims, std::vector<std::string>& messages) const {
    std::vector<TagStorage> storages;
    std::vector<Copy*> storageCopies;
    for (auto& copy : copies) {
        if (copy.failed)
            continue;
        // The edits are bound to the scratch path, so the writer changes the copy and not the
        // user's file.
        TagStorage edits(TagStorageSource(copy.scratch, nullptr, std::nullopt));
        const auto& storage = copy.sidecar->storage;
        // An exported block already holds the file's values, so only the storage's written tags go
        // on top of it; without a block, all current values are needed.
        const auto values =
            keptValues(storage, copy.fromValues ? storage.currentTagNames() : storage.writtenTagNames());
        for (const auto& [name, value] : values) {
            edits.unsafeSetValue(value, name);
            edits.setSourceGroups(name, storage.groupValues(name));
        }
        // An export without edits is complete as it is: it skips the writer and still reaches
        // `putInPlace`.
        if (!edits.isEdited()) {
            // The tool had nothing to copy, and no value of the kind is edited: the file holds nothing for it.
            if (copy.fromValues) {
                copy.failed = true;
                messages.push_back(holdsNothing(*copy.sidecar));
            }
            continue;
        }
        storages.push_back(std::move(edits));
        storageCopies.push_back(&copy);
    }
    std::vector<const Sidecar*> inPlace;
    for (const auto& sidecar : sidecars_) {
        // The order of the tests matters: a sidecar on the copy route must not claim its URL here,
        // as it does so in `putInPlace` and would find it taken by itself. Direct sidecars thus
        // claim before copies, whatever their order in the list.
        if (isCopied(sidecar.storage) || !claim(sidecar, claims, messages))
            continue;
        // The tool makes a new sidecar, not the folders above it.
        createIntermediateDirectories(sidecar.url.parent_path());
        TagStorage values(TagStorageSource(sidecar.url, nullptr, std::nullopt));
        // Takes the whole storage, then drops the File stream, which `keptValues` also keeps out
        // of the copies.
        values.unsafeSetValues(sidecar.storage);
        values.cleanStorage({TagStream::streamFile()});
        storages.push_back(std::move(values));
        inPlace.push_back(&sidecar);
    }
    if (storages.empty())
        return;
    ETTagStorageWriter::Settings settings(std::move(storages));
    settings.commandPerStorage = true;
    settings.onProgressHandler = [this](ETTagStorageWriter& writer) {
        // The writer fills the second half: its 0.4 is reported as 0.7.
        if (onProgress_)
            onProgress_(0.5 + 0.5 * writer.progress());
    };
    ETTagStorageWriter writer(std::move(settings));
    std::string jobError;
    try {
        // An exception is held back so that the errors of single files can still be collected and
        // preferred to it.
        writer.write();
    } catch (const std::exception& error) {
        jobError = error.what();
    }
    const auto failures = writer.fileErrors();
    bool named = false;
    for (auto* copy : storageCopies) {
        const auto found = failures.find(copy->scratch);
        if (found == failures.end())
            continue;
        copy->failed = true;
        named = true;
        // The tool names the private copy; the user knows the sidecar.
        messages.push_back(
            withoutTrailingLineEnds(replacingAll(found->second, copy->scratch.string(), copy->sidecar->url.string())));
    }
    for (const auto* sidecar : inPlace) {
        const auto found = failures.find(sidecar->url);
        if (found == failures.end())
            continue;
        named = true;
        // The writer worked on the sidecar's own URL here, so the message needs no path replaced.
        messages.push_back(withoutTrailingLineEnds(found->second));
    }
    // The job's error is reported only when no file's error was, so one fault does not appear
    // twice.
    if (!jobError.empty() && !named)
        messages.push_back(withoutTrailingLineEnds(jobError));
}

void ETSidecarMaker::putInPlace(const std::vector<Copy>& copies, Claims& claims,
                                std::vector<std::string>& messages) const {
    for (const auto& copy : copies) {
        // A failed copy is passed over before it can claim, which leaves its URL free for a later
        // copy of the same name.
        if (copy.failed || !claim(*copy.sidecar, claims, messages))
            continue;
        try {
            replaceSidecar(copy.scratch, copy.sidecar->url);
        } catch (const std::exception& error) {
            messages.push_back(error.what());
        }
    }
}

// Writes the copy's bytes to the sidecar instead of renaming the file, so the two may lie on
// different volumes. A failure to make the folders, read or write comes out as one error that
// names the sidecar, which `putInPlace` turns into a message.
void ETSidecarMaker::replaceSidecar(const std::filesystem::path& copy, const std::filesystem::path& sidecar) {
    try {
        createIntermediateDirectories(sidecar.parent_path());
        platform::writeFileAtomically(sidecar, platform::readFileContentsOrThrow(copy, "sidecar copy"));
    } catch (const std::exception& error) {
        throw std::runtime_error(TL("SidecarIsNotPutInPlace", sidecar.string(), error.what()));
    }
}
