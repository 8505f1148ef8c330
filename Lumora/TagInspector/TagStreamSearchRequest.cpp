/*
 * Runs a stream search by matching each stream's raw value against the typed words, then applying
 * the filter to those that pass.
 */
#include "Lumora/TagInspector/TagStreamSearchRequest.hpp"

#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"
#include "Lumora/TagInspector/TagSearchText.hpp"

std::vector<TagStream> TagStreamSearchRequest::perform(const std::stop_token& stop) const {
    return searchedElements(
        tagStreams, string,
        [](const TagStream& stream, const std::vector<std::string>& words) { return searches(stream.rawValue, words); },
        filter, stop);
}
