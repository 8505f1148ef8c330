/*
 * Puts a text per tag into many editors and gives back, by editor, the tags that did not get in.
 * `put` works in fixed stages: it picks the value of the file's own group, moves what the file's
 * rules bar from `values` to `refused`, tries the remainder on copies if asked, and only then
 * edits the editors concurrently. Tags the trial refuses are skipped during the edits. Afterwards
 * the losses of the trial and those seen in the editors are merged into one list per editor.
 */
#include "Corvane/Kit/Sources/TaskSupport/ImportedValues.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETWriteTrial.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagStorages/PositionTags.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/CameraBoundValues.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExifVersionValue.hpp"

#include <algorithm>

namespace {

// Whether the tag takes a value given for it on some file: the catalogue's writable tags but those the tool sets
// itself.
bool takesValues(const TagName& name) {
    // A name the catalogue lacks has no item and counts as taking no values, so its loss is not
    // reported by the checks that ask here.
    const auto* tagItem = item(name);
    return tagItem && tagItem->isWritable && !tagItem->isProtected();
}

// Whether the empty text is a value a file without the tag loses: an empty list holds what no list holds.
bool isLostEmptyText(const TagName& name) {
    const auto* tagItem = item(name);
    // `takesValues` must stay first: it is false for a missing item and so guards the dereference
    // after it.
    return takesValues(name) && !tagItem->isList;
}

bool contains(const std::vector<TagName>& names, const TagName& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The tags of the share given another value in some group than the storage holds there.
std::vector<TagName> otherValuesUnheld(const TagStorage& storage, const ImportedValues::Share& share) {
    // With the value "A" and the groups IFD0 "A" and XMP "B", only "B" is checked, and the tag is
    // listed if the storage's XMP copy does not read as "B". The break lists a tag once, however
    // many of its groups differ. Tags without a value in the share, being cleared or not writable
    // are passed over.
    std::vector<TagName> names;
    for (const auto& [name, groups] : share.groups) {
        const auto value = share.values.find(name);
        if (value == share.values.end() || value->second.empty() || !takesValues(name))
            continue;
        const auto held = storage.groupValues(name);
        for (const auto& entry : groups.entries())
            if (entry.value != value->second && !readsAsHeldValue(name, entry.value, held.value(entry.group))) {
                names.push_back(name);
                break;
            }
    }
    return names;
}

} // namespace

// If a share gives "1" for IFD0 and "2" for XMP with "1" as the tag's value, and the file holds
// the tag in XMP alone, the value becomes "2". An empty text is a clear and stays empty; without a
// value for the file's groups the given one stays.
void ImportedValues::chooseOwnGroupValues(Share& share) {
    if (share.groups.empty())
        return;
    const TagStorage storage = share.editor->storage();
    for (auto& [name, value] : share.values)
        if (const auto groups = share.groups.find(name); groups != share.groups.end() && !value.empty())
            if (auto own = groups->second.valueIn(storage.originalGroups(name)))
                value = std::move(*own);
}

ImportedValues::Refusals ImportedValues::put(std::vector<Share> shares, bool trial) {
    for (auto& share : shares) {
        // Comes before the checks below, as it may replace the very texts they judge.
        chooseOwnGroupValues(share);
        auto leftOut = CameraBoundValues::leftOut(*share.editor, share.values);
        const auto versions = ExifVersionValue::otherThanOwn(*share.editor, share.values, share.ofAnotherPicture);
        leftOut.insert(leftOut.end(), versions.begin(), versions.end());
        const auto beyond = PositionTags::positionsBeyondTheGlobe(share.values);
        leftOut.insert(leftOut.end(), beyond.begin(), beyond.end());
        // A tag may be listed by more than one check; the second time it is no longer found in
        // `values`. The text is copied into `refused` before the erase, which makes the iterator
        // invalid.
        for (const auto& name : leftOut)
            if (const auto value = share.values.find(name); value != share.values.end()) {
                share.refused.emplace(name, value->second);
                share.values.erase(value);
            }
    }
    // Runs after the removals, so barred values are not tried, and before any editor is changed.
    auto refused = trial ? refusedValues(shares) : Refusals();
    // Holds pointers into `shares`, so that vector must not grow or shrink from here on.
    std::map<const TagEditor*, const Share*> shareOf;
    TagEditorList editors;
    // Each editor's slot is made before the editors run concurrently.
    std::map<const TagEditor*, std::vector<TagName>> unheld;
    for (const auto& share : shares)
        if (shareOf.emplace(share.editor.get(), &share).second) {
            editors.push_back(share.editor);
            auto& notHeld = unheld[share.editor.get()];
            for (const auto& [name, text] : share.refused)
                if (share.editor->currentValue(name) != text)
                    notHeld.push_back(name);
        }
    editConcurrently(editors, [&](TagEditor& editor) {
        const auto& share = *shareOf.at(&editor);
        const auto leftOut = refused.find(&editor);
        const auto isLeftOut = [&](const TagName& name) {
            return leftOut != refused.end() &&
                   std::find(leftOut->second.begin(), leftOut->second.end(), name) != leftOut->second.end();
        };
        // `at` and not `[]`: inserting a slot here would change the map while other editors'
        // threads use it. Each thread writes to its own editor's list only.
        auto& notHeld = unheld.at(&editor);
        // Taken before the values are set, since it must tell what the file lacks at the start.
        const auto othersToCarry =
            share.groups.empty() ? std::vector<TagName>() : otherValuesUnheld(editor.storage(), share);
        std::vector<TagName> cleared;
        for (const auto& [name, value] : share.values) {
            if (isLeftOut(name))
                continue;
            // An empty text has three outcomes: a tag with a value is gathered for the clear
            // below, a writable tag without one is reported unless it is a list, and any other is
            // passed over silently.
            if (value.empty()) {
                if (editor.currentValue(name))
                    cleared.push_back(name);
                else if (isLostEmptyText(name))
                    notHeld.push_back(name);
                continue;
            }
            setImportedValue(editor, value, name);
            // A value the file holds as given is given again to carry the other values of its groups.
            if (!editor.isValueEdited(name) && editor.currentValue(name) == value && contains(othersToCarry, name))
                editor.unsafeSetValue(value, name);
            if (const auto group = share.groups.find(name); group != share.groups.end())
                editor.setSourceGroups(name, group->second);
            // Reads the value back instead of relying on the setter; a text the editor holds in
            // another spelling of the same value is no loss.
            if (const auto current = editor.currentValue(name);
                takesValues(name) && current != value && !readsAsHeldValue(name, value, current))
                notHeld.push_back(name);
        }
        clearValues(editor, cleared);
        // The other values of a tag's groups that the file does not hold even so.
        if (!share.groups.empty())
            for (const auto& name : otherValuesUnheld(editor.storage(), share))
                if (!isLeftOut(name) && !contains(notHeld, name))
                    notHeld.push_back(name);
    });
    for (const auto& [editor, names] : unheld)
        if (!names.empty()) {
            // Makes the entry when the trial refused nothing for this editor. Appending breaks the
            // name order, hence the sort; an editor without losses gets no entry.
            auto& named = refused[editor];
            named.insert(named.end(), names.begin(), names.end());
            std::sort(named.begin(), named.end());
        }
    return refused;
}

std::string ImportedValues::leftOutMessage(const TagEditor& editor, const std::vector<TagName>& names) {
    std::string list;
    for (const auto& name : names)
        list += (list.empty() ? "" : ", ") + name.rawValue();
    return TL("ImportedValuesAreLeftOut", editor.pathDescription(), list);
}

ImportedValues::Refusals ImportedValues::refusedValues(const std::vector<Share>& shares) {
    // Each file with the edits it would take, its own pending edits left out.
    std::vector<TagStorage> storages;
    // Runs parallel to `storages`: both grow only at the end of the loop body, so an index means
    // the same file in each even after skipped shares.
    std::vector<const TagEditor*> owners;
    for (const auto& share : shares) {
        // Folders and editors of other engines are not tried, so nothing is refused for them here.
        if (share.editor->isFolder() || !dynamic_cast<const ETTagEditor*>(share.editor.get()))
            continue;
        // A copy takes the edits and the editor stays as it is. Its pending edits are taken back
        // first, so that a refusal is due to the import alone.
        TagStorage storage = share.editor->storage();
        for (const auto& name : storage.writtenTagNames())
            storage.unsafeSetValue(std::nullopt, name);
        const auto othersToCarry = otherValuesUnheld(storage, share);
        for (const auto& [name, value] : share.values) {
            // The original text itself is forced in only to carry other group values; a text that
            // merely reads as the original is skipped, groups included, as there is nothing to
            // try; the others become plain edits.
            if (storage.originalValue(name) == value && contains(othersToCarry, name))
                storage.unsafeSetValue(value, name);
            else if (readsAsHeldValue(name, value, storage.originalValue(name)))
                continue;
            else
                storage.setValue(value, name);
            if (const auto group = share.groups.find(name); group != share.groups.end())
                storage.setSourceGroups(name, group->second);
        }
        storages.push_back(std::move(storage));
        owners.push_back(share.editor.get());
    }
    const auto refusals = ETWriteTrial::refusedValues(storages);
    Refusals refused;
    for (std::size_t index = 0; index < owners.size(); ++index)
        if (const auto found = refusals.find(storages[index].source().url()); found != refusals.end())
            refused.emplace(owners[index], found->second);
    return refused;
}
