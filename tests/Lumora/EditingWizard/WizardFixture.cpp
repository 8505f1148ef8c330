/*
 * Runs a sheet on the host window and lets tests wait for its end, save their editors and read the
 * files back. The sheet's end arrives as a callback that fills code, and the waiting helpers pump
 * events until such a result is there.
 */
#include "WizardFixture.hpp"

#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/Command.hpp"

#include <QAbstractItemView>
#include <QWidget>

namespace wizard {

WizardTest::WizardTest() = default;

WizardTest::~WizardTest() {
    // Queued tasks finish before the members go, so that none of them still runs while the host
    // and the spy are torn down.
    testsupport::waitForTasksIdle();
}

// The observer set here serves one modal window, then puts the earlier observer back. It sits
// behind a shared pointer because the lambda has to exist before setObserver() can return the one
// it replaces.
void WizardTest::present(const std::shared_ptr<WindowController>& sheet) {
    // The test drives this sheet itself; the script answers the modal windows it shows in turn.
    auto previous = std::make_shared<ModalSession::Observer>();
    *previous = ModalSession::setObserver([previous](ModalKind, QWidget*) { ModalSession::setObserver(*previous); });
    host->beginSheet(sheet, [this](int answer) { code = answer; });
    testsupport::pumpEvents();
}

std::optional<int> WizardTest::waitForEnd() {
    testsupport::pumpUntil([this] { return code.has_value(); });
    return code;
}

std::string WizardTest::stored(const std::shared_ptr<TagEditor>& editor, const std::string& tag) {
    return testsupport::exiftool({"-b", "-" + tag, editor->source().url().string()});
}

void WizardTest::save(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    const auto task = std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(editors));
    TaskManager::shared().addTask(task);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // The queue is idle after a failed save too, so the task's own errors are checked.
    EXPECT_EQ(task->errors().size(), 0u) << task->errorListDescription();
}

void WizardTest::picture(QWidget& window, const std::string& step) {
    testsupport::pumpEvents();
    testsupport::Screenshot::write(window, "edit-" + step);
}

bool WizardTest::selectRow(QAbstractItemView& table, const std::string& text) {
    const auto* model = table.model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(FileItemTableCellView::objectValueRole).toString().toStdString() == text) {
            selectOnlyRows(table, {static_cast<std::size_t>(row)});
            return true;
        }
    return false;
}

} // namespace wizard
