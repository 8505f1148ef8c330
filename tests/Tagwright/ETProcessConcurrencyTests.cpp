/*
 * Runs the real tool under load to show that jobs do not disturb one another. The first test
 * starts eight jobs at once on separate threads and matches each output to its file. The second
 * pushes megabytes through both output streams of a single job while another thread keeps asking
 * for its output.
 */
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

TEST(ETProcessConcurrency, EightJobsAtOnceKeepTheirOwnOutput) {
    testsupport::TempDir dir;
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 8; ++i) {
        files.push_back(dir.write("photo" + std::to_string(i) + ".jpg", testsupport::tinyJpeg()));
        // A different Make in each file reveals output that ends up with the wrong job.
        testsupport::exiftool({"-q", "-overwrite_original", "-Make=Maker " + std::to_string(i), files.back().string()});
    }
    // Sized before the threads start, so each thread writes its own element and no lock is needed.
    std::vector<ETOutput> outputs(8);
    std::vector<std::thread> threads;
    // The index is captured by value, because the loop variable moves on while the threads run.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            ETInput input;
            input.addArguments([&](ETInput::ArgumentsMaker& m) {
                m.additional = {"-j"};
                m.sourceURL = files[static_cast<size_t>(i)];
            });
            outputs[static_cast<size_t>(i)] = ETProcess::runOnce(input);
        });
    for (auto& thread : threads)
        thread.join();
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_NO_THROW(outputs[i].throwIfErrors());
        const auto json = nlohmann::json::parse(outputs[i].binaryData);
        EXPECT_EQ(json[0]["SourceFile"], files[i].string());
        EXPECT_EQ(json[0]["Make"], "Maker " + std::to_string(i));
    }
}

TEST(ETProcessConcurrency, MegabytesOnBothStreamsWhileOthersReadTheOutput) {
    // A request larger than a pipe's buffer that makes the tool print megabytes on standard output and standard
    // error; another thread reads the output all along.
    const std::string block(1 << 20, 'x');
    ETInput input;
    // The leading digit tells the four blocks on standard output apart and so proves their order.
    for (int i = 0; i < 4; ++i)
        input.arguments.insert(input.arguments.end(), {"-echo", std::to_string(i) + block, "-echo2", block});
    input.arguments.push_back("-ver");

    ETProcess process;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done)
            (void)process.output().progress;
    });
    process.run(input);
    // Set once run() has returned; the reader loops until then, and join() would wait forever
    // without it.
    done = true;
    reader.join();

    const auto output = process.output();
    std::string expected;
    for (int i = 0; i < 4; ++i)
        expected += std::to_string(i) + block + "\n";
    // Stops the test on short output, since substr() below throws when its start lies past the
    // end.
    ASSERT_GE(output.binaryData.size(), expected.size());
    EXPECT_EQ(output.binaryData.substr(0, expected.size()), expected);
    // "-ver" prints the version last, so this line ties the test to ExifTool 12.57.
    EXPECT_EQ(output.binaryData.substr(expected.size()), "12.57\n");
    ASSERT_EQ(output.processLogs.size(), 4u);
    EXPECT_EQ(output.processLogs[3], ETOutput::ProcessLog::unknownLog(block + "\n"));
}
