#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/Responder.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/TagInspector/FoundRowsSelection.hpp"
#include "Lumora/TagInspector/TagItemSearchEngine.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class FilePanel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTableView;

/// The sheet that edits the tag set of one domain: every catalogue tag found by a search on one side, the set's
/// entries (section headers in bold, then tags) on the other. Tags and sections are inserted, entries deleted,
/// moved, dragged and renamed in place (sections), the set restored to the built-in one, imported from and exported
/// to tag-set files. The sheet keeps no copy of the set: each edit is one operation of the shared TagSetManager,
/// stored at once (a failure to store is not shown), and the tables show the manager's set anew on each of its
/// did-edit notifications. A search keeps selected the found tags it still shows. It has one Close button, which ends
/// it with 1.
class TagListOptionsWindowController : public WindowController {
public:
    using Domain = TagSetManager::Domain;
    enum class Table { displayed, available };

    /// The drag types of the two tables' rows, each "private.…TableViewRow" and a UUID, made once per run.
    static const QString& availableTagTableViewRowPBType();
    static const QString& displayedEntryTableViewRowPBType();

    TagListOptionsWindowController();

    QTableView* displayedEntriesTableView() const { return displayedEntriesTableView_; }
    QTableView* availableTagsTableView() const { return availableTagsTableView_; }
    QLineEdit* tagsSearchField() const { return tagsSearchField_; }
    QLineEdit* sectionTextField() const { return sectionTextField_; }
    QPushButton* insertTagsButton() const { return insertTagsButton_; }
    QPushButton* insertSectionButton() const { return insertSectionButton_; }
    QPushButton* deleteEntriesButton() const { return deleteEntriesButton_; }
    const DynamicTouchBar& dynamicTouchBar() const { return dynamicTouchBar_; }
    /// Answers the sheet's actions for its window and its touch bar.
    const std::shared_ptr<Responder>& responder() const { return responder_; }
    const std::shared_ptr<TagItemSearchEngine>& searchEngine() const { return searchEngine_; }

    Domain selectedDomain() const { return selectedDomain_; }
    /// The domain whose set the sheet edits (the application's at first); the tables show it at once.
    void setTagSetDomain(Domain domain);

    /// Inserts the selected found tags, in row order, at the first selected entry (the top without one).
    void insertSelectedTags();
    /// Inserts a section named by the section field (not blank), which is cleared, at the first selected entry.
    void insertNewSection();
    void deleteSelectedEntries();
    /// Moves the first selected entry down by one and selects it alone.
    void moveDownSelectedEntry();
    /// Moves the first selected entry up by one and selects it alone.
    void moveUpSelectedEntry();
    /// Goes back to the domain's built-in set.
    void restoreTagSet();
    void searchTagName() { searchTagItems(); }
    /// Replaces the domain's set by the set of a chosen tag-set file; an unreadable file changes nothing and shows
    /// an alert.
    void importTagSetFile();
    /// Writes the domain's set to a chosen file, replacing it whole; a failure keeps any older file and shows an
    /// alert.
    void exportTagSetFile();
    /// Ends the sheet with 1.
    void closeSheet();
    void changeSectionValue() { reloadButtons(); }
    /// Deletes the selected entries while the entries' table has the window's focus.
    void deleteBackward();
    void controlTextDidChange() { reloadButtons(); }
    /// Renames the section at the entry's row (the in-place edit of a section row).
    void renameSection(std::size_t row, const std::string& name);
    bool validateUserInterfaceItem(ValidatedItem& item) const;

    /// The texts of the rows: a section's localised name, or "- " and a tag's display name ("- UNKNOWN(EXIF:Key)"
    /// for a name the catalogue does not know).
    QString displayedRowText(std::size_t row) const;
    QString availableRowText(std::size_t row) const;

    /// The drag data of rows of a table: their index set under the table's private type.
    std::unique_ptr<QMimeData> writeRows(Table table, const platform::IndexSet& rows) const;
    /// Only the entries' table takes drops, and only between rows.
    bool validateDrop(Table table, const QMimeData& data, std::size_t row, TableDropOperation operation) const;
    /// Found tags dropped on the entries are inserted at the row, entries moved there. False, changing nothing,
    /// for any other drop, data of neither type, or rows or a position outside the current lists.
    bool acceptDrop(Table table, const QMimeData& data, std::size_t row, TableDropOperation operation);

protected:
    QWidget* makeWindow() override;

private:
    QTableView* makeTable(Table table);
    QPushButton* addButton(const char* titleKey, void (TagListOptionsWindowController::*action)());
    bool isLoaded() const { return !builtWindow_.isNull(); }
    TagSet tagSet() const { return TagSetManager::shared().tagSet(selectedDomain_); }
    /// Runs one operation of the manager on the domain, then stores the set; failures are not shown.
    void edit(const std::function<void(TagSetManager&, Domain)>& operation);
    /// The selected entries' rows; none without any.
    std::optional<platform::IndexSet> selectedEntries() const;
    /// Shows the panel as a sheet; `chosen` gets the chosen file once it answered with one.
    void runPanel(const std::shared_ptr<FilePanel>& panel,
                  std::function<void(TagListOptionsWindowController&, const std::filesystem::path&)> chosen);
    /// The first selected entry's row, or 0.
    std::size_t insertionRow() const;
    void selectOnlyDisplayedRow(std::size_t row);
    void searchTagItems();
    void availableSelectionDidChange();
    void reloadTables();
    void reloadButtons();
    /// What enables the three buttons and their actions.
    bool canInsertSelectedTags() const;
    bool canInsertNewSection() const;
    bool canDeleteSelectedEntries() const;
    void showFailure(const char* messageKey, const char* informativeKey, const char* buttonKey,
                     const std::string& description);

    std::shared_ptr<TagItemSearchEngine> searchEngine_;
    Domain selectedDomain_ = Domain::application;
    /// The entries as the tables last read them from the manager.
    std::vector<TagSet::FlatEntry> shownEntries_;
    DynamicTouchBar dynamicTouchBar_;
    std::shared_ptr<Responder> responder_;
    NoteSubscriber tagSetDidEditEntriesSubscriber_;
    QPointer<QWidget> builtWindow_;
    QTableView* displayedEntriesTableView_ = nullptr;
    QTableView* availableTagsTableView_ = nullptr;
    TextRowsTableModel* displayedModel_ = nullptr;
    TextRowsTableModel* availableModel_ = nullptr;
    FoundRowsSelection<TagItem> availableSelection_;
    QLineEdit* tagsSearchField_ = nullptr;
    QLineEdit* sectionTextField_ = nullptr;
    QPushButton* insertTagsButton_ = nullptr;
    QPushButton* insertSectionButton_ = nullptr;
    QPushButton* deleteEntriesButton_ = nullptr;
};
