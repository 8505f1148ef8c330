#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/DecodingError.hpp"
#include "Platform/FileContents.hpp"

#include <system_error>

namespace {

struct TooDeep {};

} // namespace

nlohmann::json DocumentJSON::parse(const std::string& text) {
    const auto limit = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > maximumDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::json::parse(text, limit);
    } catch (const TooDeep&) {
        throw platform::DecodingError(platform::DecodingError::Kind::dataCorrupted, {},
                                      "The given data nests deeper than " + std::to_string(maximumDepth) + " levels.");
    } catch (const nlohmann::json::exception& error) {
        throw platform::DecodingError(platform::DecodingError::Kind::dataCorrupted, {},
                                      std::string("The given data was not valid JSON. ") + error.what());
    }
}

std::optional<std::string> DocumentJSON::optionalString(const nlohmann::json& document, const std::string& key) {
    if (document.is_object())
        if (const auto found = document.find(key); found != document.end() && found->is_string())
            return found->get<std::string>();
    return std::nullopt;
}

std::string DocumentJSON::readFile(const std::filesystem::path& url) {
    return platform::readFileContentsOrThrow(url, "The file could not be read");
}

std::string DocumentJSON::dump(const nlohmann::ordered_json& document) {
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DocumentJSON::writeFile(const std::filesystem::path& url, const std::string& bytes) {
    platform::writeFileAtomically(url, bytes);
}
