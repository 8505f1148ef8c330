#pragma once

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

#include <cstddef>
#include <filesystem>
#include <string>

/// The first bytes of a file, by which the kind of its content is told whatever its name: a sidecar of one of the
/// tool's kinds holds what its kind begins with.
class SidecarSignature {
public:
    SidecarSignature() = delete;

    /// The first `size` bytes of the file; fewer when it is shorter or cannot be read.
    static std::string header(const std::filesystem::path& file, std::size_t size);
    /// Whether the file begins as a sidecar of the type does: XML for XMP, a TIFF header for EXIF, the tool's MIE and
    /// EXV signatures, an ICC profile's and a Canon VRD file's. An empty file holds nothing of another kind, and a type
    /// of another kind tells nothing: both are held.
    static bool holdsKind(const MediaType& type, const std::filesystem::path& file);
};
