#include "ListingComparison.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Support/Command.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace carriedvalues {

namespace {

using Texts = std::vector<std::string>;

const Texts* textsOf(const ToolListing& listing, const std::string& tag) {
    const auto found = listing.tags.find(tag);
    return found == listing.tags.end() ? nullptr : &found->second;
}

std::string shown(const Texts* texts) {
    if (!texts)
        return "none";
    std::string text;
    for (const auto& one : *texts)
        text += (text.empty() ? "" : " | ") + one;
    return text;
}

std::set<std::string> tagsOf(std::initializer_list<const ToolListing*> listings) {
    std::set<std::string> tags;
    for (const auto* listing : listings)
        for (const auto& [tag, texts] : listing->tags)
            tags.insert(tag);
    return tags;
}

// "IFD0" and "XResolution" of "IFD0:XResolution#".
std::pair<std::string, std::string> groupAndName(const std::string& tag) {
    const auto colon = tag.find(':');
    auto name = tag.substr(colon + 1);
    if (!name.empty() && name.back() == '#')
        name.pop_back();
    return {tag.substr(0, colon), name};
}

// What a save marks a block of IPTC with when the preference asks it (on by default): the UTF-8 character set, in
// the envelope record the tool writes it in. The tool writes IPTC into every block the file holds, so a second one
// (FotoStation's trailer) gets the marker too.
bool isIPTCMarkerAdded(const std::string& tag, const Texts* before, const Texts* after) {
    static const std::set<std::string> marker{"IPTC:CodedCharacterSet",      "IPTC:CodedCharacterSet#",
                                              "IPTC:EnvelopeRecordVersion",  "IPTC:EnvelopeRecordVersion#",
                                              "IPTC2:CodedCharacterSet",     "IPTC2:CodedCharacterSet#",
                                              "IPTC2:EnvelopeRecordVersion", "IPTC2:EnvelopeRecordVersion#"};
    static const std::set<std::string> added{"\"UTF8\"", "\"\\u001B%G\"", "4"};
    return marker.contains(tag) && !before && after && after->size() == 1 && added.contains(after->front());
}

// The positions of a file's data, which the tool chooses anew when it writes the file (a maker note's offset to data
// of its own among them).
bool isOffset(const std::string& name) {
    static const std::set<std::string> offsets{"StripOffsets",      "TileOffsets",     "ThumbnailOffset",
                                               "PreviewImageStart", "JpgFromRawStart", "OtherImageStart",
                                               "MediaDataOffset",   "RawDataOffset",   "OriginalDecisionDataOffset"};
    return offsets.contains(name);
}

// The positions and sizes of a second copy's data: an image a path carries into it lies where the copy's structure
// puts it (a Panasonic raw file's thumbnail in the JPEG it embeds).
bool isDataPlace(const std::string& name) {
    static const std::set<std::string> lengths{"ThumbnailLength", "PreviewImageLength", "JpgFromRawLength",
                                               "OtherImageLength"};
    return isOffset(name) || lengths.contains(name);
}

// The images a path does not carry onto another file as values: its previews and embedded images.
bool isImage(const std::string& name) {
    static const std::set<std::string> images{"PreviewImage", "JpgFromRaw", "ThumbnailImage", "OtherImage"};
    return images.contains(name);
}

// The catalogue streams of a tag of the listing ("IFD0:Make" is of "EXIF", "ICC-header:ProfileClass" of
// "ICC_Profile"), by its family-0 groups: a maker-notes tag is of its maker's stream, the family-1 group. One family-1
// group may be of two streams: FLIR's is of the FLIR segment ("APP1") and of the maker notes.
std::set<std::string> streamsOf(const ToolListing& listing, const std::string& group, const std::string& name) {
    std::set<std::string> streams;
    if (const auto found = listing.families.find(group + ":" + name); found != listing.families.end())
        for (const auto& family : found->second)
            streams.insert(family == "MakerNotes" ? group : family);
    return streams;
}

// Whether the program cannot carry the tag of the stream onto another file: of a stream of the catalogue, a tag that
// the catalogue lacks (a PNG text chunk of a keyword of its own, ImageMagick's "date:create") or holds as not
// writable (JFIF's version, a colour profile's header).
bool isUncarriable(const std::string& stream, const std::string& name) {
    static const std::set<std::string> streams = [] {
        std::set<std::string> read;
        for (const auto& item : TagItem::allCases())
            read.insert(item.name.stream.rawValue);
        return read;
    }();
    if (!streams.contains(stream))
        return false;
    const auto* item = TagItem::item(TagName(stream, name));
    return !item || !item->isWritable;
}

// Whether the group is of an embedded document ("Doc1-IFD0": a raw file's JPEG with EXIF of its own).
bool isEmbeddedDocument(const std::string& group) {
    const auto dash = group.find('-');
    return group.starts_with("Doc") && dash != std::string::npos && dash > 3 &&
           std::all_of(group.begin() + 3, group.begin() + static_cast<std::ptrdiff_t>(dash),
                       [](unsigned char c) { return std::isdigit(c); });
}

// The tags that a file keeps as its own when the values of another file are carried onto it: the tool's warnings
// about it, its EXIF thumbnail's directory and its embedded documents, the tags that describe its own picture and
// those the program cannot carry, in each stream the tag is of.
bool isTargetsOwn(const std::string& group, const std::string& name, const std::set<std::string>& streams) {
    return group == "ExifTool" || group == "IFD1" || isEmbeddedDocument(group) ||
           (!streams.empty() && std::all_of(streams.begin(), streams.end(), [&](const std::string& stream) {
               return ToolListing::protectedTags().contains(stream + ":" + name) || isUncarriable(stream, name);
           }));
}

// The tags ExifTool gives an EXIF directory, a JFIF segment, an IPTC record or an XMP packet it makes, as numbers: a
// copy stripped of its tags gets them where a value carried onto it makes the directory, the segment, the record or
// the packet again.
bool isMadeByTheTool(const std::string& tag, const Texts* number) {
    static const std::map<std::string, std::string> made{
        {"XMP-x:XMPToolkit",
         [] {
             auto version = testsupport::runCommand({"exiftool", "-ver"}).out;
             version.erase(version.find_last_not_of("\n") + 1);
             return "\"Image::ExifTool " + version + "\"";
         }()},
        {"IFD0:XResolution", "72"},
        {"IFD0:YResolution", "72"},
        {"IFD0:ResolutionUnit", "2"},
        {"IFD0:YCbCrPositioning", "1"},
        {"ExifIFD:ExifVersion", "\"0232\""},
        {"ExifIFD:ComponentsConfiguration", "\"1 2 3 0\""},
        {"ExifIFD:FlashpixVersion", "\"0100\""},
        {"ExifIFD:ColorSpace", "65535"},
        {"GPS:GPSVersionID", "\"2 3 0 0\""},
        {"InteropIFD:InteropVersion", "\"0100\""},
        {"JFIF:JFIFVersion", "\"1 2\""},
        {"IPTC:ApplicationRecordVersion", "4"}};
    const auto found = made.find(tag.back() == '#' ? tag.substr(0, tag.size() - 1) : tag);
    return found != made.end() && number && *number == Texts{found->second};
}

// Whether the tool found, for the source's number of a rational, the fraction the copy lists.
bool isFractionFound(const ToolListing& source, const ToolListing& after, const std::string& tag,
                     const ListingComparison::Fraction& fraction) {
    const auto [group, name] = groupAndName(tag);
    const auto* carried = textsOf(source, tag);
    const auto* found = textsOf(after, tag);
    const auto* number = textsOf(source, group + ":" + name + "#");
    return carried && found && *found != *carried && number && number->size() == 1 &&
           fraction(tag, number->front()) == std::optional<Texts>(*found);
}

// The stream of the catalogue that holds a tag of the listing's group: its family-0 group, the maker's group for
// maker notes.
std::string streamOf(const ToolListing& listing, const std::string& group) {
    const auto family = listing.groupFamilies.find(group);
    if (family == listing.groupFamilies.end())
        return "";
    return family->second == "MakerNotes" ? group : family->second;
}

// Whether Import Values carries a tag of the source onto another file: a writable tag of the catalogue that ExifTool
// does not call unsafe or protected and that holds no data (a preview image) or data the program holds as its bytes
// (IPTC's ObjectPreviewData), but of the directories of the source's embedded images (SubIFD: the raw data, the JPEG
// from raw, a preview) or one of them itself, of the tracks of a movie, of those a file keeps as its own, and of the
// size, resolution and colour space of the source's picture, which the README says stay the target's.
bool isCarriedOnto(const ToolListing& source, const std::string& group, const std::string& name) {
    if (group.starts_with("SubIFD") || group.starts_with("Track") || isImage(name) ||
        isTargetsOwn(group, name, streamsOf(source, group, name)))
        return false;
    const TagName tag(streamOf(source, group), name);
    const auto* item = TagItem::item(tag);
    return item && item->isWritable && !item->isUnsafeToCopy() && !item->isProtected() &&
           (!item->isBinary || holdsBytes(*item)) && !describesPicture(tag);
}

// Whether `listing` holds the texts for the tag (of `tagsListing`) in another group of its stream: a value goes into
// the group of the target that holds the tag (IPTC of a second IPTC block into the file's own, EXIF of IFD0 into
// ExifIFD).
bool isHeldElsewhere(const ToolListing& listing, const ToolListing& tagsListing, const std::string& tag,
                     const Texts* texts) {
    if (!texts)
        return false;
    const auto [group, name] = groupAndName(tag);
    const auto number = tag.back() == '#' ? "#" : "";
    const auto stream = streamOf(tagsListing, group);
    for (const auto& [other, family] : listing.groupFamilies)
        if (other != group && streamOf(listing, other) == stream) {
            const auto* held = textsOf(listing, other + ":" + name + number);
            if (held && *held == *texts)
                return true;
        }
    return false;
}

// What a write of the tool keeps up itself in the target: the digest of its IPTC block, the size of the media data
// that its new blocks go into (a HEIC's Exif item), and the warnings about what it mended.
bool isKeptUpByTheTool(const std::string& tag, const Texts* found) {
    const auto [group, name] = groupAndName(tag);
    // The marker of a JPEG's extended XMP part goes where the tool joins the part into a packet that holds it all.
    return name == "IPTCDigest" || name == "MediaDataSize" || name == "HasExtendedXMP" ||
           (group == "ExifTool" && !found);
}

// Whether the two files were made by the same camera: the tool reads a maker-note block by the file's Make and
// Model, so only then can another file's maker-note values go into it.
bool isSameCamera(const ToolListing& one, const ToolListing& other) {
    for (const char* tag : {"IFD0:Make", "IFD0:Model"}) {
        const auto* texts = textsOf(one, tag);
        if (!texts || !textsOf(other, tag) || *texts != *textsOf(other, tag))
            return false;
    }
    return true;
}

} // namespace

std::string ListingComparison::Difference::text() const {
    // A number is shown beside the printed text where it reads otherwise.
    const auto side = [](const std::string& printed, const std::string& number) {
        if (number.empty() || number == printed)
            return printed;
        return printed.empty() ? "as a number " + number : printed + " (" + number + ")";
    };
    return side(expected, expectedNumber) + " \u2192 " + side(found, foundNumber);
}

std::vector<ListingComparison::Difference> ListingComparison::sameFile(const ToolListing& before,
                                                                       const ToolListing& after) {
    return differences(before, after, [&](const std::string& tag) -> Expectation {
        return {textsOf(before, tag), isOffset(groupAndName(tag).second)};
    });
}

std::vector<ListingComparison::Difference>
ListingComparison::strippedCopy(const ToolListing& source, const ToolListing& stripped, const ToolListing& after,
                                const std::function<bool(const std::string& tag)>& named, const Fraction& fraction,
                                bool emptyTexts, bool pictureTags) {
    // A copy has one standard IPTC block: the values of a second one (FotoStation's trailer, a raw file's copy of
    // the block) arrive in it where the source's standard block lacks them, or are named as left out.
    const auto sourceTexts = [&](const std::string& tag, const std::string& group) {
        const auto* texts = textsOf(source, tag);
        return texts || group != "IPTC" ? texts : textsOf(source, "IPTC2" + tag.substr(group.size()));
    };
    return differences(
        source, after,
        [&](const std::string& tag) -> Expectation {
            const auto [group, name] = groupAndName(tag);
            if (isDataPlace(name) || isEmbeddedDocument(group) || isKeptUpByTheTool(tag, textsOf(after, tag)))
                return {nullptr, true};
            if (group == "IPTC2") {
                const auto* carried = textsOf(source, tag);
                const auto* arrived = textsOf(after, "IPTC" + tag.substr(group.size()));
                return {carried, !textsOf(after, tag) &&
                                     ((carried && arrived && *arrived == *carried) || (!arrived && named(tag)))};
            }
            const bool picturesOwn = !pictureTags && describesPicture(TagName(streamOf(source, group), name));
            if (const auto* carried = sourceTexts(tag, group);
                carried && !isImage(name) && !picturesOwn &&
                !isTargetsOwn(group, name, streamsOf(source, group, name))) {
                // A rational arrives as the fraction the tool finds for its decimal.
                const auto* found = textsOf(after, tag);
                const bool emptyLeft = !emptyTexts && !found && *carried == Texts{"\"\""};
                return {carried, (!found && named(tag)) || isFractionFound(source, after, tag, fraction) || emptyLeft};
            }
            const auto* own = textsOf(stripped, tag);
            return {own, !own && isMadeByTheTool(tag, textsOf(after, group + ":" + name + "#"))};
        },
        &stripped);
}

std::vector<ListingComparison::Difference>
ListingComparison::sidecarCopy(const ToolListing& sidecar, const ToolListing& stripped, const ToolListing& after,
                               const std::function<bool(const std::string& tag)>& named, const Fraction& fraction) {
    return differences(
        sidecar, after,
        [&](const std::string& tag) -> Expectation {
            const auto [group, name] = groupAndName(tag);
            if (isDataPlace(name) || isKeptUpByTheTool(tag, textsOf(after, tag)))
                return {nullptr, true};
            const auto* own = textsOf(stripped, tag);
            const auto* found = textsOf(after, tag);
            // A value the copy holds of its own structure stays where the sidecar only restates it (what the
            // copy's sidecar made now holds alike: a Panasonic raw file's CFAPattern).
            if (const auto* carried = textsOf(sidecar, tag); carried && group != "ExifTool")
                return {carried, (!found && named(tag)) || isFractionFound(sidecar, after, tag, fraction) ||
                                     (own && found && *found == *own)};
            return {own, !own && isMadeByTheTool(tag, textsOf(after, group + ":" + name + "#"))};
        },
        &stripped);
}

std::vector<ListingComparison::Difference>
ListingComparison::importedCopy(const ToolListing& source, const ToolListing& target, const ToolListing& after,
                                const std::function<bool(const std::string& tag)>& named, const Fraction& fraction) {
    const bool sameCamera = isSameCamera(source, target);
    return differences(
        target, after,
        [&](const std::string& tag) -> Expectation {
            const auto [group, name] = groupAndName(tag);
            if (isDataPlace(name) || isEmbeddedDocument(group))
                return {nullptr, true};
            const auto* own = textsOf(target, tag);
            const auto* found = textsOf(after, tag);
            if (isKeptUpByTheTool(tag, found))
                return {nullptr, true};
            // A number whose printed text reads as the copy's own is no edit: the copy keeps its own number.
            if (tag.ends_with("#") && own && found && *found == *own) {
                const auto printed = tag.substr(0, tag.size() - 1);
                const auto* sourceText = textsOf(source, printed);
                if (sourceText && textsOf(target, printed) && *sourceText == *textsOf(target, printed))
                    return {nullptr, true};
            }
            // What is left out and named keeps the copy's own text, or the tool's of a directory it makes.
            const bool keptNamed = (own ? found && *found == *own
                                        : !found || isMadeByTheTool(tag, textsOf(after, group + ":" + name + "#"))) &&
                                   named(tag);
            const bool camerasOwn =
                source.groupFamilies.contains(group) && source.groupFamilies.at(group) == "MakerNotes" && !sameCamera;
            if (const auto* carried = textsOf(source, tag);
                carried && isCarriedOnto(source, group, name) && !camerasOwn) {
                // The values a group holds twice alike arrive once; a value may arrive in another group of the copy.
                const bool once = found && found->size() == 1 &&
                                  std::all_of(carried->begin(), carried->end(),
                                              [&](const auto& text) { return text == found->front(); });
                return {carried, keptNamed || once || isFractionFound(source, after, tag, fraction) ||
                                     (!found && isHeldElsewhere(after, source, tag, carried))};
            }
            // A copy of the tag in a main directory of the copy takes the source's value of it.
            const bool arrivedHere = isCarriedOnto(after, group, name) && isHeldElsewhere(source, after, tag, found);
            return {own, arrivedHere || (!own && isMadeByTheTool(tag, textsOf(after, group + ":" + name + "#")))};
        },
        &source);
}

std::vector<ListingComparison::Difference>
ListingComparison::differences(const ToolListing& expectedListing, const ToolListing& after,
                               const std::function<Expectation(const std::string&)>& expectation,
                               const ToolListing* other) {
    // A tag's printed text and its number ("IFD0:Orientation#") make one difference.
    std::map<std::string, Difference> found;
    for (const auto& tag : tagsOf({&expectedListing, &after, other ? other : &after})) {
        const auto [expected, excused] = expectation(tag);
        const auto* texts = textsOf(after, tag);
        if (excused || (expected && texts && *expected == *texts) || (!expected && !texts) ||
            isIPTCMarkerAdded(tag, expected, texts))
            continue;
        const bool number = tag.back() == '#';
        auto& difference = found[number ? tag.substr(0, tag.size() - 1) : tag];
        difference.tag = number ? tag.substr(0, tag.size() - 1) : tag;
        (number ? difference.expectedNumber : difference.expected) = shown(expected);
        (number ? difference.foundNumber : difference.found) = shown(texts);
    }
    std::vector<Difference> differences;
    for (auto& [tag, difference] : found)
        differences.push_back(std::move(difference));
    return differences;
}

} // namespace carriedvalues
