/*
 * Builds the sheet's two tables and turns its buttons, keys, drags and in-place edits into
 * operations on the shared TagSetManager. An edit goes through edit(), which changes and stores
 * the set; the manager's notification then leads back to reloadTables and reloadButtons, so edit()
 * refreshes no rows itself. A search goes through the engine instead, whose item change reloads
 * the available table. Rows are plain indexes into shownEntries_ and the engine's found items, so
 * each list and its model have to be reloaded together. Until makeWindow has run, the methods
 * guarded by isLoaded do nothing.
 */
#include "Lumora/TagInspector/TagListOptionsWindowController.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetFile.hpp"
#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/KeyInterceptor.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PickerSheetParts.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"

#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using FlatEntry = TagSet::FlatEntry;

// Null when the entry is a tag, so callers use the result both as a test and as the section.
const TagSection* sectionOf(const FlatEntry& entry) {
    return std::get_if<TagSection>(&entry.value);
}

// Keeps the order of the items, which becomes their order in the set. An entry takes just the
// name, not the item.
std::vector<FlatEntry> nameEntries(const std::vector<TagItem>& items) {
    std::vector<FlatEntry> entries;
    for (const auto& item : items)
        entries.push_back(FlatEntry::name(item.name));
    return entries;
}

} // namespace

const QString& TagListOptionsWindowController::availableTagTableViewRowPBType() {
    // Has to stay one value for the whole run: writeRows puts it on the drag data and acceptDrop
    // looks for the same text.
    static const QString type = makePrivateDragType("availableTagTableViewRow");
    return type;
}

const QString& TagListOptionsWindowController::displayedEntryTableViewRowPBType() {
    // Must differ from the available table's type, since acceptDrop tells a move from an insertion
    // by the type alone.
    static const QString type = makePrivateDragType("displayedEntryTableViewRow");
    return type;
}

// The engine exists before the window does. Its handlers are registered later, in makeWindow,
// because shared_from_this does not work inside a constructor.
TagListOptionsWindowController::TagListOptionsWindowController()
    : searchEngine_(TagItemSearchEngine::make()) {}

// Describes a table to the shared model through callbacks. They capture this, so the controller
// has to live as long as the model may call them.
QTableView* TagListOptionsWindowController::makeTable(Table table) {
    const bool displayed = table == Table::displayed;
    TextRowsTableModel::Source source;
    if (displayed) {
        source.text = [this](std::size_t row) { return displayedRowText(row); };
        source.font = [this](std::size_t row) {
            QFont font = systemFont(ControlSize::regular);
            font.setBold(row < shownEntries_.size() && sectionOf(shownEntries_[row]));
            return font;
        };
        // Tag rows cannot be edited, as their text is derived from the tag's name and is not held
        // in the set.
        source.isEditable = [this](std::size_t row) {
            return row < shownEntries_.size() && sectionOf(shownEntries_[row]) != nullptr;
        };
        // The typed name goes to the manager. The row's new text comes back with the reload that
        // follows the manager's notification.
        source.setText = [this](std::size_t row, const QString& name) { renameSection(row, name.toStdString()); };
        // Accepts its own rows, to move them, and the other table's, to insert them.
        source.acceptedTypes = {availableTagTableViewRowPBType(), displayedEntryTableViewRowPBType()};
    } else {
        source.text = [this](std::size_t row) { return availableRowText(row); };
        // Drops on this table are still refused, by validateDrop.
        source.acceptedTypes = {availableTagTableViewRowPBType()};
    }
    // Has to come before the std::move below, which gives the source away.
    forwardDrags(source, *this, table);
    QTableView* view =
        makeTextRowsTable(std::move(source), displayed ? "displayedEntriesTableView" : "availableTagsTableView");
    (displayed ? displayedModel_ : availableModel_) = static_cast<TextRowsTableModel*>(view->model());
    // These gestures open an editor only where isEditable allows it, on section rows.
    if (displayed)
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    return view;
}

QPushButton* TagListOptionsWindowController::addButton(const char* titleKey,
                                                       void (TagListOptionsWindowController::*action)()) {
    // Needs a controller already owned by a shared_ptr. shared_from_this gives the base class,
    // hence the cast.
    return makeSheetButton(
        titleKey, weakAction(std::static_pointer_cast<TagListOptionsWindowController>(shared_from_this()), action));
}

// Builds the parts in order of need: the tables before their selection models are connected, and
// every widget before the first reload and search, which read them.
QWidget* TagListOptionsWindowController::makeWindow() {
    QDialog* window = makeSheetWindow("TagListOptionsWindow", "TagListOptionsWindowTitle", QSize(900, 600));
    // From here isLoaded is true while the widget pointers are still null, so nothing may reload
    // the tables or buttons until the widgets exist. The reloads and the search at the end need it
    // to be set.
    builtWindow_ = window;
    const auto self = std::static_pointer_cast<TagListOptionsWindowController>(shared_from_this());

    responder_ = makeSheetResponder(self, *window);
    using Sheet = TagListOptionsWindowController;
    // Ties a selector's text to a method. The touch bar and validateUserInterfaceItem use the same
    // texts, so a changed selector has to change there too.
    const auto addAction = [&](const Selector& selector, void (Sheet::*action)()) {
        addSheetAction(*responder_, self, selector, action);
    };
    addAction("insertSelectedTags:", &Sheet::insertSelectedTags);
    addAction("insertNewSection:", &Sheet::insertNewSection);
    addAction("deleteSelectedEntries:", &Sheet::deleteSelectedEntries);
    addAction("moveDownSelectedEntry:", &Sheet::moveDownSelectedEntry);
    addAction("moveUpSelectedEntry:", &Sheet::moveUpSelectedEntry);
    addAction("restoreTagSet:", &Sheet::restoreTagSet);
    addAction("searchTagName:", &Sheet::searchTagName);
    addAction("importTagSetFile:", &Sheet::importTagSetFile);
    addAction("exportTagSetFile:", &Sheet::exportTagSetFile);
    addAction("closeSheet:", &Sheet::closeSheet);
    addAction("changeSectionValue:", &Sheet::changeSectionValue);
    addAction("deleteBackward:", &Sheet::deleteBackward);

    // Returns the box with its own type, so one helper serves rows and columns.
    const auto spaced = [](auto* box) {
        box->setSpacing(8);
        return box;
    };
    auto* layout = new QGridLayout(window);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setHorizontalSpacing(20);
    layout->setVerticalSpacing(8);
    auto* availableTitle = makeInstructionsField();
    availableTitle->setText(localizedText("TagListOptionsAvailableTagsTitle"));
    auto* displayedTitle = makeInstructionsField();
    displayedTitle->setText(localizedText("TagListOptionsDisplayedTagsTitle"));
    layout->addWidget(availableTitle, 0, 0);
    layout->addWidget(displayedTitle, 0, 1);

    auto* availableColumn = spaced(new QVBoxLayout);
    tagsSearchField_ = makeSearchField(weakAction(self, &Sheet::searchTagName));
    availableColumn->addWidget(tagsSearchField_);
    availableTagsTableView_ = makeTable(Table::available);
    // The stretch of 1 gives the table the spare height of the column.
    availableColumn->addWidget(availableTagsTableView_, 1);
    insertTagsButton_ = addButton("TagListOptionsInsertTagsButton", &Sheet::insertSelectedTags);
    auto* insertRow = spaced(new QHBoxLayout);
    insertRow->addStretch(1);
    insertRow->addWidget(insertTagsButton_);
    availableColumn->addLayout(insertRow);
    layout->addLayout(availableColumn, 1, 0);

    auto* displayedColumn = spaced(new QVBoxLayout);
    displayedEntriesTableView_ = makeTable(Table::displayed);
    displayedColumn->addWidget(displayedEntriesTableView_, 1);
    auto* sectionRow = spaced(new QHBoxLayout);
    sectionTextField_ = new QLineEdit;
    sectionTextField_->setPlaceholderText(localizedText("TagListOptionsSectionPlaceholder"));
    // The insert button depends on this text, so it is updated with each change and not only when
    // the edit ends.
    QObject::connect(sectionTextField_, &QLineEdit::textChanged, sectionTextField_,
                     weakAction(self, &Sheet::controlTextDidChange));
    // Pressing Return or leaving the field inserts nothing; it only brings the buttons up to date.
    QObject::connect(sectionTextField_, &QLineEdit::editingFinished, sectionTextField_,
                     weakAction(self, &Sheet::changeSectionValue));
    insertSectionButton_ = addButton("TagListOptionsInsertSectionButton", &Sheet::insertNewSection);
    sectionRow->addWidget(sectionTextField_, 1);
    sectionRow->addWidget(insertSectionButton_);
    displayedColumn->addLayout(sectionRow);
    auto* entryRow = spaced(new QHBoxLayout);
    deleteEntriesButton_ = addButton("TagListOptionsDeleteButton", &Sheet::deleteSelectedEntries);
    entryRow->addWidget(deleteEntriesButton_);
    entryRow->addStretch(1);
    entryRow->addWidget(addButton("TagListOptionsMoveUpButton", &Sheet::moveUpSelectedEntry));
    entryRow->addWidget(addButton("TagListOptionsMoveDownButton", &Sheet::moveDownSelectedEntry));
    displayedColumn->addLayout(entryRow);
    layout->addLayout(displayedColumn, 1, 1);

    auto* bottomRow = spaced(new QHBoxLayout);
    bottomRow->addWidget(addButton("TagListOptionsImportButton", &Sheet::importTagSetFile));
    bottomRow->addWidget(addButton("TagListOptionsExportButton", &Sheet::exportTagSetFile));
    bottomRow->addWidget(addButton("TagListOptionsRestoreButton", &Sheet::restoreTagSet));
    bottomRow->addStretch(1);
    bottomRow->addWidget(addButton("TagListOptionsCloseButton", &Sheet::closeSheet));
    layout->addLayout(bottomRow, 2, 0, 1, 2);
    // Only the row with the two columns grows with the window; the titles and the bottom buttons
    // keep their height.
    layout->setRowStretch(1, 1);

    // Tells availableSelection_ what the user selected, so that it can restore the selection when
    // the found tags change.
    QObject::connect(availableTagsTableView_->selectionModel(), &QItemSelectionModel::selectionChanged,
                     availableTagsTableView_, weakAction(self, &Sheet::availableSelectionDidChange));
    for (QTableView* table : {availableTagsTableView_, displayedEntriesTableView_})
        QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, table,
                         weakAction(self, &Sheet::reloadButtons));
    // Escape closes the sheet as Close does: it has no cancel.
    QObject::connect(window, &QDialog::rejected, window, weakAction(self, &Sheet::closeSheet));
    // The same method also answers the responder's "deleteBackward:", so it checks the focus
    // itself and does not rely on this table being the source.
    new KeyInterceptor(*displayedEntriesTableView_, {Qt::Key_Backspace, Qt::Key_Delete},
                       weakAction(self, &Sheet::deleteBackward));

    // Components, touch bar, the manager's edits followed, the buttons shown; the first search shows the tags.
    reloadTables();
    // The handlers get the sheet as an argument and capture nothing. A captured self would form a
    // cycle, as the sheet owns the engine.
    searchEngine_->registerOnStateChange(self, [](Sheet& sheet) { sheet.reloadButtons(); });
    searchEngine_->registerOnTagItemChange(self, [](Sheet& sheet) {
        // builtWindow_ turns null when the window is destroyed but the raw table pointers do not,
        // so this test has to come before they are used.
        if (!sheet.isLoaded())
            return;
        sheet.availableSelection_.reload(*sheet.availableTagsTableView_, *sheet.availableModel_,
                                         sheet.searchEngine_->foundTagItems());
        sheet.reloadButtons();
    });
    // Follows the registration above, so that the first result finds its handler.
    searchTagItems();
    TouchBarButtonSettings close{160, TL("EditorPanelCloseTouchButton"), {}, "accent", "closeSheet:", {}};
    setupSheetTouchBar(dynamicTouchBar_, responder_, {close});
    // Hears edits made through the shared manager from anywhere, this sheet included. Delivery on
    // the main thread is required, as the handler touches widgets.
    tagSetDidEditEntriesSubscriber_.subscribe<Sheet>(TagSetManager::didEditSetsNotification(), &TagSetManager::shared(),
                                                     NoteDelivery::mainThread, self,
                                                     [](Sheet& sheet, const platform::Notification&) {
                                                         sheet.reloadTables();
                                                         // Comes after the tables, because the buttons read
                                                         // the tables' selections.
                                                         sheet.reloadButtons();
                                                     });
    reloadButtons();
    dynamicTouchBar_.reloadDisplayedItems();
    return window;
}

// May be called before the window is built: the domain is then just stored, and makeWindow shows
// its entries.
void TagListOptionsWindowController::setTagSetDomain(Domain domain) {
    selectedDomain_ = domain;
    reloadTables();
    reloadButtons();
}

QString TagListOptionsWindowController::displayedRowText(std::size_t row) const {
    // Reads shownEntries_ and not the manager's present set, so the texts match the row count last
    // given to the model.
    if (row >= shownEntries_.size())
        return {};
    const FlatEntry& entry = shownEntries_[row];
    if (const auto* section = sectionOf(entry))
        return QString::fromStdString(section->localizedName());
    if (const TagItem* item = entry.tagItem())
        return QString::fromStdString("- " + item->displayName());
    // Sections have returned above, so the value is a tag name. An entry unknown to the catalogue
    // keeps its row and can still be moved or deleted.
    return QString::fromStdString("- UNKNOWN(" + std::get<TagName>(entry.value).rawValue() + ")");
}

QString TagListOptionsWindowController::availableRowText(std::size_t row) const {
    // Row n is the found tag n, the same indexing that insertSelectedTags and the drags rely on.
    const auto& found = searchEngine_->foundTagItems();
    return row < found.size() ? QString::fromStdString("- " + found[row].displayName()) : QString();
}

void TagListOptionsWindowController::searchTagItems() {
    if (!isLoaded())
        return;
    // Starts from the engine's present request, so its items and filter stay as they are and only
    // the text changes.
    auto request = searchEngine_->request();
    request.string = tagsSearchField_->text().toStdString();
    searchEngine_->makeRequest(std::move(request));
}

void TagListOptionsWindowController::reloadTables() {
    if (!isLoaded())
        return;
    // Assigned before the model reloads, because the model's callbacks read their rows from this
    // list.
    shownEntries_ = tagSet().entries;
    displayedModel_->reload(shownEntries_.size());
    availableSelection_.reload(*availableTagsTableView_, *availableModel_, searchEngine_->foundTagItems());
}

void TagListOptionsWindowController::availableSelectionDidChange() {
    availableSelection_.tableSelectionDidChange(*availableTagsTableView_, searchEngine_->foundTagItems());
}

// The other buttons are not switched here. Without a selected entry the two move actions simply
// return.
void TagListOptionsWindowController::reloadButtons() {
    if (!isLoaded())
        return;
    insertTagsButton_->setEnabled(canInsertSelectedTags());
    insertSectionButton_->setEnabled(canInsertNewSection());
    deleteEntriesButton_->setEnabled(canDeleteSelectedEntries());
}

bool TagListOptionsWindowController::canInsertSelectedTags() const {
    // isLoaded has to come first, as the table pointers are null before the window is built.
    return isLoaded() && !selectedRows(*availableTagsTableView_).empty();
}

bool TagListOptionsWindowController::canInsertNewSection() const {
    // A name of blanks alone does not count, in line with insertNewSection, which inserts nothing
    // for it.
    return isLoaded() && nonBlank(sectionTextField_->text().toStdString()).has_value();
}

bool TagListOptionsWindowController::canDeleteSelectedEntries() const {
    return isLoaded() && !selectedRows(*displayedEntriesTableView_).empty();
}

// An operation that throws skips save, so nothing is stored. Callers are not told of a failure,
// and an exception not derived from std::exception passes through to them.
void TagListOptionsWindowController::edit(const std::function<void(TagSetManager&, Domain)>& operation) {
    auto& manager = TagSetManager::shared();
    try {
        operation(manager, selectedDomain_);
        manager.save(selectedDomain_);
    } catch (const std::exception&) {
        // The set stays as the manager has it.
    }
}

std::size_t TagListOptionsWindowController::insertionRow() const {
    // Needs the built window, which the callers check. With rows 3 and 5 selected the result is 3,
    // so new entries go in at row 3.
    const auto rows = selectedRows(*displayedEntriesTableView_);
    return rows.empty() ? 0 : *rows.begin();
}

// Called after an edit, so the row is counted in the new order of the entries.
void TagListOptionsWindowController::selectOnlyDisplayedRow(std::size_t row) {
    selectOnlyRows(*displayedEntriesTableView_, {row});
}

void TagListOptionsWindowController::insertSelectedTags() {
    if (!isLoaded())
        return;
    const auto entries = nameEntries(at(searchEngine_->foundTagItems(), selectedRows(*availableTagsTableView_)));
    if (entries.empty())
        return;
    // Read before the edit, because the reload that follows can change the selection it comes
    // from.
    const std::size_t row = insertionRow();
    edit([&](TagSetManager& manager, Domain domain) { manager.insert(domain, entries, row); });
}

void TagListOptionsWindowController::insertNewSection() {
    if (!isLoaded())
        return;
    const auto name = nonBlank(sectionTextField_->text().toStdString());
    if (!name)
        return;
    // The name has been copied out by now. Clearing also fires textChanged, which disables the
    // insert button again.
    sectionTextField_->clear();
    const std::size_t row = insertionRow();
    edit([&](TagSetManager& manager, Domain domain) {
        manager.insert(domain, {FlatEntry::section(TagSection(*name))}, row);
    });
}

// Joins the test for a window and the test for a selection, so deleting and moving need a single
// check.
std::optional<platform::IndexSet> TagListOptionsWindowController::selectedEntries() const {
    if (!isLoaded())
        return std::nullopt;
    auto rows = selectedRows(*displayedEntriesTableView_);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows));
}

void TagListOptionsWindowController::deleteSelectedEntries() {
    if (const auto rows = selectedEntries())
        edit([&](TagSetManager& manager, Domain domain) { manager.remove(domain, *rows); });
}

void TagListOptionsWindowController::moveDownSelectedEntry() {
    const auto rows = selectedEntries();
    if (!rows)
        return;
    // Only the lowest selected row moves: with rows 2 and 4 selected, row 2 does.
    const std::size_t row = *rows->begin();
    edit([&](TagSetManager& manager, Domain domain) { manager.moveDown(domain, row); });
    const std::size_t count = tagSet().entries.size();
    // The count is read after the edit. With 5 entries, row 3 is followed to row 4; for row 4, the
    // last, 5 < 5 fails and row 4 stays selected.
    selectOnlyDisplayedRow(row + 1 < count ? row + 1 : row);
}

void TagListOptionsWindowController::moveUpSelectedEntry() {
    const auto rows = selectedEntries();
    if (!rows)
        return;
    const std::size_t row = *rows->begin();
    edit([&](TagSetManager& manager, Domain domain) { manager.moveUp(domain, row); });
    // The row is unsigned, so without the test 0 - 1 would wrap round to a huge index.
    selectOnlyDisplayedRow(row > 0 ? row - 1 : 0);
}

void TagListOptionsWindowController::restoreTagSet() {
    edit([](TagSetManager& manager, Domain domain) { manager.restore(domain); });
}

// The row counts sections and tags together, as the table shows them; it is not the section's
// number among sections.
void TagListOptionsWindowController::renameSection(std::size_t row, const std::string& name) {
    edit([&](TagSetManager& manager, Domain domain) { manager.rename(domain, row, name); });
}

void TagListOptionsWindowController::deleteBackward() {
    QWidget* window = windowIfLoaded();
    // focusWidget gives the child that has the focus in this window, so deleting text in the
    // search or section field leaves the entries alone.
    if (window && window->focusWidget() == displayedEntriesTableView_)
        deleteSelectedEntries();
}

void TagListOptionsWindowController::closeSheet() {
    closeWithCode(1);
}

void TagListOptionsWindowController::showFailure(const char* messageKey, const char* informativeKey,
                                                 const char* buttonKey, const std::string& description) {
    auto alert = Alert::make();
    alert->messageText = TL(messageKey);
    // Callers pass untranslated keys; the description, an exception's text, is handed to the
    // informative text as its argument.
    alert->informativeText = TL(informativeKey, description);
    alert->addButton(TL(buttonKey));
    alert->beginSheetModal(windowIfLoaded());
}

void TagListOptionsWindowController::runPanel(
    const std::shared_ptr<FilePanel>& panel,
    std::function<void(TagListOptionsWindowController&, const std::filesystem::path&)> chosen) {
    QWidget* window = windowIfLoaded();
    if (!window)
        return;
    // The sheet is held weakly, so an open panel does not keep it alive. The panel is held
    // strongly, because the callback reads its url.
    panel->beginSheetModal(window, [weak = weak_from_this(), panel, chosen = std::move(chosen)](int response) {
        const auto sheet = std::static_pointer_cast<TagListOptionsWindowController>(weak.lock());
        // Acts only if the sheet still exists, the answer is 1 and there is a file; any other
        // outcome ends here silently.
        if (const auto url = panel->url(); sheet && response == 1 && url)
            chosen(*sheet, *url);
    });
}

void TagListOptionsWindowController::importTagSetFile() {
    auto panel = FilePanel::openPanel();
    panel->canChooseFiles = true;
    panel->canChooseDirectories = false;
    panel->allowsMultipleSelection = false;
    // Import takes both extensions, while export offers "lutagset" alone.
    panel->allowedFileTypes = {"lutagset", "lutagsset"};
    runPanel(panel, [](TagListOptionsWindowController& sheet, const std::filesystem::path& url) {
        // The file is read and checked before the set is touched: a failed import edits and posts nothing.
        TagSet imported;
        try {
            imported = TagSetFile::from(url).tagSet;
        } catch (const std::exception& error) {
            sheet.showFailure("TagSetImportDidFailMessageText", "TagSetImportDidFailInformativeText",
                              "TagSetImportDidFailOKButton", error.what());
            // Has to leave before the edit: imported is still empty here and would replace the
            // domain's set.
            return;
        }
        sheet.edit([&](TagSetManager& manager, Domain domain) {
            // The present set is ignored, so the import replaces the entries and does not merge
            // them.
            manager.edit(domain, [&](const TagSet&) { return imported; });
        });
    });
}

void TagListOptionsWindowController::exportTagSetFile() {
    auto panel = FilePanel::savePanel();
    panel->nameFieldStringValue = TL("TagSetDefaultExportFilename");
    panel->allowedFileTypes = {"lutagset"};
    runPanel(panel, [](TagListOptionsWindowController& sheet, const std::filesystem::path& url) {
        // Does not go through edit(), as the manager's set is not changed and a failure has to
        // reach the user.
        try {
            // The set is read once the file is chosen, so it is the one of the domain selected at
            // that moment.
            sheet.tagSet().exportTo(url);
        } catch (const std::exception& error) {
            sheet.showFailure("TagSetExportDidFailMessageText", "TagSetExportDidFailInformativeText",
                              "TagSetExportDidFailOKButton", error.what());
        }
    });
}

bool TagListOptionsWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    if (item.action == "insertSelectedTags:")
        return canInsertSelectedTags();
    if (item.action == "insertNewSection:")
        return canInsertNewSection();
    if (item.action == "deleteSelectedEntries:")
        return canDeleteSelectedEntries();
    // The moves are listed although they need a selected entry, since they return at once without
    // one. A selector in neither group is answered with false, so a new action has to be added
    // here.
    static const std::vector<Selector> alwaysEnabled{
        "moveUpSelectedEntry:", "moveDownSelectedEntry:", "restoreTagSet:", "importTagSetFile:",
        "exportTagSetFile:",    "changeSectionValue:",    "closeSheet:"};
    return std::find(alwaysEnabled.begin(), alwaysEnabled.end(), item.action) != alwaysEnabled.end();
}

std::unique_ptr<QMimeData> TagListOptionsWindowController::writeRows(Table table,
                                                                     const platform::IndexSet& rows) const {
    // The data carries row numbers, not tags, so acceptDrop looks the rows up in the lists as they
    // are at the drop.
    return RowDragArchive::archive(rows, table == Table::available ? availableTagTableViewRowPBType()
                                                                   : displayedEntryTableViewRowPBType());
}

bool TagListOptionsWindowController::validateDrop(Table table, const QMimeData&, std::size_t row,
                                                  TableDropOperation operation) const {
    // A row equal to the entry count is the place after the last entry: with 5 entries, 0 to 5 are
    // accepted. The data's type is checked in acceptDrop.
    return table == Table::displayed && operation == TableDropOperation::above && row <= tagSet().entries.size();
}

bool TagListOptionsWindowController::acceptDrop(Table table, const QMimeData& data, std::size_t row,
                                                TableDropOperation operation) {
    // Validated again at the drop, as the set may have changed since the drag was last checked.
    if (!isLoaded() || !validateDrop(table, data, row, operation))
        return false;
    if (data.hasFormat(availableTagTableViewRowPBType())) {
        const auto& found = searchEngine_->foundTagItems();
        const auto rows = RowDragArchive::unarchive(data, availableTagTableViewRowPBType(), found.size());
        if (!rows || rows->empty())
            return false;
        // Resolves the rows to names before the edit, so the insertion no longer depends on the
        // found list.
        const auto entries = nameEntries(at(found, *rows));
        edit([&](TagSetManager& manager, Domain domain) { manager.insert(domain, entries, row); });
        // Selects the first of the inserted entries, which now stands at the drop row.
        selectOnlyDisplayedRow(row);
        return true;
    }
    if (data.hasFormat(displayedEntryTableViewRowPBType())) {
        const auto rows = RowDragArchive::unarchive(data, displayedEntryTableViewRowPBType(), tagSet().entries.size());
        if (!rows || rows->empty())
            return false;
        edit([&](TagSetManager& manager, Domain domain) { manager.move(domain, *rows, row); });
        // Taking an entry out above the drop position shifts that position up by one: row 2
        // dropped at 5 selects row 4, while row 5 dropped at 2 selects row 2.
        selectOnlyDisplayedRow(*rows->begin() < row ? row - 1 : row);
        return true;
    }
    return false;
}
