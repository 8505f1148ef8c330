#include "Corvane/Kit/Sources/ExifToolWrapper/ETUnheldParts.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"

#include <map>
#include <set>
#include <tuple>

namespace {

/// Whether the tag holds an image of its own (a preview, a thumbnail, a raw file's JPEG).
bool isImage(const std::string& name) {
    static const std::set<std::string> names{"JpgFromRaw", "ScreenNail", "ThumbnailTIFF", "PreviewTIFF"};
    return names.contains(name) || name.ends_with("Image") ||
           (name.starts_with("MPImage") && name.find_first_not_of("0123456789", 7) == std::string::npos);
}

/// Whether the groups of family 0 lay out the file's image and container, which no sidecar is for.
bool isStructure(const std::string& family0) {
    static const std::set<std::string> groups{"File", "System",    "ExifTool", "Composite",    "JFIF",    "APP14",
                                              "JPEG", "PNG",       "MNG",      "GIF",          "RIFF",    "Jpeg2000",
                                              "MPF",  "QuickTime", "RAF",      "PanasonicRaw", "SigmaRaw"};
    return groups.contains(family0);
}

/// The texts one after the other, with the separator between two.
std::string partList(const std::vector<std::string>& texts, const std::string& separator) {
    std::string list;
    for (const auto& text : texts)
        list += (list.empty() ? "" : separator) + text;
    return list;
}

/// The group's name, or of a group the sidecar holds in part the names of the tags it lacks.
void addGroup(std::vector<std::string>& names, const std::string& group, const std::vector<std::string>& missing,
              bool isHeldInPart) {
    if (!isHeldInPart) {
        names.push_back(group);
        return;
    }
    for (const auto& name : missing)
        names.push_back(group + ":" + name);
}

} // namespace

std::string ETUnheldParts::find(std::string_view format, const std::vector<ETPrintedTag>& file,
                                const std::vector<ETPrintedTag>& sidecar) {
    // An EXIF sidecar holds the EXIF and its maker notes; MIE and EXV hold IPTC, XMP and other blocks too.
    const bool holdsBlocks = format != "EXIF";
    std::set<std::tuple<std::string, std::string, std::string>> held;
    std::set<std::pair<std::string, std::string>> heldGroups;
    std::set<std::string> sidecarIPTC;
    for (const auto& tag : sidecar) {
        held.emplace(tag.family0, tag.family1, tag.name);
        heldGroups.emplace(tag.family0, tag.family1);
        if (tag.family0 == "IPTC")
            sidecarIPTC.insert(tag.family1);
    }
    std::vector<std::string> images;
    // The file's groups in their order, each with the tags the sidecar lacks.
    std::vector<std::pair<std::string, std::string>> groups;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> missing;
    std::set<std::string> fileIPTC;
    bool holdsExtendedXMP = false;
    for (const auto& tag : file) {
        if (tag.family0 == "IPTC")
            fileIPTC.insert(tag.family1);
        holdsExtendedXMP = holdsExtendedXMP || (tag.family1 == "XMP-xmpNote" && tag.name == "HasExtendedXMP");
        if (held.contains({tag.family0, tag.family1, tag.name}))
            continue;
        // An XMP value that names an image is a value of the XMP.
        const bool isHeldByKind = tag.family0 == "EXIF" || tag.family0 == "MakerNotes" || holdsBlocks;
        if (isHeldByKind && tag.family0 != "XMP" && isImage(tag.name)) {
            images.push_back(tag.name);
            continue;
        }
        const std::pair group{tag.family0, tag.family1};
        auto& tags = missing[group];
        if (tags.empty())
            groups.push_back(group);
        tags.push_back(tag.name);
    }
    std::vector<std::string> makerNotes;
    std::vector<std::string> records;
    std::vector<std::string> xmp;
    std::vector<std::string> blocks;
    for (const auto& group : groups) {
        const auto& [family0, family1] = group;
        const bool isHeldInPart = heldGroups.contains(group);
        if (family0 == "MakerNotes")
            addGroup(makerNotes, family1, missing[group], isHeldInPart);
        else if (!holdsBlocks || family0 == "EXIF" || isStructure(family0))
            continue;
        // A file's one record the sidecar holds under the name of its own block is held.
        else if (family0 == "IPTC" && !isHeldInPart && fileIPTC.size() > sidecarIPTC.size())
            records.push_back(family1);
        // What a sidecar lacks of XMP beside that part, it only lacks.
        else if (family0 == "XMP" && holdsExtendedXMP)
            addGroup(xmp, family1, missing[group], isHeldInPart);
        else if (family0 != "IPTC")
            blocks.push_back(family1);
    }
    std::vector<std::string> parts;
    if (!images.empty())
        parts.push_back(TL("SidecarLacksEmbeddedImages", partList(images, ", ")));
    if (!makerNotes.empty())
        parts.push_back(TL("SidecarLacksMakerNotes", partList(makerNotes, ", ")));
    if (!records.empty())
        parts.push_back(TL("SidecarLacksIPTCRecords", partList(records, ", ")));
    if (!xmp.empty())
        parts.push_back(TL("SidecarLacksXMP", partList(xmp, ", ")));
    if (!blocks.empty())
        parts.push_back(TL("SidecarLacksBlocks", partList(blocks, ", ")));
    return partList(parts, "; ");
}
