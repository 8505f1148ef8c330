/*
 * Sets up an editor window with the tags section for the tests and hides the waiting they need.
 * Opening files or changing the selection starts work that finishes through the event loop, so
 * these methods pump events until the window and its table agree, and return false if that does
 * not happen in time. Row lookups and clicks read the table as it stands, so they belong after
 * such a wait.
 */
#include "TagsWorld.hpp"

#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"

#include <gtest/gtest.h>

#include <QTest>

namespace tagstest {

// Tag sets are shared by the whole process, so each world starts again from the set for images.
// The section is registered before a window is asked to show it.
TagsWorld::TagsWorld() {
    auto& tagSets = TagSetManager::shared();
    tagSets.registerDefault(TagSetManager::Domain::application, TagSet::forImages());
    tagSets.restore(TagSetManager::Domain::application);
    EditorTagsViewController::registerSection();
}

// Both factories are global and may refer to variables of the finished test, so they are removed
// here.
TagsWorld::~TagsWorld() {
    EditorFileBars::registerFactory(FileViewModeUserChoice::grid, nullptr);
    EditorTagsViewController::setSidebarFactory(nullptr);
}

bool TagsWorld::open(const JpegSpecs& jpegs) {
    std::vector<std::filesystem::path> paths;
    for (const auto& [name, arguments] : jpegs)
        paths.push_back(editortest::makeJpeg(world_.folder() / name, arguments));
    // The expected total includes files that are already open, so this can be called again: two
    // open files and three new ones wait for five.
    if (!world_.openAndWait(paths, files().files().size() + paths.size()))
        return false;
    window().switchToTagsSection();
    return world_.waitForSection(EditorContentSection::tags) && waitForTable();
}

// First waits until the table has been asked for as many files as are selected, then until it
// shows them. Without the first wait, a table still settled on the old selection would pass at
// once.
bool TagsWorld::selectFiles(const platform::IndexSet& selection) {
    files().setSelection(selection);
    return testsupport::pumpUntil(
               [&] { return window().tagValueTable()->latestRequest().editors.size() == selection.size(); }) &&
           waitForTable();
}

// Settled means that no reload is pending and the view's model holds the very content of the
// window's table. The section is looked up anew on each turn, as it may not exist yet; until then
// the answer is false.
bool TagsWorld::waitForTable() const {
    const auto& table = window().tagValueTable();
    return testsupport::pumpUntil([&] {
        const auto content = table->content();
        const auto* section = dynamic_cast<EditorTagsViewController*>(window().editorViewController());
        return !table->hasPendingReloads() && section && section->tagBarController() &&
               section->tagBarController()->tableModel()->content() == content;
    });
}

// Throws if another section is shown, so a test stops with a clear reason and not on a null
// reference.
EditorTagsViewController& TagsWorld::section() const {
    auto* shown = dynamic_cast<EditorTagsViewController*>(window().editorViewController());
    if (!shown)
        throw std::logic_error("the window does not show the tags section");
    return *shown;
}

TagValueTableView& TagsWorld::table() const {
    return *bar().valueTableView();
}

// Entries are table rows, headers included, so the index can be passed straight to click. A header
// has no value and is passed over; the first match wins, and an absent tag gives no row.
std::optional<int> TagsWorld::row(const TagName& name) const {
    const auto& entries = bar().tableModel()->content()->entries;
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (const auto* value = entries[index].asValue(); value && value->tagItem.name == name)
            return static_cast<int>(index);
    return std::nullopt;
}

// Rows come out in ascending order, top to bottom.
std::vector<int> TagsWorld::headerRows() const {
    std::vector<int> rows;
    const auto& entries = bar().tableModel()->content()->entries;
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (entries[index].asSection())
            rows.push_back(static_cast<int>(index));
    return rows;
}

void TagsWorld::click(int row) const {
    TagValueTableView& view = table();
    const QModelIndex index = view.model()->index(row, 0);
    // Must come before the rectangle is taken: a row outside the visible part would give a point
    // beyond the viewport, and the click would miss it.
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

} // namespace tagstest
