/*
 * Tests the section that compares the tags of several files in one table, and the cells that table
 * is drawn with. The RawInspect tests make real files, open and select them in an editor window,
 * switch to the raw section and wait until its state is no longer building; they then check
 * columns, selection, search, copying, adding tags and export. Modal panels and alerts are
 * answered by ModalScript, which has to be told the answer before the command that opens them. The
 * InspectorCells tests need no window: they ask the cell classes directly for appearance, text and
 * height. Tag set, pasteboard and settings are shared objects, so tests that depend on them set
 * them up first.
 */
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"
#include "Lumora/EditorWindow/EditorRawViewController.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/DynamicToolbar.hpp"
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Scrim/MessageOverlay.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/InspectorGroupTableCellView.hpp"
#include "Lumora/TagInspector/InspectorTableModel.hpp"
#include "Lumora/TagInspector/InspectorValueTableCellView.hpp"
#include "PickerSheets.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/Command.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using editortest::EditorWorld;
using testsupport::ModalScript;
using testsupport::pumpUntil;
using State = EditorRawViewController::State;
using Format = TagComparatorExporter::Format;

// An editor window comparing JPEGs made with ExifTool, each with its own tags.
class InspectWorld {
public:
    // The member `world` is constructed before this body runs, so the section is registered after
    // the editor world exists and before a test can switch to it.
    InspectWorld() { EditorRawViewController::registerSection(); }

    EditorWorld world;

    /// Writes and opens the files, selects all of them and shows the inspect section once it is built (in a window
    /// of that size, when given).
    EditorRawViewController& inspect(const std::vector<std::pair<std::string, std::vector<std::string>>>& files,
                                     std::optional<QSize> windowSize = std::nullopt) {
        // Resized before the files are opened, so the table is built for the size the test asks
        // for.
        if (windowSize) {
            world.window()->mainWindow()->resize(*windowSize);
            testsupport::pumpEvents();
        }
        // Paths keep the order of `files`, which is the order the tests expect the file columns
        // in.
        std::vector<std::filesystem::path> paths;
        for (const auto& [name, arguments] : files)
            paths.push_back(editortest::makeJpeg(world.folder() / name, arguments));
        return inspectFiles(paths);
    }

    /// Opens the files, selects all of them and shows the inspect section once it is built.
    EditorRawViewController& inspectFiles(const std::vector<std::filesystem::path>& paths) {
        // The order matters: the files must be open before they can be selected, and the selection
        // must have arrived before the section that compares it is built.
        EXPECT_TRUE(world.openAndWait(paths, paths.size()));
        world.files().setSelection(platform::indexRange(0, paths.size()));
        // The window shows its preferred section again once the tag table has the selection.
        EXPECT_TRUE(editortest::waitForTable(*world.window()));
        world.window()->switchToRawSection();
        EXPECT_TRUE(world.waitForSection(EditorContentSection::raw));
        auto& raw = controller();
        // Building can end in showing or in nothingToShow, so callers that need a table assert
        // State::showing themselves.
        EXPECT_TRUE(pumpUntil([&] { return raw.state() != State::building; }));
        return raw;
    }

    // Looks the controller up on each call, because the window has a different one after it
    // changes its section.
    EditorRawViewController& controller() const {
        auto* raw = dynamic_cast<EditorRawViewController*>(world.window()->editorViewController());
        EXPECT_NE(raw, nullptr);
        return *raw;
    }
};

// Make is in all three files with two different values, Model is missing from charlie and Title
// from bravo. "Sunset" occurs in a single value, which lets a search narrow the table to one tag.
const std::vector<std::pair<std::string, std::vector<std::string>>> threeFiles = {
    {"alpha.jpg", {"-EXIF:Make=Alpha", "-EXIF:Model=One", "-XMP-dc:Title=Sunset over the bay"}},
    {"bravo.jpg", {"-EXIF:Make=Alpha", "-EXIF:Model=Two"}},
    {"charlie.jpg", {"-EXIF:Make=Beta", "-XMP-dc:Title=Harbour"}},
};

// The row of the tag whose name ends so ("EXIF:Make"); -1 when none shows it.
int rawRowOf(const EditorRawViewController& raw, const std::string& name) {
    // The whole name is compared, group included, so "Make" alone finds nothing. Heading rows give
    // no group entry and are passed over.
    const auto& source = raw.dataSource();
    for (std::size_t row = 0; row < source.numberOfRows(); ++row)
        if (const auto* entry = source.dataRow(row).asGroupEntry(); entry && entry->key.name.rawValue() == name)
            return static_cast<int>(row);
    return -1;
}

// Gives -1 when the table has no heading, which callers that use the row check or rule out by
// their files.
int firstHeadingRow(const EditorRawViewController& raw) {
    for (std::size_t row = 0; row < raw.dataSource().numberOfRows(); ++row)
        if (raw.dataSource().dataRow(row).asGroupName())
            return static_cast<int>(row);
    return -1;
}

void selectRows(EditorRawViewController& raw, const std::vector<int>& rows) {
    auto& table = *raw.tableView();
    // Each select() below adds to the selection, so without clearing first the rows of an earlier
    // call would stay selected.
    table.clearSelection();
    for (const int row : rows)
        table.selectionModel()->select(table.model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool validates(EditorRawViewController& raw, const Selector& action) {
    // Asks the responder as a menu or toolbar would before enabling the command; nothing is
    // performed.
    ValidatedItem item{action, 0, std::nullopt};
    return raw.responder()->validate(item);
}

// The toolbar's export menu button.
const DynamicToolbarItem* exportItem(const EditorRawViewController& raw) {
    // The button is recognised by kind and translated title together. Callers look it up again
    // after each change, since a search can give the toolbar new items.
    for (const auto& item : raw.toolbarItemSet()->items())
        if (item->kind() == DynamicToolbarItem::Kind::menuButton && item->settings().title == TL("EditorWindowToolbarExport"))
            return item.get();
    return nullptr;
}

std::vector<std::string> headerTitles(const QTableView& table) {
    std::vector<std::string> titles;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        titles.push_back(table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    return titles;
}

// A cell holding one line of text: the line with its margins, at least 22 + 8.
qreal oneLineHeight(QFont::Weight weight) {
    // With a text height of 16 this gives max(16 + 4, 22) + 8 = 30; with a height of 20 it gives
    // 24 + 8 = 32.
    const QFontMetricsF metrics(systemFont(systemFontSize(ControlSize::regular), weight));
    return std::max<qreal>(metrics.boundingRect(QRectF(0, 0, 1000, 1000), Qt::TextWordWrap, "Alpha").height() + 4,
                           22) +
           8;
}

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps the line endings as they were written. A file that cannot be opened reads
    // as an empty string.
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// The table exported in the format through the toolbar's command and the save panel; empty when nothing came.
std::string exported(InspectWorld& inspect, EditorRawViewController& raw, Format format) {
    // An earlier export in the same format used the same path. It is removed first, as otherwise
    // the wait below would end at once on the old file.
    const auto path = inspect.world.folder() / ("comparison." + pathExtension(format));
    std::filesystem::remove(path);
    ModalScript::current().savePanel(path);
    // The selector is built from the upper-case extension: "csv" gives "exportTableToCSV:".
    const std::string selector = "exportTableTo" + QString::fromStdString(pathExtension(format)).toUpper().toStdString() + ":";
    raw.responder()->perform(selector, nullptr);
    EXPECT_TRUE(pumpUntil([&] { return std::filesystem::exists(path); })) << selector;
    return readFile(path);
}

TEST(RawInspect, OneFileHasANameAndAValueColumnSharingTheWidth) {
    InspectWorld inspect;
    auto& raw = inspect.inspect({{"alpha.jpg", {"-EXIF:Make=Alpha"}}});
    ASSERT_EQ(raw.state(), State::showing);
    const QTableView& table = *raw.tableView();
    EXPECT_EQ(headerTitles(table), (std::vector<std::string>{"Tags", "Values"}));
    // A whole-number division: a table 900 wide gives (900 - 60) / 2 = 420 for each of the two
    // columns.
    const int expected = (table.width() - 60) / 2;
    // Stops the test when the window is too narrow for an even share of at least 240, since the
    // widths compared below rest on that share.
    ASSERT_GE(expected, 240);
    EXPECT_EQ(table.columnWidth(0), expected);
    EXPECT_EQ(table.columnWidth(1), expected);
    const int make = rawRowOf(raw, "EXIF:Make");
    ASSERT_GE(make, 0);
    EXPECT_EQ(table.model()->index(make, 1).data().toString().toStdString(), "Alpha");
    EXPECT_EQ(table.rowHeight(firstHeadingRow(raw)), 38);
    // Row heights are whole pixels while the font metrics are fractional, so the expected height
    // is rounded up.
    EXPECT_EQ(table.rowHeight(make), std::ceil(oneLineHeight(QFont::Normal))) << "one line of text";
    EXPECT_EQ(inspect.world.window()->subtitle(), "Files compared: 1");
}

TEST(RawInspect, ThreeFilesGetAColumnEachOfAtLeast260AndScrollSideways) {
    InspectWorld inspect;
    auto& window = *inspect.world.window();
    // Four columns of 260 need 1040, more than the 900 the window has, so the table must scroll
    // sideways instead of squeezing its columns.
    auto& raw = inspect.inspect(threeFiles, QSize(900, 600));
    ASSERT_EQ(raw.state(), State::showing);
    const QTableView& table = *raw.tableView();
    EXPECT_EQ(headerTitles(table), (std::vector<std::string>{"Tags", "alpha.jpg", "bravo.jpg", "charlie.jpg"}));
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(table.columnWidth(column), 260) << column;
    // The scroll bar gets its range when the table is laid out, which may take a few turns of the
    // event loop.
    EXPECT_TRUE(pumpUntil([&] { return table.horizontalScrollBar()->maximum() > 0; })) << "wider than the window";
    const int make = rawRowOf(raw, "EXIF:Make");
    ASSERT_GE(make, 0);
    // Column 0 holds the names, so column 3 is the third file, charlie.jpg.
    EXPECT_EQ(table.model()->index(make, 3).data().toString().toStdString(), "Beta");
    EXPECT_EQ(window.subtitle(), "Files compared: 3");

    window.mainWindow()->resize(1100, 700);
    testsupport::pumpEvents();
    selectRows(raw, {make});
    testsupport::pumpEvents();
    testsupport::Screenshot::write(*window.mainWindow(), "EditorRawSection-three-files");
}

TEST(RawInspect, TheTagNamesStayInViewWhileTheFilesScrollSideways) {
    InspectWorld inspect;
    auto& window = *inspect.world.window();
    auto& raw = inspect.inspect(threeFiles, QSize(900, 600));
    ASSERT_EQ(raw.state(), State::showing);
    QTableView& table = *raw.tableView();
    // The names that stay in view are a second table view, a child of the first, found by its
    // object name.
    auto* names = table.findChild<QTableView*>("EditorRawTableViewFrozenColumn");
    ASSERT_NE(names, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return table.horizontalScrollBar()->maximum() > 0; }));
    const int make = rawRowOf(raw, "EXIF:Make");
    ASSERT_GE(make, 0);

    // Moves both ways, so that the name column's vertical position is tested as well as its
    // horizontal one. scrollTo comes last because the jump to half the height may have taken the
    // row out of view.
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum() / 2);
    table.scrollTo(table.model()->index(make, 3));
    testsupport::pumpEvents();
    ASSERT_LT(table.columnViewportPosition(0), 0) << "the table's own name column went out of view";
    EXPECT_TRUE(names->isVisible());
    // The child is placed in the table's own coordinates, so its left edge starts just inside the
    // table's frame.
    EXPECT_EQ(names->x(), table.frameWidth());
    EXPECT_EQ(names->width(), table.columnWidth(0));
    for (int column = 1; column < table.model()->columnCount(); ++column)
        EXPECT_TRUE(names->isColumnHidden(column)) << column;
    // The index is taken from the model of the view it is used with, as visualRect() gives an
    // empty rectangle for an index of another model.
    const QModelIndex name = names->model()->index(make, 0);
    EXPECT_EQ(name.data().toString(), table.model()->index(make, 0).data().toString());
    EXPECT_EQ(names->visualRect(name).top(), table.visualRect(table.model()->index(make, 3)).top())
        << "on the row of its values";
    EXPECT_EQ(names->rowHeight(make), table.rowHeight(make));

    // The names take no click: the table under them selects the row.
    table.clearSelection();
    // The click is sent to the window and not to a chosen widget, so Qt itself decides which view
    // lies under the point. Sent to the names' viewport directly, it would reach that view even if
    // it lets the mouse through.
    const QPoint onName = names->viewport()->mapTo(window.mainWindow(), names->visualRect(name).center());
    QTest::mouseClick(window.mainWindow()->windowHandle(), Qt::LeftButton, {}, onName);
    testsupport::pumpEvents();
    const auto selected = table.selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), make);
    testsupport::Screenshot::write(*window.mainWindow(), "EditorRawSection-scrolled-sideways");
}

// Covers the ways a heading could get into the selection: its item flags, a click on it and
// selectAll(). The same three commands are checked without and with a selected tag.
TEST(RawInspect, HeadingRowsCannotBeSelectedNorRightClicked) {
    InspectWorld inspect;
    auto& raw = inspect.inspect(threeFiles);
    auto& table = *raw.tableView();
    for (const char* action : {"copyTagsNames:", "focusSearchField:", "addToDisplayedTags:"})
        EXPECT_FALSE(validates(raw, action)) << action << " with nothing selected";

    const int heading = firstHeadingRow(raw);
    const int make = rawRowOf(raw, "EXIF:Make");
    ASSERT_GE(heading, 0);
    ASSERT_GE(make, 0);
    const QModelIndex headingIndex = table.model()->index(heading, 0);
    EXPECT_FALSE(table.model()->flags(headingIndex) & Qt::ItemIsSelectable);
    EXPECT_FALSE(raw.canRightClickAt(table, headingIndex));
    // A value cell counts as well as the name: column 2 is bravo.jpg.
    EXPECT_TRUE(raw.canRightClickAt(table, table.model()->index(make, 2)));

    // A tag is selected first, so that a click on the heading has a selection it could wrongly
    // clear or replace.
    selectRows(raw, {make});
    table.scrollTo(headingIndex);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(headingIndex).center());
    testsupport::pumpEvents();
    const auto selected = table.selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1) << "clicking a heading leaves the selection as it was";
    EXPECT_EQ(selected.front().row(), make);
    for (const char* action : {"copyTagsNames:", "focusSearchField:", "addToDisplayedTags:"})
        EXPECT_TRUE(validates(raw, action)) << action;

    // selectAll() covers the headings' positions too, so this shows that the flags keep them out
    // of the selected rows.
    table.selectAll();
    for (const QModelIndex& row : table.selectionModel()->selectedRows())
        EXPECT_FALSE(raw.dataSource().dataRow(static_cast<std::size_t>(row.row())).asGroupName()) << row.row();
}

TEST(RawInspect, ASearchForNothingShowsThePlaceholderAndAnEmptySearchTheWholeTable) {
    InspectWorld inspect;
    auto& raw = inspect.inspect(threeFiles);
    // Taken before the first search, to compare with once the search is cleared.
    const std::size_t allRows = raw.dataSource().numberOfRows();

    ASSERT_NE(raw.searchField(), nullptr);
    raw.searchField()->setText("sunset");
    // Setting the text from code is followed by an explicit search here, in place of the user's
    // Return key.
    raw.searchValue();
    ASSERT_EQ(raw.state(), State::showing);
    const auto& source = raw.dataSource();
    // One matching file is enough to keep a tag's row. Only alpha's title holds "sunset", so the
    // result is the heading and XMP:Title.
    ASSERT_EQ(source.numberOfRows(), 2u) << "one stream heading and its one matching tag";
    EXPECT_TRUE(source.dataRow(0).asGroupName());
    EXPECT_EQ(source.dataRow(1).asGroupEntry()->key.name.rawValue(), "XMP:Title");
    EXPECT_EQ(raw.searchField()->text().toStdString(), "sunset") << "the toolbar's new field keeps the text";

    raw.searchField()->setText("no tag holds this");
    raw.searchValue();
    EXPECT_EQ(raw.state(), State::nothingToShow);
    EXPECT_TRUE(raw.placeholderView()->isVisible());
    EXPECT_FALSE(raw.tableView()->isVisible());
    // The search command has to stay enabled without a table, or the user could not get back from
    // a search that found nothing.
    EXPECT_TRUE(validates(raw, "searchValue:")) << "searching stays possible";
    for (const auto format : {"exportTableToTXT:", "exportTableToRTF:", "exportTableToCSV:"})
        EXPECT_FALSE(validates(raw, format)) << format;
    // Checked for null first, because the next line dereferences the result.
    ASSERT_NE(exportItem(raw), nullptr);
    EXPECT_FALSE(exportItem(raw)->isEnabled()) << "a menu of disabled exports does not open";

    // No searchValue() follows this time: emptying the field must bring the whole table back by
    // itself once events are handled.
    raw.searchField()->setText("");
    testsupport::pumpEvents();
    EXPECT_EQ(raw.state(), State::showing);
    EXPECT_EQ(raw.dataSource().numberOfRows(), allRows);
    EXPECT_TRUE(raw.tableView()->isVisible());
    EXPECT_TRUE(exportItem(raw)->isEnabled());
}

// The rows are selected out of order and with a heading among them; the copied text must follow
// the table's order and leave the heading out.
TEST(RawInspect, CopiedNamesAreTheSelectedTagsInRowOrder) {
    InspectWorld inspect;
    auto& raw = inspect.inspect(threeFiles);
    const int make = rawRowOf(raw, "EXIF:Make");
    const int model = rawRowOf(raw, "EXIF:Model");
    const int title = rawRowOf(raw, "XMP:Title");
    ASSERT_TRUE(make >= 0 && model >= 0 && title >= 0);
    // A known text on the shared pasteboard makes sure that names left by an earlier copy cannot
    // pass for the result.
    TagPasteboard::shared().writeStringValueToPasteboard("before");
    selectRows(raw, {title, model, make, firstHeadingRow(raw)});
    raw.responder()->perform("copyTagsNames:", nullptr);
    // The test leaves open whether the EXIF or the XMP stream comes first and takes the order from
    // the table. Within EXIF, Make is expected before Model.
    EXPECT_EQ(TagPasteboard::shared().readStringValueFromPasteboard(),
              make < title ? "EXIF:Make, EXIF:Model, XMP:Title" : "XMP:Title, EXIF:Make, EXIF:Model");
}

TEST(RawInspect, ATagAlreadyDisplayedIsAddedASecondTimeAndStored) {
    const auto make = TagSet::FlatEntry::name(TagName("EXIF", "Make"));
    // Declared before the world and so destroyed after it: the window is gone by the time the tag
    // set is emptied.
    pickertest::ApplicationTagSet tagSet(TagSet(std::vector<TagSet::FlatEntry>{make}));
    InspectWorld inspect;
    auto& raw = inspect.inspect(threeFiles);
    selectRows(raw, {rawRowOf(raw, "EXIF:Make")});
    // Performed twice on a set that already holds the tag, giving 1 + 2 = 3 equal entries;
    // duplicates are kept, not merged.
    raw.responder()->perform("addToDisplayedTags:", nullptr);
    raw.responder()->perform("addToDisplayedTags:", nullptr);
    const auto domain = TagSetManager::Domain::application;
    EXPECT_EQ(TagSetManager::shared().tagSet(domain).entries, (std::vector<TagSet::FlatEntry>{make, make, make}));
    EXPECT_EQ(inspect.world.window()->messageOverlay().message, "Tag Added");
    // Reading the set again from the settings tells a stored change from one held only in memory.
    TagSetManager::shared().reload(domain);
    EXPECT_EQ(TagSetManager::shared().tagSet(domain).entries.size(), 3u) << "the set was stored";
}

TEST(RawInspect, ATagSetThatCannotBeStoredIsNoTagAdded) {
    // An empty user set makes the single entry counted at the end the one this test adds.
    pickertest::ApplicationTagSet tagSet(TagSet(std::vector<TagSet::FlatEntry>{}));
    InspectWorld inspect;
    auto& raw = inspect.inspect(threeFiles);
    // Settings in a folder that is a file cannot be written.
    const auto blocked = inspect.world.folder().write("settings", "a file");
    // Replaced only after the files are open, so that the tag set and the window are set up with
    // working settings and just the store of the added tag fails.
    KitSettings::shared().setUserDefaults(std::make_shared<platform::UserDefaults>("blocked", blocked));
    selectRows(raw, {rawRowOf(raw, "EXIF:Make")});
    bool explained = false;
    // Both the alert's title and its explanation are checked. The callback sets `explained` if one
    // of the labels holds the sentence, since the alert has several labels and their order does
    // not matter here.
    ModalScript::current().alert(Alert::firstButtonResponse, TL("EditorInspectTagSetSaveDidFailMessageText"),
                                 [&](QWidget& alert) {
                                     for (const auto* label : alert.findChildren<QLabel*>())
                                         explained |= label->text().contains("the tags will be gone");
                                     testsupport::Screenshot::write(alert, "inspect-tag-set-not-saved");
                                 });
    raw.responder()->perform("addToDisplayedTags:", nullptr);
    // The flag is set only inside the alert's callback, so this also proves that the alert
    // appeared.
    EXPECT_TRUE(pumpUntil([&] { return explained; }));
    EXPECT_NE(inspect.world.window()->messageOverlay().message, "Tag Added");
    // The set started empty and the failed store does not take the entry back: 0 + 1 = 1.
    EXPECT_EQ(TagSetManager::shared().tagSet(TagSetManager::Domain::application).entries.size(), 1u)
        << "the tag is shown until the program ends";
}

TEST(RawInspect, ExportsUnderASearchHoldOnlyTheMatchingEntries) {
    InspectWorld inspect;
    auto& raw = inspect.inspect(threeFiles);
    // The search leaves one tag, XMP:Title, as only alpha's title holds the word.
    raw.searchField()->setText("sunset");
    raw.searchValue();
    for (const auto format : {Format::txt, Format::csv}) {
        const std::string written = exported(inspect, raw, format);
        EXPECT_NE(written.find("Sunset over the bay"), std::string::npos) << written;
        // Files without a match keep their column, so charlie.jpg must still be named in the
        // export.
        EXPECT_NE(written.find("charlie.jpg"), std::string::npos) << written;
        // find() is case-sensitive: "Alpha" means the value of Make and does not match the column
        // title alpha.jpg.
        EXPECT_EQ(written.find("Alpha"), std::string::npos) << written;
        EXPECT_EQ(written.find("Model"), std::string::npos) << written;
    }
}

// Inspect shows, searches and exports a list as the PNG holds it: its elements without the escapes of the text
// the values are kept in, one holding commas included.
TEST(RawInspect, AListIsShownSearchedAndExportedAsThePNGHoldsIt) {
    InspectWorld inspect;
    const auto png = inspect.world.folder() / "lists.png";
    // The picture's content does not matter; it only has to be a valid PNG that can carry XMP.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string()), "PNG"));
    const auto packet = inspect.world.folder() / "lists.xmp";
    // The stream is a temporary, closed at the end of this statement, so the packet is completely
    // on disk before ExifTool reads it.
    std::ofstream(packet) << "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                             "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description rdf:about='' "
                             "xmlns:tiff='http://ns.adobe.com/tiff/1.0/' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                             "<tiff:BitsPerSample><rdf:Seq><rdf:li>8, 8, 8, 8</rdf:li></rdf:Seq></tiff:BitsPerSample>"
                             "<dc:subject><rdf:Bag><rdf:li>Rome, Italy</rdf:li><rdf:li>2004</rdf:li></rdf:Bag>"
                             "</dc:subject></rdf:Description></rdf:RDF></x:xmpmeta>";
    // ExifTool copies the packet as a block, so its list elements reach the PNG as written above.
    // Without -overwrite_original it would leave a backup copy in the folder.
    testsupport::exiftool({"-q", "-q", "-overwrite_original", "-XMP<=" + packet.string(), png.string()});
    auto& raw = inspect.inspectFiles({png});
    ASSERT_EQ(raw.state(), State::showing);
    // Column 1 is the only file's value. A missing row gives a text of its own, so a failure tells
    // it apart from an empty value.
    const auto shown = [&](const std::string& name) {
        const int row = rawRowOf(raw, name);
        return row < 0 ? std::string("(no row)")
                       : raw.tableView()->model()->index(row, 1).data(Qt::DisplayRole).toString().toStdString();
    };
    // One list element that itself holds three commas.
    EXPECT_EQ(shown("XMP:BitsPerSample"), "8, 8, 8, 8");
    // Two elements, "Rome, Italy" and "2004", joined with a comma and a space. The comma inside
    // the first looks the same as the one between them.
    EXPECT_EQ(shown("XMP:Subject"), "Rome, Italy, 2004");

    // The search matches what is shown, not the stored escapes.
    for (const auto& [search, found] : {std::pair{"8, 8, 8", true}, std::pair{"italy, 2004", true},
                                        std::pair{"8\\,", false}, std::pair{"Italy\\,", false}}) {
        raw.searchField()->setText(search);
        raw.searchValue();
        ASSERT_TRUE(pumpUntil([&] { return raw.state() != State::building; }));
        // The first character tells which tag the search is meant for: an 8 stands for
        // BitsPerSample, anything else for Subject.
        EXPECT_EQ(rawRowOf(raw, search[0] == '8' ? "XMP:BitsPerSample" : "XMP:Subject") >= 0, found) << search;
    }
    // The last search found nothing, and exports follow the search, so the whole table has to be
    // back first.
    raw.searchField()->setText("");
    raw.searchValue();
    ASSERT_TRUE(pumpUntil([&] { return raw.state() == State::showing; }));

    for (const auto format : {Format::txt, Format::rtf, Format::csv}) {
        const std::string written = exported(inspect, raw, format);
        EXPECT_NE(written.find("8, 8, 8, 8"), std::string::npos) << written;
        EXPECT_NE(written.find("Rome, Italy, 2004"), std::string::npos) << written;
        // A backslash followed by a comma would mean that the stored escapes got into the file.
        EXPECT_EQ(written.find("\\,"), std::string::npos) << written;
    }
}

TEST(RawInspect, AFailedExportShowsTheAlertAndACancelledOneWritesNothing) {
    InspectWorld inspect;
    auto& raw = inspect.inspect(threeFiles);
    const auto plain = inspect.world.folder() / "plain.txt";
    std::ofstream(plain) << "a file, not a folder";

    // The first export is cancelled in the save panel; an alert now would have no scripted answer.
    ModalScript::current().cancelPanel();
    raw.exportTable(Format::csv);
    // The script is used up once the panel was really shown and answered.
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));

    // The chosen path lies below a regular file, so the export cannot create it, whatever rights
    // the user has.
    ModalScript::current().savePanel(plain / "comparison.csv");
    // Panel and alert are scripted in the order they appear; the alert opens only after the write
    // has failed.
    ModalScript::current().alert(Alert::firstButtonResponse, "The comparison could not be exported");
    raw.exportTable(Format::csv);
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    // The failed export must not have replaced or changed the file that stood in its way.
    EXPECT_EQ(readFile(plain), "a file, not a folder");
    EXPECT_EQ(raw.state(), State::showing);
}

// Does the steps of InspectWorld::inspect() by hand, because that waits for the build to end and
// this test has to leave before it does.
TEST(RawInspect, LeavingTheSectionWhileItBuildsShowsTheResultNowhere) {
    InspectWorld inspect;
    auto& window = *inspect.world.window();
    std::vector<std::filesystem::path> paths;
    for (const auto& [name, arguments] : threeFiles)
        paths.push_back(editortest::makeJpeg(inspect.world.folder() / name, arguments));
    ASSERT_TRUE(inspect.world.openAndWait(paths, paths.size()));
    inspect.world.files().setSelection(platform::indexRange(0, paths.size()));
    ASSERT_TRUE(editortest::waitForTable(window));

    window.switchToRawSection();
    auto& raw = inspect.controller();
    // No events are pumped between the switch and this check, so the build cannot have delivered
    // its result yet.
    ASSERT_EQ(raw.state(), State::building) << "the result comes on a later turn of the main loop";
    // A weak pointer, so that the test does not itself keep the section alive and the wait below
    // can end.
    const std::weak_ptr<ViewController> building = raw.weak_from_this();
    window.switchToPreviewSection();
    // Title and controller are noted after the switch but before the build ends, so a late result
    // that touched the window would show as a difference.
    const std::string title = window.title();
    const auto* shown = window.editorViewController();

    // The window has let go of the section, but it lives on until the build is done. Its end
    // therefore marks the moment after which nothing more can arrive from it.
    ASSERT_TRUE(pumpUntil([&] { return building.expired(); })) << "the build ends and lets its section go";
    EXPECT_EQ(window.effectiveSection(), EditorContentSection::preview);
    EXPECT_EQ(window.editorViewController(), shown);
    EXPECT_EQ(window.title(), title);
}

// One row of the table below: the value given to a cell, whether it is drawn as selected
// (`alternate`), and the look expected of it.
struct AppearanceCase {
    const char* what;
    TagComparatorSearchValue value;
    bool alternate;
    Qt::Alignment alignment;
    qreal opacity;
    bool bold;
    /// "label", "accent" or "background".
    const char* color;
};

// The text follows from isTag, so a case needs to give only the four flags, in this order.
TagComparatorSearchValue searchValue(bool isTag, bool multi, bool shared, bool edited) {
    TagComparatorSearchValue value;
    value.isTag = isTag;
    value.rawText = isTag ? "Make" : "Alpha";
    value.isMultiValued = multi;
    value.isShared = shared;
    value.isEdited = edited;
    return value;
}

TEST(InspectorCells, ValueCellsLookAsWhatTheyShow) {
    const QPalette palette = QApplication::palette();
    // Names other than "label" and "accent" give the background colour, so a misspelt name would
    // count as "background".
    const auto color = [&](const std::string& name) {
        return name == "label"    ? SystemColors::label(palette)
               : name == "accent" ? SystemColors::controlAccent(palette)
                                  : SystemColors::controlBackground(palette);
    };
    // Half opacity needs both isMultiValued and isShared. A name is aligned right only when one
    // file is shown. The selected colour wins over the accent of an edited value.
    const std::vector<AppearanceCase> cases = {
        {"name of one file", searchValue(true, false, false, false), false, Qt::AlignRight, 1, true, "label"},
        {"name of several files", searchValue(true, true, false, false), false, Qt::AlignLeft, 1, true, "label"},
        {"differing name row", searchValue(true, true, true, false), false, Qt::AlignLeft, 0.5, true, "label"},
        {"differing value", searchValue(false, true, true, false), false, Qt::AlignLeft, 0.5, false, "label"},
        {"one file is never half", searchValue(false, false, true, false), false, Qt::AlignLeft, 1, false, "label"},
        {"edited value", searchValue(false, true, false, true), false, Qt::AlignLeft, 1, false, "accent"},
        {"edited and selected", searchValue(false, true, false, true), true, Qt::AlignLeft, 1, false, "background"},
        {"selected", searchValue(false, true, false, false), true, Qt::AlignLeft, 1, false, "background"},
    };
    for (const auto& shown : cases) {
        // The value goes through objectValue(), which packs it into the QVariant that the cell
        // reads.
        const auto look = InspectorValueTableCellView::appearance(InspectorValueTableCellView::objectValue(shown.value),
                                                                  palette, shown.alternate);
        ASSERT_TRUE(look) << shown.what;
        EXPECT_EQ(look->alignment, shown.alignment) << shown.what;
        EXPECT_EQ(look->opacity, shown.opacity) << shown.what;
        EXPECT_EQ(look->font.bold(), shown.bold) << shown.what;
        // rgb() leaves the alpha out, so the colours are compared by their red, green and blue
        // alone.
        EXPECT_EQ(look->textColor.rgb(), color(shown.color).rgb()) << shown.what;
        EXPECT_FLOAT_EQ(look->highlightColor.alphaF(), shown.alternate ? 0.4f : 0.2f) << shown.what;
    }
    // A QVariant that holds no search value gives no appearance, even when it holds a text that
    // could be shown.
    EXPECT_FALSE(InspectorValueTableCellView::appearance(QVariant(QString("text")), palette, false))
        << "a reused cell given no search value shows nothing";
    EXPECT_FALSE(InspectorValueTableCellView::appearance(QVariant(), palette, false));
}

TEST(InspectorCells, OnlyTheFirstMatchIsHighlightedIgnoringCaseAndAccents) {
    // `highlight` is the start and length of the match; nullopt means that nothing is highlighted.
    struct Case {
        const char* text;
        const char* search;
        std::optional<std::pair<int, int>> highlight;
    };
    // Positions count UTF-16 units, as QString does: the emoji takes two and the space one, so
    // "café" starts at 3. An empty search highlights nothing, although an empty text could be
    // found anywhere.
    const std::vector<Case> cases = {
        {"Café cafe", "CAFE", std::pair{0, 4}},
        {"xx café", "cafe", std::pair{3, 4}},
        {"\U0001F600 café", "CAFÉ", std::pair{3, 4}},
        {"Alpha", "", std::nullopt},
        {"Alpha", "beta", std::nullopt},
    };
    for (const auto& shown : cases) {
        TagComparatorSearchValue value;
        value.rawText = shown.text;
        value.search = shown.search;
        const auto look = InspectorValueTableCellView::appearance(InspectorValueTableCellView::objectValue(value),
                                                                  QApplication::palette(), false);
        ASSERT_TRUE(look);
        EXPECT_EQ(look->highlight, shown.highlight) << shown.text << " / " << shown.search;
    }
}

TEST(InspectorCells, HeightsFollowTheTextCutAt2000Characters) {
    // Wraps a plain text into a cell value, so the checks below need to give only width and text.
    const auto height = [](qreal width, std::optional<std::string> text) {
        TagComparatorSearchValue value;
        value.rawText = std::move(text);
        return InspectorValueTableCellView::height(width, InspectorValueTableCellView::objectValue(value));
    };
    // Without a text only the margin of 8 is left; the minimum of 22 for a line does not apply.
    EXPECT_EQ(height(300, std::nullopt), 8);
    EXPECT_EQ(InspectorValueTableCellView::height(300, QVariant()), 8);
    EXPECT_EQ(height(300, "Alpha"), oneLineHeight(QFont::Normal));
    // Each word adds 5 characters, so the loop ends at exactly 5000, well above the limit of 2000.
    std::string words;
    while (words.size() < 5000)
        words += "word ";
    EXPECT_GT(height(100, words), height(400, words));
    // 30 is 22 + 8, the least height of a single line, so the text must have wrapped.
    EXPECT_GT(height(400, words), 30);
    TagComparatorSearchValue value;
    value.rawText = words;
    const std::string cut = *value.text();
    // The text is plain ASCII, so its characters and bytes are equal in number and the cut can be
    // counted either way.
    EXPECT_EQ(QString::fromStdString(cut).size(), 2000);
    // Equal heights for the full and the cut text show that the row leaves no empty space for
    // characters that are not drawn.
    EXPECT_EQ(height(400, words), height(400, cut)) << "measured shortened";
    // A value without spaces (a path, a URL, Base64 text) wraps anywhere, and is measured so: the row holds every
    // line its width needs.
    const std::string path = "/" + std::string(299, 'a');
    const QFontMetricsF metrics(systemFont(systemFontSize(ControlSize::regular), QFont::Normal));
    // The lines needed if each were filled completely. With a text 2100 wide and 390 left between
    // the margins, 2100 / 390 is about 5.4, so 6 lines.
    const qreal lines = std::ceil(metrics.horizontalAdvance(QString::fromStdString(path)) /
                                  (400 - 2 * InspectorValueTableCellView::sideMargin));
    EXPECT_GT(lines, 3);
    // The lower bound holds every filled line plus 4 and 8 for the margins; less would cut off the
    // end of the path.
    EXPECT_GE(height(400, path), lines * metrics.height() + 4 + 8);
    // Up to two more lines are allowed, since a line ends before the character that no longer fits
    // and so is rarely filled to the edge.
    EXPECT_LT(height(400, path), (lines + 2) * metrics.lineSpacing() + 4 + 8);
    // `value` still holds the 5000 characters of words, not the path; the drawn text must be cut
    // at the same length as the measured one.
    const auto look = InspectorValueTableCellView::appearance(InspectorValueTableCellView::objectValue(value),
                                                              QApplication::palette(), false);
    EXPECT_EQ(look->text.size(), 2000);
}

TEST(InspectorCells, HeadingCellsShowTheStreamInCapitals) {
    EXPECT_EQ(InspectorGroupTableCellView::text(QVariant(QString("Composite"))), "COMPOSITE");
    EXPECT_EQ(InspectorGroupTableCellView::text(QVariant()), "");
    // A number is not turned into "12": only a string counts as a heading.
    EXPECT_EQ(InspectorGroupTableCellView::text(QVariant(12)), "");
    // The heading's height depends neither on the width nor on the value, and is the 38 that the
    // first test finds in the table.
    EXPECT_EQ(InspectorGroupTableCellView::height(10, {}), 38);
}

} // namespace
