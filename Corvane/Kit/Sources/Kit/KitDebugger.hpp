#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// The debugging log, off by default. When on, every message goes to standard output and, when a log file was
/// given, to that file (mode 0600) as one line after a header naming the framework and the application.
/// Safe from any thread; messages are produced only when they are needed.
class KitDebugger {
public:
    using Message = std::function<std::string()>;

    static KitDebugger& shared();

    KitDebugger(const KitDebugger&) = delete;
    KitDebugger& operator=(const KitDebugger&) = delete;
    ~KitDebugger();

    bool isLogEnabled() const;
    /// Switches logging on, closing any open log file first. With a path, whatever is there is replaced by a new
    /// file that starts with the header; when it cannot be made, messages go to standard output only.
    void enableLog(const std::optional<std::filesystem::path>& path);
    /// Switches logging off and closes the log file.
    void disableLog();
    /// When logging is on: prints the message and appends it to the log file. When off, `message` is not called.
    void log(const Message& message);
    /// Always prints the message; appends it to the log file when one is open.
    void print(const Message& message);

private:
    KitDebugger() = default;

    static std::string buildDebugHeader();
    static void printLine(const std::string& text);
    void appendLogFile(const std::string& message);
    void closeFile();

    AtomicPropertyQueue atomic_;
    bool nonAtomicDebugEnabled_ = false;
    int nonAtomicDebugFileHandle_ = -1;
};
