#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include "Support/TempDir.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

/// A JPEG with EXIF, GPS and IPTC values of many kinds, written by exiftool.
std::filesystem::path taggedJpeg(const TempDir& folder);
/// The bytes of a JPEG from its first start-of-scan marker to the end: the image data without the metadata.
std::string jpegScanData(const std::string& bytes);
/// The raw value that exiftool reads for one tag ("EXIF:Make"), lists joined by ","; "(absent)" when none.
std::string exiftoolValue(const std::filesystem::path& file, const std::string& tag);
/// The storage of one file as the tool storage reader reads it for the storages.
TagStorage toolStorage(const std::filesystem::path& path);
/// The storage of one file as the image engine's reader reads it.
TagStorage imageStorage(const std::filesystem::path& path);
/// Expects the two engines' values of one tag to be the same text or the same numbers to eight decimals (the engines
/// work out derived numbers such as an APEX aperture with their own rounding).
void expectSameValue(const std::optional<std::string>& image, const std::optional<std::string>& tool,
                     const TagName& name);
/// Expects each value the image engine read (file-system tags aside) to be the tool reader's; gives their names.
std::vector<TagName> expectToolReadsTheSame(const TagStorage& image, const TagStorage& tool);

} // namespace testsupport
