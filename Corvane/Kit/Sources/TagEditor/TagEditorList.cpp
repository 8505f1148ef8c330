/*
 * Treats a list of tag editors as one: reads gather a tag's value from each editor into a set,
 * where a single element means agreement, and edits hand each editor to a block on a parallel loop
 * inside one session. Copying walks the editors' storages to learn which groups the values sit in,
 * keeps the tags the editors agree on, and writes them to the pasteboard as lines. Pasting goes
 * the other way: the pasteboard is parsed and filtered once on the calling thread, and the
 * parallel blocks then only read the result. Whatever a block captures by reference is shared
 * between threads, so work that changes a container is done before the loop or on a copy inside
 * it.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"

#include "Corvane/Kit/Sources/SidecarSupport/SidecarReading.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Preset.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagStorages/PositionTags.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "Platform/ConcurrentLoop.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <unordered_set>

namespace {

using Getter = std::optional<std::string> (TagEditor::*)(const TagName&) const;

// The getter is a member pointer, so current, original and written values share this loop. An
// absent value stays in the set as its own element: editors holding "A", "A" and nothing give two
// elements, so they do not agree. No editors give an empty set, which callers testing for a size
// of 1 also take as no agreement.
OptionalTextSet valueSet(const TagEditorList& editors, const TagName& tagName, Getter getter) {
    OptionalTextSet values;
    for (const auto& editor : editors)
        values.insert(((*editor).*getter)(tagName));
    return values;
}

// Here an editor without the tag and one holding the empty text fall together into one element,
// where `valueSet` would give two.
std::set<std::string> orEmptySet(const TagEditorList& editors, const TagName& tagName, Getter getter) {
    std::set<std::string> values;
    for (const auto& editor : editors)
        values.insert(((*editor).*getter)(tagName).value_or(std::string()));
    return values;
}

// Presence is what counts, so an empty text is a value here too. No editors, or no names, give
// false.
bool haveAny(const TagEditorList& editors, const std::vector<TagName>& tagNames, Getter getter) {
    return std::any_of(editors.begin(), editors.end(), [&](const auto& editor) {
        return std::any_of(tagNames.begin(), tagNames.end(),
                           [&](const TagName& name) { return ((*editor).*getter)(name).has_value(); });
    });
}

// The pasted text as the tag keeps it (`pastedStringValue`); none for a tag outside the catalogue.
std::optional<std::pair<TagName, std::optional<std::string>>> pastedValue(const TagName& name,
                                                                          const std::string& text) {
    // The catalogue lookup gives null for an unknown tag, and the converter below needs the item.
    const auto* tagItem = item(name);
    if (tagItem == nullptr)
        return std::nullopt;
    // Two levels of optional keep two cases apart: an outer none is an unknown tag, an inner none
    // is a known tag whose converter did not take the text. The name returned is the catalogue
    // item's own.
    return std::make_pair(tagItem->name, converter(*tagItem)->pastedStringValue(text));
}

// Drops each value tag with its reference tag ("GPSAltitude" and "GPSAltitudeRef") when the value is not pasted
// (empty, or refused by the tag): a reference never changes without its value.
void keepUnpastedPairs(std::map<TagName, std::string>& toSet) {
    // Names are gathered first and erased after the loop, since erasing the entry being visited
    // would invalidate the loop's iterator.
    std::vector<TagName> dropped;
    for (const auto& [name, text] : toSet) {
        // The partner is found by name alone: "GPSAltitude" looks for "GPSAltitudeRef" in the same
        // stream. A value whose reference is not in the map is not judged here and stays, even
        // with an empty text; so does a reference named without its value.
        const TagName ref(name.stream, TagKey(name.key.rawValue + "Ref"));
        if (!toSet.contains(ref))
            continue;
        // An empty text counts as not pasted before the converter is asked, whatever the converter
        // would make of it.
        const auto value = text.empty() ? std::nullopt : pastedValue(name, text);
        if (!value || !value->second) {
            dropped.push_back(name);
            dropped.push_back(ref);
        }
    }
    // Erasing by key does nothing for a name that is already gone, so a name listed twice does no
    // harm.
    for (const auto& name : dropped)
        toSet.erase(name);
}

// Where the editors' values sit: the names whose value some editor read from the directory of another image than
// its main one (the EXIF thumbnail's), which a copy leaves out since a paste would put them in the main image, the
// group of every other value where the editors holding it agree on one, and the groups it sits in, each with its
// value, where they agree on all.
class CopiedPlaces {
public:
    // One pass over every current tag of every editor, so build it once per copy and not once per
    // tag. The first editor holding a tag records its place, and later ones can only confirm it or
    // blank it.
    explicit CopiedPlaces(const TagEditorList& editors) {
        for (const auto& editor : editors) {
            const TagStorage storage = editor->storage();
            for (const auto& name : storage.currentTagNames()) {
                auto place = storage.valueGroup(name);
                // One editor is enough to mark the name, and the mark wins even if other editors
                // hold the tag in their main image, since the callers ask `isOtherImage` before
                // they use any group.
                if (place.isOtherImage()) {
                    otherImage_.insert(name);
                    continue;
                }
                // `emplace` leaves an existing entry alone, so `added` is false when an earlier
                // editor recorded the tag. Once blanked, the group stays blank: with groups A, B,
                // A the second editor resets it, and the third differs from the blank and resets
                // it again.
                if (const auto [found, added] = groups_.emplace(name, place.group);
                    !added && found->second != place.group)
                    found->second.reset();
                // The same merge for the full set of groups, with an empty `GroupValues` standing
                // for disagreement.
                const auto placed = storage.groupValues(name);
                if (const auto [found, added] = groupValues_.emplace(name, placed); !added && found->second != placed)
                    found->second = GroupValues();
            }
        }
    }

    bool isOtherImage(const TagName& name) const { return otherImage_.contains(name); }
    // None means either that no group was recorded for the name or that the editors disagree;
    // callers cannot tell the two apart.
    std::optional<std::string> group(const TagName& name) const {
        const auto found = groups_.find(name);
        return found == groups_.end() ? std::nullopt : found->second;
    }
    /// The lines of a copied value: one per group it sits in, with the value that group holds; else one, with the
    /// group the editors agree on.
    std::vector<TagPair> pairs(const TagName& name, const std::string& value) const {
        // An empty entry, left by a disagreement or by a value without groups, falls back to one
        // line with the agreed value. Otherwise `value` is not used: a tag in two groups gives two
        // lines, each with the text its own group holds.
        const auto found = groupValues_.find(name);
        if (found == groupValues_.end() || found->second.empty())
            return {TagPair(name, value, group(name))};
        std::vector<TagPair> lines;
        for (const auto& entry : found->second.entries())
            lines.emplace_back(name, entry.value, entry.group);
        return lines;
    }

private:
    // Names that a copy skips.
    std::unordered_set<TagName> otherImage_;
    // A key with none inside is a tag whose group the editors do not share.
    std::map<TagName, std::optional<std::string>> groups_;
    std::map<TagName, GroupValues> groupValues_;
};

// Sets the pasted value as an imported one, written into the groups it was copied from where the file holds none.
void setPastedValue(TagEditor& editor, const std::pair<TagName, std::optional<std::string>>& pasted,
                    const GroupValues& groups) {
    setImportedValue(editor, pasted.second, pasted.first);
    editor.setSourceGroups(pasted.first, groups);
}

/// The named tags whose value (absent taken as empty) all editors share, in order, each with its group where they
/// agree on one, or once per group it sits in (`CopiedPlaces::pairs`) with `perGroup`; those of another image
/// left out.
std::vector<TagPair> agreeingPairs(const TagEditorList& editors, const std::vector<TagName>& tagNames, bool perGroup) {
    // Built once for all the names, as it visits every tag of every editor.
    const CopiedPlaces places(editors);
    std::vector<TagPair> pairs;
    for (const auto& name : tagNames) {
        if (places.isOtherImage(name))
            continue;
        // A tag that no editor holds gives the single element "" and so yields a line with an
        // empty text. An empty editor list gives no elements and yields nothing.
        const auto values = currentOrEmptyValues(editors, name);
        if (values.size() != 1)
            continue;
        // A caller that wants one pair per name gets the shared group, or none, instead of a line
        // per group.
        if (!perGroup) {
            pairs.emplace_back(name, *values.begin(), places.group(name));
            continue;
        }
        const auto lines = places.pairs(name, *values.begin());
        pairs.insert(pairs.end(), lines.begin(), lines.end());
    }
    return pairs;
}

// A pasteboard without text gives no pairs and no refusals, so `pasteTags` then treats every named
// tag as missing from it.
TagPasteboard::ParsedValues pastedValues() {
    const auto text = TagPasteboard::shared().readStringValueFromPasteboard();
    return text ? TagPasteboard::parseValues(*text) : TagPasteboard::ParsedValues();
}

} // namespace

void editConcurrently(const TagEditorList& editors, const std::function<void(TagEditor&)>& block) {
    // Declared before the loop so that it outlives every block; the edits of all editors fall
    // inside it.
    const EditionSession session;
    // The block runs on several editors at once, so it must not write to anything it captured. The
    // pointers are dereferenced unchecked and must not be null.
    platform::parallelFor(editors.size(), 0, [&](std::size_t i) { block(*editors[i]); });
}

OptionalTextSet currentValues(const TagEditorList& editors, const TagName& tagName) {
    return valueSet(editors, tagName, &TagEditor::currentValue);
}

OptionalTextSet originalValues(const TagEditorList& editors, const TagName& tagName) {
    return valueSet(editors, tagName, &TagEditor::originalValue);
}

OptionalTextSet writtenValues(const TagEditorList& editors, const TagName& tagName) {
    return valueSet(editors, tagName, &TagEditor::writtenValue);
}

std::set<std::string> currentOrEmptyValues(const TagEditorList& editors, const TagName& tagName) {
    return orEmptySet(editors, tagName, &TagEditor::currentValue);
}

std::set<std::string> originalOrEmptyValues(const TagEditorList& editors, const TagName& tagName) {
    return orEmptySet(editors, tagName, &TagEditor::originalValue);
}

std::set<std::string> writtenOrEmptyValues(const TagEditorList& editors, const TagName& tagName) {
    return orEmptySet(editors, tagName, &TagEditor::writtenValue);
}

bool isValueEdited(const TagEditorList& editors, const TagName& tagName) {
    return std::any_of(editors.begin(), editors.end(),
                       [&](const auto& editor) { return editor->isValueEdited(tagName); });
}

bool canEditValue(const TagEditorList& editors, const TagName& tagName) {
    return std::all_of(editors.begin(), editors.end(),
                       [&](const auto& editor) { return editor->canEditValue(tagName); });
}

// An editor holding the empty text counts here but not in `haveValuesToClear`.
bool haveValues(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    return haveAny(editors, tagNames, &TagEditor::currentValue);
}

bool haveValuesToClear(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    return std::any_of(editors.begin(), editors.end(), [&](const auto& editor) {
        return std::any_of(tagNames.begin(), tagNames.end(),
                           [&](const TagName& name) { return !editor->currentValue(name).value_or("").empty(); });
    });
}

bool haveOriginalValues(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    return haveAny(editors, tagNames, &TagEditor::originalValue);
}

bool haveWrittenValues(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    return haveAny(editors, tagNames, &TagEditor::writtenValue);
}

void setValue(const TagEditorList& editors, const std::optional<std::string>& value, const TagName& tagName) {
    editConcurrently(editors, [&](TagEditor& editor) { editor.setValue(value, tagName); });
}

void setValue(const TagEditorList& editors, const std::optional<std::string>& value,
              const std::vector<TagName>& tagNames) {
    // The names are looped inside the block, so one editor's tags are set in order by one
    // iteration.
    editConcurrently(editors, [&](TagEditor& editor) {
        for (const auto& name : tagNames)
            editor.setValue(value, name);
    });
}

void setValues(const TagEditorList& editors, const std::map<TagName, std::optional<std::string>>& values) {
    // The values are set in the map's order of names, not in an order the caller chose.
    editConcurrently(editors, [&](TagEditor& editor) {
        for (const auto& [name, value] : values)
            editor.setValue(value, name);
    });
}

void forceValues(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    editConcurrently(editors, [&](TagEditor& editor) {
        for (const auto& name : tagNames)
            editor.forceValue(name);
    });
}

void clearValues(const TagEditorList& editors, const std::vector<TagStream>& streams) {
    // The inner call takes a single editor and so resolves to the editor's own overload; it is not
    // a recursion.
    editConcurrently(editors, [&](TagEditor& editor) { clearValues(editor, streams); });
}

void clearValues(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    editConcurrently(editors, [&](TagEditor& editor) { clearValues(editor, tagNames); });
}

void restoreValues(const TagEditorList& editors, const std::vector<TagStream>& streams) {
    editConcurrently(editors, [&](TagEditor& editor) { restoreValues(editor, streams); });
}

void restoreSection(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    // A name outside the catalogue counts as no date.
    const auto isDate = [](const TagName& name) {
        const auto* tagItem = item(name);
        return tagItem != nullptr && isDateTag(*tagItem);
    };
    // Depends on the names alone, so it is settled once for all editors.
    const bool holdsDate = std::any_of(tagNames.begin(), tagNames.end(), isDate);
    editConcurrently(editors, [&](TagEditor& editor) {
        // Each editor works on its own copy, since the names added below differ between editors
        // and a shared vector would be changed by several threads. A date of the section that is
        // also among the written tags is listed twice and restored twice.
        auto names = tagNames;
        if (holdsDate)
            for (const auto& name : editor.writtenTagNames())
                if (isDate(name))
                    names.push_back(name);
        for (const auto& name : names)
            editor.setValue(TagValueRestore(), name);
    });
}

void applyDateEdition(const TagEditorList& editors, const DateEdition& edition, const std::vector<TagName>& tagNames) {
    editConcurrently(editors, [&](TagEditor& editor) { editDate(editor, edition, tagNames); });
}

void applyPresetEntries(const TagEditorList& editors, const PresetItem::Entries& entries) {
    editConcurrently(editors, [&](TagEditor& editor) { applyPresetEntries(editor, entries); });
}

void applyStoredPresetEntries(const TagEditorList& editors, const PresetItem::Entries& entries) {
    PresetItem::Entries applied;
    // The null check comes first because the tag name is read through the entry. The filter keeps
    // the order and runs once, before the concurrent edit.
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(applied),
                 [](const auto& entry) { return entry && !describesOwnPicture(entry->tagName()); });
    applyPresetEntries(editors, applied);
}

void copyTags(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    // Written with a line per group, so a paste can put each text back into its group.
    TagPasteboard::shared().writeMultipleValues(agreeingPairs(editors, tagNames, true));
}

PresetItem::Entries agreeingPresetEntries(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    using Settings = PresetEdition::UseCustomValueSettings;
    PresetItem::Entries entries;
    // An entry is built from a name and a value only, so pairs are asked for once per name and
    // their group is dropped. The values are moved out of a temporary list that lives until the
    // loop ends.
    for (auto& pair : agreeingPairs(editors, tagNames, false))
        if (isTakenFromAnotherFile(pair.name))
            entries.push_back(std::make_shared<const PresetItem::Entry>(
                pair.name,
                PresetEdition::useCustomValue(Settings(std::move(pair.value), Settings::Insertion::replace))));
    return entries;
}

void copyTags(const TagEditorList& editors, const std::vector<TagStream>& streams) {
    const CopiedPlaces places(editors);
    std::vector<TagPair> pairs;
    for (const auto& stream : streams)
        for (const auto& streamItem : items(stream)) {
            if (places.isOtherImage(streamItem.name))
                continue;
            // Absent values count here, unlike in the copy by names: a tag missing from one editor
            // gives two elements, and one missing from all gives a single none, which the second
            // test drops. An empty text held by all is still copied.
            const auto values = currentValues(editors, streamItem.name);
            if (values.size() == 1 && *values.begin()) {
                const auto lines = places.pairs(streamItem.name, **values.begin());
                pairs.insert(pairs.end(), lines.begin(), lines.end());
            }
        }
    TagPasteboard::shared().writeMultipleValues(pairs);
}

void pasteTags(const TagEditorList& editors, const std::vector<TagName>& tagNames) {
    // Leaves before the pasteboard is read or a session opened.
    if (tagNames.empty())
        return;
    // The lines are taken as a value sidecar's rows: a tag on several lines of other groups holds each.
    SidecarReading pasted;
    auto parsed = pastedValues();
    // Moves the texts out of the parsed pairs, which are not read again; the refused lines are a
    // separate list.
    for (auto& pair : parsed.pairs)
        pasted.take(pair.name, std::move(pair.value), pair.group);
    std::set<TagName> refused;
    for (const auto& pair : parsed.refused)
        refused.insert(pair.name);
    // Keyed by name, so a tag named twice is set once.
    std::map<TagName, std::string> toSet;
    for (const auto& name : tagNames) {
        // A refused tag must be skipped here, as it would otherwise look missing from the
        // pasteboard and be given the empty text below.
        if (!isTakenFromAnotherPicture(name) || refused.contains(name))
            continue;
        const auto found = pasted.values.find(name);
        toSet[name] = found == pasted.values.end() ? std::string() : found->second;
    }
    // Runs while the map still holds the empty texts, which is how it knows a missing value. The
    // position check after it then sees only what is left to paste.
    keepUnpastedPairs(toSet);
    // Nothing of a position beyond the globe is pasted.
    for (const auto& name : PositionTags::positionsBeyondTheGlobe(toSet))
        toSet.erase(name);
    editConcurrently(editors, [&](TagEditor& editor) {
        // Taken before this editor's tags are set; the file's original groups are read from it to
        // choose among several pasted values.
        const TagStorage storage = editor.storage();
        for (const auto& [name, text] : toSet) {
            const auto groups = pasted.groups.find(name);
            if (groups == pasted.groups.end()) {
                // Reached for a tag without pasted groups, including one the pasteboard lacks.
                // Only an unknown tag is skipped: a known one whose converter gave none is still
                // passed on, with none as its value.
                if (const auto value = pastedValue(name, text))
                    setPastedValue(editor, *value, {});
                continue;
            }
            // Of a tag pasted with several values, the one of the file's own group of the tag is its value.
            if (const auto value =
                    pastedValue(name, groups->second.valueIn(storage.originalGroups(name)).value_or(text)))
                setPastedValue(editor, *value, groups->second);
        }
    });
}
