#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <filesystem>
#include <map>
#include <vector>

/// Which values files can hold: the written values of each storage are saved by the tool into a private copy of
/// its file, which is then read back; the files themselves are not touched.
class ETWriteTrial {
public:
    using Refusals = std::map<std::filesystem::path, std::vector<TagName>>;

    /// The written values of each file storage (by its source location) that its copy lacks once written, or holds
    /// as other numbers, another text or another moment: those the file cannot take (a JFIF segment beside an Adobe
    /// one, EXIF the format cannot make, a document's JFIF resolution, a fraction in an integer, "abc" for a number),
    /// and dates it holds with a zone added or a part lost (a GPS date stamp without its time, an IPTC time without
    /// its fraction); the written EXIF values that the tool's validation of the copy finds none of the tag's values
    /// (Orientation 99) where the file's own validation did not; and, of a file of an EXIF version of its own, the
    /// written EXIF values that the validation of the copy names in a warning the file does not give (a tag of a later
    /// EXIF version than the file's, a tag in a directory the standard does not have it in, as DNG's IFD0 ImageNumber
    /// in a JPEG), but a tag outside the standard in ExifIFD, where the tool writes such tags into every file
    /// (TIFF-EP's TimeZoneOffset). Folders, and files whose copy could not be made or written at all, give none.
    static Refusals refusedValues(const std::vector<TagStorage>& storages);
};
