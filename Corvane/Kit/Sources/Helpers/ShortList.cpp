/*
 * Joins the leading items and closes with a localized count of the rest: 12 items with 10 shown
 * count 2.
 */
#include "Corvane/Kit/Sources/Helpers/ShortList.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"

std::string shortList(const std::vector<std::string>& items, std::size_t shown) {
    std::string list;
    for (std::size_t index = 0; index < items.size() && index < shown; ++index)
        list += (index ? ", " : "") + items[index];
    if (items.size() > shown)
        list += TL("ShortListMoreItems", items.size() - shown);
    return list;
}
