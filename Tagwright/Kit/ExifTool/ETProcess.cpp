#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include "Tagwright/Kit/ExifTool/ETArgumentFile.hpp"
#include "Tagwright/Kit/ExifTool/ETErrPipe.hpp"
#include "Tagwright/Kit/ExifTool/ETOutPipe.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/ChildProcess.hpp"
#include "Platform/Pipe.hpp"
#include "Platform/SigpipeBlock.hpp"
#include "Platform/TemporaryFiles.hpp"
#include "Platform/WriteFully.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

namespace {

/// The tool's exit status ends a job with an error only when its messages did not already say how it went:
/// unrecognised lines are the job's error already, and "nothing to write" refusals are not failures.
/// Status 2 means every file failed a "-if" condition, which is no failure either.
bool exitStatusIsTheOnlyReport(const std::vector<ETOutput::ProcessLog>& logs, size_t firstOfRun) {
    std::string unknown;
    for (size_t i = firstOfRun; i < logs.size(); ++i) {
        if (logs[i].as<ETOutput::ProcessLog::NothingToWrite>() ||
            logs[i].as<ETOutput::ProcessLog::IccNoInformationToWrite>())
            return false;
        if (const auto* line = logs[i].as<ETOutput::ProcessLog::UnknownLog>())
            unknown += line->for_;
    }
    return !nonBlank(unknown);
}

/// The arguments with the fixed command line's progress options repeated for every command after the first, which
/// the fixed options do not reach.
std::vector<std::string> commandArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> made;
    made.reserve(arguments.size());
    for (size_t index = 0; index < arguments.size(); ++index) {
        made.push_back(arguments[index]);
        if (arguments[index] == "-execute" && index + 1 < arguments.size())
            made.insert(made.end(), {"-progress", "-v0"});
    }
    return made;
}

/// Where a kept tool reads the next job's request from: its descriptor 3, a pipe this program writes.
constexpr std::string_view nextJobFile = "/dev/fd/3";

/// The arguments with a line on standard error after each command, "START<status>}", which tells the command's
/// status apart from that of the others the process ran; the number of lines.
std::pair<std::vector<std::string>, size_t> withStatusLines(const std::vector<std::string>& arguments,
                                                            const std::string& start) {
    std::vector<std::string> made;
    made.reserve(arguments.size() + 8);
    size_t lines = 0;
    const auto addLine = [&] {
        made.insert(made.end(), {"-echo4", start + "${status}}"});
        ++lines;
    };
    for (const auto& argument : arguments) {
        if (argument == "-execute")
            addLine();
        made.push_back(argument);
    }
    if (arguments.empty() || arguments.back() != "-execute")
        addLine();
    return {std::move(made), lines};
}

/// A number no output of the tool holds by chance, for the lines that end a kept tool's job.
std::string unguessableNumber() {
    std::random_device device;
    std::uniform_int_distribution<std::uint64_t> numbers(1'000'000'000'000'000ull, 9'999'999'999'999'999ull);
    return std::to_string(numbers(device));
}

/// The status of commands as the tool's exit status gives it for them: the last that is not 0, else 0.
int commandsStatus(const std::vector<int>& statuses) {
    const auto failed = std::find_if(statuses.rbegin(), statuses.rend(), [](int status) { return status != 0; });
    return failed == statuses.rend() ? 0 : *failed;
}

/// Whether the arguments give the tool a password.
bool givesPassword(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), "-password") != arguments.end();
}

/// Drops the line that ends a kept tool's answer to a job from the end of its output.
void dropLastLine(std::string& output, const std::string& line) {
    if (output.ends_with(line))
        output.resize(output.size() - line.size());
}

/// A request handed to a kept tool, removed once the job is done with it.
struct RequestFile {
    std::filesystem::path path;

    RequestFile() = default;
    RequestFile(const RequestFile&) = delete;
    RequestFile& operator=(const RequestFile&) = delete;
    ~RequestFile() {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove(path, ignored);
    }
};

platform::ChildProcess::Options toolOptions(int input, int output, int errors, int next) {
    const auto binaries = ETSettings::shared().binariesFolderURL();
    platform::ChildProcess::Options options;
    options.executable = binaries / "perl";
    options.arguments = ETProcess::makeProcessArgs();
    options.environment = ETProcess::makeProcessEnv();
    options.workingDirectory = binaries;
    options.standardInput = input;
    options.standardOutput = output;
    options.standardError = errors;
    options.descriptor3 = next;
    return options;
}

std::string startFailure(const platform::ChildProcess::Options& options, const std::system_error& error) {
    return "Error: Cannot start ExifTool (" + options.executable.string() + ") - " + error.code().message();
}

} // namespace

/// A tool process a job kept: its output streams' pipes, read job after job, and the pipe its descriptor 3 reads,
/// on which the next job's request reaches it. Its own request ends with that read: closed, the pipe lets it end.
struct ETProcess::KeptTool {
    platform::Pipe output;
    platform::Pipe errors;
    platform::Pipe next{platform::Pipe::Use::childReads};
    std::optional<platform::ChildProcess> child;
    /// The number of the lines that end the tool's answer to a job.
    std::string number = unguessableNumber();

    std::string statusStart() const { return "{status " + number + " "; }
    std::string readyLine() const { return "{ready" + number + "}\n"; }

    /// Closes the pipe of the next request, which ends the tool, and waits for its end, its output read and dropped.
    void end() {
        next.closeWriteEnd();
        const auto discard = [](std::string_view) {};
        child->communicate(-1, {}, {{output.readEnd(), discard}, {errors.readEnd(), discard}});
    }
};

ETProcess::ETProcess() = default;

ETProcess::~ETProcess() {
    try {
        releaseTool();
    } catch (...) {
        // The tool ends with its pipe closed, which the kept tool's end does in any case.
    }
}

ETOutput ETProcess::runOnce(const ETInput& input) {
    ETProcess process;
    process.run(input);
    return process.output();
}

ETInput ETProcess::input() const {
    return atomic_.read([&] { return nonAtomicInput_; });
}

ETOutput ETProcess::output() const {
    return atomic_.read([&] { return nonAtomicOutput_; });
}

void ETProcess::fileProgress(double done, double total) {
    // Each command counts its own files from 1: a number not above the last one starts the next command.
    if (lastFileDone_ > 0 && done <= lastFileDone_ && commandIndex_ + 1 < commandCount_)
        ++commandIndex_;
    lastFileDone_ = done;
    const double ofCommand = total == 0 ? 0.0 : std::min(done / total, 1.0);
    const double progress = (static_cast<double>(commandIndex_) + ofCommand) / static_cast<double>(commandCount_);
    state([&](ETOutput& output) { output.progress = progress; });
    const auto handler = atomic_.read([&] { return nonAtomicInput_.onProgressHandler; });
    if (handler)
        handler(*this);
}

std::vector<std::string> ETProcess::makeProcessEnv() {
    auto& settings = ETSettings::shared();
    const int itemListLevel = settings.quickTimeItemListLevel();
    const int userDataLevel = settings.quickTimeUserDataLevel();
    const int keysLevel = settings.quickTimeKeysLevel();
    const auto binaries = settings.binariesFolderURL();
    const auto backup = settings.backupFolderURL();
    const std::string perllib = (binaries / "perllib").string();
    std::vector<std::string> environment{
        "LC_CTYPE=C.UTF-8",
        "EXIFTOOL_SANDBOX_DIRECTORY=" + (backup / "Writing").string(),
        "EXIFTOOL_QUICKTIME_ITEM_LIST_LEVEL=" + std::to_string(itemListLevel),
        "EXIFTOOL_QUICKTIME_USER_DATA_LEVEL=" + std::to_string(userDataLevel),
        "EXIFTOOL_QUICKTIME_KEYS_LEVEL=" + std::to_string(keysLevel),
        "PERL5LIB=" + perllib,
        "PERL_LOCAL_LIB_ROOT=" + perllib,
        "PERL_MB_OPT=--install_base \"" + perllib + "\"",
        "PERL_MM_OPT=INSTALL_BASE=\"" + perllib + "\"",
    };
    if (const char* timeZone = std::getenv("TZ"))
        environment.push_back(std::string("TZ=") + timeZone);
    return environment;
}

std::vector<std::string> ETProcess::makeProcessArgs() {
    const auto binaries = ETSettings::shared().binariesFolderURL();
    return {(binaries / "exiftool").string(), "-progress", "-v0", "-stay_open", "1", "-q", "-@", "-"};
}

std::string ETProcess::exitStatusLog(int status) {
    return "Error: ExifTool failed with exit status " + std::to_string(status) + "\n";
}

void ETProcess::run(const ETInput& input) {
    runJob(input, false);
}

void ETProcess::runKeepingTool(const ETInput& input) {
    runJob(input, true);
}

void ETProcess::releaseTool() {
    // The read of the next request ends with nothing, and the request's last command ends the tool.
    if (const auto tool = std::move(kept_))
        tool->end();
}

void ETProcess::runJob(const ETInput& input, bool keepsTool) {
    const bool claimed = state([](ETOutput& output) {
        if (output.isRunning)
            return false;
        output.isRunning = true;
        return true;
    });
    if (!claimed)
        return;
    try {
        runClaimed(input, keepsTool);
    } catch (...) {
        state([](ETOutput& output) {
            output.progress = 1.0;
            output.isRunning = false;
        });
        throw;
    }
    state([](ETOutput& output) { output.progress = 1.0; });
    state([](ETOutput& output) { output.isRunning = false; });
    if (input.onEndHandler)
        input.onEndHandler(*this);
}

void ETProcess::fail(std::string message) {
    state([&](ETOutput& output) {
        output.binaryData.clear();
        output.processLogs.push_back(ETOutput::ProcessLog::unknownLog(std::move(message) + "\n"));
    });
}

void ETProcess::runClaimed(const ETInput& input, bool keepsTool) {
    atomic_.write([&] { nonAtomicInput_ = input; });
    // Every "-execute" ends a command; the runner's closing one ends the last, unless that is empty.
    const auto executes = std::count(input.arguments.begin(), input.arguments.end(), "-execute");
    const bool lastIsOpen = input.arguments.empty() || input.arguments.back() != "-execute";
    commandCount_ = std::max<size_t>(1, static_cast<size_t>(executes) + (lastIsOpen ? 1 : 0));
    commandIndex_ = 0;
    lastFileDone_ = 0;
    const size_t firstLog = state([](ETOutput& output) {
        output.progress = 0.0;
        output.exitStatus.reset();
        return output.processLogs.size();
    });
    if (input.onStartHandler)
        input.onStartHandler(*this);
    try {
        // A password reaches the tool on its standard input alone, never in a request file.
        if (kept_ && !keepsTool && !givesPassword(input.arguments) &&
            runOnKeptTool(input.arguments, input.progressOnStandardOutput, firstLog))
            return;
        releaseTool();
        runOnNewTool(input.arguments, input.progressOnStandardOutput, keepsTool, firstLog);
    } catch (const ETArgumentFile::Refused& refused) {
        releaseTool();
        fail(refused.what());
    }
}

void ETProcess::runOnNewTool(const std::vector<std::string>& arguments, bool carriesProgress, bool kept,
                             size_t firstLog) {
    auto tool = kept ? std::make_unique<KeptTool>() : nullptr;
    std::string request;
    if (tool) {
        // Each command's status on its own; then the answer's end, and the read of the next job's request.
        auto made = withStatusLines(arguments, tool->statusStart()).first;
        if (made.back() == "-execute")
            made.pop_back();
        made.insert(made.end(), {"-execute" + tool->number, "-progress", "-v0", "-q", "-@", std::string(nextJobFile)});
        request = ETArgumentFile::request(commandArguments(made));
    } else {
        request = ETArgumentFile::request(commandArguments(arguments));
    }

    platform::Pipe standardInput(platform::Pipe::Use::childReads);
    std::optional<ETOutPipe> outPipe;
    std::optional<ETErrPipe> errPipe;
    if (tool) {
        outPipe.emplace(*this, carriesProgress, tool->output);
        errPipe.emplace(*this, tool->errors).recogniseStatusLines(tool->statusStart());
    } else {
        outPipe.emplace(*this, carriesProgress);
        errPipe.emplace(*this);
    }
    auto& outputPipe = outPipe->stdPipe();
    auto& errorsPipe = errPipe->stdPipe();
    const auto options = toolOptions(standardInput.readEnd(), outputPipe.writeEnd(), errorsPipe.writeEnd(),
                                     tool ? tool->next.readEnd() : -1);
    std::optional<platform::ChildProcess> ownChild;
    try {
        (tool ? tool->child : ownChild).emplace(options);
    } catch (const std::system_error& error) {
        fail(startFailure(options, error));
        return;
    }
    auto& child = tool ? *tool->child : *ownChild;
    standardInput.closeReadEnd();
    outputPipe.closeWriteEnd();
    errorsPipe.closeWriteEnd();
    if (tool)
        tool->next.closeReadEnd();

    // A kept tool's answer ends with its ready line, whose number no other output holds; the job's own output may
    // end without a line feed.
    const std::string ready = tool ? tool->readyLine() : std::string();
    std::string tail;
    const auto answered = [&] { return tail.ends_with(ready); };
    const auto readOutput = [&](std::string_view chunk) {
        outPipe->readAvailableData(chunk);
        tail.append(chunk);
        if (tail.size() > ready.size())
            tail.erase(0, tail.size() - ready.size());
    };
    const std::vector<platform::ChildProcess::Reader> readers{
        {outputPipe.readEnd(), readOutput},
        {errorsPipe.readEnd(), [&](std::string_view chunk) { errPipe->readAvailableData(chunk); }}};
    const auto ended = tool ? child.communicateUntil(standardInput.writeEnd(), request, readers, answered)
                            : std::optional(child.communicate(standardInput.writeEnd(), request, readers));
    // The tool flushed its errors before it printed the ready line: they are all in the pipe.
    outPipe->flushPendingData();
    errPipe->flushPendingData();
    if (ended) {
        endJob(ended, std::nullopt, firstLog);
        return;
    }
    state([&](ETOutput& output) { dropLastLine(output.binaryData, ready); });
    endJob(std::nullopt, commandsStatus(errPipe->commandStatuses()), firstLog);
    kept_ = std::move(tool);
}

bool ETProcess::runOnKeptTool(const std::vector<std::string>& arguments, bool carriesProgress, size_t firstLog) {
    const auto [made, statusLines] = withStatusLines(arguments, kept_->statusStart());
    const auto lines = ETArgumentFile::lines(commandArguments(made));
    auto tool = std::move(kept_);
    // The request goes in a file, and the pipe takes only the line naming it, at once: an end of this program midway
    // leaves the tool no part of a command.
    RequestFile file;
    std::string pointer;
    try {
        file.path = platform::makeTemporaryFile("request-", ".args");
        platform::writeFileAtomically(file.path, lines, 0600, platform::AtomicFlush::none);
        pointer = ETArgumentFile::lines({"-@", file.path.string()});
    } catch (const std::exception& error) {
        kept_ = std::move(tool);
        releaseTool();
        fail(std::string("Error: Cannot hand the request to ExifTool - ") + error.what());
        return true;
    }
    bool handed = false;
    {
        platform::SigpipeBlock sigpipe;
        handed = platform::writeFully(tool->next.writeEnd(), pointer);
        if (!handed)
            sigpipe.discardPending();
    }
    tool->next.closeWriteEnd();
    if (!handed) {
        // The tool ended before it took the job (nothing reads its pipe): a fresh one runs it.
        tool->end();
        return false;
    }
    ETOutPipe outPipe(*this, carriesProgress, tool->output);
    ETErrPipe errPipe(*this, tool->errors);
    errPipe.recogniseStatusLines(tool->statusStart());
    const auto status = tool->child->communicate(
        -1, {},
        {{tool->output.readEnd(), [&](std::string_view chunk) { outPipe.readAvailableData(chunk); }},
         {tool->errors.readEnd(), [&](std::string_view chunk) { errPipe.readAvailableData(chunk); }}});
    outPipe.flushPendingData();
    errPipe.flushPendingData();
    const auto& statuses = errPipe.commandStatuses();
    // The process's own exit status is that of every command it ran, the kept job's too.
    endJob(status,
           status.exited && statuses.size() == statusLines ? std::optional(commandsStatus(statuses)) : std::nullopt,
           firstLog);
    return true;
}

void ETProcess::endJob(const std::optional<platform::ExitStatus>& ended, const std::optional<int>& commandsStatus,
                       size_t firstLog) {
    state([&](ETOutput& output) {
        // A signal stops the tool whatever it reported before: the files after the last report were never done.
        if (ended && !ended->exited)
            output.processLogs.push_back(ETOutput::ProcessLog::unknownLog("Error: ExifTool was ended by signal " +
                                                                          std::to_string(ended->signal) + "\n"));
        else
            output.exitStatus = commandsStatus ? *commandsStatus : ended->code;
        const int status = output.exitStatus.value_or(0);
        if (status != 0 && status != 2 && exitStatusIsTheOnlyReport(output.processLogs, firstLog))
            output.processLogs.push_back(ETOutput::ProcessLog::unknownLog(exitStatusLog(status)));
    });
}
