#pragma once

#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <QPointer>
#include <QVariant>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class FileItemTableCellView;
class PickerTableModel;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

/// The base of the sheets that pick one entry of a searched list (a stream, a tag, the sort tag): a title line, a
/// search field, a one-column table of check-marked rows 42 high whose selected row is the picked entry's, a
/// spinning indicator while the search runs, Cancel (ends 0) and Apply (ends 1, when the pick allows it; also a
/// double click on a row). Selection changes made by the table's own reloads are not taken as choices; a pick
/// stays picked across searches, also when it is no longer listed. Arrow keys that reach the window move the
/// table's selection. The window is made, and the first search started, when it is first shown.
class SinglePickerWindowController : public WindowController {
public:
    QWidget* containerView() const { return containerView_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    QTableView* tableView() const { return tableView_; }
    QLineEdit* searchField() const { return searchField_; }
    QProgressBar* progressIndicator() const { return progressIndicator_; }
    QLabel* instructionsTitleField() const { return instructionsTitleField_; }
    /// The items and rules of the sheet's touch bar.
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    /// Answers the sheet's actions ("cancelSheet:", "applySheet:" …) for its window and its touch bar.
    const std::shared_ptr<Responder>& responder() const { return responder_; }
    bool isUpdatingTable() const { return isUpdatingTable_; }

    /// Ends the sheet with 0.
    void cancelSheet();
    /// Ends any editing, then the sheet with 1; nothing unless `canApplySheet()`.
    void applySheet();
    void searchString() { searchElements(); }
    bool canCancelSheet() const { return true; }
    virtual bool canApplySheet() const = 0;
    /// "cancelSheet:" is enabled, "applySheet:" when the sheet can apply, the sheet's own actions by their rules;
    /// any other action is disabled.
    bool validateUserInterfaceItem(ValidatedItem& item) const;
    void moveUp();
    void moveDown();
    /// The first selected row becomes the pick; nothing while the table reloads or when no row is selected.
    void tableViewSelectionDidChange();
    void startObservations() {}
    void stopObservations() {}

protected:
    struct Setup {
        const char* windowName;
        const char* windowTitleKey;
        const char* applyTitleKey;
        /// The table's column and the cells that draw it (the table takes them over).
        FileItemTableCellView* cellType;
        /// The touch bar's confirming button.
        TouchBarButtonSettings applyTouchButton;
        std::optional<int> cancelTouchButtonWidth;
    };

    SinglePickerWindowController() = default;

    /// Builds the window, then sets it up, shows the model and starts the first search.
    QWidget* makeWindow() final;
    virtual Setup setup() const = 0;
    /// Adds the sheet's own controls beside the search field and beside the buttons.
    virtual void addControls(QBoxLayout& searchRow, QBoxLayout& buttonRow);
    /// Adds the sheet's own actions to its responder.
    virtual void addActions(Responder& responder);
    /// Registers the result handling on the sheet's engine (see `registerCallbacks`).
    virtual void registerSearchCallbacks() = 0;

    virtual std::size_t foundCount() const = 0;
    virtual QVariant foundObjectValue(std::size_t row) const = 0;
    virtual bool isPickedRow(std::size_t row) const = 0;
    /// The user chose the row (a row past the found entries may come from a table not yet reloaded).
    virtual void pickRow(std::size_t row) = 0;
    virtual bool isSearching() const = 0;
    /// Asks the engine for the entries of the search field's text.
    virtual void searchElements() = 0;
    /// Shows the sheet's own state; runs after the common controls are shown.
    virtual void reloadOwnComponents() {}
    /// Whether the sheet's own action is enabled; none for the actions it does not know.
    virtual std::optional<bool> validateOwnItem(ValidatedItem& item) const;

    /// The engine's state callback shows the searching state; its result callback runs `didFindElements`. Both
    /// hold the sheet weakly.
    template <class Engine> void registerCallbacks(Engine& engine) {
        const auto self = std::static_pointer_cast<SinglePickerWindowController>(shared_from_this());
        engine.registerOnStateChange(self, [](SinglePickerWindowController& sheet) { sheet.reloadComponents(); });
        engine.registerOnTagItemChange(self, [](SinglePickerWindowController& sheet) { sheet.didFindElements(); });
    }

    /// Whether the window is made (and not destroyed since).
    bool isLoaded() const { return !builtWindow_.isNull(); }
    /// Nothing until the window is made; then shows the searching state, the buttons, the title and the touch bar.
    void reloadComponents();
    /// Refreshes the marks, then selects exactly the picked entry's rows.
    void reloadTableSelection();
    /// A new result: the table reloads (not taken as a choice), the pick is selected and centred.
    void didFindElements();
    /// The title line.
    const std::string& titleText() const { return titleText_; }
    void setTitleText(std::string text);

private:
    QPointer<QWidget> builtWindow_;
    QWidget* containerView_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QTableView* tableView_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QProgressBar* progressIndicator_ = nullptr;
    QLabel* instructionsTitleField_ = nullptr;
    PickerTableModel* model_ = nullptr;
    DynamicTouchBar dynamicTouchBar_;
    std::shared_ptr<Responder> responder_;
    bool isUpdatingTable_ = false;
    std::string titleText_;
};
