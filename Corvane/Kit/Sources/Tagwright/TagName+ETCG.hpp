#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <vector>

/// One row of the tool-to-ImageIO name table: the tool's name of a tag and the ImageIO name of the same property,
/// whose stream is the ImageIO dictionary ("{TIFF}", braces included) and whose key the property key inside it.
/// `et` is empty where the property has no tool counterpart; the File rows name the same tag on both sides.
struct ETCGNamePair {
    TagName et;
    TagName cg;

    bool operator==(const ETCGNamePair&) const = default;
};

/// The 472 rows of the table, in blocks by ImageIO dictionary (File, {TIFF}, {JFIF}, {Exif}, {ExifAux}, {GIF}, {PNG},
/// {GPS}, {IPTC}, {DNG}, {CIFF}, {MakerNikon}, {MakerCanon}). Several rows may share a name on either side.
/// A new list on every call: the name lookups read it once and index it.
std::vector<ETCGNamePair> TagNameETCGMapping();
