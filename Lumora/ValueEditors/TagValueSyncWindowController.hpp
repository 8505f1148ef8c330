#pragma once

#include "Corvane/Kit/Sources/TagValue/TagSyncPair.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <optional>
#include <vector>

class TagValueSyncTableModel;

/// The sheet in which the user composes the ordered list of tag copy rules (a source tag whose value goes into a
/// destination tag of the same file): the two names are picked with the tag name picker, rules are appended, shown
/// in four columns, deleted (the ellipsis button's row, or the selection) and reordered by dragging. It runs
/// nothing: after OK (1, only with a rule) the host reads `tagCopies()`; Cancel is 0.
class TagValueSyncWindowController : public WindowController {
public:
    /// The drag type of the table's rows, made once per run.
    static const QString& pairsTableViewRowPBType();

    TagValueSyncWindowController() = default;

    QTableView* valueTableView() const { return valueTableView_; }
    QLineEdit* tagSourceTextField() const { return tagSourceTextField_; }
    QLineEdit* tagDestTextField() const { return tagDestTextField_; }
    QPushButton* addTagPairButton() const { return addTagPairButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* validateButton() const { return validateButton_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }

    const std::vector<TagSyncPair>& tagCopies() const { return tagCopies_; }
    /// Nothing for an equal list; otherwise replaces it, shown at once when the window is loaded.
    void setTagCopies(std::vector<TagSyncPair> tagCopies);
    const std::optional<TagName>& tagSource() const { return tagSource_; }
    const std::optional<TagName>& tagDest() const { return tagDest_; }

    void reloadComponents();

    /// Pick the name with the tag name picker, as a sheet of this one.
    void searchTagSource();
    void searchTagDest();
    /// Appends the rule of the two names and clears them.
    void addPair();
    /// Removes the rules of the selected rows.
    void deletePairs();
    /// Removes the rule at the row (the ellipsis button's).
    void deletePair(std::size_t row);
    void deleteBackward() { deletePairs(); }
    void resetFilter() { setTagCopies({}); }
    void cancelSheet();
    /// Nothing while the list is empty.
    void validateSheet();

    bool canValidateSheet() const { return !tagCopies_.empty(); }
    bool canAddPair() const { return tagSource_ && tagDest_; }
    bool canDeletePairs() const;
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    /// The drag data of the rows: their indexes under the private type.
    std::unique_ptr<QMimeData> writeRows(const platform::IndexSet& rows) const;
    /// Only between rows.
    bool validateDrop(const QMimeData& data, std::size_t row, TableDropOperation operation) const;
    /// Moves the dragged rules, in their order, to the row; false, changing nothing, for data that does not read
    /// or names rows the list lacks.
    bool acceptDrop(const QMimeData& data, std::size_t row, TableDropOperation operation);

protected:
    QWidget* makeWindow() override;

private:
    void pickTagName(std::optional<TagName> TagValueSyncWindowController::*field);
    void reloadTable();

    QPointer<QTableView> valueTableView_;
    QPointer<QLineEdit> tagSourceTextField_;
    QPointer<QLineEdit> tagDestTextField_;
    QPointer<QPushButton> addTagPairButton_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> validateButton_;
    TagValueSyncTableModel* model_ = nullptr;
    DynamicTouchBar dynamicTouchBar_;
    std::vector<TagSyncPair> tagCopies_;
    std::optional<TagName> tagSource_;
    std::optional<TagName> tagDest_;
    /// Answers the window's actions; the registry and the touch bar hold it weakly.
    std::shared_ptr<Responder> responder_;
};
