#pragma once

#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace glimmertest {

/// A CFA DNG of the given size (LibRaw develops it at half size): a gradient whose red grows to the right and whose
/// blue grows downwards, stored with the TIFF orientation; `writtenRows` fewer than the height damage it.
std::filesystem::path writeDng(const testsupport::TempDir& folder, const std::string& name, std::uint32_t width,
                               std::uint32_t height, std::uint16_t orientation = 1, std::uint32_t writtenRows = 0);

/// A JPEG of four quadrants (red top left, green top right, blue bottom left, white bottom right), tagged with the
/// EXIF orientation by exiftool.
std::filesystem::path writeQuadrantJpeg(const testsupport::TempDir& folder, const std::string& name, int width,
                                        int height, int orientation);

/// The colour of each corner of a picture (R, G, B, W or ?): top left, top right, bottom left, bottom right.
std::string corners(const QImage& image);

/// Runs the built lumora-thumbnailer with the arguments.
testsupport::CommandResult runThumbnailer(const std::vector<std::string>& arguments);

/// The PNG at the path, as read back by Qt (null when there is none).
QImage readPng(const std::filesystem::path& path);

/// The names of the files in a folder.
std::vector<std::string> fileNames(const std::filesystem::path& folder);

} // namespace glimmertest
