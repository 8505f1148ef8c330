#include "Tagwright/Kit/Generated/StreamAll/EXIFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/XMPAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <set>
#include <thread>

namespace {

/// Runs `work` on several threads released at the same moment and returns the distinct addresses they saw.
template <class Work> std::set<const void*> fromManyThreads(Work work) {
    constexpr int threads = 8;
    std::barrier start(threads);
    std::vector<const void*> seen(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            start.arrive_and_wait();
            seen[static_cast<std::size_t>(t)] = work(t);
        });
    for (auto& worker : workers)
        worker.join();
    return {seen.begin(), seen.end()};
}

} // namespace

TEST(CatalogueConcurrency, ConcurrentFirstUsesBuildOneValue) {
    // Half the threads build the XMP array while the other half name one of its items directly.
    const auto titles = fromManyThreads([](int t) -> const void* {
        if (t % 2 == 0)
            return &TagItems::allStreamsXMP().front();
        return &TagItems::itemXMPTitle();
    });
    // The array holds copies: one address for the array's element, one for the constant.
    EXPECT_EQ(titles.size(), 2u);
    const auto& xmp = TagItems::allStreamsXMP();
    const auto title = std::find(xmp.begin(), xmp.end(), TagItems::itemXMPTitle());
    ASSERT_NE(title, xmp.end());
    EXPECT_EQ(title->localizedKey(), TagItems::itemXMPTitle().localizedKey());
    const auto arrays = fromManyThreads([](int) -> const void* { return &TagItems::allStreamsEXIF(); });
    EXPECT_EQ(arrays.size(), 1u);
    const auto orientation = fromManyThreads([](int) -> const void* { return &TagItems::itemEXIFOrientation(); });
    EXPECT_EQ(orientation.size(), 1u);
    const auto all = fromManyThreads([](int) -> const void* { return &TagItem::allCases(); });
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(TagItem::allCases().size(), 19311u);
    EXPECT_EQ(TagItems::allStreamsXMP().size(), 2608u);
}

TEST(CatalogueConcurrency, ConcurrentFirstUsesOfTextsLookThemUpOnce) {
    // Half the threads read a text of EXIF:GPSLatitudeRef through a copy in `copies`, half through the constant.
    const auto addresses = [](const std::vector<TagItem>& (*copies)(), const void* (*text)(const TagItem&)) {
        return fromManyThreads([&](int t) -> const void* {
            const auto& constant = TagItems::itemEXIFGPSLatitudeRef();
            const auto& list = copies();
            return t % 2 == 0 ? text(*std::find(list.begin(), list.end(), constant)) : text(constant);
        });
    };
    EXPECT_EQ(
        addresses(&TagItem::allCases, [](const TagItem& item) -> const void* { return &item.localizedKey(); }).size(),
        1u);
    EXPECT_EQ(addresses(&TagItems::allStreamsEXIF,
                        [](const TagItem& item) -> const void* { return &item.localizedChoices(); })
                  .size(),
              1u);
    EXPECT_EQ(TagItems::itemEXIFGPSLatitudeRef().localizedChoices().size(), 2u);
}
