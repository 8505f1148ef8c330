/*
 * Looks tag names up in the catalogue and in a two-way name mapping, and hands out fixed groups of
 * names for places, embedded images, credits and image sizes. Small groups are built from
 * catalogue items or from a stream and its keys; larger ones are joined from them, so a name added
 * to a small group also reaches the groups that contain it. The maps and groups are function-local
 * statics, built on first use, initialised once even when several threads ask, and constant
 * afterwards. Callers get references to them and need no lock.
 */
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+ETCG.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PLISTItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <initializer_list>
#include <unordered_map>

namespace {

// One map for each direction, so that neither lookup has to search the pairs. The two need not be
// exact inverses, because each map settles duplicates for itself.
struct NameMappings {
    std::unordered_map<TagName, TagName> et2cg;
    std::unordered_map<TagName, TagName> cg2et;
};

const NameMappings& nameMappings() {
    static const NameMappings mappings = [] {
        NameMappings built;
        for (const ETCGNamePair& pair : TagNameETCGMapping()) {
            // A pair with one empty side has no counterpart to offer. If it were kept, a lookup
            // could return an empty name where callers expect none.
            if (pair.et.isEmpty() || pair.cg.isEmpty())
                continue;
            // `try_emplace` keeps the first entry for a key, so the order of the mapping decides.
            // From the pairs A/X, A/Y, B/X the first map gets A to X and B to X, and the second
            // gets X to A and Y to A. Going from B to X and back therefore ends at A.
            built.et2cg.try_emplace(pair.et, pair.cg);
            built.cg2et.try_emplace(pair.cg, pair.et);
        }
        return built;
    }();
    return mappings;
}

std::optional<TagName> lookup(const std::unordered_map<TagName, TagName>& map, const TagName& name) {
    const auto entry = map.find(name);
    // The optional is written out because the two branches of the conditional need a common type.
    // The name is copied out of the map.
    return entry == map.end() ? std::nullopt : std::optional<TagName>(entry->second);
}

using Accessor = const TagItem& (*)();

// Takes the accessor functions and calls them here, so the items are fetched only when a group is
// built. A wrong accessor name fails to compile, which the text keys used for the coordinates
// cannot offer.
std::vector<TagName> namesOf(std::initializer_list<Accessor> accessors) {
    std::vector<TagName> names;
    for (Accessor accessor : accessors)
        names.push_back(accessor().name);
    return names;
}

// Latitude, longitude, altitude and image direction, each followed by its reference; EXIF and XMP share the keys.
std::vector<TagName> gpsCoordinateNames(const TagStream& stream) {
    // Nothing here checks these texts against the catalogue, so a misspelt key would give a name
    // that matches no tag, without an error.
    static constexpr const char* keys[] = {"GPSLatitude", "GPSLatitudeRef", "GPSLongitude",    "GPSLongitudeRef",
                                           "GPSAltitude", "GPSAltitudeRef", "GPSImgDirection", "GPSImgDirectionRef"};
    std::vector<TagName> names;
    for (const char* key : keys)
        names.emplace_back(stream, TagKey(key));
    return names;
}

// Keeps the order of the groups and of the names inside them, and does not remove duplicates: a
// name found in two joined groups appears twice. The groups are passed by pointer so that the
// braced list does not copy them.
std::vector<TagName> joinedNames(std::initializer_list<const std::vector<TagName>*> groups) {
    std::vector<TagName> names;
    for (const auto* group : groups)
        names.insert(names.end(), group->begin(), group->end());
    return names;
}

} // namespace

const TagItem* item(const TagName& name) {
    // The result is null for a name the catalogue lacks, so test it before use.
    return TagItem::item(name);
}

std::optional<TagName> cgName(const TagName& name) {
    return lookup(nameMappings().et2cg, name);
}

std::optional<TagName> etName(const TagName& name) {
    return lookup(nameMappings().cg2et, name);
}

TagName makerFamilyFixed(const TagName& name) {
    // Only the stream is replaced, by the stream's own version of this function; the key is
    // carried over, and the new name is not looked up in the catalogue.
    return TagName(makerFamilyFixed(name.stream), name.key);
}

bool isInG0Stream(const TagName& name) {
    return isG0Stream(name.stream);
}

bool isInMakerStream(const TagName& name) {
    return isMakerStream(name.stream);
}

const std::vector<TagName>& TagNameExifGPSCoordinatesTagNames() {
    static const std::vector<TagName> names = gpsCoordinateNames(TagStream::streamEXIF());
    return names;
}

const std::vector<TagName>& TagNameExifGPSDateStampTagNames() {
    // EXIF keeps the date and the time in two tags, so both are needed for one moment; the XMP
    // group below manages with a single tag.
    static const std::vector<TagName> names = namesOf({TagItems::itemEXIFGPSDateStamp, TagItems::itemEXIFGPSTimeStamp});
    return names;
}

const std::vector<TagName>& TagNameExifLocationTagNames() {
    // Eight coordinate names, then two for the date and time, ten in all. The calls inside the
    // initialiser build the smaller groups first, so it does not matter which group is asked for
    // first. A small group must never call one that contains it: entering a static's
    // initialisation again from within itself is undefined behaviour.
    static const std::vector<TagName> names =
        joinedNames({&TagNameExifGPSCoordinatesTagNames(), &TagNameExifGPSDateStampTagNames()});
    return names;
}

const std::vector<TagName>& TagNameExifThumbnailTagNames() {
    using namespace TagItems;
    // The thumbnail and the preview are each listed with their length tag, so code that works
    // through the group meets the data and its length together.
    static const std::vector<TagName> names =
        namesOf({itemEXIFThumbnailLength, itemEXIFThumbnailImage, itemEXIFPreviewImage, itemEXIFPreviewImageLength});
    return names;
}

const std::vector<TagName>& TagNameIptcGPSAddressTagNames() {
    using namespace TagItems;
    static const std::vector<TagName> names =
        namesOf({itemIPTCCity, itemIPTCProvince_State, itemIPTCSub_location, itemIPTCCountry_PrimaryLocationCode,
                 itemIPTCCountry_PrimaryLocationName});
    return names;
}

const std::vector<TagName>& TagNameIptcLocationTagNames() {
    // IPTC has no coordinate or date group here, so its location is the address alone. This is the
    // same vector, not a copy: a name added to the address group counts as location too.
    return TagNameIptcGPSAddressTagNames();
}

const std::vector<TagName>& TagNameXmpGPSCoordinatesTagNames() {
    // The same eight keys as for EXIF under another stream; a key added to the shared builder
    // appears in both formats.
    static const std::vector<TagName> names = gpsCoordinateNames(TagStream::streamXMP());
    return names;
}

const std::vector<TagName>& TagNameXmpGPSDateStampTagNames() {
    static const std::vector<TagName> names = namesOf({TagItems::itemXMPGPSDateTime});
    return names;
}

const std::vector<TagName>& TagNameXmpGPSAddressTagNames() {
    using namespace TagItems;
    // The counterpart of the IPTC address group: five names again, but with other item names and
    // in another order, so the two lists cannot be matched by index.
    static const std::vector<TagName> names =
        namesOf({itemXMPLocation, itemXMPCity, itemXMPState, itemXMPCountry, itemXMPCountryCode});
    return names;
}

const std::vector<TagName>& TagNameXmpLocationTagNames() {
    // Coordinates, date and address: 8 + 1 + 5 = 14 names.
    static const std::vector<TagName> names = joinedNames(
        {&TagNameXmpGPSCoordinatesTagNames(), &TagNameXmpGPSDateStampTagNames(), &TagNameXmpGPSAddressTagNames()});
    return names;
}

const std::vector<TagName>& TagNameQuicktimeGPSCoordinatesTagNames() {
    // One tag holds the whole position, so there are no separate reference names as in EXIF and
    // XMP.
    static const std::vector<TagName> names = namesOf({TagItems::itemQuickTimeGPSCoordinates});
    return names;
}

const std::vector<TagName>& TagNameQuicktimeLocationTagNames() {
    return TagNameQuicktimeGPSCoordinatesTagNames();
}

const std::vector<TagName>& TagNameQuicktimeArtworkTagNames() {
    static const std::vector<TagName> names =
        namesOf({TagItems::itemQuickTimeArtwork, TagItems::itemQuickTimeCoverArt});
    return names;
}

const std::vector<TagName>& TagNameLocationTagNames() {
    // EXIF, IPTC, XMP and QuickTime in this order: 10 + 5 + 14 + 1 = 30 names. Destination, speed
    // and track tags are not among them; they are in the trace groups below, so code that must
    // cover both kinds needs both lists.
    static const std::vector<TagName> names =
        joinedNames({&TagNameExifLocationTagNames(), &TagNameIptcLocationTagNames(), &TagNameXmpLocationTagNames(),
                     &TagNameQuicktimeLocationTagNames()});
    return names;
}

const std::vector<TagName>& TagNameExifGPSTraceTagNames() {
    using namespace TagItems;
    // Fourteen names: the destination's position, bearing and distance, then the positioning
    // error, the area, the speed and the track. Values that have a reference tag are followed by
    // it, since a number without its reference can be misread.
    static const std::vector<TagName> names =
        namesOf({itemEXIFGPSDestLatitude, itemEXIFGPSDestLatitudeRef, itemEXIFGPSDestLongitude,
                 itemEXIFGPSDestLongitudeRef, itemEXIFGPSDestBearing, itemEXIFGPSDestBearingRef,
                 itemEXIFGPSDestDistance, itemEXIFGPSDestDistanceRef, itemEXIFGPSHPositioningError,
                 itemEXIFGPSAreaInformation, itemEXIFGPSSpeed, itemEXIFGPSSpeedRef, itemEXIFGPSTrack,
                 itemEXIFGPSTrackRef});
    return names;
}

// Twelve names against fourteen for EXIF; the difference is the two references of the
// destination's latitude and longitude.
const std::vector<TagName>& TagNameXmpGPSTraceTagNames() {
    using namespace TagItems;
    // XMP keeps the destination's hemisphere in the coordinate itself.
    static const std::vector<TagName> names =
        namesOf({itemXMPGPSDestLatitude, itemXMPGPSDestLongitude, itemXMPGPSDestBearing, itemXMPGPSDestBearingRef,
                 itemXMPGPSDestDistance, itemXMPGPSDestDistanceRef, itemXMPGPSHPositioningError,
                 itemXMPGPSAreaInformation, itemXMPGPSSpeed, itemXMPGPSSpeedRef, itemXMPGPSTrack,
                 itemXMPGPSTrackRef});
    return names;
}

const std::vector<TagName>& TagNameXmpShownPlaceTagNames() {
    using namespace TagItems;
    // The same twelve fields for the place of creation and for the place shown, 24 names. A field
    // added to one half normally belongs in the other as well.
    static const std::vector<TagName> names =
        namesOf({itemXMPLocationCreatedCity,         itemXMPLocationCreatedCountryCode,
                 itemXMPLocationCreatedCountryName,  itemXMPLocationCreatedGPSAltitude,
                 itemXMPLocationCreatedGPSLatitude,  itemXMPLocationCreatedGPSLongitude,
                 itemXMPLocationCreatedIdentifier,   itemXMPLocationCreatedLocationId,
                 itemXMPLocationCreatedLocationName, itemXMPLocationCreatedProvinceState,
                 itemXMPLocationCreatedSublocation,  itemXMPLocationCreatedWorldRegion,
                 itemXMPLocationShownCity,           itemXMPLocationShownCountryCode,
                 itemXMPLocationShownCountryName,    itemXMPLocationShownGPSAltitude,
                 itemXMPLocationShownGPSLatitude,    itemXMPLocationShownGPSLongitude,
                 itemXMPLocationShownIdentifier,     itemXMPLocationShownLocationId,
                 itemXMPLocationShownLocationName,   itemXMPLocationShownProvinceState,
                 itemXMPLocationShownSublocation,    itemXMPLocationShownWorldRegion});
    return names;
}

const std::vector<TagName>& TagNameXmpLocationTraceTagNames() {
    // The GPS trace and the described places: 12 + 24 = 36 names.
    static const std::vector<TagName> names =
        joinedNames({&TagNameXmpGPSTraceTagNames(), &TagNameXmpShownPlaceTagNames()});
    return names;
}

const std::vector<TagName>& TagNamePlaceDescriptionTagNames() {
    using namespace TagItems;
    // The destination and area tags of both trace groups, nine from EXIF and seven from XMP.
    // Positioning error, speed and track are left out, as they tell about the recording and not
    // about a place. The names are written out again here, so a destination tag added to a trace
    // group must be added to this list too.
    static const std::vector<TagName> gps = namesOf(
        {itemEXIFGPSDestLatitude, itemEXIFGPSDestLatitudeRef, itemEXIFGPSDestLongitude, itemEXIFGPSDestLongitudeRef,
         itemEXIFGPSDestBearing, itemEXIFGPSDestBearingRef, itemEXIFGPSDestDistance, itemEXIFGPSDestDistanceRef,
         itemEXIFGPSAreaInformation, itemXMPGPSDestLatitude, itemXMPGPSDestLongitude, itemXMPGPSDestBearing,
         itemXMPGPSDestBearingRef, itemXMPGPSDestDistance, itemXMPGPSDestDistanceRef, itemXMPGPSAreaInformation});
    // 16 + 24 = 40 names, which are the 50 of the full trace group below less five from each
    // format.
    static const std::vector<TagName> names = joinedNames({&gps, &TagNameXmpShownPlaceTagNames()});
    return names;
}

const std::vector<TagName>& TagNameLocationTraceTagNames() {
    // EXIF's 14 names and XMP's 36, 50 in all. None of them is in `TagNameLocationTagNames()`, so
    // joining the two lists gives no duplicates.
    static const std::vector<TagName> names =
        joinedNames({&TagNameExifGPSTraceTagNames(), &TagNameXmpLocationTraceTagNames()});
    return names;
}

const std::vector<TagName>& TagNameITunMOVITagNames() {
    using namespace TagItems;
    // All six come from the PLIST stream; tags of the same meaning in other streams are not
    // covered.
    static const std::vector<TagName> names = namesOf({itemPLISTCast, itemPLISTCodirectors, itemPLISTDirectors,
                                                       itemPLISTProducers, itemPLISTScreenwriters, itemPLISTStudio});
    return names;
}

const std::vector<std::pair<TagName, TagName>>& TagNameImageSizePairs() {
    // Pairs the width tag with the height tag of the same image, width first. The order inside a
    // pair is the only thing that tells the two apart, so callers must keep to it.
    static const std::vector<std::pair<TagName, TagName>> pairs = [] {
        struct Row {
            const char* stream;
            const char* width;
            const char* height;
        };
        // The stream is written once in a row, so the two halves of a pair cannot end up in
        // different streams. A stream may have several rows, as EXIF and XMP do, so the stream
        // alone does not identify a pair; look for the full name. The rows are plain texts, not
        // checked against the catalogue.
        static constexpr Row rows[] = {
            {"Composite", "ImageWidth", "ImageHeight"},
            {"EXIF", "ImageWidth", "ImageHeight"},
            {"EXIF", "ExifImageWidth", "ExifImageHeight"},
            {"IPTC", "IPTCImageWidth", "IPTCImageHeight"},
            {"PNG", "ImageWidth", "ImageHeight"},
            {"XMP", "ImageWidth", "ImageHeight"},
            {"DV", "ImageWidth", "ImageHeight"},
            {"GIF", "ImageWidth", "ImageHeight"},
            {"Red", "ImageWidth", "ImageHeight"},
            {"PSP", "ImageWidth", "ImageHeight"},
            {"MXF", "ImageWidth", "ImageHeight"},
            {"MNG", "ImageWidth", "ImageHeight"},
            {"ITC", "ImageWidth", "ImageHeight"},
            {"ASF", "ImageWidth", "ImageHeight"},
            {"SVG", "ImageWidth", "ImageHeight"},
            {"RIFF", "ImageWidth", "ImageHeight"},
            {"MPEG", "ImageWidth", "ImageHeight"},
            {"H264", "ImageWidth", "ImageHeight"},
            {"GIMP", "ImageWidth", "ImageHeight"},
            {"FLIR", "ImageWidth", "ImageHeight"},
            {"DjVu", "ImageWidth", "ImageHeight"},
            {"APP8", "ImageWidth", "ImageHeight"},
            {"Theora", "ImageWidth", "ImageHeight"},
            {"Jpeg2000", "ImageWidth", "ImageHeight"},
            {"MIFF", "ImageWidth", "ImageHeight"},
            {"Canon", "ImageWidth", "ImageHeight"},
            {"Flash", "ImageWidth", "ImageHeight"},
            {"Canon", "AFImageWidth", "AFImageHeight"},
            {"Nikon", "AFImageWidth", "AFImageHeight"},
            {"PhotoCD", "ImageWidth", "ImageHeight"},
            {"XMP", "ExifImageWidth", "ExifImageHeight"},
            {"QuickTime", "ImageWidth", "ImageHeight"},
            {"Photoshop", "ImageWidth", "ImageHeight"},
            {"PhaseOne", "ImageWidth", "ImageHeight"},
            {"CanonRaw", "ImageWidth", "ImageHeight"},
            {"SigmaRaw", "ImageWidth", "ImageHeight"},
            {"MinoltaRaw", "ImageWidth", "ImageHeight"},
            {"FujiFilm", "RawImageWidth", "RawImageHeight"},
            {"Panasonic", "PanasonicImageWidth", "PanasonicImageHeight"},
            {"Olympus", "OlympusImageWidth", "OlympusImageHeight"},
            {"Olympus", "EpsonImageWidth", "EpsonImageHeight"},
            {"Sony", "SonyImageWidth", "SonyImageHeight"},
            {"Canon", "CanonImageWidth", "CanonImageHeight"},
            {"Kodak", "KodakImageWidth", "KodakImageHeight"},
            {"Ricoh", "RicohImageWidth", "RicohImageHeight"},
            {"FlashPix", "ImageWidth", "ImageHeight"},
            {"FLIR", "PaintImageWidth", "PaintImageHeight"},
        };
        std::vector<std::pair<TagName, TagName>> built;
        // The pairs keep the order of the rows, so a search from the front meets "Composite"
        // first.
        for (const Row& row : rows)
            built.emplace_back(TagName(row.stream, row.width), TagName(row.stream, row.height));
        return built;
    }();
    return pairs;
}
