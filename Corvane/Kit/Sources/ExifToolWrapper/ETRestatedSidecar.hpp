#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

/// What an import of EXIF, MIE or EXV sidecars into their files would only restate: each tag of a sidecar that the
/// file holds with the same value or that its sidecar of the kind made now holds so (a value the sidecar holds in
/// another form: a maker-note offset to data no sidecar holds, a raw file's own CFAPattern), and each block (EXIF with
/// the maker notes, IPTC, XMP, ICC profile) all of whose tags are restated. Left out of the import, a file's own
/// sidecar changes nothing: the tool rewrites no value from its printed form, and a block the file keeps elsewhere
/// (IPTC in a trailer) is not added beside it.
class ETRestatedSidecar {
public:
    ETRestatedSidecar() = delete;

    /// One file on disk and the sidecar imported into it.
    struct Import {
        const TagStorage* storage = nullptr;
        std::filesystem::path sidecar;
    };
    /// The sidecar's restated tags as exclusions of the tool ("--IFD0:Make"), by the tool's name of the block that
    /// holds them ("exif", "iptc", "xmp", "icc_profile"; empty for none); the blocks all of whose tags are restated;
    /// whether that is all the sidecar holds; the parts of the file the sidecar lacks (`ETUnheldParts`), which an
    /// import leaves as they are; and the tags the file holds in any of its directories, an embedded image's too
    /// ("IFD0:XResolution"). The tags that say where the file's data lie (StripOffsets, PreviewImageStart ...) are no
    /// values a sidecar restates: the tool places the data anew.
    struct Restated {
        std::map<std::string, std::vector<std::string>> exclusions;
        std::set<std::string> blocks;
        bool isEverything = false;
        std::string unheldParts;
        std::set<std::string> held;
    };

    /// Finds them for every import of sidecars of the kind in two tool jobs (the sidecars made now, then the reading),
    /// by the file's path; a file not on disk, one with a password and one whose values or sidecar the tool does not
    /// read restate nothing.
    static std::map<std::filesystem::path, Restated> find(const MediaType& kind, const std::vector<Import>& imports);
};
