/*
 * Converts the keyword document between a file, JSON text and a list of keyword trees. Reading and
 * writing files both go through the JSON text functions, and each tree decodes and encodes itself
 * through KeywordItem.
 */
#include "Corvane/Kit/Sources/KeywordSupport/KeywordFile.hpp"

#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"

#include "Platform/JSONDecoding.hpp"

#include <nlohmann/json.hpp>

using platform::JSONDecoding;

KeywordFile KeywordFile::from(const std::filesystem::path& jsonURL) {
    return fromJSONData(DocumentJSON::readFile(jsonURL));
}

KeywordFile KeywordFile::fromJSONData(const std::string& jsonData) {
    const auto document = DocumentJSON::parse(jsonData);
    const auto& list = JSONDecoding::array(JSONDecoding::member(document, "items", {}), {"items"});
    KeywordFile file{DocumentJSON::optionalString(document, "description"), {}};
    // The path carries the item's index, so an error deep in a tree can be located from the
    // document's root.
    for (std::size_t index = 0; index < list.size(); ++index)
        file.items.push_back(KeywordItem::fromJSON(list[index], {"items", std::to_string(index)}));
    return file;
}

std::string KeywordFile::jsonData() const {
    auto list = nlohmann::ordered_json::array();
    for (const auto& item : items)
        list.push_back(item->toJSON());
    // A missing description does not survive a round trip: it is written as "" and read back as an
    // empty string.
    return DocumentJSON::dump({{"description", description.value_or("")}, {"items", std::move(list)}});
}

void KeywordFile::exportTo(const std::filesystem::path& url) const {
    DocumentJSON::writeFile(url, jsonData());
}
