#include "Corvane/Kit/Sources/TaskSupport/SyncTagValuesTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionSession.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Platform/ASCIIText.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace {

/// The tool compares tag and group names without regard to letter case and reads a trailing "#" as an option.
std::string plainLowercased(std::string text) {
    if (!text.empty() && text.back() == '#')
        text.pop_back();
    return platform::ASCIIText::lowercased(text);
}

/// Whether the tool would take the name as one of the file system's own tags that rename, move, link or re-own a
/// file (whatever group names it) or as a tag of its file groups other than the file dates and tags, which the
/// storages themselves write. A folder rule copies a value out of each file into it, so a file's metadata would
/// decide where the file goes.
bool isRefusedDestination(const TagName& name) {
    static const std::set<std::string> fileSystemKeys = {"directory",      "filename", "filepermissions", "fileuserid",
                                                         "filegroupid",    "hardlink", "symlink",         "testname",
                                                         "zoneidentifier", "geotag",   "geosync",         "geotime"};
    static const std::set<std::string> storageKeys = {"filecreatedate", "filemodifydate", "mditemusertags"};
    const std::string key = plainLowercased(name.key.rawValue);
    if (fileSystemKeys.contains(key))
        return true;
    std::string group = plainLowercased(name.stream.rawValue);
    group.erase(0, group.find_first_not_of("0123456789")); // a family number may lead the group name
    return (group == "file" || group == "system") && !storageKeys.contains(key);
}

} // namespace

SyncTagValuesTask::ProcessError SyncTagValuesTask::ProcessError::tagNameIsInvalid(const TagSyncPair& rule) {
    return ProcessError("Tag name is invalid: " + rule.from.rawValue() + " > " + rule.to.rawValue());
}

SyncTagValuesTask::ProcessError SyncTagValuesTask::ProcessError::destinationIsNotAllowed(const TagSyncPair& rule) {
    return ProcessError("Tag cannot be set from the files' values: " + rule.to.rawValue());
}

SyncTagValuesTask::ProcessError SyncTagValuesTask::ProcessError::destinationDescribesPicture(const TagSyncPair& rule) {
    return ProcessError(TL("SyncTagValuesTaskDestinationDescribesPicture", TagItem::item(rule.to)->displayName(),
                           rule.from.rawValue() + " > " + rule.to.rawValue()));
}

SyncTagValuesTask::Settings::Settings(TagEditorList editors_)
    : editors(std::move(editors_)) {}

SyncTagValuesTask::SyncTagValuesTask(Settings settings)
    : settings_(std::move(settings)) {}

std::string SyncTagValuesTask::title() const {
    return TL("SyncTagValuesTask");
}

void SyncTagValuesTask::internProcess() {
    if (!engineOption().contains(EngineOption::exifTool()))
        throw ProcessError::engineIsNotAvailable();
    if (settings_.tagCopies.empty())
        return;
    const auto rules = appliedRules();
    TagEditorList files;
    TagEditorList folders;
    for (const auto& editor : settings_.editors)
        (editor->isFolder() ? folders : files).push_back(editor);
    processFileEditors(files, rules);
    processFolderEditors(folders, rules);
}

std::vector<TagSyncPair> SyncTagValuesTask::appliedRules() {
    std::vector<TagSyncPair> rules;
    for (const TagSyncPair& rule : settings_.tagCopies)
        if (describesOwnPicture(rule.to))
            failable([&] { throw ProcessError::destinationDescribesPicture(rule); });
        else
            rules.push_back(rule);
    return rules;
}

void SyncTagValuesTask::processFileEditors(const TagEditorList& editors, const std::vector<TagSyncPair>& rules) {
    if (editors.empty())
        return;
    const EditionSession session;
    for (const TagSyncPair& rule : rules) {
        const TagItem* from = item(rule.from);
        const TagItem* to = item(rule.to);
        if (from == nullptr || to == nullptr)
            continue;
        editConcurrently(editors, [&](TagEditor& editor) { copyValue(editor, *from, *to); });
    }
}

std::vector<std::string> SyncTagValuesTask::copyArguments(const std::vector<TagSyncPair>& rules) {
    std::vector<std::string> arguments;
    for (const TagSyncPair& rule : rules) {
        if (!isToolName(rule.from) || !isToolName(rule.to))
            failable([&] { throw ProcessError::tagNameIsInvalid(rule); });
        else if (isRefusedDestination(rule.to))
            failable([&] { throw ProcessError::destinationIsNotAllowed(rule); });
        else
            arguments.push_back("-" + rule.to.rawValue() + "<" + rule.from.rawValue());
    }
    return arguments;
}

void SyncTagValuesTask::processFolderEditors(const TagEditorList& editors, const std::vector<TagSyncPair>& rules) {
    const std::vector<std::string> arguments = editors.empty() ? std::vector<std::string>() : copyArguments(rules);
    // Without a rule to apply, a folder's command would only print every tag of every file.
    const TagEditorList folders = arguments.empty() ? TagEditorList() : editors;
    const bool ignoreMinorErrors = settings_.ignoreMinorErrors.value_or(true);
    std::vector<TagStorage> storages;
    for (const auto& editor : folders)
        storages.push_back(editor->storage());
    ETFileReplacement replacement(ETFileReplacement::targets(storages));
    for (const auto& refused : replacement.leaveOutRefused(storages))
        failable([&] { throw ETError(refused); });
    ETInput input;
    input.progressOnStandardOutput = true;
    input.addArguments(storages, [&](const TagStorage& storage, ETInput::ArgumentsMaker& maker) {
        maker.ignoreMinorErrors = ignoreMinorErrors;
        maker.overwriteInPlace = true;
        // A separator would split the elements of the lists copied.
        maker.enableSeparator = false;
        maker.additional.insert(maker.additional.end(), arguments.begin(), arguments.end());
        maker.recurseSubfolders = storage.recurseSubfolders().value_or(false);
        maker.filePathFilter = storage.filePathFilter();
        maker.password = storage.source().password();
        maker.sourceURL = storage.source().url();
        maker.forceExecute = true;
    });
    const ETOutput output = ToolJobRunner::run(*this, std::move(input));
    replacement.restore();
    addChangedFiles(replacement.replacedFolderFiles());
    failable([&] { output.throwIfErrors(); });
}
