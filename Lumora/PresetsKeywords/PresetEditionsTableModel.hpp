#pragma once

#include "Lumora/PresetsKeywords/PresetEditableProperty.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"

#include <QAbstractTableModel>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;

/// The Qt model of the preset manager's right side: one content-table row per property its owner lists, taken
/// anew on each reload; header rows give their header text, value rows their content value (none: a row without
/// a cell). Only value rows can be selected. Drags and drops go to the owner's callbacks. Main thread only.
class PresetEditionsTableModel : public QAbstractTableModel {
public:
    struct Source {
        std::function<std::vector<PresetEditableProperty>()> properties;
        std::function<std::string(const PresetEditableProperty&)> headerText;
        std::function<std::optional<ContentValue>(const PresetEditableProperty&)> contentValue;
        QString dragType;
        /// The drag data of the rows; none: no drag.
        std::function<std::unique_ptr<QMimeData>(const QModelIndexList& rows)> writeRows;
        /// A drop above `row` (onto a row: `onto`).
        std::function<bool(const QMimeData& data, int row, bool onto)> validateDrop;
        std::function<bool(const QMimeData& data, int row)> acceptDrop;
    };

    explicit PresetEditionsTableModel(Source source, QObject* parent = nullptr);

    const std::vector<PresetEditableProperty>& properties() const { return properties_; }
    /// Takes the owner's rows again, as a reset.
    void reloadData();
    /// Redraws every row, whose rows stay the same.
    void reloadFirstColumnData();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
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
    Source source_;
    std::vector<PresetEditableProperty> properties_;
};
