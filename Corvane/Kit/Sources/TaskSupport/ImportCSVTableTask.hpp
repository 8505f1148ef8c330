#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Reads a CSV table of tag values (as the CSV table export writes it), finds the file of each row among the
/// editors by its File:FilePath and File:FileName cells, and sets the row's values in that editor as unsaved edits,
/// by the rules of every value import (`ImportedValues`). A column is named with the group its values come from
/// (`GroupedTagName`), or with the tag alone; a column of another image's directory (the EXIF thumbnail's) is left
/// out. Never are those that describe a file's own picture set (a row may be another file's, renamed), and of the
/// File stream only the modification date and the file tags; an empty cell of a tag the file lacks is no value.
/// What a file cannot hold is named in one error per file. A malformed table sets
/// nothing; the rows that find no editor are counted in an error, and so are the choices the table leaves (a column
/// given twice, cells past the header) and the columns of tags or groups that are not known.
class ImportCSVTableTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(TagEditorList editors)
            : editors(std::move(editors)) {}

        /// The editors that may receive values.
        TagEditorList editors;
        std::optional<std::filesystem::path> sourceURL;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        static ProcessError sourceIsMissing() { return ProcessError("Source is missing"); }
        static ProcessError tableTypeIsUnknown() { return ProcessError("Table type is uknown"); }
        static ProcessError inputStreamIsMissing() { return ProcessError("Input stream is missing"); }
        static ProcessError nameTagIsMissing(const std::filesystem::path& table);
        static ProcessError pathTagIsMissing(const std::filesystem::path& table);
        /// A value cell holds a NUL character, which no tag keeps: the table sets nothing.
        static ProcessError cellHoldsNUL(const std::filesystem::path& table, std::size_t rowNumber,
                                         const std::string& column);
        /// More than one column names the tag and group (numbered from 1): of the file columns the first is used, of
        /// a value's the last cell of a row that is not empty.
        static ProcessError columnsAreRepeated(const std::filesystem::path& table, const std::string& column,
                                               const std::vector<std::size_t>& columnNumbers, bool fileColumn);
        /// The columns whose header names no known tag or group, or that hold cells under no name at all: each as
        /// the header names it, with its number ("EXIF:IFD0:Artsit (column 3)"). Their cells were left out.
        static ProcessError columnsAreUnknown(const std::filesystem::path& table,
                                              const std::vector<std::string>& columns);
        /// The rows with cells past the header's last column, which were left out.
        static ProcessError cellsAreLeftOut(const std::filesystem::path& table, const std::vector<std::size_t>& rows);
        /// The table is no valid CSV text (a quote never closed); the reason names the line.
        static ProcessError tableIsMalformed(const std::filesystem::path& table, const std::string& reason);
        /// Why a row of the table set nothing.
        enum class SkipReason { noPath, nameIsNotThePathsName, noOpenFile };
        /// Values that the file cannot hold, left out of the import (`ImportedValues`); the others were imported.
        static ProcessError valuesAreLeftOut(const TagEditor& editor, const std::vector<TagName>& names);
        /// The rows of the table (numbered from 1, the header being row 1) that set nothing for the reason.
        static ProcessError rowsAreSkipped(const std::filesystem::path& table, SkipReason reason,
                                           const std::vector<std::size_t>& rows);

    private:
        using TaskProcessError::TaskProcessError;
    };

    /// Whether the path's extension, in any letter case, is that of CSV tables.
    static bool canImportSource(const std::filesystem::path& url);

    explicit ImportCSVTableTask(Settings settings);

    Settings settings() const;
    void setSettings(Settings settings);

    std::string title() const override;

protected:
    void internProcess() override;

private:
    Settings nonAtomicSettings_;
};
