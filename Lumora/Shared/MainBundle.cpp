#include "Lumora/Shared/MainBundle.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/ViewTexts.hpp"
#include "Lumora/Shared/TL.hpp"

namespace {

const int anchorInThisLibrary = 0;

} // namespace

std::filesystem::path mainBundleFolder() {
    static const auto folder =
        platform::ResourceBundle::resourceFolderOfLibrary(&anchorInThisLibrary, "Lumora", "LUMORA_RESOURCES");
    return folder;
}

const platform::ResourceBundle& mainBundle() {
    static const platform::ResourceBundle bundle(mainBundleFolder());
    return bundle;
}

void installMainBundleInViews() {
    setSymbolImageFolder(mainBundleFolder() / "Icons");
    setViewTextLocalizer(localizeApplicationKey);
}
