#pragma once

#include <cstddef>
#include <functional>

namespace develin {

/// Runs `body(begin, end)` over consecutive bands of the rows [0, rows), spread over the cores when the work
/// (rows × pixelsPerRow) is large enough to pay for the threads; returns when every band is done.
void forEachRowBand(std::size_t rows, std::size_t pixelsPerRow,
                    const std::function<void(std::size_t begin, std::size_t end)>& body);

} // namespace develin
