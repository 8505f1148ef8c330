#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/KeptBlockTags.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <optional>
#include <string>
#include <vector>

/// Deletes metadata from the files of editors with one tool job: every tag the tool can delete, or every tag of
/// chosen streams. The editors then drop those streams' values and edits and take the values read again from the
/// files, so they show what the tool really left; a file (also one of a folder) that still holds tags of the streams
/// is an error that names them. Photos items are cleaned on a copy that replaces the item.
class CleanTagValuesTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(TagEditorList editors);

        TagEditorList editors;
        /// The streams to delete; none means everything.
        std::vector<TagStream> streams;
        /// The tool's "-F"; none counts as true.
        std::optional<bool> enableCorrection;
        /// The tool's "-m"; none counts as true.
        std::optional<bool> ignoreMinorErrors;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        /// A stream that is no plain tool word; it is neither deleted nor dropped.
        static ProcessError streamNameIsInvalid(const TagStream& stream) {
            return ProcessError("Stream name is invalid: " + stream.rawValue);
        }
        /// A file that still holds tags of the deleted streams, which the tool did not delete.
        static ProcessError tagsAreKept(const KeptBlockTags& kept) { return ProcessError(kept.description()); }

    private:
        using TaskProcessError::TaskProcessError;
    };

    explicit CleanTagValuesTask(Settings settings);

    const Settings& settings() const { return settings_; }

    bool isProgressIndeterminate() const override { return false; }
    std::string title() const override;

protected:
    void internProcess() override;

private:
    void askPhotosLibrary(const TagEditorList& editors) const;
    void cleanEditors(std::vector<TagStream> streams) const;
    /// Reads back the files of the editors (read again) and of the folders, and names what each still holds.
    void reportKeptTags(const std::vector<TagStream>& streams);

    const Settings settings_;
};
