#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETBatchShares.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETChoiceBytes.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReports.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedText.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETReadFailure.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETShareRun.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolPath.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETXMPCopies.hpp"
#include "Corvane/Kit/Sources/TagStorages/ValueGroup.hpp"
#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

std::string trimmed(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool containsAny(const std::string& text, const std::vector<std::string>& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const std::string& part) { return text.find(part) != std::string::npos; });
}

std::optional<std::string> commandPassword(const TagStorageSource& source) {
    return source.hasPassword() ? source.password() : std::nullopt;
}

/// The distinct passwords of the files, in order of first use.
std::vector<std::optional<std::string>> passwordsOf(const std::vector<TagStorageSource>& files) {
    std::vector<std::optional<std::string>> passwords;
    for (const auto& source : files)
        if (std::find(passwords.begin(), passwords.end(), commandPassword(source)) == passwords.end())
            passwords.push_back(commandPassword(source));
    return passwords;
}

/// The request: every tag, the maker-note blocks, and by name each unsafe list tag, whose list the tool leaves out of
/// a binary JSON output unless it is asked for by name.
const std::vector<std::string>& requestedTags() {
    static const auto arguments = [] {
        std::vector<std::string> list{"-all", "-ExifIFD:MakerNotes"};
        for (const auto& item : TagItem::allCases())
            if (item.isList && item.isUnsafe && !item.isBinary)
                list.push_back("-" + item.name.rawValue());
        return list;
    }();
    return arguments;
}

/// The error the tool reported about the file itself, inside its object: "File is empty", "File format error".
std::optional<std::string> ownError(const ETJSONValue& object) {
    for (const auto& [groupKey, group] : object.members) {
        if (groupKey.compare(0, 8, "ExifTool") != 0 || (groupKey.size() > 8 && groupKey[8] != ':'))
            continue;
        const auto* error = group.member("Error");
        if (error && error->kind == ETJSONValue::Kind::string)
            return error->text;
    }
    return std::nullopt;
}

/// The groups of a member of the tool's object, "EXIF:IFD0:Main" with "-g0:1:3": the tool leaves out a family 1
/// name equal to the family 0 one ("File:Main"); an object grouped without the document is the main image's.
struct GroupKey {
    std::string family0;
    std::string family1;
    std::optional<std::string> document;

    explicit GroupKey(const std::string& key) {
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            const size_t colon = key.find(':', start);
            parts.push_back(trimmed(key.substr(start, colon == std::string::npos ? std::string::npos : colon - start)));
            if (colon == std::string::npos)
                break;
            start = colon + 1;
        }
        if (parts.size() > 1 && ValueGroup::isDocumentName(parts.back())) {
            document = parts.back();
            parts.pop_back();
        } else if (parts.size() > 1 && parts.back() == "Main") {
            parts.pop_back();
        }
        family0 = parts.front();
        family1 = parts.size() > 1 ? parts[1] : parts.front();
    }

    /// The directory of another image than the main one that the group is: the EXIF thumbnail's ("IFD1") and
    /// those after it, or any group of an embedded image ("Doc1:ExifIFD").
    std::optional<std::string> otherImageDirectory() const {
        if (document)
            return *document + ":" + family1;
        if (ValueGroup::isOtherImageGroup(family1))
            return family1;
        return std::nullopt;
    }
};

/// A group of the tool's object as "-g0:1:3" prints it, gathered from the objects "-g0:1:3:4" prints of it: each
/// further copy of a tag the file holds more than once in the group sits in an object of its own, named after the
/// copy ("XMP:XMP-dc:Main:Copy1").
struct ShownGroup {
    struct Tag {
        std::string name;
        /// Every copy's value, in the tool's order.
        std::vector<const ETJSONValue*> values;
        /// The value "-g0:1:3" prints: the main copy where the group holds it, else the group's first copy.
        const ETJSONValue* shown = nullptr;
        unsigned shownCopy = 0;
    };

    /// The key "-g0:1:3" prints ("XMP:XMP-dc:Main").
    std::string key;
    std::vector<Tag> tags;
};

/// The groups of the tool's object in the order "-g0:1:3" prints them: each where its first part is.
std::vector<ShownGroup> shownGroups(const ETJSONValue& object) {
    std::vector<ShownGroup> groups;
    std::unordered_map<std::string, size_t> groupIndexes;
    std::vector<std::unordered_map<std::string, size_t>> tagIndexes;
    for (const auto& [key, members] : object.members) {
        if (key == "SourceFile")
            continue;
        // The copy's number; none for the main copy.
        unsigned copy = 0;
        auto groupKey = key;
        const auto colon = key.rfind(':');
        if (const auto last = std::string_view(key).substr(colon + 1);
            colon != std::string::npos && ETXMPCopies::isCopyGroup(last)) {
            std::from_chars(last.data() + std::string_view("Copy").size(), last.data() + last.size(), copy);
            groupKey.resize(colon);
        }
        const auto [group, isNew] = groupIndexes.emplace(groupKey, groups.size());
        if (isNew) {
            groups.push_back({groupKey, {}});
            tagIndexes.emplace_back();
        }
        if (members.kind != ETJSONValue::Kind::object)
            continue;
        auto& tags = groups[group->second].tags;
        for (const auto& [name, value] : members.members) {
            const auto [found, isFirst] = tagIndexes[group->second].emplace(name, tags.size());
            if (isFirst)
                tags.push_back({name, {}, &value, copy});
            auto& tag = tags[found->second];
            tag.values.push_back(&value);
            if (copy < tag.shownCopy) {
                tag.shown = &value;
                tag.shownCopy = copy;
            }
        }
    }
    return groups;
}

/// A share's failure as the error lines of one of its files, each naming the file.
std::string fileErrorLines(const std::exception_ptr& failure, const std::filesystem::path& file) {
    std::string message;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "Error: ExifTool could not read the file";
    }
    std::string lines;
    for (size_t start = 0; start < message.size();) {
        const size_t end = std::min(message.find('\n', start), message.size());
        if (const auto line = std::string_view(message).substr(start, end - start); nonBlank(line))
            lines += std::string(line) + " - " + file.string() + "\n";
        start = end + 1;
    }
    return lines;
}

/// Whether the tag is a maker-note block, which the tool gives whole, as binary data, only where it is named (in an
/// ExifIFD, in a DNG's private data), also where it decodes no tag of it.
bool isMakerNoteBlock(const ShownGroup::Tag& tag) {
    return tag.name.starts_with("MakerNote") && tag.shown && tag.shown->kind == ETJSONValue::Kind::string &&
           (tag.shown->text.starts_with("base64:") || tag.shown->text.ends_with("use -b option to extract)"));
}

} // namespace

void ETTagStorageReader::Settings::setupDefaultBannedValues() {
    bannedValues = {"use -b option to extract"};
    bannedStreams = {"ExifTool", "Composite"};
    for (int track = 0; track <= 10; ++track)
        bannedStreams.push_back("Track" + std::to_string(track));
}

void ETTagStorageReader::Settings::setupDefaultForStorageReading() {
    enableRawValues = true;
    enableShortTags = true;
    disableComposite = true;
}

ETTagStorageReader::ETTagStorageReader(Settings settings)
    : settings_(std::move(settings)) {
    processes_.push_back(std::make_unique<ETProcess>());
}

double ETTagStorageReader::progress() const {
    return atomic_.read([&] { return nonAtomicProgress_; });
}

TagStorageReader::FileErrors ETTagStorageReader::fileErrors() const {
    return atomic_.read([&] { return nonAtomicFileErrors_; });
}

TagStorageReader::Storages ETTagStorageReader::readStorages() {
    atomic_.write([&] {
        nonAtomicProgress_ = 0.0;
        nonAtomicFileErrors_.clear();
    });
    if (settings_.onStartHandler)
        settings_.onStartHandler(*this);
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    Storages result;
    std::vector<TagStorageSource> files;
    // Taken before the read: a file changed while it is read counts as changed since.
    std::map<std::filesystem::path, std::optional<platform::FileVersion>> versions;
    for (const auto& source : settings_.sources) {
        if (source.isFolder()) {
            result.insert_or_assign(source.url(), TagStorage(source));
            continue;
        }
        files.push_back(source);
        versions.emplace(source.url(), platform::FileVersion::of(source.url()));
    }
    for (auto& [url, storage] : readFiles(files)) {
        if (const auto version = versions.find(url); version != versions.end()) {
            storage.setFileVersion(version->second);
            // What the read found of the XMP copies is true of the file as it was read.
            if (auto copies = storage.heldXMPCopies()) {
                copies->fileVersion = version->second;
                storage.setHeldXMPCopies(std::move(copies));
            }
        }
        result.insert_or_assign(url, std::move(storage));
    }
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    if (settings_.onEndHandler)
        settings_.onEndHandler(*this);
    return result;
}

TagStorageReader::Storages ETTagStorageReader::readFiles(const std::vector<TagStorageSource>& files) {
    if (files.empty())
        return {};
    std::vector<std::vector<TagStorageSource>> parts;
    std::vector<ETProcess*> readers;
    if (!settings_.shares.empty()) {
        auto begin = files.begin();
        for (const auto& share : settings_.shares) {
            if (share.files == 0)
                continue;
            const auto end = begin + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                         share.files, static_cast<std::size_t>(files.end() - begin)));
            parts.emplace_back(begin, end);
            readers.push_back(share.process);
            begin = end;
        }
        if (begin != files.end())
            throw std::invalid_argument("The shares of a read leave files out");
    } else {
        // The files of one password side by side, passwords in order of first use: each share then holds whole runs
        // of one option block, and with one share the job is the one command per password it always was.
        const auto passwords = passwordsOf(files);
        std::vector<TagStorageSource> ordered;
        for (const auto& password : passwords)
            std::copy_if(files.begin(), files.end(), std::back_inserter(ordered),
                         [&](const TagStorageSource& source) { return commandPassword(source) == password; });
        const size_t count = settings_.spreadOverProcesses ? ETBatchShares::processCount(ordered.size()) : 1;
        while (processes_.size() < count)
            processes_.push_back(std::make_unique<ETProcess>());
        for (const auto& [begin, end] : ETBatchShares::split(ordered.size(), count)) {
            parts.emplace_back(ordered.begin() + static_cast<std::ptrdiff_t>(begin),
                               ordered.begin() + static_cast<std::ptrdiff_t>(end));
            readers.push_back(processes_[parts.size() - 1].get());
        }
    }
    std::vector<size_t> sizes;
    for (const auto& part : parts)
        sizes.push_back(part.size());
    ETShareRun shares(sizes, [this](double progress) {
        atomic_.write([&] { nonAtomicProgress_ = progress; });
        if (settings_.onProgressHandler)
            settings_.onProgressHandler(*this);
    });
    std::vector<ShareRead> reads(parts.size());
    const auto failures = shares.run(0, parts.size(), [&](size_t share) {
        reads[share] =
            readShare(parts[share], *readers[share], [&shares, share](double done) { shares.report(share, done); });
    });
    // A share that failed as a whole fails the read, as the one job would; one of the caller's fails its files.
    FileErrors fileErrors;
    for (size_t share = 0; share < failures.size(); ++share) {
        if (!failures[share])
            continue;
        if (settings_.shares.empty())
            std::rethrow_exception(failures[share]);
        for (const auto& source : parts[share])
            fileErrors[source.url()] += fileErrorLines(failures[share], source.url());
    }
    Storages result;
    for (auto& read : reads) {
        for (auto& [url, storage] : read.storages)
            result.insert_or_assign(url, std::move(storage));
        for (const auto& [url, message] : read.fileErrors)
            fileErrors[url] += message;
    }
    atomic_.write([&] { nonAtomicFileErrors_ = std::move(fileErrors); });
    return result;
}

ETTagStorageReader::ShareRead ETTagStorageReader::readShare(const std::vector<TagStorageSource>& files,
                                                            ETProcess& process,
                                                            const std::function<void(double)>& report) const {
    // One command per distinct password (the tool takes one per command), in order of first use: its options once,
    // then its files.
    const auto passwords = passwordsOf(files);
    ETInput input;
    for (size_t group = 0; group < passwords.size(); ++group) {
        input.addArguments([&](ETInput::ArgumentsMaker& maker) {
            maker.language = settings_.language;
            maker.enableShortTags = settings_.enableShortTags;
            maker.enableRawValues = settings_.enableRawValues;
            maker.disableComposite = settings_.disableComposite;
            maker.forceRawLocation = settings_.forceRawLocation;
            maker.ignoreMinorErrors = settings_.ignoreMinorErrors;
            // Without a separator the tool prints a list as an array of its elements.
            maker.enableSeparator = false;
            maker.additional = {"-g0:1:3:4", "-j"};
            maker.additional.insert(maker.additional.end(), requestedTags().begin(), requestedTags().end());
            maker.password = passwords[group];
            for (const auto& source : files)
                if (commandPassword(source) == passwords[group])
                    maker.sourceURLs.push_back(source.url());
            maker.forceExecute = group + 1 < passwords.size();
        });
    }
    input.onProgressHandler = [&report](ETProcess& running) { report(running.output().progress); };
    input.onEndHandler = [](ETProcess& ended) { debugProcessOutputIfEnabled(ended); };
    // The process keeps the logs of its earlier jobs (the write's, where the read is of the files a kept tool wrote).
    const auto earlierLogs = static_cast<std::ptrdiff_t>(process.output().processLogs.size());
    process.run(input);
    auto output = process.output();
    output.processLogs.erase(output.processLogs.begin(), output.processLogs.begin() + earlierLogs);
    report(output.progress);

    std::vector<ETFileReports::Source> reported;
    for (const auto& source : files)
        reported.push_back({source.url(), source.url(), false});
    const ETFileReports reports(output, reported, false);
    auto fileErrors = reports.fileErrors();
    // No output at all is no JSON, unless the files failed; the job's own failure says more than a parse error.
    ParsedOutput parsed;
    std::exception_ptr parseFailure;
    if (output.binaryData.find_first_not_of(" \t\r\n") != std::string::npos || fileErrors.empty()) {
        try {
            parsed = parseStorages(output.binaryData);
        } catch (...) {
            parseFailure = std::current_exception();
        }
    }
    for (auto& [url, message] : parsed.fileErrors)
        fileErrors[url] += message;
    throwIfReadJobFailed(output, reports.jobErrors(), !fileErrors.empty());
    if (parseFailure)
        std::rethrow_exception(parseFailure);
    ShareRead read;
    read.fileErrors = std::move(fileErrors);
    for (auto& storage : parsed.storages) {
        const auto url = storage.source().url();
        read.storages.insert_or_assign(url, std::move(storage));
    }
    return read;
}

ETTagStorageReader::ParsedOutput ETTagStorageReader::parseStorages(std::string_view json) const {
    std::unordered_map<std::string, const TagStorageSource*> sources;
    for (const auto& source : settings_.sources) {
        sources.emplace(source.url().string(), &source);
        sources.emplace(toolPath(source.url()), &source);
    }
    ParsedOutput parsed;
    for (const auto& array : ETJSONValue::parseSequence(json)) {
        if (array.kind != ETJSONValue::Kind::array)
            throw ReadError::dataDecodingFailed();
        for (const auto& object : array.elements) {
            if (object.kind != ETJSONValue::Kind::object)
                throw ReadError::dataDecodingFailed();
            const auto* sourceFile = object.member("SourceFile");
            if (!sourceFile || sourceFile->kind != ETJSONValue::Kind::string)
                continue;
            const auto found = sources.find(sourceFile->text);
            if (found == sources.end())
                continue;
            if (const auto error = ownError(object)) {
                parsed.fileErrors[found->second->url()] += "Error: " + *error + " - " + sourceFile->text + "\n";
                continue;
            }
            parsed.storages.push_back(parseStorage(object, *found->second));
        }
    }
    return parsed;
}

TagStorage ETTagStorageReader::parseStorage(const ETJSONValue& object, const TagStorageSource& source) const {
    TagStorage storage(source);
    // Every XMP value by family 1 group and name, each copy's and each image's.
    std::map<std::string, std::vector<const ETJSONValue*>> xmpValues;
    for (const auto& shownGroup : shownGroups(object)) {
        const GroupKey groups(shownGroup.key);
        const auto& family0 = groups.family0;
        const auto& family1 = groups.family1;
        if ((!family0.empty() && containsAny(family0, settings_.bannedStreams)) ||
            (!family1.empty() && containsAny(family1, settings_.bannedStreams)))
            continue;
        // The tool puts every maker-note directory it decodes under "MakerNotes"; a directory of another family
        // named as a maker's ("EXIF:IFD0") is none.
        storage.addOriginalStream(TagStream(family0));
        if (family0 == TagStream::streamXMP().rawValue)
            for (const auto& tag : shownGroup.tags)
                for (const auto* value : tag.values)
                    xmpValues[family1 + ":" + tag.name].push_back(value);
        const TagStream stream(family0 == TagStream::streamMakerNotes().rawValue ? family1 : family0);
        const auto otherImage = groups.otherImageDirectory();
        // The tool writes an EXIF tag named by its family into one directory and takes its copies out of the
        // others, and an XMP tag into its preferred namespace: the groups of every copy are kept, with their
        // values, to be written by name.
        const bool keepsGroup = !groups.document && family0 == stream.rawValue && family1 != family0 &&
                                ValueGroup::isGroupName(family1) && ValueGroup::isWrittenByGroup(stream, family1);
        // What each directory holds, whatever the value: the tool adds some tags to a directory it rewrites.
        const bool recordsHoldings = stream == TagStream::streamEXIF() || groups.document;
        for (const auto& tag : shownGroup.tags) {
            // A block is read for what it tells alone: the file holds maker notes, which its camera reads.
            if (isMakerNoteBlock(tag)) {
                if (family0 == TagStream::streamEXIF().rawValue)
                    storage.addOriginalStream(TagStream::streamMakerNotes());
                continue;
            }
            const TagName name(stream, TagKey(tag.name));
            const TagItem* catalogued = item(name);
            if (!catalogued)
                continue;
            auto text = converter(*catalogued)->originalValueFromNativeValue(printedValue(*tag.shown, *catalogued));
            if (auto choice = text ? ETChoiceBytes::choiceOfRead(*catalogued, *text) : std::nullopt)
                text = std::move(choice);
            if (!text || (!text->empty() && containsAny(*text, settings_.bannedValues)))
                continue;
            if (recordsHoldings)
                storage.addGroupHolding(otherImage && groups.document ? *otherImage : family1, name);
            const auto read = *text;
            if (otherImage)
                storage.fillOtherImageValue(name, std::move(*text), *otherImage);
            else
                storage.fillOriginalValue(name, std::move(*text));
            if (keepsGroup && storage.originalValue(name) == read)
                storage.addOriginalGroup(name, family1);
            else if (keepsGroup && !otherImage && !storage.imageDirectory(name))
                storage.addOtherGroupValue(name, family1, read);
        }
    }
    HeldXMPCopies copies;
    for (const auto& [tag, values] : xmpValues)
        if (values.size() > 1)
            for (const auto* value : values)
                copies.values[tag].push_back(value->description());
    storage.setHeldXMPCopies(std::move(copies));
    FinderResources resources;
    try {
        resources.read(storage.source().url());
    } catch (const FinderResources::Error&) {
        resources = FinderResources();
    }
    storage.storeFinderResourcesValues(resources);
    storage.completeFileResources(storage.source().url());
    return storage;
}
