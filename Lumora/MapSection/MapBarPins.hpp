#pragma once

#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"

#include <memory>
#include <optional>
#include <vector>

class TagEditor;
class TitledMapAnnotation;

/// The pins of the map bar for one state of a window's files, and the coordinate the selected files share. Made
/// from the files' editors, whose tag values it reads: never on the main thread.
struct MapBarPins {
    /// One file of the list, in list order.
    struct File {
        std::shared_ptr<TagEditor> editor;
        bool isSelected = false;
    };

    /// The GPS coordinate of the selected files when they all have the same one.
    std::optional<Coordinate> selectionCoordinate;
    /// A pin per file with a GPS coordinate, in list order; files not selected only when other files are displayed.
    std::vector<std::shared_ptr<TitledMapAnnotation>> annotations;

    static MapBarPins make(const std::vector<File>& files, bool displaysOtherItems);
};
