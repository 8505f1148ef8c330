/*
 * Turns an application key and its arguments into a localizer request on the program's bundle,
 * with the main bundle's text as fallback.
 */
#include "Lumora/Shared/TL.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Lumora/Shared/MainBundle.hpp"

#include <cstdio>
#include <cstdlib>

std::string localizeApplicationKey(std::string_view key, const std::vector<platform::FormatArgument>& arguments) {
    // The TL templates take any number of arguments, so the limit is enforced here, at run time.
    if (arguments.size() > 4) {
        std::fputs("TextLocalizer requires less than 4 arguments.\n", stderr);
        std::abort();
    }
    const platform::ResourceBundle& bundle = programBundle();
    // A key the program's own tables lack falls back to the application's text.
    std::string fallback = &bundle == &mainBundle() ? std::string() : mainBundle().localizedString(std::string(key));
    LocalizerRequest request{&bundle, std::nullopt, LocalizerString(std::string(key)), std::move(fallback), "",
                             arguments};
    return TL(request);
}
