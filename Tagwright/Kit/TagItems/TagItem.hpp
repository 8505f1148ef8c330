#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"
#include "Tagwright/Kit/TagItems/TagType.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TagItemSlot;
class TagItemTexts;

/// The descriptor of one tag that ExifTool knows: name, value type, flags, the raw values that have labels
/// (choices) and the localised texts of its description and choice labels, looked up on their first use and shared
/// by the item's copies. Items are made by the generated catalogue only (`TagItems::item…()`,
/// `TagItem::allCases()`); they compare, hash and order by name.
struct TagItem {
    int64_t count = 0; ///< number of values: 0 when none is fixed, -1 when it varies
    bool isList = false;
    int64_t index = 0; ///< position in the tool's listing of the stream
    TagName name;
    TagType type = TagType::unknown;
    std::vector<std::string> choices;
    bool isWritable = false;
    bool isFlatten = false;
    bool isBinary = false;
    bool isUnsafe = false;
    std::string tableName;

    /// One row of `makeFilteredChoices()`.
    struct FilteredChoice {
        std::string choice;
        std::string label;
        bool operator==(const FilteredChoice&) const = default;
    };

    /// Stores the arguments; the description and choice labels are looked up in the localisation tables on first use.
    TagItem(int64_t index, TagName name, TagType type, std::vector<std::string> choices, int64_t count, bool isList,
            bool isWritable, bool isFlatten, bool isBinary, bool isUnsafe, std::string tableName);
    /// As above with the description and labels given, looked up nowhere.
    TagItem(int64_t index, TagName name, TagType type, std::vector<std::string> choices, int64_t count, bool isList,
            bool isWritable, bool isFlatten, bool isBinary, bool isUnsafe, std::string tableName,
            std::string localizedKey, std::vector<std::string> localizedChoices);

    /// The description from the table `tableName`, under "stream:key"; that text itself when the table lacks it.
    const std::string& localizedKey() const;
    /// One label per choice from the stream's table, under "stream:key:choice"; that text where the table lacks it.
    const std::vector<std::string>& localizedChoices() const;

    const TagStream& stream() const { return name.stream; }
    const TagKey& key() const { return name.key; }
    /// "item", the stream's safe text, the key's safe text ("itemEXIFOpto_ElectricConvFactor").
    std::string constantName() const { return "item" + name.stream.safeValue() + name.key.safeValue(); }
    /// `displayName(stream, localised description)`.
    std::string displayName() const { return displayName(name.stream, localizedKey()); }
    /// The stream's text, a blank, the description; the description alone when it already starts with the stream's
    /// text as a word, in any case ("File Modification Date/Time" of File, "Zip CRC" of ZIP, "XMP" of XMP).
    static std::string displayName(const TagStream& stream, const std::string& description);
    /// The localised description followed by the name in parentheses.
    std::string localizedDescription() const { return localizedKey() + " (" + name.rawValue() + ")"; }
    /// "TagItem<stream:key>".
    std::string description() const { return "TagItem<" + name.rawValue() + ">"; }

    /// The tool flags the tag "Protected": it sets the tag itself and writes no value it is given for it.
    bool isProtected() const;
    /// The tool copies no value of the tag from another file: the catalogue flags it unsafe, and the tool writes no
    /// tag of its name in its stream's group as a safe one (`TagItemSafelyWrittenNames`).
    bool isUnsafeToCopy() const;
    /// The directories the standard puts the EXIF tag in, as the tool's EXIF tables place it ("ExifIFD" of ISO);
    /// none for a tag of another stream or of no standard table (`TagItemStandardDirectories`).
    std::vector<std::string> standardDirectories() const;
    /// A raw format's own directory (a Panasonic raw file's IFD0) holds a tag of this EXIF name that is not the
    /// standard's: under another number, of another form (its CFAPattern is one number), or one the standard lacks.
    bool hasRawDirectoryNamesake() const;

    /// The position of a raw value among the choices: an exact match, else the longest prefix of the value
    /// that ends before a blank, then a ".", then a "," and is a choice. The empty value is never cut.
    std::optional<std::size_t> indexOfChoice(const std::string& value) const;
    /// Each choice with its label (the choice itself where no label exists), in order.
    std::vector<FilteredChoice> makeFilteredChoices() const;

    bool operator==(const TagItem& other) const { return name == other.name; }
    bool operator<(const TagItem& other) const { return name < other.name; }
    bool operator<=(const TagItem& other) const { return !(other < *this); }
    bool operator>(const TagItem& other) const { return other < *this; }
    bool operator>=(const TagItem& other) const { return !(*this < other); }

    /// Every item of the catalogue: the 141 stream arrays joined in stream order, built on first use.
    static const std::vector<TagItem>& allCases();
    /// The item of `allCases()` with exactly this name (canonically equivalent texts match); none when the catalogue
    /// has no such item. One hash look-up; the index is built with `allCases()`.
    static const TagItem* item(const TagName& name);

private:
    friend class TagItemSlot;

    TagItem(int64_t index, TagName name, TagType type, std::vector<std::string> choices, int64_t count, bool isList,
            bool isWritable, bool isFlatten, bool isBinary, bool isUnsafe, std::string tableName,
            std::shared_ptr<TagItemTexts> texts);

    std::optional<std::size_t> indexOfChoice(const std::string& value, char separator) const;

    std::shared_ptr<TagItemTexts> texts_;
};

template <> struct std::hash<TagItem> {
    std::size_t operator()(const TagItem& item) const noexcept { return std::hash<TagName>{}(item.name); }
};
