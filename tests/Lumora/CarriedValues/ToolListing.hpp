#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace carriedvalues {

/// What exiftool lists of one file, but its File and Composite groups: each tag under its family-1 group and name
/// ("IFD0:Make"; of an embedded document, "Doc1-IFD0:Make") as the tool prints it, and under "IFD0:Make#" as a number
/// (-n); each text as the tool's JSON writes it (a string quoted and escaped, a number as it stands, a list in
/// brackets), those of a tag that one group holds twice in their order.
struct ToolListing {
    std::map<std::string, std::vector<std::string>> tags;
    /// The family-0 groups of each tag ("FLIR:Emissivity": "APP1" for the FLIR segment's, "MakerNotes" for the maker
    /// notes' copy).
    std::map<std::string, std::set<std::string>> families;
    /// The family-0 group of each family-1 group of the tags ("IFD0" → "EXIF", "Canon" → "MakerNotes").
    std::map<std::string, std::string> groupFamilies;

    /// The listings of the files, read by one exiftool run; a file the tool cannot read has an empty listing.
    static std::map<std::filesystem::path, ToolListing> read(const std::vector<std::filesystem::path>& files);

    /// The tags that ExifTool calls unsafe or protected, those that describe a file's own picture and that it never
    /// copies from one file to another, by their family-0 group and name ("EXIF:Compression", "PNG:Gamma"; the maker
    /// notes' by their maker, "Olympus:PreviewImageStart"; "XMP:HasExtendedXMP"), read from the tool's tag tables once.
    static const std::set<std::string>& protectedTags();
};

} // namespace carriedvalues
