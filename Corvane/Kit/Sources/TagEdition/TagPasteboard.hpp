#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Corvane/Kit/Sources/TagValue/TagPair.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <optional>
#include <string>
#include <vector>

/// Copies tag values to and from the general pasteboard as plain text: one value, a GPS coordinate, or a list of
/// tags with their values, one line per tag naming it with its value's group where known (`Stream:Group:Key:
/// "value"`, as `GroupedTagName` writes it; `Stream:Key: "value"` reads too), the value escaped as a JSON string.
/// Callable from any thread: the pasteboard itself is touched on the main thread; nothing here fails, unusable text
/// gives nothing.
class TagPasteboard {
public:
    static TagPasteboard& shared();

    /// The first text object of the pasteboard.
    std::optional<std::string> readStringValueFromPasteboard() const;
    /// Replaces everything the pasteboard holds by the text.
    void writeStringValueToPasteboard(const std::string& text) const;

    std::optional<Coordinate> readGPSCoordinate() const;
    /// As degrees, minutes and seconds with the default coordinate writer.
    void writeGPSCoordinate(const Coordinate& coordinate) const;

    bool hasSingleValue(const TagItem& tagItem) const;
    /// The pasteboard text as the tag keeps it (`keptStringValueFromStringValue`); none when the item's converter
    /// rejects it.
    std::optional<std::string> readSingleSwiftValue(const TagItem& tagItem) const;
    void writeSingleSwiftValue(const std::string& value) const;

    bool hasMultipleValues() const;
    /// The pairs of the lines naming a catalogue tag with a value its converter takes, in order, each value as the
    /// tag keeps it with the group the line names; a tag that another picture's value may not set
    /// (`isTakenFromAnotherPicture`: its dates, its size, resolution and layout), a line of another image's
    /// directory ("EXIF:IFD1:…") and a tag a raw format's own directory may hold ("EXIF:IFD0:CFAPattern" alone) are
    /// left out, and so is a line of an EXIF directory the standard does not put the tag in: where it is the tag's
    /// only line, its value goes without a group (`ExifDirectoryPlacement`).
    std::vector<TagPair> readMultipleValues() const;
    /// The pasted pairs as entries that put each value into its tag (a date tag gets the select edition of the
    /// pasted date, empty when it is no date).
    PresetItem::Entries readPresetEntries() const;
    /// One line per pair, named with its group where the pair has one, each value between double quotes escaped as
    /// a JSON string (its line breaks of every kind included), so that it reads back as it was.
    void writeMultipleValues(const std::vector<TagPair>& pairs) const;

    /// The multi-value text of the pairs, as `writeMultipleValues` writes it.
    static std::string multipleValuesText(const std::vector<TagPair>& pairs);
    /// The pairs of a multi-value text, as `readMultipleValues` reads them: a value that is no JSON string body (a
    /// line typed by hand) is taken as it stands.
    static std::vector<TagPair> parseMultipleValues(const std::string& text);

    /// The pairs of a multi-value text, and the lines whose text, not empty, their tag's converter refuses ("4 x 5"
    /// for a number), in order, each with its text as pasted, followed by the first line of each tag a raw format's
    /// own directory may hold, with its value.
    struct ParsedValues {
        std::vector<TagPair> pairs;
        std::vector<TagPair> refused;
    };
    static ParsedValues parseValues(const std::string& text);
    /// The pasteboard's text, parsed as `parseValues` does.
    ParsedValues readValues() const;

    TagPasteboard(const TagPasteboard&) = delete;
    TagPasteboard& operator=(const TagPasteboard&) = delete;

private:
    TagPasteboard() = default;
};
