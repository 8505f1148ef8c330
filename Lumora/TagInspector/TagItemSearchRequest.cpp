#include "Lumora/TagInspector/TagItemSearchRequest.hpp"

#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"
#include "Lumora/TagInspector/TagSearchText.hpp"

std::vector<TagItem> TagItemSearchRequest::perform() const {
    return searchedElements(
        tagItems, string,
        [](const TagItem& item, const std::vector<std::string>& words) {
            return searches(item.displayName(), words) || searches(item.name.rawValue(), words);
        },
        filter);
}
