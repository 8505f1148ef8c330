/*
 * Checks that the loader hands pins back on the main thread, in order, without holding up whoever
 * asks for them. The first two tests pass their own work function and park it at a gate, so the
 * test decides when the work ends, then pump events until the results have arrived. The last test
 * uses real files and moves them from a second thread while their pins are being made.
 */
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/Map/TitledMapAnnotation.hpp"
#include "Lumora/MapSection/MapBarPinLoader.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/MainQueue.hpp"
#include "Support/Gate.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A result told apart by its coordinate's latitude.
MapBarPins pinsAt(double latitude) {
    MapBarPins pins;
    pins.selectionCoordinate = Coordinate(latitude, 0);
    return pins;
}

TEST(MapBarPinLoaderConcurrency, ANewRequestDropsTheWaitingOnesAndResultsComeInOrderOnTheMainThread) {
    MapBarPinLoader loader;
    Gate gate;
    std::vector<double> delivered;
    std::atomic<int> started = 0;
    const auto record = [&](MapBarPins pins) {
        EXPECT_TRUE(platform::MainQueue::isMain());
        delivered.push_back(pins.selectionCoordinate->latitude.value);
    };
    loader.load(
        [&] {
            ++started;
            gate.pass();
            return pinsAt(1);
        },
        record);
    // The first request has to be running before the others are asked for; if it were still
    // waiting, they would drop it too.
    ASSERT_TRUE(gate.waitForWaiting(1));
    for (const double latitude : {2.0, 3.0, 4.0})
        loader.load(
            [&, latitude] {
                ++started;
                return pinsAt(latitude);
            },
            record);
    // Of 2, 3 and 4 only 4 is still waiting, as each took the place of the one before; with the
    // running 1 that makes two.
    EXPECT_EQ(loader.operationCount(), 2u) << "the running one and the last asked for";
    gate.open();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered, (std::vector<double>{1, 4}));
    EXPECT_EQ(started, 2);
}

TEST(MapBarPinLoaderConcurrency, ALoaderReleasedWhileARequestRunsNeitherWaitsNorDelivers) {
    Gate gate;
    auto ended = std::make_shared<std::atomic<bool>>(false);
    bool delivered = false;
    auto loader = std::make_unique<MapBarPinLoader>();
    loader->load(
        [&gate, ended] {
            gate.pass();
            ended->store(true);
            return pinsAt(1);
        },
        [&](MapBarPins) { delivered = true; });
    ASSERT_TRUE(gate.waitForWaiting(1));
    const auto start = std::chrono::steady_clock::now();
    // The request is still parked at the gate, which opens only further down, so a destructor that
    // waited for it would hang here.
    loader.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << "no wait for the request";
    EXPECT_FALSE(ended->load());
    gate.open();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ended->load(); }));
    // The end of the work does not prove that its result was dropped, since a callback could still
    // be queued. A condition that is never true keeps the events going for the full 200 ms.
    testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(delivered) << "the result found no loader";
}

TEST(MapBarPinsConcurrency, PinsAreMadeWhileTheFilesPositionsAreEdited) {
    testsupport::TempDir folder;
    TagEditorList editors;
    std::vector<MapBarPins::File> files;
    for (int index = 0; index < 40; ++index) {
        editors.push_back(editortest::emptyFile(folder / ("IMG_" + std::to_string(index) + ".jpg"))->editor());
        files.push_back({editors.back(), index % 2 == 0});
    }
    MapBarPinLoader loader;
    std::vector<MapBarPins> delivered;
    std::thread editing([&] {
        // Each step gives all files one position with latitude and longitude equal to the step, so
        // the last step leaves them at (20, 20).
        for (int step = 1; step <= 20; ++step)
            setGPSCoordinate(editors, TypedTagValue<Coordinate>::value(Coordinate(step, step)));
    });
    for (int request = 0; request < 20; ++request) {
        loader.load(files, true, [&](MapBarPins pins) { delivered.push_back(std::move(pins)); });
        testsupport::pumpEvents();
    }
    editing.join();
    // Asked for after the join, this request reads positions that no thread changes any more. With
    // false the unselected files get no pin: 20 of the 40 remain, those with an even index.
    loader.load(files, false, [&](MapBarPins pins) { delivered.push_back(std::move(pins)); });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return loader.operationCount() == 0; }));
    testsupport::pumpEvents();
    ASSERT_FALSE(delivered.empty());
    const auto& last = delivered.back();
    ASSERT_EQ(last.annotations.size(), 20u) << "the selected half, once every edit is done";
    for (const auto& pin : last.annotations) {
        EXPECT_TRUE(pin->isSelected());
        EXPECT_DOUBLE_EQ(pin->coordinate().latitude, 20);
    }
    ASSERT_TRUE(last.selectionCoordinate);
    EXPECT_DOUBLE_EQ(last.selectionCoordinate->longitude.value, 20);
}

} // namespace
