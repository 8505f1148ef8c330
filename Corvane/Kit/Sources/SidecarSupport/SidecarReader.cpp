/*
 * Loads the whole file into memory and hands its bytes to the subclass's readData().
 */
#include "Corvane/Kit/Sources/SidecarSupport/SidecarReader.hpp"

#include "Platform/FileContents.hpp"

#include <system_error>

SidecarReading SidecarReader::readContentsOf(const std::filesystem::path& url) const {
    return readData(platform::readFileContentsOrThrow(url, "Cannot read the sidecar"));
}
