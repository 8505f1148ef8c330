#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include "ToolTestSupport.hpp"

#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Returns the rest of each matching line without its prefix. rfind() with position 0 matches at
// the start of the line alone, so a prefix in mid-line does not count.
std::vector<std::string> linesWithPrefix(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line.substr(prefix.size()));
    return lines;
}

// Sets the arguments directly instead of through an ArgumentsMaker, so no default options mix with
// the ones a test gives.
ETInput inputWith(std::vector<std::string> arguments) {
    ETInput input;
    input.arguments = std::move(arguments);
    return input;
}

} // namespace

TEST(ETProcess, StartsTheInterpreterWithTheFixedCommandLineAndOnlyItsOwnEnvironment) {
    testsupport::TempDir dir;
    const auto binaries = tooltest::writeFakeTool(dir);
    tooltest::ScopedBinariesFolder folder(binaries);
    // The time zone is the one host variable the child is expected to receive; the marker set next
    // must not reach it.
    testsupport::ScopedEnvironment tz("TZ", "Europe/Berlin");
    testsupport::ScopedEnvironment marker("LUMORA_HOST_ONLY", "1");

    const auto output = ETProcess::runOnce(inputWith({"-j", "/p/a.jpg"}));
    ASSERT_NO_THROW(output.throwIfErrors());
    const auto text = *output.decodeOutData();

    EXPECT_EQ(linesWithPrefix(text, "ARG:"), (std::vector<std::string>{(binaries / "exiftool").string(), "-progress",
                                                                       "-v0", "-stay_open", "1", "-q", "-@", "-"}));
    EXPECT_EQ(linesWithPrefix(text, "CWD:"), std::vector<std::string>{binaries.string()});
    // The job's arguments travel on standard input, not on the command line, followed by the lines
    // that tell the tool to stop staying open.
    EXPECT_EQ(linesWithPrefix(text, "IN:"), (std::vector<std::string>{"-j", "/p/a.jpg", "-stay_open", "0"}));

    auto environment = linesWithPrefix(text, "ENV:");
    environment.erase(std::remove_if(environment.begin(), environment.end(),
                                     [](const std::string& e) { return e.rfind("PWD=", 0) == 0; }),
                      environment.end()); // set by the shell itself
    // Both lists are sorted because the order of environment variables carries no meaning.
    // Comparing them whole also catches a variable that should not be there.
    std::sort(environment.begin(), environment.end());
    const auto perllib = (binaries / "perllib").string();
    const auto sandbox = (ETSettings::shared().backupFolderURL() / "Writing").string();
    std::vector<std::string> expected{"LC_CTYPE=C.UTF-8",
                                      "EXIFTOOL_SANDBOX_DIRECTORY=" + sandbox,
                                      "EXIFTOOL_QUICKTIME_ITEM_LIST_LEVEL=2",
                                      "EXIFTOOL_QUICKTIME_USER_DATA_LEVEL=1",
                                      "EXIFTOOL_QUICKTIME_KEYS_LEVEL=0",
                                      "PERL5LIB=" + perllib,
                                      "PERL_LOCAL_LIB_ROOT=" + perllib,
                                      "PERL_MB_OPT=--install_base \"" + perllib + "\"",
                                      "PERL_MM_OPT=INSTALL_BASE=\"" + perllib + "\"",
                                      "TZ=Europe/Berlin"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(environment, expected);
    EXPECT_TRUE(sandbox.ends_with("/Backup/Writing")) << sandbox;
}

TEST(ETProcess, SettingsChangedBetweenJobsReachTheNextJob) {
    testsupport::TempDir dir;
    tooltest::ScopedBinariesFolder folder(tooltest::writeFakeTool(dir));
    auto& settings = ETSettings::shared();
    // Remembered so that the shared settings can be put back after the run.
    const auto backup = settings.backupFolderURL();
    settings.setBackupFolderURL(dir / "NewBackup");
    settings.setQuickTimeKeysLevel(3);
    testsupport::ScopedEnvironment noTimeZone("TZ", nullptr);
    const auto text = *ETProcess::runOnce({}).decodeOutData();
    settings.setBackupFolderURL(backup);
    // 0 is the level the previous test expects in the child's environment.
    settings.setQuickTimeKeysLevel(0);
    const auto environment = linesWithPrefix(text, "ENV:");
    EXPECT_NE(std::find(environment.begin(), environment.end(),
                        "EXIFTOOL_SANDBOX_DIRECTORY=" + (dir / "NewBackup" / "Writing").string()),
              environment.end());
    EXPECT_NE(std::find(environment.begin(), environment.end(), "EXIFTOOL_QUICKTIME_KEYS_LEVEL=3"), environment.end());
    // The ten variables of the previous test without TZ make nine. PWD is left out because the
    // shell adds it.
    EXPECT_EQ(std::count_if(environment.begin(), environment.end(),
                            [](const std::string& e) { return e.rfind("PWD=", 0) != 0; }),
              9)
        << "no time zone in the host, none in the child";
}

TEST(ETProcess, CallsTheHandlersWithTheRunningState) {
    testsupport::TempDir dir;
    tooltest::ScopedBinariesFolder folder(tooltest::writeFakeTool(dir));
    std::vector<std::string> seen;
    // Two progress lines and one warning. The progress handler must run for the first two and not
    // for the warning.
    ETInput input = inputWith({"ERR:======== /p/a.jpg [1/2]", "ERR:======== /p/b.jpg [2/2]", "ERR:Warning: odd"});
    input.onStartHandler = [&](ETProcess& p) {
        const auto o = p.output();
        seen.push_back("start " + std::to_string(o.isRunning) + " " + std::to_string(o.progress));
    };
    input.onProgressHandler = [&](ETProcess& p) { seen.push_back("progress " + std::to_string(p.output().progress)); };
    input.onEndHandler = [&](ETProcess& p) {
        const auto o = p.output();
        seen.push_back("end " + std::to_string(o.isRunning) + " " + std::to_string(o.progress));
    };
    const auto output = ETProcess::runOnce(input);
    // The start handler already sees the job as running with no progress, and the end handler sees
    // it as stopped with the final progress.
    EXPECT_EQ(seen, (std::vector<std::string>{"start 1 0.000000", "progress 0.500000", "progress 1.000000",
                                              "end 0 1.000000"}));
    EXPECT_EQ(output.joinUnknownErrors(), "Warning: odd\n\n");
}

TEST(ETProcess, ProgressFromStandardOutputCountsTheCommandsOfTheJob) {
    testsupport::TempDir dir;
    tooltest::ScopedBinariesFolder folder(tooltest::writeFakeTool(dir));
    // Three commands: two files, then one, then one.
    ETInput input =
        inputWith({"OUT:======== /p/a.jpg [1/2]", "OUT:======== /p/b.jpg [2/2]", "-execute",
                   "OUT:======== /p/c.jpg [1/1]", "OUT:{done}", "-execute", "OUT:======== /p/d.jpg [1/1]", "-execute"});
    // Makes the pipe for standard output look for progress lines; without it they would stay in
    // the job's output.
    input.progressOnStandardOutput = true;
    std::vector<double> seen;
    input.onProgressHandler = [&](ETProcess& p) { seen.push_back(p.output().progress); };
    const auto output = ETProcess::runOnce(input);
    // Each of the three commands is worth a third. The first reaches 1/2 and 2/2 of its third,
    // which is 1/6 and 2/6; the second ends at 4/6 and the last at 1.
    EXPECT_EQ(seen, (std::vector<double>{1.0 / 6, 2.0 / 6, 4.0 / 6, 1.0}));
    const auto text = *output.decodeOutData();
    // The progress lines are taken out, while "{done}" between them stays in the output.
    EXPECT_EQ(text.find("========"), std::string::npos) << text;
    EXPECT_NE(text.find("{done}\n"), std::string::npos);
}

TEST(ETProcess, ARunningProcessRefusesASecondRun) {
    testsupport::TempDir dir;
    tooltest::ScopedBinariesFolder folder(tooltest::writeFakeTool(dir));
    ETProcess process;
    bool innerStarted = false, innerEnded = false;
    ETInput inner = inputWith({"OUT:inner"});
    inner.onStartHandler = [&](ETProcess&) { innerStarted = true; };
    inner.onEndHandler = [&](ETProcess&) { innerEnded = true; };
    ETInput outer = inputWith({"OUT:outer"});
    // Calls run() on the same object while its job is under way. The call must return without
    // starting a child, calling the inner handlers or replacing the stored input.
    outer.onStartHandler = [&](ETProcess& p) { p.run(inner); };
    process.run(outer);
    EXPECT_FALSE(innerStarted);
    EXPECT_FALSE(innerEnded);
    // The outer job still runs to its end and prints its line once.
    EXPECT_EQ(linesWithPrefix(*process.output().decodeOutData(), "outer").size(), 1u);
    EXPECT_EQ(process.input().arguments, outer.arguments);
}

TEST(ETProcess, LogsAccumulateOverRunsWhileOutputIsReplaced) {
    testsupport::TempDir dir;
    tooltest::ScopedBinariesFolder folder(tooltest::writeFakeTool(dir));
    ETProcess process;
    // One object runs both jobs. The second replaces the output bytes, but its error is appended
    // to the log of the first, so a caller reusing an object has to tell old entries from new
    // ones.
    process.run(inputWith({"OUT:first", "ERR:Error: one"}));
    process.run(inputWith({"OUT:second", "ERR:Error: two"}));
    const auto output = process.output();
    const auto text = *output.decodeOutData();
    EXPECT_EQ(text.find("first"), std::string::npos);
    EXPECT_NE(text.find("second"), std::string::npos);
    EXPECT_EQ(output.joinUnknownErrors(), "Error: one\n\nError: two\n\n");
}

TEST(ETProcess, ExitStatusFailsAJobOnlyWhenNoMessageExplainsIt) {
    testsupport::TempDir dir;
    tooltest::ScopedBinariesFolder folder(tooltest::writeFakeTool(dir));
    const auto run = [](std::vector<std::string> arguments) { return ETProcess::runOnce(inputWith(arguments)); };

    // With no message at all, the exit status itself becomes the error text, so the failure does
    // not go unnoticed.
    auto silent = run({"EXIT:1"});
    EXPECT_EQ(silent.exitStatus, 1);
    EXPECT_EQ(silent.joinUnknownErrors(), "Error: ExifTool failed with exit status 1\n\n");

    // The tool's own message explains the failure, so no second error about the exit status is
    // added.
    EXPECT_EQ(run({"EXIT:1", "ERR:Error: Not a valid JPG - /a.jpg"}).joinUnknownErrors(),
              "Error: Not a valid JPG - /a.jpg\n\n");
    // "Nothing to write" is a recognised message. It explains status 1 and is no error itself, so
    // the job counts as successful; the ICC message below works the same way.
    EXPECT_EQ(run({"EXIT:1", "ERR:Error: Nothing to write - /a.jpg"}).joinUnknownErrors(), std::nullopt);
    EXPECT_EQ(run({"EXIT:1", "ERR:Error: No ICC information to write - /a.jpg"}).joinUnknownErrors(), std::nullopt);
    // Status 2 raises no error even though the tool printed nothing.
    EXPECT_EQ(run({"EXIT:2"}).joinUnknownErrors(), std::nullopt) << "every file failed a -if condition";
    EXPECT_EQ(run({"EXIT:0"}).exitStatus, 0);
}

TEST(ETProcess, AMissingInterpreterEndsTheJobWithAnError) {
    testsupport::TempDir dir;
    // The folder does not exist, so there is nothing to start.
    tooltest::ScopedBinariesFolder folder(dir / "nowhere");
    bool ended = false;
    ETInput input = inputWith({"-j"});
    input.onEndHandler = [&](ETProcess&) { ended = true; };
    const auto output = ETProcess::runOnce(input);
    // The end handler runs and the progress reaches 1.0 even though no child ever ran, so a caller
    // waiting for either is not left hanging.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(output.isRunning);
    EXPECT_EQ(output.progress, 1.0);
    EXPECT_TRUE(output.binaryData.empty());
    ASSERT_TRUE(output.joinUnknownErrors());
    EXPECT_NE(output.joinUnknownErrors()->find("Cannot start ExifTool"), std::string::npos);
}

TEST(ETProcess, ARefusedRequestStartsNoChild) {
    testsupport::TempDir dir;
    tooltest::ScopedBinariesFolder folder(tooltest::writeFakeTool(dir));
    ETProcess process;
    // Leaves output behind, to show that the refused job after it clears the old bytes.
    process.run(inputWith({"OUT:before"}));
    // The second argument holds a line break and a "$", which no argument line can carry. The
    // whole request is refused, so "OUT:never" is not printed either.
    process.run(inputWith({"OUT:never", "/p/a\n$b.jpg"}));
    const auto output = process.output();
    EXPECT_TRUE(output.binaryData.empty());
    // The first job logged nothing, so the single entry is the refusal.
    EXPECT_EQ(output.processLogs.size(), 1u);
    EXPECT_NE(output.joinUnknownErrors()->find("Request refused - argument 2"), std::string::npos);
    EXPECT_EQ(output.progress, 1.0);
    EXPECT_FALSE(output.isRunning);
}
