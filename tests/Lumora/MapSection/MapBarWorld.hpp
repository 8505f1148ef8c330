#pragma once

#include "EditorWorld.hpp"

#include "Lumora/MapSection/EditorMapBarController.hpp"

#include <QPointF>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TitledMapAnnotation;

namespace maptest {

/// A JPEG of the test's folder: its name and the exiftool arguments that set its tags.
using Jpeg = std::pair<std::string, std::vector<std::string>>;

/// The GPS position of the Eiffel tower, and of Big Ben, as exiftool arguments.
const std::vector<std::string>& eiffelTower();
const std::vector<std::string>& bigBen();

/// An editor window of the test's own with the program's map section; the map bar is the section's.
class MapBarWorld {
public:
    MapBarWorld();
    MapBarWorld(const MapBarWorld&) = delete;
    MapBarWorld& operator=(const MapBarWorld&) = delete;

    editortest::EditorWorld& editor() { return world_; }
    MetadataFileList& files() const { return world_.files(); }
    const std::filesystem::path& folder() const { return world_.folder().path(); }
    /// The map bar of the section shown.
    EditorMapBarController& bar() const;
    SyncRegionMapView& map() const { return *bar().mapView(); }
    QWidget& host() const;

    /// Writes the JPEGs into the folder, opens them, shows the map section and waits for its pins.
    bool open(const std::vector<Jpeg>& jpegs);
    /// Shows the map section and waits for its pins.
    bool showMapSection();
    /// Selects the files and waits for the pins.
    bool select(const platform::IndexSet& indexes);
    /// Waits until the bar shows the pins of its last rebuild.
    bool waitForPins() const;
    /// Waits for the tasks, then for the pins.
    bool settle() const;
    /// The bar's pins in their order on the map.
    std::vector<std::shared_ptr<TitledMapAnnotation>> pins() const;
    /// Double-clicks the map at the point.
    void doubleClick(const QPointF& point) const;
    /// Clicks the pin of the file (the middle of its marker), with the keys.
    void clickPin(const std::string& filename, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    /// Shows the tags section, then the map section again: its map bar is a new one.
    bool remakeBar();

private:
    editortest::EditorWorld world_;
};

/// The values of the tags ("EXIF:GPSLatitude": family-0 group and name) in the file as `exiftool -n` reads them
/// ("" for a tag the file lacks).
std::vector<std::string> storedValues(const std::filesystem::path& file, const std::vector<std::string>& tags);

} // namespace maptest
