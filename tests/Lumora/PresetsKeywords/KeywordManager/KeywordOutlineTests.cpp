/*
 * Exercises the keyword outline through its model, view and cell delegates: moves by drag and
 * drop, selection, disclosure, clicks, cell texts and the row menu. The fixture fills the shared
 * store with one small tree, and the tests look keywords up by name, turn them into rows, act on
 * those, and compare the store's tree as text. Edit sheets are scripted before the call that opens
 * them. Row indexes are looked up afresh after the tree changes, since an earlier index may then
 * stand for another row.
 */
#include "KeywordManagerWorld.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/PresetsKeywords/KeywordHeaderTableCellView.hpp"
#include "Lumora/PresetsKeywords/KeywordMoreTableCellView.hpp"
#include "Lumora/PresetsKeywords/KeywordNameTableCellView.hpp"
#include "Lumora/PresetsKeywords/KeywordOutlineModel.hpp"
#include "Lumora/PresetsKeywords/KeywordPersonTableCellView.hpp"
#include "Lumora/PresetsKeywords/KeywordSynonymsTableCellView.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace keywordtest {
namespace {

// The tree as text: "P(A,B,C),Q,R".
std::string describe(const KeywordItem::Items& items) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty())
            text += ",";
        text += item->name();
        if (!item->children().empty())
            text += "(" + describe(item->children()) + ")";
    }
    return text;
}

// Searches depth first and returns the first match, or null when no keyword has the name. Lookups
// by name are therefore clear only while names in the tree are unique, and a renamed keyword is
// found under its new name alone.
KeywordItem::Pointer find(const KeywordItem::Items& items, const std::string& name) {
    for (const auto& item : items) {
        if (item->name() == name)
            return item;
        if (auto below = find(item->children(), name))
            return below;
    }
    return nullptr;
}

class KeywordOutline : public KeywordManagerTest {
protected:
    // The window is shown before the rows are expanded. Each test then starts with six visible
    // rows: P, A, B, C, Q and R, the last three of P's branch lying between P and Q.
    KeywordOutline() {
        setTree({keyword("P", {keyword("A"), keyword("B"), keyword("C")}), keyword("Q"), keyword("R")});
        show();
        outline().outlineView()->expandAll();
    }
    static KeywordItem::Pointer named(const std::string& name) { return find(KeywordManager::shared().items(), name); }
    static std::string tree() { return describe(KeywordManager::shared().items()); }
    KeywordOutlineModel& model() const { return *outline().model(); }
    std::unique_ptr<QMimeData> drag(const std::string& name) const { return outline().writeRow(rowOf(named(name))); }
    /// The text a cell of the keyword's row shows.
    QString cellText(const std::string& name, int column) const {
        // The row is found in the first column and moved to the wanted one. A column whose
        // delegate is not a `FileItemTableCellView` gives an empty string, which differs from
        // every text expected here.
        const QModelIndex row = rowOf(named(name)).siblingAtColumn(column);
        auto* cell = dynamic_cast<FileItemTableCellView*>(outline().outlineView()->itemDelegateForColumn(column));
        return cell ? cell->components(row).front().text : QString();
    }
};

TEST_F(KeywordOutline, DropsMoveTheDraggedKeywordAndRefuseItsOwnBranch) {
    // `childIndex` counts positions while the dragged keyword is still in place. Moving A to 2 in
    // P(A,B,C) means between B and C; once A is taken out that gap is position 1, giving P(B,A,C).
    // An index of -1 appends to the parent, so Q at the top level ends up after R.
    struct Case {
        std::string dragged;
        std::string parent; // empty: the top level
        int childIndex;
        std::string expected; // empty: refused
    };
    const std::vector<Case> cases{
        {"A", "A", -1, ""},
        {"P", "B", -1, ""},
        {"P", "P", 0, ""},
        {"Q", "A", -1, "P(A(Q),B,C),R"},
        {"B", "", 2, "P(A,C),Q,B,R"},
        {"A", "P", 2, "P(B,A,C),Q,R"},
        {"A", "P", 3, "P(B,C,A),Q,R"},
        {"C", "P", 0, "P(C,A,B),Q,R"},
        {"P", "", 0, "P(A,B,C),Q,R"},
        {"Q", "", -1, "P(A,B,C),R,Q"},
        {"R", "P", 1, "P(A,R,B,C),Q"},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.dragged + " into " + (shown.parent.empty() ? "the top level" : shown.parent) + " at " +
                     std::to_string(shown.childIndex));
        // Each case starts from the same tree, so no case depends on the move before it. The save
        // flag is cleared after the tree is set, which leaves the drop as the step that has to set
        // it.
        setTree({keyword("P", {keyword("A"), keyword("B"), keyword("C")}), keyword("Q"), keyword("R")});
        outline().outlineView()->expandAll();
        controller->setItemsShouldBeSaved(false);
        const auto data = drag(shown.dragged);
        ASSERT_TRUE(data);
        const QModelIndex parent = shown.parent.empty() ? QModelIndex() : rowOf(named(shown.parent));
        const bool refused = shown.expected.empty();
        // The offer and the drop itself must agree. The check comes first because it must judge
        // the tree as it was before the move.
        EXPECT_EQ(model().canDropMimeData(data.get(), Qt::MoveAction, shown.childIndex, 0, parent), !refused);
        EXPECT_EQ(model().dropMimeData(data.get(), Qt::MoveAction, shown.childIndex, 0, parent), !refused);
        EXPECT_EQ(tree(), refused ? "P(A,B,C),Q,R" : shown.expected);
        EXPECT_EQ(controller->itemsShouldBeSaved(), !refused) << "a move is saved with the next save";
        if (!refused) {
            EXPECT_TRUE(rowOf(named(shown.dragged)).isValid()) << "the outline shows the moved keyword";
        }
    }
}

TEST_F(KeywordOutline, DragsFromElsewhereNeverOfferADrop) {
    const QModelIndex target = rowOf(named("Q"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/keywords.txt")});
    // The text names a keyword that is in the tree, so accepting a drop by its plain text would
    // show up here.
    files.setText("P");
    QMimeData otherRun;
    // The type has the right prefix but another identifier as its suffix, so matching by prefix
    // alone would not be enough to refuse it.
    otherRun.setData("private.keywordOutlineViewRow00000000-0000-0000-0000-000000000000", "[0]");
    QMimeData pastTheRows;
    // This one and the next carry the type that the outline accepts, so here the contents have to
    // be refused: a row that does not exist, and data that cannot be read as rows.
    pastTheRows.setData(KeywordOutlineViewController::keywordOutlineViewRowPBType(), "[99]");
    QMimeData damaged;
    damaged.setData(KeywordOutlineViewController::keywordOutlineViewRowPBType(), "{ not rows");
    for (QMimeData* data : {&files, &otherRun, &pastTheRows, &damaged}) {
        EXPECT_FALSE(model().canDropMimeData(data, Qt::MoveAction, -1, 0, target));
        EXPECT_FALSE(model().canDropMimeData(data, Qt::MoveAction, 0, 0, {}));
        EXPECT_FALSE(model().dropMimeData(data, Qt::MoveAction, 0, 0, {}));
    }
    EXPECT_EQ(tree(), "P(A,B,C),Q,R");
    EXPECT_TRUE(
        KeywordOutlineViewController::keywordOutlineViewRowPBType().startsWith("private.keywordOutlineViewRow"));
    // 29 is the length of the prefix `private.keywordOutlineViewRow`, and 36 that of an identifier
    // written in the form used for `otherRun` above, hyphens included.
    EXPECT_EQ(KeywordOutlineViewController::keywordOutlineViewRowPBType().size(), 29 + 36);
}

TEST_F(KeywordOutline, TheStoresSelectionAndTheOutlinesFollowEachOther) {
    auto& manager = KeywordManager::shared();
    QItemSelectionModel& selection = *outline().outlineView()->selectionModel();
    select(named("B"));
    EXPECT_EQ(manager.selectedItem(), named("B"));

    manager.setSelectedItem(named("Q"));
    // The row number is looked up among the top-level rows, which is what the empty parent stands
    // for. The count after it shows that B's row was deselected, not merely joined by Q's.
    EXPECT_TRUE(selection.isRowSelected(rowOf(named("Q")).row(), {}));
    EXPECT_EQ(selection.selectedRows().size(), 1);

    select(named("C"));
    // Collapsing P hides C, and the selection has to go from both the store and the view. If only
    // one of them dropped it, editing could act on a keyword that nobody sees.
    outline().outlineView()->collapse(rowOf(named("P")));
    EXPECT_EQ(manager.selectedItem(), nullptr) << "a hidden keyword is no longer selected";
    EXPECT_FALSE(selection.hasSelection());
    EXPECT_FALSE(controller->canEditKeyword());

    outline().outlineView()->expandAll();
    select(named("A"));
    // A is selected but P is deleted, so the selection must be cleared for a descendant of the
    // removed keyword as well as for the keyword itself.
    controller->performDeleteKeywordItem(named("P"));
    EXPECT_EQ(manager.selectedItem(), nullptr) << "the selected keyword went with its parent";
    EXPECT_FALSE(selection.hasSelection());
    EXPECT_EQ(tree(), "Q,R");

    select(named("R"));
    // The tree is Q,R at this point, so inserting N at 0 moves R from row 1 to row 2. The
    // selection has to follow the keyword and not stay on the row number.
    manager.insertItems({keyword("N")}, 0);
    EXPECT_EQ(manager.selectedItem(), named("R")) << "an insertion keeps the selection";
    EXPECT_TRUE(selection.isRowSelected(rowOf(named("R")).row(), {}));
}

TEST_F(KeywordOutline, OnlyAKeywordWithChildrenShowsADisclosure) {
    EXPECT_FALSE(model().hasChildren(rowOf(named("Q")))) << "nothing to disclose";
    EXPECT_TRUE(model().hasChildren(rowOf(named("P"))));
    EXPECT_FALSE(model().hasChildren(rowOf(named("P")).siblingAtColumn(1))) << "only the first column holds the tree";
    // The child is added to the item directly, not through the store, and the model must still
    // report it.
    named("Q")->insertChildren({keyword("Inner")}, 0);
    EXPECT_TRUE(model().hasChildren(rowOf(named("Q")))) << "a first child brings it";
}

TEST_F(KeywordOutline, AClickBelowTheKeywordsClearsTheSelectionSoThatANewKeywordIsTopLevel) {
    QTreeView& view = *outline().outlineView();
    select(named("B"));
    const QRect last = view.visualRect(rowOf(named("R")));
    // The click lands 10 pixels under the last row. This guard makes sure that point lies inside
    // the viewport, as otherwise the click would not test the empty area.
    ASSERT_LT(last.bottom() + 20, view.viewport()->height()) << "room below the last row";
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 10));
    EXPECT_EQ(KeywordManager::shared().selectedItem(), nullptr);
    EXPECT_FALSE(view.selectionModel()->hasSelection()) << "+ now makes a top-level keyword";

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(rowOf(named("Q"))).center());
    EXPECT_EQ(KeywordManager::shared().selectedItem(), named("Q")) << "a click on a row still selects it";
}

TEST_F(KeywordOutline, CellsShowTheKeywordsValuesAndFollowItsChangesWithoutAReload) {
    EXPECT_EQ(model().columnCount(), 5);
    const std::vector<std::string> headers{"Keyword", "Header", "Person", "Synonyms", ""};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
                  headers[static_cast<std::size_t>(column)]);
    EXPECT_EQ(cellText("B", 0), "B");
    EXPECT_EQ(cellText("B", 1), "no");
    EXPECT_EQ(cellText("B", 2), "no");
    EXPECT_EQ(cellText("B", 3), "0");

    // Both spies are in place before the edit. No reset may be counted, because the cells must
    // follow through `dataChanged` alone and not through a rebuilt model.
    QSignalSpy resets(&model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model(), &QAbstractItemModel::dataChanged);
    select(named("B"));
    // The answer is scripted before `editKeyword` opens the sheet. Each synonym is typed and added
    // in turn, which is why the synonyms cell goes from 0 to 2.
    answerEditSheet([](KeywordEditItemWindowController& sheet) {
        sheet.valueTextField()->setText("Beta");
        sheet.isPersonButton()->setChecked(true);
        for (const char* synonym : {"b", "β"}) {
            sheet.synonymTextField()->setText(QString::fromUtf8(synonym));
            sheet.addSynonym();
        }
    });
    controller->editKeyword();
    ASSERT_TRUE(waitForSheet());
    EXPECT_EQ(cellText("Beta", 0), "Beta");
    EXPECT_EQ(cellText("Beta", 2), "yes");
    EXPECT_EQ(cellText("Beta", 3), "2");
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GE(changes.count(), 3) << "name, person flag, synonyms";
    // The second argument of `dataChanged` is the bottom right index, and column 4 is the last of
    // the five.
    EXPECT_EQ(changes.back().at(1).value<QModelIndex>().column(), 4) << "the whole row is redrawn";

    // The flag is set on the keyword itself, with no sheet involved, and the cell must show it at
    // the next read.
    named("Q")->setIsHeader(true);
    EXPECT_EQ(cellText("Q", 1), "yes");
}

TEST_F(KeywordOutline, TheRowButtonsCommandsActOnTheirRowAndWaitForAnOpenSheet) {
    RightClickOutlineView& view = *outline().outlineView();
    auto* more = dynamic_cast<KeywordMoreTableCellView*>(view.itemDelegateForColumn(4));
    ASSERT_TRUE(more);
    // The row belongs to C while A gets selected, so a command that used the selection instead of
    // its row would change the wrong keyword.
    const QModelIndex cRow = rowOf(named("C")).siblingAtColumn(4);
    select(named("A"));
    EXPECT_EQ(KeywordMoreTableCellView::windowController(&view), controller);
    EXPECT_TRUE(more->canCreateKeyword(cRow, &view));
    EXPECT_TRUE(more->canEditKeyword(cRow, &view));

    // Opened at the button, the outline's menu acts on that row.
    more->componentClicked(0, cRow, &view, view.mapToGlobal(QPoint(10, 10)));
    auto* menu = view.findChild<QMenu*>("KeywordMoreMenu");
    ASSERT_TRUE(menu);
    std::vector<std::string> titles;
    // The delete action is picked by its selector property, so finding it does not depend on its
    // title, which is compared separately.
    QAction* remove = nullptr;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) {
            titles.push_back(action->text().toStdString());
            EXPECT_TRUE(action->isEnabled()) << titles.back();
            if (action->property(ActionRegistry::selectorProperty).toString() == "deleteKeywords:")
                remove = action;
        }
    EXPECT_EQ(titles, (std::vector<std::string>{"New Keyword Inside", "Edit Keyword…", "Delete Keyword"}));
    ASSERT_TRUE(remove);
    remove->trigger();
    menu->close();
    EXPECT_EQ(tree(), "P(A,B),Q,R") << "the row's keyword, not the selected one";
    EXPECT_EQ(KeywordManager::shared().selectedItem(), named("A"));
    EXPECT_TRUE(controller->itemsShouldBeSaved());

    // Deleting C changed the rows, so a new index is taken for B and `cRow` is not used again.
    const QModelIndex bRow = rowOf(named("B")).siblingAtColumn(4);
    // Two sheets are scripted in the order they open. The first belongs to `editKeyword`: it is
    // answered with 0 and only checks the commands, so B keeps its name. The second belongs to
    // `createKeyword` and saves B1, which gives B(B1). Deleting stays allowed while a sheet is
    // open, unlike creating and editing.
    testsupport::ModalScript::current().sheet(0, [&](QWidget&) {
        EXPECT_FALSE(more->canCreateKeyword(bRow, &view));
        EXPECT_FALSE(more->canEditKeyword(bRow, &view));
        EXPECT_TRUE(more->canDeleteKeywords(bRow, &view));
    });
    answerEditSheet([](KeywordEditItemWindowController& sheet) { sheet.valueTextField()->setText("B1"); });
    more->editKeyword(bRow, &view);
    ASSERT_TRUE(waitForSheet());
    more->createKeyword(bRow, &view);
    ASSERT_TRUE(waitForSheet());
    EXPECT_EQ(tree(), "P(A,B(B1)),Q,R") << "a new keyword as the row's last child";

    const auto elsewhere = std::make_unique<QTreeView>();
    EXPECT_FALSE(KeywordMoreTableCellView::windowController(elsewhere.get())) << "only in the keyword manager";
}

} // namespace
} // namespace keywordtest
