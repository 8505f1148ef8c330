#pragma once

#include "Lumora/TagInspector/TagItemSearchRequest.hpp"
#include "Lumora/TagInspector/TagSearchEngine.hpp"

#include <memory>
#include <vector>

/// The background search of catalogue items behind a picker's search field.
class TagItemSearchEngine : public TagSearchEngine<TagItemSearchRequest> {
public:
    static std::shared_ptr<TagItemSearchEngine> make();

    /// The items of the last result delivered.
    const std::vector<TagItem>& foundTagItems() const { return found(); }

private:
    TagItemSearchEngine() = default;
};
