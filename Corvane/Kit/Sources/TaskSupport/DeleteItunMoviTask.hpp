#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"

#include <optional>
#include <string>

/// Removes the iTunes movie-information atom (the PLIST cast, directors, producers, screenwriters and studio) from
/// the movie files of editors that show one of its values, one AtomicParsley run per file, several at once, then
/// reads the files again into their editors. Photos items are changed on a copy that replaces the item.
class DeleteItunMoviTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(TagEditorList editors);

        /// Folders among them are skipped.
        TagEditorList editors;
        /// The tool's "-m" when the files are read again.
        std::optional<bool> ignoreMinorErrors;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        static ProcessError noFileEditor() { return ProcessError("No file editor"); }

    private:
        using TaskProcessError::TaskProcessError;
    };

    explicit DeleteItunMoviTask(Settings settings);

    const Settings& settings() const { return settings_; }

    bool isProgressIndeterminate() const override { return false; }
    /// Reads as a cleaning task's.
    std::string title() const override;

protected:
    void internProcess() override;

private:
    void askPhotosLibrary(const TagEditorList& editors) const;

    const Settings settings_;
};
