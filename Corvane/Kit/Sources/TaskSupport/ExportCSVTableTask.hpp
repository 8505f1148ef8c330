#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Writes the current values of editors as one CSV table (UTF-8, ",", LF between rows): a header of tag names,
/// then one row per editor. The first two columns are always File:FileName and File:FilePath, by which the CSV
/// table import finds the files again. The table is streamed into a new file that replaces the destination only
/// when it is complete.
class ExportCSVTableTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(TagEditorList editors)
            : editors(std::move(editors)) {}

        /// One row each, in order.
        TagEditorList editors;
        /// One column each, in order, after the file name and path; a tag already a column is left out.
        std::vector<TagItem> tagItems;
        std::optional<std::filesystem::path> destinationURL;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        static ProcessError destinationIsMissing() { return ProcessError("Destination is missing"); }
        static ProcessError streamIsMissing() { return ProcessError("Stream is missing"); }
        static ProcessError tableTypeIsUnknown() { return ProcessError("Table type is unknown"); }

    private:
        using TaskProcessError::TaskProcessError;
    };

    /// Whether the path's extension, in any letter case, is that of CSV tables.
    static bool canExportCSVTable(const std::filesystem::path& url);

    explicit ExportCSVTableTask(Settings settings);

    const Settings& settings() const { return settings_; }

    std::string title() const override;

protected:
    void internProcess() override;

private:
    const Settings settings_;
};
