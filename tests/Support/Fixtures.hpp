#pragma once

#include <string>

namespace testsupport {

/// The bytes of a valid 1x1 JPEG (JFIF, no metadata): a fixture to write tags into with exiftool.
std::string tinyJpeg();

/// The bytes of a minimal MP4 (ftyp, moov with a movie header, empty mdat) that exiftool and AtomicParsley accept.
std::string tinyMp4();

} // namespace testsupport
