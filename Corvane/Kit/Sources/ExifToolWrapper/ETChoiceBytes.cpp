/*
 * Translates between a choice written as "\xHH" escapes, the text the tool reads for it and the
 * base64 data that writes it. Both directions decode through bytes(), which refuses a text with
 * anything but complete escapes.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETChoiceBytes.hpp"

#include "Platform/Base64.hpp"

#include <algorithm>
#include <charconv>

std::optional<std::string> ETChoiceBytes::bytes(const std::string& escaped) {
    constexpr std::size_t escapeSize = 4;
    if (escaped.empty() || escaped.size() % escapeSize != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t at = 0; at < escaped.size(); at += escapeSize) {
        if (escaped.compare(at, 2, "\\x") != 0)
            return std::nullopt;
        unsigned value = 0;
        const char* first = escaped.data() + at + 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Both characters must be hex digits; with one, parsing stops early and end falls short.
        if (error != std::errc() || end != first + 2)
            return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::optional<std::string> ETChoiceBytes::choiceOfRead(const TagItem& item, const std::string& read) {
    for (const auto& choice : item.choices)
        if (auto decoded = bytes(choice)) {
            // "\x03\x00\x00\x00" shrinks to one byte. If all bytes are NUL, npos + 1 wraps to 0
            // and everything is erased, hence the empty check.
            decoded->erase(decoded->find_last_not_of('\0') + 1);
            if (!decoded->empty() && *decoded == read)
                return choice;
        }
    return std::nullopt;
}

std::optional<std::string> ETChoiceBytes::writtenText(const TagItem& item, const std::string& text) {
    if (std::find(item.choices.begin(), item.choices.end(), text) == item.choices.end())
        return std::nullopt;
    const auto decoded = bytes(text);
    // The NULs stay in here, so the tool receives the full length.
    return decoded ? std::optional<std::string>("base64:" + platform::encodeBase64(*decoded)) : std::nullopt;
}
