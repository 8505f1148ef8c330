#include "Glimmer/Program/ResourceLimits.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Ended {
    int status = -1;
    std::string err;
};

/// A child of this process that sets the limits for a run on `input`, then gets `signal` as a decode that uses up
/// its processor time or crashes gets it; how it ended and what it printed.
Ended runGetting(int signal, const std::string& input) {
    int err[2];
    EXPECT_EQ(pipe(err), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(err[1], STDERR_FILENO);
        close(err[0]);
        ResourceLimits::apply(input);
        raise(signal);
        _exit(0);
    }
    close(err[1]);
    Ended ended;
    char buffer[256];
    for (ssize_t got; (got = read(err[0], buffer, sizeof buffer)) > 0;)
        ended.err.append(buffer, static_cast<std::size_t>(got));
    close(err[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return ended;
}

TEST(ResourceLimits, ADecodeOutOfProcessorTimeOrCrashingEndsTheRunWithStatusTwoAndOneLineNamingTheInput) {
    const std::string input = "/pictures/camera one.jpg";
    struct Case {
        int signal;
        const char* says;
    };
    const Case cases[] = {
        {SIGXCPU, "time limit reached: the decoder ran out of time on the file"},
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        {SIGSEGV, "the decoder crashed on the file"},
        {SIGBUS, "the decoder crashed on the file"},
        {SIGABRT, "the decoder crashed on the file"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        const auto ended = runGetting(c.signal, input);
        EXPECT_EQ(ended.status, 2);
        EXPECT_EQ(ended.err, "lumora-thumbnailer: " + input + ": " + c.says + "\n");
    }
}

} // namespace
