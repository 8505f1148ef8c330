/*
 * Turns a snapshot of the file list into pins and the selection's shared coordinate, reading each
 * file's tags through its editor.
 */
#include "Lumora/MapSection/MapBarPins.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Lumora/Map/TitledMapAnnotation.hpp"

MapBarPins MapBarPins::make(const std::vector<File>& files, bool displaysOtherItems) {
    MapBarPins pins;
    TagEditorList selected;
    for (const auto& file : files)
        if (file.isSelected)
            selected.push_back(file.editor);
    pins.selectionCoordinate = gpsCoordinate(selected);
    for (const auto& file : files) {
        if (!file.isSelected && !displaysOtherItems)
            continue;
        // No pin comes back for some files, and those are left out, so positions in annotations
        // can differ from positions in files.
        if (auto pin = TitledMapAnnotation::make(file.editor, file.isSelected))
            pins.annotations.push_back(std::move(pin));
    }
    return pins;
}
