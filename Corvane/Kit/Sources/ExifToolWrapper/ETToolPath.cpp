/*
 * Makes the path absolute and normalises it as text, leaving symbolic links unresolved.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolPath.hpp"

std::string toolPath(const std::filesystem::path& url) {
    return std::filesystem::absolute(url).lexically_normal().string();
}
