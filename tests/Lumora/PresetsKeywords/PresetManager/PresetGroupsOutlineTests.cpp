/*
 * Checks the outline of groups and presets: its rows, its selection, drag and drop, its cells and
 * the row menu. The outline and PresetManager are kept in step both ways, so tests change one side
 * and read the other. Moves and deletions made in the outline are also looked up in the saved
 * settings. Row numbers count within a parent, with groups at the top level and presets one level
 * below.
 */
#include "PresetManagerFixture.hpp"

#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/PresetsKeywords/PresetCountTableCellView.hpp"
#include "Lumora/PresetsKeywords/PresetGroupsModel.hpp"
#include "Lumora/PresetsKeywords/PresetGroupsViewController.hpp"
#include "Lumora/PresetsKeywords/PresetMoreTableCellView.hpp"
#include "Lumora/PresetsKeywords/PresetNameTableCellView.hpp"
#include "Lumora/Support/Pump.hpp"

#include <QMenu>
#include <QMimeData>

namespace {

using presettest::describe;
using presettest::storedShape;

using PresetGroupsOutline = presettest::PresetManagerTest;

// Drops the row of `dragged` through the outline's model, as Qt does, into `parent` (none: the top level) before
// its child `childIndex` (-1: onto the parent); gives whether it was taken.
bool drop(PresetGroupsOutline& test, const PresetGroupsViewController& outline, const EquatableObject* dragged,
          const EquatableObject* parent, int childIndex) {
    (void)test;
    // The drag data has to come from the outline itself, because its type differs from run to run;
    // no data means the row may not be dragged.
    const auto data = outline.writeRow(outline.model()->indexOf(dragged));
    if (!data)
        return false;
    // In Qt an invalid index stands for the root, here the top level where the groups are.
    const QModelIndex target = parent ? outline.model()->indexOf(parent) : QModelIndex();
    // Asked first, as a view does during the drag: a refusal here means the drop itself is never
    // tried.
    if (!outline.model()->canDropMimeData(data.get(), Qt::MoveAction, childIndex, 0, target))
        return false;
    return outline.model()->dropMimeData(data.get(), Qt::MoveAction, childIndex, 0, target);
}

TEST_F(PresetGroupsOutline, TheOutlineShowsEveryGroupExpandedAndFollowsItsChanges) {
    store({{"Travel", {"Trip"}}, {"Work", {}}});
    EXPECT_EQ(outlineRows(), (std::vector<std::string>{"Travel", "  Trip (0)", "Work"}));
    // Without the collapse, rows that were simply still open would pass the next check.
    window->groupsViewController()->outlineView()->collapseAll();
    group("Work")->insertPresets({std::make_shared<PresetItem>("Desk", "", PresetItem::Entries{})}, 0);
    EXPECT_EQ(outlineRows(), (std::vector<std::string>{"Travel", "  Trip (0)", "Work", "  Desk (0)"}))
        << "a change expands everything again";
    group("Travel")->removePresets({0});
    PresetManager::shared().insertGroups({std::make_shared<PresetGroup>("Home", "", PresetGroup::Presets{})}, 0);
    EXPECT_EQ(outlineRows(), (std::vector<std::string>{"Home", "Travel", "Work", "  Desk (0)"}));
}

TEST_F(PresetGroupsOutline, SelectingRowsSelectsTheirItemsInRowOrderAndARemovedGroupLeavesTheSelection) {
    store({{"Travel", {"Trip", "City"}}, {"Work", {"Desk"}}});
    auto& outline = *window->groupsViewController()->outlineView();
    const auto work = group("Work");
    // Work is selected first and City second, yet the manager lists City first, since its row
    // stands higher.
    outline.selectionModel()->select(rowOf(work.get()), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    outline.selectionModel()->select(rowOf(preset("City").get()),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(PresetManager::shared().selectedItems(), (PresetManager::Selection{preset("City"), work}));
    // Index 1 is Work. Removing the group must clear it from the manager's selection and from the
    // view's.
    PresetManager::shared().removeGroups({1});
    EXPECT_EQ(PresetManager::shared().selectedItems(), (PresetManager::Selection{preset("City")}));
    EXPECT_EQ(outline.selectionModel()->selectedRows().size(), 1);
}

TEST_F(PresetGroupsOutline, DropsMoveOneGroupOrPresetAndRefuseEverythingElse) {
    struct Case {
        const char* what;
        const char* dragged;
        /// Of the target: a group's name, none for the top level.
        const char* parent;
        int childIndex;
        bool taken;
        const char* expected;
    };
    // The child index counts places before the dragged row is taken out. A from place 0 to 2 goes
    // in front of C and ends at place 1, giving B,A,C,D; D from 3 to 1 goes up, so nothing shifts.
    // An index of -1 puts a preset first in its group, but a group last in the list.
    const std::vector<Case> cases{
        {"a preset down within its group lands at the drop point", "A", "Travel", 2, true, "Travel[B,A,C,D] Work[E]"},
        {"a preset up takes the proposed place", "D", "Travel", 1, true, "Travel[A,D,B,C] Work[E]"},
        {"onto a group row: first", "E", "Travel", -1, true, "Travel[E,A,B,C,D] Work[]"},
        {"into another group at the proposed place", "B", "Work", 1, true, "Travel[A,C,D] Work[E,B]"},
        {"a group down among the groups", "Travel", nullptr, 2, true, "Work[E] Travel[A,B,C,D]"},
        {"a group below the last row: last", "Travel", nullptr, -1, true, "Work[E] Travel[A,B,C,D]"},
        {"a group into a group", "Work", "Travel", 0, false, "Travel[A,B,C,D] Work[E]"},
        {"a preset at the top level", "A", nullptr, 0, false, "Travel[A,B,C,D] Work[E]"},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.what);
        store({{"Travel", {"A", "B", "C", "D"}}, {"Work", {"E"}}});
        // Saved so that a refused drop can be checked against the settings as well; store() alone
        // does not save.
        PresetManager::shared().saveToDefaults();
        const auto& outline = *window->groupsViewController();
        const std::string dragged = shown.dragged;
        // One branch is cast to the common base so that both meet in one type, as the conditional
        // needs. The raw pointers stay valid because the manager holds the objects.
        const EquatableObject* item = dragged == "Travel" || dragged == "Work"
                                          ? static_cast<const EquatableObject*>(group(dragged).get())
                                          : preset(dragged).get();
        const EquatableObject* parent = shown.parent ? group(shown.parent).get() : nullptr;
        // Work is selected in each case, so a taken drop of another row must change the selection
        // and a refused one must leave it.
        const auto selected = group("Work");
        select({selected});
        EXPECT_EQ(drop(*this, outline, item, parent, shown.childIndex), shown.taken);
        ASSERT_EQ(PresetManager::shared().selectedItems().size(), 1u);
        EXPECT_EQ(PresetManager::shared().selectedItems().front().get(), shown.taken ? item : selected.get())
            << "the moved item is selected; a refused drop keeps the selection";
        EXPECT_TRUE(outline.outlineView()->selectionModel()->isSelected(
            rowOf(PresetManager::shared().selectedItems().front().get())));
        EXPECT_EQ(describe(presettest::shapeOf(PresetManager::shared().groups())), shown.expected);
        EXPECT_EQ(describe(storedShape()), shown.expected) << "a move is saved at once";
        EXPECT_EQ(outline.shownRows().size(), 7u) << "every row still shown";
    }
}

TEST_F(PresetGroupsOutline, ADragOfAnotherTypeOrAnotherRunIsRefused) {
    store({{"Travel", {"A"}}, {"Work", {}}});
    const auto& outline = *window->groupsViewController();
    EXPECT_TRUE(PresetGroupsViewController::presetOutlineViewRowPBType().startsWith("private.presetOutlineViewRow"));
    EXPECT_EQ(PresetGroupsViewController::presetOutlineViewRowPBType(),
              PresetGroupsViewController::presetOutlineViewRowPBType())
        << "made once per run";
    // The same kind of row data under another type name, as a second running copy of the program
    // would make it.
    const auto foreign = RowDragArchive::archive({1}, "private.presetOutlineViewRow-OTHER-RUN");
    EXPECT_FALSE(outline.model()->canDropMimeData(foreign.get(), Qt::MoveAction, -1, 0, rowOf(group("Work").get())));
    EXPECT_FALSE(outline.model()->dropMimeData(foreign.get(), Qt::MoveAction, -1, 0, rowOf(group("Work").get())));
    EXPECT_EQ(describe(presettest::shapeOf(PresetManager::shared().groups())), "Travel[A] Work[]");
}

TEST_F(PresetGroupsOutline, CellsShowTheSymbolTheNameOrUntitledAndTheEntryCount) {
    store({{"", {"   ", "Trip"}}});
    const auto trip = preset("Trip");
    trip->insertEntries(
        {std::make_shared<const PresetItem::Entry>(TagName("XMP", "Title"), PresetEdition::keepCurrentValue()),
         std::make_shared<const PresetItem::Entry>(TagName("XMP", "Label"), PresetEdition::keepCurrentValue()),
         std::make_shared<const PresetItem::Entry>(TagName("XMP", "Rating"), PresetEdition::keepCurrentValue())},
        0);
    const auto groupRow = rowOf(PresetManager::shared().groups().front().get());
    const auto blankRow = rowOf(PresetManager::shared().groups().front()->presets().front().get());
    const auto tripRow = rowOf(trip.get());
    const PresetNameTableCellView name;
    const PresetCountTableCellView count;
    const auto nameOf = [&](const QModelIndex& row) { return name.components(row).at(1).text.toStdString(); };
    EXPECT_EQ(nameOf(groupRow), "Untitled");
    EXPECT_EQ(nameOf(blankRow), "Untitled") << "a blank name counts as none";
    EXPECT_EQ(nameOf(tripRow), "Trip");
    EXPECT_EQ(name.components(groupRow).at(0).kind, FileItemTableCellView::Component::Kind::button);
    EXPECT_FALSE(name.components(groupRow).at(0).interactive) << "an image only";
    EXPECT_TRUE(count.components(groupRow).empty()) << "nothing on a group row";
    EXPECT_EQ(count.components(tripRow.siblingAtColumn(1)).at(0).text, "3");

    int redrawn = 0;
    // Connected after the entries were inserted, so their signals are not counted. The expected
    // row adds 1 and any other adds 100, so a sum of 1 means one signal for that row and none
    // elsewhere.
    QObject::connect(window->groupsViewController()->model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from) { redrawn += from == tripRow.siblingAtColumn(0) ? 1 : 100; });
    trip->removeEntries({0});
    EXPECT_EQ(count.components(tripRow.siblingAtColumn(1)).at(0).text, "2");
    EXPECT_EQ(redrawn, 1) << "only the changed preset's row is redrawn";
}

TEST_F(PresetGroupsOutline, TheRowMenuActsOnItsOwnRowWhateverIsSelected) {
    store({{"Travel", {"Trip", "City"}}, {"Work", {"Desk"}}});
    select({preset("Trip")});
    auto& outline = *window->groupsViewController()->outlineView();
    // The menu belongs to the delegate of the third column, so the test goes there and needs no
    // mouse click.
    auto* more = dynamic_cast<PresetMoreTableCellView*>(outline.itemDelegateForColumn(2));
    ASSERT_TRUE(more);
    const QModelIndex desk = rowOf(preset("Desk").get()).siblingAtColumn(2);
    QMenu* menu = more->makeRowMenu(desk, &outline);
    ASSERT_TRUE(menu);
    std::vector<std::string> titles;
    // Disabled commands get "(off)", so the comparison also proves that the three commands are
    // enabled.
    for (QAction* item : menu->actions())
        titles.push_back(item->isSeparator() ? "---"
                                             : item->text().toStdString() + (item->isEnabled() ? "" : " (off)"));
    EXPECT_EQ(titles, (std::vector<std::string>{"New Preset", "Duplicate", "---", "Delete"}));
    // The last action is Delete. Its effect is read from the saved settings, so the deletion must
    // also have been saved.
    menu->actions().back()->trigger();
    EXPECT_EQ(describe(storedShape()), "Travel[Trip,City] Work[]") << "the row's preset, not the selected one";
    EXPECT_EQ(PresetManager::shared().selectedItems(), (PresetManager::Selection{preset("Trip")}));
    delete menu;

    // A plain tree view on the same model has valid rows but does not belong to the preset
    // manager, so the refusal depends on the view and not on the row.
    QTreeView elsewhere;
    elsewhere.setModel(outline.model());
    ValidatedItem item{"deleteItem:", 0, std::nullopt};
    EXPECT_FALSE(more->validateRowItem(item, rowOf(preset("Trip").get()), &elsewhere))
        << "the commands work only in the preset manager";
}

} // namespace
