#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The conversions a table reload runs on its worker thread.
bool convert() {
    const DateTimeValueConverter dateTime{"yyyy:MM:dd HH:mm:ss"};
    return dateTime.stringValueFromStringValue(std::string("20210503_123456")) == "2021:05:03 12:34:56" &&
           dateTime.stringValueFromStringValue(std::string("9:05")).has_value() &&
           CoordinateParser::coordinate("48.8583,   2.2945").has_value();
}

void convertAfterTheStaticsAreGone() {
    if (!convert()) {
        std::fputs("a conversion failed once the static destructors had run\n", stderr);
        std::_Exit(1);
    }
}

} // namespace

// A table reload can still be converting values on its worker when the program returns from main. The handler,
// registered before the converters' shared expressions exist, runs after their static destructors have: it plays
// that worker (under AddressSanitizer a destroyed expression is a use after free).
TEST(ConversionAtExitDeathTest, ConvertersStillWorkWhileTheProgramExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(convertAfterTheStaticsAreGone);
            if (!convert())
                std::_Exit(2);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
