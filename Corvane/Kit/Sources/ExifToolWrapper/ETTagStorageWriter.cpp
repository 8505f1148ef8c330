#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"

#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETChoiceBytes.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETDerivedValueCopies.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileList.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReports.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETIPTCCharacterSet.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETNumberRun.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETOriginalFiles.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETQuickTimeUTC.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETShareRun.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolCopy.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTrackDateShifts.hpp"
#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/Helpers/TextReplacement.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagStorages/ValueGroup.hpp"
#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagType+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Platform/AtomicFile.hpp"
#include "Platform/Base64.hpp"
#include "Platform/FileReplacementRefusal.hpp"
#include "Platform/FileVersion.hpp"
#include "Platform/ScratchFiles.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PhotoshopItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

/// The file's message with what stands in the way of replacing the file, at the end of its first line.
std::string withReplacementRefusal(const std::string& message, const std::string& refusal) {
    const size_t end = message.find('\n');
    if (end == std::string::npos)
        return message + " (" + refusal + ")";
    return message.substr(0, end) + " (" + refusal + ")" + message.substr(end);
}

std::filesystem::path commandPath(const TagStorage& storage) {
    return storage.isAsset() ? storage.temporaryURL() : storage.source().url();
}

std::string sourceFile(const TagStorage& storage) {
    if (storage.isFolder())
        return "*";
    return std::filesystem::absolute(commandPath(storage)).lexically_normal().string();
}

/// A text as the tool reads it back unchanged: it decodes every text starting "base64:".
nlohmann::json literalElement(const std::string& text) {
    if (text.starts_with("base64:"))
        return "base64:" + platform::encodeBase64(text);
    return text;
}

/// A text member as the tool reads it back unchanged: with "-f" the tool deletes a tag whose value is "-", also
/// after decoding a "base64:" text, but not one given as a list of that one text. The value of a tag held as its
/// bytes may be their "base64:" form, which the tool decodes.
nlohmann::json literalText(const std::string& text, const TagItem& item) {
    if (holdsBytes(item) && text.starts_with("base64:"))
        return text;
    if (text == "-")
        return nlohmann::json::array({text});
    return literalElement(text);
}

/// The elements of a list member, each text as typed.
nlohmann::json literalElements(nlohmann::json list) {
    for (auto& element : list)
        if (element.is_string())
            element = literalElement(element.get<std::string>());
    return list;
}

/// The member that gives the tool a tag's text: "-" clears it.
nlohmann::json toolMember(const TagName& name, const std::string& typed, const TagItem& catalogued) {
    const auto text = ETQuickTimeUTC::givenText(name, typed);
    if (text.find('\0') != std::string::npos)
        throw ETTagStorageWriter::WriteError::textHoldsNUL(name);
    if (!isValidUTF8(text))
        throw ETTagStorageWriter::WriteError::textIsNotUTF8(name);
    if (text.empty())
        return "-";
    if (auto bytes = ETChoiceBytes::writtenText(catalogued, text))
        return std::move(*bytes);
    const auto value = converter(catalogued)->exifToolValueFromStringValue(text);
    if (value && value->is_array())
        return literalElements(*value);
    if (value && value->is_boolean())
        return value->get<bool>() ? "True" : "False"; // XMP's own words; the tool writes JSON's as given
    if (value && !value->is_string())
        return *value;
    return literalText(value ? value->get<std::string>() : text, catalogued);
}

/// What the file read back holds of a written value: the value of the first group it was written into that holds
/// the tag, else the value read.
std::optional<std::string> heldValue(const TagStorage& read, const TagStorage& storage, const TagName& name,
                                     const std::string& text) {
    if (auto value = read.originalGroupValues(name).valueIn(storage.groupValues(name).groupsHolding(text)))
        return value;
    return read.originalValue(name);
}

/// A written value the tool is given: a catalogued tool name outside the File stream.
bool goesToTool(const TagName& name) {
    return name.stream != TagStream::streamFile() && isToolName(name) && item(name);
}

/// A written value that the file holds as it stands (written again by Force): the tool is not given it, since it
/// would store what it reads of it rather than the file's own data (a rational as another fraction, bytes from their
/// hex, a maker note's value into another of its tables). An empty text clears the tag; the value read of an XMP tag
/// held more than once is one of several, which the edit makes the only one.
bool isHeldAsWritten(const TagStorage& storage, const TagName& name, const std::string& text) {
    return !storage.isFolder() && !text.empty() && storage.originalValue(name) == text &&
           !storage.xmpTagsHeldMoreThanOnce().contains(name);
}

/// The other values an edit was copied with that go each into its own group, where the file holds another: the
/// edit's own groups are not written with them.
std::vector<GroupValues::Entry> otherGroupValues(const TagStorage& storage, const TagName& name,
                                                 const std::string& text) {
    std::vector<GroupValues::Entry> others;
    if (text.empty())
        return others;
    const auto own = storage.originalGroupValues(name);
    for (const auto& entry : storage.sourceGroups(name).entries())
        if (entry.value != text && !ValueGroup::isOtherImageGroup(entry.group) && own.value(entry.group) != entry.value)
            others.push_back(entry);
    return others;
}

/// Whether the storage gives the tool a value of the stream.
bool writesTo(const TagStorage& storage, const TagStream& stream) {
    const auto& written = storage.writtenValues();
    return std::any_of(written.begin(), written.end(), [&](const auto& value) {
        return value.first.stream == stream && goesToTool(value.first) &&
               (!isHeldAsWritten(storage, value.first, value.second) ||
                !otherGroupValues(storage, value.first, value.second).empty());
    });
}

/// The directories the tool gives a tag with a default value when it rewrites them, if they lack it, while it writes
/// the tag anywhere in the file (with IFD0 XResolution written, an IFD1 of none gets 72).
const std::map<std::string, std::set<std::string>>& mandatoryTags() {
    static const std::map<std::string, std::set<std::string>> tags{
        {"IFD0", {"XResolution", "YResolution", "ResolutionUnit", "YCbCrPositioning"}},
        {"IFD1", {"Compression", "XResolution", "YResolution", "ResolutionUnit"}},
    };
    return tags;
}

/// The directories of the file that the tool would give the EXIF tag it writes into `groups` (none: its preferred
/// one, IFD0 for these tags) though they did not hold it: each is to be told to hold none.
std::vector<std::string> untouchedDirectories(const TagStorage& storage, const TagName& name,
                                              const std::vector<std::string>& groups,
                                              const std::vector<std::string>& held) {
    std::vector<std::string> directories;
    if (name.stream != TagStream::streamEXIF())
        return directories;
    for (const auto& [directory, keys] : mandatoryTags()) {
        const bool written =
            groups.empty() ? directory == "IFD0" : std::find(groups.begin(), groups.end(), directory) != groups.end();
        if (keys.contains(name.key.rawValue) && !written && !storage.groupHolds(directory, name) &&
            std::find(held.begin(), held.end(), directory) != held.end())
            directories.push_back(directory);
    }
    return directories;
}

/// The tool's warnings and its other lines apart: a warning alone does not make a write fail.
std::pair<ETOutput, ETOutput> splitWarnings(const ETOutput& output) {
    ETOutput others = output;
    ETOutput warnings;
    others.processLogs.clear();
    for (const auto& log : output.processLogs) {
        const auto* line = log.as<ETOutput::ProcessLog::UnknownLog>();
        (line && line->for_.starts_with("Warning: ") ? warnings : others).processLogs.push_back(log);
    }
    return {std::move(others), std::move(warnings)};
}

/// The warnings of a file that say the tool left out part of it to write it: what it took for garbage, a
/// directory it could not read, an IFD it could not follow.
std::string droppedParts(const std::string& warnings) {
    std::string dropped;
    size_t start = 0;
    while (start < warnings.size()) {
        const size_t end = std::min(warnings.find('\n', start), warnings.size());
        std::string_view line(warnings.data() + start, end - start);
        start = end + 1;
        if (!line.starts_with("Warning: "))
            continue;
        line.remove_prefix(std::string_view("Warning: ").size());
        if (line.starts_with("[minor] "))
            line.remove_prefix(std::string_view("[minor] ").size());
        if (line.starts_with("Deleted ") || line.starts_with("Ignored bad "))
            dropped += "Error: Not written, ExifTool would leave out part of the file: " + std::string(line) + "\n";
    }
    return dropped;
}

/// An IPTC tag whose text the read-back compares with the text written: a reader of the block's set reads the same.
bool isIPTCText(const TagName& name) {
    const TagItem* catalogued = item(name);
    return name.stream == TagStream::streamIPTC() && catalogued &&
           (catalogued->type == TagType::string || catalogued->type == TagType::longstring);
}

/// Whether the file reads back the text written: a list as the same elements ("a, b" is read "a,b").
bool readsAsWritten(const TagItem& catalogued, const std::string& text, const std::string& held) {
    return catalogued.isList ? ListText::elements(text) == ListText::elements(held) : text == held;
}

/// Whether a value given for a tag of no number, date or IPTC text that the file reads back as another was not written:
/// the file still holds its own value ("True" for "maybe"), or the tool made a number of a text that is none ("2748"
/// of "abc"). A value of the same meaning in another form ("+1" as "1", a list's elements) was written.
bool isUnwrittenText(const TagStorage& storage, const TagName& name, const TagItem& catalogued, const std::string& text,
                     const std::string& held) {
    if (readsAsWritten(catalogued, text, held) || ETNumberRun::same(text, held) == true)
        return false;
    const auto forms = converter(catalogued);
    if (const auto written = forms->stringValueFromStringValue(text);
        written && written == forms->stringValueFromStringValue(held))
        return false;
    return held == storage.originalValue(name) || (ETNumberRun::numbers(held) && !ETNumberRun::numbers(text));
}

/// The converter of a date tag, which compares the moments texts name (a QuickTime header date's, which the tool
/// keeps as an integer, of a date with its zone); none for another tag.
std::shared_ptr<const DateTimeValueConverter> dateForms(const TagItem& catalogued) {
    const auto forms = isQuickTimeHeaderDate(catalogued.name) ? converter(TagType::datetimez) : converter(catalogued);
    return std::dynamic_pointer_cast<const DateTimeValueConverter>(forms);
}

/// A record's version, which the tool removes with the record's last other tag.
bool isRecordVersion(const TagName& name) {
    return name == TagItems::itemIPTCEnvelopeRecordVersion().name ||
           name == TagItems::itemIPTCApplicationRecordVersion().name ||
           name == TagItems::itemIPTCNewsPhotoVersion().name;
}

/// Whether another program changed the storage's file since the storage read it: its file version is another. A
/// Photos item's working copy is made for the save.
bool isChangedSinceRead(const TagStorage& storage, const ETFileReplacement& replacement) {
    return !storage.isFolder() && !storage.isAsset() && storage.fileVersion() &&
           platform::FileVersion::of(replacement.fileURL(storage)) != storage.fileVersion();
}

/// A value for a message, in quotes, its first 40 bytes when it is longer (never cutting a character).
std::string quotedExcerpt(const std::string& text) {
    constexpr size_t longest = 40;
    if (text.size() <= longest)
        return "\"" + text + "\"";
    size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return "\"" + text.substr(0, end) + "…\"";
}

/// Values for a message, each in quotes, separated by commas.
std::string quotedExcerpts(const std::vector<std::string>& texts) {
    std::string joined;
    for (const auto& text : texts)
        joined += (joined.empty() ? "" : ", ") + quotedExcerpt(text);
    return joined;
}

/// Whether the object gives the tool a value of the stream.
bool writesStream(const nlohmann::json& object, const TagStream& stream) {
    const auto prefix = stream.rawValue + ":";
    for (const auto& member : object.items())
        if (member.key().starts_with(prefix))
            return true;
    return false;
}

/// Whether the object gives the tool an XMP value, which has it write the file's XMP again.
bool writesXMP(const nlohmann::json& object) {
    return writesStream(object, TagStream::streamXMP());
}

/// The tags the tool gives an ExifIFD it makes that the file's format does not allow, as its validation finds them
/// (a TIFF's ComponentsConfiguration): the tool makes none that it is told to delete. None where the file holds an
/// ExifIFD, whose tags stay as they are.
std::vector<std::string> disallowedMadeTags(const TagStorage& storage) {
    const auto held = storage.heldGroups();
    if (storage.isFolder() || std::find(held.begin(), held.end(), "ExifIFD") != held.end() ||
        storage.originalValue(TagItems::itemFileMIMEType().name) != "image/tiff")
        return {};
    return {"EXIF:ExifIFD:ComponentsConfiguration"};
}

/// The names of the XMP tags the write gives values of itself ("Title").
std::set<std::string> writtenXMPNames(const TagStorage& storage) {
    std::set<std::string> names;
    for (const auto& [name, text] : storage.writtenValues())
        if (name.stream == TagStream::streamXMP())
            names.insert(name.key.rawValue);
    if (!KitSettings::shared().xmpToolkit().empty())
        names.insert(TagItems::itemXMPXMPToolkit().name.key.rawValue);
    return names;
}

/// The raw text of the IPTC character set that says the block's texts are UTF-8.
const std::string iptcUTF8Marker = "\x1b%G";

bool namesIPTCUTF8(const nlohmann::json& member) {
    if (!member.is_string())
        return false;
    const auto& text = member.get_ref<const std::string&>();
    return text == iptcUTF8Marker || text == "UTF8";
}

bool isASCII(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

/// Whether the storage's IPTC block holds a text outside ASCII once written: one it writes or one it keeps. A folder's
/// files are not known, so they may.
bool holdsNonASCIIIPTC(const TagStorage& storage) {
    const auto& charset = TagItems::itemIPTCCodedCharacterSet().name;
    const auto isIPTCText = [&](const TagName& name, const std::string& text) {
        return name.stream == TagStream::streamIPTC() && goesToTool(name) && name != charset && !isASCII(text);
    };
    if (storage.isFolder())
        return true;
    for (const auto& [name, text] : storage.writtenValues())
        if (isIPTCText(name, text))
            return true;
    for (const auto& [name, text] : storage.originalValues())
        if (!storage.writtenValues().contains(name) && isIPTCText(name, text))
            return true;
    return false;
}

/// When the object declares the IPTC block UTF-8 and the file's block was not, the arguments that have the tool
/// copy the block onto itself first: read in the character set the block is read in, its texts are written again
/// as UTF-8. The tags the object names stay out of the copy: their values replace them (a list would grow). So do
/// the values known to be ASCII, the same bytes in UTF-8: they keep their form (the tool would rewrite an odd time).
std::vector<std::string> iptcRecoding(const TagStorage& storage, const nlohmann::json& object) {
    const auto& charset = TagItems::itemIPTCCodedCharacterSet().name;
    const auto member = object.find(charset.rawValue());
    if (member == object.end() || !namesIPTCUTF8(*member) ||
        storage.originalValue(charset) == std::optional<std::string>(iptcUTF8Marker))
        return {};
    const auto isIPTCTag = [&](const TagName& name) {
        return name.stream == TagStream::streamIPTC() && goesToTool(name) && name != charset;
    };
    std::vector<std::string> arguments{"-tagsFromFile", "@", "-IPTC:all", "--" + charset.rawValue()};
    for (const auto& [name, text] : storage.writtenValues())
        if (isIPTCTag(name) && !isHeldAsWritten(storage, name, text))
            arguments.push_back("--" + name.rawValue());
    for (const auto& [name, text] : storage.originalValues())
        if (isIPTCTag(name) && !storage.writtenValues().contains(name) && isASCII(text))
            arguments.push_back("--" + name.rawValue());
    return arguments;
}

std::string completionMarker(size_t command) {
    return "{command " + std::to_string(command) + " ${status}}";
}

/// The commands whose end the tool announced on standard output, one marker a line.
std::set<size_t> completedCommands(const std::string& output) {
    static const std::string start = "{command ";
    std::set<size_t> completed;
    size_t lineStart = 0;
    while (lineStart < output.size()) {
        size_t lineEnd = output.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = output.size();
        const std::string_view line(output.data() + lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (!line.starts_with(start) || !line.ends_with("}"))
            continue;
        size_t command = 0;
        const auto* first = line.data() + start.size();
        const auto* last = line.data() + line.size();
        const auto [end, error] = std::from_chars(first, last, command);
        if (error == std::errc() && end != first && *end == ' ')
            completed.insert(command);
    }
    return completed;
}

} // namespace

/// One command of a write: storages of the same options, their objects and the lists the tool keeps for them.
struct ETTagStorageWriter::Command {
    std::vector<const TagStorage*> storages;
    /// The tags the tool copies within each file before it takes the values.
    std::vector<std::string> copies;
    /// What keeps up what hangs on the dates the values write: the tool's option for QuickTime dates, the copies of
    /// dates it moves within each file with them, and the values it derives from them, copied again as read.
    std::vector<std::string> dateArguments;
    nlohmann::json objects = nlohmann::json::array();
    std::filesystem::path errorList;
    std::filesystem::path unchangedList;
};

/// The commands one tool process runs, and what it gave back.
struct ETTagStorageWriter::Job {
    std::vector<Command> commands;
    /// Waits until the jobs before it have ended: its commands may reach the files they write.
    bool afterTheOthers = false;
    ETInput input;
    ETOutput output;
    /// Runs the job; where the files it writes are read back, it keeps its tool process for that read.
    std::unique_ptr<ETProcess> tool = std::make_unique<ETProcess>();

    size_t storageCount() const {
        size_t count = 0;
        for (const auto& command : commands)
            count += command.storages.size();
        return count;
    }
};

/// What a write came to, storage by storage.
struct ETTagStorageWriter::Outcome {
    FileErrors failures;
    std::vector<std::filesystem::path> saved;
    std::vector<const TagStorage*> withoutCommand;
    bool stopped = false;
    std::string jobErrors;
    /// The tool's warnings about each file, told with its failure.
    std::map<std::filesystem::path, std::string> warnings;
    /// The values each file lacked, or held as other numbers, when read back.
    std::map<std::filesystem::path, std::vector<TagName>> unheld;
    /// The files that hold their values, as read back.
    std::map<std::filesystem::path, TagStorage> readBack;
    std::vector<std::filesystem::path> changedSinceRead;
    std::vector<std::filesystem::path> replacedFolderFiles;

    /// A Photos item's message names its file in the library, not the working copy the tool was given.
    void fail(const TagStorage& storage, std::string message) {
        if (storage.isAsset())
            message = TextReplacement()
                          .replacingOccurrences(
                              message, std::filesystem::absolute(storage.temporaryURL()).lexically_normal().string(),
                              storage.source().url().string())
                          .value_or(message);
        failures[storage.source().url()] += message;
    }
};

double ETTagStorageWriter::progress() const {
    return atomic_.read([&] { return nonAtomicProgress_; });
}

TagStorageWriter::FileErrors ETTagStorageWriter::fileErrors() const {
    return atomic_.read([&] { return nonAtomicFileErrors_; });
}

std::vector<std::filesystem::path> ETTagStorageWriter::savedURLs() const {
    return atomic_.read([&] { return nonAtomicSaved_; });
}

bool ETTagStorageWriter::toolStopped() const {
    return atomic_.read([&] { return nonAtomicStopped_; });
}

std::vector<std::filesystem::path> ETTagStorageWriter::changedSinceRead() const {
    return atomic_.read([&] { return nonAtomicChangedSinceRead_; });
}

std::map<std::filesystem::path, std::vector<TagName>> ETTagStorageWriter::unheldValues() const {
    return atomic_.read([&] { return nonAtomicUnheld_; });
}

std::map<std::filesystem::path, TagStorage> ETTagStorageWriter::readBackStorages() const {
    return atomic_.read([&] { return nonAtomicReadBack_; });
}

std::vector<std::filesystem::path> ETTagStorageWriter::replacedFolderFiles() const {
    return atomic_.read([&] { return nonAtomicReplacedFolderFiles_; });
}

void ETTagStorageWriter::write() {
    atomic_.write([&] {
        nonAtomicProgress_ = 0.0;
        nonAtomicFileErrors_.clear();
        nonAtomicSaved_.clear();
        nonAtomicReplacedFolderFiles_.clear();
        nonAtomicStopped_ = false;
        nonAtomicChangedSinceRead_.clear();
        nonAtomicUnheld_.clear();
        nonAtomicReadBack_.clear();
    });
    if (settings_.onStartHandler)
        settings_.onStartHandler(*this);
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    auto outcome = writeStorages(settings_.storages);
    retryAlone(outcome);
    atomic_.write([&] {
        nonAtomicFileErrors_ = outcome.failures;
        nonAtomicSaved_ = outcome.saved;
        nonAtomicReplacedFolderFiles_ = outcome.replacedFolderFiles;
        nonAtomicStopped_ = outcome.stopped;
        nonAtomicChangedSinceRead_ = outcome.changedSinceRead;
        nonAtomicUnheld_ = outcome.unheld;
        nonAtomicReadBack_ = std::move(outcome.readBack);
    });
    if (!outcome.failures.empty() || !outcome.jobErrors.empty()) {
        std::string text = outcome.jobErrors;
        for (const auto& [url, message] : outcome.failures)
            text += message;
        throw ETError(text);
    }
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    if (settings_.onEndHandler)
        settings_.onEndHandler(*this);
}

void ETTagStorageWriter::retryAlone(Outcome& outcome) {
    if (settings_.storages.size() < 2)
        return;
    for (const auto& storage : settings_.storages) {
        const auto url = storage.source().url();
        const auto failed = outcome.failures.find(url);
        if (failed == outcome.failures.end() || failed->second.find("Error writing output file") == std::string::npos)
            continue;
        KitDebugger::shared().log([&] { return "Writing again alone " + url.string(); });
        auto alone = writeStorages({storage});
        outcome.failures.erase(url);
        outcome.warnings.erase(url);
        outcome.unheld.erase(url);
        outcome.failures.merge(alone.failures);
        outcome.saved.insert(outcome.saved.end(), alone.saved.begin(), alone.saved.end());
        outcome.warnings.merge(alone.warnings);
        outcome.unheld.merge(alone.unheld);
        outcome.readBack.merge(alone.readBack);
        outcome.replacedFolderFiles.insert(outcome.replacedFolderFiles.end(), alone.replacedFolderFiles.begin(),
                                           alone.replacedFolderFiles.end());
        outcome.changedSinceRead.insert(outcome.changedSinceRead.end(), alone.changedSinceRead.begin(),
                                        alone.changedSinceRead.end());
        outcome.stopped = outcome.stopped || alone.stopped;
        outcome.jobErrors += alone.jobErrors;
    }
}

nlohmann::json ETTagStorageWriter::makeObject(const TagStorage& storage) const {
    nlohmann::json object = nlohmann::json::object();
    object["SourceFile"] = sourceFile(storage);
    const auto heldGroups = storage.heldGroups();
    for (const auto& [name, text] : storage.writtenValues()) {
        if (!goesToTool(name))
            continue;
        const auto others = otherGroupValues(storage, name, text);
        const bool held = isHeldAsWritten(storage, name, text);
        if (held && others.empty())
            continue;
        const TagItem* catalogued = item(name);
        const auto family = makerFamilyFixed(name.stream).rawValue + ":";
        for (const auto& entry : others)
            object[family + entry.group + ":" + name.key.rawValue] = toolMember(name, entry.value, *catalogued);
        if (held)
            continue;
        auto member = toolMember(name, text, *catalogued);
        auto groups = storage.originalGroups(name);
        const auto source = storage.sourceGroups(name);
        // A value copied from another file's main image leaves the file's other images (its thumbnail's IFD1) their
        // own copies, and so the images a raw file embeds (SubIFD) where its main directories hold the tag too.
        if (!source.empty() && !ValueGroup::isOtherImageGroup(source.entries().front().group)) {
            std::erase_if(groups, ValueGroup::isOtherImageGroup);
            const auto isEmbedded = [](const std::string& group) { return group.starts_with("SubIFD"); };
            if (!std::all_of(groups.begin(), groups.end(), isEmbedded))
                std::erase_if(groups, isEmbedded);
        }
        if (groups.empty())
            groups = source.groupsHolding(text);
        // A group the edit was copied with another value of keeps that one.
        if (!text.empty())
            for (const auto& entry : source.entries())
                if (entry.value != text)
                    std::erase(groups, entry.group);
        if (!text.empty())
            for (const auto& directory : untouchedDirectories(storage, name, groups, heldGroups))
                object[family + directory + ":" + name.key.rawValue] = "-";
        if (text.empty() || groups.empty()) {
            object[family + name.key.rawValue] = std::move(member);
            continue;
        }
        // Every copy in its own directory: named by its family alone, the tool would take the copies out of the
        // directories it does not prefer.
        for (const auto& group : groups)
            object[family + group + ":" + name.key.rawValue] = member;
    }
    if (object.size() <= 1)
        return object;
    if (writesStream(object, TagStream::streamEXIF()))
        for (const auto& tag : disallowedMadeTags(storage))
            object[tag] = "-";
    // The tool puts its own name into the XMP it rewrites: the file's toolkit text stays unless the user set one.
    // A file the write makes (a sidecar) is made even when the tool can place none of the values there.
    const auto& toolkit = TagItems::itemXMPXMPToolkit().name;
    const auto original = storage.originalValue(toolkit);
    std::error_code error;
    if (KitSettings::shared().xmpToolkit().empty()) {
        if (!storage.isFolder() && !std::filesystem::exists(commandPath(storage), error))
            object[toolkit.rawValue()] = "-";
        else if (original && !original->empty() && writesTo(storage, TagStream::streamXMP()))
            object[toolkit.rawValue()] = literalText(*original, TagItems::itemXMPXMPToolkit());
    }
    const auto& digest = TagItems::itemPhotoshopIPTCDigest().name;
    const auto& written = storage.writtenValues();
    if (std::any_of(written.begin(), written.end(), [](const auto& value) {
            return value.first.stream == TagStream::streamIPTC() && goesToTool(value.first) && !value.second.empty();
        }))
        declareIPTCCharacterSet(storage, object);
    switch (settings_.forceIPTCDigest) {
    case IPTCDigestUpdate::ignore:
        break;
    case IPTCDigestUpdate::delete_:
        object[digest.rawValue()] = "-";
        break;
    case IPTCDigestUpdate::update:
        object[digest.rawValue()] = "new";
        break;
    case IPTCDigestUpdate::updateIfExists:
        if (storage.originalValues().contains(digest))
            object[digest.rawValue()] = "new";
        break;
    }
    return object;
}

void ETTagStorageWriter::declareIPTCCharacterSet(const TagStorage& storage, nlohmann::json& object) const {
    const auto& charset = TagItems::itemIPTCCodedCharacterSet().name;
    const auto original = storage.originalValue(charset);
    if (const auto member = object.find(charset.rawValue()); member != object.end() && namesIPTCUTF8(*member))
        return;
    const ETIPTCCharacterSet declared(original);
    std::string unheld;
    for (const auto& [name, text] : storage.writtenValues())
        if (name.stream == TagStream::streamIPTC() && goesToTool(name) && name != charset && !declared.holds(text))
            unheld += (unheld.empty() ? "" : ", ") + name.rawValue();
    if (settings_.forceIPTCUTF8 &&
        ((!original && holdsNonASCIIIPTC(storage)) || (!unheld.empty() && declared.isReadByTool()))) {
        object[charset.rawValue()] = "UTF8";
        return;
    }
    if (unheld.empty())
        return;
    if (!declared.isReadByTool())
        throw WriteError::iptcSetCannotBeReencoded(unheld, declared.name());
    throw WriteError::iptcSetCannotHold(unheld, declared.name());
}

ETInput::ArgumentsMaker ETTagStorageWriter::commandOptions(const TagStorage& storage) const {
    ETInput::ArgumentsMaker maker;
    maker.enableCorrection = settings_.enableCorrection;
    maker.ignoreMinorErrors = settings_.ignoreMinorErrors;
    maker.overwriteInPlace = true;
    // Lists are JSON arrays: a separator would split their elements again.
    maker.enableSeparator = false;
    maker.recurseSubfolders = storage.recurseSubfolders().value_or(false);
    maker.filePathFilter = storage.filePathFilter();
    maker.password = storage.source().password();
    return maker;
}

ETTagStorageWriter::Outcome ETTagStorageWriter::writeStorages(const std::vector<TagStorage>& storages) {
    Outcome outcome;
    auto commands = makeCommands(storages, outcome);
    std::vector<ETFileReplacement::Target> targets;
    for (const auto& command : commands)
        for (const auto* storage : command.storages)
            targets.push_back(ETFileReplacement::target(*storage));
    ETFileReplacement replacement(targets);
    leaveOutRefused(commands, replacement, outcome);
    std::vector<std::filesystem::path> files;
    for (const auto& command : commands)
        for (const auto* storage : command.storages)
            if (!storage->isFolder())
                files.push_back(replacement.fileURL(*storage));
    ETOriginalFiles originals(files);
    platform::ScratchFiles scratch;
    const auto copies =
        settings_.checksWrittenValues ? xmpCopies(commands, replacement) : std::map<std::string, ETXMPCopies>();
    auto jobs = makeJobs(std::move(commands), replacement);
    std::vector<size_t> sizes;
    for (const auto& job : jobs)
        sizes.push_back(job.storageCount());
    ETShareRun shares(sizes, [this](double progress) {
        atomic_.write([&] { nonAtomicProgress_ = progress; });
        if (settings_.onProgressHandler)
            settings_.onProgressHandler(*this);
    });
    for (size_t index = 0; index < jobs.size(); ++index) {
        auto& job = jobs[index];
        job.input.progressOnStandardOutput = true;
        job.input.onProgressHandler = [&shares, index](ETProcess& process) {
            shares.report(index, process.output().progress);
        };
        job.input.onEndHandler = [](ETProcess& process) { debugProcessOutputIfEnabled(process); };
        for (size_t number = 0; number < job.commands.size(); ++number) {
            auto& command = job.commands[number];
            command.errorList = scratch.make("errors-", ".txt");
            command.unchangedList = scratch.make("unchanged-", ".txt");
            addCommand(job.input, number, command, createJSONFile(command, replacement, scratch), replacement);
        }
    }
    if (!jobs.empty()) {
        const auto runJob = [&](size_t index) {
            auto& job = jobs[index];
            // The folders' files are not read back.
            job.output = settings_.checksWrittenValues && !job.afterTheOthers
                             ? ToolJobRunner::runKeepingTool(*job.tool, job.input)
                             : ToolJobRunner::run(job.input);
            shares.report(index, 1.0);
        };
        const auto firstAfter = static_cast<size_t>(
            std::find_if(jobs.begin(), jobs.end(), [](const Job& job) { return job.afterTheOthers; }) - jobs.begin());
        auto failures = shares.run(0, firstAfter, runJob);
        if (std::none_of(failures.begin(), failures.end(), [](const auto& failure) { return bool(failure); }))
            failures = shares.run(firstAfter, jobs.size(), runJob);
        releaseToolsHoldingCopies(jobs, replacement);
        replacement.restore();
        for (const auto& failure : failures)
            if (failure)
                std::rethrow_exception(failure);
        atomic_.write([&] { nonAtomicProgress_ = 1.0; });
        for (const auto& job : jobs)
            confirm(job.output, job.commands, replacement, outcome);
        if (settings_.checksWrittenValues)
            verify(jobs, replacement, copies, outcome);
        for (const auto& job : jobs)
            for (const auto& command : job.commands)
                for (const auto* storage : command.storages) {
                    const auto path = replacement.fileURL(*storage);
                    const bool isKept =
                        settings_.keepsFilesLackingValues && outcome.unheld.contains(storage->source().url());
                    if (!storage->isFolder() && outcome.failures.contains(storage->source().url()) &&
                        replacement.wasReplaced(path) && !isKept)
                        originals.putBack(path);
                }
    }
    writeFileResources(storages, replacement, originals, outcome);
    // The read-back read the new copies: they are given their access times again.
    replacement.restoreAccessTimes();
    outcome.replacedFolderFiles = replacement.replacedFolderFiles();
    return outcome;
}

std::vector<ETTagStorageWriter::Command> ETTagStorageWriter::makeCommands(const std::vector<TagStorage>& storages,
                                                                          Outcome& outcome) const {
    // The files of the same options share the first commands; each folder has one of its own after them, where
    // "*" applies to all its files.
    std::vector<Command> files;
    std::vector<Command> folders;
    std::map<std::vector<std::string>, size_t> fileCommands;
    for (const auto& storage : storages) {
        nlohmann::json object;
        try {
            object = makeObject(storage);
        } catch (const WriteError& refused) {
            outcome.fail(storage,
                         std::string("Error: ") + refused.what() + " - " + commandPath(storage).string() + "\n");
            continue;
        }
        if (object.size() <= 1) {
            outcome.withoutCommand.push_back(&storage);
            continue;
        }
        auto copies = iptcRecoding(storage, object);
        auto dateArguments = ETQuickTimeUTC::options(storage);
        for (auto&& arguments : {ETTrackDateShifts::of(storage), ETDerivedValueCopies::of(storage)})
            dateArguments.insert(dateArguments.end(), arguments.begin(), arguments.end());
        Command* command = nullptr;
        if (storage.isFolder()) {
            command = &folders.emplace_back();
        } else {
            auto options = commandOptions(storage).make();
            options.insert(options.end(), copies.begin(), copies.end());
            options.insert(options.end(), dateArguments.begin(), dateArguments.end());
            if (settings_.commandPerStorage)
                options.push_back(std::to_string(files.size()));
            const auto [found, isNew] = fileCommands.emplace(std::move(options), files.size());
            command = isNew ? &files.emplace_back() : &files[found->second];
        }
        command->copies = std::move(copies);
        command->dateArguments = std::move(dateArguments);
        command->storages.push_back(&storage);
        command->objects.push_back(std::move(object));
    }
    files.insert(files.end(), std::make_move_iterator(folders.begin()), std::make_move_iterator(folders.end()));
    return files;
}

void ETTagStorageWriter::leaveOutRefused(std::vector<Command>& commands, const ETFileReplacement& replacement,
                                         Outcome& outcome) {
    for (auto& command : commands)
        for (size_t index = command.storages.size(); index-- > 0;) {
            const auto& storage = *command.storages[index];
            auto refused = replacement.refusal(storage);
            // Checked once the file is ours: no save of ours changes it after this.
            if (!refused && isChangedSinceRead(storage, replacement)) {
                refused = "Error: Not written, another program changed the file after it was read; save it again to "
                          "write the edits over the file as it is now, or read it again - " +
                          replacement.fileURL(storage).string() + "\n";
                outcome.changedSinceRead.push_back(storage.source().url());
            }
            if (refused) {
                outcome.fail(storage, *refused);
                command.storages.erase(command.storages.begin() + static_cast<std::ptrdiff_t>(index));
                command.objects.erase(command.objects.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    std::erase_if(commands, [](const Command& command) { return command.storages.empty(); });
}

std::vector<ETTagStorageWriter::Job> ETTagStorageWriter::makeJobs(std::vector<Command> commands,
                                                                  const ETFileReplacement& replacement) const {
    const auto firstFolder = std::find_if(commands.begin(), commands.end(),
                                          [](const Command& command) { return command.storages.front()->isFolder(); });
    const auto fileCommands = static_cast<size_t>(firstFolder - commands.begin());
    size_t files = 0;
    for (size_t index = 0; index < fileCommands; ++index)
        files += commands[index].storages.size();
    const size_t count = settings_.spreadOverProcesses ? ETBatchShares::processCount(files) : 1;
    std::vector<Job> jobs;
    if (count == 1) {
        if (!commands.empty())
            jobs.emplace_back().commands = std::move(commands);
        return jobs;
    }
    // The files in command order, cut into consecutive shares; a path the tool already writes in an earlier share
    // goes there, so no file is written by two processes at once. Each share keeps one command per option block.
    const auto ranges = ETBatchShares::split(files, count);
    std::vector<std::map<size_t, Command>> parts(count);
    std::map<std::filesystem::path, size_t> shareOfPath;
    size_t position = 0;
    size_t share = 0;
    for (size_t index = 0; index < fileCommands; ++index) {
        auto& command = commands[index];
        for (size_t file = 0; file < command.storages.size(); ++file, ++position) {
            while (position >= ranges[share].second)
                ++share;
            const auto owner = shareOfPath.emplace(replacement.toolURL(*command.storages[file]), share).first->second;
            auto& part = parts[owner][index];
            part.copies = command.copies;
            part.dateArguments = command.dateArguments;
            part.storages.push_back(command.storages[file]);
            part.objects.push_back(std::move(command.objects[file]));
        }
    }
    for (auto& part : parts) {
        Job job;
        for (auto& [index, command] : part)
            job.commands.push_back(std::move(command));
        if (!job.commands.empty())
            jobs.push_back(std::move(job));
    }
    // "*" in a folder's command reaches files that a share may be writing: the folders wait for the shares.
    if (firstFolder != commands.end()) {
        auto& folders = jobs.emplace_back();
        folders.commands.assign(std::make_move_iterator(firstFolder), std::make_move_iterator(commands.end()));
        folders.afterTheOthers = true;
    }
    return jobs;
}

std::filesystem::path ETTagStorageWriter::createJSONFile(Command& command, const ETFileReplacement& replacement,
                                                         platform::ScratchFiles& scratch) const {
    std::string paths;
    for (size_t i = 0; i < command.storages.size(); ++i) {
        const auto& storage = *command.storages[i];
        paths += (paths.empty() ? "" : ", ") + storage.source().url().string();
        if (!storage.isFolder())
            command.objects[i]["SourceFile"] = replacement.toolURL(storage).string();
    }
    KitDebugger::shared().log([&] { return "Writing storages at [" + paths + "]"; });
    KitDebugger::shared().log([&] { return "JSON values " + command.objects.dump(); });
    std::string bytes;
    try {
        bytes = command.objects.dump(2);
    } catch (const nlohmann::json::exception&) {
        throw WriteError::jsonEncodingFailed();
    }
    try {
        const auto jsonFile = scratch.make("storages-", ".json");
        platform::writeFileAtomically(jsonFile, bytes, 0600);
        return jsonFile;
    } catch (const std::exception&) {
        throw WriteError::jsonFileCreationFailed();
    }
}

void ETTagStorageWriter::addCommand(ETInput& input, size_t index, const Command& command,
                                    const std::filesystem::path& jsonFile, const ETFileReplacement& replacement) const {
    input.addArguments([&](ETInput::ArgumentsMaker& maker) {
        maker = commandOptions(*command.storages.front());
        // Its warnings say what the tool left out of a file to write it.
        maker.showsWarnings = true;
        // The tool lists the files it could not write and those it left unchanged, and says when it is done.
        maker.additional = {"-G", "-s", "-n", "-f"};
        if (const auto toolkit = KitSettings::shared().xmpToolkit(); !toolkit.empty())
            maker.additional.push_back("-XMP:XMPToolkit=" + toolkit);
        // Copied before the values, which then replace what they name.
        maker.additional.insert(maker.additional.end(), command.copies.begin(), command.copies.end());
        maker.additional.insert(maker.additional.end(), command.dateArguments.begin(), command.dateArguments.end());
        maker.additional.insert(maker.additional.end(),
                                {"-json=" + jsonFile.string(), "-efile!", command.errorList.string(), "-efile2!",
                                 command.unchangedList.string(), "-echo3", completionMarker(index)});
        for (const auto* storage : command.storages)
            maker.sourceURLs.push_back(replacement.toolURL(*storage));
        maker.forceExecute = true;
    });
}

void ETTagStorageWriter::confirm(const ETOutput& output, const std::vector<Command>& commands,
                                 const ETFileReplacement& replacement, Outcome& outcome) const {
    std::vector<ETFileReports::Source> sources;
    for (const auto& command : commands)
        for (const auto* storage : command.storages)
            sources.push_back({replacement.toolURL(*storage), storage->source().url(), storage->isFolder()});
    const auto [others, warningLines] = splitWarnings(output);
    const ETFileReports reports(others, sources, true);
    const ETFileReports warnings(warningLines, sources, false);
    outcome.jobErrors += replacement.withoutCopiesInTheWay(reports.jobErrors().value_or(""));
    for (const auto& [url, lines] : warnings.fileErrors())
        outcome.warnings[url] += lines;
    const auto completed = completedCommands(output.binaryData);
    for (size_t index = 0; index < commands.size(); ++index) {
        const auto& command = commands[index];
        const bool ended = completed.contains(index);
        outcome.stopped = outcome.stopped || !ended;
        const auto errorList = ETFileList::contentsOf(command.errorList);
        const auto unchangedList = ETFileList::contentsOf(command.unchangedList);
        for (const auto* storage : command.storages) {
            const auto path = replacement.toolURL(*storage).string();
            const auto file = replacement.fileURL(*storage);
            const auto reported = reports.fileErrors().find(storage->source().url());
            std::string message =
                reported == reports.fileErrors().end() ? "" : replacement.withFileNames(reported->second);
            if (storage->isFolder()) {
                if (!ended)
                    message += "Error: ExifTool stopped before it had written every file - " + path + "\n";
                else if (message.empty() && errorList.listsBelow(path))
                    message = "Error: ExifTool could not write every file - " + path + "\n";
                message += replacement.leftAlone(path);
            } else if (message.empty() && (!replacement.wasReplaced(file) || errorList.lists(path)) &&
                       !(unchangedList.lists(path) && !errorList.lists(path))) {
                // A file is saved only when the tool's new copy is in its place, or the tool found nothing to change
                // in it (the read-back still checks its values), and the tool reported no error.
                if (errorList.lists(path))
                    message = "Error: ExifTool could not write the file - " + file.string() + "\n";
                else if (!ended)
                    message = "Error: ExifTool stopped before it had written the file - " + file.string() + "\n";
                else
                    message = "Error: ExifTool did not write the file - " + file.string() + "\n";
            }
            // The tool names no reason when it cannot put its copy in the file's place.
            if (!storage->isFolder() && errorList.lists(path) && !replacement.wasReplaced(file))
                if (const auto refusal = platform::fileReplacementRefusal(file))
                    message = withReplacementRefusal(message, *refusal);
            // Another program's copy stood in the way of the tool's.
            if (const auto refused = replacement.refusal(*storage); refused && !storage->isFolder())
                message = *refused;
            const auto warned = outcome.warnings.find(storage->source().url());
            if (message.empty() && !storage->isFolder() && warned != outcome.warnings.end())
                message = droppedParts(warned->second);
            if (message.empty())
                outcome.saved.push_back(storage->source().url());
            else
                outcome.fail(*storage, message);
        }
    }
}

std::map<std::string, ETXMPCopies> ETTagStorageWriter::xmpCopies(const std::vector<Command>& commands,
                                                                 const ETFileReplacement& replacement) const {
    std::map<std::string, ETXMPCopies> copies;
    std::vector<std::filesystem::path> files;
    for (const auto& command : commands)
        for (size_t index = 0; index < command.storages.size(); ++index) {
            const auto& storage = *command.storages[index];
            if (storage.isFolder() || !storage.originalStreams().contains(TagStream::streamXMP()) ||
                !storage.source().password().value_or("").empty() || !writesXMP(command.objects[index]))
                continue;
            // What the storage's read found holds for the file as it is, unless another program wrote it since.
            const auto file = replacement.fileURL(storage);
            const auto& held = storage.heldXMPCopies();
            if (held && held->fileVersion && held->fileVersion == platform::FileVersion::of(file))
                copies.emplace(file.string(), ETXMPCopies(*held));
            else
                files.push_back(file);
        }
    if (!files.empty())
        copies.merge(ETXMPCopies::read(files, settings_.spreadOverProcesses));
    std::erase_if(copies, [](const auto& file) { return !file.second.hasCopies(); });
    return copies;
}

void ETTagStorageWriter::releaseToolsHoldingCopies(const std::vector<Job>& jobs, const ETFileReplacement& replacement) {
    // A tool holds the record of a copy it could neither rename nor remove until it ends, and the record lets the
    // restore take the copy away only then.
    const auto holdsCopy = [&](const Job& job) {
        for (const auto& command : job.commands)
            for (const auto* storage : command.storages)
                if (!storage->isFolder() && ETToolCopy::isPending(replacement.toolURL(*storage)))
                    return true;
        return false;
    };
    if (std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.tool->keepsTool() && holdsCopy(job); }))
        for (const auto& job : jobs)
            job.tool->releaseTool();
}

void ETTagStorageWriter::verify(const std::vector<Job>& jobs, const ETFileReplacement& replacement,
                                const std::map<std::string, ETXMPCopies>& copies, Outcome& outcome) const {
    // Each written file, and whether its command wrote its IPTC block again in UTF-8; each job's written files are
    // read back by its own tool, which it kept.
    std::vector<std::pair<const TagStorage*, bool>> written;
    std::vector<TagStorageSource> sources;
    std::vector<ETTagStorageReader::Share> shares;
    for (const auto& job : jobs) {
        const size_t before = written.size();
        for (const auto& command : job.commands)
            for (const auto* storage : command.storages)
                if (!storage->isFolder() && std::find(outcome.saved.begin(), outcome.saved.end(),
                                                      storage->source().url()) != outcome.saved.end()) {
                    written.emplace_back(storage, !command.copies.empty());
                    sources.push_back(storage->source().with(replacement.fileURL(*storage)));
                }
        if (written.size() > before)
            shares.push_back({written.size() - before, job.tool.get()});
        else
            job.tool->releaseTool();
    }
    if (written.empty())
        return;
    // Read as an editor reads its file: what the file holds now is what the editor holds after the save.
    ETTagStorageReader::Settings settings(sources);
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    settings.ignoreMinorErrors = true;
    settings.shares = std::move(shares);
    ETTagStorageReader reader(std::move(settings));
    TagStorageReader::Storages read;
    try {
        read = reader.readStorages();
    } catch (const std::exception& error) {
        outcome.jobErrors += std::string("Error: The written files could not be read again: ") + error.what() + "\n";
    }
    const auto readErrors = reader.fileErrors();
    // The tool keeps one value of an XMP tag held more than once when it writes the XMP again.
    std::vector<std::filesystem::path> listed;
    for (const auto& [storage, recoded] : written)
        if (copies.contains(replacement.fileURL(*storage).string()))
            listed.push_back(replacement.fileURL(*storage));
    const auto relisted = listed.empty() ? std::map<std::string, ETXMPCopies>()
                                         : ETXMPCopies::read(listed, settings_.spreadOverProcesses);
    const auto& charset = TagItems::itemIPTCCodedCharacterSet().name;
    for (const auto& [storage, recoded] : written) {
        const auto path = replacement.fileURL(*storage);
        const auto found = read.find(path);
        std::string missing;
        std::string misread;
        std::string otherNumbers;
        for (const auto& [name, text] : storage->writtenValues()) {
            if (text.empty() || !goesToTool(name))
                continue;
            const auto held = found == read.end() ? std::nullopt : heldValue(found->second, *storage, name, text);
            const auto* catalogued = item(name);
            const auto noteMisread = [&] {
                misread += (misread.empty() ? "" : ", ") + name.rawValue() + " as " + quotedExcerpt(*held) + " for " +
                           quotedExcerpt(text);
            };
            if (!held) {
                missing += (missing.empty() ? "" : ", ") + name.rawValue();
                outcome.unheld[storage->source().url()].push_back(name);
            } else if (isIPTCText(name) && !readsAsWritten(*catalogued, text, *held)) {
                noteMisread();
            } else if (const auto dates = dateForms(*catalogued)) {
                // Dates are compared as moments: the tool writes some in its own form, a date stamp without its time,
                // an IPTC time without its fraction or with a zone it adds.
                if (*held != text && !dates->namesSameMoment(text, *held)) {
                    noteMisread();
                    outcome.unheld[storage->source().url()].push_back(name);
                }
            } else if (isNumber(catalogued->type) && !catalogued->isList) {
                // Numbers are compared with the text the storage holds, not with what a converter gave the tool.
                const auto same = ETNumberRun::same(text, *held);
                if (same == false) {
                    otherNumbers += (otherNumbers.empty() ? "" : ", ") + name.rawValue() + " " + text + " as " + *held;
                    outcome.unheld[storage->source().url()].push_back(name);
                } else if (!same && *held != text) {
                    // A text that is no number ("abc") the tool did not write: the tag kept its own.
                    noteMisread();
                    outcome.unheld[storage->source().url()].push_back(name);
                }
            } else if (!isIPTCText(name) && isUnwrittenText(*storage, name, *catalogued, text, *held)) {
                noteMisread();
                outcome.unheld[storage->source().url()].push_back(name);
            }
        }
        // The IPTC texts it was not given read as before, also where the block was written in another set.
        std::string changed;
        for (const auto& [name, text] : storage->originalValues()) {
            if (found == read.end() || name.stream != TagStream::streamIPTC() || name == charset ||
                storage->writtenValues().contains(name))
                continue;
            const auto now = found->second.originalValue(name);
            if (now != text && (now || !isRecordVersion(name)))
                changed += (changed.empty() ? "" : ", ") + name.rawValue() + " " + quotedExcerpt(text) + " would " +
                           (now ? "become " + quotedExcerpt(*now) : std::string("go"));
        }
        std::string changedCopies;
        if (const auto before = copies.find(path.string()); before != copies.end()) {
            const auto after = relisted.find(path.string());
            for (const auto& loss : before->second.lostIn(after == relisted.end() ? ETXMPCopies() : after->second,
                                                          writtenXMPNames(*storage)))
                changedCopies += (changedCopies.empty() ? "" : ", ") + loss.tag + " " + quotedExcerpts(loss.held) +
                                 " would " + (loss.left.empty() ? "go" : "become " + quotedExcerpts(loss.left));
        }
        if (missing.empty() && misread.empty() && otherNumbers.empty() && changed.empty() && changedCopies.empty()) {
            if (found != read.end())
                outcome.readBack.emplace(storage->source().url(), found->second);
            continue;
        }
        std::string message;
        if (const auto failed = readErrors.find(path); found == read.end() && failed != readErrors.end())
            message += "Error: The written file could not be read again - " + path.string() + "\n" + failed->second;
        else if (!missing.empty())
            message +=
                "Error: The file does not hold what ExifTool was given (" + missing + ") - " + path.string() + "\n";
        if (!misread.empty())
            message += "Error: Not written, the file would read " + misread + " - " + path.string() + "\n";
        if (!otherNumbers.empty())
            message += "Error: Not written, the file would hold other numbers than those given (" + otherNumbers +
                       ") - " + path.string() + "\n";
        if (!changed.empty())
            message += "Error: Not written, ExifTool would change IPTC values that were not edited (" + changed + ")" +
                       (recoded ? " when it writes the IPTC block again in UTF-8; choose \"Leave the character set "
                                  "alone\" as IPTC character set in the Edition preferences to keep the block's set"
                                : "") +
                       " - " + path.string() + "\n";
        if (!changedCopies.empty())
            message += "Error: Not written, ExifTool would keep one value of XMP tags that the file holds more than "
                       "once and that were not edited (" +
                       changedCopies +
                       "); edit or clear them to save the file with one value each (the value shown, typed again or "
                       "forced, becomes that one value) - " +
                       path.string() + "\n";
        if (const auto warned = outcome.warnings.find(storage->source().url()); warned != outcome.warnings.end())
            message += warned->second;
        std::erase(outcome.saved, storage->source().url());
        outcome.fail(*storage, message);
    }
}

void ETTagStorageWriter::writeFileResources(const std::vector<TagStorage>& storages,
                                            const ETFileReplacement& replacement, ETOriginalFiles& originals,
                                            Outcome& outcome) const {
    // The file dates and tags of the files whose tool values are in place, or that had none to write; a file whose
    // dates or tags the file system refuses gets back what the tool replaced, as a failed save writes nothing.
    const auto savedByTool = std::exchange(outcome.saved, {});
    for (const auto& storage : storages) {
        const bool done =
            std::find(savedByTool.begin(), savedByTool.end(), storage.source().url()) != savedByTool.end() ||
            std::find(outcome.withoutCommand.begin(), outcome.withoutCommand.end(), &storage) !=
                outcome.withoutCommand.end();
        if (!done)
            continue;
        const auto resources = storage.prepareFinderResourcesValues();
        std::string message;
        if (!resources.isEmpty()) {
            for (const auto& url : storage.listWriterFileURLs()) {
                try {
                    resources.write(storage.isFolder() ? url : replacement.fileURL(url));
                } catch (const FinderResources::Error& error) {
                    message += std::string("Error: ") + error.what() + "\n";
                }
            }
        }
        if (message.empty()) {
            outcome.saved.push_back(storage.source().url());
            continue;
        }
        if (const auto path = replacement.fileURL(storage); !storage.isFolder() && replacement.wasReplaced(path))
            originals.putBack(path);
        outcome.fail(storage, message);
    }
}
