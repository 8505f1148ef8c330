/*
 * Tells what kind of photo item a file is from its media type, and reads its capture moment and
 * position. `metadata` asks the image engine first and turns to the tool only when the engine
 * gives no source or no properties; a file whose properties merely lack a date or a position is
 * not read a second time. Date and position are found independently on both paths, so either can
 * be missing without the other.
 */
#include "Corvane/Kit/Sources/Helpers/ImageSourcePhotoItemDescriber.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivValueText.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageSource.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <exception>
#include <string>

namespace {

std::optional<std::string> propertyText(const ImagePropertyDictionary& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    const auto* text = found == dictionary.end() ? nullptr : found->second.get<std::string>();
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// A missing key gives none, which lets each caller choose its own default.
std::optional<double> propertyNumber(const ImagePropertyDictionary& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? std::nullopt : ::numberOf(found->second);
}

std::optional<platform::GeoLocation> locationOf(const ImagePropertyDictionary& gps) {
    auto latitude = propertyNumber(gps, "Latitude");
    auto longitude = propertyNumber(gps, "Longitude");
    // One coordinate alone makes no position.
    if (!latitude || !longitude)
        return std::nullopt;
    // The sign comes from the reference beside the number: 33.5 with "S" becomes -33.5. Without a
    // reference the number is taken as north, and the longitude below as east.
    if (propertyText(gps, "LatitudeRef").value_or("N") == "S")
        latitude = -*latitude;
    if (propertyText(gps, "LongitudeRef").value_or("E") == "W")
        longitude = -*longitude;
    platform::GeoLocation location;
    location.coordinate.latitude = *latitude;
    location.coordinate.longitude = *longitude;
    // A missing altitude becomes 0, so it cannot be told from a real altitude of 0 in the result.
    location.altitude = propertyNumber(gps, "Altitude").value_or(0);
    // A reference of 1 means below sea level in EXIF: 12 with it becomes -12.
    if (propertyNumber(gps, "AltitudeRef").value_or(0) == 1)
        location.altitude = -location.altitude;
    return location;
}

/// The capture moment of an {Exif} dictionary: its original date with the fraction beside it, on the offset the file
/// records for it, else for its other dates (the file's own clock), else the current zone's.
std::optional<platform::Date> captureMoment(const ImagePropertyDictionary& exif) {
    const auto date = propertyText(exif, "DateTimeOriginal");
    auto text = date ? DateText::parse(*date) : std::nullopt;
    if (!text)
        return std::nullopt;
    // A fraction that cannot be applied leaves the date as it was parsed, rather than losing it.
    if (const auto fraction = propertyText(exif, "SubsecTimeOriginal"))
        text = text->withFraction(*fraction).value_or(*text);
    // The original date's own offset comes first, and the first one present ends the search. If it
    // cannot be applied, the text keeps the zone it had.
    for (const char* key : {"OffsetTimeOriginal", "OffsetTimeDigitized", "OffsetTime"})
        if (const auto offset = propertyText(exif, key)) {
            text = text->withZone(*offset).value_or(*text);
            break;
        }
    return text->instant(std::nullopt);
}

/// The original date and position of the file as the tool reads them; none of what it cannot read.
platform::PhotoItemDescriber::Metadata toolMetadata(const std::filesystem::path& file) {
    platform::PhotoItemDescriber::Metadata metadata;
    ETTagStorageReader::Settings settings({TagStorageSource(file, nullptr, std::nullopt)});
    settings.ignoreMinorErrors = true;
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    // Set after both default setups, so that this value holds whatever they choose.
    settings.forceRawLocation = false;
    TagStorageReader::Storages storages;
    try {
        storages = ETTagStorageReader(std::move(settings)).readStorages();
    } catch (const std::exception&) {
        return metadata;
    }
    // The storage is looked up by the very path handed to the reader above.
    const auto found = storages.find(file);
    if (found == storages.end())
        return metadata;
    const auto editor = ETTagEditor::make(found->second);
    metadata.dateTimeOriginal = dateMoment(*editor, TagItems::itemEXIFDateTimeOriginal());
    // The EXIF position wins; the QuickTime one is read only where EXIF gives none.
    auto location = exifGPSLocation(*editor);
    if (!location)
        location = quicktimeGPSLocation(*editor);
    if (location)
        metadata.location = location->geoLocation();
    return metadata;
}

} // namespace

std::optional<platform::PhotoItemDescriber::Kind>
ImageSourcePhotoItemDescriber::kind(const std::filesystem::path& file) const {
    // A file of no known type and one that is neither movie nor image both give none.
    const auto type = MediaType::typeAt(file);
    if (!type)
        return std::nullopt;
    if (type->kind() == MediaKind::movie)
        return Kind::video;
    if (type->kind() != MediaKind::image)
        return std::nullopt;
    return type->isCameraRaw() ? Kind::rawImage : Kind::image;
}

platform::PhotoItemDescriber::Metadata
ImageSourcePhotoItemDescriber::metadata(const std::filesystem::path& file) const {
    Metadata metadata;
    const auto source = ImageSource::create(file);
    const auto properties = source ? source->copyProperties() : std::nullopt;
    if (!properties)
        return toolMetadata(file);
    // A file can have either dictionary without the other; the member of a missing one stays
    // unset.
    if (const auto exif = properties->dictionaries.find("{Exif}"); exif != properties->dictionaries.end())
        metadata.dateTimeOriginal = captureMoment(exif->second);
    if (const auto gps = properties->dictionaries.find("{GPS}"); gps != properties->dictionaries.end())
        metadata.location = locationOf(gps->second);
    return metadata;
}
