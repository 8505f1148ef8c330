#include "Corvane/Kit/Sources/TaskSupport/ImportCSVTableTask.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVFileText.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVParseError.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVReader.hpp"
#include "Corvane/Kit/Sources/CSVSupport/EnumeratedCSVView.hpp"
#include "Corvane/Kit/Sources/Helpers/ShortList.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/SidecarReading.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagStorages/GroupedTagName.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportedValues.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr const char* noDataField = "-NoData-";

/// What a file's row gives, as a value sidecar gives it: its values, the groups of each where the columns name
/// them, and the texts of cells that the tag cannot read ("n/a" for a number).
using RowShare = SidecarReading;

/// A column's tag and the group its values come from; no tag for a header cell that names none. The values of
/// another image's directory (the EXIF thumbnail's, an embedded image's) are not imported: they would land in the
/// main image.
struct Column {
    const TagItem* item = nullptr;
    std::optional<std::string> group;
    bool isOtherImage = false;

    explicit Column(const std::string& header) {
        const auto grouped = GroupedTagName::fromRaw(header);
        if (!grouped)
            return;
        item = ::item(grouped->name());
        group = grouped->place.group;
        isOtherImage = grouped->place.isOtherImage();
    }
};

std::optional<std::size_t> firstColumn(const std::vector<Column>& columns, const TagName& name) {
    for (std::size_t index = 0; index < columns.size(); ++index)
        if (columns[index].item && columns[index].item->name == name)
            return index;
    return std::nullopt;
}

/// The indexes of the columns of each tag and group that has more than one, in column order.
std::vector<std::vector<std::size_t>> repeatedColumns(const std::vector<Column>& columns) {
    std::map<std::pair<TagName, std::optional<std::string>>, std::vector<std::size_t>> indexes;
    for (std::size_t index = 0; index < columns.size(); ++index)
        if (columns[index].item)
            indexes[{columns[index].item->name, columns[index].group}].push_back(index);
    std::vector<std::vector<std::size_t>> repeated;
    for (auto& [tag, each] : indexes)
        if (each.size() > 1)
            repeated.push_back(std::move(each));
    std::sort(repeated.begin(), repeated.end());
    return repeated;
}

/// The numbers, the first ten of them, with the count of the others.
std::string numberList(const std::vector<std::size_t>& numbers) {
    // The first numbers name the kind of fault; a long table would give a message without end.
    std::vector<std::string> texts;
    for (const auto number : numbers)
        texts.push_back(std::to_string(number));
    return shortList(texts);
}

/// The columns before `width` that name no known tag or group, and those without a name that hold a cell, each with
/// its number as a message names it.
std::vector<std::string> unknownColumns(const std::vector<Column>& columns, const std::vector<std::string>& header,
                                        const std::vector<std::vector<std::string>>& rows, std::size_t width) {
    std::vector<std::string> unknown;
    for (std::size_t index = 0; index < width && index < columns.size(); ++index) {
        if (columns[index].item)
            continue;
        const auto name = UnicodeText::trimmingWhitespace(header[index]);
        const bool holdsCells = std::any_of(rows.begin(), rows.end(),
                                            [&](const auto& row) { return index < row.size() && !row[index].empty(); });
        if (!name.empty())
            unknown.push_back(TL("ImportCSVTableUnknownColumn", name, index + 1));
        else if (holdsCells)
            unknown.push_back(TL("ImportCSVTableUnnamedColumn", index + 1));
    }
    return unknown;
}

/// Whether a table's value may set the tag of the row's file: what the values of another file may set (a row can
/// be another file's, renamed), and the file's own modification date, which the row names with the file.
bool isTakenFromTable(const TagName& name) {
    return isImportableName(name) && !describesOwnPicture(name);
}

} // namespace

ImportCSVTableTask::ProcessError
ImportCSVTableTask::ProcessError::nameTagIsMissing(const std::filesystem::path& table) {
    return ProcessError(TL("ImportCSVTableNameColumnIsMissing", table.string()));
}

ImportCSVTableTask::ProcessError
ImportCSVTableTask::ProcessError::pathTagIsMissing(const std::filesystem::path& table) {
    return ProcessError(TL("ImportCSVTablePathColumnIsMissing", table.string()));
}

ImportCSVTableTask::ProcessError ImportCSVTableTask::ProcessError::cellHoldsNUL(const std::filesystem::path& table,
                                                                                std::size_t rowNumber,
                                                                                const std::string& column) {
    return ProcessError(TL("ImportCSVTableCellHoldsNUL", table.string(), column, rowNumber));
}

ImportCSVTableTask::ProcessError
ImportCSVTableTask::ProcessError::columnsAreRepeated(const std::filesystem::path& table, const std::string& column,
                                                     const std::vector<std::size_t>& columnNumbers, bool fileColumn) {
    return ProcessError(TL(fileColumn ? "ImportCSVTableFileColumnIsRepeated" : "ImportCSVTableValueColumnIsRepeated",
                           table.string(), column, numberList(columnNumbers)));
}

ImportCSVTableTask::ProcessError
ImportCSVTableTask::ProcessError::columnsAreUnknown(const std::filesystem::path& table,
                                                    const std::vector<std::string>& columns) {
    return ProcessError(TL("ImportCSVTableColumnsAreUnknown", table.string(), shortList(columns)));
}

ImportCSVTableTask::ProcessError
ImportCSVTableTask::ProcessError::cellsAreLeftOut(const std::filesystem::path& table,
                                                  const std::vector<std::size_t>& rows) {
    return ProcessError(
        TL(rows.size() == 1 ? "ImportCSVTableCellsPastTheHeaderInOneRow" : "ImportCSVTableCellsPastTheHeader",
           table.string(), numberList(rows)));
}

ImportCSVTableTask::ProcessError ImportCSVTableTask::ProcessError::tableIsMalformed(const std::filesystem::path& table,
                                                                                    const std::string& reason) {
    return ProcessError(TL("ImportCSVTableIsMalformed", table.string(), reason));
}

ImportCSVTableTask::ProcessError ImportCSVTableTask::ProcessError::valuesAreLeftOut(const TagEditor& editor,
                                                                                    const std::vector<TagName>& names) {
    return ProcessError(ImportedValues::leftOutMessage(editor, names));
}

ImportCSVTableTask::ProcessError
ImportCSVTableTask::ProcessError::rowsAreSkipped(const std::filesystem::path& table, SkipReason reason,
                                                 const std::vector<std::size_t>& rows) {
    const bool one = rows.size() == 1;
    const char* key = nullptr;
    switch (reason) {
    case SkipReason::noPath:
        key = one ? "ImportCSVTableRowHasNoPath" : "ImportCSVTableRowsHaveNoPath";
        break;
    case SkipReason::nameIsNotThePathsName:
        key = one ? "ImportCSVTableRowNamesAnotherFile" : "ImportCSVTableRowsNameAnotherFile";
        break;
    case SkipReason::noOpenFile:
        key = one ? "ImportCSVTableRowNamesNoOpenFile" : "ImportCSVTableRowsNameNoOpenFile";
        break;
    }
    return ProcessError(TL(key, table.string(), numberList(rows)));
}

bool ImportCSVTableTask::canImportSource(const std::filesystem::path& url) {
    return uppercased(MediaType::pathExtension(url)) == MediaType::typeCSV().format();
}

ImportCSVTableTask::ImportCSVTableTask(Settings settings)
    : nonAtomicSettings_(std::move(settings)) {}

ImportCSVTableTask::Settings ImportCSVTableTask::settings() const {
    return atomic().read([&] { return nonAtomicSettings_; });
}

void ImportCSVTableTask::setSettings(Settings settings) {
    atomic().write([&] { nonAtomicSettings_ = std::move(settings); });
}

std::string ImportCSVTableTask::title() const {
    return TL("ImportCSVTableTask");
}

void ImportCSVTableTask::internProcess() {
    const Settings settings = this->settings();
    if (!settings.sourceURL)
        throw ProcessError::sourceIsMissing();
    if (!canImportSource(*settings.sourceURL))
        throw ProcessError::tableTypeIsUnknown();
    const auto reader = [&] {
        try {
            return CSVReader<EnumeratedCSVView>::fromFile(*settings.sourceURL, std::nullopt, "UTF-8", false, true);
        } catch (const CSVParseError& error) {
            throw ProcessError::tableIsMalformed(*settings.sourceURL, error.what());
        } catch (const CSVTextDecodingError& error) {
            throw ProcessError::tableIsMalformed(*settings.sourceURL, error.what());
        }
    }();

    std::vector<Column> columns;
    for (const std::string& cell : reader.header())
        columns.emplace_back(cell);
    const auto& table = *settings.sourceURL;
    const auto nameColumn = firstColumn(columns, TagItems::itemFileFileName().name);
    if (!nameColumn)
        throw ProcessError::nameTagIsMissing(table);
    const auto pathColumn = firstColumn(columns, TagItems::itemFileFilePath().name);
    if (!pathColumn)
        throw ProcessError::pathTagIsMissing(table);
    // The cells past the header's last named column belong to no column.
    const auto headerWidth = static_cast<std::size_t>(
        std::find_if(reader.header().rbegin(), reader.header().rend(), [](const auto& cell) { return !cell.empty(); })
            .base() -
        reader.header().begin());

    const auto tableFolder = std::filesystem::absolute(*settings.sourceURL).parent_path();
    using SkipReason = ProcessError::SkipReason;
    std::map<std::filesystem::path, RowShare> valuesByFile;
    std::map<std::filesystem::path, std::vector<std::size_t>> rowsOfFile;
    std::map<SkipReason, std::vector<std::size_t>> skipped;
    std::vector<std::size_t> longerRows;
    for (std::size_t rowIndex = 0; rowIndex < reader.rows().size(); ++rowIndex) {
        const auto& row = reader.rows()[rowIndex];
        const std::size_t rowNumber = rowIndex + 2;
        // A row too short to hold its file's name and path names no file.
        if (row.size() <= std::max(*nameColumn, *pathColumn) || row[*pathColumn].empty()) {
            skipped[SkipReason::noPath].push_back(rowNumber);
            continue;
        }
        // A path of the table is read from the table's folder, as written (`..` and `.` taken out).
        const std::filesystem::path url = (tableFolder / row[*pathColumn]).lexically_normal();
        if (url.filename().string() != row[*nameColumn]) {
            skipped[SkipReason::nameIsNotThePathsName].push_back(rowNumber);
            continue;
        }
        rowsOfFile[url].push_back(rowNumber);
        if (std::any_of(row.begin() + static_cast<std::ptrdiff_t>(std::min(headerWidth, row.size())), row.end(),
                        [](const auto& cell) { return !cell.empty(); }))
            longerRows.push_back(rowNumber);
        const auto isTagColumn = [&](std::size_t index) {
            return index < columns.size() && index != *nameColumn && index != *pathColumn && columns[index].item;
        };
        const auto isValueColumn = [&](std::size_t index) {
            return isTagColumn(index) && !columns[index].isOtherImage;
        };
        for (std::size_t index = 0; index < row.size(); ++index)
            if (isTagColumn(index) && row[index].find('\0') != std::string::npos)
                throw ProcessError::cellHoldsNUL(table, rowNumber, reader.header()[index]);
        // A tag has a column per group its files' values sit in, another image's among them: an empty cell is no
        // clear where another column of the tag holds the row's value.
        std::set<TagName> held;
        for (std::size_t index = 0; index < row.size(); ++index)
            if (isTagColumn(index) && !row[index].empty())
                held.insert(columns[index].item->name);
        RowShare share;
        for (std::size_t index = 0; index < row.size(); ++index) {
            if (!isValueColumn(index))
                continue;
            const auto* tagItem = columns[index].item;
            const auto& group = columns[index].group;
            if (row[index].empty() && held.contains(tagItem->name))
                continue;
            const std::string text = row[index] == noDataField ? *TagValueClear() : row[index];
            const auto value = converter(*tagItem)->importedStringValue(text);
            if (value) {
                share.take(tagItem->name, *value, group);
            } else {
                share.values.erase(tagItem->name);
                share.groups.erase(tagItem->name);
                if (!text.empty())
                    share.refused[tagItem->name] = text;
            }
        }
        valuesByFile[url] = std::move(share);
    }

    std::vector<ImportedValues::Share> shares;
    for (const auto& editor : settings.editors) {
        const auto found = valuesByFile.find(editor->source().url());
        if (found == valuesByFile.end())
            continue;
        // An empty cell of a tag the file lacks is no value: a table holds one for every tag another row has.
        ImportedValues::Share share{editor, {}, found->second.groups};
        for (const auto& [name, value] : found->second.values)
            if (isTakenFromTable(name) && (!value.empty() || editor->currentValue(name)))
                share.values.emplace(name, value);
        for (const auto& [name, text] : found->second.refused)
            if (isTakenFromTable(name))
                share.refused.emplace(name, text);
        shares.push_back(std::move(share));
    }
    const auto refused = ImportedValues::put(shares, engineOption().contains(EngineOption::exifTool()));
    for (const auto& [editor, names] : refused)
        failable([&] { throw ProcessError::valuesAreLeftOut(*editor, names); });
    for (const auto& [url, rows] : rowsOfFile) {
        const auto& editors = settings.editors;
        if (std::none_of(editors.begin(), editors.end(),
                         [&](const auto& editor) { return editor->source().url() == url; })) {
            auto& unopened = skipped[SkipReason::noOpenFile];
            unopened.insert(unopened.end(), rows.begin(), rows.end());
        }
    }
    for (auto& [reason, rows] : skipped) {
        std::sort(rows.begin(), rows.end());
        failable([&] { throw ProcessError::rowsAreSkipped(table, reason, rows); });
    }
    for (const auto& indexes : repeatedColumns(columns)) {
        std::vector<std::size_t> numbers;
        for (const auto index : indexes)
            numbers.push_back(index + 1);
        const bool fileColumn = indexes.front() == *nameColumn || indexes.front() == *pathColumn;
        failable([&] {
            throw ProcessError::columnsAreRepeated(table, reader.header()[indexes.front()], numbers, fileColumn);
        });
    }
    if (const auto unknown = unknownColumns(columns, reader.header(), reader.rows(), headerWidth); !unknown.empty())
        failable([&] { throw ProcessError::columnsAreUnknown(table, unknown); });
    if (!longerRows.empty())
        failable([&] { throw ProcessError::cellsAreLeftOut(table, longerRows); });
}
