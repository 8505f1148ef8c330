#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"

#include <gtest/gtest.h>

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
        ToolJobRunner::Replacement recorder([&](const ETInput& input) {
            recorded.push_back(input.arguments);
            ETOutput output;
            output.binaryData = "recorded";
            return output;
        });
        EXPECT_EQ(ToolJobRunner::run(inputWith({"-ver"})).binaryData, "recorded");
        {
            ToolJobRunner::Replacement inner([](const ETInput&) { return ETOutput{}; });
            EXPECT_EQ(ToolJobRunner::run(inputWith({"-j"})).binaryData, "");
        }
        EXPECT_EQ(ToolJobRunner::run(inputWith({"-s"})).binaryData, "recorded");
    }
    EXPECT_EQ(recorded, (std::vector<std::vector<std::string>>{{"-ver"}, {"-s"}}));

    const ETOutput real = ToolJobRunner::run(inputWith({"-ver"}));
    EXPECT_NO_THROW(real.throwIfErrors());
    EXPECT_EQ(real.binaryData.substr(0, 3), "12.");
}
