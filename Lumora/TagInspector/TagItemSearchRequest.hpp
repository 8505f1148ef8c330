#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

/// What a picker asks its item search engine: the typed text, the items to search (their order is the result's)
/// and an extra condition.
struct TagItemSearchRequest {
    using Element = TagItem;

    /// None or blank: no text condition.
    std::optional<std::string> string;
    std::vector<TagItem> tagItems = TagItem::allCases();
    /// Applied after the text condition; none keeps every item.
    std::function<bool(const TagItem&)> filter;

    explicit TagItemSearchRequest(std::optional<std::string> string_)
        : string(std::move(string_)) {}

    /// The items, in order, whose display name holds the words in order (case, diacritics and width ignored), or
    /// else whose tag name ("EXIF:Make") does, and that the filter accepts. From any thread.
    /// A stop requested ends it early, with what it found so far.
    std::vector<TagItem> perform(const std::stop_token& stop = {}) const;
};
