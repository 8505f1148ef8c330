/*
 * Looks up an item's texts once, on the first request for either the description or the labels,
 * and keeps them for later calls.
 */
#include "Tagwright/Kit/TagItems/TagItemTexts.hpp"

#include "Tagwright/Kit/ExifTool/ETUtilities.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

TagItemTexts::TagItemTexts(std::string key, std::vector<std::string> choices)
    : key_(std::move(key))
    , choices_(std::move(choices)) {
    // Uses up the flag, so that lookUp() does nothing and the given texts stay.
    std::call_once(once_, [] {});
}

const std::string& TagItemTexts::key(const TagItem& item) {
    lookUp(item);
    return key_;
}

const std::vector<std::string>& TagItemTexts::choices(const TagItem& item) {
    lookUp(item);
    return choices_;
}

// Whichever copy of the item asks first supplies the names; labels keep the order of its choices.
void TagItemTexts::lookUp(const TagItem& item) {
    std::call_once(once_, [&] {
        const std::string prefix = item.name.rawValue();
        key_ = ETUtilities::localize(item.tableName, prefix);
        choices_.reserve(item.choices.size());
        const std::optional<std::string> choiceTable = item.name.stream.rawValue;
        for (const auto& choice : item.choices)
            choices_.push_back(ETUtilities::localize(choiceTable, prefix + ":" + choice));
    });
}
