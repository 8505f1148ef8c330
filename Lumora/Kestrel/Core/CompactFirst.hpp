#pragma once

#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

/// The first result of `transform` over the elements, in order, that is not empty; the elements after it are not
/// asked. None when every result is empty. The transform answers a std::optional.
template <class Sequence, class Transform>
auto compactFirst(const Sequence& elements, Transform&& transform)
    -> std::invoke_result_t<Transform&, decltype(*std::begin(elements))> {
    for (const auto& element : elements)
        if (auto result = transform(element))
            return result;
    return std::nullopt;
}
