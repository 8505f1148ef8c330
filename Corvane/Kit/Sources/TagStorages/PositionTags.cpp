/*
 * Checks the numbers of position tags against the globe. A fixed table pairs each latitude and
 * longitude with their references, and one lookup in it serves the limit of a single tag, the
 * check of a text and the list of tags that belong together. QuickTime's one tag is handled apart,
 * because its text holds the whole coordinate.
 */
#include "Corvane/Kit/Sources/TagStorages/PositionTags.hpp"

#include "Corvane/Kit/Sources/Converters/SDoubleValueConverter.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateRange.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <array>
#include <cmath>
#include <set>

namespace {

// A position's latitude and longitude keys, each with the key of its reference where it has one.
struct Position {
    const char* latitude;
    const char* latitudeRef;
    const char* longitude;
    const char* longitudeRef;
};

constexpr std::array<Position, 4> positions{{
    {"GPSLatitude", "GPSLatitudeRef", "GPSLongitude", "GPSLongitudeRef"},
    {"GPSDestLatitude", "GPSDestLatitudeRef", "GPSDestLongitude", "GPSDestLongitudeRef"},
    {"LocationCreatedGPSLatitude", nullptr, "LocationCreatedGPSLongitude", nullptr},
    {"LocationShownGPSLatitude", nullptr, "LocationShownGPSLongitude", nullptr},
}};

// The keys of the table count as positions in these two streams only; the same key in another
// stream has no limit here.
bool isGPSStream(const TagStream& stream) {
    return stream == TagStream::streamEXIF() || stream == TagStream::streamXMP();
}

// Sets isLatitude only when it finds a position. A reference key finds its position too, so a
// caller that wants the number alone must still compare the key.
const Position* positionOfKey(const TagName& name, bool& isLatitude) {
    if (!isGPSStream(name.stream))
        return nullptr;
    for (const auto& position : positions) {
        const auto& key = name.key.rawValue;
        if (key == position.latitude || (position.latitudeRef && key == position.latitudeRef)) {
            isLatitude = true;
            return &position;
        }
        if (key == position.longitude || (position.longitudeRef && key == position.longitudeRef)) {
            isLatitude = false;
            return &position;
        }
    }
    return nullptr;
}

} // namespace

std::optional<double> PositionTags::magnitudeLimit(const TagName& name) {
    bool isLatitude = false;
    const auto* position = positionOfKey(name, isLatitude);
    // Leaves out the references, which hold no number to limit: GPSLatitude gives 90,
    // GPSLatitudeRef gives none.
    if (!position || name.key.rawValue != (isLatitude ? position->latitude : position->longitude))
        return std::nullopt;
    return isLatitude ? 90 : 180;
}

std::optional<std::string> PositionTags::beyondTheGlobe(const TagName& name, const std::string& text) {
    if (name == TagItems::itemQuickTimeGPSCoordinates().name) {
        const auto coordinate = CoordinateParser::coordinateFromToolString(text);
        if (!coordinate || isOnTheGlobe(*coordinate))
            return std::nullopt;
        return name.rawValue() + " " + text;
    }
    const auto limit = magnitudeLimit(name);
    const auto number = limit ? SDoubleValueConverter::readNumber(text) : std::nullopt;
    // The limit itself is on the globe: for a latitude, -90 passes and 90.5 is beyond. An infinity
    // or a NaN, once read as a number, is beyond as well.
    if (!number || (std::isfinite(*number) && std::abs(*number) <= *limit))
        return std::nullopt;
    return name.rawValue() + " " + text;
}

std::vector<TagName> PositionTags::positionOf(const TagName& name) {
    if (name == TagItems::itemQuickTimeGPSCoordinates().name)
        return {name};
    bool isLatitude = false;
    const auto* position = positionOfKey(name, isLatitude);
    if (!position)
        return {};
    std::vector<TagName> names;
    for (const char* key : {position->latitude, position->latitudeRef, position->longitude, position->longitudeRef})
        if (key)
            names.emplace_back(name.stream, TagKey(key));
    return names;
}

std::vector<TagName> PositionTags::positionsBeyondTheGlobe(const std::map<TagName, std::string>& values) {
    // One bad coordinate takes its whole position along: a latitude of 95 lists the longitude of
    // 10 beside it. The set lists a tag once when both coordinates are bad, and gives the name
    // order.
    std::set<TagName> names;
    for (const auto& [name, value] : values)
        if (beyondTheGlobe(name, value))
            for (const auto& each : positionOf(name))
                if (values.contains(each))
                    names.insert(each);
    return {names.begin(), names.end()};
}
