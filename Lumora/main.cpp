#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Lumora/FileBrowser/EditorFileGridBarController.hpp"
#include "Lumora/FileBrowser/FilePreviewer.hpp"
#include "Lumora/FileBrowser/FileThumbnailView.hpp"
#include "Lumora/Shell/AppController.hpp"
#include "Lumora/Shell/ApplicationLauncher.hpp"
#include "Lumora/Shell/QuickLookWindowController.hpp"
#include "Lumora/TagInspector/EditorRawViewController.hpp"
#include "Lumora/TagInspector/EditorTagSidebarController.hpp"
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"

#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    SectionPopUpMenu::installAsSectionMenuSource();
    EditorRawViewController::registerSection();
    EditorTagsViewController::registerSection();
    EditorTagSidebarController::registerSidebar();
    FilePreviewer::raiseAllocationLimit();
    FileThumbnailView::installAsThumbnailSource();
    EditorFileGridBarController::registerAsGridBar();
    QuickLookWindowController::installAsQuickLookWindow();
    const int status =
        ApplicationMain(argc, argv, std::make_shared<AppController>(std::vector<std::string>(argv, argv + argc)));
    FileThumbnailSource::install(nullptr);
    return status;
}
