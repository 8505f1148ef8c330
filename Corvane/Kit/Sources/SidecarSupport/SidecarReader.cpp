#include "Corvane/Kit/Sources/SidecarSupport/SidecarReader.hpp"

#include "Platform/FileContents.hpp"

#include <system_error>

SidecarReading SidecarReader::readContentsOf(const std::filesystem::path& url) const {
    const auto bytes = platform::readFileContents(url);
    if (!bytes)
        throw std::filesystem::filesystem_error("Cannot read the sidecar", url,
                                                std::make_error_code(std::errc::io_error));
    return readData(*bytes);
}
