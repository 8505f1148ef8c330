#include "Lumora/Support/Pump.hpp"
#include "Platform/MainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Writes down on which thread it goes.
class Probe {
public:
    struct Record {
        std::mutex mutex;
        std::vector<std::thread::id> releases;
    };
    explicit Probe(std::shared_ptr<Record> record)
        : record_(std::move(record)) {}
    ~Probe() {
        std::lock_guard lock(record_->mutex);
        record_->releases.push_back(std::this_thread::get_id());
    }

private:
    std::shared_ptr<Record> record_;
};

// What a function posted from a worker captured is released on the main thread once the function ran, also when the
// loop runs it before the worker has returned from posting.
TEST(QtMainQueueBackendConcurrency, FunctionsPostedFromAWorkerRunAndAreReleasedOnTheMainThreadInOrder) {
    const auto record = std::make_shared<Probe::Record>();
    const int posts = 20000;
    std::vector<int> ran;
    std::atomic<bool> offMain = false;
    std::thread worker([&] {
        for (int index = 0; index < posts; ++index)
            platform::MainQueue::async([&, index, probe = std::make_shared<Probe>(record)] {
                ran.push_back(index);
                if (!platform::MainQueue::isMain())
                    offMain = true;
            });
    });
    const bool allRan = testsupport::pumpUntil([&] {
        std::lock_guard lock(record->mutex);
        return record->releases.size() == static_cast<std::size_t>(posts);
    });
    worker.join();
    ASSERT_TRUE(allRan);
    EXPECT_FALSE(offMain);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(posts));
    for (int index = 0; index < posts; ++index)
        ASSERT_EQ(ran[static_cast<std::size_t>(index)], index);
    std::lock_guard lock(record->mutex);
    for (const auto& thread : record->releases)
        ASSERT_EQ(thread, std::this_thread::get_id()) << "a captured object was released on the posting thread";
}

} // namespace
