#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/Map/MapAnnotation.hpp"
#include "Platform/Date.hpp"
#include "Platform/GeoLocation.hpp"

#include <memory>
#include <optional>
#include <string>

/// The pin of one file on the map section's map: made from the file's editor when it has a GPS coordinate, titled
/// with the file's name and subtitled with the moment it was made (medium date and time of the user's locale).
class TitledMapAnnotation : public MapAnnotation {
public:
    static constexpr const char* defaultIdentifier = "TitledMapAnnotation";

    /// None when the editor has no GPS coordinate.
    static std::shared_ptr<TitledMapAnnotation> make(const std::shared_ptr<TagEditor>& editor, bool isSelected);

    const std::shared_ptr<TagEditor>& editor() const { return editor_; }
    const std::optional<platform::Date>& dateTime() const { return dateTime_; }
    const std::optional<platform::GeoLocation>& location() const { return location_; }
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected) { isSelected_ = selected; }
    const std::string& filename() const { return filename_; }
    void setFilename(std::string filename) { filename_ = std::move(filename); }

    platform::LocationCoordinate2D coordinate() const override { return coordinate_; }
    void setCoordinate(const platform::LocationCoordinate2D& coordinate) override { coordinate_ = coordinate; }
    std::optional<std::string> title() const override { return filename_; }
    std::optional<std::string> subtitle() const override;

private:
    TitledMapAnnotation() = default;

    std::shared_ptr<TagEditor> editor_;
    std::optional<platform::Date> dateTime_;
    std::optional<platform::GeoLocation> location_;
    bool isSelected_ = false;
    std::string filename_;
    platform::LocationCoordinate2D coordinate_;
};
