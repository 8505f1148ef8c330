#pragma once

#include "Lumora/TagInspector/TagSearchEngine.hpp"
#include "Lumora/TagInspector/TagStreamSearchRequest.hpp"

#include <memory>
#include <vector>

/// The background search of streams behind a picker's search field.
class TagStreamSearchEngine : public TagSearchEngine<TagStreamSearchRequest> {
public:
    static std::shared_ptr<TagStreamSearchEngine> make();

    /// The streams of the last result delivered.
    const std::vector<TagStream>& foundTagStreams() const { return found(); }

private:
    TagStreamSearchEngine() = default;
};
