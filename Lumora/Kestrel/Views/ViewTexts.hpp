#pragma once

#include "Platform/StringFormat.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The words the platform views show of their own (an alert's lone button, the save panel's question before it
/// replaces a file), looked up through the localizer the program hands them once, at start; until then each key
/// stands for itself, as a key the localizer lacks does.
using ViewTextLocalizer =
    std::function<std::string(std::string_view key, const std::vector<platform::FormatArgument>& arguments)>;
void setViewTextLocalizer(ViewTextLocalizer localizer);

/// The text of one of the views' own keys, formatted with the arguments.
std::string viewText(std::string_view key, const std::vector<platform::FormatArgument>& arguments = {});
