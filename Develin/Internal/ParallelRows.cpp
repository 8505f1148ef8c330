/*
 * Splits rows into bands and runs the body on them in parallel, returning when all are done. The
 * body must allow simultaneous calls on separate rows.
 */
#include "Develin/Internal/ParallelRows.hpp"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace develin {

namespace {

constexpr std::size_t pixelsPerBand = std::size_t{1} << 18;

} // namespace

void forEachRowBand(std::size_t rows, std::size_t pixelsPerRow,
                    const std::function<void(std::size_t begin, std::size_t end)>& body) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // With 8 cores, 1000 rows of 4000 pixels would fill 15 bands but get 8, of 125 rows each.
    const std::size_t bands = std::min({std::max<std::size_t>(rows * pixelsPerRow / pixelsPerBand, 1), cores, rows});
    if (bands <= 1) {
        body(0, rows);
        return;
    }
    const std::size_t rowsPerBand = (rows + bands - 1) / bands;
    std::vector<std::jthread> workers;
    workers.reserve(bands);
    for (std::size_t begin = rowsPerBand; begin < rows; begin += rowsPerBand) {
        const std::size_t end = std::min(rows, begin + rowsPerBand);
        try {
            workers.emplace_back(body, begin, end);
        } catch (const std::system_error&) {
            // If no thread can be started, the band runs here.
            body(begin, end);
        }
    }
    // The calling thread takes the first band; the jthreads join when workers is destroyed.
    body(0, rowsPerBand);
}

} // namespace develin
