/*
 * Checks the ordering of tag values of mixed kinds: numbers come before texts, texts before lists,
 * and lists before described values. Each pair is compared in both directions, since sorting needs
 * an order that reverses consistently.
 */
#include "Corvane/Kit/Sources/Converters/ObjectValueOrder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ObjectValueOrder, OrdersEachKindAndKindsAmongThemselves) {
    using std::weak_ordering;
    struct Case {
        NativeValue a;
        NativeValue b;
        weak_ordering order;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Some numbers are chosen to expose lossy conversions: 9007199254740993 is 2^53 + 1, which
    // rounds to 2^53 as a double and would seem equal, and the largest unsigned value would become
    // -1 if cast to a signed one. NaN sorts below other numbers and equals itself, which a sort
    // needs. Digits in text compare character by character, so "a10.jpg" precedes "a2.jpg".
    const std::vector<Case> cases{
        {int64_t(2), int64_t(10), weak_ordering::less},
        {2.5, int64_t(2), weak_ordering::greater},
        {true, int64_t(1), weak_ordering::equivalent},
        {uint64_t(18446744073709551615u), int64_t(-1), weak_ordering::greater},
        {int64_t(9007199254740993), 9007199254740992.0, weak_ordering::greater},
        {nan, -1e300, weak_ordering::less},
        {nan, nan, weak_ordering::equivalent},
        {"A10.jpg", "a2.jpg", weak_ordering::less},
        {"a10.jpg", "a2.jpg", weak_ordering::less},
        {"b", "a", weak_ordering::greater},
        {"caf\u00e9", "cafe\u0301", weak_ordering::equivalent},
        {"", "a", weak_ordering::less},
        {NativeValueList{"a", "b"}, NativeValueList{"a", "c"}, weak_ordering::less},
        {NativeValueList{"a"}, NativeValueList{"a", "b"}, weak_ordering::less},
        {NativeValueList{}, NativeValueList{}, weak_ordering::equivalent},
        {int64_t(99), "1", weak_ordering::less},
        {"z", NativeValueList{"a"}, weak_ordering::less},
        {NativeValueList{"z"}, DescribedValue{"a"}, weak_ordering::less},
        {DescribedValue{"a"}, DescribedValue{"b"}, weak_ordering::less},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(compareObjectValues(testCase.a, testCase.b), testCase.order)
            << testCase.a.description() << " against " << testCase.b.description();
        // Swapping the operands turns less into greater and back, while equivalent stays as it is.
        const weak_ordering reversed = testCase.order < 0   ? weak_ordering::greater
                                       : testCase.order > 0 ? weak_ordering::less
                                                            : weak_ordering::equivalent;
        EXPECT_EQ(compareObjectValues(testCase.b, testCase.a), reversed)
            << testCase.b.description() << " against " << testCase.a.description();
    }
}
