/*
 * Checks that SelectableArrayModel keeps its rows, the view's selection and persistent indexes in
 * step through each edition, and that RowDragArchive gives back the rows it stored. The tests
 * change a plain vector themselves and hand apply both the edition and the resulting rows. The two
 * must describe the same change; if the edition does not fit, the model falls back to a reset with
 * the new rows.
 */
#include "Lumora/Kestrel/Core/SelectableArrayModel.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QTableView>

namespace {

// A small table with each name and its length. The second column lets a test see whether a
// persistent index keeps its column.
class NamesModel : public SelectableArrayModel<std::string> {
public:
    // A table has no children, so a valid parent has no columns.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        const auto& name = rows()[static_cast<std::size_t>(index.row())];
        return index.column() == 0 ? QString::fromStdString(name) : QString::number(name.size());
    }
};

std::vector<std::string> names(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

// A model with a view and its selection, checked by Qt's model tester throughout.
struct Fixture {
    // The model comes before the tester and the view, as the tester takes its address when built.
    // It is also destroyed after them.
    NamesModel model;
    // Fatal reporting aborts the run at the first broken model signal or index.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QTableView view;
    std::vector<std::string> current = names({"a", "b", "c", "d", "e", "f", "g"});

    Fixture() {
        view.setModel(&model);
        model.apply(SelectableArrayEdition::reload({}), {}, view.selectionModel());
        // The first number is the count and the second the position: seven rows at row 0.
        model.apply(SelectableArrayEdition::insert(7, 0), current, view.selectionModel());
    }

    std::vector<std::string> selectedNames() const {
        std::vector<std::string> selected;
        for (const auto row : selectedRows(view))
            selected.push_back(model.rows()[row]);
        return selected;
    }
};

TEST(Editions, NonContiguousRemovalsKeepSelectionAndPersistentIndexes) {
    Fixture f;
    selectOnlyRows(f.view, {0, 2, 5});
    const QPersistentModelIndex c = f.model.index(2, 1), g = f.model.index(6, 0), d = f.model.index(3, 0);

    auto after = f.current;
    platform::removeElements(after, {1, 3, 4});
    // Rows 1, 3 and 4 are b, d and e. Two removed rows lie above none but g and f; c loses only b
    // and goes from row 2 to 1, while g loses all three and goes from 6 to 3.
    f.model.apply(SelectableArrayEdition::remove({1, 3, 4}), after, f.view.selectionModel());
    EXPECT_EQ(f.model.rows(), names({"a", "c", "f", "g"}));
    EXPECT_EQ(f.selectedNames(), names({"a", "c", "f"}));
    EXPECT_EQ(c.row(), 1);
    EXPECT_EQ(c.column(), 1);
    EXPECT_EQ(g.row(), 3);
    EXPECT_FALSE(d.isValid()) << "a removed row's index goes";
}

TEST(Editions, MovesRemapSelectionAndPersistentIndexesInOneLayoutChange) {
    Fixture f;
    selectOnlyRows(f.view, {0, 3});
    std::vector<QPersistentModelIndex> kept;
    for (int row = 0; row < 7; ++row)
        kept.emplace_back(f.model.index(row, 0));
    int layoutChanges = 0;
    QObject::connect(&f.model, &QAbstractItemModel::layoutChanged, [&] { ++layoutChanges; });

    auto after = f.current;
    // The target is counted before the move: a and c go in front of row 5, which is f, giving b,
    // d, e, a, c, f, g.
    platform::moveElements(after, {0, 2}, 5);
    f.model.apply(SelectableArrayEdition::move({0, 2}, 5), after, f.view.selectionModel());
    EXPECT_EQ(f.model.rows(), names({"b", "d", "e", "a", "c", "f", "g"}));
    EXPECT_EQ(layoutChanges, 1);
    // Each index made before the move must now lead to the same name; the one for a, for example,
    // goes from row 0 to 3.
    for (std::size_t old = 0; old < kept.size(); ++old)
        EXPECT_EQ(f.model.rows()[static_cast<std::size_t>(kept[old].row())], f.current[old]) << old;
    // The selection still covers a and d but is listed by row, and d now stands above a.
    EXPECT_EQ(f.selectedNames(), names({"d", "a"}));
}

TEST(Editions, InsertsReplacementsSelectionsAndReloads) {
    Fixture f;
    auto after = f.current;
    after.insert(after.begin() + 2, {"x", "y"});
    f.model.apply(SelectableArrayEdition::insert(2, 2), after, f.view.selectionModel());
    EXPECT_EQ(f.model.rows(), after);

    after[0] = "A";
    f.model.apply(SelectableArrayEdition::replace(0), after, f.view.selectionModel());
    EXPECT_EQ(f.model.data(f.model.index(0, 0), Qt::DisplayRole).toString(), "A");

    // There are nine rows now, so 1 and 8 are valid and 40 is dropped without disturbing the
    // others.
    f.model.apply(SelectableArrayEdition::select({1, 8, 40}), after, f.view.selectionModel());
    EXPECT_EQ(selectedRows(f.view), (platform::IndexSet{1, 8}));
    after[1] = "B";
    // A reload names the rows to select afterwards, so row 4 replaces the earlier selection of 1
    // and 8.
    f.model.apply(SelectableArrayEdition::reload({4}), after, f.view.selectionModel());
    EXPECT_EQ(f.model.rows(), after);
    EXPECT_EQ(selectedRows(f.view), (platform::IndexSet{4}));

    // An edition that does not fit the rows resets the model to the new rows instead of breaking it.
    const auto fewer = names({"only"});
    f.model.apply(SelectableArrayEdition::remove({12}), fewer, f.view.selectionModel());
    EXPECT_EQ(f.model.rows(), fewer);
    // Only one row is left, so a target of 9 lies beyond the end.
    f.model.apply(SelectableArrayEdition::move({0}, 9), fewer, f.view.selectionModel());
    EXPECT_EQ(f.model.rows(), fewer);
}

TEST(RowDrags, TheArchiveCarriesRowsAndRefusesRowsOutsideTheTable) {
    const QString type = "application/x-lumora-test-rows";
    const auto data = RowDragArchive::archive({0, 3, 4}, type);
    EXPECT_EQ(RowDragArchive::unarchive(*data, type, 5), (platform::IndexSet{0, 3, 4}));
    // The highest archived row is 4, which needs a table of at least five rows; with four the
    // whole archive is refused, not just that row.
    EXPECT_EQ(RowDragArchive::unarchive(*data, type, 4), std::nullopt);
    EXPECT_EQ(RowDragArchive::unarchive(*data, "application/x-lumora-other-rows", 5), std::nullopt);
    // Cut-off text, a negative number, a fraction, a string and an object in place of the list.
    // The last entry names only row 0, which exists, but eight times for a table of five rows.
    for (const char* bytes : {"", "{", "[1,-2]", "[1.5]", "[\"1\"]", "{\"rows\":[1]}", "[0,0,0,0,0,0,0,0]"}) {
        QMimeData damaged;
        damaged.setData(type, bytes);
        EXPECT_EQ(RowDragArchive::unarchive(damaged, type, 5), std::nullopt) << bytes;
    }
}

} // namespace
