#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteManager.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Core/SelectableArrayModel.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;

/// The profile list's model: one row per profile of the shared manager, in its order, and the four columns of the
/// list's cells (the check mark of the first selected profile, the name, the count of set values, the row for the
/// more button). It changes only through the manager's editions, so the table's selection and persistent indexes
/// follow; a profile's own notifications redraw its name or count. Rows are dragged as their positions under the
/// list's private type and dropped between rows only. Main thread only.
class RCProfilesTableModel : public SelectableArrayModel<std::shared_ptr<PhotosRemoteProfile>, FileItemTableModel> {
public:
    using Drop = std::function<bool(const QMimeData& data, std::size_t row)>;

    RCProfilesTableModel(std::vector<TableColumn> columns, QString dragType, QObject* parent = nullptr);

    /// What a drop between rows does; none: drops are refused.
    Drop acceptDrop;

    /// Brings the rows to the manager's profiles after one of its notifications (a full reload without an edition),
    /// then selects exactly the profiles of the manager's selection and redraws the check marks and buttons.
    void applyProfileEdition(const std::optional<PhotosRemoteManager::ProfileEdition>& edition,
                             QItemSelectionModel* selection);
    /// The rows of the manager's selected profiles.
    static platform::IndexSet rowsToSelect();

    QVariant objectValue(int row, int column) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    void profileDidChange(const platform::Notification& note, int column);
    void reloadColumn(int column);

    QString dragType_;
    NoteSubscriber profileDidChangeInfoSubscriber_;
    NoteSubscriber profileDidChangeValuesSubscriber_;
};
