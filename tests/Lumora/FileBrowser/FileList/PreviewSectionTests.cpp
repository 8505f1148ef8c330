/*
 * Checks the editor window's preview section: the columns and counts of its file list, and the
 * actions behind its toolbar menus. Each test opens JPEGs in an EditorWorld and works on the
 * preview controller taken from it. The first changes the selection to show that the subtitle does
 * not follow it, then waits for the cell texts before writing a screenshot. The second flattens
 * each menu with itemsOf and compares selectors and enabled counts.
 */
#include "EditorPreview.hpp"
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"

#include "Lumora/EditorWindow/EditorFileListBarController.hpp"
#include "Lumora/EditorWindow/EditorPreviewViewController.hpp"
#include "Lumora/FileBrowser/MetadataFileTableModel.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>

namespace {

using editortest::EditorWorld;
using filelisttest::previewOf;

/// The selectors of the menu's items, submenus included, and how many of them are enabled once validated.
std::pair<std::vector<Selector>, int> itemsOf(QMenu& menu) {
    // Validation comes first because isEnabled() is read below. The recursive call does the same
    // for each submenu before its items are counted.
    ActionRegistry::shared().validateMenu(menu);
    std::pair<std::vector<Selector>, int> found;
    for (QAction* action : menu.actions()) {
        // An action that opens a submenu is not counted itself; its items are inserted at its
        // place, so the selectors keep the order of the menu. Two plain items, one enabled, and a
        // submenu of three, two enabled, give five selectors and a count of 3.
        if (QMenu* submenu = action->menu()) {
            const auto inner = itemsOf(*submenu);
            found.first.insert(found.first.end(), inner.first.begin(), inner.first.end());
            // Actions without a selector, such as separators, go into neither the list nor the
            // count.
            found.second += inner.second;
        } else if (const QVariant selector = action->property(ActionRegistry::selectorProperty); selector.isValid()) {
            found.first.push_back(selector.toString().toStdString());
            found.second += action->isEnabled() ? 1 : 0;
        }
    }
    return found;
}

TEST(PreviewSection, ListsTheFilesInItsColumnsAndCountsThemAll) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg", "two.jpg", "three.jpg"},
                                {"-EXIF:Make=Lumix", "-EXIF:DateTimeOriginal=2024:05:06 07:08:09", "-GPSLatitude=48.85",
                                 "-GPSLatitudeRef=N", "-GPSLongitude=2.35", "-GPSLongitudeRef=E"}));
    auto& preview = previewOf(world);
    const auto& bar = *preview.fileBarController();
    std::vector<std::string> columns;
    for (const FileItemTableCellView* type : bar.tableCellTypes())
        columns.push_back(type->columnIdentifier());
    // The whole vector is compared, so a missing, extra or moved column fails. The wait further
    // down relies on this order for its column number.
    EXPECT_EQ(columns, (std::vector<std::string>{"FileThumbnailTableColumn", "FileSourceTableColumn",
                                                 "FileOriginalTagsTableColumn", "FileEditedTagsTableColumn",
                                                 "FileExifMakeTableColumn", "FileExifDateTimeTableColumn",
                                                 "FileGPSTableColumn", "FileSaveTableColumn"}));
    EXPECT_EQ(bar.fileTableModel()->rowCount(), 3);
    EXPECT_TRUE(bar.columnLayoutButton()->isHidden() && bar.gridLayoutButton()->isHidden());

    EXPECT_EQ(preview.windowTitleVisibility(), EditorViewController::TitleVisibility::hidden);
    EXPECT_EQ(world.window()->title(), TL("PreviewMetadataLumoraWindowTitle"));
    // Nothing, one file and all three selected: the subtitle must give the total of 3 each time.
    for (const platform::IndexSet& selection :
         {platform::IndexSet{}, platform::IndexSet{1}, platform::IndexSet{0, 1, 2}}) {
        world.files().setSelection(selection);
        EXPECT_EQ(world.window()->subtitle(), TL("EditorMetadataWindowSubtitle", 3)) << selection.size() << " selected";
    }
    // The literal pins the final wording, which the comparison through TL() alone would not, as
    // both sides there come from the same lookup.
    EXPECT_EQ(world.window()->subtitle(), "Files: 3");

    world.files().setSelection({1});
    QMainWindow& shown = *world.window()->mainWindow();
    // Each pass asks for all the texts again and then tests for the end. No texts in flight is not
    // enough, since a cell can show "-" before its value is there; column 6, counted from 0, is
    // FileGPSTableColumn, and the files were given a position.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        const auto* model = bar.fileTableModel();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                model->index(row, column).data(Qt::DisplayRole);
        return model->textsInFlight() == 0 && MetadataFileTableModel::text(model->index(0, 6)) != "-";
    }));
    // Lets events that are still queued, such as repaints, run before the window is captured.
    testsupport::pumpEvents();
    testsupport::Screenshot::write(shown, "preview-section");
}

TEST(PreviewSection, ItsToolbarMenusSendTheMainMenusActionsEnabledOnlyWhereSomebodyPerformsThem) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    auto& preview = previewOf(world);
    const auto items = editortest::toolbarItems(*world.window());
    // The expected names go through TL(), so they match the toolbar in whatever language the test
    // runs.
    for (const char* key : {"EditorWindowToolbarEditTags", "EditorWindowToolbarSyncDates",
                            "EditorWindowToolbarEditLocation", "EditorWindowToolbarSidecars"})
        EXPECT_NE(std::find(items.begin(), items.end(), TL(key)), items.end()) << key;

    const auto tags = itemsOf(*preview.tagToolbarMenu());
    EXPECT_EQ(tags.first.front(), "copyAllStreams:");
    const auto dates = itemsOf(*preview.clockToolbarMenu());
    // This menu is compared in full, two selectors in order; for the other three only the first
    // selector is fixed, so items may be added behind it.
    EXPECT_EQ(dates.first, (std::vector<Selector>{"updateAllDates:", "syncAllDates:"}));
    const auto location = itemsOf(*preview.gpsToolbarMenu());
    EXPECT_EQ(location.first.front(), "searchLocation:");
    const auto sidecars = itemsOf(*preview.sidecarToolbarMenu());
    EXPECT_EQ(sidecars.first.front(), "importEXIFSidecar:");
    // At least one enabled item is enough for these three, whereas the sidecar menu below must
    // have every item enabled.
    for (const auto* menu : {&tags, &dates, &location})
        EXPECT_GT(menu->second, 0) << "the window performs the tag, date and location actions";
    EXPECT_EQ(sidecars.second, static_cast<int>(sidecars.first.size())) << "the window syncs the selected file";
    // findChildren searches recursively, so actions owned by submenus are covered too. In Qt a
    // shortcut shared by two active actions is ambiguous and triggers neither, so a copy here
    // could disable the main menu's.
    for (QMenu* menu : {preview.tagToolbarMenu(), preview.gpsToolbarMenu()})
        for (QAction* action : menu->findChildren<QAction*>())
            EXPECT_TRUE(action->shortcut().isEmpty()) << "the main menu holds the shortcuts";
}

} // namespace
