#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/GateTask.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Vellum/PhotoEditingViewController.hpp"
#include "VellumWorld.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QColorSpace>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <fstream>

namespace {

using testsupport::ModalScript;
using vellumtest::VellumWorld;

std::vector<std::string> fileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The action of the actions menu (or its export submenu) that sends the selector.
QAction* menuAction(QMenu& menu, const std::string& selector) {
    for (QAction* action : menu.actions()) {
        if (action->property(ActionRegistry::selectorProperty).toString().toStdString() == selector)
            return action;
        if (action->menu())
            if (QAction* found = menuAction(*action->menu(), selector))
                return found;
    }
    return nullptr;
}

TEST(VellumExports, EachSidecarIsWrittenIntoTheChosenFolderUnderTheFilesName) {
    VellumWorld world;
    // With a colour profile, which the ICC sidecar holds as it is.
    const auto profile = world.folder().write("sRGB.icc", QColorSpace(QColorSpace::SRgb).iccProfile().toStdString());
    const auto file = vellumtest::makePicture(
        world.folder() / "IMG_1.jpg", {120, 80},
        {"-IPTC:City=Paris", "-EXIF:Artist=Ann", "-XMP:Rating=3", "-ICC_Profile<=" + profile.string()});
    ASSERT_TRUE(world.open(file));
    auto& viewer = world.viewer();
    const auto folder = world.folder() / "Sidecars";
    std::filesystem::create_directories(folder);
    std::vector<std::string> expected;
    for (const auto& [selector, type] : PhotoEditingViewController::sidecarActions()) {
        QAction* action = menuAction(*viewer.actionsMenu(), selector);
        ASSERT_TRUE(action) << selector;
        auto* menu = qobject_cast<QMenu*>(action->parent());
        ASSERT_TRUE(menu);
        emit menu->aboutToShow();
        EXPECT_TRUE(action->isEnabled()) << selector;
        ModalScript::current().openPanel({folder});
        const int answers = ModalScript::current().answered();
        action->trigger();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return ModalScript::current().answered() > answers; })) << selector;
        testsupport::pumpEvents();
        ASSERT_TRUE(testsupport::waitForTasksIdle()) << selector;
        ASSERT_TRUE(world.answered()) << selector;
        expected.push_back("IMG_1." + type);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(fileNames(folder), expected) << selector;
    }
    const auto json = testsupport::readFile(folder / "IMG_1.json");
    EXPECT_NE(json.find("Paris"), std::string::npos);
    EXPECT_EQ(testsupport::readFile(folder / "IMG_1.icc"), testsupport::readFile(profile));
    const auto csv = testsupport::readFile(folder / "IMG_1.csv");
    EXPECT_NE(csv.find("Ann"), std::string::npos);
}

TEST(VellumExports, ACancelledPanelWritesNothingAndWithoutAFileNothingIsAsked) {
    VellumWorld world;
    world.start(world.folder() / "missing.jpg");
    ModalScript::current().alert(Alert::firstButtonResponse);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !world.viewer().isLoading(); }));
    auto& viewer = world.viewer();
    ValidatedItem item{"exportSidecarJSON:", 0, std::nullopt};
    EXPECT_FALSE(viewer.validateUserInterfaceItem(item));
    viewer.exportSidecarFile("json");
    testsupport::pumpEvents();
    EXPECT_EQ(ModalScript::current().remaining(), 0u) << "no panel";

    VellumWorld second;
    ASSERT_TRUE(second.open(vellumtest::makePicture(second.folder() / "IMG_2.jpg", {40, 30})));
    const auto before = fileNames(second.folder().path());
    ModalScript::current().cancelPanel();
    second.viewer().exportSidecarFile("json");
    ASSERT_TRUE(second.answered());
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(fileNames(second.folder().path()), before);
}

TEST(VellumExports, AnExportIntoARegularFileShowsItsErrorsInASheet) {
    VellumWorld world;
    ASSERT_TRUE(world.open(vellumtest::makePicture(world.folder() / "IMG_1.jpg", {40, 30})));
    const auto target = world.folder() / "Target";
    for (const std::string type : {"json", "exif"}) {
        std::filesystem::remove_all(target);
        std::filesystem::create_directories(target);
        // The writing queue is held while the folder chosen becomes a regular file.
        const auto gate = testsupport::GateTask::make("Held", AbstractTask::Priority::writing);
        TaskManager::shared().addTask(gate);
        ModalScript::current().openPanel({target});
        world.viewer().exportSidecarFile(type);
        ASSERT_TRUE(testsupport::pumpUntil([] { return TaskManager::shared().tasks().size() == 2; })) << type;
        std::filesystem::remove_all(target);
        std::ofstream(target) << "a file";
        std::vector<std::string> listed;
        ModalScript::current().alert(Alert::firstButtonResponse, TL("VellumExportErrorsAlertMessageText"),
                                     [&](QWidget& alert) {
                                         for (const auto* list : alert.findChildren<QListWidget*>())
                                             for (int row = 0; row < list->count(); ++row)
                                                 listed.push_back(list->item(row)->text().toStdString());
                                     });
        gate->open();
        ASSERT_TRUE(testsupport::waitForTasksIdle()) << type;
        ASSERT_TRUE(world.answered()) << type;
        testsupport::pumpEvents();
        EXPECT_FALSE(listed.empty()) << type;
        for (const auto& line : listed)
            EXPECT_FALSE(line.empty()) << type;
        EXPECT_EQ(testsupport::readFile(target), "a file") << type;
    }
}

TEST(VellumHelp, TheHelpButtonShowsOneButtonSheetThatChangesNothing) {
    VellumWorld world;
    ASSERT_TRUE(world.open(vellumtest::makePicture(world.folder() / "IMG_1.jpg", {40, 30})));
    int buttons = 0;
    ModalScript::current().alert(
        Alert::firstButtonResponse, TL("HowToEditMetadataInExtensionAlertMessageText"),
        [&](QWidget& alert) { buttons = static_cast<int>(alert.findChildren<QPushButton*>().size()); });
    world.viewer().helpButton()->click();
    ASSERT_TRUE(world.answered());
    EXPECT_EQ(buttons, 1);
    EXPECT_FALSE(world.viewer().shouldShowCancelConfirmation());
}

} // namespace
