/*
 * Reads tag texts from an editor, converts, compares, transforms or sorts them, and stores the
 * results with editor.setValue. The editor holds all the state; each function fetches the current
 * text anew. Functions that take a tag name look it up in the catalogue where they need its
 * converter, and do without a result when the name is unknown. Passing none to setValue restores
 * the file's value, so code that merely fails to build a text has to avoid calling it. Functions
 * that write many tags open an EditionSession before the first write.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"

#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <set>

namespace {

// Gate for the case changes and transforms below: a tag of another type, such as a number, is left
// untouched.
bool isTextItem(const TagItem& tagItem) {
    return isShortString(tagItem.type) || tagItem.type == TagType::longstring;
}

// The list of texts of a sequence value; none for anything else.
std::optional<std::vector<std::string>> textList(const ValueConverter& converter, const std::string& text) {
    // The converter does the splitting, since a list's text escapes its elements and cannot simply
    // be cut at a separator.
    const auto value = converter.nativeValueFromStringValue(text);
    const auto* list = value ? value->get<NativeValueList>() : nullptr;
    if (list == nullptr)
        return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& element : *list) {
        const auto* elementText = element.get<std::string>();
        // One element that is not text rejects the whole list. Returning only the others would
        // make the callers write back a shorter list and lose values.
        if (elementText == nullptr)
            return std::nullopt;
        texts.push_back(*elementText);
    }
    return texts;
}

// Writes nothing when the converter cannot express the list; handing that none to setValue would
// restore the tag instead.
void setTextList(TagEditor& editor, const ValueConverter& converter, const std::vector<std::string>& texts,
                 const TagItem& tagItem) {
    if (const auto text = converter.stringValueFromNativeValue(NativeValue(texts)))
        editor.setValue(text, tagItem.name);
}

// Leaves the tag alone when it is not a list, has no value or holds elements that are not all
// text.
void sortKeywords(TagEditor& editor, const TagItem& tagItem, bool ascending) {
    if (!isInSequence(tagItem))
        return;
    const auto current = editor.currentValue(tagItem.name);
    if (!current)
        return;
    const auto itemConverter = converter(tagItem);
    auto texts = textList(*itemConverter, *current);
    if (!texts)
        return;
    // Pairs each text with its NFC form as sort key. Only the key is normalised: the text itself
    // is written back as it was spelled.
    std::vector<std::pair<std::string, std::string>> keyed;
    for (auto& text : *texts)
        keyed.emplace_back(precomposed(text), std::move(text));
    // UTF-8 bytes order as code points do.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& lhs, const auto& rhs) {
        // Descending swaps the operands instead of negating the test, which keeps the strict
        // ordering std::stable_sort requires. Equal keys, such as "é" composed and decomposed,
        // therefore keep their relative order in both directions.
        return ascending ? lhs.first < rhs.first : rhs.first < lhs.first;
    });
    std::vector<std::string> sorted;
    for (auto& [key, text] : keyed)
        sorted.push_back(std::move(text));
    setTextList(editor, *itemConverter, sorted, tagItem);
}

// Whether a value set into many tags at once leaves the tag: a clear of one that describes the file's own picture.
bool leavesOwnPicture(const std::optional<std::string>& value, const TagName& name) {
    return value == TagValueClear() && describesOwnPicture(name);
}

// Shared by clearValues and restoreValues, so both choose their tags by the same rule.
void markStreams(TagEditor& editor, const std::optional<std::string>& marker, const std::vector<TagStream>& streams) {
    if (editor.isFolder())
        setValueReferencedTagsOfStreams(editor, marker, streams);
    else
        setValueEvaluatedTagsOfStreams(editor, marker, streams);
}

} // namespace

OptionalValue currentSwiftValue(const TagEditor& editor, const TagItem& tagItem) {
    return converter(tagItem)->nativeValueFromStringValue(editor.currentValue(tagItem.name));
}

OptionalValue currentSwiftValue(const TagEditor& editor, const TagName& tagName) {
    const auto* tagItem = item(tagName);
    return tagItem ? currentSwiftValue(editor, *tagItem) : std::nullopt;
}

void setSwiftValue(TagEditor& editor, const OptionalValue& value, const TagItem& tagItem) {
    editor.setValue(converter(tagItem)->stringValueFromNativeValue(value), tagItem.name);
}

// An unknown name does nothing at all, unlike a none value for a known tag, which restores it.
void setSwiftValue(TagEditor& editor, const OptionalValue& value, const TagName& tagName) {
    if (const auto* tagItem = item(tagName))
        setSwiftValue(editor, value, *tagItem);
}

bool readsAsHeldValue(const TagName& tagName, const std::string& value, const std::optional<std::string>& held) {
    const auto* tagItem = item(tagName);
    if (!tagItem || !held)
        return false;
    // Comes before the converter, so a text the converter cannot read still matches itself.
    if (value == *held)
        return true;
    const auto itemConverter = converter(*tagItem);
    // A text kept as read is that text alone: the tag's forms would make another value of it.
    if (itemConverter->keepsTextAsRead(value) || itemConverter->keepsTextAsRead(*held))
        return false;
    // Compares the converter's forms of both texts. The test for a present result matters: two
    // unreadable texts would both give none and otherwise count as equal.
    const auto imported = itemConverter->stringValueFromStringValue(value);
    return imported && itemConverter->stringValueFromStringValue(*held) == imported;
}

// With 2.8 in the file and an edit to 4, importing "2.80000000" matches the original and drops the
// edit, while a text that reads as 4 leaves the edit as it stands. A none value skips both
// comparisons and goes straight to setValue.
void setImportedValue(TagEditor& editor, const std::optional<std::string>& value, const TagName& tagName) {
    // The original is checked before the current value, so an edited text that merely reads like
    // the file's own is also replaced by the file's spelling.
    if (value && readsAsHeldValue(tagName, *value, editor.originalValue(tagName))) {
        editor.setValue(std::nullopt, tagName);
        return;
    }
    if (value && readsAsHeldValue(tagName, *value, editor.currentValue(tagName)))
        return;
    editor.setValue(value, tagName);
}

// The typed value crosses between the tags: the converter of `of` reads it and the converter of
// `forName` writes it. prettyValue passes readable text across instead.
std::optional<std::string> rawValue(const TagEditor& editor, const TagName& of, const TagName& forName) {
    const auto* ofItem = item(of);
    const auto* forItem = item(forName);
    if (ofItem == nullptr || forItem == nullptr)
        return std::nullopt;
    return converter(*forItem)->stringValueFromNativeValue(currentSwiftValue(editor, *ofItem));
}

// Tries three routes in order: the label of a choice, the elements of a list, then the converter's
// formatted text. Each ends in the converter of `forName`, which decides the final form.
std::optional<std::string> prettyValue(const TagEditor& editor, const TagName& of, const TagName& forName) {
    const auto* ofItem = item(of);
    const auto* forItem = item(forName);
    if (ofItem == nullptr || forItem == nullptr)
        return std::nullopt;
    const auto forConverter = converter(*forItem);
    const auto current = editor.currentValue(of);
    // A list with choices skips this route, because its text can hold several elements and a label
    // stands for one.
    if (!ofItem->choices.empty() && !isInSequence(*ofItem) && current) {
        // The index is checked against the localized labels before use; without a usable label,
        // the later routes take over.
        const auto choice = shownChoice(*ofItem, *current);
        if (choice && *choice < ofItem->localizedChoices().size())
            return forConverter->stringValueFromStringValue(ofItem->localizedChoices()[*choice]);
    }
    // A list's text escapes its elements: a list takes them as they are, another tag joined by ",".
    if (current && arrangement(*ofItem) == TagItemArrangement::dynamicSequence) {
        // The elements "Paris" and "Rome" stay two elements for a list tag, and become
        // "Paris,Rome" for another tag.
        const auto elements = ListText::elements(*current);
        if (arrangement(*forItem) == TagItemArrangement::dynamicSequence)
            return forConverter->stringValueFromNativeValue(NativeValue(elements));
        std::string joined;
        for (const auto& element : elements)
            joined += (joined.empty() ? "" : ",") + element;
        return forConverter->stringValueFromNativeValue(NativeValue(joined));
    }
    const auto readable = converter(*ofItem)->formattedValueFromStringValue(current);
    return forConverter->stringValueFromNativeValue(readable ? OptionalValue(NativeValue(*readable)) : std::nullopt);
}

// False for an empty list of names; the search stops at the first tag with a value.
bool hasOneOrMoreValues(const TagEditor& editor, const std::vector<TagName>& tagNames) {
    return std::any_of(tagNames.begin(), tagNames.end(),
                       [&](const TagName& name) { return editor.currentValue(name).has_value(); });
}

bool oneOrMoreTagsAreEdited(const TagEditor& editor, const std::vector<TagName>& tagNames) {
    return std::any_of(tagNames.begin(), tagNames.end(),
                       [&](const TagName& name) { return editor.isValueEdited(name); });
}

void setValueReferencedTagsOfStreams(TagEditor& editor, const std::optional<std::string>& value,
                                     const std::vector<TagStream>& streams) {
    const EditionSession session;
    // Walks the catalogue, not the editor's tags, so the value is also set into tags for which the
    // editor has no value.
    for (const auto& stream : streams)
        for (const auto& streamItem : items(stream))
            if (!leavesOwnPicture(value, streamItem.name))
                editor.setValue(value, streamItem.name);
}

void setValueEvaluatedTagsOfStreams(TagEditor& editor, const std::optional<std::string>& value,
                                    const std::vector<TagStream>& streams) {
    const EditionSession session;
    // Stream names are gathered once into a set, so each tag needs one lookup and a stream given
    // twice has no further effect.
    const std::set<std::string> wanted = [&] {
        std::set<std::string> texts;
        for (const auto& stream : streams)
            texts.insert(stream.rawValue);
        return texts;
    }();
    for (const auto& name : editor.currentTagNames())
        if (wanted.count(name.stream.rawValue) != 0 && !leavesOwnPicture(value, name))
            editor.setValue(value, name);
}

void clearValues(TagEditor& editor, const std::vector<TagStream>& streams) {
    markStreams(editor, TagValueClear(), streams);
}

void clearValues(TagEditor& editor, const std::vector<TagName>& tagNames) {
    const EditionSession session;
    // The count is of the names passed in. A picture tag alone is cleared; the same tag beside any
    // other name is left.
    for (const auto& name : tagNames)
        if (tagNames.size() == 1 || !describesOwnPicture(name))
            editor.setValue(TagValueClear(), name);
}

void restoreValues(TagEditor& editor, const std::vector<TagStream>& streams) {
    markStreams(editor, TagValueRestore(), streams);
}

// Works on the whole text without splitting a list, unlike capitalizeText, which goes through
// transformText.
void lowercaseText(TagEditor& editor, const TagItem& tagItem) {
    if (!isTextItem(tagItem))
        return;
    if (const auto current = editor.currentValue(tagItem.name))
        editor.setValue(UnicodeText::lowercased(*current), tagItem.name);
}

void uppercaseText(TagEditor& editor, const TagItem& tagItem) {
    if (!isTextItem(tagItem))
        return;
    if (const auto current = editor.currentValue(tagItem.name))
        editor.setValue(uppercased(*current), tagItem.name);
}

void capitalizeText(TagEditor& editor, const TagItem& tagItem) {
    transformText(editor, tagItem, [](const std::string& text) { return UnicodeText::capitalized(text); });
}

void transformText(TagEditor& editor, const TagItem& tagItem,
                   const std::function<std::string(const std::string&)>& transform) {
    if (!isTextItem(tagItem))
        return;
    const auto current = editor.currentValue(tagItem.name);
    if (!current)
        return;
    if (!isInSequence(tagItem)) {
        editor.setValue(transform(*current), tagItem.name);
        return;
    }
    // A list is split first so that the transform sees bare elements, not separators or escapes.
    // Trimming " a" and "b " as elements cleans both, and would also reach spaces beside a
    // separator, which trimming the joined text would miss.
    const auto itemConverter = converter(tagItem);
    auto texts = textList(*itemConverter, *current);
    if (!texts)
        return;
    for (auto& text : *texts)
        text = transform(text);
    setTextList(editor, *itemConverter, *texts, tagItem);
}

void trimWhitespacesText(TagEditor& editor, const TagItem& tagItem) {
    transformText(editor, tagItem,
                  [](const std::string& text) { return UnicodeText::trimmingWhitespaceAndNewlines(text); });
}

void ascendingSortKeywords(TagEditor& editor, const TagItem& tagItem) {
    sortKeywords(editor, tagItem, true);
}

void descendingSortKeywords(TagEditor& editor, const TagItem& tagItem) {
    sortKeywords(editor, tagItem, false);
}

std::optional<MediaKind> kind(const TagEditor& editor) {
    const auto type = editor.mediaType();
    return type ? std::optional<MediaKind>(type->kind()) : std::nullopt;
}

// Full rwc access to QuickTime is required first. A movie then qualifies even if EXIF is rwc too;
// any other kind qualifies only if EXIF is not. An unknown media type gives false.
bool prefersQuicktime(const TagEditor& editor) {
    const auto type = editor.mediaType();
    if (!type || type->access(TagStream::streamQuickTime()) != TagAccess::rwc)
        return false;
    return type->kind() == MediaKind::movie || type->access(TagStream::streamEXIF()) != TagAccess::rwc;
}

std::optional<std::pair<double, double>> imageSize(const TagEditor& editor) {
    // Accepts signed and unsigned integers, as a converter may yield either; a value of another
    // type counts as missing.
    const auto integer = [&](const TagName& name) -> std::optional<double> {
        const auto value = currentSwiftValue(editor, name);
        if (!value)
            return std::nullopt;
        if (const auto* i = value->get<int64_t>())
            return static_cast<double>(*i);
        if (const auto* u = value->get<uint64_t>())
            return static_cast<double>(*u);
        return std::nullopt;
    };
    // Width and height must come from the same pair, so sizes of different tags are never mixed.
    // The order of the pairs sets the priority, and a pair with one half missing is passed over.
    for (const auto& [width, height] : TagNameImageSizePairs()) {
        const auto w = integer(width);
        const auto h = integer(height);
        if (w && h)
            return std::make_pair(*w, *h);
    }
    return std::nullopt;
}
