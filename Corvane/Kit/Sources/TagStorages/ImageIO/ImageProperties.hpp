#pragma once

#include "Corvane/Kit/Sources/Converters/NativeValue.hpp"

#include <map>
#include <optional>
#include <string>

/// One property dictionary of an image ("{TIFF}", "{Exif}", "{GPS}" ...): property key to value. A value is a
/// number, a text, or a list of texts (repeatable IPTC data sets); a run of several numbers is one text of the
/// numbers separated by blanks, as the tool prints it.
using ImagePropertyDictionary = std::map<std::string, NativeValue>;

/// Changes to merge into an image's properties: dictionary name to property key to value; an absent value removes
/// the property. Values are numbers, texts, or lists of numbers or texts.
using ImagePropertyChanges = std::map<std::string, std::map<std::string, std::optional<NativeValue>>>;

/// The properties of the first image of a file: the pixel size and the other plain values at the top, and one
/// dictionary per metadata family found in the file.
struct ImageProperties {
    std::map<std::string, NativeValue> values;
    std::map<std::string, ImagePropertyDictionary> dictionaries;
};
