/*
 * Takes the tag values of one source file and hands them to the editors of the settings.
 * `internProcess` checks the source and its extension, then sends CSV and JSON to a sidecar reader
 * and every other supported type to the tool. Both ways end in `setValues`, which filters the
 * values, builds one share per editor and lets `ImportedValues::put` do the editing. An error
 * thrown directly ends the import before any editor is touched; one thrown inside `failable`
 * reports a partial loss, and the rest is still set.
 */
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVParseError.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/Helpers/ShortList.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/CSVSidecarReader.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarReader.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/SidecarSignature.hpp"
#include "Corvane/Kit/Sources/TagStorages/ExifDirectoryPlacement.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportedValues.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ValueFileTypes.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <algorithm>

namespace {

// The MIME type of a file the tool read as text ("text/plain"); none for any other.
std::optional<std::string> textMIMEType(const TagStorage& storage) {
    auto mimeType = storage.originalValue(TagItems::itemFileMIMEType().name);
    if (mimeType && mimeType->starts_with("text/"))
        return mimeType;
    return std::nullopt;
}

// Goes by the extension alone and never opens the file, which is why the tool's way checks the
// MIME type it read as well. A path without an extension gives none.
std::optional<MediaType> typeOfSource(const TagStorageSource& source) {
    const auto extension = MediaType::pathExtension(source.url());
    return extension.empty() ? std::nullopt : MediaType::type(extension);
}

// Asks `isType` of each listed type instead of looking the type up in the set; an empty set gives
// false.
bool holdsFormat(const std::unordered_set<MediaType>& types, const MediaType& type) {
    return std::any_of(types.begin(), types.end(), [&](const MediaType& each) { return each.isType(type); });
}

/// A Panasonic raw file's own TIFF header: its IFD0 is the raw format's directory.
bool isPanasonicRaw(const TagStorage& storage) {
    // The length 4 is given because a plain literal would end at its zero byte and make a text of
    // three characters, which could not equal a header of four bytes. The folder test comes first,
    // so no header is read from a folder.
    return !storage.isFolder() && SidecarSignature::header(storage.source().url(), 4) == std::string("IIU\0", 4);
}

} // namespace

ImportTagValuesTask::ProcessError
ImportTagValuesTask::ProcessError::sidecarIsMalformed(const std::filesystem::path& sidecar, const std::string& reason) {
    return ProcessError(TL("ImportTagValuesTaskSidecarIsMalformed", sidecar.string(), reason));
}

ImportTagValuesTask::ProcessError ImportTagValuesTask::ProcessError::sidecarIsText(const std::filesystem::path& sidecar,
                                                                                   const std::string& kind,
                                                                                   const std::string& mimeType) {
    // The message takes the MIME type before the kind, the other way round than the parameters.
    // Both are strings, so the compiler would not notice a swap.
    return ProcessError(TL("ImportTagValuesTaskSidecarIsText", sidecar.string(), mimeType, kind));
}

ImportTagValuesTask::ProcessError ImportTagValuesTask::ProcessError::rowIsInvalid(const std::filesystem::path& sidecar,
                                                                                  std::size_t rowNumber,
                                                                                  std::size_t fieldCount) {
    // A row of one field has a message of its own without a count; any other count, zero included,
    // is named in the general message.
    if (fieldCount == 1)
        return ProcessError(TL("ImportTagValuesTaskRowHasOneField", rowNumber, sidecar.string()));
    return ProcessError(TL("ImportTagValuesTaskRowIsInvalid", rowNumber, sidecar.string(), fieldCount));
}

ImportTagValuesTask::ProcessError
ImportTagValuesTask::ProcessError::namesAreUnknown(const std::filesystem::path& sidecar,
                                                   const std::vector<std::string>& names) {
    return ProcessError(TL("ImportTagValuesTaskNamesAreUnknown", sidecar.string(), shortList(names)));
}

ImportTagValuesTask::ProcessError
ImportTagValuesTask::ProcessError::sourceGivesNothing(const std::filesystem::path& source) {
    return ProcessError(TL("ImportTagValuesTaskSourceGivesNothing", source.string()));
}

ImportTagValuesTask::ProcessError ImportTagValuesTask::ProcessError::choiceIsMade(const std::filesystem::path& sidecar,
                                                                                  const std::string& remark) {
    return ProcessError(TL("ImportTagValuesTaskChoiceIsMade", sidecar.string(), remark));
}

ImportTagValuesTask::ProcessError
ImportTagValuesTask::ProcessError::valuesAreLeftOut(const TagEditor& editor, const std::vector<TagName>& names) {
    return ProcessError(ImportedValues::leftOutMessage(editor, names));
}

ImportTagValuesTask::Settings::Settings(std::vector<std::shared_ptr<TagEditor>> editors)
    : editors(std::move(editors)) {}

ImportTagValuesTask::ImportTagValuesTask(Settings settings)
    : settings_(std::move(settings)) {}

std::unordered_set<MediaType> ImportTagValuesTask::supportedSourceTypes() {
    return valueFileTypes({MediaKind::audio, MediaKind::image, MediaKind::movie, MediaKind::sidecar, MediaKind::other});
}

bool ImportTagValuesTask::canImportSource(const std::filesystem::path& url) {
    return isTypeOf(supportedSourceTypes(), url);
}

std::string ImportTagValuesTask::title() const {
    return TL("ImportTagValuesTask");
}

void ImportTagValuesTask::internProcess() {
    if (!settings_.source)
        throw ProcessError::sourceURLIsMissing();
    const auto supported = supportedSourceTypes();
    const auto type = typeOfSource(*settings_.source);
    // The test for none must come first, as the type is dereferenced for the second one.
    if (!type || !holdsFormat(supported, *type))
        throw ProcessError::sourceTypeIsUnknown();
    // CSV and JSON go to the readers even while the tool is an engine; only the other types need
    // it.
    if (type->isType(MediaType::typeCSV()) || type->isType(MediaType::typeJSON()))
        importValuesWithReader(*settings_.source);
    else
        importValuesWithExifTool(*settings_.source);
}

void ImportTagValuesTask::importValuesWithReader(const TagStorageSource& source) {
    // The type is worked out again here, so the choice of reader does not lean on the caller's
    // check; a type without a reader ends in an error, not in a null `reader`.
    const auto type = typeOfSource(source);
    std::unique_ptr<SidecarReader> reader;
    if (type && type->isType(MediaType::typeCSV()))
        reader = std::make_unique<CSVSidecarReader>();
    else if (type && type->isType(MediaType::typeJSON()))
        reader = std::make_unique<JSONSidecarReader>();
    else
        throw ProcessError::sourceTypeIsUnknown();
    SidecarReading reading;
    try {
        reading = reader->readContentsOf(source.url());
    } catch (const CSVSidecarReader::ReadError& error) {
        // A throw skips the last line of the method, so each handler completes the progress itself
        // before it throws.
        setProgress(1.0);
        throw ProcessError::sidecarIsMalformed(source.url(), error.reason());
    } catch (const JSONSidecarReader::ReadError& error) {
        setProgress(1.0);
        throw ProcessError::sidecarIsMalformed(source.url(), error.reason());
    } catch (const CSVParseError& error) {
        // A parse error has only its `what()`, so it is wrapped in a localized reason first; the
        // two errors above bring a `reason()` ready for the message.
        setProgress(1.0);
        throw ProcessError::sidecarIsMalformed(source.url(), TL("ImportTagValuesTaskNoCSVText", error.what()));
    } catch (...) {
        setProgress(1.0);
        // The bare throw passes on the error being handled with its own type, for whatever the
        // handlers above do not name.
        throw;
    }
    // Skipped rows and remarks give one error each, the unknown names one error together: three
    // skipped rows, no remark and five unknown names make four errors. They are reported before
    // the values are set, so they appear even when nothing can be set.
    for (const auto& row : reading.skippedRows)
        failable([&] { throw ProcessError::rowIsInvalid(source.url(), row.rowNumber, row.fieldCount); });
    for (const auto& remark : reading.remarks)
        failable([&] { throw ProcessError::choiceIsMade(source.url(), remark); });
    if (!reading.unknown.empty())
        failable([&] { throw ProcessError::namesAreUnknown(source.url(), reading.unknown); });
    // `ofAnotherPicture` stays false here: the values of a CSV or JSON sidecar count as the file's
    // own.
    setValues(reading.values, reading.groups, reading.refused);
    setProgress(1.0);
}

void ImportTagValuesTask::importValuesWithExifTool(const TagStorageSource& source) {
    if (!engineOption().contains(EngineOption::exifTool()))
        throw ProcessError::engineIsNotAvailable();
    ETTagStorageReader::Settings readerSettings({source});
    readerSettings.setupDefaultBannedValues();
    readerSettings.enableRawValues = true;
    readerSettings.enableShortTags = true;
    readerSettings.disableComposite = true;
    readerSettings.ignoreMinorErrors = true;
    ETTagStorageReader reader(readerSettings);
    TagStorageReader::Storages storages;
    // When the reading throws, `storages` stays empty, the lookup below finds nothing, and the
    // task ends with that error and full progress but without touching an editor.
    failable([&] { storages = reader.readStorages(); });
    const auto found = storages.find(source.url());
    if (found != storages.end()) {
        const auto& storage = found->second;
        // A sidecar's content is of its kind: the tool reads a text named `.exif` as a text, with no values.
        const auto type = typeOfSource(source);
        const auto mimeType = textMIMEType(storage);
        // Only a source of a sidecar kind is stopped for being text; a text file of another kind
        // goes on with the values the tool found.
        if (type && type->kind() == MediaKind::sidecar && mimeType) {
            setProgress(1.0);
            throw ProcessError::sidecarIsText(source.url(), type->format(), *mimeType);
        }
        // Another picture's size, resolution and colour space describe that picture.
        const bool isPicture = !type || type->kind() != MediaKind::sidecar;
        // Worked out once per source, ahead of the loop; the order of the test spares a sidecar
        // the reading of its header.
        const bool holdsRawDirectory = isPicture && isPanasonicRaw(storage);
        Values values;
        Values refused;
        std::map<TagName, GroupValues> groups;
        for (const auto& [name, value] : storage.originalValues()) {
            // Values of another image's directory are dropped for every source. The second test is
            // for pictures only, so a sidecar keeps the size or colour space it states.
            if (storage.valueGroup(name).isOtherImage() || (isPicture && !isTakenFromAnotherPicture(name)))
                continue;
            // A raw format's own tag is no standard tag of its name: it is left out, and named.
            if (holdsRawDirectory && ExifDirectoryPlacement::isRawDirectoryValue(name, storage.groupValues(name))) {
                // A refused value gets no entry in `values` or `groups`; it travels in the share's
                // `refused`, where `put` names it unless the editor already holds that very text.
                refused.emplace(name, value);
                continue;
            }
            values.emplace(name, value);
            auto placed = storage.groupValues(name);
            if (isPicture)
                placed = ExifDirectoryPlacement::standardGroups(name, placed);
            // A tag without a known group gets no entry, so `groups` may lack names that `values`
            // has, and its users must look them up with `find`.
            if (!placed.empty())
                groups.emplace(name, std::move(placed));
        }
        // Called even when the loop kept nothing, as `setValues` is where a source that gives
        // nothing is reported.
        setValues(values, groups, refused, isPicture);
    }
    setProgress(1.0);
}

void ImportTagValuesTask::setValues(const Values& values, const std::map<TagName, GroupValues>& groups,
                                    const Values& refused, bool ofAnotherPicture) {
    // The same three tests run over the values and the refused texts, so a tag the user excluded
    // is not named as left out either.
    const auto keptOf = [&](const Values& given) {
        Values kept;
        for (const auto& [name, value] : given)
            if (!settings_.excludedTagNames.contains(name) && !settings_.excludedTagStreams.contains(name.stream) &&
                isTakenFromAnotherFile(name))
                kept.emplace(name, value);
        return kept;
    };
    const auto kept = keptOf(values);
    const auto keptRefused = keptOf(refused);
    // Both must be empty to stop here. A source with refused texts alone goes on, so that they are
    // named for each editor.
    if (kept.empty() && keptRefused.empty()) {
        failable([&] { throw ProcessError::sourceGivesNothing(settings_.source->url()); });
        return;
    }
    std::vector<ImportedValues::Share> shares;
    // Each editor gets its own copy of the values, since `put` moves entries from `values` to
    // `refused` by what that editor's file can take. `groups` is passed unfiltered, excluded names
    // included: `ImportedValues` uses a group entry only for a tag that has a value in the share.
    for (const auto& editor : settings_.editors)
        shares.push_back({editor, kept, groups, keptRefused, ofAnotherPicture});
    // The trial saves need the tool, so they are made only while it is an engine; without it, only
    // the losses seen without a trial are given back.
    const auto leftOut = ImportedValues::put(shares, engineOption().contains(EngineOption::exifTool()));
    // One error per editor with losses, naming all its tags; the editor pointers stay valid
    // because the settings own the editors.
    for (const auto& [editor, names] : leftOut)
        failable([&] { throw ProcessError::valuesAreLeftOut(*editor, names); });
}
