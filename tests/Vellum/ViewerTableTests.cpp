/*
 * Drives a photo viewer's tag table through its real widgets and compares the results with the
 * table's content, its stored filters and its geometry. The fixture opens a small tagged picture
 * for each test, and the tests then call the viewer's panels or trigger its jump menu. Modal
 * sheets are answered by a script that is queued before the call that opens the sheet, and the
 * table is read only after waiting for it. Tag sets and the last used filters live in shared
 * stores, so the tests write the values they depend on before using them.
 */
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/TagListOptionsWindowController.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Vellum/InsetFrame.hpp"
#include "Vellum/PhotoEditingViewController.hpp"
#include "VellumWorld.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

using testsupport::ModalScript;
using testsupport::pumpUntil;
using vellumtest::VellumWorld;
using Filter = TagValueTableFilter;
using Domain = TagSetManager::Domain;

// Sets the name constraint alone and leaves the rest of the filter at its defaults, so two filters
// built from the same text can be compared as whole values.
Filter nameFilter(const char* text) {
    Filter filter;
    filter.nameConstraint = Filter::StringConstraint::contains(text);
    return filter;
}

// The texts typed in the sheet's fields.
std::vector<std::string> fieldTexts(QWidget& sheet) {
    std::vector<std::string> texts;
    // Empty fields are skipped, so an expected list of one text also proves that no other line
    // edit in the sheet was filled in.
    for (const auto* field : sheet.findChildren<QLineEdit*>())
        if (!field->text().isEmpty())
            texts.push_back(field->text().toStdString());
    return texts;
}

// Where the table lies in its frame.
QMargins tableInsets(const PhotoEditingViewController& viewer) {
    // The frame's own rectangle and the table's geometry share one coordinate system only while
    // the table is a direct child of the frame. A negative inset means the table reaches past that
    // edge: a top of -4 starts it 4 pixels above the frame. QRect's right and bottom lie one pixel
    // inside the real edge, but that cancels out in the subtractions.
    const QRect frame = viewer.tableFrame()->rect();
    const QRect table = viewer.valueTableView()->geometry();
    return {table.left(), table.top(), frame.right() - table.right(), frame.bottom() - table.bottom()};
}

class VellumTable : public ::testing::Test {
protected:
    void SetUp() override {
        // City is written under both IPTC and XMP, so a filter on "City" can match more than one
        // row, while "Keywords" matches neither City tag.
        file = vellumtest::makePicture(world.folder() / "IMG_1.jpg", {120, 80},
                                       {"-IPTC:City=Paris", "-XMP:City=Paris", "-IPTC:Keywords=tower"});
        ASSERT_TRUE(world.open(file));
    }

    VellumWorld world;
    std::filesystem::path file;
};

TEST_F(VellumTable, TheSelectAndFilterSheetsOpenWithTheirOwnStoredFiltersAndApplyThem) {
    auto& viewer = world.viewer();
    // The two stored filters differ on purpose: if a sheet read the other one's key, the wrong
    // text would show up in its field.
    UserDefaultsKeys::lastTagSelection().write(nameFilter("City"));
    UserDefaultsKeys::lastTagFilter().write(nameFilter("Keywords"));

    std::vector<std::string> shown;
    // The script has to be queued before the panel is shown. It captures the local vector by
    // reference, so the sheet must be answered before this test returns.
    ModalScript::current().sheet(1, [&](QWidget& sheet) { shown = fieldTexts(sheet); });
    viewer.showTagSelectPanel();
    ASSERT_TRUE(world.answered());
    ASSERT_TRUE(world.waitForTable());
    EXPECT_EQ(shown, std::vector<std::string>{"City"});
    const auto content = viewer.tagValueTable()->content();
    // With an empty selection the loop below would check nothing and still pass.
    ASSERT_FALSE(content->selection.empty());
    EXPECT_TRUE(content->selection.contains(static_cast<std::size_t>(*world.row(TagName("IPTC", "City")))));
    for (const std::size_t row : content->selection)
        EXPECT_NE(content->entries[row].asValue()->tagItem.name.rawValue().find("City"), std::string::npos);
    EXPECT_TRUE(content->request.filter.isEmpty()) << "selecting filters nothing";
    // A moment later the table has the focus and shows the first match.
    EXPECT_TRUE(pumpUntil([&] { return viewer.valueTableView()->window()->focusWidget() == viewer.valueTableView(); }));

    ModalScript::current().sheet(1, [&](QWidget& sheet) { shown = fieldTexts(sheet); });
    viewer.showTagFilterPanel();
    ASSERT_TRUE(world.answered());
    ASSERT_TRUE(world.waitForTable());
    EXPECT_EQ(shown, std::vector<std::string>{"Keywords"});
    EXPECT_EQ(viewer.tagValueTable()->content()->request.filter, nameFilter("Keywords"));
    EXPECT_TRUE(world.row(TagName("IPTC", "Keywords")));
    EXPECT_FALSE(world.row(TagName("IPTC", "City"))) << "filtered out";
    EXPECT_EQ(viewer.jumpMenu()->actions().front()->text().toStdString(), TL("EditionTagListFilterEnabledTitle"));
    EXPECT_EQ(UserDefaultsKeys::lastTagSelection().read(), nameFilter("City")) << "stored apart";

    // A cancelled sheet changes nothing; an empty filter brings the jump title back.
    ModalScript::current().sheet(0);
    // The select sheet is dismissed here with result 0, so the stored selection filter must still
    // be "City".
    viewer.showTagSelectPanel();
    ASSERT_TRUE(world.answered());
    EXPECT_EQ(UserDefaultsKeys::lastTagSelection().read(), nameFilter("City"));
    // The sheet opens with the stored filter, so accepting it untouched applies the empty one.
    UserDefaultsKeys::lastTagFilter().write(Filter());
    ModalScript::current().sheet(1);
    viewer.showTagFilterPanel();
    ASSERT_TRUE(world.answered());
    ASSERT_TRUE(world.waitForTable());
    EXPECT_EQ(viewer.jumpMenu()->actions().front()->text().toStdString(), TL("EditionTagListJumpToSectionTitle"));
}

TEST_F(VellumTable, TheThirdJumpItemPutsTheThirdSectionAtTheTop) {
    auto& viewer = world.viewer();
    const auto headers = world.headerRows();
    ASSERT_GE(headers.size(), 3u);
    const auto items = viewer.jumpMenu()->actions();
    // Item 0 is the disabled title, which shifts the sections by one: items[3] belongs to
    // headers[2].
    ASSERT_EQ(static_cast<std::size_t>(items.size()), headers.size() + 1) << "a title, then one item per section";
    EXPECT_FALSE(items[0]->isEnabled());
    const auto& entries = viewer.tableModel()->content()->entries;
    EXPECT_EQ(items[3]->text().toStdString(), entries[static_cast<std::size_t>(headers[2])].asSection()->rawValue);
    world.settle();
    items[3]->trigger();
    // The condition is never true, so this just runs the event loop for the given time and lets
    // the scrolling finish before the top row is read.
    pumpUntil([] { return false; }, std::chrono::milliseconds(400));
    EXPECT_EQ(viewer.valueTableView()->rowAt(0), headers[2]);

    // The sender here is the table view instead of a menu action, so the row at the top must stay
    // where the previous jump left it.
    viewer.jumpToSection(viewer.valueTableView());
    EXPECT_EQ(viewer.valueTableView()->rowAt(0), headers[2]) << "only a menu item jumps";
}

TEST_F(VellumTable, TheClipInsetIsMinusFourAboveASectionAndSixAboveAValueRow) {
    auto& viewer = world.viewer();
    EXPECT_EQ(viewer.scrollContentInsets(), QMargins(4, 0, 4, 0));
    EXPECT_EQ(viewer.clipContentInsets(), QMargins(0, -4, 0, 6));
    // The table's position is the sum of both inset sets in left, top, right, bottom order: (4, 0,
    // 4, 0) plus (0, -4, 0, 6) gives (4, -4, 4, 6).
    EXPECT_EQ(tableInsets(viewer), QMargins(4, -4, 4, 6)) << "the header row reaches under the frame's edge";

    // A tag set that starts with a tag: the table follows its domain's set by itself.
    TagSetManager::shared().edit(Domain::vellum, [](const TagSet&) {
        // The callback ignores the current set and returns a whole new one. Its first entry is a
        // tag, so row 0 is a value row and the top inset changes from -4 to 6.
        return TagSet({TagSet::FlatEntry{TagName("IPTC", "City")}, TagSet::FlatEntry::section(TagSection("Place")),
                       TagSet::FlatEntry{TagName("XMP", "City")}});
    });
    ASSERT_TRUE(pumpUntil([&] { return viewer.tableModel()->content()->entries.size() == 3; }));
    EXPECT_EQ(viewer.clipContentInsets(), QMargins(0, 6, 0, 6));
    EXPECT_EQ(tableInsets(viewer), QMargins(4, 6, 4, 6));
    // One section, "Place", plus the title makes two items.
    EXPECT_EQ(viewer.jumpMenu()->actions().size(), 2);
}

TEST_F(VellumTable, TheManageSheetShowsTheViewersOwnTagSet) {
    auto& viewer = world.viewer();
    TagSetManager::shared().edit(Domain::vellum, [](const TagSet&) {
        return TagSet({TagSet::FlatEntry::section(TagSection("Place")), TagSet::FlatEntry{TagName("IPTC", "City")},
                       TagSet::FlatEntry{TagName("XMP", "City")}});
    });
    std::vector<int> rowCounts;
    ModalScript::current().sheet(1, [&](QWidget& sheet) {
        // The sheet may hold several item views, so the row count of each one with a model is
        // collected and one match is enough. The expected 3 is one section plus two tags.
        for (const auto* table : sheet.findChildren<QAbstractItemView*>())
            if (table->model())
                rowCounts.push_back(table->model()->rowCount());
    });
    viewer.showTagManagePanel();
    ASSERT_TRUE(world.answered());
    EXPECT_NE(std::find(rowCounts.begin(), rowCounts.end(), 3), rowCounts.end()) << "the viewer's three entries";
    EXPECT_TRUE(pumpUntil([&] { return viewer.valueTableView()->window()->focusWidget() == viewer.valueTableView(); }));
}

TEST_F(VellumTable, SelectingRowsSendsTheSelectionAndSectionHeadersCannotBeSelected) {
    auto& viewer = world.viewer();
    const auto city = static_cast<std::size_t>(*world.row(TagName("IPTC", "City")));
    ASSERT_TRUE(world.select({city}));
    EXPECT_EQ(viewer.tagValueTable()->content()->selection, platform::IndexSet{city});
    const int header = world.headerRows().front();
    // The flag is checked on the model itself, since views consult it before they let a row be
    // selected.
    EXPECT_FALSE(viewer.tableModel()->flags(viewer.tableModel()->index(header, 0)) & Qt::ItemIsSelectable);
}

} // namespace
