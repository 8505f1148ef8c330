/*
 * Checks the menu that lists presets: which items it builds, when it rebuilds them, and where a
 * chosen preset is sent. Each test fills the shared PresetManager, makes a menu and compares its
 * items as text, with the tag that links a preset item to its place in presetItems(). The grouping
 * setting decides between a flat list and one submenu per group. Items made by a rebuild last
 * until the next one, so the tests fetch them again after each reload, while the fixed items
 * belong to the test.
 */
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/PresetsKeywords/PresetPopUpMenu.hpp"
#include "Lumora/Shared/MainMenu.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <map>

namespace {

using Strings = std::vector<std::string>;
using Groups = std::vector<std::pair<std::string, Strings>>;

// The raw key lets a test store text that stands for no grouping choice, such as "sideways", or
// remove the setting altogether.
const std::string groupingKey = "GeneralUserChoicePresetGroups";

/// Each item: its title, with " #tag" when it has one, "---" for a separator, a group item followed by its submenu's
/// items in brackets.
Strings itemsOf(const QMenu& menu) {
    Strings items;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            items.push_back("---");
            continue;
        }
        std::string text = item->text().toStdString();
        // Fixed items carry no data and show their title alone, so a tag in the text marks an item
        // the menu made itself.
        if (item->data().isValid())
            text += " #" + std::to_string(item->data().toInt());
        if (const QMenu* submenu = item->menu()) {
            text += " [";
            // A group with two presets comes out as "Travel #-1 [Trip #0, Beach #1]", and one
            // without presets as "Empty #-1 []".
            const Strings inner = itemsOf(*submenu);
            for (std::size_t index = 0; index < inner.size(); ++index)
                text += (index ? ", " : "") + inner[index];
            text += "]";
        }
        items.push_back(text);
    }
    return items;
}

/// The preset items of the menu and of its submenus, in menu order.
std::vector<QAction*> presetActions(const QMenu& menu) {
    std::vector<QAction*> found;
    for (QAction* item : menu.actions()) {
        // An item with a submenu is never reported itself; its presets take its place. The result
        // thus runs through the groups in order, as the tags do, and index 2 is the first preset
        // of the second group when the first holds two.
        if (const QMenu* submenu = item->menu()) {
            const auto inner = presetActions(*submenu);
            found.insert(found.end(), inner.begin(), inner.end());
        } else if (PresetPopUpMenu::presetMenu(item)) {
            found.push_back(item);
        }
    }
    return found;
}

/// Stores groups of presets in the shared preset manager; a name used in two groups is one preset in both.
std::map<std::string, std::shared_ptr<PresetItem>> storeGroups(const Groups& groups) {
    std::map<std::string, std::shared_ptr<PresetItem>> presets;
    PresetManager::Groups made;
    for (const auto& [name, names] : groups) {
        PresetGroup::Presets members;
        for (const auto& presetName : names) {
            // The reference points into the map, so filling a null pointer here also records the
            // preset. When "Trip" comes up again in another group, the pointer is already set and
            // the same object joins both groups.
            auto& preset = presets[presetName];
            if (!preset)
                preset = std::make_shared<PresetItem>(presetName, "", PresetItem::Entries{});
            members.push_back(preset);
        }
        made.push_back(std::make_shared<PresetGroup>(name, "", members));
    }
    PresetManager::shared().setGroups(made);
    // The keys stay the names given at first, so a test still finds a preset under "Trip" after
    // renaming it.
    return presets;
}

PresetItem::EntryPointer entry(const char* tag) {
    return std::make_shared<const PresetItem::Entry>(TagName("XMP", tag), PresetEdition::keepCurrentValue());
}

/// Every test starts and ends with an empty preset store.
class PresetMenus : public ::testing::Test {
protected:
    void SetUp() override { PresetManager::shared().setGroups({}); }
    void TearDown() override { PresetManager::shared().setGroups({}); }

    /// The fixed items the main menu gives its Presets menu, and one to show when the menu is empty.
    QAction top{"Apply Last Preset"};
    QAction manager{"Show Preset Manager…"};
    // This is an ordinary action until a test calls setSeparator(true), which has to happen before
    // the menu's items are compared or drawn.
    QAction separator{nullptr};
    QAction save{"Save Tags as Preset…"};
    QAction nothing{"No Presets"};
};

// One row of the table below. The flags stand in the order top, bottom, empty, and each adds the
// fixture's matching fixed items to the menu.
struct MenuCase {
    const char* what;
    /// The stored grouping setting, as its raw text; none: not stored.
    std::optional<std::string> grouping;
    Groups groups;
    bool withTop = false;
    bool withBottom = false;
    bool withEmpty = false;
    Strings expected;
};

TEST_F(PresetMenus, TheMenuListsFixedItemsAndPresetsGroupedOrFlatWithOneSeparatorAfterTopItemsAndAfterPresets) {
    separator.setSeparator(true);
    // Tags count on through all groups while group items have -1, so Client is #2 after two travel
    // presets. The separator after the presets is there even when nothing follows. The one between
    // the two bottom items is the fixture's own. An ampersand is doubled because Qt reads a single
    // one in an action's text as a mnemonic mark.
    const std::vector<MenuCase> cases{
        {"nothing at all", "hide_groups", {}, false, false, false, {}},
        {"bottom items only",
         "show_groups",
         {},
         false,
         true,
         false,
         {"Show Preset Manager…", "---", "Save Tags as Preset…"}},
        {"empty items when nothing else is there", "show_groups", {}, false, false, true, {"No Presets"}},
        {"no empty items beside bottom items",
         "show_groups",
         {},
         false,
         true,
         true,
         {"Show Preset Manager…", "---", "Save Tags as Preset…"}},
        {"top items, presets, bottom items",
         "hide_groups",
         {{"Travel", {"Trip", "Tom & Jerry"}}},
         true,
         true,
         true,
         {"Apply Last Preset", "---", "Trip #0", "Tom && Jerry #1", "---", "Show Preset Manager…", "---",
          "Save Tags as Preset…"}},
        {"two flat groups of two",
         "hide_groups",
         {{"Travel", {"Trip", "Beach"}}, {"Work", {"Client", "Studio"}}},
         false,
         false,
         false,
         {"Trip #0", "Beach #1", "Client #2", "Studio #3", "---"}},
        {"two grouped groups of two",
         "show_groups",
         {{"Travel", {"Trip", "Beach"}}, {"Work", {"Client", "Studio"}}},
         false,
         true,
         false,
         {"Travel #-1 [Trip #0, Beach #1]", "Work #-1 [Client #2, Studio #3]", "---", "Show Preset Manager…", "---",
          "Save Tags as Preset…"}},
        {"grouped when the setting is missing",
         std::nullopt,
         {{"Travel", {"Trip"}}},
         false,
         false,
         false,
         {"Travel #-1 [Trip #0]", "---"}},
        {"grouped when the setting is unreadable",
         "sideways",
         {{"Travel", {"Trip"}}},
         false,
         false,
         false,
         {"Travel #-1 [Trip #0]", "---"}},
        {"a group without presets keeps its item and an empty submenu",
         "show_groups",
         {{"Empty", {}}, {"Travel", {"Trip"}}},
         false,
         false,
         true,
         {"Empty #-1 []", "Travel #-1 [Trip #0]", "---"}},
        {"blank names show the untitled title",
         "show_groups",
         {{"", {"  ", "Trip"}}},
         false,
         false,
         false,
         {"Untitled #-1 [Untitled #0, Trip #1]", "---"}},
        {"a preset in two groups is listed twice",
         "hide_groups",
         {{"Travel", {"Trip", "Beach"}}, {"Favourites", {"Trip"}}},
         false,
         false,
         false,
         {"Trip #0", "Beach #1", "Trip #2", "---"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The setting and the groups are in place before the menu exists, so the single rebuild
        // below is the one that reads them. Removing the key matters too, since the case before
        // has left its value behind.
        if (c.grouping)
            platform::UserDefaults::standard()->setString(groupingKey, *c.grouping);
        else
            platform::UserDefaults::standard()->removeObject(groupingKey);
        const auto presets = storeGroups(c.groups);
        PresetPopUpMenu menu("Presets");
        int rebuilds = 0;
        menu.reloadCompletion = [&] { ++rebuilds; };
        if (c.withTop)
            menu.topItems = std::vector<QAction*>{&top};
        if (c.withBottom)
            menu.bottomItems = {&manager, &separator, &save};
        if (c.withEmpty)
            menu.emptyItems = std::vector<QAction*>{&nothing};
        // Assigning the fixed items only stores them. A caller can set several and then pay for
        // one rebuild.
        EXPECT_EQ(rebuilds, 0) << "setting the items does not rebuild";
        menu.reloadPresetItems();
        EXPECT_EQ(rebuilds, 1);
        EXPECT_EQ(itemsOf(menu), c.expected);

        // Every preset item reads back the preset its tag names, through its menu or the menu above its submenu.
        const auto items = presetActions(menu);
        // The loop below indexes both lists, so a difference in length has to stop the test here.
        ASSERT_EQ(items.size(), menu.presetItems().size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            EXPECT_EQ(items[index]->data().toInt(), static_cast<int>(index));
            EXPECT_EQ(PresetPopUpMenu::presetItem(items[index]), menu.presetItems()[index]);
        }
        // The presets of the groups in order, the one preset of a name at each of its positions.
        std::vector<std::shared_ptr<PresetItem>> listed;
        // A preset in two groups gives the same pointer twice: Trip and Beach in Travel and Trip
        // in Favourites make Trip, Beach, Trip, with tags 0 to 2.
        for (const auto& group : c.groups)
            for (const auto& name : group.second)
                listed.push_back(presets.at(name));
        EXPECT_EQ(menu.presetItems(), listed);
        // Both ends of the range are tried. The tag -1 is what group items carry, and the size is
        // the first index past the last preset, so with three presets 3 gives null while 2 still
        // gives one.
        EXPECT_EQ(menu.presetItem(-1), nullptr);
        EXPECT_EQ(menu.presetItem(static_cast<int>(listed.size())), nullptr);
    }
}

TEST_F(PresetMenus, EveryChangeOfThePresetsRebuildsEveryMenuAndOfTheDefaultsOnlyTheGroupingSetting) {
    auto presets = storeGroups({{"Travel", {"Trip", "Beach"}}});
    PresetPopUpMenu shown("Presets");
    PresetPopUpMenu other("Presets");
    int shownRebuilds = 0;
    int otherRebuilds = 0;
    shown.reloadCompletion = [&] { ++shownRebuilds; };
    other.reloadCompletion = [&] { ++otherRebuilds; };
    // Only this menu gets a fixed item, an explicit reload and a place on screen. The other is
    // left alone, so its rebuilds can come only from the changes, and both an open and a closed
    // menu are covered.
    shown.bottomItems = {&manager};
    shown.reloadPresetItems();
    shown.popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    // The reload above has already been counted, so the counter starts afresh before the changes.
    shownRebuilds = 0;
    const auto otherSuite = platform::UserDefaults::suiteNamed("group.lumora");
    ASSERT_TRUE(otherSuite);

    // The changes run in order on the same objects and build on each other: the second repeats the
    // name given by the first, and the flat setting comes last so that the menus can be compared
    // without groups.
    struct Change {
        const char* what;
        std::function<void()> make;
        int rebuilds;
    };
    // The map still has the preset under its first name, and it is fetched before the renames
    // begin.
    const auto& trip = presets.at("Trip");
    const auto travel = PresetManager::shared().groups().front();
    const std::vector<Change> changes{
        {"renaming a preset", [&] { trip->setName("Road Trip"); }, 1},
        {"giving a preset its own name", [&] { trip->setName("Road Trip"); }, 0},
        {"adding an entry", [&] { trip->insertEntries({entry("Title")}, 0); }, 1},
        {"replacing the entries",
         [&] {
             // Two entries are set in one call, which must cost one rebuild and not one for each
             // entry.
             trip->setEntries({entry("Title"), entry("Label")});
         },
         1},
        {"describing a preset", [&] { trip->setDetail("On the road"); }, 1},
        {"renaming a group", [&] { travel->setName("Journeys"); }, 1},
        {"adding a preset to a group",
         [&] { travel->insertPresets({std::make_shared<PresetItem>("City", "", PresetItem::Entries{})}, 2); }, 1},
        {"inserting a group",
         [&] {
             PresetManager::shared().insertGroups({std::make_shared<PresetGroup>("Work", "", PresetGroup::Presets{})},
                                                  1);
         },
         1},
        {"writing an unrelated key", [&] { platform::UserDefaults::standard()->setString("SomethingElse", "x"); }, 0},
        {"writing the key in another suite", [&] { otherSuite->setString(groupingKey, "hide_groups"); }, 0},
        {"switching to flat presets",
         [&] { UserDefaultsKeys::generalUserChoicePresetGroups().write(PresetGroupsGeneralUserChoice::hideGroups); },
         1},
    };
    // Each change is measured as a difference, so an unexpected rebuild is blamed on the change
    // that caused it. No events are pumped in between, which means the rebuild must be finished
    // when the setter returns.
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        const int shownBefore = shownRebuilds;
        const int otherBefore = otherRebuilds;
        change.make();
        EXPECT_EQ(shownRebuilds - shownBefore, change.rebuilds);
        EXPECT_EQ(otherRebuilds - otherBefore, change.rebuilds);
    }
    // City was inserted at position 2 of the renamed group, behind Beach. The group Work has no
    // presets and so leaves no trace in a flat list.
    EXPECT_EQ(itemsOf(shown), (Strings{"Road Trip #0", "Beach #1", "City #2", "---", "Show Preset Manager…"}))
        << "the open menu holds the renamed and the added presets, flat";
    EXPECT_EQ(itemsOf(other), (Strings{"Road Trip #0", "Beach #1", "City #2", "---"}));
    EXPECT_TRUE(shown.isVisible());

    // A rebuild releases the items the menu made and keeps the fixed ones.
    QPointer<QAction> made = shown.actions().front();
    shown.reloadPresetItems();
    testsupport::pumpEvents();
    EXPECT_TRUE(made.isNull());
    EXPECT_EQ(shown.actions().back(), &manager);
    shown.hide();
}

TEST_F(PresetMenus, ChoosingAPresetSendsTheActionToTheTargetWhenItAllowsIt) {
    storeGroups({{"Travel", {"Trip", "Beach"}}, {"Work", {"Client"}}});
    auto target = std::make_shared<Responder>();
    // The validation handler reads this flag by reference, so the test can change the target's
    // answer between two steps.
    bool allowed = true;
    std::vector<int> tags;
    Strings applied;
    target->addAction(
        "applyPreset:",
        [&](QObject* sender) {
            const auto preset = PresetPopUpMenu::presetItem(sender);
            applied.push_back(preset ? preset->name() : "(none)");
        },
        [&](ValidatedItem& item) {
            tags.push_back(item.tag);
            return allowed;
        });
    PresetPopUpMenu menu("Presets");
    menu.bottomItems = {&manager};
    menu.applyPresetTarget = target;
    menu.applyPresetAction = "applyPreset:";
    menu.reloadPresetItems();
    // These actions stay usable until the next reload, and the steps up to that point rely on it.
    auto items = presetActions(menu);
    ASSERT_EQ(items.size(), 3u);
    // Client is the third preset although it is the first of its group, and it is chosen before
    // Trip. The expected list has the same order, so each item must lead to its own preset.
    items[2]->trigger();
    items[0]->trigger();
    EXPECT_EQ(applied, (Strings{"Client", "Trip"})) << "through the menu above the group submenu";

    // Validated each time the menu shows, and again when chosen.
    tags.clear();
    allowed = false;
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 2}));
    for (const QAction* item : items)
        EXPECT_FALSE(item->isEnabled());
    menu.hide();
    allowed = true;
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_TRUE(items[1]->isEnabled());
    menu.hide();
    // The item was enabled by the last popup and stays so. The refusal therefore has to come from
    // asking the target again at the moment of choosing.
    allowed = false;
    items[1]->trigger();
    EXPECT_EQ(applied.size(), 2u) << "refused when chosen";

    // The target and action are the ones in place at the rebuild that made the item.
    allowed = true;
    auto later = std::make_shared<Responder>();
    later->addAction("applyPreset:", [&](QObject*) { applied.push_back("later"); });
    // The target changes without a rebuild, so the existing item still goes to the first one and
    // adds "Beach". Only the items made by the reload below reach the new target.
    menu.applyPresetTarget = later;
    items[1]->trigger();
    EXPECT_EQ(applied.back(), "Beach");
    menu.reloadPresetItems();
    // The reload has released the actions in the old list, so the item is fetched from the menu
    // again.
    presetActions(menu)[1]->trigger();
    EXPECT_EQ(applied.back(), "later");

    // Without a target the action goes through the responder chain; without an action nothing is enabled.
    auto application = std::make_shared<Responder>();
    application->addAction("applyPreset:", [&](QObject* sender) {
        applied.push_back("chain " + PresetPopUpMenu::presetItem(sender)->name());
    });
    // This responder is asked only when the menu has no target of its own, which is why the target
    // is reset next.
    ActionRegistry::shared().setApplicationResponder(application);
    menu.applyPresetTarget.reset();
    menu.reloadPresetItems();
    presetActions(menu)[2]->trigger();
    EXPECT_EQ(applied.back(), "chain Client");
    menu.applyPresetAction.clear();
    menu.reloadPresetItems();
    // Items are validated when the menu shows, so it has to pop up before the enabled state means
    // anything.
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_FALSE(presetActions(menu)[0]->isEnabled());
    menu.hide();
    // The registry is shared and the responder's handler refers to local variables of this test,
    // so it must be taken out before they go.
    ActionRegistry::shared().setApplicationResponder(nullptr);

    // Senders that stand for no preset.
    EXPECT_EQ(PresetPopUpMenu::presetItem(nullptr), nullptr);
    EXPECT_EQ(PresetPopUpMenu::presetItem(&manager), nullptr) << "a fixed item, whatever its tag";
    EXPECT_EQ(PresetPopUpMenu::presetItem(menu.actions().front()), nullptr) << "a group item has tag -1";
    // The stray action has the title and the tag of a real preset. It still gives null, because
    // the preset is found through the menu that holds the item and not through the tag alone.
    QAction stray("Trip");
    stray.setData(0);
    EXPECT_EQ(PresetPopUpMenu::presetItem(&stray), nullptr) << "in no preset menu";
}

TEST_F(PresetMenus, TheMainMenusPresetsMenuIsAPresetMenuOnceInstalled) {
    storeGroups({{"Travel", {"Trip"}}});
    // The factory has to be installed before the main menu is built, since the type of its presets
    // menu is decided there.
    PresetPopUpMenu::installAsPresetMenuSource();
    {
        // The block ends the life of the main menu, and of the preset menu in it, before the
        // factory is removed.
        MainMenu mainMenu;
        auto* presets = dynamic_cast<PresetPopUpMenu*>(mainMenu.presetsMenu);
        ASSERT_TRUE(presets);
        EXPECT_EQ(itemsOf(*presets), (Strings{"Travel #-1 [Trip #0]", "---"}));
    }
    // The factory is global state, and leaving it would change the main menus that later tests
    // create.
    MenuSources::setPresetMenuFactory(nullptr);
}

TEST_F(PresetMenus, AGroupedMenuWithASubmenuOpenIsDrawn) {
    storeGroups({{"Travel", {"Road Trip", "Beach", "City Walk"}}, {"Work", {"Client Shoot"}}, {"", {"  "}}});
    PresetPopUpMenu menu("Presets");
    QAction showManager("Show Preset Manager…");
    QAction savePreset("Save Tags as Preset…");
    separator.setSeparator(true);
    menu.bottomItems = {&showManager, &separator, &savePreset};
    // The empty handler is enough to have the presets validated as enabled, so that they are not
    // drawn greyed out.
    auto window = std::make_shared<Responder>();
    window->addAction("applyPreset:", [](QObject*) {});
    menu.applyPresetTarget = window;
    menu.applyPresetAction = "applyPreset:";
    menu.reloadPresetItems();
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QAction* travel = menu.actions().front();
    menu.setActiveAction(travel);
    // The right arrow opens the submenu of the active item, as a user would from the keyboard. It
    // may appear with a delay, hence the wait below.
    QTest::keyClick(&menu, Qt::Key_Right);
    QMenu* submenu = travel->menu();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return submenu->isVisible(); }));

    // Both menus in one picture, where they stand on the screen.
    const QRect both = menu.geometry().united(submenu->geometry());
    QPixmap picture(both.size());
    // The rectangle around both menus also holds areas that neither covers, and a new pixmap has
    // undefined contents, so it is cleared first.
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        // Menu positions are screen coordinates. Taking off the corner of the common rectangle
        // turns them into picture coordinates: with that corner at (10, 20), a submenu at (160,
        // 24) is drawn at (150, 4).
        painter.drawPixmap(menu.geometry().topLeft() - both.topLeft(), menu.grab());
        painter.drawPixmap(submenu->geometry().topLeft() - both.topLeft(), submenu->grab());
    }
    // The screenshot helper is given a widget, so the finished picture is put on a label of
    // exactly its size.
    QLabel shot;
    shot.setPixmap(picture);
    shot.resize(picture.size());
    testsupport::Screenshot::write(shot, "preset-menu");
    submenu->hide();
    menu.hide();
}

} // namespace
