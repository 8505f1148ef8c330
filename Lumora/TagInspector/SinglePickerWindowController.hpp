#pragma once

#include "Lumora/TagInspector/SearchSheetWindowController.hpp"

#include <QVariant>

#include <cstddef>

class FileItemTableCellView;
class PickerTableModel;
class QTableView;

/// The base of the sheets that pick one entry of a searched list (a stream, a tag, the sort tag): a one-column
/// table of check-marked rows 42 high below the search field, whose selected row is the picked entry's; a double
/// click on a row applies. Selection changes made by the table's own reloads are not taken as choices; a pick stays
/// picked across searches, also when it is no longer listed. Arrow keys that reach the window move the table's
/// selection, which picks.
class SinglePickerWindowController : public SearchSheetWindowController {
public:
    QTableView* tableView() const { return tableView_; }
    bool isUpdatingTable() const { return isUpdatingTable_; }

    void moveUp() override;
    void moveDown() override;
    /// The first selected row becomes the pick; nothing while the table reloads or when no row is selected.
    void tableViewSelectionDidChange();
    void startObservations() {}
    void stopObservations() {}

protected:
    SinglePickerWindowController() = default;

    /// The cells that draw the table's column (the table takes them over).
    virtual FileItemTableCellView* makeCellType() const = 0;
    /// Adds the sheet's own controls beside the search field and before the buttons.
    virtual void addControls(QBoxLayout& searchRow, QBoxLayout& buttonRow);
    /// Registers the result handling on the sheet's engine (see `registerCallbacks`).
    virtual void registerSearchCallbacks() = 0;
    virtual std::size_t foundCount() const = 0;
    virtual QVariant foundObjectValue(std::size_t row) const = 0;
    virtual bool isPickedRow(std::size_t row) const = 0;
    /// The user chose the row (a row past the found entries may come from a table not yet reloaded).
    virtual void pickRow(std::size_t row) = 0;

    /// The engine's state callback shows the searching state; its result callback runs `didFindElements`. Both
    /// hold the sheet weakly.
    template <class Engine> void registerCallbacks(Engine& engine) {
        const auto self = std::static_pointer_cast<SinglePickerWindowController>(shared_from_this());
        engine.registerOnStateChange(self, [](SinglePickerWindowController& sheet) { sheet.reloadComponents(); });
        engine.registerOnTagItemChange(self, [](SinglePickerWindowController& sheet) { sheet.didFindElements(); });
    }

    /// Refreshes the marks, then selects exactly the picked entry's rows.
    void reloadTableSelection();
    /// A new result: the table reloads (not taken as a choice), the pick is selected and centred.
    void didFindElements();

private:
    void addContent(QBoxLayout& searchRow, QVBoxLayout& content, QBoxLayout& buttonRow) final;
    void didBuildWindow() final;

    QTableView* tableView_ = nullptr;
    PickerTableModel* model_ = nullptr;
    bool isUpdatingTable_ = false;
};
