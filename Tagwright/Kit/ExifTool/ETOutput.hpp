#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The state and result of one tool job: running or not, progress, the decoded standard-error lines and the bytes of
/// standard output.
struct ETOutput {
    /// One decoded line of the tool's standard error.
    class ProcessLog {
    public:
        struct NoChanges {
            std::string for_;
            bool operator==(const NoChanges&) const = default;
        };
        struct NothingToWrite {
            std::string for_;
            bool operator==(const NothingToWrite&) const = default;
        };
        struct FileMoved {
            std::string from;
            std::string to;
            bool operator==(const FileMoved&) const = default;
        };
        struct IccDeletedMayAffectColor {
            std::string for_;
            bool operator==(const IccDeletedMayAffectColor&) const = default;
        };
        struct IccNoInformationToWrite {
            std::string for_;
            bool operator==(const IccNoInformationToWrite&) const = default;
        };
        /// Any other line; ends with a line feed when the line was terminated by one.
        struct UnknownLog {
            std::string for_;
            bool operator==(const UnknownLog&) const = default;
        };
        using Value = std::variant<NoChanges, NothingToWrite, FileMoved, IccDeletedMayAffectColor,
                                   IccNoInformationToWrite, UnknownLog>;

        static ProcessLog noChanges(std::string file) { return ProcessLog(NoChanges{std::move(file)}); }
        static ProcessLog nothingToWrite(std::string file) { return ProcessLog(NothingToWrite{std::move(file)}); }
        static ProcessLog fileMoved(std::string from, std::string to) {
            return ProcessLog(FileMoved{std::move(from), std::move(to)});
        }
        static ProcessLog iccDeletedMayAffectColor(std::string file) {
            return ProcessLog(IccDeletedMayAffectColor{std::move(file)});
        }
        static ProcessLog iccNoInformationToWrite(std::string file) {
            return ProcessLog(IccNoInformationToWrite{std::move(file)});
        }
        static ProcessLog unknownLog(std::string line) { return ProcessLog(UnknownLog{std::move(line)}); }

        const Value& value() const { return value_; }
        template <class Case> const Case* as() const { return std::get_if<Case>(&value_); }
        bool operator==(const ProcessLog&) const = default;

    private:
        explicit ProcessLog(Value value)
            : value_(std::move(value)) {}
        Value value_;
    };

    bool isRunning = false;
    double progress = 0.0;
    std::vector<ProcessLog> processLogs;
    std::string binaryData;
    /// How the last run ended: the tool process's exit code (for a job of a kept tool, the status its own commands
    /// give), or none when it did not start or was killed.
    std::optional<int> exitStatus;

    /// Standard output as text: UTF-8 when it is valid UTF-8, else read as Mac OS Roman.
    std::optional<std::string> decodeOutData() const;

    /// The unrecognised lines, each followed by a line feed; nothing when that holds only white space.
    std::optional<std::string> joinUnknownErrors() const;

    /// Throws an ETError with `joinUnknownErrors()` when there is such a text.
    void throwIfErrors() const;
};
