#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfileFile.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/DecodingError.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/JSONDecoding.hpp"

#include <nlohmann/json.hpp>

#include <system_error>

using nlohmann::json;
using platform::JSONDecoding;

PhotosRemoteProfileFile PhotosRemoteProfileFile::from(const std::filesystem::path& jsonURL) {
    return fromJSONData(platform::readFileContentsOrThrow(jsonURL, "Cannot read the profile document"));
}

PhotosRemoteProfileFile PhotosRemoteProfileFile::fromJSONData(const std::string& jsonData) {
    const auto document = JSONDecoding::parse(jsonData);
    // An object never reads as the bare array: its own fault is the one named, that of its profiles first.
    if (!document.is_object()) {
        auto decoded = PhotosRemoteProfile::decodeEach(document, {});
        return {std::nullopt, std::move(decoded.profiles), std::move(decoded.leftOut)};
    }
    auto decoded = PhotosRemoteProfile::decodeEach(JSONDecoding::member(document, "profiles", {}), {"profiles"});
    auto description = JSONDecoding::string(JSONDecoding::member(document, "description", {}), {"description"});
    return {std::move(description), std::move(decoded.profiles), std::move(decoded.leftOut)};
}

std::string PhotosRemoteProfileFile::jsonData() const {
    const json document{{"description", description.value_or("")},
                        {"profiles", PhotosRemoteProfile::encodeArray(profiles)}};
    return document.dump(2, ' ', false, json::error_handler_t::replace);
}

void PhotosRemoteProfileFile::exportTo(const std::filesystem::path& url) const {
    platform::writeFileAtomically(url, jsonData());
}
