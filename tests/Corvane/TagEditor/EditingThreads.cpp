/*
 * Runs test bodies on worker threads while the calling thread pumps the main queue, then joins
 * them.
 */
#include "EditingThreads.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"

#include <atomic>
#include <thread>
#include <vector>

namespace testsupport {

bool runEditingThreads(platform::ManualMainQueue& mainQueue, std::size_t count,
                       const std::function<void(std::size_t)>& body) {
    std::atomic<std::size_t> finished{0};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < count; ++t)
        threads.emplace_back([&, t] {
            body(t);
            ++finished;
        });
    // Pumping comes before joining: a body that waits for main-queue work would never end if this
    // thread were already blocked in join.
    const bool settled = mainQueue.pumpUntil(
        [&] { return finished == count && !EditionManager::shared().isInSession() && mainQueue.pendingCount() == 0; },
        std::chrono::seconds(60));
    for (auto& thread : threads)
        thread.join();
    mainQueue.drain();
    return settled;
}

} // namespace testsupport
