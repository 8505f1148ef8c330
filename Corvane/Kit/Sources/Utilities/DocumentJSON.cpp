/*
 * Gathers the JSON settings and file access of the stores in one place, handing the work to
 * nlohmann and the platform helpers.
 */
#include "Corvane/Kit/Sources/Utilities/DocumentJSON.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/JSONDecoding.hpp"

#include <nlohmann/json.hpp>

#include <system_error>

nlohmann::json DocumentJSON::parse(const std::string& text) {
    return platform::JSONDecoding::parse(text, maximumDepth);
}

// A missing key, a null or a number all give none, without throwing.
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
    // The `false` leaves non-ASCII characters unescaped. With the default error handler, invalid
    // UTF-8 would throw instead of being replaced.
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void DocumentJSON::writeFile(const std::filesystem::path& url, const std::string& bytes) {
    platform::writeFileAtomically(url, bytes);
}
