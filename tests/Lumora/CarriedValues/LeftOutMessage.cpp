/*
 * Recognises the wording of a path's messages and takes from it the names of what was left out of
 * one file. LeftOutMessage::names tries one wording after another, each tied to the file's path,
 * so a message that fits none of them gives none. Notices become fixed phrases, and a warning gets
 * the prefix "warning: ", which LeftOutReason::falsehood takes off again. namesTag then matches
 * such names against a tag of a listing.
 */
#include "LeftOutMessage.hpp"

#include <algorithm>

namespace carriedvalues {

namespace {

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto at = text.find(separator, start);
        // After the last separator at is npos, and npos - start still reaches past the end, so
        // substr takes the rest. An empty text gives one empty part.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + separator.size();
    }
}

// The text between the start and the end when the message is made of them.
std::optional<std::string> between(const std::string& message, const std::string& start, const std::string& end) {
    // The size test keeps the start and the end from overlapping, which would make the length
    // below wrap round.
    if (!message.starts_with(start) || !message.ends_with(end) || message.size() < start.size() + end.size())
        return std::nullopt;
    return message.substr(start.size(), message.size() - start.size() - end.size());
}

} // namespace

std::optional<std::vector<std::string>> LeftOutMessage::names(const std::string& message,
                                                              const std::filesystem::path& file) {
    const auto path = file.string();
    if (auto list = between(message, path + " cannot hold ", ": these values are left out")) {
        // A block sidecar's: "… of the EXIF sidecar S".
        if (const auto of = list->rfind(" of the ");
            of != std::string::npos && list->find(" sidecar ", of) != std::string::npos)
            list->erase(of);
        return split(*list, ", ");
    }
    const std::string leaves = " of " + path + ": the import leaves them in the file as they are";
    if (message.starts_with("The ") && message.ends_with(leaves)) {
        const auto parts = message.find(" does not hold ");
        if (parts == std::string::npos)
            return std::nullopt;
        const auto start = parts + std::string(" does not hold ").size();
        // Split at "; " because one part may hold ", " itself: "the embedded images JpgFromRaw,
        // PreviewImage" stays one name.
        return split(message.substr(start, message.size() - leaves.size() - start), "; ");
    }
    if ((message.starts_with(path + " is not exported: it holds nothing for the ") && message.ends_with(" sidecar")) ||
        (message.starts_with(path + " has no ") && message.ends_with(": nothing is imported")))
        return std::vector<std::string>{"nothing for the sidecar"};
    if (message.ends_with(" holds no tag that can be written into " + path + ": nothing is imported"))
        return std::vector<std::string>{"nothing writable"};
    if (const auto warning = between(message, "Warning: ", " - " + path))
        return std::vector<std::string>{"warning: " + *warning};
    return std::nullopt;
}

bool LeftOutMessage::namesTag(const std::vector<std::string>& names, const std::string& group,
                              const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& named) {
        const auto colon = named.find(':');
        // The group before the colon is not compared, so "EXIF:Make" matches the listing's
        // "IFD0:Make".
        return named == group || (colon != std::string::npos && named.substr(colon + 1) == name);
    });
}

} // namespace carriedvalues
