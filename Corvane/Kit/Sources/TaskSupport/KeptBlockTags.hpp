#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <string>
#include <vector>

/// What a deletion of blocks left in a file, read back from it: the writable tags of the deleted streams that it
/// still holds (the tool keeps the first directory of a TIFF-based file whole, for one). The tags that describe the
/// file's own picture, which the tool never deletes with a block, are no leftovers.
class KeptBlockTags {
public:
    /// `streams`: those deleted; none means every stream but the File one.
    KeptBlockTags(const TagStorage& storage, const std::vector<TagStream>& streams);

    bool isEmpty() const { return names_.empty(); }
    const std::vector<TagName>& names() const { return names_; }

    /// The file, the streams that keep tags and the first few of those tags, in words: "~/a.tif still holds tags of
    /// EXIF, which ExifTool did not delete: Make, Artist and 2 more".
    std::string description() const;

private:
    std::string file_;
    std::vector<TagName> names_;
};
