#include "Corvane/Kit/Sources/TaskSupport/ImportCSVTableTask.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVFileText.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVParseError.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVReader.hpp"
#include "Corvane/Kit/Sources/CSVSupport/EnumeratedCSVView.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <map>

namespace {

constexpr const char* noDataField = "-NoData-";

using RowValues = std::map<TagName, std::string>;

std::optional<std::size_t> firstColumn(const std::vector<const TagItem*>& items, const TagName& name) {
    for (std::size_t index = 0; index < items.size(); ++index)
        if (items[index] && items[index]->name == name)
            return index;
    return std::nullopt;
}

} // namespace

ImportCSVTableTask::ProcessError ImportCSVTableTask::ProcessError::nameTagIsMissing() {
    return ProcessError(TL("ImportCSVTableNameColumnIsMissing"));
}

ImportCSVTableTask::ProcessError ImportCSVTableTask::ProcessError::pathTagIsMissing() {
    return ProcessError(TL("ImportCSVTablePathColumnIsMissing"));
}

ImportCSVTableTask::ProcessError ImportCSVTableTask::ProcessError::tableIsMalformed(const std::filesystem::path& table,
                                                                                    const std::string& reason) {
    return ProcessError(TL("ImportCSVTableIsMalformed", table.string(), reason));
}

ImportCSVTableTask::ProcessError
ImportCSVTableTask::ProcessError::rowsAreSkipped(SkipReason reason, const std::vector<std::size_t>& rows) {
    // The first rows name the kind of fault; a long table would give a message without end.
    constexpr std::size_t shown = 10;
    std::string numbers;
    for (std::size_t index = 0; index < rows.size() && index < shown; ++index)
        numbers += (index ? ", " : "") + std::to_string(rows[index]);
    if (rows.size() > shown)
        numbers += TL("ImportCSVTableMoreRows", rows.size() - shown);
    switch (reason) {
    case SkipReason::noPath:
        return ProcessError(TL("ImportCSVTableRowsHaveNoPath", numbers));
    case SkipReason::nameIsNotThePathsName:
        return ProcessError(TL("ImportCSVTableRowsNameAnotherFile", numbers));
    case SkipReason::noOpenFile:
        break;
    }
    return ProcessError(TL("ImportCSVTableRowsNameNoOpenFile", numbers));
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

    std::vector<const TagItem*> items;
    for (const std::string& cell : reader.header()) {
        const auto name = TagNameFromRaw(cell);
        items.push_back(name ? item(*name) : nullptr);
    }
    const auto nameColumn = firstColumn(items, TagItems::itemFileFileName().name);
    if (!nameColumn)
        throw ProcessError::nameTagIsMissing();
    const auto pathColumn = firstColumn(items, TagItems::itemFileFilePath().name);
    if (!pathColumn)
        throw ProcessError::pathTagIsMissing();

    const auto tableFolder = std::filesystem::absolute(*settings.sourceURL).parent_path();
    using SkipReason = ProcessError::SkipReason;
    std::map<std::filesystem::path, RowValues> valuesByFile;
    std::map<std::filesystem::path, std::vector<std::size_t>> rowsOfFile;
    std::map<SkipReason, std::vector<std::size_t>> skipped;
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
        RowValues values;
        for (std::size_t index = 0; index < row.size() && index < items.size(); ++index) {
            if (index == *nameColumn || index == *pathColumn || !items[index])
                continue;
            const std::string text = row[index] == noDataField ? *TagValueClear() : row[index];
            if (const auto value = converter(*items[index])->importedStringValue(text))
                values[items[index]->name] = *value;
            else
                values.erase(items[index]->name);
        }
        valuesByFile[url] = std::move(values);
    }

    editConcurrently(settings.editors, [&](TagEditor& editor) {
        const auto found = valuesByFile.find(editor.source().url());
        if (found == valuesByFile.end())
            return;
        // The row's empty cells are one clear of their tags.
        std::vector<TagName> cleared;
        for (const auto& [name, value] : found->second) {
            if (!isImportableName(name) || !editor.canEditValue(name))
                continue;
            if (value.empty())
                cleared.push_back(name);
            else
                setImportedValue(editor, value, name);
        }
        clearValues(editor, cleared);
    });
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
        failable([&] { throw ProcessError::rowsAreSkipped(reason, rows); });
    }
}
