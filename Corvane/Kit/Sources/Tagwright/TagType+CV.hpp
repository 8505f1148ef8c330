#pragma once

#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"
#include "Tagwright/Kit/TagItems/TagType.hpp"

#include <memory>

/// A new converter for values of the type: texts for the short and long strings and "image_b64", the signed or
/// unsigned floating-point and integer converters for the number types, the date converter with the type's format
/// for the date and time types, booleans, countries, and a converter that gives nothing for every other type.
std::shared_ptr<const ValueConverter> converter(TagType type);
