#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfileFile.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/DecodingError.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/JSONDecoding.hpp"

#include <system_error>

using nlohmann::json;
using platform::JSONDecoding;

json PhotosRemoteProfileFile::parse(const std::string& jsonData) {
    try {
        return json::parse(jsonData);
    } catch (const json::exception& error) {
        throw platform::DecodingError(platform::DecodingError::Kind::dataCorrupted, {},
                                      std::string("The given data was not valid JSON. ") + error.what());
    }
}

std::vector<std::shared_ptr<PhotosRemoteProfile>>
PhotosRemoteProfileFile::decodeProfiles(const json& json, const std::vector<std::string>& codingPath) {
    std::vector<std::shared_ptr<PhotosRemoteProfile>> profiles;
    const auto& array = JSONDecoding::array(json, codingPath);
    for (std::size_t index = 0; index < array.size(); ++index)
        profiles.push_back(
            PhotosRemoteProfile::decode(array[index], JSONDecoding::appending(codingPath, std::to_string(index))));
    return profiles;
}

json PhotosRemoteProfileFile::encodeProfiles(const std::vector<std::shared_ptr<PhotosRemoteProfile>>& profiles) {
    auto array = json::array();
    for (const auto& profile : profiles)
        array.push_back(profile->encode());
    return array;
}

PhotosRemoteProfileFile PhotosRemoteProfileFile::from(const std::filesystem::path& jsonURL) {
    const auto bytes = platform::readFileContents(jsonURL);
    if (!bytes)
        throw std::filesystem::filesystem_error("Cannot read the profile document", jsonURL,
                                                std::make_error_code(std::errc::io_error));
    return fromJSONData(*bytes);
}

PhotosRemoteProfileFile PhotosRemoteProfileFile::fromJSONData(const std::string& jsonData) {
    const auto document = parse(jsonData);
    try {
        auto description = JSONDecoding::string(JSONDecoding::member(document, "description", {}), {"description"});
        auto profiles = decodeProfiles(JSONDecoding::member(document, "profiles", {}), {"profiles"});
        return {std::move(description), std::move(profiles)};
    } catch (const platform::DecodingError&) {
        return {std::nullopt, decodeProfiles(document, {})};
    }
}

std::string PhotosRemoteProfileFile::jsonData() const {
    const json document{{"description", description.value_or("")}, {"profiles", encodeProfiles(profiles)}};
    return document.dump(2, ' ', false, json::error_handler_t::replace);
}

void PhotosRemoteProfileFile::exportTo(const std::filesystem::path& url) const {
    platform::writeFileAtomically(url, jsonData());
}
