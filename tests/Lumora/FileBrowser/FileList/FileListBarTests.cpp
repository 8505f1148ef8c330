/*
 * Checks the file list bar of an editor window: its commands, keys, clicks, drags and drops,
 * column changes and the choice of bar by view mode. The tests open files through EditorWorld, act
 * on the table or the bar, and compare the list's selection and file order with what the table
 * shows. EditionSpy adds the list's notifications, so a test can tell a single edition from
 * several that end in the same state. Opening files, running tasks and answering alerts take
 * effect later, so the tests pump events or wait for idle tasks before they look.
 */
#include "EditorPreview.hpp"
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"

#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorPreviewViewController.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

using editortest::EditorWorld;
using filelisttest::previewOf;
using Operation = FileListTableView::DropOperation;

/// The editions the window's list posts while the spy lives.
class EditionSpy {
public:
    // Delivery on the posting thread lets the tests read the editions right after an action,
    // without pumping events. The callback holds the spy's address, so the spy must stay where it
    // was built. Create it after preparing the selection, or the preparation is recorded too.
    explicit EditionSpy(MetadataFileList& list) {
        subscriber_.subscribe(MetadataFileList::didChangeFilesNotification(), &list, NoteDelivery::postingThread,
                              [this](const platform::Notification& note) {
                                  // Notes that carry no edition are skipped, so an empty vector
                                  // means that no edition was posted, not that no note was.
                                  if (const auto edition = MetadataFileList::fileEdition(note))
                                      editions.push_back(*edition);
                              });
    }
    std::vector<SelectableArrayEdition> editions;

private:
    // Declared after editions and so destroyed before it: the vector the callback writes to
    // outlives the subscriber.
    NoteSubscriber subscriber_;
};

// Needs the preview section to be showing, which is the case once files are open; a window without
// files shows the welcome section instead.
EditorFileListBarController& barOf(const EditorWorld& world) {
    return *previewOf(world).fileBarController();
}

std::string names(const EditorWorld& world) {
    return editortest::names(world.files().files());
}

// The point is in viewport coordinates, so events that use it go to the table's viewport, and the
// row must be scrolled into view for a click to hit it.
QPoint centreOfRow(QTableView& table, int row) {
    return table.visualRect(table.model()->index(row, 1)).center();
}

/// Drags the data over the table's viewport to the point and drops it there when it is taken, as a drag from
/// another program; gives whether the table took the drag and the drop.
std::pair<bool, bool> dragOnto(QTableView& table, QMimeData& data, const QPoint& point) {
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &enter);
    QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &move);
    // Both events must be accepted before a drop is sent. A refused drag ends with a leave event,
    // as a real one would, so the table is not left in the middle of a drag. The result can thus
    // be {true, false} for a refused drop, but never {false, true}.
    if (!enter.isAccepted() || !move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(table.viewport(), &leave);
        return {false, false};
    }
    QDropEvent drop(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &drop);
    return {true, drop.isAccepted()};
}

const std::vector<Selector> barCommands{
    "selectAll:", "deselectAll:", "selectPrevious:", "selectNext:", "deleteBackward:"};

// Asks the bar directly, so the focus plays no part, and looks only at the commands in
// barCommands. A command missing from that list would go unnoticed here.
std::set<Selector> enabledCommands(const EditorFileBarController& bar) {
    std::set<Selector> enabled;
    for (const auto& command : barCommands) {
        ValidatedItem item{command, 0, std::nullopt};
        if (bar.validateUserInterfaceItem(item))
            enabled.insert(command);
    }
    return enabled;
}

TEST(FileListBar, CommandsAreEnabledByTheListsRulesAndTheNoFileTextShowsOnlyWithoutFiles) {
    EditorWorld world;
    // A preview section over the window's empty list (the window itself shows the welcome section).
    auto empty = EditorViewController::make<EditorPreviewViewController>(world.window());
    empty->view();
    const auto& emptyBar = *empty->fileBarController();
    // With no files even "selectAll:" is off, as there is nothing left to select.
    EXPECT_EQ(enabledCommands(emptyBar), std::set<Selector>{});
    const QLabel* emptyText = emptyBar.noFileTextField();
    ASSERT_TRUE(emptyText);
    EXPECT_FALSE(emptyText->isHidden());
    EXPECT_FALSE(emptyBar.selectFilesButton()->isEnabled());
    EXPECT_FALSE(emptyBar.showFilesButton()->isEnabled());

    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg"}));
    const auto& bar = barOf(world);
    const QLabel* noFileText = bar.noFileTextField();
    ASSERT_TRUE(noFileText);
    EXPECT_TRUE(noFileText->isHidden());
    EXPECT_TRUE(bar.columnLayoutButton()->isHidden() && bar.gridLayoutButton()->isHidden());
    struct Case {
        platform::IndexSet selection;
        std::set<Selector> enabled;
    };
    // With three files, previous needs a file before the first selected one and next a file after
    // the last. So {0} has no previous, {2} has no next, and {0, 1, 2} has neither. Selecting all
    // is off only when nothing is left to add, and with no selection it is the only command on.
    const Case cases[] = {
        {{}, {"selectAll:"}},
        {{0, 1, 2}, {"deselectAll:", "deleteBackward:"}},
        {{0}, {"selectAll:", "deselectAll:", "selectNext:", "deleteBackward:"}},
        {{1}, {"selectAll:", "deselectAll:", "selectPrevious:", "selectNext:", "deleteBackward:"}},
        {{2}, {"selectAll:", "deselectAll:", "selectPrevious:", "deleteBackward:"}},
    };
    for (const auto& shown : cases) {
        world.files().setSelection(shown.selection);
        EXPECT_EQ(enabledCommands(bar), shown.enabled) << shown.selection.size() << " selected";
        // Showing files needs a selection, while selecting and sorting need only files in the
        // list.
        EXPECT_EQ(bar.showFilesButton()->isEnabled(), !shown.selection.empty());
        EXPECT_TRUE(bar.selectFilesButton()->isEnabled() && bar.sortFilesButton()->isEnabled());
        EXPECT_EQ(selectedRows(*bar.fileTableView()), shown.selection) << "the table follows the list";
    }
    ValidatedItem other{"copy:", 0, std::nullopt};
    EXPECT_FALSE(bar.validateUserInterfaceItem(other));

    // While the table has the focus, the bar answers its commands first.
    world.files().setSelection({0, 1, 2});
    ValidatedItem selectAll{"selectAll:", 0, std::nullopt};
    EXPECT_EQ(ActionRegistry::shared().target("selectAll:", bar.fileTableView()), bar.responder());
    // With all three files selected, the bar's refusal is the registry's answer. Once the
    // selection is {1}, the same item is valid for the same view.
    EXPECT_FALSE(ActionRegistry::shared().validate(selectAll, bar.fileTableView()));
    world.files().setSelection({1});
    EXPECT_TRUE(ActionRegistry::shared().validate(selectAll, bar.fileTableView()));
}

TEST(FileListBar, KeysFollowTheListsRulesAndSpaceOnlyTogglesQuickLook) {
    const auto quickLook = EditorWorld::provideQuickLook();
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    QTableView& table = *barOf(world).fileTableView();
    table.setFocus();

    // The step starts from the edges of the whole selection: Up gives 1 - 1 = 0 and Down gives 3 +
    // 1 = 4, which is the last of the five files.
    world.files().setSelection({1, 2, 3});
    QTest::keyClick(&table, Qt::Key_Up);
    EXPECT_EQ(world.files().selection(), platform::IndexSet{0}) << "the file before the first selected one";
    world.files().setSelection({1, 2, 3});
    QTest::keyClick(&table, Qt::Key_Down);
    EXPECT_EQ(world.files().selection(), platform::IndexSet{4}) << "the file after the last selected one";
    QTest::keyClick(&table, Qt::Key_Down);
    EXPECT_EQ(world.files().selection(), platform::IndexSet{4}) << "nothing after the last file";

    world.files().setSelection({1, 3});
    // Records from here on, to prove that Space posts no edition at all. Comparing selections
    // alone would miss one that was changed and then put back.
    EditionSpy spy(world.files());
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_EQ(quickLook->shown, 1);
    EXPECT_TRUE(quickLook->isQuickLookEnabled());
    EXPECT_TRUE(spy.editions.empty()) << "the selection stays";
    EXPECT_EQ(world.files().selection(), (platform::IndexSet{1, 3}));
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_FALSE(quickLook->isQuickLookEnabled());

    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(world.files().isFileSelectionFull());
    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(world.files().isFileSelectionEmpty());

    world.files().setSelection({1, 3});
    QTest::keyClick(&table, Qt::Key_Backspace);
    // Checked without waiting, because removal happens within the key press when no alert is
    // needed. Rows 1 and 3 were b.jpg and d.jpg.
    EXPECT_EQ(names(world), "a.jpg c.jpg e.jpg") << "none edited: removed without asking";
}

TEST(FileListBar, DeletingEditedFilesAsksFirstAndRemovesTheFilesAskedAbout) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg"}));
    QTableView& table = *barOf(world).fileTableView();
    world.files().setSelection({1});
    // The file counts as edited only after this task has run, so the test waits for idle tasks
    // before pressing a key; otherwise the removal could go ahead without an alert.
    TaskManager::shared().addTask(
        std::make_shared<EditionTask>(world.files().selectedEditors(), [](const std::shared_ptr<TagEditor>& editor) {
            editor->setValue(std::string("Edited"), TagName("IPTC", "Headline"));
        }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());

    // The response one past the first button is the one that cancels. It is scripted before the
    // key press so that the alert finds its answer waiting.
    testsupport::ModalScript::current().alert(Alert::firstButtonResponse + 1, TL("RemovingUnsavedFilesMessageText"));
    QTest::keyClick(&table, Qt::Key_Backspace);
    ASSERT_TRUE(testsupport::pumpUntil([] { return testsupport::ModalScript::current().remaining() == 0; }));
    // The script being used up only shows that the alert was answered. Another round of events
    // lets whatever follows the answer run, so a wrong removal would show in the next check.
    testsupport::pumpEvents();
    EXPECT_EQ(names(world), "a.jpg b.jpg c.jpg") << "cancelled";

    testsupport::ModalScript::current().alert(Alert::firstButtonResponse, TL("RemovingUnsavedFilesMessageText"));
    QTest::keyClick(&table, Qt::Key_Delete);
    // Changes the selection between the key press and the answer. If the removal used the current
    // selection, b.jpg and c.jpg would go, one file would be left, and the wait for two would
    // fail.
    world.files().setSelection({1, 2});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return world.files().files().size() == 2; }));
    testsupport::pumpEvents();
    EXPECT_EQ(names(world), "a.jpg c.jpg") << "the file asked about, whatever is selected at the answer";
}

TEST(FileListBar, AClickSelectsOnceAndHeaderClicksChangeNothing) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    QTableView& table = *barOf(world).fileTableView();
    // Starts from an empty selection, so the click on row 2 is a real change and must post exactly
    // one edition.
    world.files().setSelection({});
    EditionSpy spy(world.files());

    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centreOfRow(table, 2));
    ASSERT_EQ(spy.editions.size(), 1u);
    EXPECT_EQ(spy.editions[0], SelectableArrayEdition::select({2}));
    EXPECT_EQ(world.files().selection(), platform::IndexSet{2});

    spy.editions.clear();
    QHeaderView& header = *table.horizontalHeader();
    // Each click lands 5 pixels inside the left edge of its section, at half the header's height.
    // The position is asked for per column because the widths differ.
    for (int column = 0; column < header.count(); ++column)
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 5, header.height() / 2));
    EXPECT_TRUE(spy.editions.empty());
    EXPECT_EQ(names(world), "a.jpg b.jpg c.jpg d.jpg e.jpg");
}

TEST(FileListBar, ControlClicksInAScrolledListKeepItWhereItIs) {
    EditorWorld world;
    std::vector<std::string> jpegs;
    for (int index = 0; index < 40; ++index)
        jpegs.push_back("photo" + std::to_string(index) + ".jpg");
    ASSERT_TRUE(world.openJpegs(jpegs));
    QTableView& table = *barOf(world).fileTableView();
    world.files().setSelection({0});
    // Lets pending work and events finish first, so that a late scroll to the selected row 0
    // cannot move the list after the test has scrolled it down.
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    testsupport::pumpEvents();
    QScrollBar& scroll = *table.verticalScrollBar();
    ASSERT_GT(scroll.maximum(), 0) << "the list is taller than its view";
    scroll.setValue(scroll.maximum());
    testsupport::pumpEvents();
    const int scrolled = scroll.value();
    ASSERT_EQ(scrolled, scroll.maximum());
    // Takes a row from the middle of the view, which is fully visible and gives the table no
    // reason of its own to scroll.
    const int row = table.rowAt(table.viewport()->height() / 2);
    ASSERT_GT(row, 5);

    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOfRow(table, row));
    EXPECT_EQ(world.files().selection(), (platform::IndexSet{0, static_cast<std::size_t>(row)}));
    // A scroll may be put off until events run, so the position is compared only after pumping.
    testsupport::pumpEvents();
    EXPECT_EQ(scroll.value(), scrolled) << "a row added to the selection";

    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOfRow(table, row));
    EXPECT_EQ(world.files().selection(), platform::IndexSet{0});
    testsupport::pumpEvents();
    EXPECT_EQ(scroll.value(), scrolled) << "a row taken out of the selection";

    // Row 1 lies near the top while the list is scrolled to its end, so bringing it into view must
    // lower the scroll value.
    world.files().setSelection({1});
    testsupport::pumpEvents();
    EXPECT_LT(scroll.value(), scrolled) << "a selection made elsewhere is still brought into view";
}

TEST(FileListBar, DraggedRowsMoveBetweenRowsOnlyWhileTheyFitTheList) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    auto& bar = barOf(world);
    world.files().setSelection({1, 3});
    const auto rows = bar.writeRows({1, 3});
    ASSERT_TRUE(rows);
    EXPECT_TRUE(EditorFileListBarController::rowDragType().startsWith("private.fileTableViewRow"));
    EXPECT_GT(EditorFileListBarController::rowDragType().size(), QString("private.fileTableViewRow").size());
    EXPECT_EQ(bar.validateDrop(*rows, true, Operation::above), Qt::MoveAction);
    EXPECT_EQ(bar.validateDrop(*rows, true, Operation::on), Qt::IgnoreAction) << "never onto a row";
    // With the flag false the row type does not count: the drag would have to carry files, and
    // these rows carry none.
    EXPECT_EQ(bar.validateDrop(*rows, false, Operation::above), Qt::IgnoreAction) << "rows without files";

    EditionSpy spy(world.files());
    // The target is a gap counted before the move, so 5 means after the last of five files. Taking
    // out rows 1 and 3 leaves a, c, e; b and d follow in their old order and end up as rows 3 and
    // 4.
    EXPECT_TRUE(bar.acceptDrop(*rows, 5));
    ASSERT_EQ(spy.editions.size(), 1u);
    EXPECT_EQ(spy.editions[0], SelectableArrayEdition::move({1, 3}, 5));
    EXPECT_EQ(names(world), "a.jpg c.jpg e.jpg b.jpg d.jpg");
    EXPECT_EQ(world.files().selection(), (platform::IndexSet{3, 4}));
    EXPECT_EQ(selectedRows(*bar.fileTableView()), (platform::IndexSet{3, 4})) << "the moved rows stay selected";
    EXPECT_EQ(bar.fileTableModel()->rows(), world.files().files());

    // A drag that names a row the list no longer has, or a drop past its end, moves nothing.
    spy.editions.clear();
    // Row 1 exists and row 7 does not. The drag is refused as a whole instead of moving the part
    // that fits.
    const auto gone = RowDragArchive::archive({1, 7}, EditorFileListBarController::rowDragType());
    EXPECT_FALSE(bar.acceptDrop(*gone, 2));
    // Five files have the gaps 0 to 5, so 6 is the first index past the end.
    EXPECT_FALSE(bar.acceptDrop(*bar.writeRows({0}), 6));
    QMimeData damaged;
    // The type is right but the content cannot be read as rows, so the drop has to fail without
    // touching the list.
    damaged.setData(EditorFileListBarController::rowDragType(), "not rows");
    EXPECT_FALSE(bar.acceptDrop(damaged, 2));
    EXPECT_TRUE(spy.editions.empty());
    EXPECT_EQ(names(world), "a.jpg c.jpg e.jpg b.jpg d.jpg");

    // Rows of another run of the program are like any other drag: taken only with files.
    QMimeData foreign;
    foreign.setData("private.fileTableViewRow00000000-0000-0000-0000-000000000000", "[0]");
    EXPECT_EQ(bar.validateDrop(foreign, false, Operation::above), Qt::IgnoreAction);
    foreign.setUrls({QUrl::fromLocalFile(QString::fromStdString((world.folder() / "x.jpg").string()))});
    // Files are taken even onto a row, where the table's own rows are refused.
    EXPECT_EQ(bar.validateDrop(foreign, false, Operation::on), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
}

TEST(FileListBar, FilesDroppedBetweenRowsAreOpenedAndLandThereOnce) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    auto& bar = barOf(world);
    QTableView& table = *bar.fileTableView();
    QMimeData files;
    // Handed over as new2 and then new1, yet they are expected in the list as new1 and new2: the
    // order within the drop does not decide the order of insertion.
    files.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString(editortest::makeJpeg(world.folder() / "new2.jpg").string())),
         QUrl::fromLocalFile(QString::fromStdString(editortest::makeJpeg(world.folder() / "new1.jpg").string()))});
    // At the top edge of row 2: between rows 1 and 2.
    const QPoint between(table.visualRect(table.model()->index(2, 1)).center().x(), table.rowViewportPosition(2) + 1);
    EXPECT_EQ(dragOnto(table, files, between), std::make_pair(true, true));
    // The drop only notes the place. The files are opened afterwards, and the insertion reads the
    // index then and clears it.
    EXPECT_EQ(bar.dropFilesIndex(), 2u);

    ASSERT_TRUE(testsupport::pumpUntil([&] { return world.files().files().size() == 7; }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_EQ(names(world), "a.jpg b.jpg new1.jpg new2.jpg c.jpg d.jpg e.jpg");
    // Only the first of the two new files, new1.jpg at row 2, ends up selected.
    EXPECT_EQ(world.files().selection(), platform::IndexSet{2});
    EXPECT_FALSE(bar.dropFilesIndex()) << "taken by the insertion";

    // Dropped onto a row, files are taken too; already open, they are not imported again and the index waits.
    const QPoint onto = centreOfRow(table, 4);
    // After the insertion row 4 is c.jpg, and a drop onto a row gives that row's own index.
    // Nothing is inserted this time, so the index is still there to be taken, and taking it clears
    // it.
    EXPECT_EQ(dragOnto(table, files, onto), std::make_pair(true, true));
    EXPECT_EQ(previewOf(world).takeDropFilesIndex(), 4u);
    EXPECT_EQ(previewOf(world).takeDropFilesIndex(), std::nullopt) << "answered once";

    QMimeData text;
    text.setText("no files");
    // Refused before any drop event is sent, hence false for both.
    EXPECT_EQ(dragOnto(table, text, onto), std::make_pair(false, false));
}

TEST(FileListBar, TheSameColumnsTwiceRebuildNothingAndOthersReplaceThem) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg"}));
    auto& bar = barOf(world);
    world.files().setSelection({1});
    const auto before = bar.tableCellTypes();
    QSignalSpy resets(bar.fileTableModel(), &QAbstractItemModel::modelReset);
    // A second call to makeTableCellTypes gives the same columns, and the bar keeps what it had:
    // no model reset, and column 0 still uses the delegate in before[0].
    bar.setTableCellTypes(EditorPreviewViewController::makeTableCellTypes());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(bar.tableCellTypes(), before);
    EXPECT_EQ(bar.fileTableView()->itemDelegateForColumn(0), before[0]);

    auto fewer = EditorPreviewViewController::makeTableCellTypes();
    // Removing the first column shifts all the others, so column 0 needs another delegate.
    // Removing the last one would leave that mapping unchanged and prove less.
    fewer.erase(fewer.begin());
    bar.setTableCellTypes(std::move(fewer));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(bar.fileTableModel()->columnCount(), static_cast<int>(before.size()) - 1);
    EXPECT_EQ(bar.fileTableView()->itemDelegateForColumn(0), bar.tableCellTypes()[0]);
    // A model reset clears a Qt selection model, so the bar has to put the list's selection back
    // into the table after the columns change.
    EXPECT_EQ(selectedRows(*bar.fileTableView()), platform::IndexSet{1}) << "the selection survives the new columns";
}

TEST(FileListBar, TheGridModeShowsTheListUntilAGridBarIsRegistered) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"a.jpg"}));
    auto& section = previewOf(world);
    const auto list = EditorFileBars::make(FileViewModeUserChoice::grid, section);
    EXPECT_TRUE(std::dynamic_pointer_cast<EditorFileListBarController>(list));

    // The smallest bar that can be told apart by its type; a dynamic cast to it shows that the
    // registered factory was used.
    class OtherBar : public EditorFileBarController {
    public:
        explicit OtherBar(EditorViewController& owner)
            : EditorFileBarController(owner) {}

    protected:
        QWidget* loadBarView() override { return new QWidget; }
    };
    EditorFileBars::registerFactory(FileViewModeUserChoice::grid, [](EditorViewController& owner) {
        return EditorBarController::make<OtherBar>(owner);
    });
    EXPECT_TRUE(std::dynamic_pointer_cast<OtherBar>(EditorFileBars::make(FileViewModeUserChoice::grid, section)));
    // The registration is kept per view mode, so the list mode still gets its own bar.
    EXPECT_TRUE(std::dynamic_pointer_cast<EditorFileListBarController>(
        EditorFileBars::make(FileViewModeUserChoice::list, section)));
    // Factories are registered through a static call and outlive this test's window. Passing null
    // restores the fallback to the list bar; without it, later tests in the same process would get
    // OtherBar for the grid mode.
    EditorFileBars::registerFactory(FileViewModeUserChoice::grid, nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<EditorFileListBarController>(
        EditorFileBars::make(FileViewModeUserChoice::grid, section)));
}

} // namespace
