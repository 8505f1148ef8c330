#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

namespace {

enum class DateGroup { full, day, time, none };

DateGroup group(TagType type) {
    switch (type) {
    case TagType::date:
    case TagType::datetime:
    case TagType::datetimez:
        return DateGroup::full;
    case TagType::partialdate:
    case TagType::digitsdate:
        return DateGroup::day;
    case TagType::partialtime:
    case TagType::digitstime:
        return DateGroup::time;
    default:
        return DateGroup::none;
    }
}

// A date read with its zone offset is written into another tag in local time, as that tag's text is read; written
// in the source's offset, a tag without a zone would be read back shifted.
platform::Date inLocalTime(platform::Date date) {
    date.zoneOffset.reset();
    return date;
}

OptionalValue inLocalTime(OptionalValue value) {
    if (const auto* date = value ? value->get<platform::Date>() : nullptr)
        return NativeValue(inLocalTime(*date));
    return value;
}

void plainConversion(TagEditor& editor, const TagItem& from, const TagItem& to) {
    editor.setValue(converter(to)->stringValueFromNativeValue(inLocalTime(currentSwiftValue(editor, from))), to.name);
}

platform::Date joinedDate(const platform::Date& day, const platform::Date& time) {
    return DateTime(PartialDate(day), PartialTime(time)).date();
}

} // namespace

void copyDate(TagEditor& editor, const TagItem& from, const TagItem& to) {
    const auto fromGroup = group(from.type);
    const auto toGroup = group(to.type);
    if (from.type == to.type || fromGroup == toGroup) {
        plainConversion(editor, from, to);
        return;
    }
    const auto source = TagEditorRules::date(editor, from);
    const auto destination = source ? TagEditorRules::date(editor, to) : std::nullopt;
    if (!destination) {
        plainConversion(editor, from, to);
        return;
    }
    platform::Date written = inLocalTime(*source);
    if (fromGroup == DateGroup::day && toGroup != DateGroup::none)
        written = joinedDate(*source, *destination);
    else if (fromGroup == DateGroup::time && toGroup != DateGroup::none)
        written = joinedDate(*destination, *source);
    editor.setValue(TagEditorRules::dateText(to, written), to.name);
}

void copyDate(TagEditor& editor, const TagName& from, const TagName& to) {
    const auto* fromItem = item(from);
    const auto* toItem = item(to);
    if (fromItem != nullptr && toItem != nullptr)
        copyDate(editor, *fromItem, *toItem);
}

void copyValue(TagEditor& editor, const TagItem& from, const TagItem& to) {
    if (group(from.type) == DateGroup::full && group(to.type) == DateGroup::full)
        copyDate(editor, from, to);
    else
        plainConversion(editor, from, to);
}

void copyValue(TagEditor& editor, const TagName& from, const TagName& to) {
    const auto* fromItem = item(from);
    const auto* toItem = item(to);
    if (fromItem != nullptr && toItem != nullptr)
        copyValue(editor, *fromItem, *toItem);
}

void editDate(TagEditor& editor, const DateEdition& edition, const TagItem& tagItem) {
    if (!isDateTimeOrPartial(tagItem.type))
        return;
    if (std::holds_alternative<DateEdition::Restore>(edition.value())) {
        editor.setValue(TagValueRestore(), tagItem.name);
        return;
    }
    if (std::holds_alternative<DateEdition::Remove>(edition.value())) {
        editor.setValue(TagValueClear(), tagItem.name);
        return;
    }
    const auto current = editor.currentValue(tagItem.name);
    const auto edited = edition.apply(TagEditorRules::dateOf(tagItem, current));
    const auto text = edited ? TagEditorRules::dateText(tagItem, *edited) : std::nullopt;
    editor.setValue(text ? text : current, tagItem.name);
}

void editDate(TagEditor& editor, const DateEdition& edition, const std::vector<TagName>& tagNames) {
    for (const auto& name : tagNames)
        if (const auto* tagItem = item(name))
            editDate(editor, edition, *tagItem);
}

std::optional<platform::Date> fileFileCreateDate(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemFileFileCreateDate());
}

std::optional<platform::Date> fileFileModifyDate(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemFileFileModifyDate());
}
