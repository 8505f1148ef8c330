/*
 * Keeps two maps of texts for one file or folder: the original values, as loaded, and the written
 * values, which are pending edits. Reads take the written value first and fall back to the
 * original. Loading also fills side maps that tell which group or image directory a value came
 * from and which copies differ; valueGroup, groupValues and placedValues combine them to place a
 * value. Edits enter through setValue and its checks, or through the unsafe setters without them,
 * and flushChanges moves saved texts from the written map to the originals.
 */
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <algorithm>

#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"
#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagStorages/PositionTags.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Platform/TemporaryFiles.hpp"
#include "Platform/XdgPaths.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <cstdio>
#include <random>

namespace {

/// A name in the private temporary folder that nothing uses yet. A Photos item's copy keeps the item's file name
/// inside a folder of its own, so that the item made from it is named as the item was.
std::filesystem::path freshTemporaryURL(const TagStorageSource& source) {
    // One generator for each thread, seeded once, so threads draw names without sharing state.
    static thread_local std::mt19937_64 generator(std::random_device{}());
    const auto& folder = platform::privateTemporaryFolder();
    const auto extension = MediaType::pathExtension(source.url());
    for (;;) {
        char name[40];
        std::snprintf(name, sizeof name, "storage-%016llx", static_cast<unsigned long long>(generator()));
        // For IMG_1.jpg, a Photos item gets the path storage-<16 hex digits>/IMG_1.jpg, any other
        // source storage-<16 hex digits>.jpg.
        auto url = source.asset()
                       ? folder / name / source.url().filename()
                       : folder / (extension.empty() ? std::string(name) : std::string(name) + "." + extension);
        std::error_code error;
        // symlink_status looks at a link itself, so a link whose target is gone still counts as a
        // used name. Nothing is created here: the name is only free at the time of the check.
        if (!std::filesystem::exists(std::filesystem::symlink_status(folder / name, error)) &&
            !std::filesystem::exists(std::filesystem::symlink_status(url, error)))
            return url;
    }
}

std::vector<TagName> keys(const TagStorage::Values& values) {
    std::vector<TagName> names;
    names.reserve(values.size());
    for (const auto& [name, value] : values)
        names.push_back(name);
    return names;
}

std::optional<std::string> valueIn(const TagStorage::Values& values, const TagName& name) {
    const auto found = values.find(name);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

// Goes by the extension alone, without opening the file. The result can be empty, and access then
// allows everything but an edit of the creation date.
std::optional<MediaType> mediaTypeOf(const TagStorageSource& source) {
    if (source.isFolder())
        return MediaType::typeFolder();
    return MediaType::type(MediaType::pathExtension(source.url()));
}

} // namespace

// The media type and the temporary name are worked out from source_, so the class must declare
// source_ before them.
TagStorage::TagStorage(TagStorageSource source)
    : source_(std::move(source))
    , mediaType_(mediaTypeOf(source_))
    , temporaryURL_(freshTemporaryURL(source_)) {}

// The values and groups stay as they are: replacing them is left to the caller. The URLs are
// compared before the move, while source_ still names the old file.
void TagStorage::setSource(TagStorageSource source) {
    // The version was that of the other file.
    if (source.url() != source_.url())
        fileVersion_.reset();
    source_ = std::move(source);
    mediaType_ = mediaTypeOf(source_);
}

// The first text given for a tag stays, unless it came from another image of the file, which this
// one replaces. After fillOtherImageValue gave "A", a call with "B" stores "B" and returns true; a
// further call with "C" changes nothing and returns false.
bool TagStorage::fillOriginalValue(const TagName& name, std::string text) {
    if (imageDirectories_.erase(name)) {
        originalGroups_.erase(name);
        otherGroupValues_.erase(name);
        originalValues_.insert_or_assign(name, std::move(text));
        return true;
    }
    return originalValues_.emplace(name, std::move(text)).second;
}

// Only fills a gap, and notes the directory so that fillOriginalValue can recognise the text and
// replace it later.
bool TagStorage::fillOtherImageValue(const TagName& name, std::string text, std::string directory) {
    if (!originalValues_.emplace(name, std::move(text)).second)
        return false;
    imageDirectories_.emplace(name, std::move(directory));
    return true;
}

// The directory tells where the original was found, so it no longer applies once the tag has a
// written value.
std::optional<std::string> TagStorage::imageDirectory(const TagName& name) const {
    if (writtenValues_.contains(name))
        return std::nullopt;
    return valueIn(imageDirectories_, name);
}

// Keeps the groups in the order they were first added, each once; valueGroup relies on this when
// it takes the front one.
void TagStorage::addOriginalGroup(const TagName& name, std::string group) {
    auto& groups = originalGroups_[name];
    if (std::find(groups.begin(), groups.end(), group) == groups.end())
        groups.push_back(std::move(group));
}

const std::vector<std::string>& TagStorage::originalGroups(const TagName& name) const {
    // Gives tags without groups something to refer to that outlives the call.
    static const std::vector<std::string> none;
    const auto found = originalGroups_.find(name);
    return found == originalGroups_.end() ? none : found->second;
}

void TagStorage::addOtherGroupValue(const TagName& name, const std::string& group, std::string value) {
    otherGroupValues_[name].set(group, std::move(value));
}

// Puts the original value under each of its own groups, then adds the differing copies for groups
// still open. With the value "x" in group A, and copies "y" in A and "z" in B, the result is "x"
// in A and "z" in B. A value found in another image gives no groups at all.
GroupValues TagStorage::originalGroupValues(const TagName& name) const {
    GroupValues groups;
    const auto value = originalValue(name);
    if (!value || valueIn(imageDirectories_, name))
        return groups;
    for (const auto& group : originalGroups(name))
        if (!ValueGroup::isOtherImageGroup(group))
            groups.set(group, *value);
    if (const auto others = otherGroupValues_.find(name); others != otherGroupValues_.end())
        for (const auto& entry : others->second.entries())
            if (!groups.value(entry.group))
                groups.set(entry.group, entry.value);
    return groups;
}

void TagStorage::addGroupHolding(const std::string& group, const TagName& name) {
    groupHoldings_[group].insert(name);
}

bool TagStorage::groupHolds(const std::string& group, const TagName& name) const {
    const auto found = groupHoldings_.find(group);
    return found != groupHoldings_.end() && found->second.contains(name);
}

std::vector<std::string> TagStorage::heldGroups() const {
    std::vector<std::string> groups;
    // cleanStorage erases names but leaves their group in the map, so a group can be present with
    // nothing in it.
    for (const auto& [group, names] : groupHoldings_)
        if (!names.empty())
            groups.push_back(group);
    return groups;
}

// The groups describe a written value, so that value must be set first; without one the call does
// nothing. Empty groups leave an earlier entry in place.
void TagStorage::setSourceGroups(const TagName& name, GroupValues groups) {
    if (writtenValues_.contains(name) && !groups.empty())
        sourceGroups_.insert_or_assign(name, std::move(groups));
}

GroupValues TagStorage::sourceGroups(const TagName& name) const {
    const auto found = sourceGroups_.find(name);
    if (!writtenValues_.contains(name) || found == sourceGroups_.end())
        return {};
    return found->second;
}

// Tries the directory of another image, then the first group the file has for the tag. Only a
// written value with neither looks at the groups it was copied from: with "x" in A and "y" in B
// there, a written "y" gives B, and a written "z", held by none, gives A. The group can remain
// unset.
ValueGroup TagStorage::valueGroup(const TagName& name) const {
    auto group = imageDirectory(name);
    if (!group && !originalGroups(name).empty())
        group = originalGroups(name).front();
    if (const auto written = writtenValue(name); !group && written) {
        const auto source = sourceGroups(name);
        const auto holding = source.groupsHolding(*written);
        if (!holding.empty())
            group = holding.front();
        else if (!source.empty())
            group = source.entries().front().group;
    }
    return {name.stream, group};
}

GroupValues TagStorage::groupValues(const TagName& name) const {
    const auto written = writtenValue(name);
    if (!written)
        return originalGroupValues(name);
    GroupValues groups;
    // An empty written text stands for removal of the tag, so no group holds a value any more.
    if (written->empty())
        return groups;
    const auto source = sourceGroups(name);
    const auto& own = originalGroups(name);
    // A save writes the edit into the file's own groups of the tag, else into those it was copied from.
    for (const auto& group : own.empty() ? source.groupsHolding(*written) : own)
        groups.set(group, *written);
    for (const auto& entry : source.entries())
        if (entry.value != *written)
            groups.set(entry.group, entry.value);
    // The file's other copies fill only the groups still open. If the file has "old" in A and a
    // copy "other" in B, an edit to "new" gives "new" in A and "other" in B.
    for (const auto& entry : originalGroupValues(name).entries())
        if (!groups.value(entry.group))
            groups.set(entry.group, entry.value);
    return groups;
}

std::vector<std::pair<ValueGroup, std::string>> TagStorage::placedValues(const TagName& name) const {
    std::vector<std::pair<ValueGroup, std::string>> placed;
    const auto value = currentValue(name);
    if (!value)
        return placed;
    const auto groups = groupValues(name);
    // A current value can be without groups: one found in another image, one loaded with no group
    // noted, or an edit to the empty text. It still gives one pair, placed by valueGroup.
    if (groups.empty())
        placed.emplace_back(valueGroup(name), *value);
    for (const auto& entry : groups.entries())
        placed.emplace_back(ValueGroup{name.stream, entry.group}, entry.value);
    return placed;
}

std::set<TagName> TagStorage::xmpTagsHeldMoreThanOnce() const {
    std::set<TagName> names;
    if (heldXMPCopies_)
        for (const auto& [tag, values] : heldXMPCopies_->values)
            names.insert(HeldXMPCopies::tagName(tag));
    return names;
}

// A tag with a written value is left out, because saving makes that text its one value.
std::vector<std::string> TagStorage::uneditedXMPTagsHeldMoreThanOnce() const {
    std::vector<std::string> tags;
    if (heldXMPCopies_)
        for (const auto& [tag, values] : heldXMPCopies_->values)
            if (!writtenValues_.contains(HeldXMPCopies::tagName(tag)))
                tags.push_back(tag);
    return tags;
}

std::vector<TagName> TagStorage::originalTagNames() const {
    return keys(originalValues_);
}

std::vector<TagName> TagStorage::writtenTagNames() const {
    return keys(writtenValues_);
}

std::vector<TagName> TagStorage::currentTagNames() const {
    Values all = originalValues_;
    // emplace adds only names that have no original. A tag whose edit is the empty text is still
    // listed, since it keeps its entry until the edit is saved.
    for (const auto& [name, value] : writtenValues_)
        all.emplace(name, value);
    return keys(all);
}

std::string TagStorage::describe(const std::string& path) const {
    std::string text = platform::abreviateTildeInPath(path);
    if (!isFolder())
        return text;
    text += recurseSubfolders_.value_or(false) ? "/**" : "/*";
    const auto extensions = filePathFilter_ ? filePathFilter_->extensions() : std::vector<std::string>();
    if (!extensions.empty()) {
        text += ".";
        for (size_t i = 0; i < extensions.size(); ++i)
            text += (i ? "|" : "") + extensions[i];
    }
    return text;
}

std::string TagStorage::pathDescription() const {
    return describe(source_.url().string());
}

std::string TagStorage::nameDescription() const {
    return describe(source_.url().filename().string());
}

TagAccess TagStorage::access(const TagName& name) const {
    // The tool sets a file's creation date only on Windows and macOS: here the date is read only, and left out of
    // every edit.
    if (name == TagItems::itemFileFileCreateDate().name)
        return TagAccess::r;
    // A folder stands for files of several types, and the tags of the file stream do not depend on
    // the media type, so neither asks it.
    if (isFolder() || name.stream == TagStream::streamFile())
        return TagAccess::rwc;
    const auto& type = mediaType_;
    if (!type)
        return TagAccess::rwc;
    const TagAccess streamAccess = type->access(name.stream);
    if (streamAccess != TagAccess::n)
        return streamAccess;
    // The type gives no access to this stream, yet the file may hold a value there all the same.
    // Such a value can be changed, but a tag that is absent cannot be created.
    return originalValues_.contains(name) ? TagAccess::rw : TagAccess::r;
}

bool TagStorage::canReadValue(const TagName& name) const {
    return canBeRead(access(name));
}

// Full access lets a tag be created; a lesser access that still allows edits needs an original
// value to change. Whether the tag itself is writable is asked by canEditValue.
bool TagStorage::mayEdit(const TagName& name) const {
    const TagAccess tagAccess = access(name);
    return tagAccess == TagAccess::rwc || (canBeEdited(tagAccess) && originalValues_.contains(name));
}

bool TagStorage::canEditValue(const TagName& name) const {
    const TagItem* catalogued = item(name);
    return catalogued && catalogued->isWritable && !catalogued->isProtected() && mayEdit(name);
}

bool TagStorage::isValueEdited(const TagName& name) const {
    return writtenValues_.contains(name);
}

std::optional<std::string> TagStorage::originalValue(const TagName& name) const {
    return valueIn(originalValues_, name);
}

std::optional<std::string> TagStorage::writtenValue(const TagName& name) const {
    return valueIn(writtenValues_, name);
}

// An empty written text is returned as it is, without falling back: a tag with the original "A"
// and a pending removal reads as "", not "A".
std::optional<std::string> TagStorage::currentValue(const TagName& name) const {
    if (auto written = writtenValue(name))
        return written;
    return originalValue(name);
}

bool TagStorage::hasValues(const TagStream& stream) const {
    for (const auto* values : {&writtenValues_, &originalValues_})
        for (const auto& [name, value] : *values)
            if (name.stream == stream && !value.empty())
                return true;
    return false;
}

OptionalValue TagStorage::currentNativeValue(const TagItem& item) const {
    return converter(item)->nativeValueFromStringValue(currentValue(item.name));
}

std::vector<std::filesystem::path> TagStorage::listWriterFileURLs() const {
    // For a Photos item the writer gets the temporary copy, not the URL of the source.
    if (!isFolder())
        return {isAsset() ? temporaryURL_ : source_.url()};
    const auto supported = KitSettings::shared().supportedFileTypes();
    std::vector<std::filesystem::path> kept;
    for (const auto& url : listFolderFiles(source_.url(), recurseSubfolders_.value_or(false))) {
        std::error_code error;
        if (std::filesystem::is_directory(url, error))
            continue;
        // One matching type is enough; leaving the loop there keeps a file that fits several types
        // from being listed twice.
        for (const auto& type : supported) {
            if (!type.format().empty() && type.isFormatAt(url)) {
                kept.push_back(url);
                break;
            }
        }
    }
    return filePathFilter_ ? filePathFilter_->filter(kept) : kept;
}

FinderResources TagStorage::prepareFinderResourcesValues() const {
    const TagItem& create = TagItems::itemFileFileCreateDate();
    const TagItem& modify = TagItems::itemFileFileModifyDate();
    const TagItem& tags = TagItems::itemFileMDItemUserTags();
    bool edited = false;
    // An edit counts only if its text converts to a native value. When none of the three does, the
    // result stays empty.
    for (const TagItem* finderItem : {&create, &modify, &tags})
        edited = edited || converter(*finderItem)->nativeValueFromStringValue(writtenValue(finderItem->name));
    FinderResources resources;
    if (!edited)
        return resources;
    const auto date = [&](const TagItem& dateItem) -> std::optional<platform::Date> {
        const auto value = currentNativeValue(dateItem);
        if (const auto* found = value ? value->get<platform::Date>() : nullptr)
            return *found;
        return std::nullopt;
    };
    // The creation date cannot be set here: it goes to the file system only when it was edited, to be refused. The
    // modification date goes only when edited too: the file keeps its own to the nanosecond.
    if (writtenValue(create.name))
        resources.createDate = date(create);
    if (writtenValue(modify.name))
        resources.modifyDate = date(modify);
    // The tags come from the current value, edited or not, so an edit of a date alone carries the
    // existing tags along.
    if (const auto value = currentNativeValue(tags)) {
        if (const auto* list = value->get<NativeValueList>()) {
            std::vector<std::string> names;
            bool allTexts = true;
            // One element that is no text keeps the whole list out, rather than passing part of
            // it. An empty list does pass, as a list of no tags, which differs from leaving
            // finderTags unset.
            for (const auto& element : *list) {
                const auto* text = element.get<std::string>();
                allTexts = allTexts && text;
                if (text)
                    names.push_back(*text);
            }
            if (allTexts)
                resources.finderTags = std::move(names);
        }
    }
    return resources;
}

std::string TagStorage::debugDescription() const {
    std::string text;
    for (const auto& name : currentTagNames())
        text += name.rawValue() + ":" + currentValue(name).value_or("") + "\n";
    return text;
}

// The source groups tell where the edit was copied from, so they go with it and cannot attach to a
// later edit of the tag.
void TagStorage::dropWrittenValue(const TagName& name) {
    writtenValues_.erase(name);
    sourceGroups_.erase(name);
}

// For a file, no value and the empty text both match an original that is absent or empty. A folder
// has no match for an empty text without an original, so clearing a tag there is kept as an edit.
bool TagStorage::isOriginalValue(const std::optional<std::string>& value, const TagName& name) const {
    const auto original = originalValue(name);
    if (!value)
        return !original || original->empty();
    if (original)
        return *value == *original;
    return value->empty() && !isFolder();
}

// A text with a NUL throws before the other checks, even for a tag that cannot be edited; the
// other refusals return false and leave the storage unchanged.
bool TagStorage::setValue(const std::optional<std::string>& value, const TagName& name) {
    if (value && value->find('\0') != std::string::npos)
        throw ValueError::textHoldsNUL(name);
    if (!canEditValue(name))
        return false;
    if (value && name == TagItems::itemFileMDItemUserTags().name &&
        FinderResources::unkeptTag(ListText::elements(*value)))
        return false;
    if (value && PositionTags::beyondTheGlobe(name, *value))
        return false;
    const auto current = currentValue(name);
    // An absent value takes the edit back, so the original shows again. To remove the tag itself,
    // the value has to be the empty text, which is kept as an edit.
    if (!value) {
        if (!current)
            return false;
        dropWrittenValue(name);
        return true;
    }
    // The value read of a tag held more than once is one of several: given again, it is the tag's one value.
    const bool single = !xmpTagsHeldMoreThanOnce().contains(name);
    if (current && *value == *current && (single || isValueEdited(name)))
        return false;
    // Giving the original text again cancels the edit: with the original "A" and the edit "B",
    // setting "A" leaves nothing pending. A tag held more than once skips this, because its text
    // has to be written to replace the copies.
    if (single && isOriginalValue(value, name)) {
        dropWrittenValue(name);
        return true;
    }
    writtenValues_[name] = *value;
    return true;
}

bool TagStorage::setOriginalValue(const std::optional<std::string>& value, const TagName& name) {
    // An unchanged original leaves a pending edit alone, even one with the same text.
    if (isOriginalValue(value, name))
        return false;
    originalStreams_.insert(name.stream);
    imageDirectories_.erase(name);
    if (value)
        originalValues_[name] = *value;
    else
        originalValues_.erase(name);
    // An edit is done once the original has its text: with the edit "B", a new original "B" leaves
    // nothing pending, while a new original "C" keeps the edit.
    if (writtenValue(name) == value)
        dropWrittenValue(name);
    return true;
}

// Makes none of the checks of setValue, and does not compare with the original: a text equal to it
// is still held as an edit.
bool TagStorage::unsafeSetValue(const std::optional<std::string>& value, const TagName& name) {
    if (value)
        writtenValues_[name] = *value;
    else
        dropWrittenValue(name);
    return true;
}

void TagStorage::unsafeSetValues(const TagStorage& storage) {
    // Takes the other storage's current values, its originals and pending edits alike, and makes
    // each an edit here.
    for (const auto& name : storage.currentTagNames()) {
        const auto place = storage.valueGroup(name);
        // A value that belongs to another image inside the source is not carried over.
        if (place.isOtherImage())
            continue;
        writtenValues_[name] = *storage.currentValue(name);
        // Has to follow the assignment above, since setSourceGroups ignores a tag without a
        // written value.
        setSourceGroups(name, storage.groupValues(name));
    }
}

std::vector<TagName> TagStorage::cleanStorage(const std::vector<TagStream>& streams) {
    std::vector<TagName> removed;
    // The names are a separate list, so erasing from the maps inside the loop does not disturb it.
    // It includes tags that have only an edit, and those edits are dropped too.
    for (const auto& name : currentTagNames()) {
        bool listed = false;
        for (const auto& stream : streams)
            listed = listed || name.stream == stream;
        if (!listed)
            continue;
        originalValues_.erase(name);
        dropWrittenValue(name);
        imageDirectories_.erase(name);
        originalGroups_.erase(name);
        otherGroupValues_.erase(name);
        for (auto& [group, names] : groupHoldings_)
            names.erase(name);
        removed.push_back(name);
    }
    return removed;
}

std::vector<TagName> TagStorage::reloadValues(const TagStorage& storage) {
    // Gathers the names before the originals are replaced, so that a tag that has vanished is
    // reported as well as a new one. A tag in both storages appears twice. Pending edits are left
    // as they are.
    auto names = keys(originalValues_);
    const auto others = keys(storage.originalValues_);
    names.insert(names.end(), others.begin(), others.end());
    originalStreams_ = storage.originalStreams_;
    originalValues_ = storage.originalValues_;
    imageDirectories_ = storage.imageDirectories_;
    originalGroups_ = storage.originalGroups_;
    otherGroupValues_ = storage.otherGroupValues_;
    groupHoldings_ = storage.groupHoldings_;
    fileVersion_ = storage.fileVersion_;
    heldXMPCopies_ = storage.heldXMPCopies_;
    return names;
}

std::vector<TagName> TagStorage::flushChanges() {
    // Passes a copy, because the other overload erases from writtenValues_ while it goes through
    // the texts it was given.
    return flushChanges(Values(writtenValues_));
}

// Takes the texts that were saved, which may be older than the pending ones. If "A" was saved and
// the edit has since become "B", the original becomes "A" and "B" stays pending.
std::vector<TagName> TagStorage::flushChanges(const Values& saved) {
    std::vector<TagName> names;
    for (const auto& [name, text] : saved) {
        imageDirectories_.erase(name);
        if (text.empty()) {
            originalValues_.erase(name);
            originalGroups_.erase(name);
            otherGroupValues_.erase(name);
        } else {
            originalValues_[name] = text;
            // The source groups belong to the edit still pending, so they are used only if it is
            // the text that was saved. This has to come before the edit is dropped below, which
            // erases them.
            if (writtenValue(name) == text)
                for (const auto& entry : sourceGroups(name).entries())
                    if (entry.value != text)
                        otherGroupValues_[name].set(entry.group, entry.value);
        }
        if (const auto pending = writtenValues_.find(name); pending != writtenValues_.end() && pending->second == text)
            dropWrittenValue(name);
        // A saved value is the tag's one value.
        if (heldXMPCopies_)
            std::erase_if(heldXMPCopies_->values,
                          [&](const auto& copies) { return HeldXMPCopies::tagName(copies.first) == name; });
        names.push_back(name);
    }
    return names;
}

// A value that is absent or does not convert is stored as the empty text, so the tag keeps an
// entry. A pending edit is not touched.
void TagStorage::store(const OptionalValue& value, const TagItem& item) {
    imageDirectories_.erase(item.name);
    originalValues_[item.name] = converter(item)->stringValueFromNativeValue(value).value_or("");
}

// The name, folder and path come from the source's URL, not from the resources. Dates or tags that
// the resources lack replace earlier originals with the empty text.
void TagStorage::storeFinderResourcesValues(const FinderResources& resources) {
    const auto& url = source_.url();
    store(NativeValue(url.filename().string()), TagItems::itemFileFileName());
    store(NativeValue(url.parent_path().string()), TagItems::itemFileDirectory());
    store(NativeValue(url.string()), TagItems::itemFileFilePath());
    const auto optionalDate = [](const std::optional<platform::Date>& date) -> OptionalValue {
        if (date)
            return NativeValue(*date);
        return std::nullopt;
    };
    store(optionalDate(resources.createDate), TagItems::itemFileFileCreateDate());
    store(optionalDate(resources.modifyDate), TagItems::itemFileFileModifyDate());
    store(resources.finderTags ? OptionalValue(NativeValue(*resources.finderTags)) : std::nullopt,
          TagItems::itemFileMDItemUserTags());
}

// Works from the URL it is given, which need not be that of source_, and leaves the dates and
// Finder tags as they are.
void TagStorage::completeFileResources(const std::filesystem::path& url) {
    store(NativeValue(url.filename().string()), TagItems::itemFileFileName());
    store(NativeValue(url.string()), TagItems::itemFileFilePath());
    store(NativeValue(MediaType::pathExtension(url)), TagItems::itemFileFileTypeExtension());
    store(NativeValue(url.parent_path().string()), TagItems::itemFileDirectory());
}
