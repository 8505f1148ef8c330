/*
 * Orders files by the value of one tag and converts that rule to and from JSON. To sort a whole
 * list, sortValues() is called once to find the tag's converter and read one value per file, and
 * precedes() then compares those values. sort() instead compares two files directly and reads the
 * values it needs on each call.
 */
#include "Lumora/FileBrowser/MetadataFileListSort.hpp"

#include "Corvane/Kit/Sources/Converters/ObjectValueOrder.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Lumora/FileBrowser/CaseCodedEnum.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <nlohmann/json.hpp>

using platform::JSONDecoding;
using SortOrder = MetadataFileListSort::SortOrder;

namespace {

/// The converter of the sort's tag, none when the tag is not in the catalogue.
std::shared_ptr<const ValueConverter> converterOf(const TagName& tagName) {
    const TagItem* catalogueItem = item(tagName);
    return catalogueItem ? converter(*catalogueItem) : nullptr;
}

std::optional<NativeValue> sortValue(const MetadataFile& file, const TagName& tagName,
                                     const ValueConverter& converter) {
    // The text is converted first, so that comparisons work on typed values and not on the tag's
    // text; an empty result means that the file has no sort value.
    return converter.objectValueFromStringValue(file.editor()->currentValue(tagName));
}

} // namespace

const std::vector<RawCase<SortOrder>>& RawEnumCases<SortOrder>::cases() {
    static const std::vector<RawCase<SortOrder>> cases{
        {SortOrder::ascending, "ascending", "EditionFileSortAscendingTitle"},
        {SortOrder::descending, "descending", "EditionFileSortDescendingTitle"},
    };
    return cases;
}

MetadataFileListSort::MetadataFileListSort()
    : tagName(TagItems::itemFileFileName().name) {}

MetadataFileListSort::MetadataFileListSort(TagName tagName_, SortOrder order_)
    : tagName(std::move(tagName_))
    , order(order_) {}

bool MetadataFileListSort::sort(const MetadataFile& first, const MetadataFile& second) const {
    const auto converter = converterOf(tagName);
    if (!converter)
        return false;
    const auto a = sortValue(first, tagName, *converter);
    if (!a)
        return true;
    const auto b = sortValue(second, tagName, *converter);
    if (!b)
        return false;
    const bool lessOrEqual = compareObjectValues(*a, *b) <= 0;
    return order == SortOrder::ascending ? lessOrEqual : !lessOrEqual;
}

std::vector<std::optional<NativeValue>>
MetadataFileListSort::sortValues(const std::vector<std::shared_ptr<MetadataFile>>& files) const {
    // One slot per file, in the same order, so callers can use file indexes. Without a converter
    // the slots stay empty, precedes() finds them tied and a stable sort leaves the list as it
    // was.
    std::vector<std::optional<NativeValue>> values(files.size());
    if (const auto converter = converterOf(tagName))
        for (std::size_t index = 0; index < files.size(); ++index)
            values[index] = sortValue(*files[index], tagName, *converter);
    return values;
}

bool MetadataFileListSort::precedes(const std::optional<NativeValue>& first,
                                    const std::optional<NativeValue>& second) const {
    // A missing value comes first in both orders, and two missing ones tie. For none, 3 and 5,
    // ascending gives none, 3, 5 and descending gives none, 5, 3.
    if (!first || !second)
        return !first && second;
    // Strict in both directions, so equal values give false, as std::stable_sort requires of its
    // comparator.
    const auto comparison = compareObjectValues(*first, *second);
    return order == SortOrder::ascending ? comparison < 0 : comparison > 0;
}

nlohmann::ordered_json MetadataFileListSort::toJSON() const {
    nlohmann::ordered_json json;
    json["tagName"] = tagName;
    json["order"] = encodeCase(order);
    return json;
}

MetadataFileListSort MetadataFileListSort::fromJSON(const nlohmann::json& json) {
    const JSONDecoding::Path root;
    JSONDecoding::object(json, root);
    MetadataFileListSort sort;
    // A missing or wrongly typed member is rejected by the JSONDecoding helpers, while a string
    // that cannot be parsed as a tag name raises the coding error below.
    auto tagName = TagNameFromRaw(JSONDecoding::string(JSONDecoding::member(json, "tagName", root), {"tagName"}));
    if (!tagName)
        throw TagName::CodingError::notParsableRawValue();
    sort.tagName = std::move(*tagName);
    sort.order = decodeCase<SortOrder>(JSONDecoding::member(json, "order", root), {"order"});
    return sort;
}
