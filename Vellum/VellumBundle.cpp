/*
 * Finds the viewer's resource folder and makes it the source of the program's information,
 * settings and texts.
 */
#include "Vellum/VellumBundle.hpp"

#include "Lumora/Shared/MainBundle.hpp"

#include "Platform/BundleInfo.hpp"
#include "Platform/ResourceBundle.hpp"
#include "Platform/UserDefaults.hpp"

namespace {

// Only its address counts: it tells which library this code was loaded from.
const int anchorInThisLibrary = 0;

} // namespace

std::filesystem::path vellumBundleFolder() {
    static const auto folder =
        platform::ResourceBundle::resourceFolderOfLibrary(&anchorInThisLibrary, "Vellum", "VELLUM_RESOURCES");
    return folder;
}

void installVellumBundle() {
    const auto folder = vellumBundleFolder();
    platform::BundleInfo::setMain(platform::BundleInfo::read(folder));
    // The identifier comes from the information set just above, so that step must be first;
    // without one, the settings keep their suite.
    if (const auto identifier = platform::BundleInfo::mainBundleIdentifier())
        platform::UserDefaults::setStandardSuiteName(*identifier);
    installProgramBundle(folder);
}
