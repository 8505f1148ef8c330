#include "Corvane/Kit/Sources/ExifToolWrapper/ETSidecarArguments.hpp"

#include "Corvane/Kit/Sources/SidecarSupport/SidecarSignature.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <algorithm>
#include <set>

namespace {

/// Whether the file is a TIFF (most camera raw files are): its EXIF is the file's own structure, no block of it,
/// and a block the tool would give is an embedded image's.
bool isTIFFBased(const std::filesystem::path& file) {
    // Panasonic and Olympus raw files have a TIFF header of their own.
    static const std::set<std::string> headers{
        std::string("II*\0", 4), std::string("MM\0*", 4), std::string("IIU\0", 4), "IIRO", "IIRS", "MMOR"};
    return headers.contains(SidecarSignature::header(file, 4));
}

/// Whether the file is a Panasonic raw file (RW2, RWL): its own first directory holds the raw data's tags, and the
/// tool writes the EXIF that directory cannot hold (an artist, a copyright) into the JPEG embedded in it.
bool keepsEXIFInEmbeddedJPEG(const std::filesystem::path& file) {
    return SidecarSignature::header(file, 4) == std::string("IIU\0", 4);
}

/// Whether the file is of a format that keeps its EXIF as one block the tool writes whole: JPEG, PNG, WebP, JPEG
/// 2000 and JPEG XL.
bool keepsEXIFBlock(const std::filesystem::path& file) {
    const auto bytes = SidecarSignature::header(file, 12);
    const auto startsWith = [&](std::string_view prefix) { return std::string_view(bytes).starts_with(prefix); };
    using namespace std::string_view_literals;
    return startsWith("\xFF\xD8\xFF"sv) || startsWith("\x89PNG\r\n\x1A\n"sv) ||
           (startsWith("RIFF"sv) && bytes.size() == 12 && bytes.substr(8) == "WEBP") ||
           startsWith("\0\0\0\x0CjP  \r\n\x87\n"sv) || startsWith("\0\0\0\x0CJXL \r\n\x87\n"sv) ||
           startsWith("\xFF\x0A"sv);
}

/// The arguments that keep the values of the storage's other images out of a copy of its tags: those of its
/// embedded images, and with `thumbnails` those of its directories after the main one (the EXIF thumbnail's).
std::vector<std::string> otherImageExclusions(const TagStorage& storage, bool thumbnails) {
    std::set<std::string> groups;
    for (const auto& group : storage.heldGroups()) {
        if (!ValueGroup::isOtherImageGroup(group))
            continue;
        const auto colon = group.find(':');
        if (colon != std::string::npos)
            groups.insert(group.substr(0, colon));
        else if (thumbnails)
            groups.insert(group);
    }
    std::vector<std::string> arguments;
    for (const auto& group : groups)
        arguments.push_back("--" + group + ":all");
    return arguments;
}

/// The arguments that keep the values of the storage's other images out of its XMP mapping: those of its EXIF
/// thumbnail's directory and of its embedded images. But the embedded JPEG of a Panasonic raw file holds the EXIF the
/// file's own directory cannot: the mapping takes its values where the main image has none (the tool never lets them
/// replace the main image's), all but those of the JPEG's thumbnail and those that describe the JPEG's picture.
std::vector<std::string> mappingExclusions(const TagStorage& storage) {
    if (storage.isFolder() || !keepsEXIFInEmbeddedJPEG(storage.source().url()))
        return otherImageExclusions(storage, true);
    const auto names = storage.originalTagNames();
    std::set<std::string> arguments;
    for (const auto& group : storage.heldGroups()) {
        if (!ValueGroup::isOtherImageGroup(group))
            continue;
        const auto colon = group.find(':');
        if (colon == std::string::npos || ValueGroup::isOtherImageGroup(group.substr(colon + 1))) {
            arguments.insert("--" + group + ":all");
            continue;
        }
        for (const auto& name : names)
            if (storage.groupHolds(group, name) && describesPicture(name) && isToolWord(name.key.rawValue))
                arguments.insert("--" + group.substr(0, colon) + ":" + name.key.rawValue);
    }
    return {arguments.begin(), arguments.end()};
}

/// The arguments that map the GPS moment of a file whose EXIF GPS date stamp holds a time beside its day (a camera's
/// "2008:05:08 09:54:28"): the tool's moment joins the whole stamp to the time stamp, which XMP cannot hold, so the
/// moment takes the stamp's day.
std::vector<std::string> gpsMomentOfStampWithTime(const TagStorage& storage) {
    const auto stamp = storage.currentValue(TagItems::itemEXIFGPSDateStamp().name);
    const auto text = stamp ? DateText::parse(*stamp) : std::nullopt;
    if (!text || !text->hasDay() || !text->hasTime())
        return {};
    return {"--Composite:GPSDateTime", "-XMP:GPSDateTime<${GPS:GPSDateStamp;s/ .*//} ${GPS:GPSTimeStamp}Z"};
}

/// A copy of every tag into the group it comes from, by number and each rational as its own fraction (our tool
/// configuration does that when asked), with those the tool copies only when asked ("unsafe": YCbCrPositioning,
/// CompressedBitsPerPixel, the Interop tags ...).
const std::vector<std::string>& tagsByNumber() {
    static const std::vector<std::string> arguments{"-all:all#", "-unsafe#", "-userParam", "ExactRationals=1"};
    return arguments;
}

/// The tags the tool gives each EXIF directory it makes, with values of its own; it makes none that a command
/// deletes first, and a copy after the deletion still gives those the file holds.
const std::vector<std::string>& madeUpTagDeletions() {
    static const std::vector<std::string> arguments{
        "-IFD0:XResolution=",          "-IFD0:YResolution=",    "-IFD0:ResolutionUnit=",
        "-IFD0:YCbCrPositioning=",     "-ExifIFD:ExifVersion=", "-ExifIFD:ComponentsConfiguration=",
        "-ExifIFD:FlashpixVersion=",   "-ExifIFD:ColorSpace=",  "-GPS:GPSVersionID=",
        "-InteropIFD:InteropVersion=", "-IFD1:Compression=",    "-IFD1:XResolution=",
        "-IFD1:YResolution=",          "-IFD1:ResolutionUnit="};
    return arguments;
}

/// A new EXIF made of the file's tags: the deletions, then the copy, with the thumbnail's compression, which the
/// tool copies only when named.
std::vector<std::string> exifTagCopy() {
    auto arguments = madeUpTagDeletions();
    arguments.insert(arguments.end(), {"-tagsfromfile", "@"});
    arguments.insert(arguments.end(), tagsByNumber().begin(), tagsByNumber().end());
    arguments.push_back("-IFD1:Compression#");
    return arguments;
}

bool copiesEXIFTags(const MediaType& type, const TagStorage& storage) {
    if (type.isFormat("EXV"))
        return true;
    return (type.isFormat("EXIF") || type.isFormat("MIE")) && !storage.isFolder() &&
           isTIFFBased(storage.source().url());
}

/// Whether the storage holds maker-note values.
bool holdsMakerNotes(const TagStorage& storage) {
    const auto names = storage.currentTagNames();
    return std::any_of(names.begin(), names.end(), [](const TagName& name) {
        return makerFamilyFixed(name.stream) == TagStream::streamMakerNotes();
    });
}

/// Whether the storage's maker notes hold a preview image, by its length: the reading gives no picture.
bool holdsMakerNotePreview(const TagStorage& storage) {
    const auto names = storage.currentTagNames();
    return std::any_of(names.begin(), names.end(), [&](const TagName& name) {
        return name.key == TagKey("PreviewImageLength") &&
               makerFamilyFixed(name.stream) == TagStream::streamMakerNotes() &&
               storage.currentValue(name).value_or("0") != "0";
    });
}

/// Whether the storage's XMP goes on in an extended part (a JPEG's packet over the size of a segment), which the
/// tool's XMP block leaves out.
bool holdsExtendedXMP(const TagStorage& storage) {
    const auto names = storage.currentTagNames();
    return std::any_of(names.begin(), names.end(), [](const TagName& name) {
        return name.stream == TagStream::streamXMP() && name.key == TagKey("HasExtendedXMP");
    });
}

} // namespace

std::vector<std::string> ETSidecarArguments::exporting(const MediaType& type, const TagStorage& storage) {
    // A file without XMP gives its values by the tool's standard mapping; with a block, the block wins.
    if (type.isFormat("XMP"))
        return mappedToXMP(storage, true);
    std::vector<std::string> arguments;
    if (copiesEXIFTags(type, storage))
        arguments = exifTagCopy();
    else
        arguments = {"-tagsfromfile", "@"};
    if (type.isFormat("EXIF")) {
        if (!copiesEXIFTags(type, storage))
            arguments.push_back("-exif");
    } else if (type.isFormat("MIE") || type.isFormat("EXV")) {
        // Blocks win over the tags of their groups; an EXV file takes no EXIF block.
        if (!copiesEXIFTags(type, storage))
            arguments.push_back("-exif");
        arguments.insert(arguments.end(), {"-iptc", "-xmp", "-icc_profile"});
    } else if (type.isFormat("ICC")) {
        arguments.push_back("-icc_profile");
    } else if (type.isFormat("VRD")) {
        arguments.push_back("-canonvrd");
    } else {
        arguments.push_back("-all:all");
    }
    const auto exclusions = otherImageExclusions(storage, false);
    arguments.insert(arguments.end(), exclusions.begin(), exclusions.end());
    return arguments;
}

std::vector<std::string> ETSidecarArguments::mappedToXMP(const TagStorage& storage, bool withBlock) {
    return mappedFrom("@", storage, withBlock);
}

std::vector<std::string> ETSidecarArguments::mappedFrom(const std::string& source, const TagStorage& storage,
                                                        bool withBlock) {
    std::vector<std::string> arguments{"-tagsfromfile", source};
    const auto& binaries = ETSettings::shared().binariesFolderURL();
    for (const char* mapping : {"exif2xmp.args", "iptc2xmp.args", "gps2xmp.args"})
        arguments.insert(arguments.end(), {"-@", (binaries / mapping).string()});
    if (withBlock)
        arguments.push_back("-xmp");
    // Exclusions hold for the tags named before them.
    const auto exclusions = mappingExclusions(storage);
    arguments.insert(arguments.end(), exclusions.begin(), exclusions.end());
    const auto moment = gpsMomentOfStampWithTime(storage);
    arguments.insert(arguments.end(), moment.begin(), moment.end());
    return arguments;
}

std::vector<std::string> ETSidecarArguments::completing(const MediaType& type, const TagStorage& storage) {
    // The tool replaces a raw file's mapped values with the XMP block it copies whole; "-wm cg" then makes only the
    // tags the block lacks.
    if (type.isFormat("XMP")) {
        if (storage.isFolder() || keepsEXIFBlock(storage.source().url()) ||
            !storage.originalStreams().contains(TagStream::streamXMP()))
            return {};
        // The export's "-b" copies the values of "@" unconverted; a file named is read with the command's own
        // conversion, which "-n" makes the same, as the import compares them with its own mapping of the file.
        auto mapped = mappedFrom(storage.source().url().string(), storage, false);
        mapped.insert(mapped.begin(), {"-wm", "cg", "-n"});
        return mapped;
    }
    // The tool writes a maker note's preview only into maker notes that a file already holds.
    if (!copiesEXIFTags(type, storage) || !holdsMakerNotePreview(storage))
        return {};
    return {"-tagsfromfile", storage.source().url().string(), "-MakerNotes:PreviewImage"};
}

std::vector<std::string> ETSidecarArguments::importing(const MediaType& type, const TagStorage& storage,
                                                       const std::string& sidecar,
                                                       const ETRestatedSidecar::Restated& restated) {
    // The file's maker notes take the sidecar's tags one by one: a sidecar's block as a whole would replace them with
    // one that lacks what they point to beside their tags (Canon's original decision data), which no sidecar holds.
    // Into a file without maker notes, only the block brings the sidecar's.
    const bool isBlock = !storage.isFolder() && keepsEXIFBlock(storage.source().url()) && !holdsMakerNotes(storage);
    if (!type.isFormat("EXIF") && !type.isFormat("MIE") && !type.isFormat("EXV"))
        return {"-tagsfromfile", sidecar, "-all:all", "-unsafe", "-icc_profile"};
    std::set<std::string> blocks;
    if (isBlock)
        blocks.insert("exif");
    if (!type.isFormat("EXIF")) {
        blocks.insert({"iptc", "icc_profile"});
        // No sidecar holds an extended XMP part, which the block written whole would delete; tag by tag, the tool
        // keeps it.
        if (!holdsExtendedXMP(storage))
            blocks.insert("xmp");
    }
    std::erase_if(blocks, [&](const std::string& block) { return restated.blocks.contains(block); });
    // A block copied whole takes its tags as the sidecar holds them; the others are left out where restated.
    std::set<std::string> exclusions;
    for (const auto& [block, tags] : restated.exclusions)
        if (!blocks.contains(block))
            exclusions.insert(tags.begin(), tags.end());
    std::vector<std::string> arguments;
    if (type.isFormat("EXIF") && isBlock) {
        if (blocks.empty())
            return {};
        arguments = {"-tagsfromfile", sidecar};
    } else {
        // Tag by tag into a TIFF, the tool would give its directories the tags it makes up where they lack them;
        // a tag the file holds in any directory stays (the tool writes a raw file's EXIF into its embedded JPEG too).
        if (!storage.isFolder() && isTIFFBased(storage.source().url()) && !exclusions.contains("--EXIF:all"))
            for (const auto& deletion : madeUpTagDeletions())
                if (!restated.held.contains(deletion.substr(1, deletion.size() - 2)))
                    arguments.push_back(deletion);
        arguments.insert(arguments.end(), {"-tagsfromfile", sidecar});
        arguments.insert(arguments.end(), tagsByNumber().begin(), tagsByNumber().end());
        if (!isBlock)
            arguments.insert(arguments.end(), {"--MakerNotes", "-MakerNotes:PreviewImage", "-IFD1:Compression#"});
    }
    for (const char* block : {"exif", "iptc", "xmp", "icc_profile"})
        if (blocks.contains(block))
            arguments.push_back("-" + std::string(block));
    // A composite value is made of tags copied on their own; a copy of it would write them again elsewhere (Flash
    // into XMP).
    exclusions.insert("--Composite:all");
    arguments.insert(arguments.end(), exclusions.begin(), exclusions.end());
    return arguments;
}
