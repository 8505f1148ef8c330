/*
 * Builds the display texts in layers: the key text, the name text that adds the stream to it, and
 * a choice between the two.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorGroupKey.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

std::string TagComparatorGroupKey::localizedKeyText() const {
    const TagItem* tagItem = item(name);
    return tagItem ? tagItem->localizedKey() : name.key.rawValue;
}

std::string TagComparatorGroupKey::localizedNameText() const {
    return TagItem::displayName(name.stream, localizedKeyText());
}

std::string TagComparatorGroupKey::localizedText() const {
    // Equality ignores this flag, so equal keys can show different texts.
    return hidesStream ? localizedKeyText() : localizedNameText();
}
