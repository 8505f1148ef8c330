#include "Corvane/Kit/Sources/TagEditor/TagEditor+IPTC.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/Country.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"

namespace {

const std::array<const TagItem*, 5>& iptcPlaceItems() {
    static const std::array<const TagItem*, 5> items{
        &TagItems::itemIPTCSub_location(), &TagItems::itemIPTCCity(), &TagItems::itemIPTCProvince_State(),
        &TagItems::itemIPTCCountry_PrimaryLocationName(), &TagItems::itemIPTCCountry_PrimaryLocationCode()};
    return items;
}

} // namespace

std::optional<TextLocation> iptcTextLocation(const TagEditor& editor) {
    return TagEditorRules::textLocation(editor, iptcPlaceItems());
}

void setIptcTextLocation(TagEditor& editor, const TypedTagValue<TextLocation>& value) {
    TagEditorRules::setTextLocation(editor, value, iptcPlaceItems());
}

bool oneOrMoreIptcLocationTagsAreEdited(const TagEditor& editor) {
    return oneOrMoreTagsAreEdited(editor, TagNameIptcLocationTagNames());
}

bool hasOneOrMoreIptcLocationValues(const TagEditor& editor) {
    return hasOneOrMoreValues(editor, TagNameIptcLocationTagNames());
}

std::optional<std::string> iptcSubLocation(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemIPTCSub_location().name);
}

std::optional<std::string> iptcCity(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemIPTCCity().name);
}

std::optional<std::string> iptcProvince_State(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemIPTCProvince_State().name);
}

std::optional<std::string> iptcLocationName(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemIPTCCountry_PrimaryLocationName().name);
}

std::optional<std::string> iptcLocationCode(const TagEditor& editor) {
    return editor.currentValue(TagItems::itemIPTCCountry_PrimaryLocationCode().name);
}

void setIptcSubLocation(TagEditor& editor, const TypedTagValue<std::string>& value) {
    TagEditorRules::setText(editor, value, TagItems::itemIPTCSub_location());
}

void setIptcCity(TagEditor& editor, const TypedTagValue<std::string>& value) {
    TagEditorRules::setText(editor, value, TagItems::itemIPTCCity());
}

void setIptcProvince_State(TagEditor& editor, const TypedTagValue<std::string>& value) {
    TagEditorRules::setText(editor, value, TagItems::itemIPTCProvince_State());
}

void setIptcLocationName(TagEditor& editor, const TypedTagValue<std::string>& value) {
    TagEditorRules::setText(editor, value, TagItems::itemIPTCCountry_PrimaryLocationName());
}

void setIptcLocationCode(TagEditor& editor, const TypedTagValue<std::string>& value) {
    if (const auto* code = value.valueIfPresent(); code && !Country::from(*code))
        return;
    TagEditorRules::setText(editor, value, TagItems::itemIPTCCountry_PrimaryLocationCode());
}
