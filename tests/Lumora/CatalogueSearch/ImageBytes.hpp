#pragma once

#include <QColor>

#include <string>

namespace cataloguetest {

/// The bytes of a picture of one colour in an image file format ("PNG", "JPEG"), as a catalogue serves it.
std::string imageBytes(int width, int height, QColor colour, const char* format = "PNG");

} // namespace cataloguetest
