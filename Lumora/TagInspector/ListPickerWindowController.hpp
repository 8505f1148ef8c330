#pragma once

#include "Lumora/TagInspector/FoundElements.hpp"
#include "Lumora/TagInspector/FoundRowsSelection.hpp"
#include "Lumora/TagInspector/SearchSheetWindowController.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"
#include "Platform/IndexSet.hpp"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMimeData;
class QTableView;

/// The base of the sheets in which the user composes a list of several tags or streams: on the left the entries a
/// search finds, on the right the chosen ones in the user's order. Entries go right with Add, a double click or a
/// drag (those already chosen are skipped), leave with Remove, and are reordered by dragging; a search never
/// touches the chosen list, and keeps selected the entries it still shows. Apply ends 1 when the chosen list is not
/// empty, or also when it is if `allowsEmptyList`; Cancel ends 0. Dragged rows travel under private types made once per
/// run, and drops whose rows do not fit the current lists are refused. Arrow keys that reach the window move the
/// available table's selection.
template <class Engine> class ListPickerWindowController : public SearchSheetWindowController {
public:
    using Element = typename Engine::Element;
    enum class Table { available, chosen };

    QPushButton* addButton() const { return addButton_; }
    QPushButton* removeButton() const { return removeButton_; }
    QTableView* availableTableView() const { return availableTableView_; }
    QTableView* chosenTableView() const { return chosenTableView_; }
    const std::shared_ptr<Engine>& searchEngine() const { return searchEngine_; }

    const std::string& instructions() const { return titleText(); }
    void setInstructions(std::string instructions) { setTitleText(std::move(instructions)); }

    /// Whether Apply takes an empty chosen list; false unless the caller allows it.
    bool allowsEmptyList = false;

    /// Appends the entries selected on the left that are not chosen yet.
    void addSelected();
    /// Removes the entries selected on the right.
    void removeSelected();
    bool canApplySheet() const override { return allowsEmptyList || !chosen_.empty(); }
    bool canAddSelected() const;
    bool canRemoveSelected() const;
    /// Move the selection of the available table by one row.
    void moveUp() override;
    void moveDown() override;

    /// The drag data of rows of a table: their index set under the table's private type.
    std::unique_ptr<QMimeData> writeRows(Table table, const platform::IndexSet& rows) const;
    /// Only the chosen table takes drops, and only between rows.
    bool validateDrop(Table table, const QMimeData& data, std::size_t row, TableDropOperation operation) const;
    /// Available rows dropped on the chosen table are inserted at the row, less those already chosen; chosen rows
    /// are moved there. False, changing nothing, for any other drop, data of neither type, or rows or a position
    /// outside the current lists.
    bool acceptDrop(Table table, const QMimeData& data, std::size_t row, TableDropOperation operation);

protected:
    struct ListSetup {
        const char* windowName;
        const char* windowTitleKey;
        const char* addAction;
        const char* removeAction;
        QString availableDragType;
        QString chosenDragType;
    };

    ListPickerWindowController();

    virtual ListSetup listSetup() const = 0;
    virtual QString rowText(const Element& element) const = 0;
    /// Adds the sheet's own controls beside the search field.
    virtual void addControls(QBoxLayout& searchRow);
    /// The sheets that add actions of their own call these first.
    void addActions(Responder& responder) override;
    std::optional<bool> validateOwnItem(ValidatedItem& item) const override;
    void reloadOwnComponents() override;
    bool isSearching() const override { return searchEngine_->isSearching(); }

    const std::vector<Element>& found() const { return foundElements(*searchEngine_); }
    const std::vector<Element>& chosen() const { return chosen_; }
    /// Replaces the chosen list unless it holds the same entries in the same order.
    void setChosen(std::vector<Element> chosen);

private:
    Setup sheetSetup() final;
    void addContent(QBoxLayout& searchRow, QVBoxLayout& content, QBoxLayout& buttonRow) final;
    void didBuildWindow() final;
    /// Inserts at `position` the entries not chosen yet; whether the list changed.
    bool insertNew(const std::vector<Element>& elements, std::size_t position);
    void didChangeChosen();
    void availableSelectionDidChange();
    QTableView* makeTable(Table table);

    std::shared_ptr<Engine> searchEngine_;
    std::vector<Element> chosen_;
    FoundRowsSelection<Element> availableSelection_;
    ListSetup listSetup_{};
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QTableView* availableTableView_ = nullptr;
    QTableView* chosenTableView_ = nullptr;
    TextRowsTableModel* availableModel_ = nullptr;
    TextRowsTableModel* chosenModel_ = nullptr;
};
