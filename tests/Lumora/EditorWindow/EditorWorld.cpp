/*
 * Sets up and takes down the editor window that the tests work with, and turns its state into
 * plain values they can compare. The waits run the event loop until a condition holds and pass on
 * whether it did, so a test can assert on the result. Section and Quick Look factories are
 * registered globally, outside the window, which is why the destructor resets them after the
 * window has gone.
 */
#include "EditorWorld.hpp"

#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "FileFixtures.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/Scrim/MessageOverlay.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QMainWindow>

namespace editortest {

namespace {

// A null factory undoes a registration. Going through all enum cases spares the tests from noting
// which sections they replaced.
void unregisterAll() {
    for (const auto section : enumAllCases<EditorContentSection>())
        EditorSections::registerFactory(section, nullptr);
    QuickLookWindowHost::setFactory(nullptr);
}

} // namespace

// Factories have to be registered before the world is built, as the window is made here. It is
// shown and sized before the events run, so the first layout uses the final size.
EditorWorld::EditorWorld() {
    window_ = EditorWindowController::make();
    window_->showWindow();
    window_->mainWindow()->resize(1100, 700);
    testsupport::pumpEvents();
}

EditorWorld::~EditorWorld() {
    // The order matters: tasks and table reloads may still use the window, so both end before it
    // is released. A failed wait is recorded and the teardown still goes on.
    EXPECT_TRUE(testsupport::waitForTasksIdle());
    // The table's last reload ends before the window goes.
    EXPECT_TRUE(waitForTable(*window_));
    window_.reset();
    unregisterAll();
    // Runs what the teardown has queued, so that it does not spill into the next test.
    testsupport::pumpEvents();
}

bool EditorWorld::openAndWait(const std::vector<std::filesystem::path>& paths, std::size_t count) {
    window_->openFiles(paths);
    // The three conditions belong together: the files can be listed while the welcome section
    // still shows, or while a task is still working on them.
    return testsupport::pumpUntil([&] {
        return files().files().size() == count && window_->effectiveSection() != EditorContentSection::welcome &&
               TaskManager::shared().tasks().empty();
    });
}

bool EditorWorld::openJpegs(const std::vector<std::string>& names, const std::vector<std::string>& exiftoolArguments) {
    std::vector<std::filesystem::path> paths;
    for (const auto& name : names)
        paths.push_back(makeJpeg(folder_ / name, exiftoolArguments));
    // The count is the total in the list. With one file listed already, opening two more waits for
    // three.
    return openAndWait(paths, files().files().size() + names.size());
}

bool EditorWorld::waitForSection(EditorContentSection section) const {
    return testsupport::pumpUntil([&] { return window_->effectiveSection() == section; });
}

bool EditorWorld::validates(const Selector& action) const {
    ValidatedItem item{action, 0, std::nullopt};
    return window_->validateUserInterfaceItem(item);
}

std::shared_ptr<FakeQuickLook> EditorWorld::provideQuickLook() {
    auto quickLook = std::make_shared<FakeQuickLook>();
    // The factory holds a share of the fake, so it lives until the factory is reset, and all
    // windows made meanwhile get the same one.
    QuickLookWindowHost::setFactory([quickLook](const std::shared_ptr<MetadataFileList>&) { return quickLook; });
    return quickLook;
}

std::string overlayText(EditorWindowController& window) {
    MessageOverlay& overlay = window.messageOverlay();
    return overlay.isShown() ? overlay.message : std::string();
}

bool waitForTable(const EditorWindowController& window) {
    const auto& table = window.tagValueTable();
    return testsupport::pumpUntil([&] {
        // Matching editors alone would not do, as a further reload can be waiting; an empty queue
        // alone would not show that the content belongs to the latest request.
        return table->content()->request.editors == table->latestRequest().editors && !table->hasPendingReloads();
    });
}

std::vector<std::string> toolbarItems(EditorWindowController& window) {
    std::vector<std::string> texts;
    for (const DynamicToolbarItem* item : window.dynamicToolbar().displayedItems()) {
        if (item->isHidden())
            continue;
        switch (item->kind()) {
        case DynamicToolbarItem::Kind::flexibleSpace:
            texts.push_back("|");
            break;
        case DynamicToolbarItem::Kind::customView:
            // The section control has an identifier and gives "[CenteredItemIdentifier]"; a plain
            // tool button without one gives "[QToolButton]".
            texts.push_back("[" +
                            (item->identifier().empty() ? std::string(item->view()->metaObject()->className())
                                                        : item->identifier()) +
                            "]");
            break;
        default:
            texts.push_back(item->label());
        }
    }
    return texts;
}

} // namespace editortest
