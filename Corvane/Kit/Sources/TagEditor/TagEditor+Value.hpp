#pragma once

#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaKind.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Editions of one editor that no tag family owns: typed values through the catalogue converters, a value in
// another tag's form, whole streams, text transforms, keyword sorting, the media type and the pixel size.
// Each reads and writes through the editor's own operations; none holds a lock across its steps.

/// The item's typed value of the current text.
OptionalValue currentSwiftValue(const TagEditor& editor, const TagItem& tagItem);
/// None for a name outside the catalogue.
OptionalValue currentSwiftValue(const TagEditor& editor, const TagName& tagName);
/// Sets the item's text of the typed value; a value the converter cannot express restores the tag.
void setSwiftValue(TagEditor& editor, const OptionalValue& value, const TagItem& tagItem);
void setSwiftValue(TagEditor& editor, const OptionalValue& value, const TagName& tagName);
/// Whether a text taken from elsewhere is the held text of the tag or reads as it ("2.80000000" as the tool's "2.8");
/// never for a tag outside the catalogue or without a held text.
bool readsAsHeldValue(const TagName& tagName, const std::string& value, const std::optional<std::string>& held);
/// Sets a value taken from elsewhere (pasted, or read from a CSV table, a value sidecar or another file): a text
/// that reads as the file's own value ("2.80000000" for the tool's "2.8") brings that value back, one that reads as
/// the edited value changes nothing.
void setImportedValue(TagEditor& editor, const std::optional<std::string>& value, const TagName& tagName);

/// The current value of `of` in the text form of `forName`; none when either is not a catalogue tag.
std::optional<std::string> rawValue(const TagEditor& editor, const TagName& of, const TagName& forName);
/// The readable text of the value of `of` (a choice's label, else the converter's readable text) in the text form
/// of `forName`.
std::optional<std::string> prettyValue(const TagEditor& editor, const TagName& of, const TagName& forName);
bool hasOneOrMoreValues(const TagEditor& editor, const std::vector<TagName>& tagNames);
bool oneOrMoreTagsAreEdited(const TagEditor& editor, const std::vector<TagName>& tagNames);

/// Sets the text into every catalogue tag of the streams, inside one session. The empty text, a clear, leaves the
/// tags that describe the file's own picture (`describesOwnPicture`): no clear of a whole stream deletes the picture.
void setValueReferencedTagsOfStreams(TagEditor& editor, const std::optional<std::string>& value,
                                     const std::vector<TagStream>& streams);
/// Sets the text into every current tag of the editor in the streams, inside one session; a clear as above.
void setValueEvaluatedTagsOfStreams(TagEditor& editor, const std::optional<std::string>& value,
                                    const std::vector<TagStream>& streams);
/// Clears the streams: every catalogue tag for a folder, the editor's own tags otherwise.
void clearValues(TagEditor& editor, const std::vector<TagStream>& streams);
/// Clears the tags inside one session. Of several tags, those that describe the file's own picture are left as they
/// are, as a clear of a stream leaves them; one tag alone, the user's own pick, is cleared as asked.
void clearValues(TagEditor& editor, const std::vector<TagName>& tagNames);
/// Restores the streams, chosen as `clearValues`.
void restoreValues(TagEditor& editor, const std::vector<TagStream>& streams);

/// Text items only; the whole text in lower or upper case, the same in every locale.
void lowercaseText(TagEditor& editor, const TagItem& tagItem);
void uppercaseText(TagEditor& editor, const TagItem& tagItem);
/// Text items only; each word capitalised, for a list each element.
void capitalizeText(TagEditor& editor, const TagItem& tagItem);
/// Text items only; the transform applied to the whole text, for a list to each element.
void transformText(TagEditor& editor, const TagItem& tagItem,
                   const std::function<std::string(const std::string&)>& transform);
void trimWhitespacesText(TagEditor& editor, const TagItem& tagItem);
/// Lists only; a stable sort of the elements by code points of their NFC forms, never by a locale's collation.
void ascendingSortKeywords(TagEditor& editor, const TagItem& tagItem);
void descendingSortKeywords(TagEditor& editor, const TagItem& tagItem);

std::optional<MediaKind> kind(const TagEditor& editor);
/// Orientation goes to QuickTime: a format that creates QuickTime tags and is a movie or cannot create EXIF tags.
bool prefersQuicktime(const TagEditor& editor);
/// The width and height of the first image-size pair whose two values are integers.
std::optional<std::pair<double, double>> imageSize(const TagEditor& editor);
