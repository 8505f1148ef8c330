/*
 * Builds the plain strings of a content value, one for searching and one for display, according to
 * which kind of item it holds.
 */
#include "Lumora/TagInspector/ContentValue.hpp"

std::string ContentValue::searchDescription() const {
    // Title "Gain" with the words "a" and "b" gives "Gain a b"; an empty text item leaves the
    // trailing space.
    std::string description = title + " ";
    if (const auto* text = item.asText()) {
        description += text->text;
    } else if (const auto* action = item.asAction()) {
        description += action->body;
    } else if (const auto* words = item.asWords()) {
        for (std::size_t index = 0; index < words->words.size(); ++index)
            description += (index ? " " : "") + words->words[index];
    }
    return description;
}

std::optional<std::string> ContentValue::shownText() const {
    const auto* text = item.asText();
    if (!text)
        return std::nullopt;
    return mode.contains(Mode::placeholder()) ? "- " + text->text + " -" : text->text;
}
