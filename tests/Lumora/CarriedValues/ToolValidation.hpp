#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace carriedvalues {

/// The warnings of exiftool's validation of a file ("Wrong IFD for 0x8827 ISO (should be ExifIFD not IFD0)"), each
/// as the tool prints it, a warning given twice twice.
struct ToolValidation {
    std::multiset<std::string> warnings;

    /// The validations of the files, by one exiftool run; a file the tool cannot read has none.
    static std::map<std::filesystem::path, ToolValidation> read(const std::vector<std::filesystem::path>& files);
    /// The warnings `after` gives that this one does not.
    std::vector<std::string> added(const ToolValidation& after) const;
};

} // namespace carriedvalues
