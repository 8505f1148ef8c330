/*
 * Turns the pasteboard's lines into one share of values for each editor and hands the shares to
 * `ImportedValues::put` together. `paste` is static and gives the refusals back instead of
 * throwing them, so it works without a task. `internProcess` chooses the trial save from the
 * engine options and turns the refusals into errors once the paste is done.
 */
#include "Corvane/Kit/Sources/TaskSupport/PasteTagsTask.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/SidecarReading.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"

#include <unordered_set>

PasteTagsTask::ProcessError PasteTagsTask::ProcessError::valuesAreLeftOut(const TagEditor& editor,
                                                                          const std::vector<TagName>& names) {
    return ProcessError(ImportedValues::leftOutMessage(editor, names));
}

PasteTagsTask::PasteTagsTask(Settings settings)
    : settings_(std::move(settings)) {}

ImportedValues::Refusals PasteTagsTask::paste(const TagEditorList& editors, bool clearOther, bool trial) {
    // The lines are taken as a value sidecar's rows: a tag on several lines of other groups holds each.
    SidecarReading lines;
    auto parsed = TagPasteboard::shared().readValues();
    for (auto& pair : parsed.pairs)
        lines.take(pair.name, std::move(pair.value), pair.group);
    const auto& values = lines.values;
    const auto& groups = lines.groups;
    ImportedValues::Values refused;
    for (auto& pair : parsed.refused)
        refused.insert_or_assign(pair.name, std::move(pair.value));
    // Refused lines alone still go on, so that `put` receives them with each editor's share.
    if (values.empty() && refused.empty())
        return {};
    // Only accepted values name the streams to clear: with refused lines alone the set is empty
    // and nothing is cleared.
    std::unordered_set<TagStream> streams;
    for (const auto& [name, value] : values)
        streams.insert(name.stream);
    std::vector<ImportedValues::Share> shares;
    for (const auto& editor : editors) {
        ImportedValues::Share share{editor, values, groups, refused};
        // What a paste could not set (what describes the file's own picture, and its dates, a refused line's tag) is
        // not cleared for it either.
        if (clearOther)
            for (const auto& name : editor->currentTagNames())
                if (streams.contains(name.stream) && isTakenFromAnotherPicture(name) && !refused.contains(name))
                    share.values.emplace(name, std::string());
        shares.push_back(std::move(share));
    }
    return ImportedValues::put(shares, trial);
}

std::string PasteTagsTask::title() const {
    return TL("PasteTagsTask");
}

void PasteTagsTask::internProcess() {
    const auto refused =
        paste(settings_.editors, settings_.clearOther, engineOption().contains(EngineOption::exifTool()));
    // One `failable` for each editor, so the first error does not hide the next.
    for (const auto& [editor, names] : refused)
        failable([&] { throw ProcessError::valuesAreLeftOut(*editor, names); });
}
