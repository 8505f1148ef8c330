#pragma once

#include "Platform/ResourceBundle.hpp"
#include "Platform/StringFormat.hpp"

#include <optional>
#include <string>
#include <vector>

/// Tagwright's own resources: its bundle (`Tagwright.resources` beside the library, or $TAGWRIGHT_RESOURCES) and
/// the texts of its localisation tables.
class ETUtilities {
public:
    ETUtilities() = delete;

    /// The bundle of the library that holds this code, found once, on first use.
    static const platform::ResourceBundle& bundle();

    /// The text for `string` in `table` (the default table when absent), or `string` itself when missing. With no
    /// arguments the text is returned as it is; with one to four it is a printf-style format filled in with the
    /// user's locale. More than four arguments is a programming error and ends the program.
    static std::string localize(const std::optional<std::string>& table, const std::string& string,
                                const std::vector<platform::FormatArgument>& args = {});
};
