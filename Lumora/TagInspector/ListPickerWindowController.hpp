#pragma once

#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"
#include "Platform/IndexSet.hpp"

#include <QPointer>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QMimeData;
class QProgressBar;
class QPushButton;
class QTableView;

/// The base of the sheets in which the user composes a list of several tags or streams: on the left the entries a
/// search finds, on the right the chosen ones in the user's order. Entries go right with Add, a double click or a
/// drag (those already chosen are skipped), leave with Remove, and are reordered by dragging; a search never
/// touches the chosen list. Apply ends 1 when the chosen list is not empty, or also when it is if `allowsEmptyList`;
/// Cancel ends 0. Dragged rows travel under private types made once per run, and drops whose rows do not fit the
/// current lists are refused. The window is made, and the first search started, when it is first shown.
template <class Engine> class ListPickerWindowController : public WindowController {
public:
    using Element = typename Engine::Element;
    enum class Table { available, chosen };

    QWidget* containerView() const { return containerView_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* removeButton() const { return removeButton_; }
    QTableView* availableTableView() const { return availableTableView_; }
    QTableView* chosenTableView() const { return chosenTableView_; }
    QLineEdit* searchField() const { return searchField_; }
    QProgressBar* progressIndicator() const { return progressIndicator_; }
    QLabel* instructionsTitleField() const { return instructionsTitleField_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    /// Answers the sheet's actions for its window and its touch bar.
    const std::shared_ptr<Responder>& responder() const { return responder_; }
    const std::shared_ptr<Engine>& searchEngine() const { return searchEngine_; }

    const std::string& instructions() const { return instructions_; }
    void setInstructions(std::string instructions);

    /// Whether Apply takes an empty chosen list; false unless the caller allows it.
    bool allowsEmptyList = false;

    void cancelSheet();
    /// Ends any editing, then the sheet with 1; nothing unless `canApplySheet()`.
    void applySheet();
    void searchString() { searchElements(); }
    /// Appends the entries selected on the left that are not chosen yet.
    void addSelected();
    /// Removes the entries selected on the right.
    void removeSelected();
    bool canCancelSheet() const { return true; }
    bool canApplySheet() const { return allowsEmptyList || !chosen_.empty(); }
    bool canAddSelected() const;
    bool canRemoveSelected() const;
    bool validateUserInterfaceItem(ValidatedItem& item) const;
    /// Move the selection of the available table by one row.
    void moveUp();
    void moveDown();

    /// The drag data of rows of a table: their index set under the table's private type.
    std::unique_ptr<QMimeData> writeRows(Table table, const platform::IndexSet& rows) const;
    /// Only the chosen table takes drops, and only between rows.
    bool validateDrop(Table table, const QMimeData& data, std::size_t row, TableDropOperation operation) const;
    /// Available rows dropped on the chosen table are inserted at the row, less those already chosen; chosen rows
    /// are moved there. False, changing nothing, for any other drop, data of neither type, or rows or a position
    /// outside the current lists.
    bool acceptDrop(Table table, const QMimeData& data, std::size_t row, TableDropOperation operation);

protected:
    struct Setup {
        const char* windowName;
        const char* windowTitleKey;
        const char* addAction;
        const char* removeAction;
        QString availableDragType;
        QString chosenDragType;
    };

    ListPickerWindowController();

    QWidget* makeWindow() final;
    virtual Setup setup() const = 0;
    virtual const std::vector<Element>& found() const = 0;
    virtual QString rowText(const Element& element) const = 0;
    /// Asks the engine for the entries of the search field's text.
    virtual void searchElements() = 0;
    /// Adds the sheet's own controls beside the search field.
    virtual void addControls(QBoxLayout& searchRow);
    virtual void addActions(Responder& responder);
    virtual void reloadOwnComponents() {}
    virtual std::optional<bool> validateOwnItem(ValidatedItem& item) const;

    bool isLoaded() const { return !builtWindow_.isNull(); }
    const std::vector<Element>& chosen() const { return chosen_; }
    /// Replaces the chosen list unless it holds the same entries in the same order.
    void setChosen(std::vector<Element> chosen);
    /// Nothing until the window is made; then shows the pop-up, the searching state, the buttons and the title.
    void reloadComponents();

private:
    /// Inserts at `position` the entries not chosen yet; whether the list changed.
    bool insertNew(const std::vector<Element>& elements, std::size_t position);
    void didChangeChosen();
    QTableView* makeTable(Table table);

    std::shared_ptr<Engine> searchEngine_;
    std::vector<Element> chosen_;
    std::string instructions_;
    Setup setup_{};
    QPointer<QWidget> builtWindow_;
    QWidget* containerView_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QTableView* availableTableView_ = nullptr;
    QTableView* chosenTableView_ = nullptr;
    TextRowsTableModel* availableModel_ = nullptr;
    TextRowsTableModel* chosenModel_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QProgressBar* progressIndicator_ = nullptr;
    QLabel* instructionsTitleField_ = nullptr;
    DynamicTouchBar dynamicTouchBar_;
    std::shared_ptr<Responder> responder_;
};
