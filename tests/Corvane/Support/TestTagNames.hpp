#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

/// Tag names that many of the kit's tests read and write.
namespace testtags {

inline const TagName artist("EXIF", "Artist");
inline const TagName copyright("EXIF", "Copyright");
inline const TagName make("EXIF", "Make");
inline const TagName model("EXIF", "Model");
/// Not "title": the kit has a function of that name.
inline const TagName xmpTitle("XMP", "Title");
inline const TagName objectName("IPTC", "ObjectName");
inline const TagName keywords("IPTC", "Keywords");
inline const TagName fileName("File", "FileName");
inline const TagName imageWidth("EXIF", "ImageWidth");
/// A number tag that a table's row may set (the image's own ImageWidth is never taken from one; another picture's
/// ExifImageWidth stays with it).
inline const TagName exifImageWidth("EXIF", "ExifImageWidth");
/// A number tag that values of another picture may set.
inline const TagName focalLengthIn35mm("EXIF", "FocalLengthIn35mmFormat");

} // namespace testtags
