#pragma once

#include "Corvane/Kit/Sources/Kit/LocalizerRequest.hpp"

#include <string>
#include <string_view>
#include <vector>

/// The application's localizer. A key of the application's table ("Localizable" of the main bundle; for a program
/// with a bundle of its own, that bundle's table first) gives its text in the user's language (the key itself when
/// the tables lack it); with one to four arguments the text is a format filled in with the user's locale, without
/// arguments it comes back as it is, placeholders included. Five or more arguments are a programming error and end
/// the program. The keys of the frameworks are not looked up here.
std::string localizeApplicationKey(std::string_view key, const std::vector<platform::FormatArgument>& arguments);

/// The text of an application key, formatted with the arguments.
template <class... Arguments> std::string TL(const char* key, Arguments&&... arguments) {
    return localizeApplicationKey(key, {platform::FormatArgument(arguments)...});
}
template <class... Arguments> std::string TL(const std::string& key, Arguments&&... arguments) {
    return localizeApplicationKey(key, {platform::FormatArgument(arguments)...});
}
