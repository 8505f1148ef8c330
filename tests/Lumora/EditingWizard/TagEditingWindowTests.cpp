/*
 * Drives the tag editing sheet from clicks and keystrokes through to the values held by the
 * editors or read back from the saved files. Each test calls open(), which builds a cache over the
 * fixture files and tag items and presents the window; the test then moves from step to step and
 * fetches the current step's controller with shown(). An applied edit ends the sheet with 1 and
 * Cancel with 0, while code stays empty as long as the sheet is up. Some edits are queued as
 * tasks, which editions records, and others change the editors at once. The files themselves are
 * checked after save().
 */
#include "WizardFixture.hpp"

#include "Corvane/Kit/Sources/TagStorages/FinderResources.hpp"
#include "Lumora/EditingWizard/EditorEditStepActionSettingsViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepDateDistributionViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepEditRawViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepEditValueViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepSelectActionViewController.hpp"
#include "Lumora/EditingWizard/EditorEditStepSelectTagsViewController.hpp"
#include "Lumora/EditingWizard/TagEditingWindowController.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepEditCurrentValueViewController.hpp"
#include "Lumora/PresetsKeywords/PresetEditStepSearchAndReplaceViewController.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"
#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/SheetHost.hpp"
#include "Lumora/ValueEditors/DateTimeActionViewController.hpp"
#include "Lumora/ValueEditors/DateTimeEditionViewController.hpp"
#include "Lumora/ValueEditors/KeywordEditionViewController.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Step = EditorEditionCache::Step;

// Keeps the window and the editors as members, so the helpers act on whatever was opened last. A
// test that needs a second sheet must reset code and assign a new controller before it calls
// open() again, because waitForEnd() accepts a code left by the earlier sheet.
class TagEditingWindow : public wizard::WizardTest {
protected:
    /// A shown window over the tags of the files.
    void open(const std::vector<std::shared_ptr<TagEditor>>& files, const std::vector<TagItem>& items) {
        // The same shared editors go into the value set and stay in the member, so values() and
        // save() later see what the window changed.
        editors = files;
        // The cache must be set before the window is presented, since the first step follows from
        // it: a text and a date open on tagSelection, a single tag opens on tagEdition.
        window->setCache(EditorEditionCache(valueSet(editors, items)));
        present(window);
    }
    // Gives null when the current controller is of another class, so the cast doubles as a check
    // of which step is up. Inside this method the template parameter hides the file's Step alias.
    template <class Step> std::shared_ptr<Step> shown() const {
        return std::dynamic_pointer_cast<Step>(window->currentViewController());
    }
    /// At the action step: the editor of the action's value, when it is an `Editor`.
    template <class Editor> std::shared_ptr<Editor> actionEditor() const {
        // A null from one cast passes through to the next, so a wrong step, another kind of
        // settings page or an editor of another type all come back as null for the caller to
        // assert on.
        const auto step = shown<EditorEditStepActionSettingsViewController>();
        const auto custom = step ? std::dynamic_pointer_cast<PresetEditStepEditCurrentValueViewController>(
                                       step->settingsViewController())
                                 : nullptr;
        return custom ? std::dynamic_pointer_cast<Editor>(custom->editionViewController()) : nullptr;
    }
    // With no current controller the result is an empty optional, which equals no step, so a
    // comparison with a Step value fails without touching a null pointer.
    std::optional<Step> step() const {
        return window->currentViewController() ? window->currentViewController()->currentEditorEditionStep()
                                               : std::nullopt;
    }
    std::string continueTitle() const { return window->continueButton()->text().toStdString(); }
    /// From the value step: the quick actions, then the row of the action.
    void chooseAction(const std::string& title) {
        // The action table belongs to the selection step, so the window has to change steps before
        // a row can be found. The ASSERT macros return from the enclosing function, which is why
        // this helper is void; after a failure the caller still goes on.
        window->useQuickActions();
        ASSERT_EQ(step(), Step::actionSelection);
        ASSERT_TRUE(selectRow(*shown<EditorEditStepSelectActionViewController>()->tableView(), title));
    }
    /// Continues from a step whose value is taken: the sheet ends with 1, the edition runs and the files are saved.
    void continueAndSave() {
        // A click on a disabled button has no effect and the sheet would never end, so the
        // button's state is asserted first.
        ASSERT_TRUE(window->continueButton()->isEnabled());
        QTest::mouseClick(window->continueButton(), Qt::LeftButton);
        EXPECT_EQ(waitForEnd(), 1);
        // The sheet may end while its edition is still queued. Saving before the tasks are idle
        // could write the files without the new value.
        ASSERT_TRUE(testsupport::waitForTasksIdle());
        save(editors);
    }
    std::vector<std::string> values(const TagItem& item) const {
        std::vector<std::string> current;
        // The placeholder keeps a tag without a value apart from one whose value is the empty
        // string, which is what clearing leaves behind.
        for (const auto& editor : editors)
            current.push_back(editor->currentValue(item.name).value_or("<none>"));
        return current;
    }

    std::shared_ptr<TagEditingWindowController> window = std::make_shared<TagEditingWindowController>();
    std::vector<std::shared_ptr<TagEditor>> editors;
};

TEST_F(TagEditingWindow, ATextAndADateOpenOnTheTagsThenTheDateGroupAppliesANewDateThatIsSaved) {
    open({file("a.jpg", {"-EXIF:ImageDescription=Harbour", "-EXIF:DateTimeOriginal=2021:06:15 10:30:00"})},
         {TagItems::itemEXIFImageDescription(), TagItems::itemEXIFDateTimeOriginal()});
    ASSERT_EQ(step(), Step::tagSelection);
    const auto tags = shown<EditorEditStepSelectTagsViewController>();
    EXPECT_TRUE(window->continueButton()->isHidden()) << "the groups' buttons go on";
    EXPECT_TRUE(window->goBackButton()->isHidden());
    EXPECT_FALSE(window->actionsSegmentControl()->isHidden());
    // One text and one date fill two of the groups: the description is in group 0 and the date in
    // group 6. For group 3, for example, both comparisons are true, so its container must be
    // hidden.
    for (std::size_t group = 0; group < EditorEditStepSelectTagsViewController::groupCount; ++group)
        EXPECT_EQ(tags->groupContainer(group)->isHidden(), group != 0 && group != 6) << group;
    EXPECT_EQ(tags->groupField(6)->text().toStdString(), "- EXIF Date/Time Original");
    picture(*window->window(), "select-tags");

    // A group's button both chooses the tags and moves on. The cache's filtered set must then hold
    // the date alone, which keeps the description out of the edition.
    QTest::mouseClick(tags->groupButton(6), Qt::LeftButton);
    ASSERT_EQ(step(), Step::tagEdition);
    const auto value = shown<EditorEditStepEditValueViewController>();
    ASSERT_TRUE(window->cache().filteredValueSet);
    EXPECT_EQ(window->cache().filteredValueSet->tagItems, std::vector{TagItems::itemEXIFDateTimeOriginal()});
    EXPECT_EQ(value->tagTitleTextField()->text().toStdString(), "Edit EXIF:DateTimeOriginal");
    EXPECT_EQ(continueTitle(), "Apply");
    EXPECT_FALSE(window->goBackButton()->isHidden());
    picture(*window->window(), "value");

    window->continueEdition();
    EXPECT_TRUE(editions.tasks.empty()) << "an untouched value applies nothing";
    // An end of the sheet could arrive on a later turn of the event loop, so events are pumped
    // before code is checked.
    testsupport::pumpEvents();
    EXPECT_FALSE(code) << "and the sheet stays";

    const auto editor = std::dynamic_pointer_cast<DateTimeEditionViewController>(value->editionViewController());
    ASSERT_NE(editor, nullptr);
    // The time is given in UTC although the fixture runs on Paris time. The file is expected to
    // hold the same digits, 03:04:05, so no offset may slip in between the picker and the tag.
    editor->textDatePicker()->setDateTime(QDateTime(QDate(2022, 1, 2), QTime(3, 4, 5), Qt::UTC));
    QTest::mouseClick(window->continueButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    EXPECT_EQ(editions.tasks.size(), 1u);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // The task changed only the editor's value; the file gets it here, and the checks below read
    // the file with the tool.
    save(editors);
    EXPECT_EQ(stored(editors[0], "EXIF:DateTimeOriginal"), "2022:01:02 03:04:05");
    // The description was filtered out before the edit, so it has to come through the save
    // unchanged.
    EXPECT_EQ(stored(editors[0], "EXIF:ImageDescription"), "Harbour");
}

// Follows the filter there and back: group 0 narrows the value step to the description, and after
// going back the date's group must show again. That holds only while the original value set is
// kept beside the filtered one.
TEST_F(TagEditingWindow, GoingBackFromTheValueStepShowsEveryGroupAgain) {
    open({file("a.jpg", {"-EXIF:ImageDescription=Harbour", "-EXIF:DateTimeOriginal=2021:06:15 10:30:00"})},
         {TagItems::itemEXIFImageDescription(), TagItems::itemEXIFDateTimeOriginal()});
    QTest::mouseClick(shown<EditorEditStepSelectTagsViewController>()->groupButton(0), Qt::LeftButton);
    ASSERT_EQ(step(), Step::tagEdition);
    EXPECT_TRUE(window->cache().shouldFilterTags()) << "it looks at the original set";
    QTest::mouseClick(window->goBackButton(), Qt::LeftButton);
    ASSERT_EQ(step(), Step::tagSelection);
    EXPECT_FALSE(shown<EditorEditStepSelectTagsViewController>()->groupContainer(6)->isHidden());
}

TEST_F(TagEditingWindow, ARawValueTypedOverThreeDifferingFilesLandsInAllThreeExactly) {
    // The three files hold One, Two and no description at all. With no common value to show, the
    // raw text has to start empty rather than with the value of one file.
    open({file("a.jpg", {"-EXIF:ImageDescription=One"}), file("b.jpg", {"-EXIF:ImageDescription=Two"}),
          file("c.jpg", {})},
         {TagItems::itemEXIFImageDescription()});
    ASSERT_EQ(step(), Step::tagEdition);
    window->rawEditValues();
    ASSERT_EQ(step(), Step::rawEdition);
    const auto raw = shown<EditorEditStepEditRawViewController>();
    EXPECT_EQ(raw->valueTextView()->toPlainText(), "") << "the files differ";
    EXPECT_TRUE(window->actionsSegmentControl()->isHidden());
    EXPECT_EQ(continueTitle(), "Apply");
    window->continueEdition();
    EXPECT_TRUE(editions.tasks.empty()) << "nothing typed, nothing applied";
    // The text has blanks at both ends, a comma, a semicolon, a dollar reference and a dash.
    // Trimming, list splitting, a replacement template or an argument parser would each alter some
    // part of it.
    QTest::keyClicks(raw->valueTextView(), "  Sea, sky; $1 -x  ");
    picture(*window->window(), "raw");
    // A single undo takes back the whole run of typing and stops at the empty text the step began
    // with.
    raw->valueTextView()->undo();
    EXPECT_EQ(raw->valueTextView()->toPlainText(), "") << "undo stays within the step";
    // This time the typing stops after the x, because the next call inserts the blank before the
    // last character and the two after it. Together they make up the string in typed.
    QTest::keyClicks(raw->valueTextView(), "  Sea, sky; $1 -x");
    raw->valueTextView()->insertPlainText(QString::fromUtf8(" \xe2\x82\xac  "));
    QTest::mouseClick(window->continueButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 1);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // One task carries the edit for all three files, not one task for each.
    EXPECT_EQ(editions.tasks.size(), 1u);
    const std::string typed = "  Sea, sky; $1 -x \xe2\x82\xac  ";
    // The editors are checked before the save and the files after it, so a failure shows whether
    // the text was changed by the edition or on its way to disk.
    EXPECT_EQ(values(TagItems::itemEXIFImageDescription()), (std::vector{typed, typed, typed}));
    save(editors);
    for (const auto& editor : editors)
        EXPECT_EQ(stored(editor, "EXIF:ImageDescription"), typed);
}

TEST_F(TagEditingWindow, UppercaseAppliesAtOnceWithoutATask) {
    open({file("a.jpg", {"-EXIF:ImageDescription=Harbour view"}), file("b.jpg", {"-EXIF:ImageDescription=quay"})},
         {TagItems::itemEXIFImageDescription()});
    chooseAction("Make uppercase");
    picture(*window->window(), "select-action");
    EXPECT_EQ(continueTitle(), "Apply");
    // This action has no settings, so the sheet applies it from the selection step. The values are
    // read on the very next line, with no wait, which proves that the editors changed within the
    // call.
    window->continueEdition();
    EXPECT_EQ(values(TagItems::itemEXIFImageDescription()), (std::vector<std::string>{"HARBOUR VIEW", "QUAY"}));
    EXPECT_TRUE(editions.tasks.empty());
    EXPECT_EQ(waitForEnd(), 1);
}

TEST_F(TagEditingWindow, SearchAndReplaceGoesThroughTheActionSettings) {
    open({file("a.jpg", {"-EXIF:ImageDescription=Harbour view"}), file("b.jpg", {"-EXIF:ImageDescription=Old quay"})},
         {TagItems::itemEXIFImageDescription()});
    chooseAction("Find and replace");
    // The title depends on the selected action: one with settings of its own leads to another step
    // and shows Continue, while one that can run at once shows Apply.
    EXPECT_EQ(continueTitle(), "Continue") << "the step refreshed the window's buttons";
    window->continueEdition();
    ASSERT_EQ(step(), Step::actionEdition);
    const auto settings = std::dynamic_pointer_cast<PresetEditStepSearchAndReplaceViewController>(
        shown<EditorEditStepActionSettingsViewController>()->settingsViewController());
    ASSERT_NE(settings, nullptr);
    testsupport::retype(*settings->findTextField(), "o");
    testsupport::retype(*settings->replaceTextField(), "0");
    picture(*window->window(), "action-settings");
    // Leaves the settings without applying them, to check that the selection step comes back with
    // the same action chosen.
    QTest::mouseClick(window->goBackButton(), Qt::LeftButton);
    ASSERT_EQ(step(), Step::actionSelection);
    EXPECT_EQ(shown<EditorEditStepSelectActionViewController>()->flatActionEdition(),
              FlatActionEdition::presetEdition(FlatPresetEdition::searchAndReplace))
        << "the choice lives in the cache";
    window->continueEdition();
    // The settings page is fetched anew after the return and both fields are typed again, so the
    // test relies on the kept choice of action and not on kept field contents.
    const auto again = std::dynamic_pointer_cast<PresetEditStepSearchAndReplaceViewController>(
        shown<EditorEditStepActionSettingsViewController>()->settingsViewController());
    testsupport::retype(*again->findTextField(), "o");
    testsupport::retype(*again->replaceTextField(), "0");
    window->continueEdition();
    // The pattern is a small o. Harbour has one, which becomes 0, while the only o in Old quay is
    // a capital, so that value stays as it was.
    EXPECT_EQ(values(TagItems::itemEXIFImageDescription()), (std::vector<std::string>{"Harb0ur view", "Old quay"}))
        << "case is not ignored";
    EXPECT_EQ(waitForEnd(), 1);
}

TEST_F(TagEditingWindow, AnInvalidExpressionIsNamedWithWhereItGoesWrongAndNothingIsApplied) {
    open({file("a.jpg", {"-EXIF:ImageDescription=Harbour view"})}, {TagItems::itemEXIFImageDescription()});
    chooseAction("Find and replace");
    window->continueEdition();
    const auto settings = std::dynamic_pointer_cast<PresetEditStepSearchAndReplaceViewController>(
        shown<EditorEditStepActionSettingsViewController>()->settingsViewController());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->patternErrorField()->isHidden());
    // The expression mode is switched on before the typing, because as plain text the same two
    // characters are a valid thing to search for.
    settings->useRegexButton()->click();
    ASSERT_TRUE(settings->settings().useRegex);
    // The round bracket opens a group and the square one a character class that is never closed,
    // so the message has to point at character 2.
    testsupport::retype(*settings->findTextField(), "([");
    testsupport::retype(*settings->replaceTextField(), "0");
    EXPECT_FALSE(settings->patternErrorField()->isHidden());
    EXPECT_EQ(settings->patternErrorField()->text().toStdString(),
              "This is not a valid regular expression: missing close bracket at character 2.");
    EXPECT_FALSE(window->continueButton()->isEnabled()) << "nothing enabled does nothing";
    picture(*window->window(), "invalid-pattern");
    // Calls the method directly, past the disabled button: the window itself must refuse the
    // edition as well, since other controls can reach it too.
    window->continueEdition();
    EXPECT_EQ(values(TagItems::itemEXIFImageDescription()), (std::vector<std::string>{"Harbour view"}));

    // The same page must recover once the pattern is valid: the message goes, the button comes
    // back and the single o of Harbour is replaced.
    testsupport::retype(*settings->findTextField(), "(o)");
    EXPECT_TRUE(settings->patternErrorField()->isHidden());
    EXPECT_TRUE(window->continueButton()->isEnabled());
    window->continueEdition();
    EXPECT_EQ(values(TagItems::itemEXIFImageDescription()), (std::vector<std::string>{"Harb0ur view"}));
    EXPECT_EQ(waitForEnd(), 1);
}

TEST_F(TagEditingWindow, SplittingTenToTwelveOverThreeFilesGivesTenElevenAndTwelve) {
    // Only the first file has a date and none has a CreateDate. Both tags of all three files must
    // be written, so old values play no part in the result.
    open({file("a.jpg", {"-EXIF:DateTimeOriginal=2020:01:01 00:00:00"}), file("b.jpg", {}), file("c.jpg", {})},
         {TagItems::itemEXIFDateTimeOriginal(), TagItems::itemEXIFCreateDate()});
    chooseAction("Distribute Dates");
    window->continueEdition();
    ASSERT_EQ(step(), Step::actionEdition);
    const auto dates = shown<EditorEditStepDateDistributionViewController>();
    ASSERT_NE(dates, nullptr);
    // The split method is the one shown on opening; the increment fields stay hidden until the
    // other method is picked.
    EXPECT_FALSE(dates->splitMethodContainer()->isHidden());
    EXPECT_TRUE(dates->incrementMethodContainer()->isHidden());
    // Start and end lie two hours apart. Three files leave two gaps, so each gap is 2 h / 2 = 1 h
    // and the files get 10:00, 11:00 and 12:00, with both ends included.
    dates->distributeStartPicker()->setDateTime(QDateTime(QDate(2021, 6, 15), QTime(10, 0)));
    dates->distributeEndPicker()->setDateTime(QDateTime(QDate(2021, 6, 15), QTime(12, 0)));
    picture(*window->window(), "date-distribution");
    window->continueEdition();
    EXPECT_EQ(waitForEnd(), 1);
    EXPECT_EQ(editions.tasks.size(), 1u);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    save(editors);
    std::vector<std::string> original, created;
    // The dates are collected in the order the files were opened, and the expected list relies on
    // that order.
    for (const auto& editor : editors) {
        original.push_back(stored(editor, "EXIF:DateTimeOriginal"));
        created.push_back(stored(editor, "EXIF:CreateDate"));
    }
    const std::vector<std::string> expected{"2021:06:15 10:00:00", "2021:06:15 11:00:00", "2021:06:15 12:00:00"};
    EXPECT_EQ(original, expected);
    EXPECT_EQ(created, expected);
}

TEST_F(TagEditingWindow, TheDistributionsDatesTakeTypingAfterOneClickInAPart) {
    open({file("a.jpg", {}), file("b.jpg", {})}, {TagItems::itemEXIFDateTimeOriginal()});
    chooseAction("Distribute Dates");
    window->continueEdition();
    const auto dates = shown<EditorEditStepDateDistributionViewController>();
    ASSERT_NE(dates, nullptr);
    for (QDateTimeEdit* picker : {dates->distributeStartPicker(), dates->distributeEndPicker()}) {
        // The click is aimed at a place inside the picker, so the picker has to be visible before
        // its parts can be hit.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return picker->isVisible(); }));
        // Each picker starts from the same known date, so a wrong section shows up as a changed
        // day or year.
        picker->setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
        testsupport::clickInMonth(*picker);
        // The click must select the month and nothing else. Typing 07 then turns 15 March into 15
        // July without any further key.
        ASSERT_EQ(picker->currentSection(), QDateTimeEdit::MonthSection);
        QTest::keyClicks(picker, "07");
        EXPECT_EQ(picker->date(), QDate(2024, 7, 15)) << picker->text().toStdString();
    }
}

TEST_F(TagEditingWindow, AMonthStepIsThirtyDaysAndTenHours) {
    // The month is a fixed length and not a calendar step: 30 * 24 + 10 = 730 hours, or 2,628,000
    // seconds. Twelve of them make 8,760 hours, which is 365 days.
    EXPECT_EQ(EditorEditStepDateDistributionViewController::unitLength(
                  EditorEditStepDateDistributionViewController::Unit::month),
              (30 * 24 + 10) * 3600.0);
    open({file("a.jpg", {}), file("b.jpg", {}), file("c.jpg", {})}, {TagItems::itemEXIFDateTimeOriginal()});
    chooseAction("Distribute Dates");
    window->continueEdition();
    const auto dates = shown<EditorEditStepDateDistributionViewController>();
    // Index 1 is the increment method, which swaps the two containers: a start date and a step
    // replace the start and end dates.
    dates->methodPopUpButton()->setCurrentIndex(1);
    EXPECT_TRUE(dates->splitMethodContainer()->isHidden());
    EXPECT_FALSE(dates->incrementMethodContainer()->isHidden());
    dates->incrementStartPicker()->setDateTime(QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
    using Unit = EditorEditStepDateDistributionViewController::Unit;
    dates->modifyDateField(Unit::month)->setValue(1);
    EXPECT_TRUE(dates->modifyDateButton(Unit::month)->isChecked()) << "typing a number checks its unit";
    window->continueEdition();
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // The first file gets the start itself. Adding 30 days and 10 hours gives 31 January 10:00,
    // and adding them again passes the 28 days of February to reach 2 March 20:00.
    EXPECT_EQ(values(TagItems::itemEXIFDateTimeOriginal()),
              (std::vector<std::string>{"2021:01:01 00:00:00", "2021:01:31 10:00:00", "2021:03:02 20:00:00"}));
}

TEST_F(TagEditingWindow, CancelQueuesNothingWhateverWasTyped) {
    open({file("a.jpg", {"-EXIF:ImageDescription=Harbour"})}, {TagItems::itemEXIFImageDescription()});
    const auto text = std::dynamic_pointer_cast<TextEditionViewController>(
        shown<EditorEditStepEditValueViewController>()->editionViewController());
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text->customValueTextView(), " and quay");
    // Confirms that the typing really registered as a change; otherwise the empty task list below
    // would prove nothing about Cancel.
    EXPECT_TRUE(text->hasValueChanges());
    QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(waitForEnd(), 0);
    EXPECT_TRUE(editions.tasks.empty());
    // Typed text stays in the value editor until it is applied, so the tag editor still holds the
    // file's value after Cancel.
    EXPECT_EQ(values(TagItems::itemEXIFImageDescription()), std::vector<std::string>{"Harbour"});
}

TEST_F(TagEditingWindow, CommandsFollowTheValueSet) {
    open({file("a.jpg", {"-EXIF:ImageDescription=One"}), file("b.jpg", {"-EXIF:ImageDescription=Two"})},
         {TagItems::itemEXIFImageDescription()});
    const auto& segments = *window->actionsSegmentControl();
    // The first two segments need one common value, and here the files hold One and Two. Segments
    // 2 to 7 do not depend on that and stay enabled.
    EXPECT_FALSE(segments.isSegmentEnabled(0)) << "several values cannot be copied";
    EXPECT_FALSE(segments.isSegmentEnabled(1));
    for (int segment = 2; segment < 8; ++segment)
        EXPECT_TRUE(segments.isSegmentEnabled(segment)) << segment;
    // Called directly, past the disabled segment, so that the command's own refusal is tested: it
    // must not end the sheet.
    window->copyValues();
    testsupport::pumpEvents();
    EXPECT_FALSE(code) << "a refused copy keeps the sheet";
    // The command is validated by its name against the value set, which holds a description and no
    // date.
    ValidatedItem shift{"shiftDateComponents:", 0, std::nullopt};
    EXPECT_FALSE(window->validateUserInterfaceItem(shift)) << "no date tag";
    // The touch bar: Cancel always, Back and Continue as the window's buttons.
    std::vector<bool> enabled;
    // Items without a button are passed over, which leaves three. The sheet has just opened on its
    // first step, so Back is the disabled one in the middle.
    for (const auto* item : window->dynamicTouchBar().displayedItems())
        if (item->button())
            enabled.push_back(item->isEnabled());
    EXPECT_EQ(enabled, (std::vector{true, false, true}));
    window->clearValues();
    EXPECT_EQ(waitForEnd(), 1);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(editions.tasks.size(), 1u);
    // Clearing leaves empty strings and not the placeholder of values(), so each editor holds a
    // pending empty value.
    EXPECT_EQ(values(TagItems::itemEXIFImageDescription()), (std::vector<std::string>{"", ""}));
}

} // namespace

namespace {

TEST_F(TagEditingWindow, TheDateEditorsShiftOpensTheShiftOfTheSettingsStep) {
    open({file("a.jpg", {"-EXIF:DateTimeOriginal=2021:06:15 10:30:00"}),
          file("b.jpg", {"-EXIF:DateTimeOriginal=2021:06:16 10:30:00"})},
         {TagItems::itemEXIFDateTimeOriginal()});
    const auto editor = std::dynamic_pointer_cast<DateTimeEditionViewController>(
        shown<EditorEditStepEditValueViewController>()->editionViewController());
    ASSERT_NE(editor, nullptr);
    // This button skips the action table and goes from the value step right to the settings, where
    // segment 2, the shift, must already be selected.
    QTest::mouseClick(editor->shiftButton(), Qt::LeftButton);
    ASSERT_EQ(step(), Step::actionEdition);
    const auto action = actionEditor<DateTimeActionViewController>();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->editionSegControl()->selectedSegment(), 2);
    // A shift with no amount would change nothing, so the step refuses it and the sheet stays open
    // for the amount.
    window->continueEdition();
    EXPECT_TRUE(editions.tasks.empty());
    testsupport::pumpEvents();
    EXPECT_FALSE(code) << "no amount typed: nothing to apply";
    // One hour is taken from each file's own date: 10:30 becomes 09:30 on both days, and the day
    // between the two files is kept.
    action->modifyDateField(DateTimeActionViewController::Component::hour)->setValue(-1);
    window->continueEdition();
    EXPECT_EQ(waitForEnd(), 1);
    EXPECT_EQ(values(TagItems::itemEXIFDateTimeOriginal()),
              (std::vector<std::string>{"2021:06:15 09:30:00", "2021:06:16 09:30:00"}))
        << "applied at once to both files";
}

} // namespace

namespace {

TEST_F(TagEditingWindow, DoubleClickingAnActionContinuesAsContinueDoes) {
    open({file("a.jpg", {"-EXIF:ImageDescription=quay"})}, {TagItems::itemEXIFImageDescription()});
    chooseAction("Make uppercase");
    auto& table = *shown<EditorEditStepSelectActionViewController>()->tableView();
    // The row's place is read from the selection that chooseAction() just made, so the test does
    // not depend on where the action stands in the table.
    const auto rows = selectedRows(table);
    ASSERT_EQ(rows.size(), 1u);
    // visualRect() answers in the viewport's coordinates, which is why the mouse events go to the
    // viewport and not to the table.
    const QRect cell = table.visualRect(table.model()->index(static_cast<int>(*rows.begin()), 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    testsupport::doubleClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(values(TagItems::itemEXIFImageDescription()), std::vector<std::string>{"QUAY"});
    EXPECT_EQ(waitForEnd(), 1);
}

} // namespace

namespace {

// A typed text that a tag would read as another value is refused under the text, and nothing applies until it is
// mended; a text it takes is written as typed, and an emptied text clears the tag.
TEST_F(TagEditingWindow, ATextTheTagWouldReadAsAnotherValueIsRefusedUnderTheTextUntilItIsMended) {
    // A case types refused and expects the refusal text, then types typed and expects written in
    // the file. The member stored is the tag's name for the tool.
    struct Case {
        const TagItem& tagItem;
        std::string stored;
        std::string refused;
        std::string refusal;
        std::string typed;
        std::string written; // as the tool gives it back (`-b`: a list's elements on lines)
    };
    // Shared by the two lens cases: one has a letter between the numbers and the other has it in
    // place of the last ones.
    const std::string numbers =
        "Nothing can be applied: this tag holds numbers separated by blanks, such as “18 55 3.5 5.6”.";
    // The list case turns on the separator: 3 5 has a blank where a comma is needed, while 100,
    // 400 is taken as two elements and comes back on two lines.
    const Case cases[] = {
        {TagItems::itemEXIFLensInfo(), "EXIF:LensInfo", "4 x 5", numbers, "18 55 2.8 4", "18 55 2.8 4"},
        {TagItems::itemXMPISO(), "XMP:ISO", "3 5",
         "Nothing can be applied: this tag holds a list of numbers separated by commas, such as “100, 200”.",
         "100, 400", "100\n400"},
        {TagItems::itemEXIFLensInfo(), "EXIF:LensInfo", "18 55 x", numbers, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + " " + c.refused);
        // The code of the previous case has to go first, or the check that the sheet stays would
        // see it.
        code.reset();
        window = std::make_shared<TagEditingWindowController>();
        open({file("a.jpg", {"-EXIF:LensInfo=18 55 3.5 5.6", "-XMP-exif:ISO=100"})}, {c.tagItem});
        const auto text = std::dynamic_pointer_cast<TextEditionViewController>(
            shown<EditorEditStepEditValueViewController>()->editionViewController());
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->refusalLabel()->isHidden()) << "the file's own value";
        // The text opens with the file's own value, so everything is selected for the typing to
        // replace it rather than add to it.
        text->customValueTextView()->selectAll();
        QTest::keyClicks(text->customValueTextView(), QString::fromStdString(c.refused));
        EXPECT_FALSE(text->refusalLabel()->isHidden());
        EXPECT_EQ(text->refusalLabel()->text().toStdString(), c.refusal);
        EXPECT_FALSE(window->continueButton()->isEnabled()) << "nothing enabled does nothing";
        // The loop variable is a reference, so its address tells the first case apart and the
        // picture is taken once.
        if (&c == &cases[0])
            picture(*window->window(), "refused-text");
        window->continueEdition();
        testsupport::pumpEvents();
        EXPECT_TRUE(editions.tasks.empty());
        EXPECT_FALSE(code) << "the sheet stays with the text";

        text->customValueTextView()->selectAll();
        // Typing an empty string sends no keys and would leave the selected text in place, so the
        // empty case deletes it with a key.
        if (c.typed.empty())
            QTest::keyClick(text->customValueTextView(), Qt::Key_Delete);
        else
            QTest::keyClicks(text->customValueTextView(), QString::fromStdString(c.typed));
        EXPECT_TRUE(text->refusalLabel()->isHidden());
        continueAndSave();
        EXPECT_EQ(stored(editors[0], c.stored), c.written);
        // The spy keeps its tasks from one sheet to the next; emptied here, it lets the next case
        // start its own check from none.
        editions.tasks.clear();
    }
}

TEST_F(TagEditingWindow, AFileTagHoldingACommaIsRefusedInTheWordsAndTheRawTextAndTheMendedTagsReachTheFileSystem) {
    open({file("a.jpg", {"-EXIF:Artist=Ann"})}, {TagItems::itemFileMDItemUserTags()});
    const auto path = editors[0]->source().url();
    // Sets the attribute and removes it again, to learn whether this file system takes user
    // attributes and to leave the file without tags. Where it does not, the test is skipped.
    if (setxattr(path.c_str(), "user.xdg.tags", "", 0, 0) != 0 || removexattr(path.c_str(), "user.xdg.tags") != 0)
        GTEST_SKIP() << "no user extended attributes on this file system";
    const auto keywords = std::dynamic_pointer_cast<KeywordEditionViewController>(
        shown<EditorEditStepEditValueViewController>()->editionViewController());
    ASSERT_NE(keywords, nullptr);
    QLineEdit& typing = *keywords->valueTokenField()->editor();
    typing.setFocus();
    // The backslash keeps the comma inside the word, so this is one tag, Smith, John, and the
    // refusal names it whole.
    QTest::keyClicks(&typing, "Smith\\, John");
    const std::string refusal = "Nothing can be applied: the file system keeps a file's tags joined by commas, so the "
                                "tag “Smith, John” would come back as two. Type it without a comma.";
    EXPECT_FALSE(keywords->refusalLabel()->isHidden());
    EXPECT_EQ(keywords->refusalLabel()->text().toStdString(), refusal);
    EXPECT_FALSE(window->continueButton()->isEnabled()) << "nothing enabled does nothing";
    picture(*window->window(), "refused-file-tag");
    window->continueEdition();
    testsupport::pumpEvents();
    EXPECT_TRUE(editions.tasks.empty());
    EXPECT_FALSE(code) << "the sheet stays with the words";

    typing.clear();
    // Without the backslash the comma separates, which gives the two tags Smith John and Red. Red
    // has no comma after it and must still be taken.
    QTest::keyClicks(&typing, "Smith John, Red");
    EXPECT_TRUE(keywords->refusalLabel()->isHidden());
    continueAndSave();
    // The tags are read from the file system itself, not from the editor, to prove that the save
    // reached it.
    FinderResources back;
    back.read(path);
    EXPECT_EQ(back.finderTags, (std::vector<std::string>{"Smith John", "Red"}));

    // The raw text refuses alike.
    code.reset();
    editions.tasks.clear();
    window = std::make_shared<TagEditingWindowController>();
    // open() assigns its argument to the member, so a copy of the list goes in. The editors are
    // the same ones, now with the saved tags.
    open(std::vector(editors), {TagItems::itemFileMDItemUserTags()});
    window->rawEditValues();
    ASSERT_EQ(step(), Step::rawEdition);
    const auto raw = shown<EditorEditStepEditRawViewController>();
    EXPECT_TRUE(raw->refusalLabel()->isHidden());
    raw->valueTextView()->selectAll();
    // The raw text uses the same backslash rule. Blue alone would be accepted, but one bad tag
    // refuses the whole text, so no part of it is applied.
    QTest::keyClicks(raw->valueTextView(), "Blue,Smith\\, John");
    EXPECT_FALSE(raw->refusalLabel()->isHidden());
    EXPECT_EQ(raw->refusalLabel()->text().toStdString(), refusal);
    EXPECT_FALSE(window->continueButton()->isEnabled());
    picture(*window->window(), "raw-refused-file-tag");
    window->continueEdition();
    testsupport::pumpEvents();
    EXPECT_TRUE(editions.tasks.empty());
    EXPECT_FALSE(code);
    raw->valueTextView()->selectAll();
    QTest::keyClicks(raw->valueTextView(), "Blue");
    EXPECT_TRUE(raw->refusalLabel()->isHidden());
    continueAndSave();
    back.read(path);
    EXPECT_EQ(back.finderTags, std::vector<std::string>{"Blue"});
}

// The custom value of the quick actions is refused alike: applied, it would leave the tag as it was.
TEST_F(TagEditingWindow, ACustomValueTheTagWouldReadAsAnotherValueIsRefused) {
    open({file("a.jpg", {"-EXIF:LensInfo=18 55 3.5 5.6"})}, {TagItems::itemEXIFLensInfo()});
    // Gives the editor an unsaved value that differs from the file's. The last check can then tell
    // a kept pending edit from one that was reset to what the file holds.
    editors[0]->setValue(std::string("18 55 2.8 4"), TagItems::itemEXIFLensInfo().name);
    chooseAction("Set a custom value");
    window->continueEdition();
    ASSERT_EQ(step(), Step::actionEdition);
    const auto text = actionEditor<TextEditionViewController>();
    ASSERT_NE(text, nullptr);
    text->customValueTextView()->selectAll();
    QTest::keyClicks(text->customValueTextView(), "4 x 5");
    EXPECT_FALSE(text->refusalLabel()->isHidden());
    EXPECT_FALSE(window->continueButton()->isEnabled());
    // The settings step must refuse as the value step does, even when continued past its disabled
    // button.
    window->continueEdition();
    testsupport::pumpEvents();
    EXPECT_FALSE(code);
    EXPECT_EQ(values(TagItems::itemEXIFLensInfo()), std::vector<std::string>{"18 55 2.8 4"})
        << "the pending edit stays";
}

} // namespace
