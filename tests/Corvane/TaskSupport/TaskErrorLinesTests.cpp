/*
 * Checks that the lines of collected errors come out once each, in the order first said, without
 * line ends or blank lines.
 */
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorLines.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::exception_ptr error(const std::string& text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

} // namespace

TEST(TaskErrorLines, EachLineOnceInOrder) {
    using Lines = std::vector<std::string>;
    // An empty text and a thrown int both fall back to "Unknown error", which the rule against
    // repeats then leaves once.
    const struct {
        std::vector<std::exception_ptr> errors;
        Lines lines;
    } cases[] = {
        {{}, {}},
        {{error("one")}, {"one"}},
        {{error("a - /x/a.jpg\nb - /x/b.jpg\n")}, {"a - /x/a.jpg", "b - /x/b.jpg"}},
        {{error("a\r\n\n  \nb"), error("c")}, {"a", "b", "c"}},
        {{error("Error: bad - /x/d.webp\n"), error("Error: bad - /x/d.webp")}, {"Error: bad - /x/d.webp"}},
        {{error(""), std::make_exception_ptr(42)}, {"Unknown error"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(taskErrorLines(c.errors), c.lines);
}
