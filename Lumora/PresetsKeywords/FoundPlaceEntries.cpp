#include "Lumora/PresetsKeywords/FoundPlaceEntries.hpp"

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

PresetItem::Entries foundPlaceEntries(const Location& place) {
    // A scratch editor over the root folder: never loaded, never saved.
    const auto editor = ETTagEditor::make(TagStorage(TagStorageSource("/", nullptr, std::nullopt)));
    setLocation(*editor, TypedTagValue<Location>::value(place));
    PresetItem::Entries entries;
    // The written values are kept ordered by tag name: stream, then key.
    for (const auto& [tagName, value] : editor->storage().writtenValues())
        entries.push_back(std::make_shared<const PresetItem::Entry>(
            tagName,
            PresetEdition::useCustomValue({value, PresetEdition::UseCustomValueSettings::Insertion::replace})));
    return entries;
}
