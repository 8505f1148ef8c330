/*
 * Checks the destination, fixes the table's columns from all editors' values, then writes the
 * header and one row per editor. The same storages serve for the columns and the rows, which is
 * what guarantees that each value finds its column. Nothing takes the destination's place until
 * the final commit, so an exception on the way leaves the file there as it was.
 */
#include "Corvane/Kit/Sources/TaskSupport/ExportCSVTableTask.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVWriter.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagStorages/GroupedTagName.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Platform/AtomicFileOutputStream.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <map>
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

    std::vector<TagItem> items{TagItems::itemFileFileName(), TagItems::itemFileFilePath()};
    for (const TagItem& item : settings_.tagItems) {
        // Compared with the columns gathered so far, so this drops a chosen file name or path as
        // well as a tag chosen twice.
        const bool known =
            std::any_of(items.begin(), items.end(), [&](const TagItem& column) { return column.name == item.name; });
        if (!known)
            items.push_back(item);
    }
    // One view of each file's values, so that the columns hold every group its row has.
    std::vector<TagStorage> storages;
    for (const auto& editor : settings_.editors)
        storages.push_back(editor->storage());
    const auto columns = tableColumns(items, storages);

    CSVWriter writer(stream, ",", CSVWriter::WriteNewline::lf);
    writer.beginNewRow();
    for (const auto& column : columns)
        writer.write(GroupedTagName{{column.item.name.stream, column.group}, column.item.name.key}.rawValue());
    for (const auto& storage : storages) {
        std::vector<std::string> cells(columns.size());
        // Walks the columns one tag at a time. With file name, file path and Compression in IFD0
        // and IFD1, the third round has `first` 2 and `end` 4, and a value in IFD1 goes into cell
        // 3. Cells without a value stay empty, so each row has as many cells as the header.
        for (std::size_t first = 0; first < columns.size();) {
            // The tag's columns follow each other; the value goes into the one of its group.
            const auto& name = columns[first].item.name;
            std::size_t end = first;
            while (end < columns.size() && columns[end].item.name == name)
                ++end;
            for (const auto& [place, value] : storage.placedValues(name)) {
                auto index = first;
                // Needs no end check: `tableColumns` made a column for each group these storages
                // hold.
                while (columns[index].group != place.group)
                    ++index;
                // A text the converter cannot express (Canon's "n/a", Nikon's "undef") is written as it stands.
                cells[index] = columns[index]
                                   .converter->csvValueFromNativeValue(OptionalValue(NativeValue(value)))
                                   .value_or(value);
            }
            first = end;
        }
        writer.beginNewRow();
        for (const std::string& cell : cells)
            writer.write(cell);
    }
    // The last row has to be ended before the commit, which completes the file.
    writer.endLastRow();
    stream->commit();
}

std::vector<ExportCSVTableTask::Column> ExportCSVTableTask::tableColumns(const std::vector<TagItem>& items,
                                                                        const std::vector<TagStorage>& storages) {
    // The groups of each tag's values, in the order the storages first show them.
    std::map<TagName, std::vector<std::optional<std::string>>> groups;
    // Storages are the outer loop, so the first file to show a group sets its place. If the first
    // file holds a tag in group A and the second in B and A, the columns are A, then B.
    for (const auto& storage : storages) {
        for (const auto& item : items) {
            for (const auto& [place, value] : storage.placedValues(item.name)) {
                auto& known = groups[item.name];
                if (std::find(known.begin(), known.end(), place.group) == known.end())
                    known.push_back(place.group);
            }
        }
    }
    std::vector<Column> columns;
    // Going through the items again keeps the tags in the asked order, which the map, sorted by
    // name, does not. Columns of one tag end up adjacent, as the row writing requires.
    for (const auto& item : items) {
        const auto found = groups.find(item.name);
        const auto itemConverter = converter(item);
        if (found == groups.end())
            columns.push_back({item, std::nullopt, itemConverter});
        else
            for (const auto& group : found->second)
                columns.push_back({item, group, itemConverter});
    }
    return columns;
}
