#pragma once

#include "Corvane/Kit/Sources/Kit/LocalizerRequest.hpp"

/// Corvane's own bundle (`Corvane.resources` beside the library, or $CORVANE_RESOURCES), found once, on first use.
const platform::ResourceBundle& LocalizerDefaultBundle();

/// Resolves a lookup: the text of the key in the user's language, the request's value or the key when the table
/// lacks it; with one to four arguments the text is a printf-style format filled in with the user's locale. A request
/// without a key, or with more than four arguments, is a programming error and ends the program.
std::string TL(const LocalizerRequest& request);

/// The text of a key of Corvane's default table, formatted with up to four arguments.
template <class... Arguments> std::string TL(const LocalizerString& key, Arguments&&... arguments) {
    static_assert(sizeof...(Arguments) <= 4, "TL supports up to 4 arguments");
    LocalizerRequest request{&LocalizerDefaultBundle(), std::nullopt, key, "", "", std::nullopt};
    if constexpr (sizeof...(Arguments) > 0)
        request.arguments = std::vector<platform::FormatArgument>{platform::FormatArgument(arguments)...};
    return TL(request);
}

/// Looks keys up in a named table of Corvane's bundle (country names, tag sections).
class ZuzUdovizi {
public:
    ZuzUdovizi() = delete;

    static const platform::ResourceBundle& bundle();
    /// The key's text in the table (none: the default table), formatted with up to four arguments; more ends the
    /// program.
    static std::string localize(const std::optional<std::string>& table, const std::string& string,
                                const std::vector<platform::FormatArgument>& args = {});
};
