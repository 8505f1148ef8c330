/*
 * Runs a program to its end, feeding its input and collecting its output and errors through three
 * pipes. One poll loop serves all three, since handling them one after another could leave parent
 * and child each waiting on a full pipe. On top of it, exiftool asks ExifToolServer first and
 * starts a process of its own only when that gives no result.
 */
#include "Support/Command.hpp"

#include "Support/ExifToolServer.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

namespace {

void closePipe(int fds[2]) {
    for (int i = 0; i < 2; ++i)
        if (fds[i] >= 0)
            close(fds[i]);
}

} // namespace

CommandResult runCommand(const std::vector<std::string>& argv, const std::string& input) {
    // Writing to a child that has closed its input then fails with EPIPE and does not end the
    // tests. The setting is process-wide and stays after the call.
    std::signal(SIGPIPE, SIG_IGN);
    // -1 marks an end that was never opened, so closePipe can clean up after any of the three
    // calls fails.
    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    // The flag keeps the pipe ends themselves out of the child; the copies made by dup2 as 0, 1
    // and 2 do not carry it. Otherwise the child would hold the write end of its own input and
    // never see its end.
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) {
        closePipe(in), closePipe(out), closePipe(err);
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held these write ends, its reads would never report the end of the output.
    close(in[0]), close(out[1]), close(err[1]);
    if (spawned != 0) {
        close(in[1]), close(out[0]), close(err[0]);
        return {};
    }

    CommandResult result;
    size_t written = 0;
    int inFd = in[1];
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    } else {
        // A blocking write of long input could wait on a child that is itself waiting for its
        // output to be read.
        fcntl(inFd, F_SETFL, O_NONBLOCK);
    }
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
    int open = 2;
    while (open > 0 || inFd >= 0) {
        // poll skips negative descriptors, so a stream set to -1 drops out of the loop.
        fds[2].fd = inFd;
        if (poll(fds, 3, -1) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[65536];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // A write may take only part: if 65536 of 100000 bytes go through, the next round
            // starts there with the remaining 34464.
            const ssize_t n = write(inFd, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                // Closing tells the child that its input has ended. It happens when everything is
                // sent, or when the child no longer reads.
                close(inFd);
                inFd = -1;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code and is reported as -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string exiftool(const std::vector<std::string>& arguments) {
    auto result = ExifToolServer::run(arguments);
    if (!result) {
        std::vector<std::string> argv{"exiftool"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        result = runCommand(argv);
    }
    // A failure is recorded in the running test without stopping it, and the caller still gets the
    // output.
    EXPECT_EQ(result->status, 0) << "exiftool failed: " << result->err;
    return result->out;
}

std::string printedTags(const std::filesystem::path& file) {
    return exiftool(
        {"-a", "-G1", "-s", "-n", "-e", "--File:all", "--ExifTool:all", "--XMP-x:XMPToolkit", file.string()});
}

} // namespace testsupport
