#pragma once

#include <string>
#include <vector>

/// A property that the image engine can carry: its dictionary ("{TIFF}") and key ("Make"), and whether it can be
/// read from files and written into them.
struct ImagePropertyKey {
    std::string dictionary;
    std::string key;
    bool isReadable = false;
    bool isWritable = false;

    bool operator==(const ImagePropertyKey&) const = default;
};

/// Every property the engine reads or writes, by dictionary.
const std::vector<ImagePropertyKey>& ImagePropertyKeys();
/// Whether the engine reads the property `key` of `dictionary` from files.
bool isReadableImageProperty(const std::string& dictionary, const std::string& key);
/// Whether the engine can write the property `key` of `dictionary`.
bool isWritableImageProperty(const std::string& dictionary, const std::string& key);
