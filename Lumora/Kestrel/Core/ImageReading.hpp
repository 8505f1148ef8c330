#pragma once

#include <QImageReader>
#include <QString>

#include <filesystem>

/// The file name of a path as Qt's file classes take it (local 8-bit decoding, so no byte of the name is lost).
QString qtFileName(const std::filesystem::path& path);

/// A reader of the file at `path` that leaves the pixels in their stored orientation.
void openStoredOrientation(QImageReader& reader, const std::filesystem::path& path);
/// Makes the reader leave the pixels in their stored orientation and tell the format from the content.
void keepStoredOrientation(QImageReader& reader);

/// The size that fits within `maxPixelSize` on its longer side, keeping the aspect ratio; never larger than `size`.
QSize fittedSize(QSize size, int maxPixelSize);
