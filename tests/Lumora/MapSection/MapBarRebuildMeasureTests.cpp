/*
 * Measures what a thousand pinned files cost in three separate times: making the pins on another
 * thread, applying them to the bar and painting the map. The counts are checked at each stage, but
 * the times are only recorded and printed, with no limit set on them.
 */
#include "FileFixtures.hpp"
#include "MapBarWorld.hpp"

#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/Map/SyncRegionMapView.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

// Counts whole microseconds first so that the division keeps three decimals: 1234 microseconds
// give 1.234, where a cast to whole milliseconds would give 1.
double milliseconds(Clock::duration elapsed) {
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() / 1000.0;
}

TEST(MapBarMeasures, AThousandFilesWithPositionsArePinnedOffTheMainThread) {
    maptest::MapBarWorld world;
    UserDefaultsKeys::mapDisplayOtherItems().write(MapDisplayOtherItemsUserChoice::display);
    // Ten places across Europe, each in a hundred files: the tool writes ten, the others are their copies.
    std::vector<std::filesystem::path> paths;
    // The places run from 40 N, 0 E to 49 N, 18 E. Place 3 fills IMG_300 to IMG_399, so no two
    // copies share a name. The originals are not imported, hence 1000 files and not 1010.
    for (int place = 0; place < 10; ++place) {
        const auto original =
            editortest::makeJpeg(world.folder() / ("place" + std::to_string(place) + ".jpg"),
                                 {"-EXIF:GPSLatitude=" + std::to_string(40 + place), "-EXIF:GPSLatitudeRef=N",
                                  "-EXIF:GPSLongitude=" + std::to_string(place * 2), "-EXIF:GPSLongitudeRef=E"});
        for (int copy = 0; copy < 100; ++copy) {
            const auto path = world.folder() / ("IMG_" + std::to_string(place * 100 + copy) + ".jpg");
            std::filesystem::copy_file(original, path);
            paths.push_back(path);
        }
    }
    std::vector<std::shared_ptr<TagEditor>> editors;
    for (const auto& file : editortest::importFiles(paths))
        editors.push_back(file->editor());
    world.editor().window()->insertImportedEditors(editors);
    ASSERT_EQ(world.files().files().size(), 1000u);
    world.files().selectAllFiles();
    ASSERT_TRUE(world.showMapSection());
    ASSERT_EQ(world.pins().size(), 1000u);

    std::vector<MapBarPins::File> files;
    for (const auto& entry : world.files().fileEntries())
        files.push_back({entry.file->editor(), entry.isSelected});
    const auto workerStart = Clock::now();
    // The main thread blocks in get(), so the time covers starting the thread as well as the work.
    const auto pins = std::async(std::launch::async, [&] { return MapBarPins::make(files, true); }).get();
    const auto worker = Clock::now() - workerStart;
    ASSERT_EQ(pins.annotations.size(), 1000u);
    EXPECT_FALSE(pins.selectionCoordinate) << "ten places";

    const auto applyStart = Clock::now();
    // The map already has a thousand pins from showing the section. The count stays at 1000 below,
    // so the new pins replace those and are not added to them.
    world.bar().applyAnnotations(pins, false);
    const auto apply = Clock::now() - applyStart;
    EXPECT_EQ(world.map().annotations().size(), 1000u);
    // The first picture of the thousand markers, drawn by the main thread after the apply.
    const auto drawStart = Clock::now();
    // repaint paints before it returns; update would only queue the painting and the clock would
    // stop too early.
    world.map().repaint();
    const auto draw = Clock::now() - drawStart;

    // The recorded properties lose their fraction, 12.9 becoming 12; the printed line keeps it.
    RecordProperty("workerMilliseconds", static_cast<int>(milliseconds(worker)));
    RecordProperty("applyMilliseconds", static_cast<int>(milliseconds(apply)));
    RecordProperty("drawMilliseconds", static_cast<int>(milliseconds(draw)));
    std::cout << "pins of 1,000 files: worker " << milliseconds(worker) << " ms, main-thread apply "
              << milliseconds(apply) << " ms, first draw " << milliseconds(draw) << " ms\n";
}

} // namespace
