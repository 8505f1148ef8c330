/*
 * Exercises menu validation and the commands behind it through the shared ActionRegistry, against
 * a controller that a ShellWorld builds and brings up. The tests address commands by selector
 * string, validating or performing them, and then look at the window, request counter or QAction
 * that should have changed. Auxiliary windows come from factories registered before the controller
 * is made, and a command whose window has no factory is expected to be disabled. The marks and
 * enabled states of menu items are read only after a validateMenu call.
 */
#include "ShellWorld.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shared/AuxiliaryWindows.hpp"
#include "Lumora/Shell/Preferences/PreferencesController.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QMenu>

namespace {

using shelltest::FakeWindow;
using shelltest::ShellWorld;

// Matches on the selector property, not the visible title, so translated or reworded titles do not
// matter. It looks at the menu's own actions and not into submenus, and the first match wins. An
// action without the property reads as an empty string and is passed over. The result is null when
// nothing matches, so callers check it before use.
QAction* itemWithSelector(QMenu& menu, const std::string& selector) {
    for (QAction* item : menu.actions())
        if (item->property(ActionRegistry::selectorProperty).toString().toStdString() == selector)
            return item;
    return nullptr;
}

TEST(Menus, TheThreeRulesDecideAndAnyOtherItemIsDisabled) {
    ShellWorld world;
    // This test registers the preset manager but not the keyword manager, which is why the same
    // pair of show and toggle commands is expected enabled for one and disabled for the other.
    AuxiliaryWindows::registerWindow(AuxiliaryWindow::presetManager,
                                     [] { return std::make_shared<FakeWindow>("Preset manager"); });
    auto controller = world.makeController();
    ASSERT_TRUE(world.willFinish(*controller));
    const std::vector<std::pair<std::string, bool>> cases{{"openFilesInFinder:", true},
                                                          {"openFilesInPhotos:", true},
                                                          {"openPreferences:", true},
                                                          {"showMetadataEditor:", true},
                                                          {"toggleMetadataEditor:", true},
                                                          {"showPresetManager:", true},
                                                          {"togglePresetManager:", true},
                                                          {"showKeywordManager:", false},
                                                          {"toggleKeywordManager:", false},
                                                          {"togglePhotosRemoteControl:", false},
                                                          {"saveAllEditedFiles:", false},
                                                          {"terminate:", true},
                                                          {"orderFrontStandardAboutPanel:", true},
                                                          {"showHelp:", true}};
    // EXPECT lets the remaining cases run after a mismatch, and the streamed selector tells which
    // one failed.
    for (const auto& [selector, enabled] : cases) {
        ValidatedItem item{selector, 0, std::nullopt};
        EXPECT_EQ(ActionRegistry::shared().validate(item), enabled) << selector;
    }
    // The answer is dropped here because the side effect on the host is what counts.
    ValidatedItem open{"openFilesInFinder:", 0, std::nullopt};
    ActionRegistry::shared().validate(open);
    EXPECT_TRUE(controller->mainWindowHostIfMade()) << "validating the open commands makes the main window";
}

TEST(Menus, WindowMenuCheckMarksFollowVisibility) {
    ShellWorld world;
    AuxiliaryWindows::registerWindow(AuxiliaryWindow::keywordManager,
                                     [] { return std::make_shared<FakeWindow>("Keyword manager"); });
    auto controller = world.makeController();
    ASSERT_TRUE(world.launch(*controller));
    QMenu& windows = *controller->mainMenu()->windowMenu;
    QAction* keywords = itemWithSelector(windows, "toggleKeywordManager:");
    QAction* editor = itemWithSelector(windows, "toggleMetadataEditor:");
    QAction* remote = itemWithSelector(windows, "togglePhotosRemoteControl:");
    // The three pointers are dereferenced from here on, so a missing item has to end the test.
    ASSERT_TRUE(keywords && editor && remote);

    ActionRegistry::shared().validateMenu(windows);
    EXPECT_TRUE(keywords->isEnabled());
    EXPECT_FALSE(keywords->isChecked()) << "a hidden manager shows no check mark";
    // The editor is on straight after launch, while the keyword manager stays hidden until its
    // first toggle.
    EXPECT_TRUE(editor->isChecked());
    EXPECT_FALSE(remote->isEnabled()) << "nobody registered the remote control";

    // QAction::trigger does nothing on a disabled action, so this toggle relies on the validation
    // above having enabled the item.
    keywords->trigger();
    const auto manager = controller->auxiliaryWindow(AuxiliaryWindow::keywordManager);
    ASSERT_TRUE(manager && manager->window());
    EXPECT_TRUE(manager->window()->isVisible());
    ActionRegistry::shared().validateMenu(windows);
    EXPECT_TRUE(keywords->isChecked());
    EXPECT_EQ(controller->auxiliaryWindow(AuxiliaryWindow::keywordManager), manager) << "made once and kept";
    // popup returns at once, where exec would block until the menu closed, so the picture can be
    // taken while the menu is open.
    windows.popup(QPoint(200, 200));
    testsupport::Screenshot::write(windows, "Shell-WindowMenu");
    windows.close();

    keywords->trigger();
    ActionRegistry::shared().validateMenu(windows);
    EXPECT_FALSE(manager->window()->isVisible());
    EXPECT_FALSE(keywords->isChecked());
    editor->trigger();
    ActionRegistry::shared().validateMenu(windows);
    EXPECT_FALSE(editor->isChecked());
    // The toggle above took the check mark off, so the show command starts from a hidden editor.
    EXPECT_TRUE(ActionRegistry::shared().perform("showMetadataEditor:"));
    EXPECT_TRUE(world.mainWindow().window()->isVisible());
}

TEST(Menus, OpenCommandsShowTheMainWindowAndAskIt) {
    ShellWorld world;
    auto controller = world.makeController();
    ASSERT_TRUE(world.launch(*controller));
    // Launching leaves the window visible, so it is hidden first; otherwise the check after the
    // command would prove nothing.
    world.mainWindow().window()->hide();
    EXPECT_TRUE(ActionRegistry::shared().perform("openFilesInFinder:"));
    EXPECT_TRUE(world.mainWindow().window()->isVisible());
    EXPECT_TRUE(ActionRegistry::shared().perform("openFilesInPhotos:"));
    // One request on each counter shows that neither command sets off the other's.
    EXPECT_EQ(world.mainWindow().finderRequests, 1);
    EXPECT_EQ(world.mainWindow().photosRequests, 1);
}

TEST(Menus, ThePreferencesCommandShowsTheSharedPreferencesWindow) {
    ShellWorld world;
    auto controller = world.makeController();
    ASSERT_TRUE(world.launch(*controller));
    EXPECT_TRUE(ActionRegistry::shared().perform("openPreferences:"));
    QWidget* window = PreferencesController::shared().window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    // Performed again while the window is still open; comparing the pointers shows that no second
    // window was made.
    EXPECT_TRUE(ActionRegistry::shared().perform("openPreferences:"));
    EXPECT_EQ(PreferencesController::shared().window(), window) << "the same window again";
    // The shared controller outlives this test, so the window is closed to keep it off the screen
    // for later ones.
    window->close();
}

} // namespace
