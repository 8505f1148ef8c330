#pragma once

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageProperties.hpp"

#include <exiv2/exiv2.hpp>

/// Sets up exiv2's shared XMP parser once per process, before any image is opened from any thread.
void prepareExiv2();
/// The engine's dictionaries of an image whose metadata exiv2 has read.
ImageProperties readExivProperties(const Exiv2::Image& image);
/// Merges changes into the image's metadata in memory: each known property is replaced or, for an absent value,
/// removed; unknown properties are left out. A value that does not fit its property's type throws Exiv2::Error, as
/// exiv2's own errors do.
void mergeExivProperties(Exiv2::Image& image, const ImagePropertyChanges& changes);
