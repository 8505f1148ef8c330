/*
 * Starts real programs and checks their surroundings, their exit status and the exchange of data
 * over pipes. Most tests go through runShell, which connects three pipes, lets communicate() feed
 * and drain them until it has a status, and then collects what is left in the output pipes. Tests
 * that change a signal's handling restore it right after the child has run.
 */
#include "Platform/ChildProcess.hpp"
#include "Platform/Pipe.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

using platform::ChildProcess;
using platform::Pipe;

namespace {

// In the cases below the status reads as exited normally, exit code, ending signal: {true, 7, 0}
// for "exit 7" and {false, -1, SIGKILL} for a killed child.
struct Finished {
    platform::ExitStatus status;
    std::string out;
    std::string err;
};

/// Runs /bin/sh -c script with the options' other fields, feeding `input`.
Finished runShell(const std::string& script, ChildProcess::Options options = {}, const std::string& input = {}) {
    Pipe in(Pipe::Use::childReads), out, err;
    options.executable = "/bin/sh";
    options.arguments = {"-c", script};
    options.standardInput = in.readEnd();
    options.standardOutput = out.writeEnd();
    options.standardError = err.writeEnd();
    ChildProcess child(options);
    // The child has its own copies by now. If the host kept the write ends open, the output pipes
    // would never come to their end, and with the read end open it could not notice that the child
    // stopped reading.
    in.closeReadEnd(), out.closeWriteEnd(), err.closeWriteEnd();
    Finished finished;
    // The callbacks append to the local result by reference, which is valid because they are used
    // only during this call and the result outlives it.
    finished.status = child.communicate(in.writeEnd(), input,
                                        {{out.readEnd(), [&](std::string_view c) { finished.out.append(c); }},
                                         {err.readEnd(), [&](std::string_view c) { finished.err.append(c); }}});
    for (auto* pipe : {&out, &err})
        for (bool atEnd = false;;) {
            // Output can still lie in a pipe when communicate() returns, so each pipe is read
            // until it yields nothing.
            const auto rest = pipe->readAvailable(atEnd);
            if (rest.empty())
                break;
            (pipe == &out ? finished.out : finished.err) += rest;
        }
    return finished;
}

} // namespace

TEST(ChildProcess, RunsWithExactlyTheGivenEnvironmentAndFolder) {
    testsupport::TempDir dir;
    ChildProcess::Options options;
    options.environment = std::vector<std::string>{"FOO=bar baz"};
    options.workingDirectory = dir.path();
    // ${HOME-unset} prints "unset" only if HOME is absent, which shows that nothing of the host's
    // environment was added to FOO.
    const auto finished = runShell("printf '%s|%s|' \"$FOO\" \"${HOME-unset}\"; pwd; exit 7", options);
    EXPECT_EQ(finished.status, (platform::ExitStatus{true, 7, 0}));
    EXPECT_EQ(finished.out, "bar baz|unset|" + dir.path().string() + "\n");
}

TEST(ChildProcess, AMissingProgramIsAnErrorNotACrash) {
    ChildProcess::Options options;
    options.executable = "/nonexistent/program";
    // The failed start surfaces in the constructor, so no child object exists to wait for.
    EXPECT_THROW(ChildProcess child(options), std::system_error);
}

TEST(ChildProcess, AChildThatStopsReadingNeverKillsTheHost) {
    // With the default action, one write to a pipe without a reader would end the test program.
    // The 8 MiB of input exceed what a pipe holds, so the host is still writing when the child
    // exits.
    const auto previous = std::signal(SIGPIPE, SIG_DFL);
    const auto finished = runShell("exit 3", {}, std::string(8 << 20, 'x'));
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(finished.status, (platform::ExitStatus{true, 3, 0}));
}

TEST(ChildProcess, LargeOutputOnBothStreamsWhileWritingLargeInput) {
    const std::string input(4 << 20, 'y');
    // The child fills both outputs before it reads any input. A host that wrote its 4 MiB first,
    // or drained one stream before the other, would wait forever for a child that waits for it.
    const auto finished = runShell("head -c 3000000 /dev/zero; head -c 3000000 /dev/zero >&2; head -c " +
                                       std::to_string(input.size() + 1) + " | wc -c",
                                   {}, input + "\n");
    EXPECT_TRUE(finished.status.succeeded());
    EXPECT_EQ(finished.err.size(), 3000000u);
    // After 3,000,000 zero bytes comes the count of wc, 4194305: the 4194304 letters and the
    // newline.
    EXPECT_EQ(finished.out.substr(3000000), std::to_string(input.size() + 1) + "\n");
}

// ExifTool with -v0 flushes every line it prints: the host lets the lines gather instead of waking for each one.
// The child writes its 5,000 lines in a few milliseconds: without the wait they come in hundreds or thousands of
// chunks, with it in a handful.
TEST(ChildProcess, LinesFlushedOneByOneArriveInFewChunks) {
    Pipe out;
    ChildProcess::Options options;
    options.executable = "/usr/bin/awk";
    options.arguments = {"BEGIN { for (i = 0; i < 5000; i++) { print i; fflush() } }"};
    options.standardOutput = out.writeEnd();
    ChildProcess child(options);
    out.closeWriteEnd();
    std::string text;
    size_t chunks = 0;
    // The -1 stands in place of an input pipe, as this child is sent nothing.
    child.communicate(-1, {}, {{out.readEnd(), [&](std::string_view chunk) {
                                    text.append(chunk);
                                    ++chunks;
                                }}});
    for (bool atEnd = false; !atEnd;)
        text += out.readAvailable(atEnd);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5000);
    // Together with the count of 5,000 lines, this shows that gathering the output lost nothing at
    // its end.
    EXPECT_EQ(text.substr(text.size() - 5), "4999\n");
    EXPECT_LT(chunks, 100u);
}

TEST(ChildProcess, TheChildGetsNoHostDescriptorsAndNoIgnoredSignals) {
    // Deliberately without close-on-exec, and above the numbers the child's own ls opens (the lowest free ones).
    const int opened = open("/dev/null", O_RDONLY);
    // The duplicate lacks close-on-exec, so a plain fork and exec would pass it on to the child.
    const int stray = fcntl(opened, F_DUPFD, 64);
    close(opened);
    // An ignored signal stays ignored across exec, so the child has to have it reset explicitly.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const auto finished = runShell("ls /proc/self/fd; grep SigIgn /proc/self/status");
    std::signal(SIGPIPE, previous);
    close(stray);
    EXPECT_EQ(finished.out.find(std::to_string(stray) + "\n"), std::string::npos) << finished.out;
    const auto ignored = finished.out.substr(finished.out.find("SigIgn:") + 7);
    // Signal n is bit n - 1 of the hexadecimal mask: SIGPIPE is 13, so its bit is 0x1000.
    EXPECT_EQ(std::stoull(ignored, nullptr, 16) & (1ull << (SIGPIPE - 1)), 0u) << ignored;
}

TEST(ChildProcess, AChildThatOutlastsItsTimeLimitIsKilledAndOneThatEndsInTimeIsNot) {
    ChildProcess::Options options;
    options.timeLimit = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    // Silent and with its output closed: only the time limit ends it.
    const auto spinning = runShell("exec >&- 2>&-; while :; do :; done", options);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(spinning.status, (platform::ExitStatus{false, -1, SIGKILL}));
    const auto quick = runShell("echo done", options);
    EXPECT_TRUE(quick.status.succeeded());
    EXPECT_EQ(quick.out, "done\n");
}
