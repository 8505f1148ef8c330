/*
 * Puts sheets on screen, sets up the application's tag set, and drives tables and pop-ups as a
 * user would. SheetHost shows a plain window, and present() scripts the answer, begins the sheet
 * and pumps events until an end code arrives or the wait gives up. The table helpers read rows
 * through the model, while clicks go to the viewport at the middle of a row. The tag set lives in
 * the shared TagSetManager, so ApplicationTagSet empties it again when it is destroyed.
 */
#include "PickerSheets.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Support/DoubleClick.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/TagInspector/PickerNameTableCellView.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <memory>

namespace pickertest {

namespace {

using Domain = TagSetManager::Domain;

// The edit ignores the set it is handed and returns userSet, so the outcome does not depend on the
// entries that were there before.
void useSets(const TagSet& defaultSet, const TagSet& userSet) {
    auto& manager = TagSetManager::shared();
    manager.registerDefault(Domain::application, defaultSet);
    manager.edit(Domain::application, [&](const TagSet&) { return userSet; });
}

QPoint rowMiddle(const QTableView& table, int row) {
    return table.visualRect(table.model()->index(row, 0)).center();
}

} // namespace

QWidget* HostWindow::makeWindow() {
    auto* window = new QWidget;
    window->setWindowTitle("Lumora");
    window->resize(980, 720);
    return window;
}

ApplicationTagSet::ApplicationTagSet() {
    useSets(TagSet::forImages(), TagSet::forImages());
}

ApplicationTagSet::ApplicationTagSet(const TagSet& userSet) {
    useSets(TagSet::forImages(), userSet);
}

ApplicationTagSet::~ApplicationTagSet() {
    useSets(TagSet(), TagSet());
    testsupport::pumpEvents();
}

SheetHost::SheetHost() {
    host_->showWindow();
}

std::optional<int> SheetHost::present(const std::shared_ptr<WindowController>& sheet, int code,
                                      const std::function<void(QWidget&)>& during) {
    // The script has to be in place before the sheet begins, because it supplies the end code and
    // runs `during`.
    testsupport::ModalScript::current().sheet(code, during);
    // Shared with the completion, which may still come after a wait that gave up.
    auto answer = std::make_shared<std::optional<int>>();
    host_->beginSheet(sheet, [answer](int ended) { *answer = ended; });
    // `during` runs inside this wait and may wait for searches itself.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return answer->has_value(); }, std::chrono::seconds(120)))
        << "the sheet did not end";
    return *answer;
}

std::vector<std::string> rowTexts(const QTableView& table) {
    std::vector<std::string> texts;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        texts.push_back(table.model()->index(row, 0).data().toString().toStdString());
    return texts;
}

std::vector<int> selectedRowList(const QTableView& table) {
    std::vector<int> rows;
    for (const auto row : selectedRows(table))
        rows.push_back(static_cast<int>(row));
    return rows;
}

void clickRow(QTableView& table, int row, Qt::KeyboardModifiers modifiers) {
    table.scrollTo(table.model()->index(row, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers, rowMiddle(table, row));
}

void doubleClickRow(QTableView& table, int row) {
    table.scrollTo(table.model()->index(row, 0));
    // Taken after scrollTo, since scrolling moves the row's rectangle within the viewport.
    const QPoint middle = rowMiddle(table, row);
    // As a mouse gives it: a click, then the second press as a double click, and its release.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    testsupport::doubleClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

bool isRowCentred(const QTableView& table, int row) {
    // In a viewport 300 high the middle must lie from 101 to 199, as both bounds are exclusive.
    const int middle = rowMiddle(table, row).y();
    const int height = table.viewport()->height();
    return middle > height / 3 && middle < 2 * height / 3;
}

void choose(QComboBox& popUp, int index) {
    // QComboBox emits activated only for a user's choice, so setting the index alone would not
    // reach slots connected to that signal.
    popUp.setCurrentIndex(index);
    emit popUp.activated(index);
}

std::vector<int> markedRows(const QTableView& table) {
    std::vector<int> rows;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        if (PickerNameTableCellView::isSelected(table.model()->index(row, 0)))
            rows.push_back(row);
    return rows;
}

TagSet::FlatEntry section(const char* name) {
    return TagSet::FlatEntry::section(TagSection(name));
}

TagSet::FlatEntry name(const TagItem& item) {
    return TagSet::FlatEntry::name(item.name);
}

} // namespace pickertest
