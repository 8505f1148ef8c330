#include "Corvane/Kit/Sources/ExifToolWrapper/ETRestatedSidecar.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETCopiedTags.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSidecarArguments.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETUnheldParts.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Platform/ScratchFiles.hpp"

#include <set>
#include <system_error>

namespace {

/// The tool's name of the block that holds the tags of a group of family 0; empty for a group of no block.
std::string blockOf(const std::string& family0) {
    if (family0 == "EXIF" || family0 == "MakerNotes")
        return "exif";
    if (family0 == "IPTC")
        return "iptc";
    if (family0 == "XMP")
        return "xmp";
    if (family0 == "ICC_Profile")
        return "icc_profile";
    return "";
}

/// The exclusions of every tag of the block, by the tool's name of the block.
std::vector<std::string> blockExclusions(const std::string& block) {
    if (block == "exif")
        return {"--EXIF:all", "--MakerNotes:all", "--File:ExifByteOrder"};
    if (block == "iptc")
        return {"--IPTC:all"};
    if (block == "xmp")
        return {"--XMP:all"};
    return {"--ICC_Profile:all"};
}

/// What the sidecar's tags restate of the file's, and of the file's sidecar of the kind made now.
ETRestatedSidecar::Restated restatedOf(const ETCopiedTags& sidecar, const ETCopiedTags& own,
                                       const ETCopiedTags& exported) {
    ETRestatedSidecar::Restated restated;
    for (const auto& tag : own.tags())
        restated.held.insert(tag.family1 + ":" + tag.name);
    restated.blocks = {"exif", "iptc", "xmp", "icc_profile"};
    restated.isEverything = true;
    for (const auto& tag : sidecar.tags()) {
        if ((own.holds(tag) || exported.holds(tag)) && isToolWord(tag.family1) && isToolWord(tag.name)) {
            restated.exclusions[blockOf(tag.family0)].push_back("--" + tag.family1 + ":" + tag.name);
            continue;
        }
        restated.isEverything = false;
        restated.blocks.erase(blockOf(tag.family0));
    }
    // A block restated whole is left out with the tags the listing does not show (the maker notes as one, the
    // EXIF byte order).
    for (const auto& block : restated.blocks)
        restated.exclusions[block] = blockExclusions(block);
    return restated;
}

/// One file whose sidecar is imported: the sidecar of the kind made of it now, in a private place.
struct Read {
    const ETRestatedSidecar::Import* import = nullptr;
    std::filesystem::path file;
    std::filesystem::path exported;
};

/// Makes the sidecar of the kind of each file as Sidecars > Export does, in one tool job; a file the tool makes
/// none of has none.
void exportNow(const MediaType& kind, const std::vector<Read>& reads) {
    ETInput input;
    input.addArguments(reads, [&](const Read& read, ETInput::ArgumentsMaker& maker) {
        maker.enableSeparator = false;
        maker.ignoreMinorErrors = true;
        maker.additional = {"-o", read.exported.string()};
        const auto copied = ETSidecarArguments::exporting(kind, *read.import->storage);
        maker.additional.insert(maker.additional.end(), copied.begin(), copied.end());
        maker.sourceURL = read.file;
        maker.forceExecute = true;
    });
    ToolJobRunner::run(input);
}

} // namespace

std::map<std::filesystem::path, ETRestatedSidecar::Restated>
ETRestatedSidecar::find(const MediaType& kind, const std::vector<Import>& imports) {
    platform::ScratchFiles scratch;
    std::vector<Read> reads;
    std::vector<std::filesystem::path> files;
    for (const auto& import : imports) {
        const auto file = ETCopiedTags::readableFile(*import.storage);
        if (!file)
            continue;
        std::filesystem::path exported;
        try {
            exported = scratch.make("restated-", "." + kind.format());
        } catch (const std::system_error&) {
            continue;
        }
        // The tool makes the sidecar only where no file is.
        std::error_code error;
        std::filesystem::remove(exported, error);
        reads.push_back({&import, *file, exported});
        files.insert(files.end(), {import.sidecar, *file});
    }
    if (files.empty())
        return {};
    exportNow(kind, reads);
    for (const auto& read : reads) {
        std::error_code error;
        if (std::filesystem::is_regular_file(read.exported, error))
            files.push_back(read.exported);
    }
    const auto read = ETCopiedTags::read(files);
    std::map<std::filesystem::path, Restated> restated;
    for (const auto& [import, file, exported] : reads) {
        const auto* sidecar = ETCopiedTags::find(read, import->sidecar);
        const auto* own = ETCopiedTags::find(read, file);
        if (!sidecar || !own)
            continue;
        const auto* exportedNow = ETCopiedTags::find(read, exported);
        auto found = restatedOf(*sidecar, *own, exportedNow ? *exportedNow : ETCopiedTags());
        found.unheldParts = ETUnheldParts::find(kind.format(), own->tags(), sidecar->tags());
        restated.emplace(import->storage->source().url(), std::move(found));
    }
    return restated;
}
