/*
 * Runs a request by passing its items, text, filter and stop token to the shared search, with
 * searches() as the text condition.
 */
#include "Lumora/TagInspector/TagItemSearchRequest.hpp"

#include "Lumora/TagInspector/TagItem+Display.hpp"
#include "Lumora/TagInspector/TagSearchText.hpp"

std::vector<TagItem> TagItemSearchRequest::perform(const std::stop_token& stop) const {
    return searchedElements(
        tagItems, string,
        [](const TagItem& item, const std::vector<std::string>& words) { return searches(item, words); }, filter, stop);
}
