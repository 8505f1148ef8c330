/*
 * Parses a tag name with its group by cutting at the last colon, since the group text can hold
 * colons itself: "EXIF:IFD0:Make" splits into "EXIF:IFD0" and "Make".
 */
#include "Corvane/Kit/Sources/TagStorages/GroupedTagName.hpp"

#include "Tagwright/Kit/TagItems/TagText.hpp"

std::optional<GroupedTagName> GroupedTagName::fromRaw(std::string_view text) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    auto place = ValueGroup::fromRaw(text.substr(0, colon));
    if (!place)
        return std::nullopt;
    return GroupedTagName{std::move(*place), TagKey(std::string(TagText::trimmed(text.substr(colon + 1))))};
}
