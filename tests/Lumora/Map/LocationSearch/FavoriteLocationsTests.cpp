/*
 * Drives the list of favourites in the find-location sheet: adding, choosing, dragging, renaming
 * and deleting. The tests compare three views of the same names: the shared LocationManager in
 * memory, the settings as a fresh manager reads them, and the rows of the table. The shared
 * manager outlives a sheet, so a test fills it with keep() before present() shows the sheet.
 * Counting the saves tells changes written at once from those that wait, such as a move.
 */
#include "LocationSearchFixtures.hpp"

#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Map/LocationItemNameTableCellView.hpp"
#include "Lumora/Map/PointMapAnnotation.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"

#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

using locationtest::FindLocationTest;
using testsupport::pumpEvents;
using Names = std::vector<std::string>;

// Adds name lists and row selection to the base fixture, which supplies the sheet. The lists are
// compared whole, so a wrong order fails just as a wrong name does.
class FavoriteLocations : public FindLocationTest {
protected:
    /// Saved places named so, at made-up coordinates, in the store's order.
    static void keep(const Names& names) {
        LocationManager::Items items;
        // Latitudes go up by 1.5 from 40 and longitude is 2 plus a tenth of the latitude, so each
        // row has its own place. The second item lies at 41.5, 2 + 4.15 = 6.15, the numbers the
        // tests below look for.
        double latitude = 40;
        for (const auto& name : names) {
            Location location(latitude, 2 + latitude / 10);
            location.placeName = name;
            latitude += 1.5;
            items.push_back(std::make_shared<LocationItem>(name, location));
        }
        // Sets the items in memory. A test that needs them in the settings as well calls
        // saveToDefaults() itself.
        LocationManager::shared().setItems(items);
    }
    static Names storeNames() {
        Names names;
        for (const auto& item : LocationManager::shared().items())
            names.push_back(item->name());
        return names;
    }
    /// The names the settings hold under "LUKLocations", read back by a store of their own.
    static Names savedNames() {
        // A separate manager has nothing of the shared one's state in memory, so what it lists was
        // really written.
        LocationManager saved;
        saved.loadFromDefaults();
        Names names;
        for (const auto& item : saved.items())
            names.push_back(item->name());
        return names;
    }
    // Goes through the table's model and the cell's own naming, so a favourite with an empty name
    // appears here as "Untitled Location" while the store still has "".
    Names shownNames() const {
        Names names;
        const auto* model = sheet->favoritesTableView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(
                LocationItemNameTableCellView::displayedName(LocationItemNameTableCellView::item(model->index(row, 0)))
                    .toStdString());
        return names;
    }
    void select(std::size_t row) { selectOnlyRows(*sheet->favoritesTableView(), {row}); }
    platform::IndexSet selected() const { return selectedRows(*sheet->favoritesTableView()); }
};

TEST_F(FavoriteLocations, ThePlaceholderGivesWayToTheFirstFavoriteNamedAfterItsPlace) {
    present();
    EXPECT_FALSE(sheet->favoritesPlaceholderView()->isHidden());
    EXPECT_TRUE(sheet->favoritesTitleLabel()->isHidden());
    EXPECT_TRUE(sheet->addToFavoriteButton()->isHidden());
    // Called directly, since the button is hidden at this point. The call must do nothing, not add
    // an empty favourite.
    sheet->addToFavorites();
    EXPECT_TRUE(LocationManager::shared().items().empty()) << "nothing to add without a location";

    Location harbour(43.2965, 5.3698);
    harbour.placeName = "Vieux-Port";
    harbour.city = "Marseille";
    sheet->initializeLocation(harbour);
    EXPECT_FALSE(sheet->addToFavoriteButton()->isHidden());
    // A real click checks that the button is connected; the second favourite is added by calling
    // the method.
    QTest::mouseClick(sheet->addToFavoriteButton(), Qt::LeftButton);
    EXPECT_EQ(storeNames(), Names{"Vieux-Port"});
    EXPECT_EQ(LocationManager::shared().items().front()->location(), harbour);
    EXPECT_TRUE(sheet->favoritesPlaceholderView()->isHidden());
    EXPECT_FALSE(sheet->favoritesTitleLabel()->isHidden());
    EXPECT_EQ(shownNames(), Names{"Vieux-Port"});
    EXPECT_EQ(savedNames(), Names{"Vieux-Port"});

    // A location without a place name makes a nameless favourite.
    sheet->initializeLocation(Location(45, -30));
    sheet->addToFavorites();
    EXPECT_EQ(storeNames(), (Names{"Vieux-Port", ""}));
    EXPECT_EQ(shownNames(), (Names{"Vieux-Port", "Untitled Location"}));
    EXPECT_EQ(savedNames(), (Names{"Vieux-Port", ""}));
    // One save for each favourite added. The first attempt, without a location, did not count.
    EXPECT_EQ(favoritesSaves(), 2);
}

TEST_F(FavoriteLocations, ChoosingAFavoriteRecentresTheMapOnItsPinAndFillsTheText) {
    keep({"Harbour", "Lighthouse", "Market"});
    // The saved region lies around latitude 45, away from the favourite's 41.5, so the centre
    // checked below shows that the map moved.
    saveRegion(45, 5, 2, 3);
    present();
    EXPECT_EQ(sheet->favoritesTableView()->rowHeight(0), 28);
    select(1);
    const auto& chosen = LocationManager::shared().items()[1];
    EXPECT_EQ(LocationManager::shared().selectedItem(), chosen);
    ASSERT_TRUE(sheet->location());
    EXPECT_EQ(*sheet->location(), chosen->location());
    ASSERT_EQ(sheet->mapView()->annotations().size(), 1u);
    EXPECT_NEAR(sheet->mapView()->region().center.latitude, 41.5, 1e-6);
    EXPECT_EQ(sheet->coordinatesTextField()->text(), "41.50000°, 6.15000°");
    sheet->window()->resize(920, 600);
    testsupport::Screenshot::write(*sheet->window(), "find-location-favourites");

    // Clearing the selection keeps the location; the next sheet selects the favourite again.
    sheet->favoritesTableView()->clearSelection();
    // Clearing the table also clears the manager's selected item, but the sheet's location is
    // separate and stays.
    EXPECT_FALSE(LocationManager::shared().selectedItem());
    EXPECT_EQ(*sheet->location(), chosen->location());
    select(2);
    sheet->cancelSheet();
    waitForEnd();
    // The selection lives in the shared manager, which is how a new sheet finds row 2 again.
    // Restoring it only marks the row and does not count as choosing the place.
    sheet = std::make_shared<FindLocationWindowController>();
    present();
    EXPECT_EQ(selected(), (platform::IndexSet{2}));
    EXPECT_FALSE(sheet->location()) << "a selected favourite is not the location of a new sheet";
}

TEST_F(FavoriteLocations, DraggingRowZeroBelowRowTwoMovesItBeforeRowThreeUnsaved) {
    keep({"A", "B", "C", "D"});
    // Writes the first order to the settings, so that savedNames() can later show that the move
    // has not reached them.
    LocationManager::shared().saveToDefaults();
    present();
    select(0);
    const auto data = sheet->writeRows({0});
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(FindLocationWindowController::locationsTableViewRowPBType()));
    EXPECT_TRUE(
        FindLocationWindowController::locationsTableViewRowPBType().startsWith("private.locationsTableViewRow"));
    // Rows can only be dropped between others. With the operation above, 3 means the gap before
    // row 3, not row 3 itself.
    EXPECT_FALSE(sheet->validateDrop(*data, 2, TableDropOperation::on)) << "onto a row";
    EXPECT_TRUE(sheet->validateDrop(*data, 3, TableDropOperation::above));
    const int saves = favoritesSaves();
    // Goes through the model, as a drop on the table does. The target is counted before A is taken
    // out: the gap at 3 lies between C and D, and once A is gone it becomes index 2, giving B, C,
    // A, D.
    ASSERT_TRUE(sheet->favoritesTableView()->model()->dropMimeData(data.get(), Qt::MoveAction, 3, 0, {}));
    EXPECT_EQ(storeNames(), (Names{"B", "C", "A", "D"}));
    EXPECT_EQ(shownNames(), (Names{"B", "C", "A", "D"}));
    EXPECT_EQ(selected(), (platform::IndexSet{2})) << "the selected favourite stays selected";
    EXPECT_EQ(favoritesSaves(), saves) << "a move waits for the next save";
    EXPECT_EQ(savedNames(), (Names{"A", "B", "C", "D"}));
    // Adding a favourite writes the whole list, so the earlier move reaches the settings along
    // with the new nameless item.
    sheet->initializeLocation(Location(1, 1));
    sheet->addToFavorites();
    EXPECT_EQ(savedNames(), (Names{"B", "C", "A", "D", ""}));
}

TEST_F(FavoriteLocations, ForgedOrForeignDropsAreRefused) {
    keep({"A", "B", "C"});
    present();
    const auto type = FindLocationWindowController::locationsTableViewRowPBType();
    // With three items, row 1 exists and row 3 does not. validateDrop() accepts the data by its
    // type; acceptDrop() reads the rows and refuses them all, so row 1 does not move on its own.
    const auto past = RowDragArchive::archive({1, 3}, type);
    EXPECT_TRUE(sheet->validateDrop(*past, 0, TableDropOperation::above));
    EXPECT_FALSE(sheet->acceptDrop(*past, 0, TableDropOperation::above)) << "an index past the end";
    // For three items the last valid gap is 3, after C. Gap 4 is refused although the dragged row
    // exists.
    EXPECT_FALSE(sheet->acceptDrop(*RowDragArchive::archive({0}, type), 4, TableDropOperation::above))
        << "a row past the end";
    // The right type with bytes that do not decode must be refused, not read as an empty set.
    QMimeData damaged;
    damaged.setData(type, "not an index set");
    EXPECT_FALSE(sheet->acceptDrop(damaged, 0, TableDropOperation::above));
    // A newly made type differs from the sheet's own even under the same name, so rows dragged
    // from another run do not match.
    const auto otherRun = RowDragArchive::archive({0}, makePrivateDragType("locationsTableViewRow"));
    EXPECT_FALSE(sheet->validateDrop(*otherRun, 0, TableDropOperation::above)) << "another run's rows";
    EXPECT_FALSE(sheet->acceptDrop(*otherRun, 0, TableDropOperation::above));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a.jpg")});
    EXPECT_FALSE(sheet->validateDrop(files, 0, TableDropOperation::above));
    EXPECT_FALSE(sheet->favoritesTableView()->model()->canDropMimeData(&files, Qt::MoveAction, 0, 0, {}));
    // After all these refusals the order is untouched, so none of them moved a part of its rows.
    EXPECT_EQ(storeNames(), (Names{"A", "B", "C"}));
}

TEST_F(FavoriteLocations, RenamingInPlaceSavesOnlyANewNameTheEmptyOneIncluded) {
    keep({"Harbour", "Market"});
    present();
    EXPECT_FALSE(sheet->canRenameFavorite());
    sheet->renameFavorite();
    EXPECT_FALSE(sheet->favoritesTableView()->findChild<QLineEdit*>()) << "nothing selected, nothing edited";
    select(0);
    EXPECT_TRUE(sheet->canRenameFavorite());
    // Opens the editor, types and presses Return as a user would. A failed ASSERT here leaves only
    // the lambda, and the test goes on.
    const auto rename = [&](const QString& text) {
        sheet->renameFavorite();
        auto* editor = sheet->favoritesTableView()->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->text(), QString::fromStdString(LocationManager::shared().items()[0]->name()));
        testsupport::retype(*editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the editor hand over its text and close, so that the next rename finds a new one.
        pumpEvents();
    };
    const int saves = favoritesSaves();
    rename("Harbour");
    EXPECT_EQ(favoritesSaves(), saves) << "the same name saves nothing";
    rename("Old Harbour");
    EXPECT_EQ(storeNames(), (Names{"Old Harbour", "Market"}));
    EXPECT_EQ(shownNames(), (Names{"Old Harbour", "Market"}));
    EXPECT_EQ(savedNames(), (Names{"Old Harbour", "Market"}));
    rename("");
    EXPECT_EQ(storeNames(), (Names{"", "Market"}));
    EXPECT_EQ(shownNames(), (Names{"Untitled Location", "Market"}));
    EXPECT_EQ(savedNames(), (Names{"", "Market"}));
    // Two saves for three renames: "Old Harbour" and the empty name were new, "Harbour" was not.
    EXPECT_EQ(favoritesSaves(), saves + 2);

    // A change made elsewhere shows at once.
    LocationManager::shared().items()[1]->setName("Fish Market");
    EXPECT_EQ(shownNames(), (Names{"Untitled Location", "Fish Market"}));
}

TEST_F(FavoriteLocations, DeletingTheSelectedFavoriteRemovesItsRowAndSavesKeepingTheLocation) {
    keep({"Harbour", "Lighthouse", "Market"});
    saveRegion(45, 5, 2, 3);
    present();
    EXPECT_FALSE(sheet->canDeleteFavorite());
    select(1);
    // Taken before the deletion, to compare with what the sheet holds afterwards.
    const auto location = sheet->location();
    ASSERT_TRUE(location);
    const int saves = favoritesSaves();
    sheet->deleteFavorite();
    EXPECT_EQ(storeNames(), (Names{"Harbour", "Market"}));
    EXPECT_EQ(shownNames(), (Names{"Harbour", "Market"}));
    EXPECT_EQ(savedNames(), (Names{"Harbour", "Market"}));
    EXPECT_EQ(favoritesSaves(), saves + 1);
    EXPECT_EQ(sheet->location(), location);
    EXPECT_TRUE(selected().empty());
    EXPECT_FALSE(sheet->canDeleteFavorite()) << "the deleted favourite is no longer in the list";
    // With no favourite selected, a second call must not take the row that moved up into the gap.
    sheet->deleteFavorite();
    EXPECT_EQ(storeNames(), (Names{"Harbour", "Market"}));

    // Removed and inserted elsewhere, the rows follow the store and the selection stays on its item.
    select(1);
    // Market is selected at row 1 of Harbour and Market. Inserting Beach in front pushes it to row
    // 2, and the selection has to go with it.
    LocationManager::shared().insertItems({std::make_shared<LocationItem>("Beach", Location(1, 1))}, 0);
    EXPECT_EQ(shownNames(), (Names{"Beach", "Harbour", "Market"}));
    EXPECT_EQ(selected(), (platform::IndexSet{2}));
    // Removing Beach and Harbour together brings Market from row 2 to row 0, still selected.
    LocationManager::shared().removeItems({0, 1});
    EXPECT_EQ(shownNames(), (Names{"Market"}));
    EXPECT_EQ(selected(), (platform::IndexSet{0}));
    // With the last favourite gone, the placeholder comes back and the title hides, as before the
    // first one was added.
    LocationManager::shared().removeItems({0});
    EXPECT_FALSE(sheet->favoritesPlaceholderView()->isHidden());
    EXPECT_TRUE(sheet->favoritesTitleLabel()->isHidden());
}

} // namespace
