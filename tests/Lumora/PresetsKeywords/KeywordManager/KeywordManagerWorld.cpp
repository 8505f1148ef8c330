/*
 * Runs a keyword manager window against the shared keyword store for one test at a time, with the
 * data folder redirected to a temporary one. The store outlives each test, so both construction
 * and destruction empty it. Tests put a tree in the store, show the window, find rows by keyword,
 * and script the answer to an edit sheet before the action that opens it. The wait methods then
 * pump events until the sheet or the progress overlay has gone.
 */
#include "KeywordManagerWorld.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Lumora/PresetsKeywords/KeywordOutlineModel.hpp"
#include "Lumora/Scrim/ProgressOverlay.hpp"
#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/BundleInfo.hpp"

#include <QPushButton>

#include <stdexcept>

namespace keywordtest {

KeywordItem::Pointer keyword(const std::string& name, KeywordItem::Items children) {
    auto item = std::make_shared<KeywordItem>(name);
    item->setChildren(std::move(children));
    return item;
}

std::vector<std::string> names(const KeywordItem::Items& items) {
    std::vector<std::string> found;
    for (const auto& item : items)
        found.push_back(item->name());
    return found;
}

KeywordManagerTest::KeywordManagerTest()
    : xdgData_("XDG_DATA_HOME", data.path().c_str()) {
    platform::BundleInfo::setMain(platform::BundleInfo::read(mainBundleFolder()));
    // By now `xdgData_` has pointed XDG_DATA_HOME at the temporary folder, and the store is
    // emptied before the controller exists, so the window never starts on a tree left by an
    // earlier test.
    setTree({});
    controller = std::make_shared<KeywordManagerWindowController>();
}

KeywordManagerTest::~KeywordManagerTest() {
    // The wait comes first because it reads the controller, which is released two steps later. Its
    // result is dropped, so running out of time here does not fail the test.
    waitForFiles(std::chrono::seconds(90));
    controller->close();
    controller.reset();
    setTree({});
    testsupport::pumpEvents();
}

void KeywordManagerTest::setTree(KeywordItem::Items roots) {
    auto& manager = KeywordManager::shared();
    // The selection is cleared before the items change, so that the store does not keep a selected
    // keyword from the tree being replaced.
    manager.setSelectedItem(nullptr);
    manager.setItems(std::move(roots));
}

void KeywordManagerTest::show() {
    controller->showWindow();
    QWidget* shown = controller->window();
    shown->activateWindow();
    testsupport::pumpUntil([shown] { return shown->isActiveWindow(); }, std::chrono::milliseconds(2000));
}

QMainWindow& KeywordManagerTest::window() const {
    auto* shown = qobject_cast<QMainWindow*>(controller->window());
    if (!shown)
        throw std::logic_error("the keyword manager has no window");
    return *shown;
}

KeywordOutlineViewController& KeywordManagerTest::outline() const {
    return *controller->outlineViewController();
}

QModelIndex KeywordManagerTest::rowOf(const KeywordItem::Pointer& item) const {
    KeywordOutlineModel& model = *outline().model();
    // A depth-first search that calls itself, hence the named `std::function`. Parents are
    // expanded as the calls return, innermost first, and the found row itself is not. For A inside
    // P, the search enters P, finds A, then expands P.
    const std::function<QModelIndex(const QModelIndex&)> find = [&](const QModelIndex& parent) -> QModelIndex {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            if (model.keywordItem(index) == item)
                return index;
            if (const QModelIndex below = find(index); below.isValid()) {
                outline().outlineView()->expand(index);
                return below;
            }
        }
        return {};
    };
    return find({});
}

void KeywordManagerTest::select(const KeywordItem::Pointer& item) const {
    const QModelIndex row = rowOf(item);
    outline().outlineView()->selectionModel()->select(row,
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::filesystem::path KeywordManagerTest::keywordsFile() const {
    return data.path() / "com.orvelle.lumora" / "LUKeywords.data";
}

void KeywordManagerTest::answerEditSheet(std::function<void(KeywordEditItemWindowController&)> fill, bool save) {
    // The sheet opens after this method has returned, so `fill` is moved into the closure. A
    // failed assertion leaves only the closure, and then neither button is clicked.
    testsupport::ModalScript::current().sheet(save ? 1 : 0, [fill = std::move(fill), save](QWidget& window) {
        auto* found = qobject_cast<QMainWindow*>(window.parentWidget());
        const auto manager = KeywordManagerWindowController::controllerOf(found);
        ASSERT_TRUE(manager && manager->editItemWindowController()) << "the sheet is no keyword edit sheet";
        KeywordEditItemWindowController& sheet = *manager->editItemWindowController();
        if (fill)
            fill(sheet);
        (save ? sheet.validateButton() : sheet.cancelButton())->click();
    });
}

bool KeywordManagerTest::waitForSheet() const {
    return testsupport::pumpUntil([this] { return !controller->editItemWindowController(); });
}

bool KeywordManagerTest::waitForFiles(std::chrono::milliseconds timeout) const {
    return testsupport::pumpUntil([this] { return !controller->progressOverlay().isShown(); }, timeout);
}

} // namespace keywordtest
