/*
 * Checks how collected exceptions are sorted into errors, warnings and notes, and how the sum is
 * put into words. A table pairs lists of exceptions with the counts and the description expected,
 * and one loop runs it. Two makers wrap a text as a runtime error or as a TaskNotice, since the
 * type decides along with the text what a line counts as.
 */
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorCounts.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskNotice.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::exception_ptr countedError(const std::string& text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

// A line carried by a notice counts as a note even if it begins with "Warning:", so such a line
// after "A note" makes two notes and no warning.
std::exception_ptr countedNotice(const std::string& text) {
    return std::make_exception_ptr(TaskNotice(text));
}

} // namespace

// Each line the alert lists counts once, as an error, a warning of the tool or a note; a line said again (one file's
// failure reported twice) counts where it is first said.
TEST(TaskErrorCounts, CountsErrorsWarningsAndNotesApart) {
    // "Warning: w - /p/a.jpg" comes first from a runtime error and then from a notice: it stays
    // one warning and adds no note. An empty text and a thrown int together make one error. A lone
    // count of one is spelled "One error"; beside another count it is "1 error".
    const struct {
        std::vector<std::exception_ptr> errors;
        std::size_t errorCount, warningCount, noticeCount;
        std::string description;
    } cases[] = {
        {{countedError("Error: a - /p/a.jpg\nError: b - /p/b.jpg"),
          countedError("Error: c - /p/c.jpg\nWarning: [minor] IPTCDigest is not current - /p/c.jpg")},
         3,
         1,
         0,
         "3 errors and 1 warning"},
        {{countedError("Disque plein")}, 1, 0, 0, "One error"},
        {{countedError("Warning: Bad PrintIM data - /p/a.jpg")}, 0, 1, 0, "One warning"},
        {{countedNotice("The sidecar cannot hold /p/a.nef's preview")}, 0, 0, 1, "One note"},
        {{countedNotice("A note\nWarning: not a warning of the tool's but the notice's"), countedError("Disque plein")},
         1,
         0,
         2,
         "1 error and 2 notes"},
        {{countedError("Error: a - /p/a.jpg\nWarning: w - /p/a.jpg\nWarning: v - /p/a.jpg"),
          countedNotice("left alone"), countedError("Error: b - /p/b.jpg")},
         2,
         2,
         1,
         "2 errors, 2 warnings and 1 note"},
        {{countedError("Warning: w - /p/a.jpg"), countedNotice("Warning: w - /p/a.jpg"),
          countedError("Error: a - /p/a.jpg")},
         1,
         1,
         0,
         "1 error and 1 warning"},
        {{countedError(""), std::make_exception_ptr(42)}, 1, 0, 0, "One error"},
        {{}, 0, 0, 0, "No errors"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const auto counts = TaskErrorCounts::of(c.errors);
        EXPECT_EQ(counts.errors, c.errorCount);
        EXPECT_EQ(counts.warnings, c.warningCount);
        EXPECT_EQ(counts.notices, c.noticeCount);
        EXPECT_EQ(counts.description(), c.description);
    }
}
