#pragma once

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageProperties.hpp"

#include <cstdint>
#include <exiv2/exiv2.hpp>

/// Sets up exiv2's shared XMP parser and its message routing once per process, before any image is opened from any
/// thread, with a lock for the namespaces the parser registers.
void prepareExiv2();
/// Whether the engine reads images of this exiv2 type (found from the file's content): the still-image formats and
/// sidecars whose metadata it carries; never the video and audio containers.
bool isServedImageType(int exivImageType);
/// Reads the image's metadata with exiv2, counting the files it parses.
void readExivMetadata(Exiv2::Image& image);
/// How many times exiv2 has parsed a file's metadata in this process.
std::uint64_t exivMetadataReadCount();
/// The engine's dictionaries of an image whose metadata exiv2 has read.
ImageProperties readExivProperties(const Exiv2::Image& image);
/// Merges changes into the image's metadata in memory: each known property is replaced or, for an absent value,
/// removed; unknown properties are left out. A value that does not fit its property's type throws Exiv2::Error, as
/// exiv2's own errors do; a text holding a NUL character, or an XMP text that is not UTF-8, throws ImageWriteRefusal.
void mergeExivProperties(Exiv2::Image& image, const ImagePropertyChanges& changes);
