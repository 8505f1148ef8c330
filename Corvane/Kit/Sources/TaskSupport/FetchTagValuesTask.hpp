#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// Reads one tag of many files with a single tool job and hands the values, by file, to a completion on the main
/// thread. Values the tool prints as JSON numbers or booleans arrive as their text.
class FetchTagValuesTask : public AbstractTask {
public:
    using Values = std::map<std::filesystem::path, std::string>;

    struct Settings {
        explicit Settings(std::vector<TagStorageSource> sources);

        std::vector<TagStorageSource> sources;
        /// File:FileName unless set.
        TagName tagName;
        /// Required; called once, on the main thread, when the tool's output could be read.
        std::function<void(const Values&)> completion;
    };

    class ProcessError : public RawDescriptionError {
    public:
        static ProcessError sourcesAreMissing() { return ProcessError("Sources are missing"); }
        static ProcessError completionIsMissing() { return ProcessError("Completion is missing"); }
        static ProcessError outputIsInvalid() { return ProcessError("Output is invalid"); }
        /// A stream or key that is not a plain tool name (letters, digits, "_", "#", "-").
        static ProcessError tagNameIsInvalid() { return ProcessError("Tag name is invalid"); }

    private:
        using RawDescriptionError::RawDescriptionError;
    };

    explicit FetchTagValuesTask(Settings settings);

    const Settings& settings() const { return settings_; }

    Priority priority() const override { return Priority::reading; }
    std::string title() const override;

protected:
    void internProcess() override;

private:
    const Settings settings_;
};
