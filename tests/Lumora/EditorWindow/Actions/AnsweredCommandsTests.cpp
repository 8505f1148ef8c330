/*
 * Gathers the commands that an editor window offers in its main menu, toolbar, touch bar and
 * section bars, and checks in several situations that what shows enabled also has a responder to
 * perform it. `reachableCommands` walks those places and fills one flat list, with `addMenu`
 * recursing through the menus. Whether a command is enabled and whether it is answered are asked
 * separately, so a command that validates but has no performer shows up as a mismatch. The second
 * test runs `addMenu` alone, to time it over a large selection.
 */
#include "ActionsWorld.hpp"
#include "FileFixtures.hpp"

#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorPreviewViewController.hpp"
#include "Lumora/EditorWindow/EditorTagBarController.hpp"
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Shared/MainMenu.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QToolButton>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace {

using actionstest::ActionsWorld;

// Every command a user can reach in the window: its place, its selector, whether it shows enabled, and whether a
// responder performs it.
struct Command {
    std::string place;
    // For a bar key this is the selector sent on to the window; the bar's own selector goes into
    // `place`.
    Selector selector;
    bool enabled;
    bool answered;
};

bool answeredFrom(const Selector& selector, QWidget* from) {
    return ActionRegistry::shared().target(selector, from) != nullptr;
}

// A command's own target is the only one asked: if it does not respond, the search from `from` is
// not tried. Only a null target leads to that search.
bool answeredBy(const Selector& selector, const std::shared_ptr<Responder>& target, QWidget* from) {
    return target ? target->respondsTo(selector) : answeredFrom(selector, from);
}

// Goes depth first. An entry that opens a submenu adds the submenu's items but no command of its
// own, and an entry without a selector is passed over.
void addMenu(std::vector<Command>& commands, const std::string& place, QMenu& menu, QWidget* from) {
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            addMenu(commands, place + " > " + action->text().toStdString(), *submenu, from);
            continue;
        }
        const QVariant selector = action->property(ActionRegistry::selectorProperty);
        if (!selector.isValid())
            continue;
        // The integer in the action's data goes along with the selector; data that holds no number
        // becomes 0.
        ValidatedItem item{selector.toString().toStdString(), action->data().toInt()};
        // The registry is asked afresh instead of reading the action's own enabled flag, so the
        // result does not depend on the menu having been opened.
        const bool enabled = ActionRegistry::shared().validate(item, from);
        commands.push_back({place, item.action, enabled, answeredFrom(item.action, from)});
    }
}

// `from` is the section's view, from which the menu, toolbar and touch bar commands are looked up;
// the bars further down are asked through the window's responder instead.
std::vector<Command> reachableCommands(EditorWindowController& window) {
    std::vector<Command> commands;
    EditorViewController& section = *window.editorViewController();
    QWidget* from = section.view();
    MainMenu menu;
    addMenu(commands, "main menu", menu.root(), from);

    // Toolbar items are read as they stand, so the window's state is reloaded before their hidden
    // and enabled flags are used.
    window.reloadWindowState();
    for (const DynamicToolbarItem* item : window.dynamicToolbar().displayedItems()) {
        if (item->isHidden())
            continue;
        const auto& settings = item->settings();
        // The target is held weakly: one that has gone locks to null, and its command is then
        // looked up like one without a target.
        if (!settings.action.empty())
            commands.push_back({"toolbar", settings.action, item->isEnabled(),
                                answeredBy(settings.action, settings.target.lock(), from)});
        if (settings.menu) {
            ActionRegistry::shared().validateMenu(*settings.menu);
            addMenu(commands, "toolbar menu " + item->identifier(), *settings.menu, from);
        }
    }
    auto& touchBar = section.dynamicTouchBar();
    touchBar.reloadDisplayedItems();
    for (const DynamicTouchBarItem* item : touchBar.displayedItems())
        if (const auto& button = item->button(); button && !button->action.empty())
            commands.push_back({"touch bar", button->action, item->isEnabled(),
                                answeredBy(button->action, button->target.lock(), from)});

    // The bars send their buttons' and keys' commands to the window, each under the test of the bar's own command.
    const auto& windowResponder = window.responder();
    // A null control adds nothing, so a bar may lack a button. The enabled state is the widget's
    // own, not the registry's.
    const auto button = [&](const char* place, QAbstractButton* control, const Selector& selector) {
        if (control)
            commands.push_back({place, selector, control->isEnabled(), windowResponder->respondsTo(selector)});
    };
    // Enabled depends on the bar's own selector: the bar must respond to it and the registry must
    // validate it from the bar's view. Answered depends on the selector sent on, which the
    // window's responder must know. A pair whose second selector the window does not know thus
    // ends as enabled but unanswered.
    const auto forwarded = [&](const char* place, const std::shared_ptr<Responder>& bar, QWidget* view,
                               const Selector& own, const Selector& sent) {
        ValidatedItem item{own};
        const bool enabled = bar->respondsTo(own) && ActionRegistry::shared().validate(item, view);
        commands.push_back({std::string(place) + " " + own, sent, enabled, windowResponder->respondsTo(sent)});
    };
    if (auto* tags = dynamic_cast<EditorTagsViewController*>(&section)) {
        if (EditorTagBarController* bar = tags->tagBarController()) {
            button("tag bar", bar->selectTagsButton(), "showTagSelectPanel:");
            button("tag bar", bar->selectDatesButton(), "selectDateTags:");
            button("tag bar", bar->filterTagsButton(), "showTagFilterPanel:");
            button("tag bar", bar->manageTagsButton(), "showTagManagePanel:");
            QWidget* table = bar->valueTableView();
            for (const auto& [own, sent] : EditorTagBarController::windowActions())
                forwarded("tag bar key", bar->responder(), table, own, sent);
        }
        if (EditorFileBarController* bar = tags->fileBarController()) {
            button("file bar", bar->selectFilesButton(), "showFileSelectPanel:");
            button("file bar", bar->sortFilesButton(), "showFileSortPanel:");
        }
    }
    if (auto* preview = dynamic_cast<EditorPreviewViewController*>(&section)) {
        if (const auto& bar = preview->fileBarController()) {
            button("file bar", bar->selectFilesButton(), "showFileSelectPanel:");
            button("file bar", bar->sortFilesButton(), "showFileSortPanel:");
        }
    }
    return commands;
}

struct Situation {
    const char* name;
    std::size_t files;
    bool folder;
    EditorContentSection section;
};

TEST(WindowActions, EveryEnabledCommandIsAnswered) {
    const std::vector<Situation> situations{
        {"no file", 0, false, EditorContentSection::welcome},
        {"one file, preview", 1, false, EditorContentSection::preview},
        {"one file, tags", 1, false, EditorContentSection::tags},
        {"one file, map", 1, false, EditorContentSection::map},
        {"one file, raw", 1, false, EditorContentSection::raw},
        {"several files, tags", 3, false, EditorContentSection::tags},
        {"a folder, tags", 0, true, EditorContentSection::tags},
        {"a folder, preview", 0, true, EditorContentSection::preview},
    };
    for (const auto& situation : situations) {
        ActionsWorld world;
        std::vector<std::pair<std::string, std::vector<std::string>>> jpegs;
        for (std::size_t index = 0; index < situation.files; ++index)
            jpegs.push_back({"IMG_" + std::to_string(index) + ".jpg", {"-IPTC:Headline=Pier"}});
        if (!jpegs.empty()) {
            ASSERT_TRUE(world.open(jpegs)) << situation.name;
        }
        if (situation.folder) {
            const auto trip = world.folder() / "Trip";
            editortest::makeJpeg(trip / "inside.jpg");
            world.files().appendFiles({editortest::emptyFile(trip)});
        }
        world.files().selectAllFiles();
        ASSERT_TRUE(world.show(situation.section)) << situation.name;
        // With the Headline row selected, commands that act on a row can be tested too. A table
        // without the row is no failure: the commands are then tested with no row chosen.
        if (situation.section == EditorContentSection::tags) {
            const auto row = world.row(TagName("IPTC", "Headline"));
            if (row) {
                ASSERT_TRUE(world.selectRows({*row}));
            }
        }
        // Guards against an empty success: with nothing enabled, the check in the loop would hold
        // for the whole list.
        std::size_t enabled = 0;
        for (const auto& command : reachableCommands(world.window())) {
            enabled += command.enabled ? 1 : 0;
            EXPECT_TRUE(!command.enabled || command.answered) << situation.name << ": " << command.place << " enables "
                                                              << command.selector << ", which nobody performs";
        }
        EXPECT_GT(enabled, 0u) << situation.name;
    }
}

// The validation of every main menu item with 1,000 files selected, in the tags section: it looks at no file when
// 100 or more are selected, so it stays quick.
TEST(WindowActions, TheMenusValidateQuicklyWithAThousandFilesSelected) {
    ActionsWorld world;
    MetadataFileList::Files items;
    for (int index = 0; index < 1000; ++index)
        items.push_back(editortest::emptyFile(world.folder() / ("IMG_" + std::to_string(index) + ".jpg")));
    world.files().appendFiles(items);
    world.files().selectAllFiles();
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    QWidget* from = world.window().editorViewController()->view();
    MainMenu menu;
    // Only the walk is timed, after the section is shown and the menu built. It covers the
    // responder lookup of the items as well as their validation.
    const auto start = std::chrono::steady_clock::now();
    std::vector<Command> commands;
    addMenu(commands, "main menu", menu.root(), from);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
    RecordProperty("mainMenuValidationMicroseconds", static_cast<int>(micros));
    std::cout << "main menu: " << commands.size() << " items validated in " << micros << " us\n";
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
}

} // namespace
