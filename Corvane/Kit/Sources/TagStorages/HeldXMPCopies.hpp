#pragma once

#include "Platform/FileVersion.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The XMP tags a read found its file holding more than once under one family 1 group (in two XMP packets, in a packet
/// and its extended part, a property given twice, or in the packet of an embedded image too), each copy's value as the
/// tool prints it in JSON, by the group's name and the tag's ("XMP-dc:Title"); and the version of the file it read.
struct HeldXMPCopies {
    std::optional<platform::FileVersion> fileVersion;
    std::map<std::string, std::vector<std::string>> values;

    /// The storage's name of a tag of `values` ("XMP-dc:Title" is XMP:Title).
    static TagName tagName(const std::string& tag);
};
