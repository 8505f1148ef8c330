#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/TypedTagValue.hpp"
#include "Corvane/Kit/Sources/ValueModels/TextLocation.hpp"

#include <optional>
#include <string>

// The IPTC location of an editor: five place tags read and written as one address, or one by one.

/// None when all five tags are absent or blank.
std::optional<TextLocation> iptcTextLocation(const TagEditor& editor);
/// The five tags inside one session; a missing part clears its tag.
void setIptcTextLocation(TagEditor& editor, const TypedTagValue<TextLocation>& value);
bool oneOrMoreIptcLocationTagsAreEdited(const TagEditor& editor);
bool hasOneOrMoreIptcLocationValues(const TagEditor& editor);

std::optional<std::string> iptcSubLocation(const TagEditor& editor);
std::optional<std::string> iptcCity(const TagEditor& editor);
std::optional<std::string> iptcProvince_State(const TagEditor& editor);
std::optional<std::string> iptcLocationName(const TagEditor& editor);
std::optional<std::string> iptcLocationCode(const TagEditor& editor);
void setIptcSubLocation(TagEditor& editor, const TypedTagValue<std::string>& value);
void setIptcCity(TagEditor& editor, const TypedTagValue<std::string>& value);
void setIptcProvince_State(TagEditor& editor, const TypedTagValue<std::string>& value);
void setIptcLocationName(TagEditor& editor, const TypedTagValue<std::string>& value);
/// A value is written, unchanged, only when it is a country's alpha-2, alpha-3 or numeric code (any case).
void setIptcLocationCode(TagEditor& editor, const TypedTagValue<std::string>& value);
