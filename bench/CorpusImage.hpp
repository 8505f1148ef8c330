#pragma once

#include <filesystem>

namespace bench {

/// Writes a baseline JPEG of a textured picture, width by height pixels: the image that the benchmark's corpus
/// copies once ExifTool has added its metadata.
void writeCorpusImage(const std::filesystem::path& path, int width, int height);

} // namespace bench
