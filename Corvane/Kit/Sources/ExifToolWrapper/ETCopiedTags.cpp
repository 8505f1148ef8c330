/*
 * Reads the tags of files and answers whether a given tag, with its value, is among them. Reading
 * drops tags that describe the file or its layout, or that are computed, and the rest are indexed
 * by both group families. A lookup tries the specific family 1 group first and the general family
 * 0 group under a condition.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETCopiedTags.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedValues.hpp"

#include <system_error>

namespace {

/// Whether the tag says where data of the file lie.
bool isLayoutTag(const std::string& name) {
    // Offsets and lengths depend on how a file is laid out, so they may differ between files with
    // the same metadata.
    static const std::set<std::string> names{"StripOffsets",      "StripByteCounts",           "TileOffsets",
                                             "TileByteCounts",    "ThumbnailOffset",           "ThumbnailLength",
                                             "PreviewImageStart", "PreviewImageLength",        "JpgFromRawStart",
                                             "JpgFromRawLength",  "OtherImageStart",           "OtherImageLength",
                                             "PreviewImageValid", "OriginalDecisionDataOffset"};
    return names.contains(name);
}

} // namespace

ETCopiedTags::ETCopiedTags(std::vector<ETPrintedTag> tags)
    : tags_(std::move(tags)) {
    // Walks the member, since the parameter has been moved from.
    for (const auto& tag : tags_) {
        byFamily1_.emplace(tag.family1, tag.name, tag.value);
        byFamily0_.emplace(tag.family0, tag.name, tag.value);
        groups_.insert(tag.family1);
    }
}

ETCopiedTags::Read ETCopiedTags::read(const std::vector<std::filesystem::path>& files) {
    Read read;
    for (const auto& [file, printed] : ETPrintedValues::read(files, {"-a", "-G0:1", "-n", "-b", "-struct"})) {
        std::vector<ETPrintedTag> copied;
        for (const auto& [key, value] : printed) {
            auto tag = ETPrintedTag::parse(key, value);
            // Composite tags are derived by the tool from others, and File tags describe the file
            // itself, except its Comment, which is stored content.
            if (!tag || tag->family0 == "ExifTool" || tag->family0 == "Composite" ||
                (tag->family0 == "File" && tag->name != "Comment") || isLayoutTag(tag->name))
                continue;
            copied.push_back(std::move(*tag));
        }
        read.emplace(file, ETCopiedTags(std::move(copied)));
    }
    return read;
}

bool ETCopiedTags::holds(const ETPrintedTag& tag) const {
    // Family 0 counts only if the family 1 group is wholly absent. If IFD0 was read but lacks this
    // value, an equal EXIF tag in another group does not make it held.
    return byFamily1_.contains({tag.family1, tag.name, tag.value}) ||
           (!groups_.contains(tag.family1) && byFamily0_.contains({tag.family0, tag.name, tag.value}));
}

const ETCopiedTags* ETCopiedTags::find(const Read& read, const std::filesystem::path& file) {
    // Keys are compared as absolute path strings, without resolving links or "..". The returned
    // pointer is into the map and lasts as long as its entry.
    const auto found = read.find(std::filesystem::absolute(file).string());
    return found == read.end() ? nullptr : &found->second;
}

std::optional<std::filesystem::path> ETCopiedTags::readableFile(const TagStorage& storage) {
    auto file = ETFileReplacement::target(storage).url;
    std::error_code error;
    // With the error code, a missing file counts as not regular instead of throwing. A source with
    // a non-empty password gives none too.
    if (!std::filesystem::is_regular_file(file, error) || !storage.source().password().value_or("").empty())
        return std::nullopt;
    return file;
}
