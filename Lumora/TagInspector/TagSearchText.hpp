#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

/// The words of a search text, split at every white-space or line-break character; none when there is no text or
/// it is blank, which means no text condition at all.
std::optional<std::vector<std::string>> searchWords(const std::optional<std::string>& string);

/// The elements, in their order, that pass the text condition of `string` (`matches` given the words) and then
/// the filter, when there is one; only those looked at before a stop was requested.
template <class Element, class Matches>
std::vector<Element> searchedElements(const std::vector<Element>& elements, const std::optional<std::string>& string,
                                      Matches matches, const std::function<bool(const Element&)>& filter,
                                      const std::stop_token& stop = {}) {
    const auto words = searchWords(string);
    std::vector<Element> found;
    for (const auto& element : elements) {
        if (stop.stop_requested())
            break;
        if ((!words || matches(element, *words)) && (!filter || filter(element)))
            found.push_back(element);
    }
    return found;
}
