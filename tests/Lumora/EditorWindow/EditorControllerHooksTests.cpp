/*
 * Checks the order in which a window calls the hooks of a section controller and of the bar inside
 * it, both when the section is opened and when it is left. The section and the bar append a name
 * to one shared list as a recorded hook is entered, and the test compares that list as a whole, so
 * a missing, extra or swapped call fails it. The list has to be emptied just before the switch
 * being checked, or earlier steps would join the sequence.
 */
#include "EditorWorld.hpp"

#include "Lumora/EditorWindow/EditorBarController.hpp"
#include "Lumora/EditorWindow/EditorPlaceholderViewController.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

namespace {

using editortest::EditorWorld;
using Steps = std::vector<std::string>;

// One list serves both recorders, which is what puts section and bar steps into a single order. It
// lives until the process ends, so a test has to clear it itself.
Steps& steps() {
    static Steps recorded;
    return recorded;
}

class RecordingBar : public EditorBarController {
public:
    explicit RecordingBar(EditorViewController& section)
        : EditorBarController(section) {}
    void setupView() override { steps().push_back("bar setupView"); }
    // Of the recorded bar hooks, this one alone still runs the base behaviour; the others replace
    // it with the record.
    void reloadInterfaceState() override {
        steps().push_back("bar reloadInterfaceState");
        EditorBarController::reloadInterfaceState();
    }
    void saveViewState() override { steps().push_back("bar saveViewState"); }
    void startObservations() override { steps().push_back("bar startObservations"); }
    void stopObservations() override { steps().push_back("bar stopObservations"); }

protected:
    QWidget* loadBarView() override { return new QLabel("Bar"); }
};

// A section that records its hooks and holds one bar.
class RecordingSection : public EditorPlaceholderViewController {
public:
    explicit RecordingSection(const std::shared_ptr<EditorWindowController>& window)
        : EditorPlaceholderViewController(window, EditorContentSection::tags) {}
    std::shared_ptr<RecordingBar> bar;

    void setupView() override {
        steps().push_back("setupView");
        // Making, loading and placing the bar inside the section's own hook is why its three steps
        // come right after "setupView" and before the section's first reload.
        bar = EditorBarController::make<RecordingBar>(*this);
        bar->forceLoadIfNeeded();
        view()->layout()->addWidget(bar->view());
    }
    void setupToolbar() override {
        steps().push_back("setupToolbar");
        EditorPlaceholderViewController::setupToolbar();
    }
    void setupTouchBar() override { steps().push_back("setupTouchBar"); }
    void startObservations() override {
        steps().push_back("startObservations");
        EditorPlaceholderViewController::startObservations();
    }
    void stopObservations() override {
        steps().push_back("stopObservations");
        EditorPlaceholderViewController::stopObservations();
    }
    void reloadInterfaceState() override {
        steps().push_back("reloadInterfaceState");
        EditorPlaceholderViewController::reloadInterfaceState();
    }
    void focusFiles() override { steps().push_back("focusFiles"); }
};

TEST(EditorControllerHooks, SectionsAndBarsRunTheirHooksInOrderAndStopAtRelease) {
    EditorSections::registerFactory(EditorContentSection::tags,
                                    [](const std::shared_ptr<EditorWindowController>& window) {
                                        return EditorViewController::make<RecordingSection>(window);
                                    });
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    steps().clear();
    world.window()->switchToTagsSection();
    auto* section = dynamic_cast<RecordingSection*>(world.window()->editorViewController());
    ASSERT_TRUE(section);
    EXPECT_EQ(steps(), (Steps{"setupView", "bar setupView", "bar startObservations", "bar reloadInterfaceState",
                              "reloadInterfaceState", "setupToolbar", "setupTouchBar", "startObservations",
                              "reloadInterfaceState", "focusFiles", "reloadInterfaceState"}));
    EXPECT_EQ(section->bar->editorWindowController(), world.window());
    EXPECT_EQ(section->bar->metadataFileList(), world.window()->metadataFileList());

    // Events still queued from the first switch run before the list is emptied, so their steps
    // cannot land in the second sequence.
    testsupport::pumpEvents();
    steps().clear();
    // A weak pointer does not keep the bar alive, so it can show that leaving the section dropped
    // the last owner.
    const std::weak_ptr<RecordingBar> bar = section->bar;
    world.window()->switchToPreviewSection();
    EXPECT_EQ(steps(), (Steps{"stopObservations", "bar saveViewState", "bar stopObservations"}))
        << "the old section stops, then its bar goes with it";
    EXPECT_TRUE(bar.expired());
}

} // namespace
