#pragma once

#include "Platform/FileVersion.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The XMP tags a read found its file holding more than once in one group of the main image (in two XMP packets, in a
/// packet and its extended part, or a property given twice), each copy's value as the tool prints it in JSON, by the
/// group's family 1 name and the tag's ("XMP-dc:Title"); and the version of the file it read.
struct HeldXMPCopies {
    std::optional<platform::FileVersion> fileVersion;
    std::map<std::string, std::vector<std::string>> values;
};
