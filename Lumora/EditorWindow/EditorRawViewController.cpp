/*
 * Shows the tags of the window's selected files side by side, with tag names in the first column
 * and headings between groups. reloadDataSource() gathers the selection, has the table built on a
 * background queue and gets it back on the main queue in installTable(), which renews the columns
 * and the visible view. The model, search, export and menu checks all work from dataSource_.
 * Toolbar, menu and touch bar commands run through selectors registered with the responder.
 * loadSectionView() must come before setupView() and setupToolbar(), which use the table directly.
 */
#include "Lumora/EditorWindow/EditorRawViewController.hpp"

#include "Corvane/Kit/Sources/Comparison/TagStorageValueProvider.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/SharedViews/FrozenColumnView.hpp"
#include "Lumora/TagInspector/InspectorGroupTableCellView.hpp"
#include "Lumora/TagInspector/InspectorTableDelegate.hpp"
#include "Lumora/TagInspector/InspectorTableModel.hpp"
#include "Lumora/TagInspector/InspectorValueTableCellView.hpp"
#include "Platform/ConcurrentLoop.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Format = TagComparatorExporter::Format;

// Taken once from the content width before the rest is shared among the columns, not once for each
// column.
constexpr int columnWidthMargin = 28 + 2 + 30;
constexpr int minimumSharedWidth = 260;
constexpr int nameColumnMinimumWidth = 240;
constexpr int valueColumnMinimumWidth = 200;
constexpr int maximumColumnWidth = 100000;
constexpr qreal minimumRowHeight = 22;

// The builds of every inspect section, off the main thread.
platform::OperationQueue& buildQueue() {
    // Made on first use and shared by all controllers, so a build does not depend on the section
    // that started it staying open.
    static platform::OperationQueue queue(2, "Lumora.Comparisons");
    return queue;
}

// The actions are registered and the export menu is filled through this one function, so both
// sides use the same selector text. The switch has no default, which lets a compiler warn about a
// format that was added but not handled.
const char* exportSelector(Format format) {
    switch (format) {
    case Format::txt:
        return "exportTableToTXT:";
    case Format::rtf:
        return "exportTableToRTF:";
    case Format::csv:
        return "exportTableToCSV:";
    }
    return "";
}

} // namespace

void EditorRawViewController::registerSection() {
    EditorSections::registerFactory(EditorContentSection::raw,
                                    [](const std::shared_ptr<EditorWindowController>& window) {
                                        return EditorViewController::make<EditorRawViewController>(window);
                                    });
}

EditorRawViewController::EditorRawViewController(const std::shared_ptr<EditorWindowController>& window)
    : EditorViewController(window, EditorContentSection::raw) {
    // No view exists yet at this point, so the checks registered here must cope with a null table;
    // selectedRows() does so by returning no rows.
    setupActions();
}

EditorRawViewController::~EditorRawViewController() = default;

void EditorRawViewController::setupActions() {
    // The actions never outlive the controller: its responder goes with it.
    const auto always = [](ValidatedItem&) { return true; };
    // The check asks for the unfiltered table, so a search that hides every row can still be
    // changed or cleared.
    responder()->addAction(
        "searchValue:", [this](QObject*) { searchValue(); }, [this](ValidatedItem&) { return hasBuiltTable(); });
    responder()->addAction(
        "goBack:", [this](QObject*) { goBack(); }, always);
    responder()->addAction(
        "focusSearchField:", [this](QObject*) { focusSearchField(); },
        [this](ValidatedItem&) { return hasSelectedEntryRow(); });
    // `format` is captured by value, because the loop variable is gone by the time the action
    // runs.
    for (const Format format : TagComparatorExporter::allFormats())
        responder()->addAction(
            exportSelector(format), [this, format](QObject*) { exportTable(format); },
            [this](ValidatedItem&) { return !dataSource_.isEmpty(); });
    responder()->addAction(
        "copyTagsNames:", [this](QObject*) { copyTagsNames(); },
        [this](ValidatedItem&) { return hasSelectedEntryRow(); });
    responder()->addAction(
        "addToDisplayedTags:", [this](QObject*) { addToDisplayedTags(); },
        [this](ValidatedItem&) { return !selectedRows().empty(); });
}

QWidget* EditorRawViewController::loadSectionView() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tableView_ = new RightClickTableView;
    tableView_->setObjectName("EditorRawTableView");
    model_ = new InspectorTableModel(dataSource_, tableView_);
    tableView_->setModel(model_);
    tableView_->setItemDelegate(new InspectorTableDelegate(tableView_));
    tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setShowGrid(false);
    tableView_->setWordWrap(true);
    tableView_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView_->verticalHeader()->hide();
    // Users cannot drag the row heights; reloadRowHeights() sets them from the wrapped text.
    tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tableView_->horizontalHeader()->setStretchLastSection(false);
    tableView_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // This minimum holds for all columns. The name column's higher one is kept by the resize
    // handler below.
    tableView_->horizontalHeader()->setMinimumSectionSize(valueColumnMinimumWidth);
    // Connected after setModel(), which gives the view a new selection model; a connection to the
    // earlier one would miss the changes.
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_,
                     [this] { reloadInterfaceState(); });
    QObject::connect(tableView_->horizontalHeader(), &QHeaderView::sectionResized, tableView_,
                     [this](int column, int, int width) {
                         // updateColumns() sets one width after another, and measuring all rows
                         // after each would be wasted work. It measures once at its end.
                         if (isUpdatingColumns_)
                             return;
                         if (column == 0 && width < nameColumnMinimumWidth) {
                             // Setting the width sends this signal again. A drag to 210 is put
                             // back to 240 here, and the second call, now with 240, goes on to the
                             // row heights.
                             tableView_->setColumnWidth(0, nameColumnMinimumWidth);
                             return;
                         }
                         reloadRowHeights();
                     });
    // The tag names stay in view while the files' columns scroll sideways.
    new FrozenColumnView(*tableView_, new InspectorTableDelegate);
    layout->addWidget(tableView_, 1);

    placeholderView_ = new QWidget;
    auto* placeholderLayout = new QVBoxLayout(placeholderView_);
    noValueTextField_ = new QLabel(localizedText("EditorRawNoValueText"));
    noValueTextField_->setAlignment(Qt::AlignCenter);
    noValueTextField_->setWordWrap(true);
    noValueTextField_->setForegroundRole(QPalette::PlaceholderText);
    QFont placeholderFont = noValueTextField_->font();
    placeholderFont.setPointSizeF(placeholderFont.pointSizeF() * 1.5);
    noValueTextField_->setFont(placeholderFont);
    placeholderLayout->addWidget(noValueTextField_);
    layout->addWidget(placeholderView_, 1);

    progressView_ = new QWidget;
    auto* progressLayout = new QHBoxLayout(progressView_);
    progressIndicator_ = new SpinningIndicator;
    progressIndicator_->setFixedSize(32, 32);
    progressLayout->addStretch(1);
    progressLayout->addWidget(progressIndicator_);
    progressLayout->addStretch(1);
    layout->addWidget(progressView_, 1);
    return view;
}

void EditorRawViewController::setupView() {
    // shared_from_this() needs a controller that is already held by a shared pointer, which is why
    // this is done here and not in the constructor.
    tableView_->rightClickDelegate = std::static_pointer_cast<EditorRawViewController>(shared_from_this());
    // The search is held in three places, the remembered text, the toolbar's field and the data
    // source, and all three are reset together. The field is null until the toolbar has made it.
    searchText_.clear();
    if (searchField_)
        searchField_->clear();
    dataSource_.setSearch(std::string());
    // The views are switched by hand because reloadInterfaceState() leaves them alone while this
    // is not yet the window's current controller.
    tableView_->hide();
    placeholderView_->hide();
    progressView_->show();
    // The indicator is never stopped: it goes with the progress view.
    progressIndicator_->startAnimation();
    reloadDataSource();
}

void EditorRawViewController::reloadDataSource() {
    // One build runs at a time. A call during a build is dropped, so the table shows the selection
    // as it was when that build began.
    if (isLoadingDataSource_)
        return;
    // Names and storages are gathered before the work is handed over, so the background operation
    // uses neither the file list nor the editors.
    std::vector<std::pair<std::string, TagStorage>> pairs;
    if (const auto list = metadataFileList())
        for (const auto& editor : list->selectedEditors())
            pairs.emplace_back(editor->filename(), editor->storage());
    // Set before the interface is reloaded, since state() reads it to choose the progress view.
    isLoadingDataSource_ = true;
    reloadInterfaceState();
    auto self = std::static_pointer_cast<EditorRawViewController>(shared_from_this());
    // The controller is handed on to the main queue, so that its last holder lets it go on the main thread.
    buildQueue().addOperation([self = std::move(self), pairs = std::move(pairs)]() mutable {
        std::shared_ptr<const TagComparatorTable> table;
        try {
            const auto providers = platform::parallelMap(pairs, [](const auto& pair) {
                return std::static_pointer_cast<const TagComparatorProvider>(
                    std::make_shared<const TagStorageValueProvider>(pair.first, pair.second));
            });
            table = std::make_shared<const TagComparatorTable>(providers, true);
        } catch (const std::exception&) {
            // A failed build still delivers a table, one without columns or groups, so that
            // installTable() runs and the waiting state can end.
            table = std::make_shared<const TagComparatorTable>(std::vector<std::string>(),
                                                               std::vector<TagComparatorTable::Group>());
        }
        // Both lambdas are mutable so that their captures can really be moved. In a constant
        // lambda std::move would copy, and the worker would keep a hold on the controller.
        platform::MainQueue::async(
            [self = std::move(self), table = std::move(table)]() mutable { self->installTable(std::move(table)); });
    });
}

void EditorRawViewController::installTable(std::shared_ptr<const TagComparatorTable> table) {
    // The user may have gone to another section, or closed the window, while the table was being
    // built; the result is then dropped.
    if (!isCurrent())
        return;
    dataSource_.setSourceTable(std::move(table));
    // Cleared before the interface is reloaded, or state() would still answer that the table is
    // being built.
    isLoadingDataSource_ = false;
    reloadInterfaceState();
    updateColumns();
}

bool EditorRawViewController::isCurrent() const {
    const auto window = editorWindowController();
    // tableView_ is null before the view is loaded and again once the widget is destroyed, so a
    // true answer also means that the table can be used.
    return window && window->editorViewController() == this && tableView_;
}

EditorRawViewController::State EditorRawViewController::state() const {
    // Building comes first: rows left from an earlier table stay hidden while a new one is made.
    if (isLoadingDataSource_)
        return State::building;
    return dataSource_.isEmpty() ? State::nothingToShow : State::showing;
}

void EditorRawViewController::updateColumns() {
    isUpdatingColumns_ = true;
    // The model has to take over the new rows and columns first, as the widths, spans and heights
    // below are set by their numbers.
    model_->reload();
    // The table fills the window's content view, which is laid out already when a new section's table is not.
    const auto window = editorWindowController();
    const QWidget* content = window && window->containerView() ? window->containerView() : tableView_.data();
    const int count = static_cast<int>(dataSource_.numberOfColumns());
    // Guards the division below against a table without columns.
    if (count > 0) {
        // With a content width of 1060 and four columns, (1060 - 60) / 4 gives 250, which is
        // raised to 260, and the table scrolls sideways. With two columns in 460 the share is 200:
        // the name column is raised to 240 and the value column stays at 200.
        int width = (content->width() - columnWidthMargin) / count;
        if (count >= 3)
            width = std::max(width, minimumSharedWidth);
        for (int column = 0; column < count; ++column) {
            const int minimum = column == 0 ? nameColumnMinimumWidth : valueColumnMinimumWidth;
            tableView_->setColumnWidth(column, std::clamp(width, minimum, maximumColumnWidth));
        }
    }
    // Spans belong to row numbers. After a search or a new build an old heading's span would lie
    // over a tag row and cover its values.
    tableView_->clearSpans();
    // A heading in a single column needs no span, and Qt warns about a span of one cell.
    if (count > 1)
        for (int row = 0; row < model_->rowCount(); ++row)
            if (model_->isHeading(row))
                tableView_->setSpan(row, 0, 1, count);
    // Comes after the widths, because the text wraps within them, and is called by hand because
    // the resize handler is held off until the next line.
    reloadRowHeights();
    isUpdatingColumns_ = false;
    reloadInterfaceState();
}

void EditorRawViewController::reloadRowHeights() {
    for (int row = 0; row < model_->rowCount(); ++row)
        tableView_->setRowHeight(row, static_cast<int>(std::ceil(heightOfRow(row))));
}

qreal EditorRawViewController::heightOfRow(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= dataSource_.numberOfRows())
        return minimumRowHeight;
    const TagComparatorRow& shown = dataSource_.dataRow(static_cast<std::size_t>(row));
    const auto* entry = shown.asGroupEntry();
    // Rows that are not tag entries are group headings, whose height does not depend on the
    // columns.
    if (!entry)
        return InspectorGroupTableCellView::height(0, {});
    qreal height = minimumRowHeight;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const auto value = entry->search(static_cast<std::size_t>(column), dataSource_.search(), false);
        // The tallest cell decides: cells of 22, 54 and 38 give a row of 54. Short values still
        // get the minimum height of 22.
        height = std::max(height, InspectorValueTableCellView::height(tableView_->columnWidth(column) - 4,
                                                                      InspectorValueTableCellView::objectValue(value)));
    }
    return height;
}

void EditorRawViewController::reloadInterfaceState() {
    QWidget* table = tableView_;
    QWidget* placeholder = placeholderView_;
    QWidget* progress = progressView_;
    // Late calls, from a signal or a finished build, may come before the view is loaded or after
    // the section was left; nothing is touched then.
    if (!isCurrent() || !table || !placeholder || !progress)
        return;
    EditorViewController::reloadInterfaceState();
    // state() gives a single answer, so exactly one of the three views is made visible and takes
    // the whole section.
    const State shown = state();
    table->setVisible(shown == State::showing);
    placeholder->setVisible(shown == State::nothingToShow);
    progress->setVisible(shown == State::building);
    dynamicTouchBar().reloadDisplayedItems();
}

std::string EditorRawViewController::windowTitle() const {
    return TL(supportsImages() ? "EditorInspectLumoraWindowTitle" : "EditorInspectQuillonWindowTitle");
}

std::string EditorRawViewController::windowSubtitle() const {
    const auto list = metadataFileList();
    return TL("EditorComparatorWindowSubtitle", static_cast<int>(list ? list->selection().size() : 0));
}

void EditorRawViewController::focusFiles() {
    focusContent();
}

void EditorRawViewController::focusContent() {
    if (tableView_)
        tableView_->setFocus();
}

bool EditorRawViewController::hasBuiltTable() const {
    // Asks the source table and not the displayed one, so the answer does not change when a search
    // finds nothing.
    return dataSource_.sourceTable() && !dataSource_.sourceTable()->isEmpty();
}

std::vector<int> EditorRawViewController::selectedRows() const {
    std::vector<int> rows;
    if (!tableView_ || !tableView_->selectionModel())
        return rows;
    // Headings can be part of a dragged selection but carry no tag, so they are left out here for
    // all the commands.
    for (const QModelIndex& index : tableView_->selectionModel()->selectedRows())
        if (!model_->isHeading(index.row()))
            rows.push_back(index.row());
    // Qt reports rows by selection range and not by position. Clicking row 7 and then row 3 gives
    // 3, 7 after sorting, so copied names follow the table's order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool EditorRawViewController::hasSelectedEntryRow() const {
    return !selectedRows().empty();
}

std::vector<TagName> EditorRawViewController::selectedTagNames() const {
    std::vector<TagName> names;
    // Names come in row order and are not made unique: two selected rows with the same name give
    // it twice.
    for (const int row : selectedRows())
        if (const auto* entry = dataSource_.dataRow(static_cast<std::size_t>(row)).asGroupEntry())
            names.push_back(entry->key.name);
    return names;
}

void EditorRawViewController::searchValue() {
    if (!hasBuiltTable())
        return;
    // Asked before the reload, which can replace the field and lose its focus.
    const bool fromField = searchField_ && searchField_->hasFocus();
    // Without a field the search runs with the text remembered from the last one.
    if (searchField_)
        searchText_ = searchField_->text().toStdString();
    dataSource_.setSearch(searchText_);
    // A search changes the rows, so heading spans and row heights have to be worked out again
    // along with the columns.
    updateColumns();
    reloadInterfaceState();
    // The toolbar made its field anew: the typing goes on in the new one.
    if (fromField && searchField_) {
        searchField_->setFocus();
        // Puts the cursor behind the text without selecting it, so the next key adds to the search
        // and does not replace it.
        searchField_->end(false);
    }
}

void EditorRawViewController::goBack() {
    if (const auto window = editorWindowController())
        window->setSection(window->preferredSection());
}

void EditorRawViewController::focusSearchField() {
    if (hasSelectedEntryRow() && view()->window() && searchField_)
        searchField_->setFocus();
}

void EditorRawViewController::copyTagsNames() {
    const auto names = selectedTagNames();
    if (names.empty())
        return;
    std::string text;
    // The separator goes in front of each name but the first, so Title and Artist become "Title,
    // Artist".
    for (const TagName& name : names)
        text += (text.empty() ? "" : ", ") + name.rawValue();
    TagPasteboard::shared().writeStringValueToPasteboard(text);
}

void EditorRawViewController::addToDisplayedTags() {
    const auto names = selectedTagNames();
    if (names.empty())
        return;
    std::vector<TagSet::FlatEntry> entries;
    for (const TagName& name : names)
        entries.push_back(TagSet::FlatEntry::name(name));
    auto& manager = TagSetManager::shared();
    // Adding and saving share one handler, and the return in it keeps the overlay below for the
    // case where both succeeded.
    try {
        manager.append(TagSetManager::Domain::application, entries);
        manager.save(TagSetManager::Domain::application);
    } catch (const std::exception&) {
        // The set stays as the manager has it.
        showTagSetSaveError();
        return;
    }
    if (const auto window = editorWindowController())
        window->showTagAddedOverlay();
}

void EditorRawViewController::exportTable(Format format) {
    if (dataSource_.isEmpty())
        return;
    QWidget* window = view()->window();
    // Fetched once, before the panel opens. The handler keeps this table and does not ask the data
    // source again when the panel closes.
    const auto table = dataSource_.displayedTable();
    if (!window || !table)
        return;
    auto panel = FilePanel::savePanel();
    panel->allowedFileTypes = {pathExtension(format)};
    // An open panel does not keep the controller alive. The export itself runs without it; only
    // the error message needs it.
    const std::weak_ptr<ViewController> weak = weak_from_this();
    panel->beginSheetModal(window, [weak, panel, table, format](int response) {
        const auto url = panel->url();
        // Nothing is written unless the panel answers 1 and has a destination.
        if (!url || response != 1)
            return;
        try {
            TagComparatorExporter(table).export_(format, *url);
        } catch (const std::exception& error) {
            if (const auto self = std::static_pointer_cast<EditorRawViewController>(weak.lock()))
                self->showExportError(error);
        }
    });
}

void EditorRawViewController::showExportError(const std::exception& error) {
    showFailure(TL("EditorInspectExportDidFailMessageText"),
                TL("EditorInspectExportDidFailInformativeText", std::string(error.what())),
                TL("EditorInspectExportDidFailOKButton"));
}

void EditorRawViewController::showTagSetSaveError() {
    showFailure(TL("EditorInspectTagSetSaveDidFailMessageText"), TL("EditorInspectTagSetSaveDidFailInformativeText"),
                TL("EditorInspectTagSetSaveDidFailOKButton"));
}

void EditorRawViewController::showFailure(const std::string& message, const std::string& informative,
                                          const std::string& button) {
    QWidget* window = view()->window();
    if (!window)
        return;
    auto alert = Alert::make();
    alert->messageText = message;
    alert->informativeText = informative;
    alert->addButton(button);
    alert->beginSheetModal(window);
}

bool EditorRawViewController::canRightClickAt(QAbstractItemView&, const QModelIndex& index) {
    // The menu's commands work on tag rows, so it is not offered on headings or on the empty area
    // below the rows.
    return index.isValid() && !model_->isHeading(index.row());
}

std::function<bool()> EditorRawViewController::enablesAnyOf(std::vector<Selector> selectors) const {
    // The button may ask after the controller is gone, so the responder is held weakly and a lost
    // one counts as disabled. Otherwise one selector that validates is enough to enable the
    // button.
    return [target = std::weak_ptr<Responder>(responder()), selectors = std::move(selectors)] {
        const auto shown = target.lock();
        return shown && std::any_of(selectors.begin(), selectors.end(), [&](const Selector& selector) {
                   ValidatedItem asked{selector, 0, std::nullopt};
                   return shown->validate(asked);
               });
    };
}

void EditorRawViewController::addMenuItem(QMenu& menu, const char* titleKey, const Selector& selector) {
    QAction* item = menu.addAction(localizedText(titleKey));
    const std::weak_ptr<Responder> target = responder();
    QObject::connect(item, &QAction::triggered, item, [target, selector] {
        if (const auto shown = target.lock()) {
            ValidatedItem asked{selector, 0, std::nullopt};
            // Validated again on the click, because the state may have changed since the menu
            // opened and set the item's look.
            if (shown->validate(asked))
                shown->perform(selector, nullptr);
        }
    });
    QObject::connect(&menu, &QMenu::aboutToShow, item, [target, selector, item] {
        const auto shown = target.lock();
        ValidatedItem asked{selector, 0, std::nullopt};
        item->setEnabled(shown && shown->validate(asked));
    });
}

void EditorRawViewController::addGoBackItem() {
    const std::weak_ptr<EditorWindowController> weak = editorWindowController();
    const std::weak_ptr<Responder> section = responder();
    toolbarItemSet()->addCustomView(
        {}, false, {},
        [weak, section]() -> QWidget* {
            auto* box = new QWidget;
            box->setMaximumSize(200, 80);
            auto* layout = new QHBoxLayout(box);
            layout->setContentsMargins(1, 1, 1, 1);
            auto* button = new QToolButton;
            button->setObjectName("EditorRawGoBackButton");
            button->setAutoRaise(true);
            button->setIcon(systemOrNamed("chevron.left"));
            button->setText(localizedText("EditorWindowToolbarGoBackTitle"));
            button->setFont(systemFont(systemFontSize(ControlSize::regular), QFont::Medium));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            layout->addWidget(button);
            QObject::connect(button, &QToolButton::clicked, button, [weak, section] {
                const auto window = weak.lock();
                if (!window)
                    return;
                // The window's own command has precedence. goBack: is used only when the window
                // does not respond to it.
                if (window->responder()->respondsTo("uninspectSelectedFiles:"))
                    window->perform("uninspectSelectedFiles:");
                else if (const auto own = section.lock())
                    own->perform("goBack:", nullptr);
            });
            return box;
        },
        [weak](DynamicToolbarItem& item) {
            const auto window = weak.lock();
            item.setEnabled(window && window->effectiveSection() == EditorContentSection::raw);
        });
}

void EditorRawViewController::addSearchItem() {
    const std::weak_ptr<ViewController> weak = weak_from_this();
    toolbarItemSet()->addCustomView(
        {}, false, TL("EditorWindowToolbarSearchValue"),
        [weak]() -> QWidget* {
            const auto self = std::static_pointer_cast<EditorRawViewController>(weak.lock());
            auto* field = new QLineEdit;
            field->setObjectName("EditorRawSearchField");
            field->setPlaceholderText(localizedText("EditorWindowToolbarSearchValue"));
            field->setToolTip(localizedText("EditorWindowSearchValueTooltip"));
            field->setClearButtonEnabled(true);
            field->setMinimumWidth(200);
            // With the controller gone the toolbar still gets a field, but one without
            // connections.
            if (!self)
                return field;
            // Filled before the signals are connected, so restoring the text does not start a
            // search.
            field->setText(QString::fromStdString(self->searchText_));
            self->searchField_ = field;
            // Sent for typing but not for setText(), so text not yet searched for is remembered
            // and reappears when the toolbar makes a new field.
            QObject::connect(field, &QLineEdit::textEdited, field, [weak](const QString& typed) {
                if (const auto shown = std::static_pointer_cast<EditorRawViewController>(weak.lock()))
                    shown->searchText_ = typed.toStdString();
            });
            const auto search = [weak] {
                if (const auto shown = std::static_pointer_cast<EditorRawViewController>(weak.lock()))
                    shown->responder()->perform("searchValue:", nullptr);
            };
            QObject::connect(field, &QLineEdit::returnPressed, field, search);
            // Clearing the field shows the whole table again.
            QObject::connect(field, &QLineEdit::textChanged, field, [search](const QString& shown) {
                if (shown.isEmpty())
                    search();
            });
            return field;
        },
        [weak](DynamicToolbarItem& item) {
            const auto self = std::static_pointer_cast<EditorRawViewController>(weak.lock());
            item.setEnabled(self && self->hasBuiltTable());
        });
}

void EditorRawViewController::setupToolbar() {
    addGoBackItem();
    addFlexibleSpace();
    addSearchItem();
    addTasksItem();
    addFlexibleSpace();

    auto* tags = new QMenu;
    addMenuItem(*tags, "EditorRawCopyTagsNamesMenuItem", "copyTagsNames:");
    addMenuItem(*tags, "EditorRawAddToDisplayedTagsMenuItem", "addToDisplayedTags:");
    tagsMenu_ = tags;
    addMenuToolbarItem("EditorWindowToolbarTags", "tag", tags, enablesAnyOf({"copyTagsNames:", "addToDisplayedTags:"}));
    // The toolbar button and the table's right click share one menu, and with it the same items
    // and checks.
    tableView_->menu = tags;

    auto* exports = new QMenu;
    addMenuItem(*exports, "EditorRawExportToTXTMenuItem", exportSelector(Format::txt));
    addMenuItem(*exports, "EditorRawExportToRTFMenuItem", exportSelector(Format::rtf));
    addMenuItem(*exports, "EditorRawExportToCSVMenuItem", exportSelector(Format::csv));
    exportMenu_ = exports;
    addMenuToolbarItem(
        "EditorWindowToolbarExport", "arrowshape.turn.up.right", exports,
        enablesAnyOf({exportSelector(Format::txt), exportSelector(Format::rtf), exportSelector(Format::csv)}));

    addHelpToolbarItem();
}

void EditorRawViewController::setupTouchBar() {
    dynamicTouchBar().addItemSet([] { return true; });
    const std::weak_ptr<ViewController> weak = weak_from_this();
    TouchBarButtonSettings back;
    back.symbol = "chevron.backward";
    back.action = "goBack:";
    back.target = responder();
    dynamicTouchBar().addButton(std::move(back),
                                [weak](DynamicTouchBarItem& item) { item.setEnabled(!weak.expired()); });
    addFlexibleSpaceTouchBarItem();
    TouchBarButtonSettings search;
    search.symbol = "magnifyingglass";
    search.action = "focusSearchField:";
    search.target = responder();
    // Uses the same condition as the check of focusSearchField:, so the button is enabled only
    // while a tag row is selected.
    dynamicTouchBar().addButton(std::move(search), [weak](DynamicTouchBarItem& item) {
        const auto self = std::static_pointer_cast<EditorRawViewController>(weak.lock());
        item.setEnabled(self && self->hasSelectedEntryRow());
    });
}
