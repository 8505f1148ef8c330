/*
 * Works out the user's base folders from environment variables and, where a variable holds no
 * absolute path, from the home folder. The home folder comes from $HOME or else from the password
 * database, and its absence is an exception that the tilde shortening catches and the folder
 * functions pass on. Nothing is cached, so a changed variable counts from the next call.
 */
#include "Platform/XdgPaths.hpp"

#include <cstdlib>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::filesystem::path fromEnvironment(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value is passed over alike; the home folder is looked up only
    // then, so an absolute variable works even without one.
    if (value && *value == '/')
        return value;
    return homeFolder() / fallbackBelowHome;
}

} // namespace

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    if (auto home = realUserHomeFolder())
        return *home;
    throw std::runtime_error("The home folder cannot be found.");
}

std::string abreviateTildeInPath(const std::string& path) {
    std::string home;
    try {
        home = homeFolder().string();
    } catch (const std::runtime_error&) {
        return path;
    }
    // With $HOME as "/home/ann/", the slash must go, or the separator test below would look one
    // character too far.
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    if (home.empty() || home == "/")
        return path;
    if (path == home)
        return "~";
    // For the home "/home/ann", index 9 of "/home/anna" is "a", not "/", so that path stays whole.
    if (path.size() > home.size() && path.compare(0, home.size(), home) == 0 && path[home.size()] == '/')
        return "~" + path.substr(home.size());
    return path;
}

std::optional<std::filesystem::path> realUserHomeFolder() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fixed size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A result of 0 with `found` null means that there is no such user. The entry's strings lie in
    // `buffer`, so the folder is copied into a path before the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir == '/')
        return std::filesystem::path(found->pw_dir);
    return std::nullopt;
}

std::filesystem::path xdgConfigHome() {
    return fromEnvironment("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path xdgDataHome() {
    return fromEnvironment("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path xdgCacheHome() {
    return fromEnvironment("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path applicationSupportFolder(const std::string& bundleIdentifier) {
    // These names would lead to the data folder itself, its parent or a nested path; one starting
    // with "/" would even replace the data folder when joined.
    if (bundleIdentifier.empty() || bundleIdentifier == "." || bundleIdentifier == ".." ||
        bundleIdentifier.find('/') != std::string::npos)
        throw std::invalid_argument("not a bundle identifier: " + bundleIdentifier);
    return xdgDataHome() / bundleIdentifier;
}

} // namespace platform
