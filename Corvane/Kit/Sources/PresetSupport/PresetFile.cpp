#include "Corvane/Kit/Sources/PresetSupport/PresetFile.hpp"

#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"

#include "Platform/JSONDecoding.hpp"

#include <nlohmann/json.hpp>

using platform::JSONDecoding;

namespace {

template <class Decode> auto decodeArray(const nlohmann::json& json, Decode decode) {
    const auto& list = JSONDecoding::array(json, {});
    std::vector<decltype(decode(json, JSONDecoding::Path{}))> items;
    for (std::size_t index = 0; index < list.size(); ++index)
        items.push_back(decode(list[index], {std::to_string(index)}));
    return items;
}

} // namespace

PresetFile PresetFile::from(const std::filesystem::path& jsonURL) {
    return fromJSONData(DocumentJSON::readFile(jsonURL));
}

PresetFile PresetFile::fromJSONData(const std::string& jsonData) {
    const auto document = DocumentJSON::parse(jsonData);
    const auto description = DocumentJSON::optionalString(document, "description");
    const auto decodeGroup = [](const nlohmann::json& json, const JSONDecoding::Path& path) {
        return PresetGroup::fromJSON(json, path);
    };
    if (document.is_object()) {
        try {
            const auto found = document.find("groups");
            if (found != document.end() && found->is_array())
                return {description, decodeArray(*found, decodeGroup)};
        } catch (const std::exception&) {
            // Not the document object: the bare forms follow.
        }
    }
    try {
        return {description, decodeArray(document, decodeGroup)};
    } catch (const std::exception&) {
        // Not an array of groups: an array of presets is the last form.
    }
    auto presets = decodeArray(document, [](const nlohmann::json& json, const JSONDecoding::Path& path) {
        return PresetItem::fromJSON(json, path);
    });
    return {description, {std::make_shared<PresetGroup>("", "", std::move(presets))}};
}

std::string PresetFile::jsonData() const {
    auto list = nlohmann::ordered_json::array();
    for (const auto& group : groups)
        list.push_back(group->toJSON());
    return DocumentJSON::dump({{"description", description.value_or("")}, {"groups", std::move(list)}});
}

void PresetFile::exportTo(const std::filesystem::path& url) const {
    DocumentJSON::writeFile(url, jsonData());
}
