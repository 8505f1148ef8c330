#pragma once

#include <string>
#include <string_view>

/// The text as one AppleScript string literal: between double quotes, with every backslash and double quote
/// preceded by a backslash; nothing else changes.
std::string appleScriptStringLiteral(std::string_view text);
