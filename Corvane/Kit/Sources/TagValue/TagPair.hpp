#pragma once

#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// One tag with the tool text of a value for it: the unit in which values travel as plain text (the tag
/// pasteboard). Made from tool text as it is, or from a typed value through the converter of the tag's catalogue
/// item. A plain value, usable from any thread.
struct TagPair {
    TagName name;
    std::string value;
    /// The group the value sits in, as `ValueGroup` names it ("XMP-aux", "IFD0"), where it is known.
    std::optional<std::string> group;

    /// Exactly these; no catalogue check.
    TagPair(TagName name_, std::string value_, std::optional<std::string> group_ = std::nullopt)
        : name(std::move(name_))
        , value(std::move(value_))
        , group(std::move(group_)) {}

    /// The pair of a catalogue tag and the tool text of `rawValue`; none for a tag the catalogue does not know or
    /// a value its converter cannot write.
    static std::optional<TagPair> make(const TagName& name, const OptionalValue& rawValue);
    /// The same from the text form of a name (split at the first colon, both parts trimmed); none without a colon.
    static std::optional<TagPair> make(std::string_view rawName, const OptionalValue& rawValue);

    /// The entry that puts the value into the tag (a date tag gets the select edition of the value's moment, empty
    /// when the value is none); none for a tag the catalogue does not know.
    std::shared_ptr<const PresetItem::Entry> convertToPresetEntry() const;
};
