/*
 * Describes one tag and answers questions about it from its own fields and from generated name
 * tables. The public facts are set once by the constructors, which all end in the one that takes
 * the texts object; localised texts are requested from that object on demand. Questions about the
 * name are binary searches, so they depend on the tables staying in byte order. Matching a value
 * to a choice tries ever shorter prefixes of it, and the position found also indexes the rows of
 * `makeFilteredChoices`.
 */
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include "Tagwright/Kit/TagItems/TagItemProtectedNames.hpp"
#include "Tagwright/Kit/TagItems/TagItemRawDirectoryNames.hpp"
#include "Tagwright/Kit/TagItems/TagItemSafelyWrittenNames.hpp"
#include "Tagwright/Kit/TagItems/TagItemStandardDirectories.hpp"
#include "Tagwright/Kit/TagItems/TagItemTexts.hpp"
#include "Tagwright/Kit/TagItems/TagText.hpp"

#include <algorithm>
#include <string_view>

namespace {

// Whether the generated names, in byte order, hold the tag's.
bool listsName(std::span<const std::string_view> sorted, const TagName& name) {
    // The local string keeps the characters alive while the view made from it is searched for.
    const std::string text = name.rawValue();
    return std::binary_search(sorted.begin(), sorted.end(), std::string_view(text));
}

// When several choices compare equal to the text, the first one wins.
std::optional<std::size_t> positionIn(const std::vector<std::string>& choices, std::string_view text) {
    const auto found =
        std::find_if(choices.begin(), choices.end(), [&](const std::string& c) { return TagText::equal(c, text); });
    if (found == choices.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - choices.begin());
}

} // namespace

TagItem::TagItem(int64_t index_, TagName name_, TagType type_, std::vector<std::string> choices_, int64_t count_,
                 bool isList_, bool isWritable_, bool isFlatten_, bool isBinary_, bool isUnsafe_,
                 std::string tableName_)
    : TagItem(index_, std::move(name_), type_, std::move(choices_), count_, isList_, isWritable_, isFlatten_, isBinary_,
              isUnsafe_, std::move(tableName_), std::make_shared<TagItemTexts>()) {}

TagItem::TagItem(int64_t index_, TagName name_, TagType type_, std::vector<std::string> choices_, int64_t count_,
                 bool isList_, bool isWritable_, bool isFlatten_, bool isBinary_, bool isUnsafe_,
                 std::string tableName_, std::string localizedKey_, std::vector<std::string> localizedChoices_)
    : TagItem(index_, std::move(name_), type_, std::move(choices_), count_, isList_, isWritable_, isFlatten_, isBinary_,
              isUnsafe_, std::move(tableName_),
              std::make_shared<TagItemTexts>(std::move(localizedKey_), std::move(localizedChoices_))) {}

// The texts pointer must not be null, since the localised getters use it unchecked; both other
// constructors pass a new object.
TagItem::TagItem(int64_t index_, TagName name_, TagType type_, std::vector<std::string> choices_, int64_t count_,
                 bool isList_, bool isWritable_, bool isFlatten_, bool isBinary_, bool isUnsafe_,
                 std::string tableName_, std::shared_ptr<TagItemTexts> texts)
    : count(count_)
    , isList(isList_)
    , index(index_)
    , name(std::move(name_))
    , type(type_)
    , choices(std::move(choices_))
    , isWritable(isWritable_)
    , isFlatten(isFlatten_)
    , isBinary(isBinary_)
    , isUnsafe(isUnsafe_)
    , tableName(std::move(tableName_))
    , texts_(std::move(texts)) {}

const std::string& TagItem::localizedKey() const {
    return texts_->key(*this);
}

std::string TagItem::displayName(const TagStream& stream, const std::string& description) {
    const std::string group = TagText::lowercased(stream.rawValue);
    const std::string text = TagText::lowercased(description);
    // The group must end at a word boundary. For the stream "Audio", "audio Bitrate" is returned
    // as it is, while "Audiophile" becomes "Audio Audiophile".
    if (text.starts_with(group) && (text.size() == group.size() || text[group.size()] == ' '))
        return description;
    return stream.rawValue + " " + description;
}

const std::vector<std::string>& TagItem::localizedChoices() const {
    return texts_->choices(*this);
}

bool TagItem::isProtected() const {
    return listsName(TagItemProtectedNames::sorted(), name);
}

bool TagItem::isUnsafeToCopy() const {
    // The list holds exceptions, so it matters only for a tag that carries the unsafe flag.
    return isUnsafe && !listsName(TagItemSafelyWrittenNames::sorted(), name);
}

std::vector<std::string> TagItem::standardDirectories() const {
    // The colon ends the name, so a search for "Artist" can't pick up entries of "ArtistName".
    const std::string prefix = name.rawValue() + ":";
    const auto sorted = TagItemStandardDirectories::sorted();
    std::vector<std::string> directories;
    // Entries with a common prefix are neighbours in sorted order, so the walk starts at the first
    // and stops at the first that differs. "Artist:A" and "Artist:B" would give "A" and "B"; a
    // name without entries gives an empty list.
    for (auto at = std::lower_bound(sorted.begin(), sorted.end(), std::string_view(prefix));
         at != sorted.end() && at->starts_with(prefix); ++at)
        directories.emplace_back(at->substr(prefix.size()));
    return directories;
}

bool TagItem::hasRawDirectoryNamesake() const {
    return listsName(TagItemRawDirectoryNames::sorted(), name);
}

std::optional<std::size_t> TagItem::indexOfChoice(const std::string& value) const {
    if (value.empty())
        return positionIn(choices, value);
    // The order of separators decides between candidates: any match found by cutting at spaces
    // beats one found by cutting at dots or commas. For "2, 1" and a choice "2", the space pass
    // tries "2, 1" and "2,", the dot pass only the whole value, and the comma pass finds "2".
    for (const char separator : {' ', '.', ','})
        if (auto position = indexOfChoice(value, separator))
            return position;
    return std::nullopt;
}

std::optional<std::size_t> TagItem::indexOfChoice(const std::string& value, char separator) const {
    // The whole value first, then every prefix that ends just before a separator, longest first.
    std::vector<std::size_t> ends;
    for (std::size_t at = value.find(separator); at != std::string::npos; at = value.find(separator, at + 1))
        ends.push_back(at);
    // Ends are gathered in ascending order with the full length last, so walking backwards gives
    // the longest first: "a b c" yields 1, 3 and 5 and is tried as "a b c", "a b", "a". A value
    // that begins with the separator also tries the empty prefix, last.
    ends.push_back(value.size());
    for (auto end = ends.rbegin(); end != ends.rend(); ++end)
        if (auto position = positionIn(choices, std::string_view(value.data(), *end)))
            return position;
    return std::nullopt;
}

std::vector<TagItem::FilteredChoice> TagItem::makeFilteredChoices() const {
    std::vector<FilteredChoice> rows;
    rows.reserve(choices.size());
    const auto& labels = localizedChoices();
    // Rows follow the order of `choices`, so a row's number is its choice's index. Where labels
    // run short the choice stands for itself: with five choices and three labels, the last two
    // rows show the raw text.
    for (std::size_t i = 0; i < choices.size(); ++i)
        rows.push_back({choices[i], i < labels.size() ? labels[i] : choices[i]});
    return rows;
}
