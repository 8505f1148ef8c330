#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

/// The copy the tool writes of a file beside it ("NAME_exiftool_tmp") before renaming it over the file, and the record
/// our tool keeps of each copy it writes (".NAME.tool-copy", made by the tool's configuration): a second name of the
/// copy, made before the copy appears and locked until the copy was renamed over the file or removed. A copy is our
/// tool's only by that record; one that no record names may be another program's, which may still be writing it.
class ETToolCopy {
public:
    /// Where the tool writes its copy of a file.
    static std::filesystem::path copyURL(const std::filesystem::path& file);
    /// How many bytes the copy's name adds to the file's.
    static std::size_t addedLength();
    /// Whether a file name is that of a copy.
    static bool isCopyName(const std::string& name);
    /// Where our tool records its copy of a file.
    static std::filesystem::path recordURL(const std::filesystem::path& file);
    /// Whether a file name is that of a record.
    static bool isRecordName(const std::string& name);
    /// The file a record was made for, beside it; none when the path names no record.
    static std::optional<std::filesystem::path> recordedFile(const std::filesystem::path& record);

    /// Removes what a tool of ours that has ended left of its copy of the file: the copy its record names, and the
    /// record; whether the record went. A record a running tool holds stays, as does a copy that no record names.
    static bool removeLeftover(const std::filesystem::path& file);
    /// Whether a copy of the file stands beside it.
    static bool stands(const std::filesystem::path& file);
    /// Whether a copy or a record of one stands beside the file: then something may still write the file.
    static bool isPending(const std::filesystem::path& file);
};
