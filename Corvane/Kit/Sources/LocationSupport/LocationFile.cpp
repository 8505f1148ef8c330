/*
 * Converts between the JSON text of a location document and its description and places. Reading
 * parses the text once and tries the object form before the bare array; writing produces the
 * object form only. Places are decoded and encoded one by one by LocationItem, in list order.
 */
#include "Corvane/Kit/Sources/LocationSupport/LocationFile.hpp"

#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"

#include "Platform/JSONDecoding.hpp"

#include <nlohmann/json.hpp>

using platform::JSONDecoding;

namespace {

std::vector<LocationItem::Pointer> decodeItems(const nlohmann::json& json) {
    std::vector<LocationItem::Pointer> items;
    // One place that fails to decode throws out of the loop, so a list is read whole or not at
    // all.
    for (const auto& place : JSONDecoding::array(json, {}))
        items.push_back(LocationItem::fromJSON(place));
    return items;
}

} // namespace

LocationFile LocationFile::from(const std::filesystem::path& jsonURL) {
    return fromJSONData(DocumentJSON::readFile(jsonURL));
}

LocationFile LocationFile::fromJSONData(const std::string& jsonData) {
    // Parsing stands outside the try, so malformed JSON is reported at once instead of being tried
    // as an array.
    const auto document = DocumentJSON::parse(jsonData);
    if (document.is_object()) {
        try {
            auto description = JSONDecoding::string(JSONDecoding::member(document, "description", {}), {"description"});
            return {std::move(description), decodeItems(JSONDecoding::member(document, "items", {}))};
        } catch (const std::exception&) {
            // Not the document object: the bare array follows.
        }
    }
    return {std::nullopt, decodeItems(document)};
}

std::string LocationFile::jsonData() const {
    auto list = nlohmann::ordered_json::array();
    for (const auto& item : items)
        list.push_back(item->toJSON());
    // A document without a description therefore reads back with an empty one, not with none.
    return DocumentJSON::dump({{"description", description.value_or("")}, {"items", std::move(list)}});
}

void LocationFile::exportTo(const std::filesystem::path& url) const {
    DocumentJSON::writeFile(url, jsonData());
}
