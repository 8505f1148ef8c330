/*
 * Eight threads format the same number in two locales at once, and every result must carry the
 * separators of its own thread's locale.
 */
#include "Platform/StringFormat.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(StringFormatConcurrency, FormatsInSeveralLocalesFromManyThreads) {
    std::vector<std::thread> threads;
    // Each thread counts in its own element, so no lock is needed; the vector is read after the
    // joins.
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            const char* locale = t % 2 ? "de_DE" : "en_US";
            const std::string expected = t % 2 ? "1.234,50" : "1,234.50";
            for (int i = 0; i < 50; ++i)
                if (platform::StringFormat::localized("%.2f", {1234.5}, locale) != expected)
                    ++wrong[static_cast<size_t>(t)];
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
}
