#pragma once

#include "Lumora/TagInspector/TagItemSearchEngine.hpp"
#include "Lumora/TagInspector/TagStreamSearchEngine.hpp"

#include <vector>

// The elements of an engine's last result, whichever kind it searches.

inline const std::vector<TagItem>& foundElements(const TagItemSearchEngine& engine) {
    return engine.foundTagItems();
}

inline const std::vector<TagStream>& foundElements(const TagStreamSearchEngine& engine) {
    return engine.foundTagStreams();
}
