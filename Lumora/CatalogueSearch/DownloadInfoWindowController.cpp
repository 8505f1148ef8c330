/*
 * Runs the sheet that searches a catalogue for a film or show, offers the results and their
 * artworks, and closes with code 1 to apply or 0 to cancel. Widgets send selectors through the
 * action registry to the sheet's handlers. Slow work goes through enqueue, which raises
 * isSearchingMetadata_, runs the work off the main thread and hands the outcome back on it. A
 * search fills searchResults_, the selection sets selectedResult_ and infoValues_, and a
 * successful load opens the artwork page. reloadComponents then brings the widgets into line with
 * that state, and performEdition turns infoValues_ and artworkB64_ into a task.
 */
#include "Lumora/CatalogueSearch/DownloadInfoWindowController.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/CatalogueSearch/ArtworkCollectionViewItem.hpp"
#include "Lumora/CatalogueSearch/CatalogueAccess.hpp"
#include "Lumora/CatalogueSearch/CatalogueAccessWindowController.hpp"
#include "Lumora/CatalogueSearch/MetadataArtwork+Image.hpp"
#include "Lumora/CatalogueSearch/MetadataResult+Tags.hpp"
#include "Lumora/CatalogueSearch/StoreMediaSearchTableCellView.hpp"
#include "Lumora/CatalogueSearch/StoreMediaSearchTableModel.hpp"
#include "Lumora/CatalogueSearch/StoreSearchTarget+Catalogue.hpp"
#include "Lumora/FileBrowser/ImageCollectionView.hpp"
#include "Lumora/Kestrel/Core/KestrelImage.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Kestrel/Views/EventWatcher.hpp"
#include "Lumora/Kestrel/Views/GuardedItemSelectionModel.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/ModalSession.hpp"
#include "Lumora/Kestrel/Views/SpinningIndicator.hpp"
#include "Lumora/Shared/LocalizedText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/Base64.hpp"
#include "Platform/MainQueue.hpp"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <charconv>

namespace {

using platform::MetadataResults;
using platform::MetadataSearch;
using platform::MetadataSearchError;
using SearchOutcome = platform::MetadataOutcome<MetadataResults>;
using LoadOutcome = platform::MetadataOutcome<std::shared_ptr<const platform::MetadataResult>>;

// The fixed height of a title row and the least height of an info row, which grows when its text
// needs more.
constexpr int rowHeight = 28;
// How long the window must go without a resize before the row heights are measured again.
constexpr auto liveResizeEnd = std::chrono::milliseconds(250);

bool isMovie(StoreSearchTarget target) {
    return mediaKind(target) == platform::MetadataMediaKind::movie;
}

// Has the signature std::find_if needs, so setupComponents can pass it directly as the predicate.
bool isAvailable(StoreSearchTarget target) {
    return serviceType(target)->isAvailable();
}

// A text read whole as a decimal integer: "2a", " 2" and "" are none.
std::optional<int> wholeInteger(const QString& field) {
    // std::from_chars takes a leading minus but no plus, so one plus is dropped first: "+12" reads
    // as 12 and "-3" as -3. A lone "+" leaves nothing and gives none.
    std::string digits = field.toStdString();
    if (!digits.empty() && digits.front() == '+')
        digits.erase(0, 1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The parse must stop at the very end of the text, which rejects trailing characters. A number
    // too large for int sets the error and also gives none, rather than a clipped value.
    if (digits.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

// Single shot, so one pause in resizing leads to one measurement. The timer is started from the
// resize watcher set up in connectActions.
DownloadInfoWindowController::DownloadInfoWindowController() {
    liveResizeTimer_.setSingleShot(true);
    liveResizeTimer_.setInterval(liveResizeEnd);
}

DownloadInfoWindowController::~DownloadInfoWindowController() = default;

// The factory makes the sheet with make_shared because self() relies on shared ownership.
void DownloadInfoWindowController::registerAsDownloadInfoSheet() {
    registerFactory([] { return std::make_shared<DownloadInfoWindowController>(); });
}

// Throws std::bad_weak_ptr unless a shared_ptr already owns the sheet, so it can't be called from
// the constructor. makeWindow and setupTouchBar use it once the object is owned.
std::shared_ptr<DownloadInfoWindowController> DownloadInfoWindowController::self() {
    return std::static_pointer_cast<DownloadInfoWindowController>(shared_from_this());
}

// MARK: - Window

QWidget* DownloadInfoWindowController::makeWindow() {
    // The action closures hold the sheet weakly, so a window or responder that outlives it does
    // nothing instead of keeping it alive.
    const std::weak_ptr<DownloadInfoWindowController> weak = self();
    outlets_ = DownloadInfoWindow::make([weak] {
        if (const auto sheet = weak.lock())
            sheet->send("cancelSheet:", nullptr);
    });

    using Cell = StoreMediaSearchTableCellView;
    titleModel_ = new StoreMediaSearchTableModel(
        {Cell::titleColumnIdentifier},
        [this](int row, const std::string&) -> std::optional<QString> {
            // didSearch replaces searchResults_ before the model is reloaded, so for a moment the
            // view may still ask for a row of the longer, older list. Such a row has no text.
            if (row < 0 || static_cast<std::size_t>(row) >= searchResults_.size())
                return std::nullopt;
            return QString::fromStdString(displayTitle(*searchResults_[static_cast<std::size_t>(row)]));
        },
        outlets_.titleTableView);
    infoModel_ = new StoreMediaSearchTableModel(
        {Cell::resultNameColumnIdentifier, Cell::resultValueColumnIdentifier},
        [this](int row, const std::string& column) -> std::optional<QString> {
            // infoValues_ is unset while no result is selected, which differs from a result with
            // an empty list of values; either way there is no text to show.
            if (!infoValues_ || row < 0 || static_cast<std::size_t>(row) >= infoValues_->size())
                return std::nullopt;
            const auto& [item, value] = (*infoValues_)[static_cast<std::size_t>(row)];
            return QString::fromStdString(column == Cell::resultNameColumnIdentifier ? item.localizedKey() : value);
        },
        outlets_.infoTableView);
    artworkModel_ = new StoreMediaSearchTableModel(
        {ArtworkCollectionViewItem::defaultIdentifier},
        [this](int row, const std::string&) -> std::optional<QString> {
            return outlets_.artworkItem->labelText(static_cast<std::size_t>(row));
        },
        outlets_.artworkCollectionView);
    // The models go in before the selection models below: QAbstractItemView::setModel installs a
    // selection model of its own, which would replace a guarded one set earlier.
    outlets_.titleTableView->setModel(titleModel_);
    outlets_.infoTableView->setModel(infoModel_);
    outlets_.artworkCollectionView->setModel(artworkModel_);

    // Selections change only while nothing runs.
    const auto idle = [weak] {
        const auto sheet = weak.lock();
        return sheet && !sheet->isSearchingMetadata();
    };
    // Kept as a member because reloadSearchResults must later select the first row through its
    // force call. The info table's guard needs no such access and stays local.
    titleSelection_ = new GuardedItemSelectionModel(titleModel_, outlets_.titleTableView);
    titleSelection_->selectionShouldChange = idle;
    outlets_.titleTableView->setSelectionModel(titleSelection_);
    auto* infoSelection = new GuardedItemSelectionModel(infoModel_, outlets_.infoTableView);
    infoSelection->selectionShouldChange = idle;
    outlets_.infoTableView->setSelectionModel(infoSelection);
    artworkSelection_ = new GuardedItemSelectionModel(artworkModel_, outlets_.artworkCollectionView);
    artworkSelection_->selectionShouldChange = idle;
    outlets_.artworkCollectionView->setSelectionModel(artworkSelection_);
    // The view is the connection's context object, so the connection ends with the view and the
    // captured this isn't used after it.
    QObject::connect(titleSelection_, &QItemSelectionModel::selectionChanged, outlets_.titleTableView,
                     [this] { reloadSelectedResult(); });
    // A change of artwork alters no stored state; it only decides whether the apply button is
    // enabled, hence the plain refresh.
    QObject::connect(artworkSelection_, &QItemSelectionModel::selectionChanged, outlets_.artworkCollectionView,
                     [this] { reloadComponents(); });
    outlets_.artworkItem->doubleAction = [weak](const QModelIndex&) {
        if (const auto sheet = weak.lock())
            sheet->applyWithNoArtwork();
    };

    // Must exist before setupTouchBar runs, since that takes weak references to it for its buttons
    // and their enabled state.
    responder_ = std::make_shared<Responder>();
    // Answers with a definite yes or no for whatever selector it is asked about; once the sheet is
    // gone the answer is no.
    responder_->addValidator([weak](ValidatedItem& item) -> std::optional<bool> {
        const auto sheet = weak.lock();
        return sheet && sheet->validateUserInterfaceItem(item);
    });
    // Ties a selector to a member function without arguments. The sender is dropped, so handlers
    // read the widgets themselves, as changeService does with its pop-up.
    const auto add = [this, weak](const Selector& selector, void (DownloadInfoWindowController::*action)()) {
        responder_->addAction(selector, [weak, action](QObject*) {
            if (const auto sheet = weak.lock())
                ((*sheet).*action)();
        });
    };
    add("startSearch:", &DownloadInfoWindowController::startSearch);
    add("editForm:", &DownloadInfoWindowController::editForm);
    add("switchContent:", &DownloadInfoWindowController::switchContent);
    add("changeService:", &DownloadInfoWindowController::changeService);
    add("changeLanguage:", &DownloadInfoWindowController::changeLanguage);
    add("goBackButton:", &DownloadInfoWindowController::goBack);
    add("cancelSheet:", &DownloadInfoWindowController::cancelSheet);
    add("continueEdition:", &DownloadInfoWindowController::continueEdition);
    add("applySheet:", &DownloadInfoWindowController::applySheet);
    add("applyWithNoArtwork:", &DownloadInfoWindowController::applyWithNoArtwork);
    add("applyWithArtwork:", &DownloadInfoWindowController::applyWithArtwork);
    add("showCatalogueAccess:", &DownloadInfoWindowController::showCatalogueAccess);
    ActionRegistry::shared().attach(outlets_.window, responder_);
    connectActions();
    return outlets_.window;
}

// Clicks travel as selectors through send instead of calling the methods directly, so buttons,
// pop-ups, the Return key and Escape share one route to the responder.
void DownloadInfoWindowController::connectActions() {
    const auto sends = [this](QPushButton* button, const Selector& selector) {
        QObject::connect(button, &QPushButton::clicked, button, [this, button, selector] { send(selector, button); });
    };
    sends(outlets_.cancelButton, "cancelSheet:");
    sends(outlets_.continueButton, "continueEdition:");
    sends(outlets_.goBackButton, "goBackButton:");
    sends(outlets_.noArtworkButton, "applyWithNoArtwork:");
    sends(outlets_.withArtworkButton, "applyWithArtwork:");
    sends(outlets_.searchButton, "startSearch:");
    sends(outlets_.accessButton, "showCatalogueAccess:");
    sends(outlets_.placeholderAccessButton, "showCatalogueAccess:");
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so filling the
    // pop-up again from changeService doesn't call that handler a second time.
    QObject::connect(outlets_.servicePopUpButton, &QComboBox::activated, outlets_.servicePopUpButton,
                     [this] { send("changeService:", outlets_.servicePopUpButton); });
    QObject::connect(outlets_.languagePopUpButton, &QComboBox::activated, outlets_.languagePopUpButton,
                     [this] { send("changeLanguage:", outlets_.languagePopUpButton); });
    for (QLineEdit* field : {outlets_.nameSearchField, outlets_.seasonSearchField, outlets_.episodeSearchField}) {
        // The search button depends on whether the name is blank, so typing must refresh the
        // controls. Setting the text from code emits textChanged as well.
        QObject::connect(field, &QLineEdit::textChanged, field, [this] { reloadComponents(); });
        QObject::connect(field, &QLineEdit::returnPressed, field, [this, field] { send("startSearch:", field); });
    }
    // Starting a running QTimer restarts its countdown. Resizes at 0, 100 and 200 ms thus lead to
    // one measurement at about 450 ms, not three.
    new EventWatcher(outlets_.window, QEvent::Resize, [this] { liveResizeTimer_.start(); });
    QObject::connect(&liveResizeTimer_, &QTimer::timeout, outlets_.window, [this] { noteHeightOfAllRowsChanged(); });
}

void DownloadInfoWindowController::send(const Selector& selector, QObject* sender) {
    ActionRegistry::shared().send(selector, responder_, sender);
}

void DownloadInfoWindowController::windowDidLoad() {
    setupComponents();
}

// searchTarget_ has to be settled before the pop-ups are filled, because the language list belongs
// to the chosen service. The full refresh comes last, when the page and fields are in place.
void DownloadInfoWindowController::setupComponents() {
    searchTarget_ = UserDefaultsKeys::lastVideoSearchTarget().read();
    if (!isAvailable(searchTarget_)) {
        // The stored choice stays for a later build that can search it.
        const auto targets = enumAllCases<StoreSearchTarget>();
        // Takes the first available target in enumeration order. If none is available, the stored
        // one stays selected and its searches are left to the later checks.
        const auto found = std::find_if(targets.begin(), targets.end(), isAvailable);
        if (found != targets.end())
            searchTarget_ = *found;
    }
    setupServicePopUpButton();
    setupLanguagePopUpButton();
    outlets_.contentContainerView->setCurrentWidget(outlets_.searchContentView);
    outlets_.nameSearchField->setText(QString::fromStdString(initialSearchTitle_));
    outlets_.infoTableView->setColumnWidth(0, 170);
    setupTouchBar();
    reloadComponents();
}

void DownloadInfoWindowController::setupServicePopUpButton() {
    QComboBox& popUp = *outlets_.servicePopUpButton;
    // Clearing and refilling moves the current index several times; blocking the signals keeps
    // listeners from seeing those passing states.
    const QSignalBlocker quiet(popUp);
    popUp.clear();
    const auto targets = enumAllCases<StoreSearchTarget>();
    bool separated = false;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const StoreSearchTarget target = targets[index];
        // The separator goes in once, before the first target that isn't a film. This expects the
        // enumeration to list the film targets first.
        if (!isMovie(target) && !separated) {
            popUp.insertSeparator(popUp.count());
            separated = true;
        }
        const std::string title = isAvailable(target)
                                      ? localizedDescription(target)
                                      : TL("StoreImporterUnavailableService", localizedDescription(target));
        // The enumeration index travels as item data because the separator takes up a row. With
        // two film targets and one show target, the show sits in row 3 but carries 2, and
        // findData(2) leads back to row 3.
        popUp.addItem(QString::fromStdString(title), static_cast<int>(index));
        // A service that can't be searched stays listed with a different title but can't be
        // picked. The item just added is the last one, at count() - 1.
        if (!isAvailable(target))
            if (auto* model = qobject_cast<QStandardItemModel*>(popUp.model()))
                model->item(popUp.count() - 1)->setEnabled(false);
    }
    const auto position = std::find(targets.begin(), targets.end(), searchTarget_);
    const int tag = position == targets.end() ? 0 : static_cast<int>(position - targets.begin());
    // findData gives -1 when nothing carries the tag; the maximum turns that into the first row.
    popUp.setCurrentIndex(std::max(0, popUp.findData(tag)));
}

void DownloadInfoWindowController::setupLanguagePopUpButton() {
    QComboBox& popUp = *outlets_.languagePopUpButton;
    const QSignalBlocker quiet(popUp);
    popUp.clear();
    const auto service = serviceType(searchTarget_);
    const auto& languages = service->languages();
    for (std::size_t index = 0; index < languages.size(); ++index)
        popUp.addItem(QString::fromStdString(service->languageTitle(languages[index])), static_cast<int>(index));
    // The saved language is matched by its displayed title. If the service doesn't offer it,
    // findText gives -1 and no item is current; selectedLanguage then falls back to the service's
    // default.
    popUp.setCurrentIndex(popUp.findText(QString::fromStdString(service->languageTitle(savedLanguage(searchTarget_)))));
}

void DownloadInfoWindowController::setupTouchBar() {
    const std::weak_ptr<Responder> target = responder_;
    const auto button = [target](const char* titleKey, const Selector& action) {
        TouchBarButtonSettings settings;
        settings.title = TL(titleKey);
        settings.action = action;
        settings.target = target;
        return settings;
    };
    // Asks the responder about the button's own action, so the touch bar follows the rules in
    // validateUserInterfaceItem. With the responder gone the button is disabled.
    const auto enabledByRule = [target](DynamicTouchBarItem& item) {
        const auto responder = target.lock();
        ValidatedItem validated{item.button()->action, 0, std::nullopt};
        item.setEnabled(responder && responder->validate(validated));
    };
    const std::weak_ptr<DownloadInfoWindowController> weak = self();
    // Builds one set of items for the form page and one for the artwork page; the condition given
    // with each set compares its page with the one now showing.
    for (const bool artworks : {false, true}) {
        dynamicTouchBar_.addItemSet([weak, artworks] {
            const auto sheet = weak.lock();
            return sheet && sheet->isShowingArtworks() == artworks;
        });
        dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
        if (artworks) {
            dynamicTouchBar_.addButton(button("StoreImporterNoArtworkAction", "applyWithNoArtwork:"), enabledByRule);
            dynamicTouchBar_.addButton(button("StoreImporterWithArtworkAction", "applyWithArtwork:"), enabledByRule);
        } else {
            dynamicTouchBar_.addButton(button("StoreImporterCancelAction", "cancelSheet:"), enabledByRule);
            dynamicTouchBar_.addButton(button("StoreImporterContinueAction", "continueEdition:"), enabledByRule);
        }
        dynamicTouchBar_.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
    }
}

// MARK: - State

bool DownloadInfoWindowController::isShowingArtworks() const {
    // The container's current page is the sole record of which page is open, so there is no
    // separate flag to keep in step. Before the window is made the container is null and the
    // answer is no.
    return outlets_.contentContainerView &&
           outlets_.contentContainerView->currentWidget() == outlets_.searchArtworksView;
}

bool DownloadInfoWindowController::canStartSearch() const {
    // A name of spaces alone counts as empty. Season and episode are not needed to start.
    return !isSearchingMetadata_ && outlets_.nameSearchField && !outlets_.nameSearchField->text().trimmed().isEmpty();
}

bool DownloadInfoWindowController::canApplyWithArtwork() const {
    return !isSearchingMetadata_ && isShowingArtworks() && selectedResult_ && !selectedResult_->artworks().empty() &&
           artworkSelection_ && !selectedRows(*outlets_.artworkCollectionView).empty();
}

// Holds the rules for the selectors registered in makeWindow. Several handlers ask it again before
// acting, since a selector can arrive while its button is disabled. A new action needs a case
// here, or it falls through to the final refusal.
bool DownloadInfoWindowController::validateUserInterfaceItem(ValidatedItem& item) const {
    const Selector& action = item.action;
    const bool idle = !isSearchingMetadata_;
    if (action == "switchContent:")
        return true;
    if (action == "startSearch:")
        return canStartSearch();
    if (action == "editForm:" || action == "changeService:" || action == "changeLanguage:")
        return idle;
    if (action == "goBackButton:" || action == "applySheet:" || action == "applyWithNoArtwork:")
        return idle && isShowingArtworks();
    if (action == "cancelSheet:")
        return idle && !isShowingArtworks();
    if (action == "continueEdition:")
        return idle && !isShowingArtworks() && lastSearch_ && selectedResult_;
    if (action == "applyWithArtwork:") {
        if (!canApplyWithArtwork())
            return false;
        // canApplyWithArtwork has established that a row is selected, so begin() has an element.
        // The row can still belong to an earlier grid: with row 4 selected and a new result of two
        // artworks, 4 < 2 refuses it.
        const auto rows = selectedRows(*outlets_.artworkCollectionView);
        return *rows.begin() < selectedResult_->artworks().size();
    }
    if (action == "showCatalogueAccess:")
        return idle && isAvailable(searchTarget_);
    return false;
}

// Works out the controls from the current state alone, so it can be called after any change and
// more than once. Without a window the outlets aren't there to update, and it returns at once.
void DownloadInfoWindowController::reloadComponents() {
    if (!windowIfLoaded())
        return;
    dynamicTouchBar_.reloadDisplayedItems();
    const bool busy = isSearchingMetadata_;
    const bool artworks = isShowingArtworks();
    busy ? outlets_.progressIndicator->startAnimation() : outlets_.progressIndicator->stopAnimation();
    outlets_.progressIndicator->setVisible(busy);
    outlets_.titleTextField->setText(
        localizedText(artworks ? "StoreImporterChooseArtwork" : "StoreImporterSearchMovie"));

    outlets_.cancelButton->setEnabled(!busy && !artworks);
    outlets_.cancelButton->setHidden(artworks);
    outlets_.continueButton->setEnabled(!busy && !artworks && lastSearch_);
    outlets_.continueButton->setHidden(artworks);
    outlets_.noArtworkButton->setEnabled(!busy && artworks);
    outlets_.noArtworkButton->setHidden(!artworks);
    outlets_.withArtworkButton->setEnabled(canApplyWithArtwork());
    outlets_.withArtworkButton->setHidden(!artworks);
    outlets_.goBackButton->setEnabled(!busy && artworks);
    outlets_.goBackButton->setHidden(!artworks);
    outlets_.servicePopUpButton->setEnabled(!busy);
    outlets_.languagePopUpButton->setEnabled(!busy);
    outlets_.nameSearchField->setEnabled(!busy);
    const bool movie = isMovie(searchTarget_);
    // Season and episode apply to shows, so they and their labels are hidden for a film target.
    // The typed text stays in the fields and makeSearch ignores it for films.
    for (QWidget* control : std::initializer_list<QWidget*>{outlets_.seasonSearchField, outlets_.episodeSearchField}) {
        control->setEnabled(!busy);
        control->setHidden(movie);
    }
    outlets_.seasonLabel->setHidden(movie);
    outlets_.episodeLabel->setHidden(movie);
    outlets_.searchButton->setEnabled(canStartSearch());
    ValidatedItem access{"showCatalogueAccess:", 0, std::nullopt};
    outlets_.accessButton->setEnabled(validateUserInterfaceItem(access));
    // Follows the button just updated above, so this line must come after it.
    outlets_.placeholderAccessButton->setEnabled(outlets_.accessButton->isEnabled());
    reloadPlaceholder();
}

// Picks the text by priority: a failure, then a service switched off, then a finished search
// without results, then the hint for a first search.
void DownloadInfoWindowController::reloadPlaceholder() {
    const auto service = serviceType(searchTarget_);
    const bool on = CatalogueAccess::standard()->isEnabled(service->identifier());
    QString shown;
    bool offersAccess = false;
    if (failure_) {
        shown = QString::fromStdString(failure_->message);
        // The access button is offered for failures that the access sheet can address, a service
        // switched off or a missing key. Other failures show their message alone.
        offersAccess =
            failure_->kind == MetadataSearchError::Kind::off || failure_->kind == MetadataSearchError::Kind::noKey;
    } else if (!on) {
        shown = QString::fromStdString(TL("StoreImporterServiceOff", service->displayName()));
        offersAccess = true;
    } else if (lastSearch_) {
        shown = localizedText("StoreImporterNoResults");
    } else {
        shown = localizedText("StoreImporterSearchHint");
    }
    outlets_.placeholderTextField->setText(shown);
    outlets_.placeholderAccessButton->setVisible(offersAccess);
    // A failure hides the list without emptying it. If loading one of five results fails, the
    // message replaces them, and they return once failure_ is cleared, for example by
    // changeService.
    const bool list = !failure_ && !searchResults_.empty();
    outlets_.resultsView->setCurrentWidget(list ? static_cast<QWidget*>(outlets_.titleTableView)
                                                : outlets_.placeholderView);
}

int DownloadInfoWindowController::heightOfRow(const QTableView& table, int row) const {
    if (&table == outlets_.titleTableView)
        return rowHeight;
    // The cell view is the table's delegate and measures the wrapped text. With another delegate
    // or no model the row keeps the basic height.
    const auto* cell = dynamic_cast<const StoreMediaSearchTableCellView*>(table.itemDelegate());
    int height = rowHeight;
    if (!cell || !table.model())
        return height;
    // Measuring happens outside painting, when Qt supplies no option, so one is built from the
    // table's own state and font.
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.font = table.font();
    option.fontMetrics = table.fontMetrics();
    // The tallest cell decides, but never below rowHeight: cells needing 20 and 46 give 46, cells
    // needing 20 and 24 give 28.
    for (int column = 0; column < table.model()->columnCount(); ++column)
        height = std::max(height,
                          cell->heightForWidth(option, table.model()->index(row, column), table.columnWidth(column)));
    return height;
}

// Heights depend on the column widths and the text, so this runs after a resize and after the info
// values change.
void DownloadInfoWindowController::noteHeightOfAllRowsChanged() {
    for (QTableView* table : {outlets_.titleTableView, outlets_.infoTableView})
        if (table && table->model())
            for (int row = 0; row < table->model()->rowCount(); ++row)
                table->setRowHeight(row, heightOfRow(*table, row));
}

// MARK: - Queue

template <class Result>
void DownloadInfoWindowController::enqueue(std::function<Result()> work, Finish<Result> finish) {
    // New work takes the place of whatever is still queued, so the sheet follows the latest
    // request.
    searchOperationQueue_.cancelAllOperations();
    // The operation holds the sheet strongly until it ends. work runs away from the main thread,
    // so it must capture copies of what it needs and leave widgets and sheet members to finish.
    searchOperationQueue_.addOperation([sheet = self(), work = std::move(work), finish = std::move(finish)]() mutable {
        // The flag and the controls change on the main thread before work begins, so the form is
        // locked while it runs. The flag rises when the operation starts, not when it is queued.
        platform::MainQueue::sync([&] {
            sheet->isSearchingMetadata_ = true;
            sheet->reloadComponents();
        });
        Result result = work();
        platform::MainQueue::sync([&] {
            // Lowered before finish, which relies on it: didDownload closes the sheet only when
            // nothing is running, and the refreshes in the other finishers would otherwise leave
            // the controls locked.
            sheet->isSearchingMetadata_ = false;
            // A window gone with its host takes its widgets along.
            if (sheet->windowIfLoaded())
                finish(*sheet, std::move(result));
        });
        // The sheet is let go on the main thread, where its widgets live.
        platform::MainQueue::async([sheet = std::move(sheet)] {});
    });
}

// MARK: - Search

std::string DownloadInfoWindowController::selectedLanguage() const {
    const auto service = serviceType(searchTarget_);
    const auto& languages = service->languages();
    const QVariant tag = outlets_.languagePopUpButton->currentData();
    // An empty pop-up selection has no data and becomes -1, which fails the range check and yields
    // the default language.
    const int index = tag.isValid() ? tag.toInt() : -1;
    if (index >= 0 && static_cast<std::size_t>(index) < languages.size())
        return languages[static_cast<std::size_t>(index)];
    return service->defaultLanguage();
}

// Reads the form on the main thread into a value that the worker can use alone. It gives none when
// the target has no matching service type.
std::optional<MetadataSearch> DownloadInfoWindowController::makeSearch() const {
    const std::string language = selectedLanguage();
    const std::string name = outlets_.nameSearchField->text().toStdString();
    if (isMovie(searchTarget_)) {
        if (auto service = movieServiceType(searchTarget_))
            return MetadataSearch::movie(std::move(service), name, language);
        return std::nullopt;
    }
    // Numbers that can't be read are left out rather than refused: season "+2" with episode "x"
    // searches season 2 with no episode.
    if (auto service = showServiceType(searchTarget_))
        return MetadataSearch::show(std::move(service), name, wholeInteger(outlets_.seasonSearchField->text()),
                                    wholeInteger(outlets_.episodeSearchField->text()), language);
    return std::nullopt;
}

void DownloadInfoWindowController::startSearch() {
    if (!canStartSearch())
        return;
    auto search = makeSearch();
    if (!search)
        return;
    // The same search goes to the worker and on to didSearch, so lastSearch_ names the search that
    // produced the results instead of being read from the form again.
    enqueue<SearchOutcome>([search = *search] { return search.run(); },
                           [search = *search](DownloadInfoWindowController& sheet, SearchOutcome outcome) {
                               sheet.didSearch(search, std::move(outcome));
                           });
}

void DownloadInfoWindowController::didSearch(MetadataSearch search, SearchOutcome outcome) {
    // Recorded for failed searches too, because the placeholder and continueEdition ask whether a
    // search has been made.
    lastSearch_ = std::move(search);
    if (auto* results = std::get_if<MetadataResults>(&outcome)) {
        searchResults_ = std::move(*results);
        failure_.reset();
    } else {
        searchResults_.clear();
        failure_ = std::get<MetadataSearchError>(std::move(outcome));
    }
    // An artwork fetched for an earlier result must not be written with the new ones.
    artworkB64_.reset();
    reloadSearchResults();
    reloadComponents();
    outlets_.titleTableView->setFocus();
}

void DownloadInfoWindowController::reloadSearchResults() {
    titleModel_->reload(searchResults_.size());
    // With an empty list there is no row 0, so nothing ends up selected.
    titleSelection_->force([this] { selectOnlyRows(*outlets_.titleTableView, platform::IndexSet{0}); });
    // Set directly instead of being left to the selection signal: an empty list has no row to
    // select, yet the previous result must still be dropped.
    selectedResult_ = searchResults_.empty() ? nullptr : searchResults_.front();
    reloadInfoValues();
}

void DownloadInfoWindowController::reloadSelectedResult() {
    const auto rows = selectedRows(*outlets_.titleTableView);
    // No selection is turned into an index one past the end. With five results and no row chosen,
    // 5 < 5 fails and selectedResult_ becomes null.
    const std::size_t row = rows.empty() ? searchResults_.size() : *rows.begin();
    selectedResult_ = row < searchResults_.size() ? searchResults_[row] : nullptr;
    reloadInfoValues();
    reloadComponents();
}

// Leaves infoValues_ unset without a result, which is what makes performEdition do nothing.
// Heights are measured after the reload because the new rows bring new text.
void DownloadInfoWindowController::reloadInfoValues() {
    if (selectedResult_)
        infoValues_ = sortedValues(*selectedResult_);
    else
        infoValues_.reset();
    infoModel_->reload(infoValues_ ? infoValues_->size() : 0);
    noteHeightOfAllRowsChanged();
}

void DownloadInfoWindowController::editForm() {
    if (!isSearchingMetadata_)
        reloadComponents();
}

void DownloadInfoWindowController::changeService() {
    if (isSearchingMetadata_)
        return;
    const auto targets = enumAllCases<StoreSearchTarget>();
    const QVariant tag = outlets_.servicePopUpButton->currentData();
    const int index = tag.isValid() ? tag.toInt() : -1;
    // The item data is the index into the enumeration, as stored by setupServicePopUpButton.
    // Without usable data the choice falls back to a fixed film target.
    searchTarget_ = index >= 0 && static_cast<std::size_t>(index) < targets.size()
                        ? targets[static_cast<std::size_t>(index)]
                        : StoreSearchTarget::movieAppleTV;
    UserDefaultsKeys::lastVideoSearchTarget().write(searchTarget_);
    // A failure of the other catalogue no longer applies.
    failure_.reset();
    setupServicePopUpButton();
    // Languages belong to a service, so the list is rebuilt from the new searchTarget_ and shows
    // the language saved for that target.
    setupLanguagePopUpButton();
    reloadComponents();
}

void DownloadInfoWindowController::changeLanguage() {
    // Stored per target, so switching services and back restores the choice made for each.
    if (!isSearchingMetadata_)
        save(searchTarget_, selectedLanguage());
}

// MARK: - Pages

void DownloadInfoWindowController::switchContent() {
    if (!outlets_.contentContainerView)
        return;
    outlets_.contentContainerView->setCurrentWidget(isShowingArtworks() ? outlets_.searchContentView
                                                                        : outlets_.searchArtworksView);
    reloadComponents();
}

void DownloadInfoWindowController::goBack() {
    if (!isSearchingMetadata_ && isShowingArtworks())
        switchContent();
}

void DownloadInfoWindowController::continueEdition() {
    ValidatedItem item{"continueEdition:", 0, std::nullopt};
    if (!validateUserInterfaceItem(item))
        return;
    // Loads through lastSearch_, which carries its own service and language. If the pop-up was
    // changed after the search, the result is still loaded from the catalogue it came from.
    enqueue<LoadOutcome>(
        [search = *lastSearch_, result = selectedResult_] { return search.load(*result); },
        [](DownloadInfoWindowController& sheet, LoadOutcome outcome) { sheet.didLoad(std::move(outcome)); });
}

void DownloadInfoWindowController::didLoad(LoadOutcome outcome) {
    if (auto* error = std::get_if<MetadataSearchError>(&outcome)) {
        // The form page stays open and the placeholder shows the message. The results and the
        // selection are kept.
        failure_ = std::move(*error);
        reloadComponents();
        return;
    }
    selectedResult_ = std::get<std::shared_ptr<const platform::MetadataResult>>(std::move(outcome));
    failure_.reset();
    // Must come before reloadArtworks, which fills the grid only while the artwork page is
    // showing. It relies on the form page being current, as continueEdition required.
    switchContent();
    reloadArtworks();
    // Preselects the first artwork; the refresh after it can then enable the button that applies
    // with artwork.
    artworkSelection_->force([this] { selectOnlyRows(*outlets_.artworkCollectionView, platform::IndexSet{0}); });
    reloadComponents();
}

void DownloadInfoWindowController::reloadArtworks() {
    const std::vector<platform::MetadataArtwork> none;
    const auto& artworks = isShowingArtworks() && selectedResult_ ? selectedResult_->artworks() : none;
    ArtworkCollectionViewItem& items = *outlets_.artworkItem;
    // The items are sized and filled before the model is reloaded, because the model takes its
    // labels from them as soon as the view asks.
    items.setItemCount(artworks.size());
    for (std::size_t row = 0; row < artworks.size(); ++row)
        items.setRepresentedObject(row, artworks[row]);
    artworkModel_->reload(artworks.size());
}

// MARK: - Ending

void DownloadInfoWindowController::cancelSheet() {
    if (!isSearchingMetadata_ && !isShowingArtworks())
        closeWithCode(0);
}

void DownloadInfoWindowController::applySheet() {
    if (!isSearchingMetadata_ && isShowingArtworks())
        endSheetWithApply();
}

void DownloadInfoWindowController::applyWithNoArtwork() {
    applySheet();
}

void DownloadInfoWindowController::applyWithArtwork() {
    ValidatedItem item{"applyWithArtwork:", 0, std::nullopt};
    if (!validateUserInterfaceItem(item))
        return;
    // The row is read here, on the main thread, and the artwork itself is copied into the work, so
    // the worker touches neither the grid nor selectedResult_.
    const auto row = *selectedRows(*outlets_.artworkCollectionView).begin();
    enqueue<std::optional<std::string>>(
        [artwork = selectedResult_->artworks()[row]]() -> std::optional<std::string> {
            // A picture that can't be loaded or encoded gives no value, and didDownload then ends
            // the sheet with no artwork set.
            const auto image = loadImage(artwork);
            const auto jpeg = image ? KestrelImage::jpegData(*image, 1.0) : std::nullopt;
            if (!jpeg)
                return std::nullopt;
            return platform::encodeBase64(*jpeg);
        },
        [](DownloadInfoWindowController& sheet, std::optional<std::string> artwork) {
            sheet.didDownload(std::move(artwork));
        });
}

// Runs after enqueue has lowered the flag, so the idle check passes here. Stored before closing,
// since performEdition reads artworkB64_.
void DownloadInfoWindowController::didDownload(std::optional<std::string> artwork) {
    artworkB64_ = std::move(artwork);
    reloadComponents();
    if (!isSearchingMetadata_ && isShowingArtworks())
        endSheetWithApply();
}

void DownloadInfoWindowController::endSheetWithApply() {
    QWidget* sheet = windowIfLoaded();
    // Without a running modal session there is nothing to end, so a late or repeated call has no
    // effect.
    if (!sheet || !ModalSession::isRunning(sheet))
        return;
    // Editing in progress is ended while the window is still open, before the code is reported.
    forceEndEditing(sheet);
    closeWithCode(1);
}

// MARK: - Access

void DownloadInfoWindowController::showCatalogueAccess() {
    ValidatedItem item{"showCatalogueAccess:", 0, std::nullopt};
    if (!validateUserInterfaceItem(item))
        return;
    // The credential is looked up off the main thread, and just the fact that one exists is passed
    // on to the sheet.
    enqueue<bool>(
        [identifier = serviceType(searchTarget_)->identifier()] {
            return CatalogueAccess::standard()->credential(identifier).has_value();
        },
        [](DownloadInfoWindowController& sheet, bool stored) { sheet.presentCatalogueAccess(stored); });
}

void DownloadInfoWindowController::presentCatalogueAccess(bool hasStoredCredential) {
    const auto service = serviceType(searchTarget_);
    auto access = std::make_shared<CatalogueAccessWindowController>(service->identifier(), service->displayName());
    access->setEnabled(CatalogueAccess::standard()->isEnabled(service->identifier()));
    access->setHasStoredCredential(hasStoredCredential);
    const std::weak_ptr<DownloadInfoWindowController> weak = self();
    // The closure owns the access controller because its values are read after that sheet has
    // ended. Any code but 1 leaves the settings as they were.
    beginSheet(access, [weak, access](int code) {
        if (const auto sheet = weak.lock(); sheet && code == 1)
            sheet->applyCatalogueAccess(access->serviceIdentifier(), access->isEnabled(), access->typedCredential());
    });
}

void DownloadInfoWindowController::applyCatalogueAccess(const std::string& identifier, bool enabled,
                                                        std::string credential) {
    CatalogueAccess::standard()->setEnabled(identifier, enabled);
    // The new settings may have removed the cause of these two failures, so their message goes.
    // Other kinds, such as a failed request, aren't affected by access and stay.
    if (failure_ &&
        (failure_->kind == MetadataSearchError::Kind::off || failure_->kind == MetadataSearchError::Kind::noKey))
        failure_.reset();
    reloadComponents();
    // An empty field means no new credential was typed; the stored one is neither replaced nor
    // removed.
    if (credential.empty())
        return;
    const std::string name = serviceType(searchTarget_)->displayName();
    enqueue<bool>(
        [identifier, credential = std::move(credential)] {
            return CatalogueAccess::standard()->storeCredential(identifier, credential);
        },
        [name](DownloadInfoWindowController& sheet, bool stored) {
            if (!stored)
                sheet.failure_ =
                    MetadataSearchError{MetadataSearchError::Kind::noKey, 0, TL("CatalogueAccessNotStored", name)};
            sheet.reloadComponents();
        });
}

// MARK: - Opening and writing

void DownloadInfoWindowController::setupInitialSearchTitle(const TagEditorList& editors) {
    // Kept as a member because the title may arrive before the window exists; setupComponents then
    // puts it in the field. With a window already loaded, the field is updated here.
    initialSearchTitle_ = ::initialSearchTitle(editors);
    if (windowIfLoaded()) {
        outlets_.nameSearchField->setText(QString::fromStdString(initialSearchTitle_));
        reloadComponents();
    }
}

void DownloadInfoWindowController::performEdition(const TagEditorList& editors) {
    // Without a selected result there are no values to write, so no task is added.
    if (!infoValues_)
        return;
    // The task is built from the values as they stand now. An unset artworkB64_ means that no
    // artwork was fetched.
    TaskManager::shared().addTask(makeEditionTask(editors, editionValues(*infoValues_, artworkB64_)));
}
