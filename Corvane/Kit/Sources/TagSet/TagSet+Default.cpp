#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"

#include <algorithm>

namespace {

TagSet::FlatEntry section(const char* text) {
    return TagSet::FlatEntry::section(TagSection(text));
}

TagSet::FlatEntry name(const char* stream, const char* key) {
    return TagSet::FlatEntry::name(TagName(stream, key));
}

std::vector<TagItem> sorted(const std::unordered_set<TagItem>& items) {
    std::vector<TagItem> list(items.begin(), items.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

TagSet TagSet::forImages() {
    return TagSet({
        section("File"),
        name("File", "FileName"),
        name("File", "FilePath"),
        name("File", "MDItemUserTags"),
        section("General"),
        name("EXIF", "Artist"),
        name("IPTC", "By-line"),
        name("IPTC", "By-lineTitle"),
        name("IPTC", "Contact"),
        section("Information"),
        name("EXIF", "ImageDescription"),
        name("EXIF", "Copyright"),
        name("EXIF", "Software"),
        name("EXIF", "UserComment"),
        name("IPTC", "Headline"),
        name("IPTC", "Caption-Abstract"),
        name("IPTC", "ObjectName"),
        name("IPTC", "Keywords"),
        name("XMP", "Subject"),
        name("XMP", "Keyword"),
        section("Date and Time"),
        name("File", "FileCreateDate"),
        name("File", "FileModifyDate"),
        name("EXIF", "DateTimeOriginal"),
        name("EXIF", "CreateDate"),
        name("EXIF", "ModifyDate"),
        name("IPTC", "DateCreated"),
        name("IPTC", "TimeCreated"),
        name("XMP", "CreateDate"),
        name("XMP", "ModifyDate"),
        section("Camera"),
        name("EXIF", "Make"),
        name("EXIF", "Model"),
        name("EXIF", "SerialNumber"),
        section("Camera Settings"),
        name("EXIF", "ISO"),
        name("EXIF", "FNumber"),
        name("EXIF", "ApertureValue"),
        name("EXIF", "ShutterSpeedValue"),
        name("EXIF", "FocalLength"),
        name("EXIF", "FocalLengthIn35mmFormat"),
        name("EXIF", "ExposureCompensation"),
        name("EXIF", "Flash"),
        section("Advanced Settings"),
        name("EXIF", "ColorSpace"),
        name("EXIF", "MaxApertureValue"),
        name("EXIF", "ExposureMode"),
        name("EXIF", "ExposureProgram"),
        name("EXIF", "ExposureTime"),
        name("EXIF", "MeteringMode"),
        name("EXIF", "WhiteBalance"),
        name("EXIF", "Saturation"),
        name("EXIF", "Sharpness"),
        section("Lens"),
        name("EXIF", "LensMake"),
        name("EXIF", "Lens"),
        name("EXIF", "LensModel"),
        name("EXIF", "LensSerialNumber"),
        name("XMP", "Lens"),
        name("XMP", "LensInfo"),
        name("XMP", "FocalLength"),
        section("Dimension And Resolution"),
        name("EXIF", "Orientation"),
        name("EXIF", "ImageWidth"),
        name("EXIF", "ImageHeight"),
        name("EXIF", "ExifImageWidth"),
        name("EXIF", "ExifImageHeight"),
        name("EXIF", "XResolution"),
        name("EXIF", "YResolution"),
        section("GPS Coordinates"),
        name("EXIF", "GPSLatitude"),
        name("EXIF", "GPSLatitudeRef"),
        name("EXIF", "GPSLongitude"),
        name("EXIF", "GPSLongitudeRef"),
        name("EXIF", "GPSAltitude"),
        name("EXIF", "GPSAltitudeRef"),
        name("EXIF", "GPSDateStamp"),
        name("EXIF", "GPSTimeStamp"),
        section("Location Address"),
        name("IPTC", "City"),
        name("IPTC", "Province-State"),
        name("IPTC", "Sub-location"),
        name("IPTC", "Country-PrimaryLocationName"),
        name("IPTC", "Country-PrimaryLocationCode"),
    });
}

TagSet TagSet::forVideos() {
    return TagSet({
        section("File"),
        name("File", "FileName"),
        name("File", "FilePath"),
        name("File", "MDItemUserTags"),
        section("General"),
        name("QuickTime", "Artwork"),
        name("QuickTime", "CoverArt"),
        name("QuickTime", "Name"),
        name("QuickTime", "DisplayName"),
        name("QuickTime", "Title"),
        name("QuickTime", "Author"),
        name("QuickTime", "SortName"),
        name("QuickTime", "Model"),
        name("QuickTime", "Description"),
        name("QuickTime", "LongDescription"),
        name("QuickTime", "Copyright"),
        section("Information"),
        name("QuickTime", "Artist"),
        name("QuickTime", "Performer"),
        name("QuickTime", "Producer"),
        name("QuickTime", "ArtDirector"),
        name("QuickTime", "Composer"),
        name("QuickTime", "Category"),
        name("QuickTime", "Podcast"),
        name("QuickTime", "Keyword"),
        section("Date and Time"),
        name("File", "FileCreateDate"),
        name("File", "FileModifyDate"),
        name("QuickTime", "ContentCreateDate"),
        name("QuickTime", "ReleaseDate"),
        name("QuickTime", "PurchaseDate"),
        name("XMP", "CreateDate"),
        name("XMP", "ModifyDate"),
        section("GPS And Location"),
        name("QuickTime", "GPSCoordinates"),
        name("QuickTime", "LocationName"),
    });
}

const std::vector<TagItem>& TagSet::popularImageTagItems() {
    static const auto items = sorted(forImages().tagItems());
    return items;
}

const std::vector<TagItem>& TagSet::popularVideoTagItems() {
    static const auto items = sorted(forVideos().tagItems());
    return items;
}

const std::vector<TagItem>& TagSet::popularFileTagItems() {
    static const auto items = [] {
        auto all = forImages().tagItems();
        all.merge(forVideos().tagItems());
        return sorted(all);
    }();
    return items;
}
