#include "Platform/ProcessLimits.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Spins until the process has used `seconds` more processor time.
void spin(double seconds) {
    const auto used = [] {
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double end = used() + seconds;
    while (used() < end) {
    }
}

/// How a child that runs `work` ends.
int endingSignal(void (*work)()) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

} // namespace

// A decoder that serves one request after another is allowed the same processor time for each.
TEST(ProcessLimits, EachAllowanceOfProcessorTimeCountsFromWhenItIsGiven) {
    EXPECT_EQ(endingSignal([] {
                  for (int piece = 0; piece < 3; ++piece) {
                      platform::ProcessLimits::allowProcessorTime(1);
                      spin(0.8);
                  }
              }),
              0);
    EXPECT_EQ(endingSignal([] {
                  platform::ProcessLimits::allowProcessorTime(1);
                  spin(5);
              }),
              SIGXCPU);
}
