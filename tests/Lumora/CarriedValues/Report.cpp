/*
 * Keeps each finding as a finished text line in the order it arrives and sorts only when the text
 * is asked for, so the printed report does not depend on the order in which the paths ran.
 */
#include "Report.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace carriedvalues {

void Report::addDifference(const std::string& file, const std::string& path, const std::string& tag,
                           const std::string& change) {
    lines_.push_back(file + " / " + path + " / " + tag + ": " + change);
}

void Report::addMessage(const std::string& file, const std::string& path, const std::string& message) {
    lines_.push_back(file + " / " + path + " says: " + message);
}

std::string Report::quoted(const std::optional<std::string>& value) {
    // Bytes that are not valid UTF-8 come out as replacement characters; the default handler would
    // throw on them.
    return value ? nlohmann::json(*value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "none";
}

std::string Report::text() const {
    auto sorted = lines_;
    std::sort(sorted.begin(), sorted.end());
    std::string text = std::to_string(sorted.size()) + " differences:\n";
    for (const auto& line : sorted)
        text += line + "\n";
    return text;
}

} // namespace carriedvalues
