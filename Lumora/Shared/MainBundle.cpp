/*
 * Keeps two bundles, the application's, opened on first use, and an optional program bundle
 * preferred over it, and hands the first to the views.
 */
#include "Lumora/Shared/MainBundle.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/ViewTexts.hpp"
#include "Lumora/Shared/TL.hpp"

#include <memory>

namespace {

// Only its address is used, as a point inside this library for resourceFolderOfLibrary to start
// from.
const int anchorInThisLibrary = 0;

std::unique_ptr<const platform::ResourceBundle>& installedProgramBundle() {
    static std::unique_ptr<const platform::ResourceBundle> bundle;
    return bundle;
}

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

void installProgramBundle(const std::filesystem::path& resourceFolder) {
    // A second call destroys the bundle installed before, so a reference programBundle() gave out
    // earlier would dangle.
    installedProgramBundle() = std::make_unique<const platform::ResourceBundle>(resourceFolder);
}

const platform::ResourceBundle& programBundle() {
    const auto& installed = installedProgramBundle();
    return installed ? *installed : mainBundle();
}

void installMainBundleInViews() {
    setSymbolImageFolder(mainBundleFolder() / "Icons");
    setViewTextLocalizer(localizeApplicationKey);
}
