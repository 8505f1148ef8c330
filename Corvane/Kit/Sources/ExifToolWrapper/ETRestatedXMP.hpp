#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// What an import of XMP sidecars into their files would only restate: each XMP value of a sidecar that equals the
/// file's own XMP value of that tag, or where the file holds none, the one the tool's standard XMP mapping makes of
/// its EXIF, IPTC and GPS values. Left out of the import, a file's own sidecar changes nothing.
class ETRestatedXMP {
public:
    ETRestatedXMP() = delete;

    /// One file on disk and the XMP sidecar imported into it.
    struct Import {
        const TagStorage* storage = nullptr;
        std::filesystem::path sidecar;
    };
    /// The sidecar's tags that only restate the file's values, as the tool names them ("XMP-exif:FNumber", a
    /// structure as a whole), and whether they are all the sidecar holds; and the XMP of the file the sidecar lacks
    /// (`ETUnheldParts`: a part beyond the packet), which an import leaves as it is.
    struct Restated {
        std::vector<std::string> tags;
        bool isEverything = false;
        std::string unheldParts;
    };

    /// Finds them for every import in two tool jobs, by the file's path; a file not on disk, one with a password and
    /// one whose values or sidecar the tool does not read restate nothing.
    static std::map<std::filesystem::path, Restated> find(const std::vector<Import>& imports);
};
