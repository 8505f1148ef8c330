#pragma once

#include "ToolListing.hpp"
#include "ToolValidation.hpp"

#include "Support/TempDir.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace carriedvalues {

/// The files whose values the check carries, made once per run in a folder of their own: a JPEG with a thumbnail,
/// a TIFF and a PNG made by ImageMagick, given by exiftool values of every kind that travel badly (line breaks of
/// every kind, blanks, time forms, lists of numbers, rationals, choices, an uncommon XMP namespace), where the
/// format takes them; and camera files of the shared fixtures (two JPEGs and the folders of carried files) as they are.
class CarriedFiles {
public:
    static const CarriedFiles& shared();

    /// The files' paths in the folder; of the files that share a stem, all but the first lie in a subfolder
    /// (their sidecars are named after the stem).
    const std::vector<std::string>& names() const { return names_; }
    /// Whether the files are every file of the folders of carried camera files; the sanitizer builds carry a few.
    static bool isWholeFolder();
    /// Copies of the files in the folder (made when missing), in the order of the names; with `stripped`, copies
    /// of the files stripped of their tags by `exiftool -all=`.
    std::vector<std::filesystem::path> copyInto(const std::filesystem::path& folder, bool stripped = false) const;
    /// The named file as it is carried, and its copy stripped of its tags.
    std::filesystem::path path(const std::string& name, bool stripped = false) const {
        return (stripped ? folder_ / "stripped" : folder_.path()) / name;
    }
    /// What the tool lists of the named file, and of its stripped copy.
    const ToolListing& listing(const std::string& name) const { return listings_.at(name); }
    const ToolListing& strippedListing(const std::string& name) const { return strippedListings_.at(name); }
    /// What the tool's validation of the named file warns about.
    const ToolValidation& validation(const std::string& name) const { return validations_.at(name); }

    CarriedFiles(const CarriedFiles&) = delete;
    CarriedFiles& operator=(const CarriedFiles&) = delete;

private:
    CarriedFiles();

    testsupport::TempDir folder_;
    std::vector<std::string> names_;
    std::map<std::string, ToolListing> listings_;
    std::map<std::string, ToolListing> strippedListings_;
    std::map<std::string, ToolValidation> validations_;
};

} // namespace carriedvalues
