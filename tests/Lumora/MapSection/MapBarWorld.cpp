/*
 * Drives an editor window through its map section for the tests: it writes JPEGs with given tags,
 * opens them, switches sections and clicks on pins. Opening, selecting and remaking the bar all
 * end in the same wait, which pumps events until the bar is visible and no longer reloading, so a
 * caller that gets true can read the pins at once. The bar is looked up anew on each call, because
 * switching sections replaces it.
 */
#include "MapBarWorld.hpp"

#include "FileFixtures.hpp"

#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Map/PlacedAnnotation.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/Map/TitledMapAnnotation.hpp"
#include "Lumora/MapSection/EditorMapViewController.hpp"
#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/Command.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QMainWindow>
#include <QTest>

#include <stdexcept>

namespace maptest {

const std::vector<std::string>& eiffelTower() {
    static const std::vector<std::string> arguments{"-EXIF:GPSLatitude=48.8583", "-EXIF:GPSLatitudeRef=N",
                                                    "-EXIF:GPSLongitude=2.2945", "-EXIF:GPSLongitudeRef=E"};
    return arguments;
}

// The longitude is a positive number with the reference W, so in signed degrees it is -0.1246.
const std::vector<std::string>& bigBen() {
    static const std::vector<std::string> arguments{"-EXIF:GPSLatitude=51.5007", "-EXIF:GPSLatitudeRef=N",
                                                    "-EXIF:GPSLongitude=0.1246", "-EXIF:GPSLongitudeRef=W"};
    return arguments;
}

MapBarWorld::MapBarWorld() {
    EditorMapViewController::registerSection();
}

// Throws when another section is showing or the map section has no bar yet. Do not keep the
// reference across a change of section.
EditorMapBarController& MapBarWorld::bar() const {
    auto* section = dynamic_cast<EditorMapViewController*>(world_.window()->editorViewController());
    if (!section || !section->mapBarController())
        throw std::logic_error("the window shows no map section");
    return *section->mapBarController();
}

QWidget& MapBarWorld::host() const {
    return *world_.window()->mainWindow();
}

bool MapBarWorld::open(const std::vector<Jpeg>& jpegs) {
    std::vector<std::filesystem::path> paths;
    for (const auto& [name, arguments] : jpegs)
        paths.push_back(editortest::makeJpeg(folder() / name, arguments));
    return world_.openAndWait(paths, paths.size()) && showMapSection();
}

bool MapBarWorld::showMapSection() {
    world_.window()->perform("switchToMapSection:");
    return world_.waitForSection(EditorContentSection::map) && waitForPins();
}

// The wait for the tags section matters: without it the wait for the map could be met by the
// section still showing, and the old bar would pass for the new one.
bool MapBarWorld::remakeBar() {
    world_.window()->perform("switchToTagsSection:");
    return world_.waitForSection(EditorContentSection::tags) && showMapSection();
}

bool MapBarWorld::select(const platform::IndexSet& indexes) {
    files().setSelection(indexes);
    return waitForPins();
}

bool MapBarWorld::waitForPins() const {
    // A bar rebuilds when it shows: a bar not shown yet has not begun.
    return testsupport::pumpUntil([&] { return bar().view()->isVisible() && !bar().isReloadingAnnotations(); });
}

// The tasks come first because their results can start another rebuild, which the wait for the
// pins then covers.
bool MapBarWorld::settle() const {
    return testsupport::waitForTasksIdle() && waitForPins();
}

std::vector<std::shared_ptr<TitledMapAnnotation>> MapBarWorld::pins() const {
    std::vector<std::shared_ptr<TitledMapAnnotation>> pins;
    // Annotations of other types are left out, so this list can be shorter than the map's.
    for (const auto& annotation : map().annotations())
        if (auto pin = std::dynamic_pointer_cast<TitledMapAnnotation>(annotation))
            pins.push_back(std::move(pin));
    return pins;
}

void MapBarWorld::doubleClick(const QPointF& point) const {
    const QPoint at = point.toPoint();
    QTest::mouseClick(&map(), Qt::LeftButton, {}, at);
    testsupport::doubleClick(&map(), Qt::LeftButton, {}, at);
    testsupport::pumpEvents();
}

void MapBarWorld::clickPin(const std::string& filename, Qt::KeyboardModifiers modifiers) const {
    // The first pin with this title takes the click, so files of the same name cannot be told
    // apart here.
    for (const auto& placed : map().placedAnnotations())
        if (placed.annotation->title() == filename) {
            const QPoint at = placed.frame.center().toPoint();
            QTest::mouseClick(&map(), Qt::LeftButton, modifiers, at);
            testsupport::pumpEvents();
            // Leaves the loop at once, as the click may have changed the pins it walks through.
            return;
        }
    ADD_FAILURE() << "no pin for " << filename;
}

// With -G the keys of the JSON carry the group, so a tag such as EXIF:GPSLatitude is its own key.
// The values keep the order of the tags, one for each. Strings are taken as they are, since dump
// would leave their quotes on; numbers go through dump.
std::vector<std::string> storedValues(const std::filesystem::path& file, const std::vector<std::string>& tags) {
    std::vector<std::string> arguments{"-j", "-n", "-G"};
    for (const auto& tag : tags)
        arguments.push_back("-" + tag);
    arguments.push_back(file.string());
    const auto json = nlohmann::json::parse(testsupport::exiftool(arguments)).at(0);
    std::vector<std::string> values;
    for (const auto& tag : tags) {
        const std::string& key = tag;
        if (!json.contains(key))
            values.emplace_back();
        else
            values.push_back(json[key].is_string() ? json[key].get<std::string>() : json[key].dump());
    }
    return values;
}

} // namespace maptest
