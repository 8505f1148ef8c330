#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace tasktest {

/// The ExifTool process this test process runs now, found among its children; none when there is none.
std::optional<pid_t> runningToolChild();

/// The files the process has open now.
std::vector<std::filesystem::path> openFiles(pid_t process);

/// Performs the task on a thread of its own while this thread, the main one, delivers its announcements and asks
/// `moment` about the tool child each time round; when it answers true, the child is killed with SIGKILL. Returns
/// whether the kill happened before the task ended. `moment` is given the child and the time since it was found.
bool performKillingTheTool(const std::shared_ptr<AbstractTask>& task,
                           const std::function<bool(pid_t, std::chrono::milliseconds)>& moment);

} // namespace tasktest
