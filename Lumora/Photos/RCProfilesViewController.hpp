#pragma once

#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Photos/RCProfileTableCellViews.hpp"
#include "Lumora/Photos/RCProfilesTableModel.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"

#include <QPointer>

#include <memory>

class QMenu;
class RCWindowController;

/// The left half of the remote-control window: the table of every remote profile, kept in step with the shared
/// manager. The table's selection and the manager's follow each other (the first selected profile carries the check
/// mark); Delete removes the selected profiles, a row's more button that row's profile; rows are reordered by drag
/// and drop within the list, and the new order is saved at once.
class RCProfilesViewController : public ViewController {
public:
    explicit RCProfilesViewController(std::weak_ptr<RCWindowController> windowController);
    ~RCProfilesViewController() override;

    /// The drag type of the list's rows: "private.profilesTableViewRow" and a UUID made once per run.
    static const QString& profilesTableViewRowPBType();

    RightClickTableView* tableView() const { return tableView_; }
    RCProfilesTableModel* model() const { return model_; }
    RCProfileMoreTableCellView* moreCell() const { return moreCell_; }
    /// The table's context menu.
    QMenu* tableMenu() const { return tableMenu_; }

    /// The manager changed: the rows follow and the selection becomes the manager's.
    void managerDidChangeProfiles(const platform::Notification& note);
    /// The table's selection changed: the manager's becomes the profiles of the selected rows, in row order.
    void tableViewSelectionDidChange();
    /// "deleteBackward:": while idle, removes the selected profiles, empties the selection and saves.
    void deleteBackward();
    /// The more button's delete: removes the profile of the row, takes it out of the selection and saves.
    void deleteProfile(std::size_t row);
    /// Moves the profiles of the dragged rows before `row` and saves; false for data that names no rows of the list.
    bool acceptDrop(const QMimeData& data, std::size_t row);

protected:
    QWidget* makeView() override;
    void viewDidLoad() override;

private:
    std::weak_ptr<RCWindowController> windowController_;
    QPointer<RightClickTableView> tableView_;
    QPointer<RCProfilesTableModel> model_;
    QPointer<RCProfileMoreTableCellView> moreCell_;
    QPointer<QMenu> tableMenu_;
    NoteSubscriber managerDidChangeProfilesSubscriber_;
    /// Set while the table follows the manager, so that its selection changes are not sent back.
    bool followingManager_ = false;
};
