/*
 * Runs the keyword manager window against the shared keyword tree: creating, editing and deleting
 * keywords, the state of actions and toolbar, and when the tree is written to disk. A typical test
 * sets the tree, shows the window, selects a keyword, lays down how the edit sheet will be
 * answered, and then triggers the action. The answer has to be in place before the action opens
 * the sheet, and waitForSheet comes after it, before results are checked. Changes raise a flag
 * that the tree needs saving; the file appears when the window closes or the application is about
 * to quit.
 */
#include "KeywordManagerWorld.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/ViewAnimation.hpp"
#include "Lumora/Shell/AppController.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Support/TempDir.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

namespace keywordtest {
namespace {

using Names = std::vector<std::string>;

class KeywordManagerWindow : public KeywordManagerTest {
protected:
    // Prepares the answer to the next edit sheet: type this name and confirm. Call it before the
    // action that opens the sheet.
    static void named(const std::string& name) {
        answerEditSheet([name](KeywordEditItemWindowController& sheet) {
            sheet.valueTextField()->setText(QString::fromStdString(name));
        });
    }
    // Asks the action registry, with the manager's window as the target, whether the action is
    // enabled now. The answer depends on the current selection, so it is asked again after each
    // change.
    bool validates(const Selector& action) const {
        ValidatedItem item{action, 0, std::nullopt};
        return ActionRegistry::shared().validate(item, &window());
    }
    // Looks among the items currently displayed and gives null if none has this identifier.
    const DynamicToolbarItem* toolbarItem(const std::string& identifier) {
        for (const DynamicToolbarItem* item : controller->dynamicToolbar().displayedItems())
            if (item->identifier() == identifier)
                return item;
        return nullptr;
    }
};

TEST_F(KeywordManagerWindow, AnEmptyTreeShowsThePlaceholderUntilTheFirstKeywordFadesItOut) {
    show();
    QWidget& placeholder = *controller->placeholderView();
    EXPECT_TRUE(placeholder.isVisible());
    EXPECT_EQ(controller->subtitle(), "Keywords: 0");
    EXPECT_EQ(window().windowTitle().toStdString(), "Keyword Manager \u2014 Keywords: 0");

    named("First");
    controller->createKeyword();
    ASSERT_TRUE(waitForSheet());
    EXPECT_EQ(names(KeywordManager::shared().items()), Names{"First"});
    // Checked at once, when the fade may still be running; the wait after it covers the moment the
    // placeholder is really hidden.
    EXPECT_TRUE(isHiddenOrHiding(placeholder));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return placeholder.isHidden(); }, std::chrono::milliseconds(3000)));
    EXPECT_EQ(controller->subtitle(), "Keywords: 1");

    // Deletes the given keyword directly, with no selection needed, and so empties the tree again.
    controller->performDeleteKeywordItem(KeywordManager::shared().items().front());
    // Waits for the graphics effect to go as well as for visibility, so the fade in is over before
    // the next keyword starts a fade out.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return placeholder.isVisible() && !placeholder.graphicsEffect(); },
                                       std::chrono::milliseconds(3000)));
    // The fade moves only with the loop: checked before it runs again, whatever the machine's speed.
    setTree({keyword("Second")});
    EXPECT_TRUE(isHiddenOrHiding(placeholder));
    EXPECT_TRUE(placeholder.isVisible()) << "it fades out first";
}

TEST_F(KeywordManagerWindow, CreateAddsAtTheRootOrAsTheSelectedKeywordsLastChildAndCancelAddsNothing) {
    const auto places = keyword("Places", {keyword("Paris")});
    setTree({places, keyword("People")});
    show();

    // Nothing is selected, so the new keyword goes to the end of the top level.
    named("Animals");
    controller->createKeyword();
    ASSERT_TRUE(waitForSheet());
    EXPECT_EQ(names(KeywordManager::shared().items()), (Names{"Places", "People", "Animals"}));

    select(places);
    ASSERT_EQ(KeywordManager::shared().selectedItem(), places);
    named("Lyon");
    controller->createKeyword();
    ASSERT_TRUE(waitForSheet());
    EXPECT_EQ(names(places->children()), (Names{"Paris", "Lyon"}));
    // Places, Paris, People and Animals make four, and Lyon under Places is the fifth.
    EXPECT_EQ(controller->subtitle(), "Keywords: 5") << "a keyword below the top level counts at once";
    EXPECT_TRUE(rowOf(places->children().back()).isValid()) << "the outline shows the new child";

    // The false cancels the sheet after the name was typed. Places is still selected, so a keyword
    // wrongly added would show up among its children; the total is checked too, in case it went
    // elsewhere.
    answerEditSheet([](KeywordEditItemWindowController& sheet) { sheet.valueTextField()->setText("Dropped"); }, false);
    controller->createKeyword();
    ASSERT_TRUE(waitForSheet());
    EXPECT_EQ(names(places->children()), (Names{"Paris", "Lyon"}));
    EXPECT_EQ(KeywordManager::shared().countItemsAndChildren(), 5u);
}

TEST_F(KeywordManagerWindow, EditWritesTheSheetsValuesAndDeleteTakesTheBranchAndTheSelection) {
    const auto paris = keyword("Paris");
    const auto places = keyword("Places", {paris, keyword("Lyon")});
    setTree({places, keyword("People")});
    show();
    // Nothing is selected yet: actions that need a keyword are off, while creating and importing
    // work without one.
    EXPECT_FALSE(validates("editKeyword:"));
    EXPECT_FALSE(validates("deleteKeywords:"));
    EXPECT_FALSE(validates("exportKeywords:"));
    EXPECT_TRUE(validates("createKeyword:"));
    EXPECT_TRUE(validates("importKeywords:"));
    EXPECT_FALSE(validates("selectAll:")) << "any other action is disabled";

    select(paris);
    EXPECT_TRUE(validates("editKeyword:"));
    EXPECT_TRUE(toolbarItem("deleteKeywords:")->isEnabled());
    EXPECT_TRUE(toolbarItem("editKeyword:")->isEnabled());
    answerEditSheet([](KeywordEditItemWindowController& sheet) {
        sheet.valueTextField()->setText("Paris, France");
        sheet.isPersonButton()->setChecked(true);
    });
    controller->editKeyword();
    ASSERT_TRUE(waitForSheet());
    EXPECT_EQ(paris->name(), "Paris, France");
    EXPECT_TRUE(paris->isPerson());
    EXPECT_TRUE(controller->itemsShouldBeSaved());

    // The edit above raised the flag; it is cleared here so that the check after the deletion
    // proves the deletion raises it by itself.
    controller->setItemsShouldBeSaved(false);
    select(places);
    // Places goes with Paris and Lyon below it, so four keywords become one. The selected item
    // went with the branch, so the manager's selection and the outline's both have to be empty,
    // and the actions and toolbar items that need one turn off again.
    controller->deleteKeywords();
    EXPECT_EQ(names(KeywordManager::shared().items()), Names{"People"});
    EXPECT_EQ(KeywordManager::shared().selectedItem(), nullptr);
    EXPECT_FALSE(outline().outlineView()->selectionModel()->hasSelection());
    EXPECT_TRUE(controller->itemsShouldBeSaved());
    for (const char* action : {"editKeyword:", "deleteKeywords:", "exportKeywords:"})
        EXPECT_FALSE(validates(action)) << action;
    EXPECT_FALSE(toolbarItem("deleteKeywords:")->isEnabled());
    EXPECT_FALSE(toolbarItem("editKeyword:")->isEnabled());
    EXPECT_EQ(controller->subtitle(), "Keywords: 1");
}

TEST_F(KeywordManagerWindow, TheSubtitleCountsEveryKeyword) {
    // Two parents with three children each: 2 + 2 * 3 = 8. Counting the top level alone would give
    // 2.
    setTree({keyword("A", {keyword("A1"), keyword("A2"), keyword("A3")}),
             keyword("B", {keyword("B1"), keyword("B2"), keyword("B3")})});
    show();
    EXPECT_EQ(controller->subtitle(), "Keywords: 8");
}

TEST_F(KeywordManagerWindow, ReturnOpensOneSheetAndNothingOpensASecondWhileItIsOpen) {
    const auto paris = keyword("Paris");
    setTree({paris});
    show();
    select(paris);
    std::shared_ptr<KeywordEditItemWindowController> first;
    // The callback runs while the sheet is open, and the 0 then cancels it. Every way to open
    // another sheet is tried from inside, and the controller has to keep the same sheet object
    // throughout.
    testsupport::ModalScript::current().sheet(0, [&](QWidget&) {
        first = controller->editItemWindowController();
        controller->editKeyword();
        controller->createKeyword();
        controller->performEditKeywordItem(paris);
        controller->performCreateKeywordItem(paris);
        EXPECT_FALSE(controller->canPerformEditKeywordItem(paris));
        EXPECT_FALSE(controller->canPerformCreateKeywordItem(nullptr));
        EXPECT_EQ(controller->editItemWindowController(), first) << "no second sheet";
    });
    // The outline needs the focus, since the Return key is sent to it and not to an action.
    outline().outlineView()->setFocus();
    QTest::keyClick(outline().outlineView(), Qt::Key_Return);
    ASSERT_TRUE(waitForSheet());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->keywordItem(), paris);
    EXPECT_FALSE(controller->itemsShouldBeSaved()) << "a cancelled sheet changes nothing";
    // One sheet was answered in all, so none of the four attempts queued a second one for later.
    EXPECT_EQ(testsupport::ModalScript::current().answered(), 1);

    // The cancelled sheet left Paris selected, and that selection is what Backspace acts on.
    QTest::keyClick(outline().outlineView(), Qt::Key_Backspace);
    EXPECT_TRUE(KeywordManager::shared().items().empty()) << "Backspace deletes the selected keyword";
}

TEST_F(KeywordManagerWindow, TheTreeIsWrittenOnceAfterAChangeWhenTheWindowCloses) {
    const auto paris = keyword("Paris");
    setTree({paris});
    show();
    select(paris);
    named("Lutetia");
    controller->editKeyword();
    ASSERT_TRUE(waitForSheet());
    // Gives a write that was wrongly queued by the edit the chance to happen before the file is
    // looked for.
    testsupport::pumpEvents();
    EXPECT_FALSE(std::filesystem::exists(keywordsFile())) << "nothing is written before the window lets go";

    // Closing writes the tree and lowers the flag, which is what lets the second close below write
    // nothing.
    controller->close();
    ASSERT_TRUE(std::filesystem::exists(keywordsFile()));
    EXPECT_NE(testsupport::readFile(keywordsFile()).find("\"Lutetia\""), std::string::npos);
    EXPECT_FALSE(controller->itemsShouldBeSaved());

    // The file is removed so that a needless write on the next close would be seen as the file
    // coming back.
    std::filesystem::remove(keywordsFile());
    show();
    controller->close();
    EXPECT_FALSE(std::filesystem::exists(keywordsFile())) << "no change, nothing written";
}

TEST_F(KeywordManagerWindow, ATreeChangedWhileTheWindowStaysActiveIsWrittenWhenTheApplicationQuits) {
    setTree({keyword("Paris"), keyword("Lyon")});
    show();
    // Deletes Paris, the first of the two, so the saved file has to lack one name and hold the
    // other. A file with both would be the tree from before the change.
    controller->performDeleteKeywordItem(KeywordManager::shared().items().front());
    testsupport::pumpEvents();
    ASSERT_FALSE(std::filesystem::exists(keywordsFile()));
    // Posts the notification of the application's end by hand; the window is still open, so this
    // write does not come from closing it.
    platform::NotificationCenter::defaultCenter().post(AppController::willTerminateNotification(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(keywordsFile()));
    EXPECT_EQ(testsupport::readFile(keywordsFile()).find("\"Paris\""), std::string::npos);
    EXPECT_NE(testsupport::readFile(keywordsFile()).find("\"Lyon\""), std::string::npos);
}

TEST_F(KeywordManagerWindow, TheToolbarAndTouchBarHoldTheirItems) {
    show();
    std::vector<std::string> identifiers;
    for (const DynamicToolbarItem* item : controller->dynamicToolbar().displayedItems())
        identifiers.push_back(item->identifier());
    // Six items are displayed. The first four are checked by position, with the flexible space
    // setting creating and deleting apart from editing.
    EXPECT_EQ(identifiers.size(), 6u);
    EXPECT_EQ(identifiers[0], "createKeyword:");
    EXPECT_EQ(identifiers[1], "deleteKeywords:");
    EXPECT_EQ(identifiers[2], DynamicToolbarItemSet::flexibleSpaceIdentifier);
    EXPECT_EQ(identifiers[3], "editKeyword:");
    EXPECT_TRUE(toolbarItem("createKeyword:")->isEnabled());
    const auto& touchBar = controller->dynamicTouchBar().displayedItems();
    // The touch bar holds a single item, which triggers the same action as the toolbar's first and
    // is enabled without a selection.
    ASSERT_EQ(touchBar.size(), 1u);
    EXPECT_EQ(touchBar.front()->button()->symbol, "plus");
    EXPECT_EQ(touchBar.front()->button()->action, "createKeyword:");
    EXPECT_TRUE(touchBar.front()->isEnabled());
    // Two calls have to give the same controller, not a new one each time.
    EXPECT_EQ(KeywordManagerWindowController::shared(), KeywordManagerWindowController::shared());
}

// Has no checks: it writes a picture to look at. The tree mixes a header, a person, synonyms and
// three levels of nesting, so the different kinds of row appear together.
TEST_F(KeywordManagerWindow, Screenshot) {
    const auto paris = keyword("Paris");
    paris->setSynonyms({"Lutetia", "City of Light"});
    const auto places = keyword("Places", {keyword("France", {paris, keyword("Lyon")}), keyword("Japan")});
    places->setIsHeader(true);
    const auto ada = keyword("Ada Lovelace");
    ada->setIsPerson(true);
    setTree({places, keyword("People", {ada}), keyword("Animals", {keyword("Cats")})});
    show();
    window().resize(820, 420);
    select(paris);
    select(ada);
    testsupport::Screenshot::write(window(), "keyword-manager");
}

} // namespace
} // namespace keywordtest
