#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <filesystem>
#include <functional>
#include <string>

/// Writes the current values of one tag storage as a sidecar of a kind the system writes itself (JSON, CSV), an
/// empty text the file holds among them (but an empty list), and a text the tag's converter cannot express (Canon's
/// "n/a") as it stands. Tags the catalogue lacks and cleared tags are left out. Each value is named with
/// its group as the tool names it, once per group it sits in (`ValueGroup`: "EXIF:IFD0", "XMP:XMP-aux"), and a value
/// read from another image's directory with that directory ("EXIF:IFD1" for the EXIF thumbnail's, "EXIF:Doc1:ExifIFD"
/// in an embedded image), which no import takes.
class SidecarWriter {
public:
    virtual ~SidecarWriter() = default;

    /// The sidecar's bytes.
    virtual std::string data(const TagStorage& storage) const = 0;
    /// Creates the missing folders above `url`, then replaces the file with the bytes of data() in one atomic step;
    /// on failure an existing file keeps its content. Throws what the folder creation, data() or the write throws.
    virtual void write(const TagStorage& storage, const std::filesystem::path& url) const;

protected:
    using ValueVisitor = std::function<void(const std::string& group, const std::string& key,
                                            const ValueConverter& converter, const NativeValue& text)>;
    /// Visits the storage's current values in tag-name order, each with the text form of its `ValueGroup` and the
    /// converter of its catalogue item, a value held in several groups once per group with the value it holds
    /// there; tags the catalogue lacks, cleared tags and empty lists are passed over.
    static void forEachCurrentValue(const TagStorage& storage, const ValueVisitor& visit);
};
