#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include "Tagwright/Kit/ExifTool/ETArgumentFile.hpp"
#include "Tagwright/Kit/ExifTool/ETErrPipe.hpp"
#include "Tagwright/Kit/ExifTool/ETOutPipe.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include "Platform/ChildProcess.hpp"

#include <algorithm>
#include <cstdlib>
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

} // namespace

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
    const bool claimed = state([](ETOutput& output) {
        if (output.isRunning)
            return false;
        output.isRunning = true;
        return true;
    });
    if (!claimed)
        return;
    try {
        runClaimed(input);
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

void ETProcess::runClaimed(const ETInput& input) {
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

    const auto fail = [&](std::string message) {
        state([&](ETOutput& output) {
            output.binaryData.clear();
            output.processLogs.push_back(ETOutput::ProcessLog::unknownLog(std::move(message) + "\n"));
        });
    };

    std::string request;
    try {
        request = ETArgumentFile::request(commandArguments(input.arguments));
    } catch (const ETArgumentFile::Refused& refused) {
        fail(refused.what());
        return;
    }

    platform::Pipe standardInput(platform::Pipe::Use::childReads);
    ETOutPipe outPipe(*this, input.progressOnStandardOutput);
    ETErrPipe errPipe(*this);
    const auto binaries = ETSettings::shared().binariesFolderURL();
    platform::ChildProcess::Options options;
    options.executable = binaries / "perl";
    options.arguments = makeProcessArgs();
    options.environment = makeProcessEnv();
    options.workingDirectory = binaries;
    options.standardInput = standardInput.readEnd();
    options.standardOutput = outPipe.stdPipe().writeEnd();
    options.standardError = errPipe.stdPipe().writeEnd();

    std::optional<platform::ChildProcess> child;
    try {
        child.emplace(options);
    } catch (const std::system_error& error) {
        fail("Error: Cannot start ExifTool (" + options.executable.string() + ") - " + error.code().message());
        return;
    }
    standardInput.closeReadEnd();
    outPipe.stdPipe().closeWriteEnd();
    errPipe.stdPipe().closeWriteEnd();

    const auto status = child->communicate(
        standardInput.writeEnd(), request,
        {{outPipe.stdPipe().readEnd(), [&](std::string_view chunk) { outPipe.readAvailableData(chunk); }},
         {errPipe.stdPipe().readEnd(), [&](std::string_view chunk) { errPipe.readAvailableData(chunk); }}});
    outPipe.flushPendingData();
    errPipe.flushPendingData();

    state([&](ETOutput& output) {
        // A signal stops the tool whatever it reported before: the files after the last report were never done.
        if (!status.exited)
            output.processLogs.push_back(ETOutput::ProcessLog::unknownLog("Error: ExifTool was ended by signal " +
                                                                          std::to_string(status.signal) + "\n"));
        else
            output.exitStatus = status.code;
        if (status.exited && status.code != 0 && status.code != 2 &&
            exitStatusIsTheOnlyReport(output.processLogs, firstLog))
            output.processLogs.push_back(ETOutput::ProcessLog::unknownLog(exitStatusLog(status.code)));
    });
}
