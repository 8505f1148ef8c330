/*
 * Turns the steps that the location tests repeat into short helpers, which drive a test window,
 * wait for its work to end and read the stored tags back. Each wait follows what it waits for, so
 * a test's next check sees finished work.
 */
#include "LocationFixtures.hpp"

#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/OperationQueue.hpp"

#include <gtest/gtest.h>

namespace locationtest {

std::vector<std::string> storedValues(const std::filesystem::path& file, const std::vector<std::string>& tags) {
    std::vector<std::string> values;
    for (const auto& tag : tags)
        values.push_back(actionstest::storedValue(file, tag));
    return values;
}

void performOn(actionstest::ActionsWorld& world, std::size_t index, const Selector& action) {
    world.files().setSelection({index});
    ASSERT_TRUE(world.waitForTable());
    // A failed ASSERT leaves only this helper, so the calling test still runs on after a disabled
    // action.
    ASSERT_TRUE(world.window().perform(action)) << action << " is disabled";
    ASSERT_TRUE(world.settle());
}

void waitUntilAnswered() {
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
    // The answer reaches the action's completion on a later turn.
    testsupport::pumpEvents();
    testsupport::pumpEvents();
}

void importFrom(actionstest::ActionsWorld& world, const std::filesystem::path& file, const Selector& action) {
    // The answer is scripted first, because the panel asks for it as soon as the action runs.
    testsupport::ModalScript::current().openPanel({file});
    ASSERT_TRUE(world.window().perform(action)) << action << " is disabled";
    waitUntilAnswered();
    // The queue is drained before settling, so that edits coming from what was read are waited for
    // too.
    world.window().locationReadQueue().waitUntilAllOperationsAreFinished();
    ASSERT_TRUE(world.settle());
}

void saveAll(actionstest::ActionsWorld& world) {
    world.window().saveAllEditedFiles();
    ASSERT_TRUE(world.settle());
}

const std::vector<std::string>& eiffelTowerArguments() {
    static const std::vector<std::string> arguments{"-EXIF:GPSLatitude=48.8583", "-EXIF:GPSLatitudeRef=N",
                                                    "-EXIF:GPSLongitude=2.2945", "-EXIF:GPSLongitudeRef=E"};
    return arguments;
}

} // namespace locationtest
