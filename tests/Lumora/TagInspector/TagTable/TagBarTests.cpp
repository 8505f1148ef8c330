/*
 * Drives the tag bar in a whole window with real JPEG files and checks what it shows, what it
 * sends and how it follows the table of values behind it. A click or command changes the table's
 * latest request, the table reloads, and its new content comes back to the bar's model and view.
 * Because that round trip takes time, the tests wait until the content has the expected state and
 * the table no longer reloads before they look at the view. The bar's count of sent requests tells
 * the user's own selections from those that merely follow a reload.
 */
#include "TagsWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/ContentItemTableCellView.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

using tagstest::TagsWorld;
using testsupport::pumpUntil;

const TagName make("EXIF", "Make");
const TagName headline("IPTC", "Headline");

// The first and third files are alike, so those two together still show Canon, while adding the
// second makes Make differ. Headline is the same in all three and must stay a single value in
// every selection.
const tagstest::JpegSpecs threeCameras = {{"a.jpg", {"-EXIF:Make=Canon", "-IPTC:Headline=Harbour"}},
                                          {"b.jpg", {"-EXIF:Make=Nikon", "-IPTC:Headline=Harbour"}},
                                          {"c.jpg", {"-EXIF:Make=Canon", "-IPTC:Headline=Harbour"}}};

// A missing row is reported as a failure, but the lookup goes on with row 0, and a cell without a
// ContentValue gives an empty one. The caller's own expectations then still run and add their
// messages.
ContentValue shownValue(TagsWorld& world, const TagName& name) {
    const auto row = world.row(name);
    EXPECT_TRUE(row) << name.rawValue();
    const QModelIndex index = world.bar().tableModel()->index(row.value_or(0), 0);
    const std::any value = ContentItemTableCellView::objectValue(index);
    const auto* content = std::any_cast<ContentValue>(&value);
    EXPECT_TRUE(content);
    return content ? *content : ContentValue("");
}

// The text of a value's value column, whatever its kind of item.
std::string valueText(const ContentValue& value) {
    if (const auto* text = value.item.asText())
        return text->text;
    if (const auto* action = value.item.asAction())
        return action->body;
    // Neither text nor action, so the item is taken to hold words. They are joined with single
    // spaces and none in front: "sea" and "boat" give "sea boat".
    std::string words;
    for (const auto& word : value.item.asWords()->words)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

// Counts the table's reload cycles while it lives.
class CycleCounter {
public:
    // The subscription is limited to this one table by its address. It counts the start of a
    // cycle, so the count can rise while the reload still runs; tests that go on to read the
    // content wait for the end of the reload as well.
    explicit CycleCounter(const TagValueTable& table)
        : subscription_(platform::NotificationCenter::defaultCenter().subscribe(
              TagValueTable::willReloadNotification(), &table, [this](const platform::Notification&) { ++cycles; })) {}
    int cycles = 0;

private:
    // Declared after the count so that it is destroyed first: the handler writes to the count
    // through this object and must be gone before it.
    platform::NotificationCenter::Subscription subscription_;
};

TEST(TagBar, ShowsTheMergedValuesOfTheSelectedFilesAndThePlaceholderWithoutThem) {
    TagsWorld world;
    ASSERT_TRUE(world.open(threeCameras));
    auto& bar = world.bar();

    struct Case {
        platform::IndexSet files;
        std::string make;
        bool multiple;
    };
    // The cases run one after another in the same window, going from a single value to multiple
    // and back, so each one also shows that nothing of the selection before it is left.
    for (const Case& shown : {Case{{0, 2}, "Canon", false}, Case{{0, 1}, "Multiple values", true},
                              Case{{0, 1, 2}, "Multiple values", true}, Case{{1}, "Nikon", false}}) {
        SCOPED_TRACE(shown.make + " over " + std::to_string(shown.files.size()) + " files");
        ASSERT_TRUE(world.selectFiles(shown.files));
        EXPECT_TRUE(bar.placeholderView()->isHidden());
        EXPECT_TRUE(bar.valueTableView()->isVisibleTo(bar.view()));
        EXPECT_FALSE(bar.jumpPopUpButton()->isHidden());
        const ContentValue value = shownValue(world, make);
        EXPECT_EQ(valueText(value), shown.make);
        // The mode is checked beside the text because the words alone could not tell a placeholder
        // from a file whose Make really reads "Multiple values".
        EXPECT_EQ(value.mode.contains(ContentValue::Mode::placeholder()), shown.multiple);
        EXPECT_EQ(valueText(shownValue(world, headline)), "Harbour");
    }
    EXPECT_TRUE(bar.selectTagsButton()->isEnabled());
    EXPECT_TRUE(bar.filterTagsButton()->isEnabled());
    const auto& table = world.window().tagValueTable();
    // QIcon has no equality operator; equal cache keys mean that both icons share the same data.
    EXPECT_EQ(bar.filterTagsButton()->icon().cacheKey(), bar.desactivatedFilterImage().cacheKey());
    // The filter is changed on a copy of the latest request, so the editors, the selection and the
    // other fields go into the reload as they were.
    auto filtered = table->latestRequest();
    filtered.filter.valueStateConstraint = TagValueTableFilter::ValueStateConstraint::with;
    table->reload(filtered);
    // Both parts are needed: the content's request shows that the filter has arrived, and the
    // second test that no reload is still under way.
    ASSERT_TRUE(pumpUntil([&] { return !table->content()->request.filter.isEmpty() && !table->isReloading(); }));
    EXPECT_EQ(bar.filterTagsButton()->icon().cacheKey(), bar.activatedFilterImage().cacheKey())
        << "a filter is in force";
    filtered.filter = {};
    table->reload(filtered);
    ASSERT_TRUE(pumpUntil([&] { return table->content()->request.filter.isEmpty() && !table->isReloading(); }));

    world.files().deselectAllFiles();
    // The deselection must first reach the table's request; a wait for the table before that could
    // end with the old files still in it.
    ASSERT_TRUE(pumpUntil([&] { return table->latestRequest().editors.empty(); }));
    ASSERT_TRUE(world.waitForTable());
    EXPECT_FALSE(bar.tableModel()->content()->entries.empty()) << "the tag set still lists its rows";
    EXPECT_FALSE(bar.placeholderView()->isHidden());
    EXPECT_FALSE(bar.valueTableView()->isVisibleTo(bar.view()));
    EXPECT_TRUE(bar.jumpPopUpButton()->isHidden());
    EXPECT_FALSE(bar.selectTagsButton()->isEnabled()) << "no editors to select tags of";
    EXPECT_TRUE(bar.filterTagsButton()->isEnabled()) << "the window still lists files";
    EXPECT_TRUE(bar.manageTagsButton()->isEnabled());
    testsupport::Screenshot::write(*bar.view(), "tag-bar-placeholder");
}

TEST(TagBar, RowsFollowTheirEntriesWithHeadersUnselectableAndTheInsetsByTheFirstRow) {
    TagsWorld world;
    ASSERT_TRUE(world.open({threeCameras[0]}));
    const auto& model = *world.bar().tableModel();
    const auto& entries = model.content()->entries;
    ASSERT_EQ(model.rowCount(), static_cast<int>(entries.size()));
    const auto headers = world.headerRows();
    // Two headers at least, since the second one is clicked further down.
    ASSERT_GE(headers.size(), 2u);
    EXPECT_EQ(headers.front(), 0) << "the list starts with a header";
    EXPECT_EQ(world.table().rowHeight(headers[0]), TagValueTableModel::headerHeight);
    EXPECT_FALSE(model.flags(model.index(headers[0], 0)).testFlag(Qt::ItemIsSelectable));
    const int value = *world.row(make);
    EXPECT_TRUE(model.flags(model.index(value, 0)).testFlag(Qt::ItemIsSelectable));
    // A value row is held only to a least height because it grows with its text, whereas a
    // header's height is a constant of the model.
    EXPECT_GE(world.table().rowHeight(value), 41);
    EXPECT_EQ(world.bar().contentInsets(), QMargins(4, 0, 4, 6)) << "a header first: no top inset";

    // Clicking a header selects nothing and sends nothing.
    world.click(headers[1]);
    testsupport::pumpEvents();
    EXPECT_TRUE(selectedRows(world.table()).empty());
    EXPECT_EQ(world.bar().sentRequestCount(), 0u);

    // Without sections the list starts with a value row.
    auto request = world.window().tagValueTable()->latestRequest();
    // With the sections off, the row order starts with a value. That changes the top inset from 0
    // to 6 and leaves the jump menu without any section to list.
    request.showSections = false;
    world.window().tagValueTable()->reload(request);
    ASSERT_TRUE(pumpUntil([&] { return world.headerRows().empty(); }));
    EXPECT_EQ(world.bar().contentInsets(), QMargins(4, 6, 4, 6));
    EXPECT_EQ(world.bar().jumpMenu()->actions().size(), 1) << "the title item alone";
}

TEST(TagBar, AClickSendsOneRequestAndSelectionsByProgramOrDuringAReloadSendNone) {
    TagsWorld world;
    ASSERT_TRUE(world.open({threeCameras[0]}));
    const auto& table = world.window().tagValueTable();
    auto& bar = world.bar();
    // Both row numbers are taken once and stay good for the whole test, because the requests below
    // change the selection and not the list of entries.
    const int makeRow = *world.row(make);
    const int headlineRow = *world.row(headline);

    // Created after the files have been opened, so the reloads of the opening are not counted.
    CycleCounter counter(*table);
    world.click(makeRow);
    EXPECT_EQ(bar.sentRequestCount(), 1u);
    // The request is compared before any wait and the content only after one, since the content
    // changes with the reload that the request starts.
    EXPECT_EQ(table->latestRequest().selection, platform::IndexSet{static_cast<std::size_t>(makeRow)});
    ASSERT_TRUE(world.waitForTable());
    ASSERT_TRUE(pumpUntil([&] { return table->content()->selection.size() == 1; }));
    testsupport::pumpEvents();
    EXPECT_EQ(bar.sentRequestCount(), 1u) << "the selection reload that follows sends nothing";
    EXPECT_EQ(counter.cycles, 1);
    EXPECT_EQ(selectedRows(world.table()), platform::IndexSet{static_cast<std::size_t>(makeRow)});

    // From here the view and the table differ on purpose: the view has Headline selected while the
    // table's request still holds Make. A bar that sent this selection would show up in both
    // checks below.
    selectOnlyRows(world.table(), {static_cast<std::size_t>(headlineRow)});
    testsupport::pumpEvents();
    EXPECT_EQ(bar.sentRequestCount(), 1u) << "a selection by program sends nothing";
    EXPECT_EQ(table->latestRequest().selection, platform::IndexSet{static_cast<std::size_t>(makeRow)});

    // The table's own selection change comes back as a selection reload: the bar follows it, sending nothing.
    auto request = table->latestRequest();
    request.selection = {static_cast<std::size_t>(headlineRow)};
    table->reload(request);
    ASSERT_TRUE(pumpUntil([&] { return table->content()->selection == request.selection && !table->isReloading(); }));
    EXPECT_EQ(selectedRows(world.table()), request.selection);
    EXPECT_EQ(bar.sentRequestCount(), 1u);

    // A click with Ctrl adds the row: one more request with both.
    const QModelIndex index = world.table().model()->index(makeRow, 0);
    // The row must lie inside the viewport, or the centre of its rectangle would be a point where
    // the click cannot hit it.
    world.table().scrollTo(index);
    QTest::mouseClick(world.table().viewport(), Qt::LeftButton, Qt::ControlModifier,
                      world.table().visualRect(index).center());
    EXPECT_EQ(bar.sentRequestCount(), 2u);
    EXPECT_EQ(table->latestRequest().selection,
              (platform::IndexSet{static_cast<std::size_t>(makeRow), static_cast<std::size_t>(headlineRow)}));
}

TEST(TagBar, AnEditReloadsOnlyItsRowKeepingScrollAndSelection) {
    TagsWorld world;
    ASSERT_TRUE(world.open({threeCameras[0]}));
    // A low window makes the list longer than its viewport; without that there would be no scroll
    // position to keep.
    world.window().mainWindow()->resize(1100, 500);
    testsupport::pumpEvents();
    auto& view = world.table();
    const int headlineRow = *world.row(headline);
    world.click(headlineRow);
    ASSERT_TRUE(world.waitForTable());
    ASSERT_TRUE(pumpUntil([&] { return !world.window().tagValueTable()->content()->selection.empty(); }));
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 30);
    const int scrolled = view.verticalScrollBar()->value();
    // At position 0 the later comparison would prove nothing, as a list thrown back to its top
    // would pass it too.
    ASSERT_GT(scrolled, 0);

    // The spies start after the selection reload has ended, so the signals they record belong to
    // the edit.
    QSignalSpy resets(world.bar().tableModel(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(world.bar().tableModel(), &QAbstractItemModel::dataChanged);
    TaskManager::shared().addTask(
        std::make_shared<EditionTask>(world.files().selectedEditors(), [](const std::shared_ptr<TagEditor>& editor) {
            editor->setValue("A much longer headline that wraps over several lines in the value column of the tag "
                             "table, so that the row must grow to show it whole",
                             headline);
        }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    ASSERT_TRUE(pumpUntil([&] { return changes.size() > 0 && !world.window().tagValueTable()->isReloading(); }));
    EXPECT_EQ(resets.size(), 0);
    // One signal whose first argument (the top left index) and second (the bottom right) both name
    // the Headline row means that this row alone was replaced. A reset would have lost the scroll
    // position and the selection.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.front().at(0).value<QModelIndex>().row(), headlineRow);
    EXPECT_EQ(changes.front().at(1).value<QModelIndex>().row(), headlineRow);
    EXPECT_TRUE(shownValue(world, headline).mode.contains(ContentValue::Mode::edited()));
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(selectedRows(view), platform::IndexSet{static_cast<std::size_t>(headlineRow)});
    EXPECT_GT(view.rowHeight(headlineRow), 41) << "the row's height follows its new value";
}

TEST(TagBar, TheThirdJumpItemPutsTheSecondHeaderOnTop) {
    TagsWorld world;
    ASSERT_TRUE(world.open({threeCameras[0]}));
    world.window().mainWindow()->resize(1100, 500);
    testsupport::pumpEvents();
    const auto headers = world.headerRows();
    // Item 0 of the menu is its title, so item n belongs to header n - 1: the third item, index 2,
    // leads to the second header, index 1.
    ASSERT_GE(headers.size(), 3u);
    QMenu& menu = *world.bar().jumpMenu();
    ASSERT_EQ(menu.actions().size(), static_cast<qsizetype>(headers.size() + 1));
    EXPECT_EQ(menu.actions()[0]->text().toStdString(), "Jump to Section");
    EXPECT_FALSE(menu.actions()[0]->isEnabled());
    const auto& entries = world.bar().tableModel()->content()->entries;
    EXPECT_EQ(menu.actions()[2]->text().toStdString(), entries[headers[1]].asSection()->rawValue);

    menu.actions()[2]->trigger();
    testsupport::pumpEvents();
    // The first check says which row lies at the top edge of the viewport, the second that the row
    // begins exactly there and is not partly scrolled away.
    EXPECT_EQ(world.table().rowAt(0), headers[1]);
    EXPECT_EQ(world.table().visualRect(world.table().model()->index(headers[1], 0)).top(), 0);

    // The bar's view is passed as the sender in place of a menu item, so there is no section to
    // read from it and the list must stay where it is.
    world.bar().jumpToSection(world.bar().view());
    EXPECT_EQ(world.table().rowAt(0), headers[1]) << "a sender that is no item does nothing";
}

TEST(TagBar, ADateStyleChangeAsksForEveryRowAgainWithTheSameSelection) {
    TagsWorld world;
    ASSERT_TRUE(world.open({threeCameras[0]}));
    const auto& table = world.window().tagValueTable();
    world.click(*world.row(make));
    ASSERT_TRUE(pumpUntil([&] { return !table->content()->selection.empty() && !table->isReloading(); }));
    // Taken once the selection has settled; otherwise the comparison below would list the
    // selection as changed besides the conversion.
    const auto before = table->latestRequest();

    CycleCounter counter(*table);
    UserDefaultsKeys::generalUserChoiceTimeStyle().write(TimeStyleGeneralUserChoice::full);
    ASSERT_TRUE(pumpUntil([&] { return counter.cycles == 1 && !table->isReloading(); }));
    const auto after = table->latestRequest();
    // The first check compares the pointers, the second the objects they point to. Both must
    // differ, because a conversion that compared equal would give the table no reason to convert
    // its rows again.
    EXPECT_NE(after.convert, before.convert);
    EXPECT_FALSE(*after.convert == *before.convert) << "a new identity";
    EXPECT_EQ(after.diff(before), std::set{TagValueTableRequest::Field::convert});
    EXPECT_EQ(table->content()->selection, before.selection);

    UserDefaultsKeys::generalUserChoiceDateStyle().write(DateStyleGeneralUserChoice::long_);
    ASSERT_TRUE(pumpUntil([&] { return counter.cycles == 2 && !table->isReloading(); }));
    // The events are pumped before the count is read, so that a reload wrongly started by this
    // setting would have a chance to show.
    UserDefaultsKeys::generalUserChoiceGPSFormat().write(GPSFormatGeneralUserChoice::formatISO6709);
    testsupport::pumpEvents();
    EXPECT_EQ(counter.cycles, 2) << "another setting asks nothing";
    // The one request is from the click on Make; the two reloads for the new styles do not count
    // as sent by the user.
    EXPECT_EQ(world.bar().sentRequestCount(), 1u);
}

TEST(TagBar, AScrollPositionSavedAt120ReopensAt120) {
    TagsWorld world;
    ASSERT_TRUE(world.open({threeCameras[0]}));
    world.window().mainWindow()->resize(1100, 500);
    testsupport::pumpEvents();
    world.table().verticalScrollBar()->setValue(120);
    // A scroll bar cuts a value to its range, so this makes sure that the list is long enough to
    // reach 120 at all.
    ASSERT_EQ(world.table().verticalScrollBar()->value(), 120);
    // Leaving the tags section is what stores the position, so the setting is read only after the
    // preview has come up.
    world.window().switchToPreviewSection();
    ASSERT_TRUE(world.editor().waitForSection(EditorContentSection::preview));
    EXPECT_DOUBLE_EQ(UserDefaultsKeys::tagsSectionListScrollY().read(), 120);

    world.window().switchToTagsSection();
    ASSERT_TRUE(world.editor().waitForSection(EditorContentSection::tags));
    ASSERT_TRUE(world.waitForTable());
    // The position is polled because the range of the scroll bar grows with the laid out rows:
    // until it reaches 120, a restored value would be cut short.
    EXPECT_TRUE(pumpUntil([&] { return world.table().verticalScrollBar()->value() == 120; }))
        << "once its rows are laid out; now at " << world.table().verticalScrollBar()->value();
}

TEST(TagBar, KeysReachTheirActionsThroughTheWindowAndTheBarsValidation) {
    TagsWorld world;
    ASSERT_TRUE(world.open({threeCameras[0], threeCameras[1]}));
    auto& window = world.window();
    std::vector<std::string> sent;
    for (const Selector selector : {"toggleQuickLook:", "editSelectedTableValue:", "clearSelectedTableValue:",
                                    "restoreSelectedTags:", "restoreSelectedTableValue:", "clearSelectedTags:",
                                    "copySelectedTableValue:", "cutSelectedTableValue:", "pasteSelectedTableValue:"})
        window.responder()->addAction(
            selector, [&sent, selector](QObject*) { sent.push_back(selector); }, [](ValidatedItem&) { return true; });
    // With text on the pasteboard, a refused paste at the end of the test comes from the empty
    // selection and not from a lack of something to paste.
    TagPasteboard::shared().writeStringValueToPasteboard("Pasted");
    world.click(*world.row(make));
    ASSERT_TRUE(pumpUntil([&] {
        return !window.tagValueTable()->content()->selection.empty() && !window.tagValueTable()->isReloading();
    }));
    world.table().setFocus();

    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> sent;
    };
    for (const Case& pressed : {
             Case{Qt::Key_Space, Qt::NoModifier, {"toggleQuickLook:"}},
             Case{Qt::Key_Return, Qt::NoModifier, {"editSelectedTableValue:"}},
             Case{Qt::Key_Enter, Qt::KeypadModifier, {"editSelectedTableValue:"}},
             Case{Qt::Key_Backspace, Qt::NoModifier, {"clearSelectedTableValue:"}},
             Case{Qt::Key_Delete, Qt::NoModifier, {"restoreSelectedTags:"}},
             Case{Qt::Key_Left, Qt::NoModifier, {"restoreSelectedTableValue:"}},
             Case{Qt::Key_Right, Qt::NoModifier, {"editSelectedTableValue:"}},
             Case{Qt::Key_C, Qt::ControlModifier, {"copySelectedTableValue:"}},
             Case{Qt::Key_X, Qt::ControlModifier, {"cutSelectedTableValue:"}},
             Case{Qt::Key_V, Qt::ControlModifier, {"pasteSelectedTableValue:"}},
             Case{Qt::Key_Down, Qt::NoModifier, {}},
         }) {
        SCOPED_TRACE(QKeySequence(pressed.key | pressed.modifiers).toString().toStdString());
        sent.clear();
        QTest::keyClick(&world.table(), static_cast<Qt::Key>(pressed.key), pressed.modifiers);
        // The whole list is compared, so a key that sent its action twice or a second one besides
        // would fail. Down expects an empty list: it moves the selection and sends none of the
        // noted actions.
        EXPECT_EQ(sent, pressed.sent);
        ASSERT_TRUE(world.waitForTable());
    }

    // Through the registry, from the table: the bar's own tests.
    const auto enabled = [&](const Selector& action) {
        ValidatedItem item{action, 0, std::nullopt};
        return ActionRegistry::shared().validate(item, &world.table());
    };
    // The last key above moved the selection off Make, so the row is clicked again.
    world.click(*world.row(make));
    ASSERT_TRUE(pumpUntil([&] { return !window.tagValueTable()->isReloading(); }));
    EXPECT_TRUE(enabled("copy:") && enabled("cut:") && enabled("paste:") && enabled("deleteBackward:") &&
                enabled("deleteForward:") && enabled("selectAll:") && enabled("deselectAll:"));
    EXPECT_FALSE(enabled("moveLeft:"));
    ASSERT_TRUE(world.selectFiles({0, 1}));
    // The wait is for the merged string itself to become Multiple, since the validation depends on
    // the values of the new selection and not just on an idle table.
    ASSERT_TRUE(pumpUntil([&] {
        return std::holds_alternative<MultiValuedString::Multiple>(
            window.tagValueTable()->content()->valueSet.string.value());
    })) << "Make differs between the two files";
    EXPECT_FALSE(enabled("copy:")) << "a multiple value cannot be copied";
    EXPECT_FALSE(enabled("cut:"));
    EXPECT_TRUE(enabled("paste:"));
    // The shortcut is tried too: a refused copy must stop the key press before it reaches the
    // window's action.
    sent.clear();
    QTest::keyClick(&world.table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(sent.empty());
    auto request = window.tagValueTable()->latestRequest();
    request.selection = {};
    window.tagValueTable()->reload(request);
    ASSERT_TRUE(pumpUntil([&] { return window.tagValueTable()->content()->selection.empty(); }));
    ASSERT_TRUE(world.waitForTable());
    // The four are joined with "or", so a single one that is still enabled without a selection
    // fails the check.
    EXPECT_FALSE(enabled("deleteBackward:") || enabled("deleteForward:") || enabled("deselectAll:") ||
                 enabled("paste:"));
}

} // namespace

namespace {

// The positions of the entries that are values, leaving out the section headers: header, value,
// value, header, value gives 1, 2 and 4. These are the rows that select all and invert must work
// on.
platform::IndexSet valueRows(const TagValueTableContent& content) {
    platform::IndexSet rows;
    for (std::size_t row = 0; row < content.entries.size(); ++row)
        if (content.entries[row].asValue())
            rows.insert(row);
    return rows;
}

TEST(TagBar, SelectAllThenInvertTwiceSelectsEveryValueRowHoweverFastTheCommandsCome) {
    TagsWorld world;
    ASSERT_TRUE(world.open({threeCameras[0]}));
    auto& window = world.window();
    const auto& table = window.tagValueTable();
    world.click(*world.row(make));
    ASSERT_TRUE(world.waitForTable());
    world.table().setFocus();
    // Worked out once, as none of the commands below changes the entries.
    const auto everyValueRow = valueRows(*table->content());
    // Waits for the reload, checks that view and table agree, and hands back the table's
    // selection, so every step below tests both sides.
    const auto selected = [&] {
        EXPECT_TRUE(world.waitForTable());
        EXPECT_EQ(selectedRows(world.table()), table->content()->selection) << "the view shows the table's rows";
        return table->content()->selection;
    };

    // The Edit menu's commands (Ctrl+A is its shortcut) reach the table as the user's selection.
    ASSERT_TRUE(ActionRegistry::shared().perform("selectAll:", &world.table()));
    EXPECT_EQ(selected(), everyValueRow);
    ASSERT_TRUE(window.perform("invertTagSelection:"));
    EXPECT_EQ(selected(), platform::IndexSet{});
    ASSERT_TRUE(window.perform("invertTagSelection:"));
    EXPECT_EQ(selected(), everyValueRow);
    ASSERT_TRUE(ActionRegistry::shared().perform("deselectAll:", &world.table()));
    EXPECT_EQ(selected(), platform::IndexSet{});

    // Commands faster than the reloads: each goes on from the one before.
    for (const Selector action : {"selectAllTags:", "invertTagSelection:", "invertTagSelection:"})
        ASSERT_TRUE(window.perform(action)) << action;
    // All rows, then none, then all again.
    EXPECT_EQ(selected(), everyValueRow);
    for (const Selector action : {"deselectAllTags:", "selectNextTags:", "selectNextTags:"})
        ASSERT_TRUE(window.perform(action)) << action;
    // From no selection, the first step takes the first value row and the second moves on to the
    // next. Had the second step started from the content, still without a selection while the
    // reload ran, it would have ended on the first row.
    EXPECT_EQ(selected(), platform::IndexSet{*std::next(everyValueRow.begin())}) << "the second value row";
}

TEST(TagBar, DownGoesOnFromTheSelectedRowAfterTheTableReloads) {
    TagsWorld world;
    ASSERT_TRUE(world.open({threeCameras[0]}));
    auto& window = world.window();
    const auto& table = window.tagValueTable();
    // The first value row after the given one, passing over headers: with value rows 1, 2 and 4,
    // row 2 leads to 4. There must be a value row further down, as the result is read without a
    // test for the end.
    const auto nextValueRow = [&](std::size_t row) {
        const auto rows = valueRows(*table->content());
        return *rows.upper_bound(row);
    };
    struct Case {
        const char* reload;
        std::function<void()> perform;
    };
    // Three ways to make the table reload between the click and the Down key: one changed value,
    // every row converted anew, and a selection moved by a command. In each, the key must start
    // from the selected row and not from the top of the list.
    for (const Case& reload : {
             Case{"an applied edit",
                  [&] {
                      TaskManager::shared().addTask(std::make_shared<EditionTask>(
                          world.files().selectedEditors(),
                          [](const std::shared_ptr<TagEditor>& editor) { editor->setValue("Sony", make); }));
                      ASSERT_TRUE(testsupport::waitForTasksIdle());
                  }},
             Case{"a rebuild of every row (a new time style)",
                  [] { UserDefaultsKeys::generalUserChoiceTimeStyle().write(TimeStyleGeneralUserChoice::full); }},
             Case{"the next tag command", [&] { ASSERT_TRUE(window.perform("selectNextTags:")); }},
         }) {
        SCOPED_TRACE(reload.reload);
        // Each case starts from Make again, so it does not depend on where the one before left the
        // selection.
        world.click(*world.row(make));
        ASSERT_TRUE(world.waitForTable());
        world.table().setFocus();
        reload.perform();
        ASSERT_TRUE(world.waitForTable());
        ASSERT_EQ(table->content()->selection.size(), 1u);
        // Read after the reload and not taken from the click, because the third case has moved the
        // selection on by then.
        const std::size_t selected = *table->content()->selection.begin();
        QTest::keyClick(&world.table(), Qt::Key_Down);
        ASSERT_TRUE(world.waitForTable());
        EXPECT_EQ(table->content()->selection, platform::IndexSet{nextValueRow(selected)});
    }
}

} // namespace
