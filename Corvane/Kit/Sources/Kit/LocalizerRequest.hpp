#pragma once

#include "Corvane/Kit/Sources/Kit/LocalizerString.hpp"
#include "Platform/ResourceBundle.hpp"
#include "Platform/StringFormat.hpp"

#include <optional>
#include <string>
#include <vector>

/// One text lookup: the bundle and table to look in (no table: the default one), the key, the text to use when the
/// table lacks the key (the key itself when empty), a comment for translators, and up to four format arguments.
struct LocalizerRequest {
    const platform::ResourceBundle* bundle = nullptr;
    std::optional<std::string> table;
    std::optional<LocalizerString> key;
    std::string value;
    std::string comment;
    std::optional<std::vector<platform::FormatArgument>> arguments;
};
