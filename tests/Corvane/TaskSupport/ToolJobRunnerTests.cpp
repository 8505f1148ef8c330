/*
 * Checks how tool jobs are run: a scoped replacement can stand in for the real tool, and a job run
 * on behalf of a task drives that task's progress. The first test nests two replacements and then
 * calls the installed tool, while the second runs the tool on four small images inside a task.
 */
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"

#include "Platform/ManualMainQueue.hpp"

#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "TaskRecorder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

ETInput inputWith(std::vector<std::string> arguments) {
    ETInput input;
    input.arguments = std::move(arguments);
    return input;
}

} // namespace

TEST(ToolJobRunner, RunsTheRealToolUnlessReplacedAndPutsItBackAfterwards) {
    std::vector<std::vector<std::string>> recorded;
    {
        // The callback holds `recorded` by reference, so the list is declared outside the scope in
        // which the replacement lives.
        ToolJobRunner::Replacement recorder([&](const ETInput& input) {
            recorded.push_back(input.arguments);
            ETOutput output;
            output.binaryData = "recorded";
            return output;
        });
        EXPECT_EQ(ToolJobRunner::run(inputWith({"-ver"})).binaryData, "recorded");
        {
            // The inner replacement hides the outer one while it lives: "-j" gets an empty output
            // and is missing from `recorded`, which ends as just "-ver" and "-s".
            ToolJobRunner::Replacement inner([](const ETInput&) { return ETOutput{}; });
            EXPECT_EQ(ToolJobRunner::run(inputWith({"-j"})).binaryData, "");
        }
        EXPECT_EQ(ToolJobRunner::run(inputWith({"-s"})).binaryData, "recorded");
    }
    EXPECT_EQ(recorded, (std::vector<std::vector<std::string>>{{"-ver"}, {"-s"}}));

    const ETOutput real = ToolJobRunner::run(inputWith({"-ver"}));
    EXPECT_NO_THROW(real.throwIfErrors());
    // Checks the major version alone, so a newer 12.x release of the tool still passes.
    EXPECT_EQ(real.binaryData.substr(0, 3), "12.");
}

TEST(ToolJobRunner, AJobRunForATaskMovesItsProgress) {
    platform::ManualMainQueue mainQueue;
    testsupport::TempDir dir;
    // With JSON output the tool reports its progress on the error stream.
    std::vector<std::string> arguments = {"-j", "-FileName"};
    // Several files give the tool intermediate steps to report; one file would leave little
    // between start and end.
    for (const std::string name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        arguments.push_back(dir.write(name, testsupport::tinyJpeg()).string());
    std::vector<double> seen;
    auto task = std::make_shared<tasktest::BlockTask>([&](tasktest::BlockTask& self) {
        seen.push_back(self.progress());
        ToolJobRunner::run(self, inputWith(arguments)).throwIfErrors();
        // Sampled inside the task body straight after the run, so the value comes from the tool's
        // reports and not from the task's completion.
        seen.push_back(self.progress());
    });
    task->perform();
    mainQueue.drain();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], 0.0);
    EXPECT_GT(seen[1], 0.5);
}
