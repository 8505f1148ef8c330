/*
 * Checks how a pop-up menu of tag-set sections is built, rebuilt and read back. A test first
 * installs an application tag set, then makes the menu, which turns that set's sections into
 * items. Section indexes count sections alone, while positions in the menu's action list also
 * count the top items and separators, so the two differ once extra items are set. The last test
 * swaps in a process-wide menu factory and has to take it out again.
 */
#include "PickerSheets.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/Shared/MainMenu.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <QAction>

namespace pickertest {

namespace {
using Domain = TagSetManager::Domain;
using FlatEntry = TagSet::FlatEntry;
using Strings = std::vector<std::string>;

/// Each item: its title, "---" for a separator, "(off)" after a disabled one.
Strings itemsOf(const QMenu& menu) {
    Strings items;
    // The text is the one Qt stores, so a doubled ampersand stays doubled here.
    for (const QAction* item : menu.actions())
        items.push_back(item->isSeparator() ? "---" : item->text().toStdString() + (item->isEnabled() ? "" : " (off)"));
    return items;
}

// An absent list and an empty one both come out empty, so tests that need "no such section"
// compare with nullopt directly.
std::vector<std::string> rawNames(const std::optional<std::vector<TagName>>& list) {
    std::vector<std::string> texts;
    for (const auto& entry : list.value_or(std::vector<TagName>{}))
        texts.push_back(entry.rawValue());
    return texts;
}

TEST(SectionPopUpMenu, WithoutSectionsOnlyTheDisabledPlaceholderShows) {
    ApplicationTagSet tagSet(TagSet({name(TagItems::itemEXIFMake()), name(TagItems::itemEXIFModel())}));
    SectionPopUpMenu menu("Copy Section");
    EXPECT_EQ(itemsOf(menu), Strings{"No Sections Defined (off)"});
    // The placeholder carries -1 instead of a section index, and looking up -1 gives no names,
    // just as index 0 does when there are no sections.
    EXPECT_EQ(menu.actions().front()->data().toInt(), -1);
    EXPECT_EQ(menu.sectionNames(0), std::nullopt);
    EXPECT_EQ(menu.sectionNames(-1), std::nullopt);
}

TEST(SectionPopUpMenu, SectionsListTheirRawNamesAndTheTagsThatFollowThem) {
    ApplicationTagSet tagSet(TagSet({name(TagItems::itemXMPRating()), section("GPS And Location"),
                                     name(TagItems::itemEXIFMake()), name(TagItems::itemEXIFModel()),
                                     section("Tom & Jerry"), section("File"), name(TagItems::itemFileFileName())}));
    auto target = std::make_shared<Responder>();
    std::vector<Strings> applied;
    // The static overload works out the chosen section from the sender alone, so one action can
    // serve the whole menu.
    target->addAction("copyChosenSection:",
                      [&](QObject* sender) { applied.push_back(rawNames(SectionPopUpMenu::sectionNames(sender))); });
    int rebuilds = 0;
    SectionPopUpMenu menu("Copy Section");
    menu.applySectionTarget = target;
    menu.applySectionAction = "copyChosenSection:";
    menu.reloadCompletion = [&] { ++rebuilds; };
    QAction top("Copy All Tags");
    QAction bottom("Choose Streams…");
    menu.topItems = std::vector<QAction*>{&top};
    menu.bottomItems = std::vector<QAction*>{&bottom};
    // The completion has run exactly once after this call, so assigning the top and bottom items
    // did not run it.
    menu.reloadSectionItems();
    EXPECT_EQ(rebuilds, 1);
    // A single ampersand marks a mnemonic in Qt menu text, so "Tom & Jerry" has to be doubled to
    // show one.
    EXPECT_EQ(itemsOf(menu),
              (Strings{"Copy All Tags", "---", "GPS And Location", "Tom && Jerry", "File", "---", "Choose Streams…"}))
        << "the raw section texts, not their localised names";
    EXPECT_EQ(rawNames(menu.sectionNames(0)), (Strings{"EXIF:Make", "EXIF:Model"}))
        << "the tag before the first section belongs to none";
    // "File" follows "Tom & Jerry" at once, so that section exists but is empty, unlike index 3,
    // which is no section.
    EXPECT_EQ(rawNames(menu.sectionNames(1)), Strings{});
    EXPECT_EQ(rawNames(menu.sectionNames(2)), Strings{"File:FileName"});
    EXPECT_EQ(menu.sectionNames(3), std::nullopt);

    // Actions 0 and 1 are the top item and its separator, so action 4 is section 2 and action 2 is
    // section 0.
    menu.actions()[4]->trigger();
    menu.actions()[2]->trigger();
    EXPECT_EQ(applied, (std::vector<Strings>{{"File:FileName"}, {"EXIF:Make", "EXIF:Model"}}));

    TagSetManager::shared().append(Domain::application, {section("Added")});
    EXPECT_EQ(rebuilds, 2) << "an edit of the tag sets rebuilds the menu";
    EXPECT_EQ(itemsOf(menu), (Strings{"Copy All Tags", "---", "GPS And Location", "Tom && Jerry", "File", "Added",
                                      "---", "Choose Streams…"}));
    // The new section comes after the last tag, so "File" keeps its index and its one tag.
    EXPECT_EQ(rawNames(menu.sectionNames(2)), Strings{"File:FileName"});
}

TEST(SectionPopUpMenu, TheShellsFourSectionMenusComeFromTheMenuOnceInstalled) {
    ApplicationTagSet tagSet;
    SectionPopUpMenu::installAsSectionMenuSource();
    {
        // The inner scope destroys the main menu before the factory is cleared.
        MainMenu mainMenu;
        for (const char* identifier :
             {MainMenu::copyTagsSectionMenuIdentifier, MainMenu::restoreTagsSectionMenuIdentifier,
              MainMenu::clearTagsSectionMenuIdentifier, MainMenu::csvExportTagsSectionMenuIdentifier}) {
            auto* menu = mainMenu.tagsMenu->findChild<SectionPopUpMenu*>(identifier);
            ASSERT_TRUE(menu) << identifier;
            EXPECT_EQ(itemsOf(*menu).front(), "File") << "the built-in set's first section";
        }
    }
    // The factory outlives the test unless it is cleared, and later tests would get this menu too.
    MenuSources::setSectionMenuFactory(nullptr);
}

} // namespace

} // namespace pickertest
