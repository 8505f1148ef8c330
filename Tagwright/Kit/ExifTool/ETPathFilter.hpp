#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Keeps the files of a folder whose names end in one of some extensions, both as tool arguments and as a filter over
/// locations. An extension is written with or without one leading dot (the tool drops one); the comparison ignores
/// letter case.
class ETPathFilter {
public:
    static ETPathFilter suffix(std::vector<std::string> extensions) { return ETPathFilter(std::move(extensions)); }

    /// The extensions as given.
    const std::vector<std::string>& suffixes() const { return suffixes_; }
    /// The extensions as the tool reads them: each less one leading dot.
    std::vector<std::string> extensions() const;

    /// "-ext" and the extension, for each extension in order.
    std::vector<std::string> arguments() const;

    /// The locations, in order, whose extension is one of the filter's; all of them when the filter has none.
    std::vector<std::filesystem::path> filter(const std::vector<std::filesystem::path>& urls) const;

    bool operator==(const ETPathFilter&) const = default;

private:
    explicit ETPathFilter(std::vector<std::string> suffixes)
        : suffixes_(std::move(suffixes)) {}
    std::vector<std::string> suffixes_;
};
