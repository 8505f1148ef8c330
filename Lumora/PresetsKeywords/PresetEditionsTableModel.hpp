#pragma once

#include "Lumora/PresetsKeywords/PresetEditableProperty.hpp"
#include "Lumora/TagInspector/ContentValue.hpp"
#include "Lumora/TagInspector/RowDraggingModel.hpp"

#include <QAbstractTableModel>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The Qt model of the preset manager's right side: one content-table row per property its owner lists, taken
/// anew on each reload; header rows give their header text, value rows their content value (none: a row without
/// a cell). Only value rows can be selected. Drags and drops go to the owner's `TableRowDrags`. Main thread only.
class PresetEditionsTableModel : public RowDraggingModel<QAbstractTableModel> {
public:
    struct Source {
        std::function<std::vector<PresetEditableProperty>()> properties;
        std::function<std::string(const PresetEditableProperty&)> headerText;
        std::function<std::optional<ContentValue>(const PresetEditableProperty&)> contentValue;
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

private:
    Source source_;
    std::vector<PresetEditableProperty> properties_;
};
