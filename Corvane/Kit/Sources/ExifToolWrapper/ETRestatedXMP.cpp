/*
 * Finds the tags of XMP sidecars that would bring their files nothing new. One tool job first maps
 * each file's other values to XMP in a scratch file of its own; a second one prints the XMP of the
 * mapped files, the sidecars and the files themselves. The comparison is between printed texts, so
 * all three kinds must be read with the same arguments. Imports passed over before the first job
 * take no part in the second and get no entry in the result.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETRestatedXMP.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedTag.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedValues.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSidecarArguments.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETUnheldParts.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Platform/ScratchFiles.hpp"

#include <system_error>

namespace {

/// Each tag of a file's XMP as the tool prints it by number, structures whole, by the tag's name.
using Printed = std::map<std::string, std::string>;

/// The XMP tags of a printing, with their groups.
std::vector<ETPrintedTag> xmpTags(const Printed& printed) {
    std::vector<ETPrintedTag> tags;
    // Names read with "-G1" carry only the family 1 group, so family 0 is put in front:
    // "XMP-dc:Title" is parsed as "XMP:XMP-dc:Title", giving XMP, XMP-dc and Title.
    for (const auto& [name, value] : printed)
        if (auto tag = ETPrintedTag::parse("XMP:" + name, value))
            tags.push_back(std::move(*tag));
    return tags;
}

/// Whether the name is the tool's "GROUP:TAG" of plain words, fit for an argument.
bool isPlainTagName(const std::string& name) {
    const auto colon = name.find(':');
    return colon != std::string::npos && isToolWord(name.substr(0, colon)) && isToolWord(name.substr(colon + 1));
}

} // namespace

std::map<std::filesystem::path, ETRestatedXMP::Restated> ETRestatedXMP::find(const std::vector<Import>& imports) {
    platform::ScratchFiles scratch;
    ETInput mapping;
    struct Mapped {
        // Points into the caller's vector, which must stay unchanged while find runs.
        const Import* import = nullptr;
        std::filesystem::path file;
        std::filesystem::path made;
    };
    std::vector<Mapped> mapped;
    for (const auto& import : imports) {
        const auto& source = import.storage->source();
        const auto file = ETFileReplacement::target(*import.storage).url;
        std::error_code error;
        // With the error code, a path that cannot be examined counts as no file and is skipped
        // instead of ending the search for all imports.
        if (!std::filesystem::is_regular_file(file, error) || !source.password().value_or("").empty())
            continue;
        // The tool makes the file only where none is.
        auto path = scratch.make("mapped-", ".xmp");
        std::filesystem::remove(path);
        mapping.addArguments([&](ETInput::ArgumentsMaker& maker) {
            maker.enableSeparator = false;
            maker.ignoreMinorErrors = true;
            maker.extractsEmbedded = false;
            maker.additional = {"-o", path.string()};
            const auto copied = ETSidecarArguments::mappedToXMP(*import.storage, false);
            maker.additional.insert(maker.additional.end(), copied.begin(), copied.end());
            maker.sourceURL = file;
            maker.forceExecute = true;
        });
        mapped.push_back({&import, file, std::move(path)});
    }
    // With no usable import, neither tool job is started.
    if (mapped.empty())
        return {};
    ToolJobRunner::run(mapping);
    std::vector<std::filesystem::path> files;
    for (const auto& [import, file, made] : mapped) {
        // The mapping makes no file of a file without EXIF, IPTC and GPS values.
        std::error_code error;
        if (std::filesystem::is_regular_file(made, error))
            files.push_back(made);
        // The sidecar and the file are read even when no mapped file was made, since the file's
        // own XMP can still match.
        files.insert(files.end(), {import->sidecar, file});
    }
    std::map<std::string, Printed> read;
    // As a map, each name counts once, which the comparison of sizes below relies on.
    for (auto& [file, tags] : ETPrintedValues::read(files, {"-struct", "-G1", "-n", "-XMP:all"}))
        read.emplace(file, Printed(tags.begin(), tags.end()));
    const auto printedOf = [&](const std::filesystem::path& file) -> const Printed* {
        // The tool's output is keyed by absolute path, so a relative one has to be made absolute
        // to be found.
        const auto found = read.find(std::filesystem::absolute(file).string());
        return found == read.end() ? nullptr : &found->second;
    };
    std::map<std::filesystem::path, Restated> restated;
    for (const auto& [import, file, made] : mapped) {
        // A named empty map lets the choice below yield a reference in each case, without copying
        // a map.
        static const Printed none;
        const auto* mappedTags = printedOf(made);
        const auto* sidecar = printedOf(import->sidecar);
        const auto* own = printedOf(file);
        if (!sidecar)
            continue;
        Restated found;
        for (const auto& [name, value] : *sidecar) {
            // The file's own XMP value, or where it has none, the one the mapping makes of its other values.
            const auto& held = own && own->contains(name) ? *own : mappedTags ? *mappedTags : none;
            const auto same = held.find(name);
            const bool restates = same != held.end() && same->second == value;
            // A matching tag whose name is not plain is left out of the list, and isEverything
            // then stays false because the counts differ.
            if (restates && isPlainTagName(name))
                found.tags.push_back(name);
        }
        // Four restated tags of five leave this false, and so does a sidecar that yields no tags
        // at all.
        found.isEverything = !found.tags.empty() && found.tags.size() == sidecar->size();
        if (own)
            found.unheldParts = ETUnheldParts::find("XMP", xmpTags(*own), xmpTags(*sidecar));
        // An import with nothing to tell gets no entry, so a caller has to read a missing path as
        // nothing restated.
        if (!found.tags.empty() || !found.unheldParts.empty())
            restated.emplace(import->storage->source().url(), std::move(found));
    }
    return restated;
}
