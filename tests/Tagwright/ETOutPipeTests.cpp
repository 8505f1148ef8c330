/*
 * Checks the pipe that collects standard output as raw bytes. When the output carries progress,
 * complete progress lines are cut out and turned into a fraction, and the other bytes stay exactly
 * as they came. Otherwise everything is kept, even text that looks like progress.
 */
#include "Tagwright/Kit/ExifTool/ETOutPipe.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <gtest/gtest.h>

namespace {

struct Fed {
    std::string binaryData;
    std::vector<double> progress; // after each chunk
};

Fed feed(const std::vector<std::string>& chunks, bool carriesProgress) {
    ETProcess process;
    ETOutPipe pipe(process, carriesProgress);
    Fed fed;
    for (const auto& chunk : chunks) {
        pipe.readAvailableData(chunk);
        fed.progress.push_back(process.output().progress);
    }
    pipe.flushPendingData();
    // Read after the flush, since a progress start that was held back and never completed reaches
    // the output then at the latest.
    fed.binaryData = process.output().binaryData;
    return fed;
}

} // namespace

TEST(ETOutPipe, ProgressLinesOfStandardOutputBecomeProgressAndLeaveTheBytes) {
    // An ordinary line right behind a progress line, which must stay in the output.
    const std::string marker = "{command 0 0}\n";
    const struct {
        std::vector<std::string> chunks;
        std::string binaryData;
        double progress;
    } cases[] = {
        {{"======== /p/a.jpg [1/4]\n", "======== /p/b.jpg [2/4]\n" + marker}, marker, 0.5},
        {{"======== /p/a.jpg [1/", "2]\n"}, "", 0.5},
        // A file name holding line feeds, and bytes that are not UTF-8 around it, kept byte for byte.
        {{"\xFF\x01raw\n", "======== /p/new\nline.jpg [1/1]\n\xFE tail"}, "\xFF\x01raw\n\xFE tail", 1.0},
        // A start that never completes is output.
        {{"======== /p/a\nstray\n"}, "======== /p/a\nstray\n", 0.0},
        {{"  ======== /p/a.jpg [1/1]\n"}, "  ======== /p/a.jpg [1/1]\n", 0.0},
    };
    for (const auto& check : cases) {
        const auto fed = feed(check.chunks, true);
        EXPECT_EQ(fed.binaryData, check.binaryData) << check.chunks.front();
        EXPECT_EQ(fed.progress.back(), check.progress) << check.chunks.front();
    }
    // Each chunk completes one line, so 1/4 and 2/4 are visible before the flush.
    const auto first = feed({"======== /p/a.jpg [1/4]\n", "======== /p/b.jpg [2/4]\n"}, true);
    EXPECT_EQ(first.progress, (std::vector<double>{0.25, 0.5})) << "progress while the job runs";

    // Output that does not carry progress stays whole.
    const std::string binary = "======== /p/a.jpg [1/1]\n\x89PNG\n";
    // The first line would count as progress if the pipe were told to look for it.
    const auto plain = feed({binary}, false);
    EXPECT_EQ(plain.binaryData, binary);
    EXPECT_EQ(plain.progress.back(), 0.0);
}
