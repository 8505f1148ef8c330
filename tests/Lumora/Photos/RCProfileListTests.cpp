/*
 * Holds the table of remote profiles against the manager that keeps the list and its selection.
 * Changes come from both sides: rows are selected or deleted in the table, and profiles are added,
 * removed, moved or renamed behind it, after which both must agree. The manager's selection has an
 * order that the table lacks, and its first profile is the one checked and shown in the property
 * list. Deletions must reach the stored names as well.
 */
#include "RemoteWorld.hpp"

#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Photos/RCProfilesViewController.hpp"
#include "Lumora/Photos/RCPropertiesViewController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"

#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace remotetest {

namespace {
using testsupport::pumpUntil;

class RemoteProfileList : public RemoteWindowTest {
protected:
    // Fetched on first use and then kept, so it holds only as long as the window keeps the same
    // model.
    RCProfilesTableModel& model() {
        if (!model_)
            model_ = window().profilesViewController()->model();
        return *model_;
    }
    // Column 0 gives the check mark, 1 the name and 2 the number of editions.
    QVariant cell(int row, int column) {
        return model().index(row, column).data(FileItemTableCellView::objectValueRole);
    }
    std::vector<bool> checkMarks() {
        std::vector<bool> marks;
        const int rows = model().rowCount();
        for (int row = 0; row < rows; ++row)
            marks.push_back(cell(row, 0).toBool());
        return marks;
    }

private:
    RCProfilesTableModel* model_ = nullptr;
};

TEST_F(RemoteProfileList, TheTableAndTheManagerShareOneSelectionAndOnlyTheFirstIsChecked) {
    const auto profiles = addProfiles({"a", "b", "c", "d"});
    selectOnlyRows(profilesTable(), {1, 2, 3});
    EXPECT_EQ(selectedNames(), (Names{"b", "c", "d"})) << "in row order";
    // Three rows are selected, but only b in row 1, the first of them, carries the check mark.
    EXPECT_EQ(checkMarks(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(window().propertiesViewController()->profile(), profiles[1]);

    // The order d, a is the reverse of the rows. If the table wrote its own selection back, the
    // manager would end up with a, d and the check mark would move to row 0.
    manager().setSelectedProfiles({profiles[3], profiles[0]});
    EXPECT_EQ(selectedRowList(profilesTable()), (std::vector{0, 3}));
    EXPECT_EQ(checkMarks(), (std::vector<bool>{false, false, false, true})) << "the manager's first, not the top row";
    EXPECT_EQ(selectedNames(), (Names{"d", "a"})) << "the table's echo does not reorder the manager's selection";
}

TEST_F(RemoteProfileList, CellsShowTheNameOrUntitledAndTheCountAndFollowTheirProfile) {
    // A name made of spaces counts as no name, so the second row shows the untitled text.
    const auto profiles = addProfiles({"Trip", "  "});
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
    EXPECT_EQ(cell(0, 1).toString().toStdString(), "Trip");
    EXPECT_EQ(cell(1, 1).toString().toStdString(), TL("RemoteProfileUntitledConfiguration"));
    EXPECT_EQ(cell(0, 2).toString().toStdString(), TL("RemoteProfilesEditionCount", 0));

    profiles[0]->setName("Renamed");
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.front()[0].value<QModelIndex>(), model().index(0, 1));
    EXPECT_EQ(cell(0, 1).toString().toStdString(), "Renamed");
    // Each value set sends one signal, which takes the total from 1 to 3. An empty keyword list
    // and the original filename both count as editions, so the cell goes from 0 to 2.
    profiles[1]->setKeywordsValue(PhotosRemoteProfile::KeywordsValue::keywords({}));
    profiles[1]->setFilenameValue(PhotosRemoteProfile::FilenameValue::useOriginalName());
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed.back()[0].value<QModelIndex>(), model().index(1, 2));
    EXPECT_EQ(cell(1, 2).toString().toStdString(), TL("RemoteProfilesEditionCount", 2));
    PhotosRemoteProfile::make()->setName("Elsewhere");
    EXPECT_EQ(changed.size(), 3) << "a profile outside the list redraws nothing";
}

TEST_F(RemoteProfileList, TheDeleteKeyRemovesTheSelectedRowsUnlessAProfileIsBeingApplied) {
    addProfiles({"a", "b", "c"});
    // The rows are not adjacent on purpose: once row 0 is gone, c no longer sits in row 2, so
    // removing by stale row numbers would miss it.
    selectOnlyRows(profilesTable(), {0, 2});
    profilesTable().setFocus();
    QTest::keyClick(&profilesTable(), Qt::Key_Delete);
    EXPECT_EQ(profileNames(), Names{"b"});
    EXPECT_TRUE(manager().selectedProfiles().empty());
    EXPECT_EQ(storedNames(), Names{"b"});

    // While applying, the key does nothing.
    const ScopedGatedRunner installed;
    // Something must be selected again, or the key would do nothing simply for want of a row, and
    // there would be no profile to apply.
    selectOnlyRows(profilesTable(), {0});
    testsupport::ModalScript::current().alert(1000, TL("RemoteProfileFirstUseAlertMessageText"));
    window().applyProfile();
    ASSERT_TRUE(pumpUntil([&] { return window().isApplying(); }));
    window().profilesViewController()->deleteBackward();
    EXPECT_EQ(profileNames(), Names{"b"});
    // Lets the apply end while the gated runner is still installed, as the local goes away with
    // the test.
    installed.runner->gate.open();
    ASSERT_TRUE(pumpUntil([&] { return !window().isApplying(); }));
}

TEST_F(RemoteProfileList, TheMoreButtonDeletesItsOwnRowOnlyAndTakesItOutOfTheSelection) {
    const auto profiles = addProfiles({"a", "b", "c", "d"});
    manager().setSelectedProfiles({profiles[0], profiles[2]});
    auto* more = window().profilesViewController()->moreCell();

    // Row 1 is b, which is not selected. Without it c moves up from row 2, so the selected rows
    // become 0 and 1.
    more->deleteProfiles(model().index(1, 3));
    EXPECT_EQ(profileNames(), (Names{"a", "c", "d"}));
    EXPECT_EQ(selectedNames(), (Names{"a", "c"})) << "an unselected row leaves the selection alone";
    EXPECT_EQ(selectedRowList(profilesTable()), (std::vector{0, 1}));

    // Row 1 is now c, a selected row, so this deletion also shortens the selection from a, c to a.
    QMenu* menu = more->makeMenu(model().index(1, 3), &profilesTable());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text().toStdString(), TL("RemoteProfilesDeleteMenuItem"));
    menu->actions().front()->trigger();
    delete menu;
    EXPECT_EQ(profileNames(), (Names{"a", "d"}));
    EXPECT_EQ(selectedNames(), Names{"a"});
    EXPECT_EQ(storedNames(), (Names{"a", "d"}));
}

TEST_F(RemoteProfileList, TheTableFollowsInsertionsRemovalsAndMovesOfTheManager) {
    const auto profiles = addProfiles({"a", "b", "c"});
    manager().setSelectedProfiles({profiles[1]});
    // A persistent index follows its row through insertions, removals and moves but becomes
    // invalid on a reset, so it tells the two kinds of update apart.
    const QPersistentModelIndex b(model().index(1, 1));
    QSignalSpy reset(&model(), &QAbstractItemModel::modelReset);

    addProfiles({"d", "e"});
    // The list is a, b, c, d, e by now; taking out 0 and 3 removes a and d and leaves b, c, e.
    manager().removeProfiles({0, 3});
    EXPECT_EQ(b.row(), 0) << "rows were removed, not the model reset";
    // The target is counted before the move: 3 is the place after the last of three rows, so the
    // order becomes c, e, b.
    manager().moveProfiles({0}, 3);
    EXPECT_EQ(b.row(), 2);
    EXPECT_EQ(reset.size(), 0);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(cell(row, 1).toString().toStdString(), profileNames()[static_cast<std::size_t>(row)]);
    EXPECT_EQ(selectedRowList(profilesTable()), std::vector{2});

    // addProfiles first appends x to the old list, then setProfiles leaves x alone in it. The
    // selected b goes with the rest, so no row stays selected.
    manager().setProfiles(addProfiles({"x"}));
    EXPECT_EQ(model().rowCount(), 1) << "a full reload";
    EXPECT_TRUE(selectedRowList(profilesTable()).empty());
}

} // namespace

} // namespace remotetest
