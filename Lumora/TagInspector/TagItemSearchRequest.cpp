#include "Lumora/TagInspector/TagItemSearchRequest.hpp"

#include "Lumora/TagInspector/TagSearchText.hpp"
#include "Lumora/ValueEditors/TagItem+Display.hpp"

std::vector<TagItem> TagItemSearchRequest::perform(const std::stop_token& stop) const {
    return searchedElements(
        tagItems, string,
        [](const TagItem& item, const std::vector<std::string>& words) { return searches(item, words); }, filter, stop);
}
