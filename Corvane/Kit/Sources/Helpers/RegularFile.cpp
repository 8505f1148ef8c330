/*
 * Reads the status without following a link, and through an error code instead of an exception.
 */
#include "Corvane/Kit/Sources/Helpers/RegularFile.hpp"

#include <system_error>

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error));
}
