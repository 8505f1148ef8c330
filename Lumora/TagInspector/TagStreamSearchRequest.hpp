#pragma once

#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

/// What a picker asks its stream search engine: the typed text, the streams to search (their order is the
/// result's) and an extra condition.
struct TagStreamSearchRequest {
    using Element = TagStream;

    /// None or blank: no text condition.
    std::optional<std::string> string;
    std::vector<TagStream> tagStreams = TagStream::allCases();
    /// Applied after the text condition; none keeps every stream.
    std::function<bool(const TagStream&)> filter;

    explicit TagStreamSearchRequest(std::optional<std::string> string_)
        : string(std::move(string_)) {}

    /// The streams, in order, whose name holds the words in order (case, diacritics and width ignored) and that
    /// the filter accepts. From any thread.
    /// A stop requested ends it early, with what it found so far.
    std::vector<TagStream> perform(const std::stop_token& stop = {}) const;
};
