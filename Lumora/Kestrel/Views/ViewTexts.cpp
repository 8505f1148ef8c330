#include "Lumora/Kestrel/Views/ViewTexts.hpp"

namespace {

ViewTextLocalizer& installedLocalizer() {
    static ViewTextLocalizer localizer;
    return localizer;
}

} // namespace

void setViewTextLocalizer(ViewTextLocalizer localizer) {
    installedLocalizer() = std::move(localizer);
}

std::string viewText(std::string_view key, const std::vector<platform::FormatArgument>& arguments) {
    const auto& localizer = installedLocalizer();
    return localizer ? localizer(key, arguments) : std::string(key);
}
