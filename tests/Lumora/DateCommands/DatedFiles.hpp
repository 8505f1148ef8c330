#pragma once

#include "Support/TempDir.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace datecommands {

/// The files the date check edits, made once per run in a folder of their own: every file of the three folders of
/// carried fixtures that holds a date, and files made for the dates that hang on others: a CR3 whose tracks hold other
/// dates than its header, exiv2's bug937 sample with its RatingPercent made one value (its XMP dates move), a movie
/// whose header dates print without a zone, a PNG with its tIME and XMP dates, a JPEG with OffsetTimeOriginal and none
/// for CreateDate and ModifyDate, and JPEGs a day either side of each summer-time change of Paris and St John's, which
/// record no offset.
class DatedFiles {
public:
    static const DatedFiles& shared();

    /// Fresh copies of the files in the folder, in the order of their names.
    std::vector<std::filesystem::path> copyInto(const std::filesystem::path& folder) const;

    DatedFiles(const DatedFiles&) = delete;
    DatedFiles& operator=(const DatedFiles&) = delete;

private:
    DatedFiles();

    testsupport::TempDir folder_;
    std::vector<std::filesystem::path> files_;
};

} // namespace datecommands
