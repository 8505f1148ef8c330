#pragma once

#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Writes the current values of editors as one CSV table (UTF-8, ",", LF between rows): a header of tag names,
/// then one row per editor. The first two columns are always File:FileName and File:FilePath, by which the CSV
/// table import finds the files again. A tag has one column per group its values sit in, named as the value sidecars
/// name it (`GroupedTagName`: "XMP:XMP-aux:LensInfo", "EXIF:IFD1:Compression" for the EXIF thumbnail's directory),
/// side by side in the order the editors show them, or one column named by the tag alone when no editor holds it.
/// The table is streamed into a new file that replaces the destination only when it is complete.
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
    /// A column of the table: a tag, the group of the values it holds (none: the tag alone) and the tag's converter.
    struct Column {
        TagItem item;
        std::optional<std::string> group;
        std::shared_ptr<const ValueConverter> converter;
    };

    /// The columns of the tags, in their order, for the values of the storages.
    static std::vector<Column> tableColumns(const std::vector<TagItem>& items, const std::vector<TagStorage>& storages);

    const Settings settings_;
};
