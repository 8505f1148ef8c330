#pragma once

#include "Corvane/Kit/Sources/Utilities/EquatableObject.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Views/WindowController.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"

#include <QPointer>

#include <memory>
#include <vector>

class PresetGroupsModel;
class PresetManagerWindowController;
class QMimeData;

/// The left side of the preset manager: the outline of the shared presets, groups at the top level and their
/// presets under them, always expanded, in three columns (name, entry count, the row's ellipsis button). It follows
/// every change of the groups and their presets, keeps the store's selection and its own selected rows in step, and
/// moves one group among the groups, or one preset into a group, by drag and drop. Main thread only.
class PresetGroupsViewController : public ViewController {
public:
    /// The drag type of an outline row: "private.presetOutlineViewRow" and a UUID made once per run.
    static const QString& presetOutlineViewRowPBType();

    explicit PresetGroupsViewController(const std::shared_ptr<PresetManagerWindowController>& controller);
    ~PresetGroupsViewController() override;

    RightClickOutlineView* outlineView() const { return outlineView_; }
    PresetGroupsModel* model() const { return model_; }

    void setupComponents();
    /// Selects exactly the rows of the store's selected items; the store's selection then becomes the items of
    /// those rows, so that an item without a row leaves it.
    void reloadSelection();
    void presetManagerDidChangeGroups(const platform::Notification& note);
    void presetGroupDidChangePresets(const platform::Notification& note);

    /// The rows shown, from the top: row n of the outline is element n.
    std::vector<QModelIndex> shownRows() const;
    /// The store's selection becomes the items of the selected rows, in row order.
    void outlineViewSelectionDidChange();

    /// The drag data of a row: its row number under the private type; none for a row not shown.
    std::unique_ptr<QMimeData> writeRow(const QModelIndex& row) const;
    /// The item the drag data carries, with its row; none when the data does not name a shown row.
    std::shared_ptr<EquatableObject> draggedItem(const QMimeData& data, QModelIndex* row = nullptr) const;
    /// A group may go to the top level, a preset into a group; nothing else.
    bool validateDrop(const QMimeData& data, const QModelIndex& parent, int childIndex) const;
    /// Moves the dragged group or preset before the child at `childIndex` of `parent` (-1 onto a group: first;
    /// below the last row: last), counted after it was taken out, except that an item moved down within its own
    /// list lands at the drop point. False, changing nothing, for a refused move.
    bool acceptDrop(const QMimeData& data, const QModelIndex& parent, int childIndex);

protected:
    QWidget* makeView() override;
    void viewDidLoad() override;

private:
    /// Runs a change of the rows without taking the selection changes it makes, then selects the store's selection.
    void changeRows(const std::function<void()>& change);

    std::weak_ptr<PresetManagerWindowController> windowController_;
    QPointer<RightClickOutlineView> outlineView_;
    /// Owned by the outline.
    PresetGroupsModel* model_ = nullptr;
    NoteSubscriber presetManagerDidChangeGroupsSubscriber_;
    NoteSubscriber presetGroupDidChangePresetsSubscriber_;
    /// Redraws the rows whose name or entries changed.
    MultiNoteSubscriber itemDidChangeSubscriber_;
    /// Set while the outline's selection is changed here, so that the change is not taken back.
    int selectionChangesIgnored_ = 0;
};
