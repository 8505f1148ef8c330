#include "Corvane/Kit/Sources/TaskSupport/ExportCSVTableTask.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVWriter.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Platform/AtomicFileOutputStream.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <memory>

bool ExportCSVTableTask::canExportCSVTable(const std::filesystem::path& url) {
    return uppercased(MediaType::pathExtension(url)) == MediaType::typeCSV().format();
}

ExportCSVTableTask::ExportCSVTableTask(Settings settings)
    : settings_(std::move(settings)) {}

std::string ExportCSVTableTask::title() const {
    return TL("ExportCSVTableTask");
}

void ExportCSVTableTask::internProcess() {
    if (!settings_.destinationURL)
        throw ProcessError::destinationIsMissing();
    if (!canExportCSVTable(*settings_.destinationURL))
        throw ProcessError::tableTypeIsUnknown();
    const auto stream = std::make_shared<platform::AtomicFileOutputStream>(*settings_.destinationURL);

    std::vector<TagItem> columns{TagItems::itemFileFileName(), TagItems::itemFileFilePath()};
    for (const TagItem& item : settings_.tagItems) {
        const bool known = std::any_of(columns.begin(), columns.end(),
                                       [&](const TagItem& column) { return column.name == item.name; });
        if (!known)
            columns.push_back(item);
    }
    std::vector<std::shared_ptr<const ValueConverter>> converters;
    for (const TagItem& column : columns)
        converters.push_back(converter(column));

    CSVWriter writer(stream, ",", CSVWriter::WriteNewline::lf);
    writer.beginNewRow();
    for (const TagItem& column : columns)
        writer.write(column.name.rawValue());
    for (const auto& editor : settings_.editors) {
        std::vector<std::string> cells;
        for (std::size_t index = 0; index < columns.size(); ++index) {
            const auto value = editor->currentValue(columns[index].name);
            const auto cell =
                converters[index]->csvValueFromNativeValue(value ? OptionalValue(NativeValue(*value)) : std::nullopt);
            cells.push_back(cell.value_or(""));
        }
        writer.beginNewRow();
        for (const std::string& cell : cells)
            writer.write(cell);
    }
    writer.endLastRow();
    stream->commit();
}
