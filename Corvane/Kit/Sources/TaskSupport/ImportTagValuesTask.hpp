#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"
#include "Corvane/Kit/Sources/TagStorages/GroupValues.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class TagEditor;
class TagStorage;

/// Copies the tag values of one source file into editors as unsaved edits, in one edition session: a JSON or CSV
/// sidecar read by the sidecar readers, or any file the tool reads. Excluded names and streams are left out, and so
/// are what belongs to the source file alone (`isTakenFromAnotherFile`: its dates, its picture's size, compression
/// and layout) and the values of another image's directory (the EXIF thumbnail's or an embedded image's, which would
/// land in the main image); a source that is no sidecar is another picture, whose size, resolution and colour space
/// (`describesPicture`) are its own too. Each editor keeps, clears or refuses a value by its own rules, and a save
/// writes it into the group it comes from where the target holds no copy of the tag. While the tool is an engine,
/// the values are first saved into private copies of the tool editors' files: what a file cannot hold is left out
/// and named. So are the tags and groups a sidecar names that are not known; a source that gives nothing to set says
/// so.
class ImportTagValuesTask : public AbstractTask {
public:
    struct Settings {
        explicit Settings(std::vector<std::shared_ptr<TagEditor>> editors);

        std::vector<std::shared_ptr<TagEditor>> editors;
        std::optional<TagStorageSource> source;
        std::unordered_set<TagName> excludedTagNames;
        std::unordered_set<TagStream> excludedTagStreams;
    };

    class ProcessError : public RawDescriptionError {
    public:
        static ProcessError engineIsNotAvailable() { return ProcessError("Engine is not available"); }
        static ProcessError sourceURLIsMissing() { return ProcessError("Sidecar URL is missing"); }
        static ProcessError sourceTypeIsUnknown() { return ProcessError("Source type is uknown"); }
        /// A sidecar that is not imported, with the place and kind of its fault.
        static ProcessError sidecarIsMalformed(const std::filesystem::path& sidecar, const std::string& reason);
        /// A sidecar of a tool kind (`.exif`) whose content the tool reads as a text: nothing is set.
        static ProcessError sidecarIsText(const std::filesystem::path& sidecar, const std::string& kind,
                                          const std::string& mimeType);
        /// A sidecar row that is not a tag name and a value; the row was skipped, the others imported.
        static ProcessError rowIsInvalid(const std::filesystem::path& sidecar, std::size_t rowNumber,
                                         std::size_t fieldCount);
        /// The tags and groups a sidecar names that are not known; their values are left out.
        static ProcessError namesAreUnknown(const std::filesystem::path& sidecar,
                                            const std::vector<std::string>& names);
        /// The source gives no value the import may set: nothing is set.
        static ProcessError sourceGivesNothing(const std::filesystem::path& source);
        /// What the reader took where the sidecar left a choice (a tag given twice); the others were imported.
        static ProcessError choiceIsMade(const std::filesystem::path& sidecar, const std::string& remark);
        /// Values that the file cannot hold, left out of the import (`ImportedValues`); the others were imported.
        static ProcessError valuesAreLeftOut(const TagEditor& editor, const std::vector<TagName>& names);

    private:
        using RawDescriptionError::RawDescriptionError;
    };

    explicit ImportTagValuesTask(Settings settings);

    const Settings& settings() const { return settings_; }

    /// CSV and JSON, and every audio, image, movie, sidecar and other type while the kit settings name the tool.
    static std::unordered_set<MediaType> supportedSourceTypes();
    /// Whether the path's extension names one of `supportedSourceTypes()`.
    static bool canImportSource(const std::filesystem::path& url);

    Priority priority() const override { return Priority::reading; }
    std::string title() const override;

protected:
    void internProcess() override;

private:
    using Values = std::map<TagName, std::string>;

    void importValuesWithReader(const TagStorageSource& source);
    void importValuesWithExifTool(const TagStorageSource& source);
    /// Sets the values kept, each with the group it was read from where `groups` names one; the texts of `refused`
    /// that a tag cannot read are left out, named where a file does not hold them as they stand; `ofAnotherPicture`
    /// where the values are another picture's (`ImportedValues::Share`).
    void setValues(const Values& values, const std::map<TagName, GroupValues>& groups, const Values& refused = {},
                   bool ofAnotherPicture = false);

    const Settings settings_;
};
