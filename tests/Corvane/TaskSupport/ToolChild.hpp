#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tasktest {

/// The ExifTool processes this test process runs now, found among its children.
std::vector<pid_t> runningToolChildren();

/// The files the process has open now.
std::vector<std::filesystem::path> openFiles(pid_t process);

/// Whether the tool process is writing its copy of the file now (through the copy's record, which it opened).
bool writesCopyOf(pid_t tool, const std::filesystem::path& file);

/// A JPEG of noise of a few megabytes, so that the tool takes a while over it.
std::string largeJpeg(unsigned seed);

/// Performs the task on a thread of its own while this thread, the main one, delivers its announcements and asks
/// `moment` about each tool child of the task's first jobs each time round; the first child it answers true for is
/// killed with SIGKILL. Returns whether the kill happened before the task ended. `moment` is given the child and the
/// time since the first child was found.
bool performKillingTheTool(const std::shared_ptr<AbstractTask>& task,
                           const std::function<bool(pid_t, std::chrono::milliseconds)>& moment);

/// Performs the task on a thread of its own while this thread runs `during`, then delivers the task's announcements
/// until it ends.
void performWhile(const std::shared_ptr<AbstractTask>& task, const std::function<void()>& during);

/// Makes a FIFO at `gate` and gives the tool's "-if" condition that, before the tool handles the file named
/// `fileName`, waits until the gate is opened for writing; once the gate is gone the condition always holds.
std::vector<std::string> gateCondition(const std::filesystem::path& gate, const std::string& fileName);

/// Performs the task as `performKillingTheTool` does, opens the gate and kills the tool process waiting at it; the
/// gate is removed first, so the other processes pass. Returns whether the kill happened.
bool performKillingAtTheGate(const std::shared_ptr<AbstractTask>& task, const std::filesystem::path& gate);

} // namespace tasktest
