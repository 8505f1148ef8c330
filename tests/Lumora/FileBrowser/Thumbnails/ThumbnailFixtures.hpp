#pragma once

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>

namespace thumbnailtest {

/// A JPEG of one colour, `width` × `height` as stored, tagged by exiftool (EXIF:Orientation when not 1).
std::filesystem::path makePicture(const std::filesystem::path& path, int width, int height, QColor colour,
                                  int orientation = 1);
/// A CFA DNG of `width` × `height` as stored, with its orientation code.
std::filesystem::path makeRawFile(const std::filesystem::path& path, int width, int height, int orientation = 1);
/// A CFA DNG of `width` × `height` as stored whose data ends halfway through the mosaic, as a copy cut short
/// leaves it; with `preview`, it holds a 160 × 120 picture of four quadrants (red, green, blue, white) before the
/// mosaic, as cameras write theirs.
std::filesystem::path makeDamagedRawFile(const std::filesystem::path& path, int width, int height, int orientation,
                                         bool preview);
/// A short silent WAV.
std::filesystem::path makeSound(const std::filesystem::path& path);
/// The desktop cache's entry for `file` in `cache/<size>`: a picture of one colour whose URI and modification time
/// are the file's, or, when `stale`, a modification time one second off.
void makeCacheEntry(const std::filesystem::path& cache, const std::string& size, const std::filesystem::path& file,
                    QColor colour, QSize pictureSize, bool stale = false);

/// The colour at the picture's centre.
QColor centreColour(const QImage& image);

} // namespace thumbnailtest
