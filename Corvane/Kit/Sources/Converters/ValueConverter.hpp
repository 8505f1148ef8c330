#pragma once

#include "Corvane/Kit/Sources/Converters/NativeValue.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

using OptionalText = std::optional<std::string>;
using OptionalValue = std::optional<NativeValue>;
using OptionalJSON = std::optional<nlohmann::json>;

/// Converts one kind of tag value between its forms: tool text (as ExifTool gives and takes it), typed value, object
/// value for controls, display text, CSV cell, JSON value, ImageIO value and tool value (for the tool writer's JSON).
/// Converters are immutable and never report errors: what they cannot convert gives none.
class ValueConverter {
public:
    virtual ~ValueConverter() = default;

    virtual OptionalValue nativeValueFromStringValue(const OptionalText& text) const = 0;
    virtual OptionalValue objectValueFromStringValue(const OptionalText& text) const = 0;
    virtual OptionalText stringValueFromNativeValue(const OptionalValue& value) const = 0;
    /// The text normalised as the tool text of its value ("1 234" gives "1234" for an integer).
    virtual OptionalText stringValueFromStringValue(const OptionalText& text) const = 0;
    /// The tool text of a text given for the tag (pasted, imported, typed): the text itself where the tool takes it
    /// as it is for the value it reads as (the tool's own "0.3333333333" for a floating tag, which "%.8f" would
    /// make 0.33333333); otherwise `stringValueFromStringValue`.
    virtual OptionalText keptStringValueFromStringValue(const OptionalText& text) const {
        return stringValueFromStringValue(text);
    }
    /// Whether a text read from a file stands as it is wherever it travels (pasted, a table, a sidecar), though the
    /// tag's own forms would write another value of it: a date stamp that holds a time too, an IPTC time with a
    /// fraction. A save then finds whether the file can hold it.
    virtual bool keepsTextAsRead(const std::string&) const { return false; }
    /// The tool text of a text pasted: the text itself where it is kept as read, else
    /// `keptStringValueFromStringValue` of it.
    OptionalText pastedStringValue(const std::string& text) const;
    /// The tool text of a text read from a table or a sidecar: the text itself where the tag keeps it as it is (a
    /// number in the tool's own digits, a text read as it stands), else `stringValueFromNativeValue` of it.
    OptionalText importedStringValue(const std::string& text) const;
    virtual OptionalText formattedValueFromStringValue(const OptionalText& text) const = 0;
    virtual OptionalText csvValueFromNativeValue(const OptionalValue& value) const = 0;
    virtual OptionalJSON jsonValueFromNativeValue(const OptionalValue& value) const = 0;
    virtual OptionalValue coreImageValueFromStringValue(const OptionalText& text) const = 0;
    virtual OptionalJSON exifToolValueFromStringValue(const OptionalText& text) const = 0;

    /// The tool text of a value read from a file, kept as the file holds it even where the converter could not
    /// give it back: a text as read ("2.828" for an integer, a date in its own parts and zone, "COD"), a number in
    /// the tool's 15 significant digits, a list of numbers joined by blanks; other kinds as
    /// `stringValueFromNativeValue` writes them.
    virtual OptionalText originalValueFromNativeValue(const OptionalValue& value) const;
};
