#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagValue/TagSyncPair.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskProcessError.hpp"

#include <optional>
#include <string>
#include <vector>

/// Copies values from tag to tag within each file, rule after rule: file editors get the copies as unsaved edits,
/// the files of folder editors are changed in place by one tool job. A rule whose destination describes the file's
/// own picture (`describesOwnPicture`: its size, compression, layout) is left out: no other tag says how a file's
/// picture is stored.
class SyncTagValuesTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(TagEditorList editors);

        TagEditorList editors;
        /// The tool's "-m" for folders; none counts as true.
        std::optional<bool> ignoreMinorErrors;
        std::vector<TagSyncPair> tagCopies;
    };

    class ProcessError : public TaskProcessError<ProcessError> {
    public:
        /// A rule naming a stream or key that is no plain tool word; folders do not get it.
        static ProcessError tagNameIsInvalid(const TagSyncPair& rule);
        /// A rule whose destination is a file-system tag other than the file dates and tags; folders do not get it.
        static ProcessError destinationIsNotAllowed(const TagSyncPair& rule);
        /// A rule whose destination describes the file's own picture; neither files nor folders get it.
        static ProcessError destinationDescribesPicture(const TagSyncPair& rule);

    private:
        using TaskProcessError::TaskProcessError;
    };

    explicit SyncTagValuesTask(Settings settings);

    const Settings& settings() const { return settings_; }

    bool isProgressIndeterminate() const override { return false; }
    std::string title() const override;

protected:
    void internProcess() override;

private:
    /// The rules, in order, but those whose destination describes the picture, which are collected as errors.
    std::vector<TagSyncPair> appliedRules();
    void processFileEditors(const TagEditorList& editors, const std::vector<TagSyncPair>& rules);
    void processFolderEditors(const TagEditorList& editors, const std::vector<TagSyncPair>& rules);
    /// The tool's copy argument of each rule that may reach it, in order; the others are collected as errors.
    std::vector<std::string> copyArguments(const std::vector<TagSyncPair>& rules);

    const Settings settings_;
};
