/*
 * Builds a name with a UTC stamp to the second and tries numbered variants until one is free in
 * the folder.
 */
#include "Platform/DamagedFileName.hpp"

#include <chrono>
#include <ctime>

namespace platform {

std::filesystem::path damagedFileURL(const std::filesystem::path& folder, const std::string& name) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &parts);
    const auto stem = name + ".damaged-" + stamp;
    auto path = folder / stem;
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as taken too.
    for (int attempt = 2; std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
         ++attempt)
        path = folder / (stem + "-" + std::to_string(attempt));
    return path;
}

} // namespace platform
