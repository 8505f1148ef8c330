/*
 * Builds the profile table and carries changes both ways between it and the shared manager.
 * Deleting and dropping change only the manager; its notification then updates the model, and the
 * table follows. A selection made in the table is written to the manager, while
 * `followingManager_` stops the manager's own updates from being written back. Each action that
 * changes the list ends by saving the profiles.
 */
#include "Lumora/Photos/RCProfilesViewController.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Photos/RCProfileTableCellViews.hpp"
#include "Lumora/Photos/RCWindowController.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"

#include <QHeaderView>
#include <QMenu>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

RCProfilesViewController::RCProfilesViewController(std::weak_ptr<RCWindowController> windowController)
    : windowController_(std::move(windowController)) {}

RCProfilesViewController::~RCProfilesViewController() = default;

const QString& RCProfilesViewController::profilesTableViewRowPBType() {
    static const QString type = makePrivateDragType("profilesTableViewRow");
    return type;
}

QWidget* RCProfilesViewController::makeView() {
    auto* view = new QWidget;
    view->setObjectName("RCProfilesView");
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    moreCell_ = new RCProfileMoreTableCellView([this](std::size_t row) { deleteProfile(row); });
    // The order fixes the column numbers and has to match the `Column` enumeration of the model,
    // which picks each cell's value by number.
    const std::vector<FileItemTableCellView*> types{new RCProfileSelectionTableCellView, new RCProfileNameTableCellView,
                                                    new RCProfileCommentTableCellView, moreCell_};
    auto* table = new RightClickTableView;
    tableView_ = table;
    table->setObjectName("profilesTableView");
    auto* model = new RCProfilesTableModel(FileTableRowView::columns(types), profilesTableViewRowPBType(), table);
    model_ = model;
    // The callbacks given to the model, the more cell and the shortcuts hold a plain `this`, so
    // the controller has to outlive the view's use of them.
    model->acceptDrop = [this](const QMimeData& data, std::size_t row) { return acceptDrop(data, row); };
    table->setModel(model);
    FileTableRowView::install(*table, types);
    table->horizontalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setDragDropMode(QAbstractItemView::DragDrop);
    table->setDragDropOverwriteMode(false);
    table->setDefaultDropAction(Qt::MoveAction);
    table->setMinimumWidth(300);
    auto* menu = new QMenu(table);
    tableMenu_ = menu;
    menu->addAction(ActionRegistry::shared().makeAction(QString::fromStdString(TL("RemoteProfilesDeleteMenuItem")),
                                                        "deleteProfiles:", menu));
    ActionRegistry::shared().installMenuValidation(*menu);
    table->menu = menu;
    // With `Qt::WidgetShortcut` the keys act only while the table itself has the focus, so
    // Backspace typed in a text field elsewhere deletes no profile.
    for (const auto& key : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete)})
        QObject::connect(new QShortcut(key, table, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated, table,
                         [this] { deleteBackward(); });
    layout->addWidget(table);
    return view;
}

void RCProfilesViewController::viewDidLoad() {
    // The first fill shows the manager's selection before `selectionChanged` is connected. The
    // connection has to come after `makeView` has set the model, because `setModel` gives the
    // table a new selection model.
    followingManager_ = true;
    model_->applyProfileEdition(std::nullopt, tableView_->selectionModel());
    followingManager_ = false;
    QObject::connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, tableView_,
                     [this] { tableViewSelectionDidChange(); });
    // `shared_from_this` needs the controller to be held by a std::shared_ptr already when its
    // view loads.
    managerDidChangeProfilesSubscriber_.subscribe<RCProfilesViewController>(
        PhotosRemoteManager::didChangeProfilesNotification(), &PhotosRemoteManager::shared(),
        NoteDelivery::postingThread, std::static_pointer_cast<RCProfilesViewController>(shared_from_this()),
        [](RCProfilesViewController& list, const platform::Notification& note) {
            list.managerDidChangeProfiles(note);
        });
}

void RCProfilesViewController::managerDidChangeProfiles(const platform::Notification& note) {
    if (!model_)
        return;
    // Changing rows can make the selection model report passing selections, which would overwrite
    // the manager's before it is applied to the table. The flag works because the signal arrives
    // synchronously, while it is still set.
    followingManager_ = true;
    model_->applyProfileEdition(PhotosRemoteManager::profileEdition(note), tableView_->selectionModel());
    followingManager_ = false;
}

void RCProfilesViewController::tableViewSelectionDidChange() {
    if (followingManager_ || !model_)
        return;
    const auto rows = selectedRows(*tableView_);
    PhotosRemoteManager::shared().setSelectedProfiles(at(model_->rows(), rows));
}

void RCProfilesViewController::deleteBackward() {
    const auto window = windowController_.lock();
    // Only a live window that is applying blocks the deletion; if the window is gone, the deletion
    // goes ahead.
    if (window && window->isApplying())
        return;
    auto& manager = PhotosRemoteManager::shared();
    // Taken before anything is removed, since the rows are worked out from the selection that is
    // emptied below.
    const auto rows = RCProfilesTableModel::rowsToSelect();
    if (manager.selectedProfiles().empty() || rows.empty())
        return;
    manager.removeProfiles(rows);
    manager.setSelectedProfiles({});
    RCWindowController::saveProfiles();
}

void RCProfilesViewController::deleteProfile(std::size_t row) {
    auto& manager = PhotosRemoteManager::shared();
    const auto profiles = manager.profiles();
    if (row >= profiles.size())
        return;
    // This copy of the pointer keeps the profile alive after its removal, so that it can still be
    // looked up in the selection.
    const auto profile = profiles[row];
    manager.removeProfiles(indexes(profiles, [&](const auto& each) { return each == profile; }));
    // Other selected profiles stay selected: with A, B and C selected, deleting B leaves A and C.
    // If the deleted profile was not selected, the selection is not set again.
    auto selection = manager.selectedProfiles();
    if (const auto found = std::find(selection.begin(), selection.end(), profile); found != selection.end()) {
        selection.erase(found);
        manager.setSelectedProfiles(std::move(selection));
    }
    RCWindowController::saveProfiles();
}

bool RCProfilesViewController::acceptDrop(const QMimeData& data, std::size_t row) {
    auto& manager = PhotosRemoteManager::shared();
    const auto count = manager.profiles().size();
    const auto rows = RowDragArchive::unarchive(data, profilesTableViewRowPBType(), count);
    // `row` may equal `count`, which is the gap after the last row; anything beyond it is refused.
    if (!rows || rows->empty() || row > count)
        return false;
    // `row` is a position in the list as it stood before the move, which is how Qt reports a drop.
    manager.moveProfiles(*rows, static_cast<std::int64_t>(row));
    RCWindowController::saveProfiles();
    return true;
}
