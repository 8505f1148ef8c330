#pragma once

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivProperty.hpp"

#include "Corvane/Kit/Sources/Converters/NativeValue.hpp"

#include <exiv2/exiv2.hpp>
#include <optional>

/// The value of an XMP property, gathered in document order over every element of the lists of structures its
/// path runs through: one element alone (a text or a number), several as a list of their texts, as the tool shows
/// them.
std::optional<NativeValue> readXmpProperty(const Exiv2::XmpData& data, const ExivProperty& property);
/// Replaces the XMP property by the value (an absent value removes it): texts of a leaf in a list of structures go
/// one per element, the elements of a list leaf into the first structure. Structures left empty are removed.
void mergeXmpProperty(Exiv2::XmpData& data, const ExivProperty& property, const std::optional<NativeValue>& value);
