#include "Corvane/Kit/Sources/Converters/CountryValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"
#include "Corvane/Kit/Sources/Helpers/TextSearch.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"

#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// Shared caches (compiled expressions, the country index, the current zone, localisation tables) are built once
// while many threads use them.
TEST(ValueModelsConcurrency, ConversionsShareNothingMutable) {
    testsupport::ScopedEnvironment zone("TZ", "America/St_Johns");
    // ICU builds its own singletons (normalisers, zone data) under its own once-guards, which ThreadSanitizer cannot
    // see in the uninstrumented library; one use before the threads start keeps those out of the report.
    ASSERT_TRUE(searches("é", {"E"}));
    ASSERT_TRUE(DateTimeValueConverter("HH:mm").stringValueFromStringValue("12:00"));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&failures, t] {
            const CoordinateWriter writer;
            const DateTimeValueConverter converter("yyyy:MM:dd HH:mm:ssZZZZZ");
            const CountryValueConverter countries;
            for (int i = 0; i < 200; ++i) {
                const Coordinate coordinate(t + i / 1000.0, -t - i / 1000.0);
                const auto read = CoordinateParser::coordinate(writer.preDDMMSSs(coordinate));
                if (!read || std::abs(read->latitude.value - coordinate.latitude.value) > 1e-4)
                    ++failures;
                if (converter.stringValueFromStringValue("2021:05:03 12:34:56+02:00") != "2021:05:03 12:34:56+02:00")
                    ++failures;
                if (converter.stringValueFromStringValue("2021:05:03 12:34:56") != "2021:05:03 12:34:56-02:30")
                    ++failures;
                if (countries.stringValueFromStringValue(i % 2 ? "fra" : "250") != "FR")
                    ++failures;
                const auto edition = DateEdition::fromDescription(std::string("SHIFT(hh: -1)"));
                if (!edition || edition->localizedDescription() != "Shift(hh: -1)")
                    ++failures;
                if (!searches("Café Olé", {"cafe", "OLE"}))
                    ++failures;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}
