#include "Corvane/Kit/Sources/TagEditor/TagEditor+Preset.hpp"

#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/Helpers/TextReplacement.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Action = PresetEdition::UseCustomActionSettings::Action;

enum class Insertion { replace, prepend, append };

// The copy and the custom value settings have insertion enumerations of their own with the same cases.
template <class Settings> Insertion insertion(const Settings& settings) {
    using Given = decltype(settings.insertion);
    if (settings.insertion == Given::prepend)
        return Insertion::prepend;
    if (settings.insertion == Given::append)
        return Insertion::append;
    return Insertion::replace;
}

bool isDateItem(const TagItem& tagItem) {
    return isDateTimeOrPartial(tagItem.type);
}

// Texts and numbers can be joined with a current value; anything else is replaced.
bool isCombinable(const TagItem& tagItem) {
    return isShortString(tagItem.type) || tagItem.type == TagType::longstring || isNumber(tagItem.type);
}

// A list of words is a set to its users: the elements of `text` that the current list holds already are left out.
std::string newElements(const std::string& text, const std::string& current) {
    auto held = ListText::elements(current);
    std::vector<std::string> added;
    for (auto& element : ListText::elements(text))
        if (std::find(held.begin(), held.end(), element) == held.end()) {
            held.push_back(element);
            added.push_back(std::move(element));
        }
    return ListText::joined(added);
}

std::string inserted(const TagEditor& editor, const TagItem& tagItem, const std::string& given, Insertion how) {
    if (how == Insertion::replace || !isCombinable(tagItem))
        return given;
    const auto current = editor.currentValue(tagItem.name).value_or(std::string());
    const auto text = isListOfWords(tagItem) && !given.empty() ? newElements(given, current) : given;
    if (text.empty())
        return current;
    if (current.empty())
        return text;
    const auto separator = valueSeparator(tagItem);
    return how == Insertion::prepend ? text + separator + current : current + separator + text;
}

void setResultText(TagEditor& editor, const TagItem& tagItem, const std::string& text) {
    editor.setValue(converter(tagItem)->keptStringValueFromStringValue(text), tagItem.name);
}

void copyTagValue(TagEditor& editor, const TagItem& tagItem, const PresetEdition::CopyTagValueSettings& settings) {
    if (isDateItem(tagItem)) {
        if (const auto* source = item(settings.tagName))
            copyDate(editor, *source, tagItem);
        return;
    }
    const auto copied = settings.formatter == PresetEdition::CopyTagValueSettings::Formatter::pretty
                            ? prettyValue(editor, settings.tagName, tagItem.name)
                            : rawValue(editor, settings.tagName, tagItem.name);
    setResultText(editor, tagItem, inserted(editor, tagItem, copied.value_or(std::string()), insertion(settings)));
}

void useCustomValue(TagEditor& editor, const TagItem& tagItem, const PresetEdition::UseCustomValueSettings& settings) {
    if (isDateItem(tagItem)) {
        if (const auto edition = DateEdition::fromDescription(settings.value))
            editDate(editor, *edition, tagItem);
        return;
    }
    setResultText(editor, tagItem, inserted(editor, tagItem, settings.value, insertion(settings)));
}

void useCustomAction(TagEditor& editor, const TagItem& tagItem,
                     const PresetEdition::UseCustomActionSettings& settings) {
    switch (settings.action) {
    case Action::removeCurrentValue:
        editor.setValue(TagValueClear(), tagItem.name);
        return;
    case Action::restoreOriginalValue:
        editor.setValue(TagValueRestore(), tagItem.name);
        return;
    case Action::lowercaseText:
        lowercaseText(editor, tagItem);
        return;
    case Action::uppercaseText:
        uppercaseText(editor, tagItem);
        return;
    case Action::capitalizeText:
        capitalizeText(editor, tagItem);
        return;
    case Action::trimWhitespacesText:
        trimWhitespacesText(editor, tagItem);
        return;
    case Action::sortInAscendingOrder:
        ascendingSortKeywords(editor, tagItem);
        return;
    case Action::sortInDescendingOrder:
        descendingSortKeywords(editor, tagItem);
        return;
    }
}

void searchAndReplace(TagEditor& editor, const TagItem& tagItem,
                      const PresetEdition::SearchAndReplaceSettings& settings) {
    if (!nonBlank(settings.search))
        return;
    const auto current = editor.currentValue(tagItem.name).value_or(std::string());
    const TextReplacement replacement{settings.ignoreCase, settings.ignoreDiacritic, settings.ignoreWidth,
                                      settings.useRegex};
    const auto replaced = replacement.replacingOccurrences(current, settings.search, settings.value);
    if (!replaced) {
        KitDebugger::shared().log([&] {
            return "Preset search and replace: the expression \"" + settings.search +
                   "\" is invalid or ran out of time";
        });
        return;
    }
    setResultText(editor, tagItem, *replaced);
}

// The entry's removal of its tag's value: the remove action, or the empty text put in place of the value.
bool removesValue(const PresetItem::Entry& entry) {
    const auto& edition = entry.edition().value;
    if (const auto* action = std::get_if<PresetEdition::UseCustomActionSettings>(&edition))
        return action->action == Action::removeCurrentValue;
    const auto* custom = std::get_if<PresetEdition::UseCustomValueSettings>(&edition);
    return custom && custom->value.empty() &&
           custom->insertion == PresetEdition::UseCustomValueSettings::Insertion::replace;
}

} // namespace

void applyPresetEntries(TagEditor& editor, const PresetItem::Entries& entries) {
    const EditionSession session;
    // The same date edition given to a day and to its time moves their moment once.
    std::map<TagName, std::string> dateEditions;
    std::vector<std::string> failures;
    for (const auto& entry : entries) {
        if (!entry || (entries.size() > 1 && removesValue(*entry) && describesOwnPicture(entry->tagName())))
            continue;
        const auto* settings = std::get_if<PresetEdition::UseCustomValueSettings>(&entry->edition().value);
        const auto* tagItem = settings ? item(entry->tagName()) : nullptr;
        const auto* partner = tagItem ? momentPartner(*tagItem) : nullptr;
        if (partner) {
            const auto edited = dateEditions.find(partner->name);
            if (edited != dateEditions.end() && edited->second == settings->value)
                continue;
            dateEditions[tagItem->name] = settings->value;
        }
        // A date left as it is does not keep the later entries from being applied.
        try {
            applyPresetEntry(editor, *entry);
        } catch (const DateEditionError& error) {
            failures.insert(failures.end(), error.reasons().begin(), error.reasons().end());
        }
    }
    if (!failures.empty())
        throw DateEditionError(editor.pathDescription(), std::move(failures));
}

void applyPresetEntry(TagEditor& editor, const PresetItem::Entry& entry) {
    const auto* tagItem = item(entry.tagName());
    if (tagItem == nullptr)
        return;
    std::visit(
        [&](const auto& settings) {
            using Settings = std::decay_t<decltype(settings)>;
            if constexpr (std::is_same_v<Settings, PresetEdition::UseCustomActionSettings>)
                useCustomAction(editor, *tagItem, settings);
            else if constexpr (std::is_same_v<Settings, PresetEdition::CopyTagValueSettings>)
                copyTagValue(editor, *tagItem, settings);
            else if constexpr (std::is_same_v<Settings, PresetEdition::UseCustomValueSettings>)
                useCustomValue(editor, *tagItem, settings);
            else if constexpr (std::is_same_v<Settings, PresetEdition::SearchAndReplaceSettings>)
                searchAndReplace(editor, *tagItem, settings);
        },
        entry.edition().value);
}
