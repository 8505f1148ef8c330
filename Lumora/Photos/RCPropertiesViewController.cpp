/*
 * Builds the properties pane and keeps it in step with the manager's selection. makeView lays the
 * table with its Apply button and the placeholder over each other, then viewDidLoad fills the
 * model and subscribes to notifications, so the widgets must exist before anything is wired. A
 * changed selection swaps the model's profile, while a change inside the shown profile only
 * reloads the rows; both then recompute the row heights and the visible half. Edits and applies
 * are not carried out here but handed to the window controller, which is held weakly and may be
 * gone.
 */
#include "Lumora/Photos/RCPropertiesViewController.hpp"

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteManager.hpp"
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/ViewAnimation.hpp"
#include "Lumora/Photos/RCViewParts.hpp"
#include "Lumora/Photos/RCWindowController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/ContentTableRowView.hpp"
#include "Platform/MainQueue.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// The pane shows one profile even when several are selected: with B and C selected in that order
// it shows B. An empty selection gives null, which the rest of the class reads as "show the
// placeholder".
std::shared_ptr<PhotosRemoteProfile> firstSelectedProfile() {
    const auto selected = PhotosRemoteManager::shared().selectedProfiles();
    return selected.empty() ? nullptr : selected.front();
}

} // namespace

RCPropertiesViewController::RCPropertiesViewController(std::weak_ptr<RCWindowController> windowController)
    : windowController_(std::move(windowController)) {}

RCPropertiesViewController::~RCPropertiesViewController() = default;

// Returns a reference, so the case without a model needs an object that outlives the call; the
// static empty pointer serves for it. Callers can therefore test the result before makeView has
// run.
const std::shared_ptr<PhotosRemoteProfile>& RCPropertiesViewController::profile() const {
    static const std::shared_ptr<PhotosRemoteProfile> none;
    return model_ ? model_->profile() : none;
}

QWidget* RCPropertiesViewController::makeView() {
    auto* view = new QWidget;
    view->setObjectName("RCPropertiesView");
    auto* stack = new QGridLayout(view);
    stack->setContentsMargins(0, 0, 0, 0);

    auto* content = new QWidget;
    contentView_ = content;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 0, 4, 8);
    layout->setSpacing(8);
    auto* table = new TagValueTableView;
    tableView_ = table;
    table->setObjectName("propertiesTableView");
    auto* model = new RCPropertiesTableModel(table);
    model_ = model;
    table->setModel(model);
    ContentTableRowView::install(*table);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFrameShape(QFrame::NoFrame);
    layout->addWidget(table, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* apply = new QPushButton(QString::fromStdString(TL("RemotePropertiesApplyButton")));
    applyChangesButton_ = apply;
    apply->setObjectName("applyChangesButton");
    buttons->addWidget(apply);
    layout->addLayout(buttons);
    stack->addWidget(content, 0, 0);

    placeholderView_ = makePlaceholderView("RemotePropertiesPlaceholderTitle", "RemotePropertiesPlaceholderMessage",
                                           "propertiesPlaceholderView");
    // Shares grid cell 0,0 with the content, so the two overlap and reloadState decides which one
    // is seen.
    stack->addWidget(placeholderView_, 0, 0);
    return view;
}

void RCPropertiesViewController::viewDidLoad() {
    // Fills the model by hand, because the subscription below reports only changes that come after
    // it.
    model_->setProfile(firstSelectedProfile());
    QObject::connect(tableView_, &QAbstractItemView::doubleClicked, tableView_, [this] { editProperty(); });
    QObject::connect(applyChangesButton_, &QPushButton::clicked, applyChangesButton_, [this] { applyChanges(); });
    // Whether a property can be edited depends on the selected row, so the window has its toolbar
    // items checked again on each selection change.
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_, [this] {
        if (const auto window = windowController_.lock())
            window->updateWindowState();
    });
    tableView_->keyDown = [this](QKeyEvent& event) { return keyDown(event); };
    // A drag of the splitter changes the width many times, so the rows are not measured during it;
    // the end-of-resizing notification below does that once. Without a tracker every width change
    // measures them.
    tableView_->widthDidChange = [this] {
        if (!splitViewTracker_ || !splitViewTracker_->isResizingSplitView())
            resizeRowHeights();
    };

    const auto self = std::static_pointer_cast<RCPropertiesViewController>(shared_from_this());
    managerDidChangeProfilesSubscriber_.subscribe<RCPropertiesViewController>(
        PhotosRemoteManager::didChangeProfilesNotification(), &PhotosRemoteManager::shared(),
        NoteDelivery::postingThread, self,
        [](RCPropertiesViewController& list, const platform::Notification&) { list.managerDidChangeProfiles(); });
    // Both notifications are taken from any sender, since the shown profile changes over time;
    // profileDidChange drops those of other profiles. That way the subscriptions need not be
    // renewed with each selection.
    for (auto [subscriber, name] :
         {std::pair{&profileDidChangeInfoSubscriber_, &PhotosRemoteProfile::didChangeInfoNotification},
          std::pair{&profileDidChangeValuesSubscriber_, &PhotosRemoteProfile::didChangeValuesNotification}})
        subscriber->subscribe<RCPropertiesViewController>(
            name(), nullptr, NoteDelivery::postingThread, self,
            [](RCPropertiesViewController& list, const platform::Notification& note) { list.profileDidChange(note); });
    // The window makes its split view before it asks for this pane's view, so the splitter is
    // there by now. Without a window or splitter there is no tracker and no subscription to it.
    if (const auto window = windowController_.lock(); window && window->splitView()) {
        splitViewTracker_ = SplitViewTracker::make(window->splitView());
        splitViewDidEndResizingSubscriber_.subscribe<RCPropertiesViewController>(
            SplitViewTracker::didEndResizingNotification(), window->splitView(), NoteDelivery::postingThread, self,
            [](RCPropertiesViewController& list, const platform::Notification&) { list.resizeRowHeights(); });
    }
    resizeRowHeights();
    reloadState();
}

void RCPropertiesViewController::resizeRowHeights() {
    if (tableView_)
        noteHeightOfAllRowsChanged(*tableView_);
}

void RCPropertiesViewController::reloadState() {
    QWidget* content = contentView_.data();
    // The pointers are null before makeView and after the widgets are destroyed; there is nothing
    // to update then.
    if (!content || !placeholderView_ || !applyChangesButton_)
        return;
    // The last argument of setWithAnimation says whether to hide the view, so the two calls get
    // opposite values: a shown profile hides the placeholder and reveals the content.
    const bool shown = profile() != nullptr;
    setWithAnimation(*placeholderView_, viewFadeDuration, shown);
    setWithAnimation(*content, viewFadeDuration, !shown);
    applyChangesButton_->setEnabled(canApplyChanges());
}

void RCPropertiesViewController::managerDidChangeProfiles() {
    auto first = firstSelectedProfile();
    // Compares the pointers, not the contents. A selection that grows from B to B, C leaves the
    // first profile as it was, so the table is not reset and keeps its selected row.
    if (first == profile())
        return;
    model_->setProfile(std::move(first));
    resizeRowHeights();
    reloadState();
}

void RCPropertiesViewController::profileDidChange(const platform::Notification& note) {
    // A note about a profile that is not on display needs no redraw here.
    if (note.sender != profile().get())
        return;
    model_->reloadFirstColumn();
    resizeRowHeights();
    reloadState();
}

std::optional<int> RCPropertiesViewController::selectedRow() const {
    if (!tableView_)
        return std::nullopt;
    const auto rows = selectedRows(*tableView_);
    // The table is in single-selection mode, so the first row is the only one.
    return rows.empty() ? std::nullopt : std::optional(static_cast<int>(*rows.begin()));
}

bool RCPropertiesViewController::canApplyChanges() const {
    return profile() && !profile()->isEmpty();
}

bool RCPropertiesViewController::canEditProperty() const {
    return profile() && selectedRow();
}

void RCPropertiesViewController::applyChanges() {
    if (!canApplyChanges())
        return;
    if (const auto window = windowController_.lock())
        window->applyProfile();
}

void RCPropertiesViewController::editProperty() {
    if (canEditProperty())
        editProperty(*selectedRow());
}

void RCPropertiesViewController::editProperty(int row) {
    const auto property = RCPropertiesTableModel::property(row);
    // Captures the weak window and the property by value rather than this pane, so the queued
    // block does not depend on the pane or the table row still being there when it runs.
    platform::MainQueue::async([window = windowController_, property] {
        if (const auto shown = window.lock())
            shown->editProperty(property);
    });
}

bool RCPropertiesViewController::keyDown(const QKeyEvent& event) {
    const auto code = eventKeyCode(event.key());
    // Other keys return false and are left to the table. The two handled keys count as consumed
    // even when no row is selected and editProperty does nothing.
    if (code != EventKeyCode::enter && code != EventKeyCode::rightArrow)
        return false;
    editProperty();
    return true;
}
