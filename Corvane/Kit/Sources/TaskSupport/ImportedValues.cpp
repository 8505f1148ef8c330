#include "Corvane/Kit/Sources/TaskSupport/ImportedValues.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETWriteTrial.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/CameraBoundValues.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExifVersionValue.hpp"

#include <algorithm>

namespace {

// Whether the tag takes a value given for it on some file: the catalogue's writable tags but those the tool sets
// itself.
bool takesValues(const TagName& name) {
    const auto* tagItem = item(name);
    return tagItem && tagItem->isWritable && !tagItem->isProtected();
}

// Whether the empty text is a value a file without the tag loses: an empty list holds what no list holds.
bool isLostEmptyText(const TagName& name) {
    const auto* tagItem = item(name);
    return takesValues(name) && !tagItem->isList;
}

} // namespace

ImportedValues::Refusals ImportedValues::put(std::vector<Share> shares, bool trial) {
    for (auto& share : shares) {
        auto leftOut = CameraBoundValues::leftOut(*share.editor, share.values);
        if (ExifVersionValue::isOlderThanOwn(*share.editor, share.values))
            leftOut.push_back(ExifVersionValue::name());
        for (const auto& name : leftOut)
            if (const auto value = share.values.find(name); value != share.values.end()) {
                share.refused.emplace(name, value->second);
                share.values.erase(value);
            }
    }
    auto refused = trial ? refusedValues(shares) : Refusals();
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
        auto& notHeld = unheld.at(&editor);
        std::vector<TagName> cleared;
        for (const auto& [name, value] : share.values) {
            if (isLeftOut(name))
                continue;
            if (value.empty()) {
                if (editor.currentValue(name))
                    cleared.push_back(name);
                else if (isLostEmptyText(name))
                    notHeld.push_back(name);
                continue;
            }
            setImportedValue(editor, value, name);
            if (const auto group = share.groups.find(name); group != share.groups.end())
                editor.setSourceGroup(name, group->second);
            if (const auto current = editor.currentValue(name);
                takesValues(name) && current != value && !readsAsHeldValue(name, value, current))
                notHeld.push_back(name);
        }
        clearValues(editor, cleared);
    });
    for (const auto& [editor, names] : unheld)
        if (!names.empty()) {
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
    std::vector<const TagEditor*> owners;
    for (const auto& share : shares) {
        if (share.editor->isFolder() || !dynamic_cast<const ETTagEditor*>(share.editor.get()))
            continue;
        TagStorage storage = share.editor->storage();
        for (const auto& name : storage.writtenTagNames())
            storage.unsafeSetValue(std::nullopt, name);
        for (const auto& [name, value] : share.values) {
            if (readsAsHeldValue(name, value, storage.originalValue(name)))
                continue;
            storage.setValue(value, name);
            if (const auto group = share.groups.find(name); group != share.groups.end())
                storage.setSourceGroup(name, group->second);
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
