#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetGroup.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <QModelIndex>

#include <memory>

/// What a cell of the preset manager's outline shows: its object value, a group or a preset (none for anything else).
struct PresetOutlineItem {
    /// The rows of the outline are this high.
    static constexpr int rowHeight = 26;

    std::shared_ptr<EquatableObject> object;
    std::shared_ptr<PresetGroup> presetGroup;
    std::shared_ptr<PresetItem> presetItem;

    static PresetOutlineItem of(const QModelIndex& index) {
        PresetOutlineItem shown;
        shown.object = FileItemTableCellView::objectValue(index).value<std::shared_ptr<EquatableObject>>();
        shown.presetGroup = std::dynamic_pointer_cast<PresetGroup>(shown.object);
        shown.presetItem = std::dynamic_pointer_cast<PresetItem>(shown.object);
        return shown;
    }
};
