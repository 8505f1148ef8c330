#pragma once

#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

/// How a tag's value is laid out: one value, a list of any length, or numbers joined by blanks (a fixed or an open
/// count of them, as the tool prints them).
enum class TagItemArrangement { singleValue, dynamicSequence, staticSequence };

/// A new converter for the item's values: for number types of a count above 1 or of any count that are no list, a list
/// converter over the type's converter joined by " "; for other lists and items of any count, the same joined by
/// ","; for a country field of three places, the three-letter country converter; else the type's converter.
std::shared_ptr<const ValueConverter> converter(const TagItem& item);
/// Whether the item's values are held as their bytes, the tool's text where they are one and "base64:…" where not,
/// which a save gives the tool to decode: an image tag ("image_b64"), and the binary data of a standard stream that
/// the tool copies between files (IPTC's ObjectPreviewData). Embedded images are handled as images, and unsafe and
/// maker-note data stay with their file.
bool holdsBytes(const TagItem& item);
/// Whether the tag is a QuickTime header date (the movie's, a track's or its media's creation and modification
/// dates), which the tool keeps as integers and reads and writes as dates, in UTC by their format.
bool isQuickTimeHeaderDate(const TagName& name);
/// A text the user typed for the item as its converter keeps it, one kept as read (an IPTC time with a fraction) as it
/// stands, for the save to find whether the file holds it; none where the converter would read it as another value: it
/// keeps nothing of a text, or leaves out elements of a list. The empty text, which clears the tag, is kept.
std::optional<std::string> typedStringValue(const TagItem& item, const std::string& text);
/// The typed value of a tool text, through a new `converter(item)`.
OptionalValue nativeValueFromStringValue(const TagItem& item, const OptionalText& text);
/// The tool text of a typed value, through a new `converter(item)`.
OptionalText stringValueFromNativeValue(const TagItem& item, const OptionalValue& value);

/// The choice a value of the item shows as: the catalogue's match (`indexOfChoice`), but no choice of one number
/// for the first of several numbers ("2 2 1 0 2 1", a colour filter pattern, is not the choice "2").
std::optional<std::size_t> shownChoice(const TagItem& item, const std::string& value);

/// Decided by the same tests as `converter(item)`.
TagItemArrangement arrangement(const TagItem& item);
/// True for both sequence arrangements.
bool isInSequence(const TagItem& item);
/// How values are shown joined: ", " for lists and items of any count, " " otherwise. The list converter itself
/// joins with "," (no blank).
std::string valueSeparator(const TagItem& item);
/// Whether the item is a list of words (keywords, subjects, names), which its users treat as a set: a list of texts
/// that is no field of a flattened structure. The order of any other list (numbers, dates, codes, a structure's
/// fields) carries meaning.
bool isListOfWords(const TagItem& item);
