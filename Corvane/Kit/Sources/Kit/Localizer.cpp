/*
 * Turns keys into interface text in two steps: a lookup in a resource bundle, then formatting. TL
 * and ZuzUdovizi::localize both end in formatted(), which enforces the argument limit. They differ
 * in the fallback: TL can put the request's value in place of a missing text, while localize takes
 * the bundle's answer as it is.
 */
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

// Its address matters, not its value: it has to lie in this library for the resource folder to be
// found from it.
const int anchorInThisLibrary = 0;

[[noreturn]] void fatal(const char* message) {
    std::fputs(message, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

std::string formatted(const std::string& text, const std::vector<platform::FormatArgument>& arguments,
                      const char* tooMany) {
    if (arguments.size() > 4)
        fatal(tooMany);
    // Without arguments the text skips the formatter, so a percent sign in it stays as written.
    return arguments.empty() ? text : platform::StringFormat::localized(text, arguments);
}

} // namespace

const platform::ResourceBundle& LocalizerDefaultBundle() {
    // Never destroyed: workers may still look texts up while the program exits.
    static const auto& bundle = *new platform::ResourceBundle(
        platform::ResourceBundle::resourceFolderOfLibrary(&anchorInThisLibrary, "Corvane", "CORVANE_RESOURCES"));
    return bundle;
}

std::string TL(const LocalizerRequest& request) {
    if (!request.key)
        fatal("No localized string has been set.");
    const auto& bundle = request.bundle ? *request.bundle : LocalizerDefaultBundle();
    const std::string& key = request.key->rawValue;
    std::string text = bundle.localizedString(key, request.table);
    // Getting the key back counts as missing, so a translation identical to its key is replaced
    // too: key "Save", text "Save" and value "Store" give "Store".
    if (text == key && !request.value.empty())
        text = request.value;
    return formatted(text, request.arguments.value_or(std::vector<platform::FormatArgument>{}),
                     "TL doesn't support more than 4 arguments");
}

const platform::ResourceBundle& ZuzUdovizi::bundle() {
    return LocalizerDefaultBundle();
}

std::string ZuzUdovizi::localize(const std::optional<std::string>& table, const std::string& string,
                                 const std::vector<platform::FormatArgument>& args) {
    return formatted(bundle().localizedString(string, table), args,
                     "ZuzUdovizi.localize doesn't support more than 4 arguments");
}
