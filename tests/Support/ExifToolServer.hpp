#pragma once

#include "Support/Command.hpp"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

/// One exiftool process a test program keeps open (-stay_open) for its fixtures and checks, so that a call costs the
/// tool's work and not its start. It answers as a run of its own would; a call it cannot take as one gets nothing.
class ExifToolServer {
public:
    /// What `exiftool ARGUMENTS` prints and its status, or nothing where the call must run on its own: arguments
    /// the tool's argument stream would read otherwise or that read standard input, a call that leaves a setting in
    /// the process for later calls (a zone, a module), a call beside another one, or a tool that cannot be started
    /// or ended within the call. A changed environment or folder starts a new process.
    static std::optional<CommandResult> run(const std::vector<std::string>& arguments);

    /// The process of this test program's server, if one runs: a child of the program that is no tool of its own.
    static std::optional<pid_t> process();
};

} // namespace testsupport
