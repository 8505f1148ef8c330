#include "Lumora/Shared/TL.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Lumora/Shared/MainBundle.hpp"

#include <cstdio>
#include <cstdlib>

std::string localizeApplicationKey(std::string_view key, const std::vector<platform::FormatArgument>& arguments) {
    if (arguments.size() > 4) {
        std::fputs("TextLocalizer requires less than 4 arguments.\n", stderr);
        std::abort();
    }
    LocalizerRequest request{&mainBundle(), std::nullopt, LocalizerString(std::string(key)), "", "", arguments};
    return TL(request);
}
