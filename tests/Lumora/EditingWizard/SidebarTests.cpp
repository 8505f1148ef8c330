/*
 * Checks the tag editing sidebar inside a real editor window, on files opened with given tag
 * values. A selection made in the tag table starts a reload; the table's values then fill the
 * sidebar's cache, and from that cache the sidebar chooses the step it shows. Applying a step runs
 * as a queued task, after which the table reloads and the sidebar gets a new cache. These stages
 * finish at different times, so the tests wait for the sidebar to load, for the table or for idle
 * tasks before they look at the outcome.
 */
#include "TagsWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditingWizard/EditorEditStepEditValueViewController.hpp"
#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorTagSidebarController.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Lumora/ValueEditors/DateTimeEditionViewController.hpp"
#include "Lumora/ValueEditors/NumberEditionViewController.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

using Step = EditorEditionCache::Step;
using testsupport::pumpUntil;

// Holds the world of files and window, and the helpers that select tags and read the sidebar's
// present state. The helpers look the sidebar up again at each call instead of keeping a pointer
// to it.
class EditorTagSidebar : public ::testing::Test {
protected:
    // Runs before a test opens its files, so the sidebar is registered and switched on by then.
    EditorTagSidebar() {
        EditorTagSidebarController::registerSidebar();
        UserDefaultsKeys::tagEditingSidebarState().write(EditingSidebarState::enabled);
    }
    // Null while the section shows no sidebar of this type. The tests therefore wait for a loaded
    // sidebar before they call the helpers that dereference this result.
    EditorTagSidebarController* sidebar() const {
        return dynamic_cast<EditorTagSidebarController*>(world.section().currentSidebarController());
    }
    // Empty when the sidebar shows no step, as with no tag selected.
    std::optional<Step> step() const {
        const auto& shown = sidebar()->currentViewController();
        return shown ? shown->currentEditorEditionStep() : std::nullopt;
    }
    /// Selects the rows of the tags in the tag table and waits until the sidebar follows.
    bool selectTags(const std::vector<TagName>& names) {
        const auto& table = world.window().tagValueTable();
        // Starting from a copy of the latest request changes the selection and leaves the rest of
        // the request as it was.
        auto request = table->latestRequest();
        request.selection.clear();
        for (const auto& name : names) {
            const auto row = world.row(name);
            // A tag without a row cannot be selected; the method gives up before the table is
            // touched.
            if (!row)
                return false;
            request.selection.insert(static_cast<std::size_t>(*row));
        }
        table->reload(request);
        // Only the number of tags is compared, not their names. Tests that change the files under
        // the same tag selection therefore also wait for the new value or title.
        return pumpUntil([&] {
            const auto& set = sidebar()->cache().originalValueSet;
            return world.waitForTable() && set && set->tagItems.size() == names.size();
        });
    }
    /// The editor of the value step shown, as the type it should be; none for another step or type.
    template <class Editor> std::shared_ptr<Editor> shownEditor() const {
        // Needs two casts, first to the value step and then to the editor inside it. The shared
        // pointer returned keeps that editor alive even after the sidebar has moved to another
        // step.
        const auto value =
            std::dynamic_pointer_cast<EditorEditStepEditValueViewController>(sidebar()->currentViewController());
        return value ? std::dynamic_pointer_cast<Editor>(value->editionViewController()) : nullptr;
    }
    std::string continueTitle() const { return sidebar()->editionContinueButton()->text().toStdString(); }
    QKeySequence continueKey() const { return sidebar()->editionContinueButton()->shortcut(); }

    // Declared before `world`, so the time zone is set before the world is built and restored only
    // after it is gone.
    const testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    tagstest::TagsWorld world;
};

// Follows one selection through typing, an unchanged reload, the quick actions and the way back.
// The typed text must survive the reload, but not the return from the quick actions, which brings
// a fresh value step.
TEST_F(EditorTagSidebar, FollowsTheTablesSelectionAndKeepsItsStepOverAnUnchangedReload) {
    ASSERT_TRUE(world.open({{"a.jpg", {"-EXIF:ImageDescription=Harbour", "-EXIF:DateTimeOriginal=2021:06:15 10:30:00"}},
                            {"b.jpg", {"-EXIF:ImageDescription=Quay"}}}));
    ASSERT_TRUE(pumpUntil([&] { return sidebar() && sidebar()->viewIfLoaded(); }));
    EXPECT_TRUE(sidebar()->editionView()->isHidden()) << "no tag selected";
    EXPECT_FALSE(sidebar()->placeholderView()->isHidden());

    ASSERT_TRUE(selectTags({TagItems::itemEXIFImageDescription().name}));
    ASSERT_EQ(step(), Step::tagEdition);
    EXPECT_FALSE(sidebar()->editionView()->isHidden());
    EXPECT_TRUE(sidebar()->editionGoBackButton()->isHidden()) << "the first step";
    EXPECT_EQ(continueTitle(), "Edit") << "nothing typed yet";
    // The shortcut comes and goes with something to apply: none beside "Edit", Ctrl+Return as soon
    // as text has been typed.
    EXPECT_TRUE(continueKey().isEmpty());
    const auto text = shownEditor<TextEditionViewController>();
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text->customValueTextView(), "Pier");
    EXPECT_EQ(continueTitle(), "Apply");
    EXPECT_EQ(continueKey(), QKeySequence(Qt::CTRL | Qt::Key_Return));

    // A copy of the pointer, not a reference, so that the comparison after the reload is between
    // the old step and the one shown then.
    const auto shown = sidebar()->currentViewController();
    const auto& table = world.window().tagValueTable();
    // Sends the same request again: the table does reload, yet with equal values, which must not
    // cost the user the text typed so far.
    table->reload(table->latestRequest());
    ASSERT_TRUE(world.waitForTable());
    testsupport::pumpEvents();
    EXPECT_EQ(sidebar()->currentViewController(), shown) << "the same values keep the step";
    EXPECT_TRUE(text->hasValueChanges());

    sidebar()->perform(EditionWizardHost::Command::quickActions);
    ASSERT_EQ(step(), Step::actionSelection);
    EXPECT_TRUE(sidebar()->actionsSegmentControl()->parentWidget()->isHidden());
    EXPECT_EQ(continueTitle(), "Apply") << "keep the value, the last step";
    sidebar()->goBackEdition();
    ASSERT_EQ(step(), Step::tagEdition);
    EXPECT_EQ(continueTitle(), "Edit") << "a new value step";
}

// The two files start with different descriptions, "Harbour" and "Quay", and one typed value has
// to replace both.
TEST_F(EditorTagSidebar, AValueAppliedReachesEveryFileAndTheSidebarStartsAgain) {
    ASSERT_TRUE(
        world.open({{"a.jpg", {"-EXIF:ImageDescription=Harbour"}}, {"b.jpg", {"-EXIF:ImageDescription=Quay"}}}));
    ASSERT_TRUE(world.selectFiles({0, 1}));
    ASSERT_TRUE(pumpUntil([&] { return sidebar() && sidebar()->viewIfLoaded(); }));
    ASSERT_TRUE(selectTags({TagItems::itemEXIFImageDescription().name}));
    const auto text = shownEditor<TextEditionViewController>();
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text->customValueTextView(), "Pier");
    QTest::mouseClick(sidebar()->editionContinueButton(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // Idle tasks mean that the values are edited, not that the table has reloaded. The wait ends
    // when the cache holds the one value "Pier" that both files now share.
    ASSERT_TRUE(pumpUntil([&] {
        return world.waitForTable() && sidebar()->cache().originalValueSet &&
               sidebar()->cache().originalValueSet->string == MultiValuedString::single("Pier");
    })) << "the reload with the new values gives a new cache";
    // The cache shows the selection as a whole, so each file's own editor is asked as well.
    for (const auto& file : world.files().files())
        EXPECT_EQ(file->editor()->currentValue(TagItems::itemEXIFImageDescription().name), "Pier");
    EXPECT_NE(sidebar()->currentViewController(), nullptr);
    EXPECT_EQ(continueTitle(), "Edit");
}

TEST_F(EditorTagSidebar, AMixedSelectionNamesTheFilesThatKeepATagFromBeingEdited) {
    // Without EXIF in their rows, the GIF files cannot take the description they do not hold.
    ASSERT_TRUE(world.open({{"a.jpg", {"-EXIF:ImageDescription=Harbour"}},
                            {"b.gif", {}},
                            {"c.jpg", {}},
                            {"d.gif", {}},
                            {"e.gif", {}},
                            {"f.gif", {}},
                            {"g.gif", {}}}));
    ASSERT_TRUE(pumpUntil([&] { return sidebar() && sidebar()->viewIfLoaded(); }));
    // Returns an empty string when another step is shown. No expected title is empty, so polling
    // simply goes on until the value step is there.
    const auto title = [&] {
        const auto value =
            std::dynamic_pointer_cast<EditorEditStepEditValueViewController>(sidebar()->currentViewController());
        return value ? value->tagTitleTextField()->text().toStdString() : std::string();
    };
    const TagName description = TagItems::itemEXIFImageDescription().name;
    struct Case {
        platform::IndexSet files;
        std::string title;
    };
    // At most three refusing files are named and the rest are counted. With all seven files
    // selected, the five GIF files b, d, e, f and g give three names "and 2 more". A single
    // selected file needs no name in the title, and two JPEG files give the plain "Edit" title. In
    // the case of b.gif alone the tag still has to have a row in the table, or selectTags() would
    // return false.
    for (const auto& [files, expected] : std::vector<Case>{
             {{0, 1}, "EXIF:ImageDescription cannot be edited in b.gif"},
             {{0, 1, 2, 3, 4, 5, 6}, "EXIF:ImageDescription cannot be edited in b.gif, d.gif, e.gif and 2 more"},
             {{1}, "EXIF:ImageDescription cannot be edited"},
             {{0, 2}, "Edit EXIF:ImageDescription"},
         }) {
        ASSERT_TRUE(world.selectFiles(files));
        ASSERT_TRUE(selectTags({description}));
        EXPECT_TRUE(pumpUntil([&] { return title() == expected; })) << title();
    }
    testsupport::Screenshot::write(*world.window().mainWindow(), "Sidebar-MixedSelectionRefusingFiles");
}

// A reload replaces the sidebar's editor, and the new one must not take the keyboard from the file
// list. Focus moves into the sidebar when it is asked for, stays there across the sidebar's own
// steps and goes to the tag table after Apply.
TEST_F(EditorTagSidebar, ReloadsLeaveTheKeyboardWhereTheUserIs) {
    ASSERT_TRUE(world.open({{"a.jpg", {"-EXIF:ImageDescription=Harbour"}},
                            {"b.jpg", {"-EXIF:ImageDescription=Quay"}},
                            {"c.jpg", {"-EXIF:ImageDescription=Pier"}}}));
    ASSERT_TRUE(pumpUntil([&] { return sidebar() && sidebar()->viewIfLoaded(); }));
    ASSERT_TRUE(selectTags({TagItems::itemEXIFImageDescription().name}));
    QWidget* window = world.window().mainWindow();
    window->activateWindow();
    // Qt reports a focus widget only for the active window, so the focus checks below mean nothing
    // before this holds.
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window; }));
    // The cache may have no value set while a reload is under way, hence the test of `set` before
    // its string is read.
    const auto shows = [&](const char* value) {
        const auto& set = sidebar()->cache().originalValueSet;
        return set && set->string == MultiValuedString::single(value);
    };

    // The arrows move through the file list; each new selection reloads the sidebar's editor behind it.
    auto* list = dynamic_cast<EditorFileListBarController*>(world.section().fileBarController());
    ASSERT_NE(list, nullptr);
    QTableView& files = *list->fileTableView();
    files.setFocus();
    // The list starts on row 0, so one press of Down reaches file 1 with "Quay" and the next
    // reaches file 2 with "Pier".
    for (const auto& [selected, value] : {std::pair<std::size_t, const char*>{1, "Quay"}, {2, "Pier"}}) {
        // Kept as a copy so that the wait can tell when the step has been replaced. A new step is
        // the moment at which focus could be lost.
        const auto step = sidebar()->currentViewController();
        QTest::keyClick(&files, Qt::Key_Down);
        ASSERT_EQ(world.files().selection(), platform::IndexSet{selected});
        ASSERT_TRUE(pumpUntil(
            [&] { return world.waitForTable() && shows(value) && sidebar()->currentViewController() != step; }));
        // Lets a focus change that was posted late arrive before the check.
        testsupport::pumpEvents();
        EXPECT_EQ(QApplication::focusWidget(), &files) << "after selecting file " << selected;
    }

    // Asked for, the sidebar takes the keyboard, and its own steps keep it; after Apply the tag table has it.
    world.section().focusSidebar();
    ASSERT_TRUE(sidebar()->view()->isAncestorOf(QApplication::focusWidget()));
    sidebar()->perform(EditionWizardHost::Command::quickActions);
    EXPECT_TRUE(sidebar()->view()->isAncestorOf(QApplication::focusWidget())) << "a step the user went to";
    sidebar()->goBackEdition();
    // Fetched only now, because going back has created a new value step with an editor of its own.
    const auto text = shownEditor<TextEditionViewController>();
    ASSERT_NE(text, nullptr);
    // Selects the whole text first, so that "Jetty" replaces what the editor holds.
    QTest::keyClick(text->customValueTextView(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(text->customValueTextView(), "Jetty");
    EXPECT_EQ(continueTitle(), "Apply");
    QTest::mouseClick(sidebar()->editionContinueButton(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    ASSERT_TRUE(pumpUntil([&] { return world.waitForTable() && shows("Jetty"); }));
    testsupport::pumpEvents();
    EXPECT_EQ(QApplication::focusWidget(), &world.table()) << "the reload after Apply leaves the tag table focused";
}

// A text and a date share no value editor, so the sidebar opens on the choice between their groups
// instead of on a value step.
TEST_F(EditorTagSidebar, TagsOfTwoKindsOpenOnTheirGroups) {
    ASSERT_TRUE(
        world.open({{"a.jpg", {"-EXIF:ImageDescription=Harbour", "-EXIF:DateTimeOriginal=2021:06:15 10:30:00"}}}));
    ASSERT_TRUE(pumpUntil([&] { return sidebar() && sidebar()->viewIfLoaded(); }));
    ASSERT_TRUE(selectTags({TagItems::itemEXIFImageDescription().name, TagItems::itemEXIFDateTimeOriginal().name}));
    ASSERT_EQ(step(), Step::tagSelection);
    // Title and shortcut are already in place while the button is disabled, so the three are
    // checked separately.
    EXPECT_FALSE(sidebar()->editionContinueButton()->isEnabled());
    EXPECT_EQ(continueTitle(), "Continue");
    EXPECT_EQ(continueKey(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_TRUE(sidebar()->editionGoBackButton()->isHidden());
    EXPECT_FALSE(sidebar()->actionsSegmentControl()->isSegmentEnabled(0)) << "the two tags differ";
    EXPECT_TRUE(sidebar()->actionsSegmentControl()->isSegmentEnabled(2));
    // The result is left unchecked on purpose of the picture alone: the wait only gives the
    // sidebar a width before the screenshot, and no expectation depends on it.
    pumpUntil([&] { return world.section().sidebarContainerView()->width() > 0; });
    testsupport::Screenshot::write(*world.window().mainWindow(), "edit-sidebar");
}

// Measures the field and its two arrows at the sidebar's smallest width and at a wide one, to
// catch a layout that stretches or separates them.
TEST_F(EditorTagSidebar, TheNumberEditorKeepsItsArrowsBesideItsFieldAtEveryWidth) {
    ASSERT_TRUE(world.open({{"a.jpg", {"-XMP:FocalLength=35"}}}));
    ASSERT_TRUE(pumpUntil([&] { return sidebar() && sidebar()->viewIfLoaded(); }));
    ASSERT_TRUE(selectTags({TagItems::itemXMPFocalLength().name}));
    const auto number = shownEditor<NumberEditionViewController>();
    ASSERT_NE(number, nullptr);
    QWidget* pane = world.section().sidebarContainerView();
    auto* splitter = qobject_cast<QSplitter*>(pane->parentWidget());
    ASSERT_NE(splitter, nullptr);
    // Makes the window wide enough to give the sidebar 900 pixels and still leave room for the
    // other two panes.
    world.window().mainWindow()->resize(1600, 900);
    // Expresses a widget's rectangle in the pane's coordinates, so that widgets with different
    // parents can be compared. The pane has to be an ancestor of the widget, as mapTo() requires.
    const auto within = [&](const QWidget* widget) { return QRect(widget->mapTo(pane, QPoint()), widget->size()); };
    for (const auto& [width, name] : {std::pair{0, "narrow"}, {900, "wide"}}) {
        QList<int> sizes = splitter->sizes();
        const int total = sizes[0] + sizes[1] + sizes[2];
        // A width of 0 is raised to the pane's minimum, which makes the narrow case. The middle
        // pane gives or takes the difference, so the sum stays the same while it has room: panes
        // of 200, 1100 and 300 become 200, 500 and 900 in the wide case.
        sizes[2] = std::max(width, pane->minimumSizeHint().width());
        sizes[1] = std::max(0, total - sizes[0] - sizes[2]);
        splitter->setSizes(sizes);
        testsupport::pumpEvents();
        const QRect field = within(number->valueTextField());
        const QRect up = within(number->valueStepper()->upButton());
        const QRect down = within(number->valueStepper()->downButton());
        SCOPED_TRACE(std::string(name) + " sidebar of " + std::to_string(pane->width()) + " px");
        EXPECT_GT(pane->height(), 4 * field.height()) << "a sidebar far taller than the field";
        // QRect::bottom() is the last row inside the rectangle, top + height - 1. An upper arrow
        // from 10 with height 12 ends at 21, so a touching lower arrow starts at 22.
        EXPECT_EQ(up.bottom() + 1, down.top()) << "the arrows touch";
        EXPECT_EQ(up.left(), down.left());
        // The middle of the pair is the mean of the upper arrow's top and the lower arrow's
        // bottom. Two pixels are allowed for integer division and odd heights.
        EXPECT_LE(std::abs((up.top() + down.bottom()) / 2 - field.center().y()), 2) << "centred on the field";
        EXPECT_GE(up.left(), field.right());
        EXPECT_LE(up.left() - field.right(), 8) << "beside the field";
        EXPECT_LE(up.right(), pane->width()) << "inside the sidebar";
        testsupport::Screenshot::write(*world.window().mainWindow(), std::string("edit-sidebar-number-") + name);
    }
}

} // namespace

namespace {

// Only the day may change when a day is picked. Going through local time would show up here: 12:00
// at +03:00 is 09:00 UTC, which is 10:00 in Paris in January.
TEST_F(EditorTagSidebar, ADayPickedForAZonedDateKeepsItsFractionAndOffset) {
    // An offset that is not Paris's, and a fraction of a second.
    ASSERT_TRUE(world.open({{"a.jpg", {"-XMP-xmp:ModifyDate=2024:01:10 12:00:00.25+03:00"}}}));
    ASSERT_TRUE(pumpUntil([&] { return sidebar() && sidebar()->viewIfLoaded(); }));
    ASSERT_TRUE(selectTags({TagItems::itemXMPModifyDate().name}));
    const auto dates = shownEditor<DateTimeEditionViewController>();
    ASSERT_NE(dates, nullptr);
    // The signal is emitted directly, so no position in the calendar has to be worked out. This
    // leaves the calendar's own selection alone, so the editor has to use the date the signal
    // carries.
    emit dates->graphicalDatePicker()->clicked(QDate(2024, 1, 11));
    EXPECT_EQ(dates->resultTextField()->text().toStdString(), "2024:01:11 12:00:00.25+03:00");
    QTest::mouseClick(sidebar()->editionContinueButton(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    const auto editor = world.files().files()[0]->editor();
    // The editor's state is awaited separately before its value is read, so that the comparison is
    // not made against the value from before the edit.
    ASSERT_TRUE(pumpUntil([&] { return editor->isEdited(); }));
    EXPECT_EQ(editor->currentValue(TagItems::itemXMPModifyDate().name), "2024:01:11 12:00:00.25+03:00");
}

} // namespace

namespace {

// A shift of hours alone; the other parts stay unset and move nothing.
DateValues hours(int64_t amount) {
    DateValues values;
    values.hour = amount;
    return values;
}

// Both dates are shifted by five hours, from 15:30:52 to 20:30:52 on the same day. Restoring the
// EXIF date then leaves the XMP date shifted, and an alert has to name it.
TEST_F(EditorTagSidebar, RestoringADateSaysWhichDatesMovedWithItStayChanged) {
    // XMP's copy of the date is not in the table's tag set.
    ASSERT_TRUE(world.open(
        {{"a.jpg",
          {"-EXIF:DateTimeOriginal=2021:06:15 15:30:52", "-XMP-exif:DateTimeOriginal=2021:06:15 15:30:52+02:00"}}}));
    // The case depends on this: without a row the XMP date cannot be selected, so the user has no
    // sign in the table that it moved too.
    ASSERT_FALSE(world.row(TagName("XMP", "DateTimeOriginal")));
    const auto editor = world.files().files()[0]->editor();
    // The task runs later, so it captures its own copy of the editor pointer. The tag names are
    // read when it runs and include the XMP date that the table does not list.
    EditionTask::queue([editor] { editDate(*editor, DateEdition::shift(hours(5)), editor->currentTagNames()); });
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    ASSERT_TRUE(editor->isValueEdited(TagName("XMP", "DateTimeOriginal")));
    ASSERT_TRUE(pumpUntil([&] { return sidebar() && sidebar()->viewIfLoaded(); }));
    ASSERT_TRUE(selectTags({TagItems::itemEXIFDateTimeOriginal().name}));
    // Queued before perform(), since the alert comes up in the course of restoring. The text given
    // is the name that the alert has to mention.
    testsupport::ModalScript::current().alert(1000, "XMP Date/Time Original", [](QWidget& alert) {
        testsupport::Screenshot::write(alert, "restore-dates-left");
    });
    ASSERT_TRUE(sidebar()->perform(EditionWizardHost::Command::restore));
    // An empty script proves that the alert was shown and answered; only then is the restoring
    // task waited for.
    ASSERT_TRUE(pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_FALSE(editor->isValueEdited(TagItems::itemEXIFDateTimeOriginal().name));
    EXPECT_TRUE(editor->isValueEdited(TagName("XMP", "DateTimeOriginal"))) << "told, not restored";
}

} // namespace
