/*
 * Exercises how ActionRegistry takes a selector from a starting widget to a handler. A text field
 * gets the first say on editing actions, then the responders attached to the panel and to the
 * window around it, and at last the application responder. The first one that has the selector
 * decides, and its refusal is final. Within a responder the validators are asked in the order they
 * were added until one answers true or false. The registry is shared by the whole process, so a
 * test that sets the application responder has to clear it again.
 */
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace {

using testsupport::pumpUntil;

// A window holding a text field and a panel, with a responder for the window and one for the panel.
struct Window {
    QWidget window;
    // Field and panel become children of the window when the constructor adds them to its layout,
    // so the window deletes them.
    QLineEdit* field = new QLineEdit("Canon EOS R5");
    QWidget* panel = new QWidget;
    std::shared_ptr<Responder> windowResponder = std::make_shared<Responder>();
    std::shared_ptr<Responder> panelResponder = std::make_shared<Responder>();
    std::vector<std::string> performed;

    Window() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(panel);
        ActionRegistry::shared().attach(&window, windowResponder);
        ActionRegistry::shared().attach(panel, panelResponder);
        window.show();
        // A widget has the focus only inside the active window, which the focus checks depend on.
        QApplication::setActiveWindow(&window);
    }

    // The handler keeps a pointer to this Window and a copy of the name, so it must not run once
    // the Window is gone.
    Responder::Handler record(const std::string& name) {
        return [this, name](QObject*) { performed.push_back(name); };
    }
};

TEST(Actions, AFocusedFieldTakesCopyFirst) {
    Window w;
    w.windowResponder->addAction("copy:", w.record("window copy"));
    w.field->setFocus();
    // Focus may arrive only with later events, so the test pumps until the field has it.
    ASSERT_TRUE(pumpUntil([&] { return w.field->hasFocus(); }));
    // The first five characters of the field's text, which is why the clipboard must hold Canon.
    w.field->setSelection(0, 5);

    ValidatedItem copy{"copy:"};
    EXPECT_TRUE(ActionRegistry::shared().validate(copy, w.field));
    EXPECT_TRUE(ActionRegistry::shared().perform("copy:", w.field));
    EXPECT_EQ(QApplication::clipboard()->text(), "Canon");
    EXPECT_TRUE(w.performed.empty());
    ValidatedItem cut{"cut:"};
    // The text is still selected, so read-only is the one reason for cut to be refused.
    w.field->setReadOnly(true);
    EXPECT_FALSE(ActionRegistry::shared().validate(cut, w.field));

    // Without a selection the field still decides: copy is disabled, the window is not asked.
    w.field->deselect();
    EXPECT_FALSE(ActionRegistry::shared().validate(copy, w.field));
    EXPECT_FALSE(ActionRegistry::shared().perform("copy:", w.field));
    EXPECT_TRUE(w.performed.empty());

    // From the panel, the window's own copy answers.
    EXPECT_TRUE(ActionRegistry::shared().perform("copy:", w.panel));
    EXPECT_EQ(w.performed, (std::vector<std::string>{"window copy"}));
}

TEST(Actions, TheFirstResponderWithTheSelectorDecidesAndTheFirstClaimWins) {
    Window w;
    auto application = std::make_shared<Responder>();
    application->addAction("showPreferences:", w.record("preferences"));
    ActionRegistry::shared().setApplicationResponder(application);

    // Panel and window share this selector. The panel's handler brings its own validator; the
    // window's has none, and no validator of the window claims it.
    w.panelResponder->addAction("switchSections:", w.record("panel switch"), [](ValidatedItem&) { return true; });
    w.windowResponder->addAction("switchSections:", w.record("window switch"));
    w.windowResponder->addAction("saveAllEditedFiles:", w.record("save"));
    w.windowResponder->addAction("toggleEditingSidebar:", w.record("sidebar"));
    w.windowResponder->addAction("removeAllFiles:", w.record("remove"));
    std::vector<std::string> asked;
    // An empty optional means no claim, and the next validator is asked. The asked list records
    // how far the search went.
    w.windowResponder->addValidator([&](ValidatedItem& item) -> std::optional<bool> {
        asked.push_back("files");
        if (item.action == "removeAllFiles:")
            return true;
        return std::nullopt;
    });
    w.windowResponder->addValidator([&](ValidatedItem& item) -> std::optional<bool> {
        asked.push_back("saves");
        if (item.action == "saveAllEditedFiles:")
            return false;
        return std::nullopt;
    });
    w.windowResponder->addValidator([&](ValidatedItem& item) -> std::optional<bool> {
        asked.push_back("view");
        // This answer would enable saving but is not reached, because the validator before it has
        // already said false.
        if (item.action == "saveAllEditedFiles:")
            return true;
        if (item.action == "toggleEditingSidebar:") {
            item.checked = true;
            return true;
        }
        return std::nullopt;
    });

    auto& registry = ActionRegistry::shared();
    ValidatedItem save{"saveAllEditedFiles:"};
    EXPECT_FALSE(registry.validate(save, w.panel)) << "the saves validator claims it before the view validator";
    EXPECT_EQ(asked, (std::vector<std::string>{"files", "saves"}));
    // Performing validates as well: the save handler does not run, and its name is missing from
    // the list checked below.
    EXPECT_FALSE(registry.perform("saveAllEditedFiles:", w.panel));

    ValidatedItem unclaimed{"switchSections:"};
    EXPECT_TRUE(registry.validate(unclaimed, w.panel)) << "the panel has the selector and decides";
    EXPECT_TRUE(registry.perform("switchSections:", w.panel));
    // The panel lacks this selector, so the window's responder takes it. The next action is known
    // to neither and ends at the application responder.
    EXPECT_TRUE(registry.perform("removeAllFiles:", w.panel));
    EXPECT_TRUE(registry.perform("showPreferences:", w.panel));
    EXPECT_FALSE(registry.perform("unknownAction:", w.panel));
    EXPECT_EQ(w.performed, (std::vector<std::string>{"panel switch", "remove", "preferences"}));

    // From the window itself, the window's switchSections: has no claim: disabled.
    ValidatedItem windowSwitch{"switchSections:"};
    EXPECT_FALSE(registry.validate(windowSwitch, &w.window));

    // Menus validate on show, check marks included.
    QMenu menu;
    menu.addAction(registry.makeAction("Save All", "saveAllEditedFiles:", &menu));
    menu.addAction(registry.makeAction("Editing Sidebar", "toggleEditingSidebar:", &menu));
    menu.addAction(registry.makeAction("Remove All Files", "removeAllFiles:", &menu));
    menu.addAction(registry.makeAction("Unknown", "unknownAction:", &menu));
    // Unlike validate, validateMenu is given no starting widget, so the focus is put into the
    // panel first.
    w.panel->setFocus();
    registry.validateMenu(menu);
    const auto actions = menu.actions();
    // In menu order: saving is refused by its validator, the sidebar is enabled and checked,
    // removal is enabled, and the last selector is known to no responder.
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[1]->isChecked());
    EXPECT_TRUE(actions[2]->isEnabled());
    EXPECT_FALSE(actions[3]->isEnabled());
    // The responder's handler points into the local Window, so it must not stay in the shared
    // registry after the test.
    ActionRegistry::shared().setApplicationResponder(nullptr);
}

} // namespace
