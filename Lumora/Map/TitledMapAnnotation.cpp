/*
 * Builds a pin from a file's editor and writes its date for display. The factory copies the GPS
 * coordinate into both the location and the pin's own coordinate, so a later setCoordinate leaves
 * the location as it was.
 */
#include "Lumora/Map/TitledMapAnnotation.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Platform/StringFormat.hpp"
#include "Platform/TimeZone.hpp"

#include <unicode/datefmt.h>
#include <unicode/locid.h>

std::shared_ptr<TitledMapAnnotation> TitledMapAnnotation::make(const std::shared_ptr<TagEditor>& editor,
                                                               bool isSelected) {
    if (!editor)
        return nullptr;
    const auto gps = gpsCoordinate(*editor);
    if (!gps)
        return nullptr;
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<TitledMapAnnotation> annotation(new TitledMapAnnotation);
    platform::GeoLocation location;
    location.coordinate = gps->locationCoordinate2D();
    location.timestamp = platform::Date::now();
    annotation->location_ = location;
    annotation->dateTime_ = location.timestamp;
    annotation->filename_ = editor->source().url().filename().string();
    annotation->editor_ = editor;
    annotation->coordinate_ = location.coordinate;
    annotation->isSelected_ = isSelected;
    return annotation;
}

std::optional<std::string> TitledMapAnnotation::subtitle() const {
    if (!dateTime_)
        return std::nullopt;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kMedium,
                                                icu::Locale(platform::StringFormat::currentLocaleName().c_str())));
    // ICU can fail to create a format for the locale; the pin then has no subtitle.
    if (!format)
        return std::nullopt;
    // adoptTimeZone takes ownership of the zone, hence the release().
    format->adoptTimeZone(platform::TimeZone::current().release());
    icu::UnicodeString text;
    format->format(dateTime_->unixMilliseconds(), text);
    std::string written;
    return text.toUTF8String(written);
}
