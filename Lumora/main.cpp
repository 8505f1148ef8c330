/*
 * Connects the concrete windows, views and menus to the places that use them, then runs the
 * application and returns its status. All registrations come before ApplicationMain, so they are
 * in place when the application starts. A new section, sheet or auxiliary window is registered in
 * the same block.
 */
#include "Lumora/CatalogueSearch/DownloadInfoWindowController.hpp"
#include "Lumora/EditorWindow/EditorFileGridBarController.hpp"
#include "Lumora/EditorWindow/EditorRawViewController.hpp"
#include "Lumora/EditorWindow/EditorTagSidebarController.hpp"
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/FilePreviewer.hpp"
#include "Lumora/FileBrowser/FileThumbnailView.hpp"
#include "Lumora/FileBrowser/QuickLookWindowController.hpp"
#include "Lumora/MapSection/EditorMapViewController.hpp"
#include "Lumora/Photos/OpenPhotosWindowController.hpp"
#include "Lumora/Photos/RCWindowController.hpp"
#include "Lumora/PresetsKeywords/KeywordManagerWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetManagerWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetPopUpMenu.hpp"
#include "Lumora/Shared/AuxiliaryWindows.hpp"
#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Shell/AppController.hpp"
#include "Lumora/Shell/ApplicationLauncher.hpp"
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"

#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    installMainBundleInViews();
    EditorWindowController::installAsMainWindow();
    SectionPopUpMenu::installAsSectionMenuSource();
    PresetPopUpMenu::installAsPresetMenuSource();
    EditorRawViewController::registerSection();
    EditorTagsViewController::registerSection();
    EditorMapViewController::registerSection();
    EditorTagSidebarController::registerSidebar();
    FilePreviewer::raiseAllocationLimit();
    FileThumbnailView::installAsThumbnailSource();
    EditorFileGridBarController::registerAsGridBar();
    QuickLookWindowController::installAsQuickLookWindow();
    RCWindowController::registerWindow();
    DownloadInfoWindowController::registerAsDownloadInfoSheet();
    OpenPhotosWindowController::registerAsOpenPhotosSheet();
    // Only a function is registered: shared() is not called at this point but when the function
    // is, so no manager window is asked for before the application runs.
    AuxiliaryWindows::registerWindow(AuxiliaryWindow::keywordManager,
                                     [] { return KeywordManagerWindowController::shared(); });
    AuxiliaryWindows::registerWindow(AuxiliaryWindow::presetManager,
                                     [] { return PresetManagerWindowController::shared(); });
    // The arguments are copied into strings, the program name at index 0 included; the null
    // pointer after the last argument is left out.
    const int status =
        ApplicationMain(argc, argv, std::make_shared<AppController>(std::vector<std::string>(argv, argv + argc)));
    // The status is kept in a variable so that this runs after ApplicationMain has returned but
    // before main does, and thus ahead of the destruction of static objects.
    FileThumbnailSource::install(nullptr);
    return status;
}
