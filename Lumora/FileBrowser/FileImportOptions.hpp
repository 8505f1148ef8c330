#pragma once

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform {
class UserDefaults;
} // namespace platform

/// How folders among opened items are imported, read from the three settings that the folder import options sheet
/// edits ("UseUnfoldFoldersImport", "UseRecursiveUnfoldImport", "UnfoldImportAllowedTypes") once it is answered; made
/// by default, a folder is one item.
struct FileImportOptions {
    /// A folder is replaced by the files it holds.
    bool unfoldFolders = false;
    /// Unfolding also takes the files of subfolders.
    bool unfoldRecursively = false;
    /// The media types unfolding admits; none admits every supported type.
    std::optional<std::unordered_set<MediaType>> allowedTypes;

    /// The options as the settings hold them now.
    static FileImportOptions current(const platform::UserDefaults& defaults);
    static FileImportOptions current();
    /// The media types named by the texts (extensions of any case, with or without one leading dot: "JPG", ".jpg");
    /// texts that name none are dropped, and none is left: no restriction.
    static std::optional<std::unordered_set<MediaType>> mediaTypes(const std::vector<std::string>& names);

    /// Sets the import task's unfold settings and allowed types.
    void apply(ImportTagEditorsTask::Settings& settings) const;
};
