/*
 * Small helpers for the map section's tests: joining tag arguments, reading a file's current city
 * and waiting for tasks to end.
 */
#include "SectionFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/Support/Pump.hpp"

namespace mapsectiontest {

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

std::string iptcCity(const MetadataFileList& files, std::size_t index) {
    return files.files()[index]->editor()->currentValue(TagName("IPTC", "City")).value_or("");
}

bool settle() {
    // Kept before pumping, because the events are handled even when the wait has failed.
    const bool ended = testsupport::waitForTasksIdle();
    testsupport::pumpEvents();
    return ended;
}

} // namespace mapsectiontest
