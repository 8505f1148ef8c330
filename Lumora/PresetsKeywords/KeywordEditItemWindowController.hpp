#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <memory>
#include <string>
#include <vector>

class QMimeData;

/// The sheet that edits one keyword: its name, header and person flags and its synonyms (added, edited in place,
/// deleted, reordered by dragging within the list). It works on copies and writes them into the keyword, as typed,
/// only when the user saves (1; Cancel is 0); a change of the same keyword made elsewhere meanwhile reloads its
/// controls. Save needs a name that is not blank.
class KeywordEditItemWindowController : public WindowController {
public:
    /// The drag type of the synonym rows.
    static const QString& synonymTableViewRowPBType();

    KeywordEditItemWindowController() = default;
    ~KeywordEditItemWindowController() override;

    QLineEdit* valueTextField() const { return valueTextField_; }
    QCheckBox* isHeaderButton() const { return isHeaderButton_; }
    QCheckBox* isPersonButton() const { return isPersonButton_; }
    QLineEdit* synonymTextField() const { return synonymTextField_; }
    QPushButton* synonymAddButton() const { return synonymAddButton_; }
    QTableView* synonymTableView() const { return synonymTableView_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* validateButton() const { return validateButton_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }

    const KeywordItem::Pointer& keywordItem() const { return keywordItem_; }
    /// Shows the keyword's values (the defaults without one).
    void setKeywordItem(KeywordItem::Pointer item);
    /// The synonyms as the sheet shows them.
    const std::vector<std::string>& synonyms() const { return synonyms_; }

    void reloadEditionComponents();
    void reloadKeywordComponents();
    void reloadValueComponents();
    /// Writes the controls into the keyword: name, header flag, person flag, synonyms, in this order.
    void updateKeywordItem();
    void keywordItemDidChangeInfo(const platform::Notification& note);
    void startObservations();
    void stopObservations();

    bool canCancelEdition() const { return true; }
    bool canValidateEdition() const;
    bool canAddSynonym() const;
    bool canDeleteSynonyms() const;
    void cancelEdition();
    void validateEdition();
    /// Appends the typed synonym, as typed, even when the list has it already.
    void addSynonym();
    /// Removes the synonyms of the selected rows.
    void deleteSynonym();
    void controlTextDidChange() { reloadEditionComponents(); }
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    std::unique_ptr<QMimeData> writeRows(const platform::IndexSet& rows);
    /// A move of this table's own rows between rows only.
    bool validateDrop(const QMimeData& data, std::size_t row, TableDropOperation operation) const;
    /// Moves the dragged synonyms, in their order, before the row; false, changing nothing, for data that does not
    /// read.
    bool acceptDrop(const QMimeData& data, std::size_t row, TableDropOperation operation);

protected:
    QWidget* makeWindow() override;
    void windowDidLoad() override;

private:
    void reloadSynonyms();

    QPointer<QLineEdit> valueTextField_;
    QPointer<QCheckBox> isHeaderButton_;
    QPointer<QCheckBox> isPersonButton_;
    QPointer<QLineEdit> synonymTextField_;
    QPointer<QPushButton> synonymAddButton_;
    QPointer<QTableView> synonymTableView_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> validateButton_;
    TextRowsTableModel* synonymModel_ = nullptr;
    DynamicTouchBar dynamicTouchBar_;
    KeywordItem::Pointer keywordItem_;
    std::vector<std::string> synonyms_;
    NoteSubscriber keywordDidChangeInfoSubscriber_;
    std::shared_ptr<Responder> responder_;
    /// The drag data this table made last: only its own rows are dropped.
    QPointer<QMimeData> draggedRows_;
    /// Set while the sheet writes into the keyword, whose announcements then reload nothing.
    bool updatingKeywordItem_ = false;
};
