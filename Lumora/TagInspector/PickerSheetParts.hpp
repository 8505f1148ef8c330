#pragma once

#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"

#include <Qt>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class QAbstractItemView;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSize;
class QTableView;
class QVBoxLayout;
class QWidget;

class FileItemTableCellView;
class PickerTableModel;

// The parts the sheets of tags and streams are built of.

/// `action` of the controller (or of its base `Owner`), run only while the controller lives.
template <class Controller, class Owner>
std::function<void()> weakAction(const std::shared_ptr<Controller>& controller, void (Owner::*action)()) {
    static_assert(std::is_base_of_v<Owner, Controller>);
    return [weak = std::weak_ptr<Controller>(controller), action] {
        if (const auto strong = weak.lock())
            ((*strong).*action)();
    };
}

/// Makes the responder answer `selector` with the controller's `action`, while the controller lives.
template <class Controller, class Owner>
void addSheetAction(Responder& responder, const std::shared_ptr<Controller>& controller, const Selector& selector,
                    void (Owner::*action)()) {
    responder.addAction(selector, [run = weakAction(controller, action)](QObject*) { run(); });
}

/// Makes the responder answer the actions sent from within the window.
void attachResponder(QWidget& window, const std::shared_ptr<Responder>& responder);

/// A responder of the sheet's window whose actions the controller's `validateUserInterfaceItem` enables.
template <class Controller>
std::shared_ptr<Responder> makeSheetResponder(const std::shared_ptr<Controller>& controller, QWidget& window) {
    auto responder = std::make_shared<Responder>();
    responder->addValidator([weak = std::weak_ptr<Controller>(controller)](ValidatedItem& item) -> std::optional<bool> {
        const auto sheet = weak.lock();
        return sheet && sheet->validateUserInterfaceItem(item);
    });
    attachResponder(window, responder);
    return responder;
}

/// Drags and drops of a table's rows go to the controller's `writeRows`, `validateDrop` and `acceptDrop` for the
/// table.
template <class Controller, class Table>
void forwardDrags(TextRowsTableModel::Source& source, Controller& controller, Table table) {
    source.writeRows = [&controller, table](const platform::IndexSet& rows) {
        return controller.writeRows(table, rows);
    };
    source.validateDrop = [&controller, table](const QMimeData& data, std::size_t row, TableDropOperation operation) {
        return controller.validateDrop(table, data, row, operation);
    };
    source.acceptDrop = [&controller, table](const QMimeData& data, std::size_t row, TableDropOperation operation) {
        return controller.acceptDrop(table, data, row, operation);
    };
}

/// A sheet's window: a dialog, which Escape cancels, titled by the key.
QDialog* makeSheetWindow(const char* objectName, const char* titleKey, const QSize& size);
/// The sheet's content area filling the window, and its layout.
std::pair<QWidget*, QVBoxLayout*> makeContainerView(QWidget& window);
/// A table of text rows over the model made from `source`: no header, whole rows selected, not edited, dragging
/// and taking drops.
QTableView* makeTextRowsTable(TextRowsTableModel::Source source, const char* objectName);
/// The bold title line of a sheet.
QLabel* makeInstructionsField();
/// A search field whose every change runs `search`.
QLineEdit* makeSearchField(std::function<void()> search);
/// A spinning indicator, hidden until `showSearching` shows it.
QProgressBar* makeProgressIndicator();
/// Shows the indicator, spinning, while a search runs; hides it otherwise.
void showSearching(QProgressBar& indicator, bool searching);
/// A button titled by the key; a click runs `action`. Return presses it only when it is the `default` one.
QPushButton* makeSheetButton(const char* titleKey, std::function<void()> action, bool isDefault = false);

/// One always-enabled item set: a flexible space, the buttons (each enabled while the responder validates its
/// action; the responder is their target) and a flexible space.
void setupSheetTouchBar(DynamicTouchBar& touchBar, const std::shared_ptr<Responder>& responder,
                        std::vector<TouchBarButtonSettings> buttons);

/// A one-column table of check-marked rows drawn by `cellType` over `model` (no header, one row selected at a
/// time, not edited); the table takes both over.
QTableView* makeStepTable(FileItemTableCellView* cellType, PickerTableModel* model);
/// Marks again, then selects exactly the rows the model marks, the first one current; centred when asked.
void reloadMarkedRows(QTableView& table, PickerTableModel& model, bool centre);

/// Runs `move` with each up or down arrow key that reaches the window without a control taking it.
void forwardArrowKeys(QWidget& window, std::function<void(Qt::Key key)> move);
/// Hands the arrow key to the table as if it had the focus, which moves its selection by one row.
void moveTableSelection(QAbstractItemView& table, Qt::Key key);
