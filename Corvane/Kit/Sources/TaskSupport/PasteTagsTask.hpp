#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportedValues.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"

#include <string>
#include <vector>

/// Paste Tags: puts the tags on the pasteboard into editors by the rules of every value import (`ImportedValues`,
/// with its trial save while the tool is an engine), merged with their own or, with `clearOther`, after their tags
/// of the pasted streams are cleared (but those a paste could not set: what describes the file's own picture, its
/// size, resolution and layout, its dates, and a tag whose line is refused).
/// What a file cannot hold, a text its tag refuses and a line of a raw format's own directory are named in one error
/// per file. A pasteboard without tags changes nothing.
class PasteTagsTask : public AbstractTask {
public:
    struct Settings {
        TagEditorList editors;
        bool clearOther = false;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        /// Values that the file cannot hold, left out of the paste; the others were pasted.
        static ProcessError valuesAreLeftOut(const TagEditor& editor, const std::vector<TagName>& names);

    private:
        using TaskProcessError::TaskProcessError;
    };

    explicit PasteTagsTask(Settings settings);

    /// The paste itself, with the trial save or without; the values each editor left out.
    static ImportedValues::Refusals paste(const TagEditorList& editors, bool clearOther, bool trial);

    Priority priority() const override { return Priority::edition; }
    std::string title() const override;

protected:
    void internProcess() override;

private:
    const Settings settings_;
};
