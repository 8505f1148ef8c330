#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Operations over the editors a window edits as one, in the caller's order (duplicates visited twice). Value
// sets give one element when all editors agree; the edits run concurrently, one editor per iteration, inside one
// edition session, so they are announced as one flush.

using TagEditorList = std::vector<std::shared_ptr<TagEditor>>;
using OptionalTextSet = std::set<std::optional<std::string>>;

/// Runs the block once per editor, concurrently, inside one session; returns when every call has returned.
void editConcurrently(const TagEditorList& editors, const std::function<void(TagEditor&)>& block);

OptionalTextSet currentValues(const TagEditorList& editors, const TagName& tagName);
OptionalTextSet originalValues(const TagEditorList& editors, const TagName& tagName);
OptionalTextSet writtenValues(const TagEditorList& editors, const TagName& tagName);
/// As the value sets with an absent value taken as the empty text.
std::set<std::string> currentOrEmptyValues(const TagEditorList& editors, const TagName& tagName);
std::set<std::string> originalOrEmptyValues(const TagEditorList& editors, const TagName& tagName);
std::set<std::string> writtenOrEmptyValues(const TagEditorList& editors, const TagName& tagName);
/// Some editor has edited the tag; false for no editors.
bool isValueEdited(const TagEditorList& editors, const TagName& tagName);
/// Every editor can edit the tag; true for no editors.
bool canEditValue(const TagEditorList& editors, const TagName& tagName);
bool haveValues(const TagEditorList& editors, const std::vector<TagName>& tagNames);
/// Some editor has a value for some of the names that a clear would remove: a current value other than the empty
/// text (a clear already pending, or an empty text, which a clear leaves as it is).
bool haveValuesToClear(const TagEditorList& editors, const std::vector<TagName>& tagNames);
bool haveOriginalValues(const TagEditorList& editors, const std::vector<TagName>& tagNames);
bool haveWrittenValues(const TagEditorList& editors, const std::vector<TagName>& tagNames);

void setValue(const TagEditorList& editors, const std::optional<std::string>& value, const TagName& tagName);
void setValue(const TagEditorList& editors, const std::optional<std::string>& value,
              const std::vector<TagName>& tagNames);
void setValues(const TagEditorList& editors, const std::map<TagName, std::optional<std::string>>& values);
void forceValues(const TagEditorList& editors, const std::vector<TagName>& tagNames);
void clearValues(const TagEditorList& editors, const std::vector<TagStream>& streams);
/// Clears the tags in every editor; of several, those that describe a file's own picture stay (see the editor's).
void clearValues(const TagEditorList& editors, const std::vector<TagName>& tagNames);
void restoreValues(const TagEditorList& editors, const std::vector<TagStream>& streams);
/// Brings back the tags of a section of the tag set; a section that holds a date brings back every edited date of
/// each editor with it, as a date edition changed them all.
void restoreSection(const TagEditorList& editors, const std::vector<TagName>& tagNames);
/// The edition on each named tag of every editor, in order; names outside the catalogue are dropped, tags that
/// are no dates left alone.
void applyDateEdition(const TagEditorList& editors, const DateEdition& edition, const std::vector<TagName>& tagNames);
/// The entries, in order, on every editor.
void applyPresetEntries(const TagEditorList& editors, const PresetItem::Entries& entries);
/// A stored preset's entries, in order, on every editor, but those for tags that describe a file's own picture
/// (`describesOwnPicture`): a preset is applied to other files, and one saved from a file's values by an earlier
/// version may hold its size or compression.
void applyStoredPresetEntries(const TagEditorList& editors, const PresetItem::Entries& entries);

// A copy, and a preset made of values, leave out the values that an editor read from another image's directory (its
// EXIF thumbnail's).

/// Puts on the pasteboard each named tag whose value (absent taken as empty) all editors share.
void copyTags(const TagEditorList& editors, const std::vector<TagName>& tagNames);
/// The entries of a preset that gives other files each named tag whose value (absent taken as empty) all editors
/// share, in order, as a custom value replacing the tag's; a tag that another file's value may not set
/// (`isTakenFromAnotherFile`: the file dates, the tags that describe the file's own picture) is left out.
PresetItem::Entries agreeingPresetEntries(const TagEditorList& editors, const std::vector<TagName>& tagNames);
/// Puts on the pasteboard each catalogue tag of the streams that all editors hold with one value.
void copyTags(const TagEditorList& editors, const std::vector<TagStream>& streams);
/// Sets each named tag from the pasteboard, from the empty text where the pasteboard lacks it; a tag that no paste
/// sets (`isTakenFromAnotherPicture`) is left as it is, and so is one whose line the pasteboard refuses
/// (`TagPasteboard::parseValues`: a text its tag cannot read, a raw format's own directory's value). A value tag named
/// with its reference tag ("GPSAltitude", "GPSAltitudeRef") is set with it, or, when its value is empty or refused,
/// neither is touched; nor is any tag of a position the pasteboard places beyond the globe (`PositionTags`).
void pasteTags(const TagEditorList& editors, const std::vector<TagName>& tagNames);
