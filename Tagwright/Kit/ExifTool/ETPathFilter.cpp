/*
 * Applies one list of extensions in two ways: as argument pairs for the tool, and as a filter over
 * paths that looks up each upper-cased extension in a hash set.
 */
#include "Tagwright/Kit/ExifTool/ETPathFilter.hpp"

#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <unordered_set>

namespace {

std::string pathExtension(const std::filesystem::path& url) {
    // A path ending in a separator has no file name, so "a/b.app/" is read through its parent and
    // gives "app".
    const auto last = url.has_filename() ? url.filename() : url.parent_path().filename();
    const std::string name = last.string();
    const auto dot = name.rfind('.');
    // Only the part after the last dot counts: "x.tar.gz" gives "gz", so the suffix "tar.gz"
    // matches no path.
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

} // namespace

std::vector<std::string> ETPathFilter::arguments() const {
    std::vector<std::string> arguments;
    for (const auto& suffix : suffixes_) {
        arguments.emplace_back("-ext");
        arguments.push_back(suffix);
    }
    return arguments;
}

std::vector<std::string> ETPathFilter::extensions() const {
    std::vector<std::string> extensions;
    for (const auto& suffix : suffixes_)
        extensions.push_back(suffix.starts_with('.') ? suffix.substr(1) : suffix);
    return extensions;
}

std::vector<std::filesystem::path> ETPathFilter::filter(const std::vector<std::filesystem::path>& urls) const {
    // Without this return, an empty set would drop every location.
    if (suffixes_.empty())
        return urls;
    std::unordered_set<std::string> wanted;
    for (const auto& extension : extensions())
        wanted.insert(uppercased(extension));
    std::vector<std::filesystem::path> kept;
    for (const auto& url : urls)
        if (wanted.contains(uppercased(pathExtension(url))))
            kept.push_back(url);
    return kept;
}
