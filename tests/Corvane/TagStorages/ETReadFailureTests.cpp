/*
 * Checks which outcomes of a read job make throwIfReadJobFailed throw ETError, and with what text.
 * Warnings alone never do, whereas error lines do even when the exit status is 0.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETReadFailure.hpp"

#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(ETReadFailure, WarningsAndTheStatusOfFailedFilesAreNoFailureOfTheJob) {
    const std::string perlWarning =
        "Use of uninitialized value in addition (+) at /usr/share/perl5/Image/ExifTool/PNG.pm line 1252.\n";
    const std::string dying = "Can't locate Image/ExifTool/Gone.pm in @INC at /usr/bin/exiftool line 3.\n";
    struct Case {
        // Empty when the process never started and so has no exit status.
        std::optional<int> status;
        std::string lines;
        bool filesFailed;
        std::optional<std::string> thrown;
    };
    // Status 1 is excused only when files are known to have failed; otherwise its log line is
    // thrown. When an error line comes with a Perl warning, the thrown text holds the error alone.
    const std::vector<Case> cases{
        {0, "", false, std::nullopt},
        {0, perlWarning + "substr outside of string at /usr/share/perl5/Image/ExifTool/PNG.pm line 1254.\n", false,
         std::nullopt},
        {0, "Warning: Bad PNG chunk\n", false, std::nullopt},
        {2, "", false, std::nullopt},
        {1, ETProcess::exitStatusLog(1), true, std::nullopt},
        {1, ETProcess::exitStatusLog(1), false, ETProcess::exitStatusLog(1)},
        {0, "Error: Unknown option -bogus\n" + perlWarning, true, "Error: Unknown option -bogus\n"},
        {255, dying, false, dying},
        {std::nullopt, "Error: Cannot start ExifTool (perl) - No such file or directory\n", false,
         "Error: Cannot start ExifTool (perl) - No such file or directory\n"},
    };
    for (const auto& test : cases) {
        ETOutput output;
        output.exitStatus = test.status;
        const auto jobErrors = test.lines.empty() ? std::nullopt : std::optional(test.lines);
        try {
            throwIfReadJobFailed(output, jobErrors, test.filesFailed);
            // Reached only when nothing was thrown, so it catches a missing error; the handler
            // below catches an unexpected or differently worded one.
            EXPECT_FALSE(test.thrown) << test.lines;
        } catch (const ETError& error) {
            EXPECT_EQ(std::string(error.what()), test.thrown.value_or("(no error)")) << test.lines;
        }
    }
}
