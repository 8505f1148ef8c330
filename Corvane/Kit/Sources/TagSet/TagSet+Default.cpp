/*
 * Builds the two built-in tag sets from literal tables and derives sorted item lists from them.
 * The tables are flat: a section entry is followed by the names it groups, so the position of a
 * line decides both its group and its place in the set. The popular lists take the other path,
 * through tagItems(), which drops sections, unknown names and the table order, and then through
 * sorted(), which gives a repeatable order. Those lists are kept for the life of the program,
 * while the sets are rebuilt per call.
 */
#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"

#include <algorithm>

namespace {

// The tables call this unqualified from TagSet members. A member of TagSet itself named `section`
// would hide it; the one in FlatEntry does not, as that is a nested scope.
TagSet::FlatEntry section(const char* text) {
    return TagSet::FlatEntry::section(TagSection(text));
}

// The stream is part of the tag's identity: "CreateDate" under "EXIF" and under "XMP" are two
// entries, not a duplicate. The key is not checked against the catalogue here, so a misspelt one
// still makes an entry and only drops out later, in tagItems().
TagSet::FlatEntry flatEntry(const char* stream, const char* key) {
    return TagSet::FlatEntry::name(TagName(stream, key));
}

// An unordered_set iterates in an unspecified order, so its items are copied into a vector and put
// in order by TagItem's `<`.
std::vector<TagItem> sorted(const std::unordered_set<TagItem>& items) {
    std::vector<TagItem> list(items.begin(), items.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// 11 sections and 73 names make the 84 entries the header states; adding or removing a line
// changes that count, and popularImageTagItems() and popularFileTagItems() with it.
TagSet TagSet::forImages() {
    return TagSet({
        section("File"),
        flatEntry("File", "FileName"),
        flatEntry("File", "FilePath"),
        flatEntry("File", "MDItemUserTags"),
        section("General"),
        flatEntry("EXIF", "Artist"),
        flatEntry("IPTC", "By-line"),
        flatEntry("IPTC", "By-lineTitle"),
        flatEntry("IPTC", "Contact"),
        section("Information"),
        flatEntry("EXIF", "ImageDescription"),
        flatEntry("EXIF", "Copyright"),
        flatEntry("EXIF", "Software"),
        flatEntry("EXIF", "UserComment"),
        flatEntry("IPTC", "Headline"),
        flatEntry("IPTC", "Caption-Abstract"),
        flatEntry("IPTC", "ObjectName"),
        flatEntry("IPTC", "Keywords"),
        flatEntry("XMP", "Subject"),
        flatEntry("XMP", "Keyword"),
        section("Date and Time"),
        flatEntry("File", "FileCreateDate"),
        flatEntry("File", "FileModifyDate"),
        flatEntry("EXIF", "DateTimeOriginal"),
        flatEntry("EXIF", "CreateDate"),
        flatEntry("EXIF", "ModifyDate"),
        flatEntry("IPTC", "DateCreated"),
        flatEntry("IPTC", "TimeCreated"),
        flatEntry("XMP", "CreateDate"),
        flatEntry("XMP", "ModifyDate"),
        section("Camera"),
        flatEntry("EXIF", "Make"),
        flatEntry("EXIF", "Model"),
        flatEntry("EXIF", "SerialNumber"),
        section("Camera Settings"),
        flatEntry("EXIF", "ISO"),
        flatEntry("EXIF", "FNumber"),
        flatEntry("EXIF", "ApertureValue"),
        flatEntry("EXIF", "ShutterSpeedValue"),
        flatEntry("EXIF", "FocalLength"),
        flatEntry("EXIF", "FocalLengthIn35mmFormat"),
        flatEntry("EXIF", "ExposureCompensation"),
        flatEntry("EXIF", "Flash"),
        section("Advanced Settings"),
        flatEntry("EXIF", "ColorSpace"),
        flatEntry("EXIF", "MaxApertureValue"),
        flatEntry("EXIF", "ExposureMode"),
        flatEntry("EXIF", "ExposureProgram"),
        flatEntry("EXIF", "ExposureTime"),
        flatEntry("EXIF", "MeteringMode"),
        flatEntry("EXIF", "WhiteBalance"),
        flatEntry("EXIF", "Saturation"),
        flatEntry("EXIF", "Sharpness"),
        section("Lens"),
        flatEntry("EXIF", "LensMake"),
        flatEntry("EXIF", "Lens"),
        flatEntry("EXIF", "LensModel"),
        flatEntry("EXIF", "LensSerialNumber"),
        flatEntry("XMP", "Lens"),
        flatEntry("XMP", "LensInfo"),
        flatEntry("XMP", "FocalLength"),
        section("Dimension And Resolution"),
        flatEntry("EXIF", "Orientation"),
        flatEntry("EXIF", "ImageWidth"),
        flatEntry("EXIF", "ImageHeight"),
        flatEntry("EXIF", "ExifImageWidth"),
        flatEntry("EXIF", "ExifImageHeight"),
        flatEntry("EXIF", "XResolution"),
        flatEntry("EXIF", "YResolution"),
        section("GPS Coordinates"),
        flatEntry("EXIF", "GPSLatitude"),
        flatEntry("EXIF", "GPSLatitudeRef"),
        flatEntry("EXIF", "GPSLongitude"),
        flatEntry("EXIF", "GPSLongitudeRef"),
        flatEntry("EXIF", "GPSAltitude"),
        flatEntry("EXIF", "GPSAltitudeRef"),
        flatEntry("EXIF", "GPSDateStamp"),
        flatEntry("EXIF", "GPSTimeStamp"),
        section("Location Address"),
        flatEntry("IPTC", "City"),
        flatEntry("IPTC", "Province-State"),
        flatEntry("IPTC", "Sub-location"),
        flatEntry("IPTC", "Country-PrimaryLocationName"),
        flatEntry("IPTC", "Country-PrimaryLocationCode"),
    });
}

// 5 sections and 31 names make 36 entries. Seven of the names are also in the image set: five
// "File" tags and the XMP "CreateDate" and "ModifyDate".
TagSet TagSet::forVideos() {
    return TagSet({
        section("File"),
        flatEntry("File", "FileName"),
        flatEntry("File", "FilePath"),
        flatEntry("File", "MDItemUserTags"),
        section("General"),
        flatEntry("QuickTime", "Artwork"),
        flatEntry("QuickTime", "CoverArt"),
        flatEntry("QuickTime", "Name"),
        flatEntry("QuickTime", "DisplayName"),
        flatEntry("QuickTime", "Title"),
        flatEntry("QuickTime", "Author"),
        flatEntry("QuickTime", "SortName"),
        flatEntry("QuickTime", "Model"),
        flatEntry("QuickTime", "Description"),
        flatEntry("QuickTime", "LongDescription"),
        flatEntry("QuickTime", "Copyright"),
        section("Information"),
        flatEntry("QuickTime", "Artist"),
        flatEntry("QuickTime", "Performer"),
        flatEntry("QuickTime", "Producer"),
        flatEntry("QuickTime", "ArtDirector"),
        flatEntry("QuickTime", "Composer"),
        flatEntry("QuickTime", "Category"),
        flatEntry("QuickTime", "Podcast"),
        flatEntry("QuickTime", "Keyword"),
        section("Date and Time"),
        flatEntry("File", "FileCreateDate"),
        flatEntry("File", "FileModifyDate"),
        flatEntry("QuickTime", "ContentCreateDate"),
        flatEntry("QuickTime", "ReleaseDate"),
        flatEntry("QuickTime", "PurchaseDate"),
        flatEntry("XMP", "CreateDate"),
        flatEntry("XMP", "ModifyDate"),
        section("GPS And Location"),
        flatEntry("QuickTime", "GPSCoordinates"),
        flatEntry("QuickTime", "LocationName"),
    });
}

// The function-local static is initialised on the first call, once even when threads race for it,
// and the returned reference stays valid until the program's static objects are destroyed.
const std::vector<TagItem>& TagSet::popularImageTagItems() {
    static const auto items = sorted(forImages().tagItems());
    return items;
}

const std::vector<TagItem>& TagSet::popularVideoTagItems() {
    static const auto items = sorted(forVideos().tagItems());
    return items;
}

// The union is formed as a set before sorting, so a tag in both tables appears once: of 73 image
// and 31 video names, 7 are shared, which leaves at most 97 items, fewer if the catalogue lacks
// some.
const std::vector<TagItem>& TagSet::popularFileTagItems() {
    static const auto items = [] {
        auto all = forImages().tagItems();
        // merge() moves over the nodes whose item is not in `all` yet; the shared ones stay behind
        // in the temporary set and go with it.
        all.merge(forVideos().tagItems());
        return sorted(all);
    }();
    return items;
}
