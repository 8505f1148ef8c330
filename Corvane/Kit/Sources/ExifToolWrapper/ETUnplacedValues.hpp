#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETRestatedSidecar.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// The values of EXIF, MIE or EXV sidecars that their files lack once the sidecars are imported: each tag a sidecar
/// holds that its file does not hold with that value in its group (`ETCopiedTags::holds`), but those the import left
/// out as what the file's own values restate. A file of another structure than the one the sidecar was made of
/// cannot take them all (a raw file stripped of the JPEG that held its maker notes, a JPEG whose Adobe segment allows
/// no JFIF one).
class ETUnplacedValues {
public:
    ETUnplacedValues() = delete;

    /// One file on disk, the sidecar imported into it and what the import left out of it as restated.
    struct Import {
        const TagStorage* storage = nullptr;
        std::filesystem::path sidecar;
        const ETRestatedSidecar::Restated* restated = nullptr;
    };

    /// The values each file lacks (by its path), read in one tool job, as a user reads them: a group of the sidecar
    /// none of whose values arrived by its name ("FujiFilm"), else each tag by its group and name
    /// ("IFD0:CFAPattern"). A file that lacks none, one with a password and one whose values or sidecar the tool does
    /// not read are left out.
    static std::map<std::filesystem::path, std::vector<std::string>> find(const std::vector<Import>& imports);
};
