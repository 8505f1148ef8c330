#pragma once

#include "Platform/Larder/MetadataArtwork.hpp"

#include <QImage>

#include <cstddef>
#include <optional>
#include <string>

// Downloading the images of catalogue artworks. Each call blocks until its request ended (30 seconds at most):
// call them off the main thread only.

/// The largest image body a download takes.
inline constexpr std::size_t maximumImageBytes = 32 * 1024 * 1024;

/// The artwork's image: the one at its `url`, else the one at its `fallbackURL`; none when neither gives one.
std::optional<QImage> loadImage(const platform::MetadataArtwork& artwork);
/// The image at the artwork's `thumbURL`.
std::optional<QImage> loadThumb(const platform::MetadataArtwork& artwork);

/// The image at the address: a GET that must answer with the status 200 and a body of at most 32 MiB that Qt's
/// image readers decode within their allocation limit. None without an address (and then no request), and for
/// every failure.
std::optional<QImage> downloadImage(const std::optional<std::string>& url);
