/*
 * Finds the library's resource bundle once and looks up its texts, filling in arguments where
 * there are some.
 */
#include "Tagwright/Kit/ExifTool/ETUtilities.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

// Only its address matters: it lies inside this library, which lets the bundle lookup tell which
// library to search beside.
const int anchorInThisLibrary = 0;

} // namespace

const platform::ResourceBundle& ETUtilities::bundle() {
    static const platform::ResourceBundle bundle(
        platform::ResourceBundle::resourceFolderOfLibrary(&anchorInThisLibrary, "Tagwright", "TAGWRIGHT_RESOURCES"));
    return bundle;
}

std::string ETUtilities::localize(const std::optional<std::string>& table, const std::string& string,
                                  const std::vector<platform::FormatArgument>& args) {
    if (args.size() > 4) {
        std::fputs("ZuzUdovizi.localize doesn't support more than 4 arguments\n", stderr);
        std::abort();
    }
    const std::string text = bundle().localizedString(string, table);
    // Skipping the formatter keeps a percent sign in a plain text from being read as a
    // placeholder.
    if (args.empty())
        return text;
    return platform::StringFormat::localized(text, args);
}
