/*
 * Sorts an image's metadata into comparable values, layout facts and maker-note bytes, so that two
 * readings can be held against one another. The collecting step reads what the image already
 * holds, so the metadata must have been read before. The comparison covers values and the image
 * comment only; layout, maker-note bytes and groups are left to the caller.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivMetadataSnapshot.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace {

constexpr std::string_view makerNoteKey = "Exif.Photo.MakerNote";

// Tags whose values are offsets into the file, which a rewrite of the EXIF block recomputes.
constexpr std::array offsetTags = {
    "ExifTag", "GPSTag", "InteroperabilityTag", "JPEGInterchangeFormat", "StripOffsets", "TileOffsets", "SubIFDs"};

bool isLayout(const Exiv2::Exifdatum& datum) {
    if (datum.groupName() == "MakerNote") // Offset and ByteOrder
        return true;
    // The name is matched without its group, so StripOffsets counts as layout in whichever
    // directory it stands.
    const auto name = datum.tagName();
    return std::find(offsetTags.begin(), offsetTags.end(), name) != offsetTags.end();
}

} // namespace

ExivMetadataSnapshot ExivMetadataSnapshot::of(const Exiv2::Image& image) {
    ExivMetadataSnapshot snapshot;
    // A set, so that a group with many values is listed once.
    std::set<std::string> groups;
    for (const auto& datum : image.exifData()) {
        const auto key = datum.key();
        if (key == makerNoteKey) {
            snapshot.makerNote = datum.value().toString();
        } else if (isLayout(datum)) {
            // Values that share a key are joined, with a line feed after each: "8" and "12" give
            // "8\n12\n".
            snapshot.layout[key] += datum.value().toString() + "\n";
        } else {
            snapshot.values[key].push_back(datum.value().toString());
            if (Exiv2::ExifTags::isMakerGroup(datum.groupName()))
                groups.insert(datum.groupName());
        }
    }
    for (const auto& datum : image.iptcData())
        snapshot.values[datum.key()].push_back(datum.value().toString());
    for (const auto& datum : image.xmpData())
        snapshot.values[datum.key()].push_back(datum.value().toString());
    snapshot.makerGroups.assign(groups.begin(), groups.end());
    snapshot.comment = image.comment();
    return snapshot;
}

bool ExivMetadataSnapshot::hasRelocatableMakerNote() const {
    // all_of is true for an empty range, so without this test an image without decoded maker-note
    // values would pass.
    if (makerGroups.empty())
        return false;
    const auto all = [&](auto predicate) { return std::all_of(makerGroups.begin(), makerGroups.end(), predicate); };
    const bool canon = all([](const std::string& group) { return std::string_view(group).starts_with("Canon"); });
    // Nikon's third kind carries a TIFF header of its own; the first two do not.
    const bool nikon = all([](const std::string& group) {
        return std::string_view(group).starts_with("Nikon") && group != "Nikon1" && group != "Nikon2";
    });
    return canon || nikon;
}

std::optional<std::string> ExivMetadataSnapshot::firstDifference(const ExivMetadataSnapshot& one,
                                                                 const ExivMetadataSnapshot& other) {
    auto left = one.values.begin(), right = other.values.begin();
    while (left != one.values.end() || right != other.values.end()) {
        // Both maps are sorted by key, so the smaller key is the one the other side lacks: A, C
        // against A, B, C stops at B.
        if (right == other.values.end() || (left != one.values.end() && left->first < right->first))
            return left->first;
        if (left == one.values.end() || right->first < left->first)
            return right->first;
        if (left->second != right->second)
            return left->first;
        ++left;
        ++right;
    }
    if (one.comment != other.comment)
        return std::string("comment");
    return std::nullopt;
}
