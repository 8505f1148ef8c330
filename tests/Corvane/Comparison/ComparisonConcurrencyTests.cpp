/*
 * Eight storages become providers on a thread each, the main thread builds one table from them,
 * and four threads then filter that table at the same time. The two inner blocks set the order: a
 * jthread joins when its vector is destroyed, so building is over before the table is made, and
 * filtering is over before the results are checked. The threads read shared data and write only to
 * separate vector slots, so the test needs no lock.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorSearchValue.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorTable.hpp"
#include "Corvane/Kit/Sources/Comparison/TagStorageValueProvider.hpp"

#include "Corvane/Comparison/ComparisonFixtures.hpp"

#include <gtest/gtest.h>

#include <thread>

// The inspect section builds one provider per file on worker threads at once, then reads the finished table from
// others.
TEST(ComparisonConcurrency, ProvidersAndTablesAreBuiltAndReadOnSeveralThreads) {
    constexpr std::size_t files = 8;
    std::vector<TagStorage> storages;
    for (std::size_t i = 0; i < files; ++i)
        storages.push_back(comparisontest::storage({{TagName("EXIF", "Artist"), "artist " + std::to_string(i % 2)},
                                                    {TagName("XMP", "Title"), "Title"},
                                                    {TagName("IPTC", "Keywords"), "k"},
                                                    {TagName("File", "FileName"), std::to_string(i) + ".jpg"}},
                                                   {{TagName("EXIF", "Copyright"), "c"}}));
    // Sized up front, so each builder assigns its own element and the vector does not reallocate
    // while threads hold references into it.
    std::vector<TagComparatorTable::Provider> providers(files);
    {
        std::vector<std::jthread> builders;
        for (std::size_t i = 0; i < files; ++i)
            builders.emplace_back([&, i] {
                providers[i] = std::make_shared<const TagStorageValueProvider>(std::to_string(i), storages[i]);
            });
    }
    const auto table = std::make_shared<const TagComparatorTable>(providers, true);

    std::vector<std::size_t> kept(4);
    {
        std::vector<std::jthread> readers;
        for (std::size_t i = 0; i < kept.size(); ++i)
            readers.emplace_back([&, i] {
                const auto found = table->filter([](const std::string& text) {
                    return TagComparatorSearchValue::rangeOf("ARTIST 1", text).has_value();
                });
                kept[i] = found->groupsCount();
            });
    }
    // The search ignores case and finds "artist 1" from the odd-numbered files, so of the four
    // groups only EXIF is left.
    for (const auto count : kept)
        EXPECT_EQ(count, 1u);
    EXPECT_EQ(comparisontest::groupNames(*table), (std::vector<std::string>{"File", "EXIF", "IPTC", "XMP"}));
    EXPECT_TRUE(*table->group(1)->isShared(TagComparatorGroupKey{TagName("EXIF", "Artist"), true}));
}
