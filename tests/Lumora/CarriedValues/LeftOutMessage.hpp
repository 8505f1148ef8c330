#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace carriedvalues {

/// What a message of a path names as left out of one file: the values a file cannot hold ("EXIF:Make", of a block
/// sidecar "IFD0:CFAPattern" or a whole group "FujiFilm"), the parts a block sidecar does not hold ("the embedded
/// images JpgFromRaw, PreviewImage"), the notices of a sidecar path ("nothing for the sidecar" where a file holds
/// nothing for one, and so has none to import; "nothing writable" where the tool can write nothing of a sidecar), and
/// the tool's warnings about the file or its sidecar ("warning: IPTCDigest is not current. XMP may be out of sync").
class LeftOutMessage {
public:
    /// The names the message gives as left out of the file; none where it is no such message about the file.
    static std::optional<std::vector<std::string>> names(const std::string& message, const std::filesystem::path& file);

    /// Whether one of the names stands for the listing's tag ("IFD0:Make" of "EXIF:Make", "Canon:OwnerName", or a
    /// group of it named whole).
    static bool namesTag(const std::vector<std::string>& names, const std::string& group, const std::string& name);
};

} // namespace carriedvalues
