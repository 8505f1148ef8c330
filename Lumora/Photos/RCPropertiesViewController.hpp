#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfile.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/Photos/RCPropertiesTableModel.hpp"
#include "Lumora/SharedViews/SplitViewTracker.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"

#include <QPointer>
#include <QPushButton>

#include <memory>
#include <optional>

class RCWindowController;

/// The right half of the remote-control window: the first selected profile as nine rows (its name and description,
/// then in words what an apply does with each of the five values), or a placeholder when no profile is selected.
/// A value row opens its sheet (double click, Enter, Right arrow) on the next turn; the Apply button runs the
/// window's apply. The rows follow the shown profile's notifications and the manager's selection.
class RCPropertiesViewController : public ViewController {
public:
    explicit RCPropertiesViewController(std::weak_ptr<RCWindowController> windowController);
    ~RCPropertiesViewController() override;

    TagValueTableView* tableView() const { return tableView_; }
    RCPropertiesTableModel* model() const { return model_; }
    QWidget* contentView() const { return contentView_; }
    QWidget* placeholderView() const { return placeholderView_; }
    QPushButton* applyChangesButton() const { return applyChangesButton_; }

    /// The profile shown: the first of the manager's selection after each change.
    const std::shared_ptr<PhotosRemoteProfile>& profile() const;

    /// Placeholder or content, and the Apply button.
    void reloadState();
    /// Opens the sheet of the row's property on the next turn of the main queue (nothing for a header).
    void editProperty(int row);
    /// A profile is shown and sets at least one value.
    bool canApplyChanges() const;
    /// A profile is shown and a row is selected.
    bool canEditProperty() const;
    /// "applyChanges:".
    void applyChanges();
    /// "editProperty:": the first selected row.
    void editProperty();

    /// The row whose property is selected, if any.
    std::optional<int> selectedRow() const;

protected:
    QWidget* makeView() override;
    void viewDidLoad() override;

private:
    void managerDidChangeProfiles();
    void profileDidChange(const platform::Notification& note);
    void resizeRowHeights();
    bool keyDown(const QKeyEvent& event);

    std::weak_ptr<RCWindowController> windowController_;
    QPointer<TagValueTableView> tableView_;
    QPointer<RCPropertiesTableModel> model_;
    QPointer<QWidget> contentView_;
    QPointer<QWidget> placeholderView_;
    QPointer<QPushButton> applyChangesButton_;
    std::shared_ptr<SplitViewTracker> splitViewTracker_;
    NoteSubscriber managerDidChangeProfilesSubscriber_;
    NoteSubscriber profileDidChangeInfoSubscriber_;
    NoteSubscriber profileDidChangeValuesSubscriber_;
    NoteSubscriber splitViewDidEndResizingSubscriber_;
};
