#pragma once

#include <exiv2/exiv2.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

/// What exiv2 reads of an image's metadata, kept to tell what a rewrite changed: every EXIF, IPTC and XMP value by
/// key, the image comment, and the maker note with the values that place it and the rest of the EXIF block in the
/// file.
struct ExivMetadataSnapshot {
    /// Texts of the values in file order, by key; offsets and the maker note's own bytes left out.
    std::map<std::string, std::vector<std::string>> values;
    /// The offsets of the EXIF block's directories and data, and where the maker note sits.
    std::map<std::string, std::string> layout;
    /// The maker note's bytes, when the file has one.
    std::optional<std::string> makerNote;
    /// The exiv2 groups of the maker-note values that exiv2 decoded ("Canon", "CanonCs" ...).
    std::vector<std::string> makerGroups;
    std::string comment;

    static ExivMetadataSnapshot of(const Exiv2::Image& image);

    /// Whether exiv2 rebuilds this maker note wholly when the EXIF block moves: it decoded it as one of the kinds
    /// whose every value it rewrites with offsets of its own (measured with the tool for Canon and Nikon).
    bool hasRelocatableMakerNote() const;
    /// The first key whose values differ between the two snapshots; none when they hold the same values.
    static std::optional<std::string> firstDifference(const ExivMetadataSnapshot& one,
                                                      const ExivMetadataSnapshot& other);
};
