#pragma once

#include "Corvane/Kit/Sources/Converters/ValueConverter.hpp"
#include "Corvane/Kit/Sources/TagStorages/FinderResources.hpp"
#include "Corvane/Kit/Sources/TagStorages/GroupValues.hpp"
#include "Corvane/Kit/Sources/TagStorages/HeldXMPCopies.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Corvane/Kit/Sources/TagStorages/ValueGroup.hpp"
#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"
#include "Corvane/Kit/Sources/TagValue/TagAccess.hpp"
#include "Platform/FileVersion.hpp"
#include "Tagwright/Kit/ExifTool/ETPathFilter.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

/// The metadata of one file, folder or Photos item as texts keyed by tag name: the values read from the source, the
/// pending edits (an empty text clears a tag) and the streams the source showed. It decides per tag how far the
/// source's format lets it be read, edited or created, and says whether an edit was taken. A plain value: no lock;
/// its owner serialises access.
class TagStorage {
public:
    using Values = std::map<TagName, std::string>;

    /// Why an edit was refused.
    class ValueError : public std::runtime_error {
    public:
        static ValueError textHoldsNUL(const TagName& name) {
            return ValueError("The text for " + name.rawValue() + " holds a NUL character, which no tag can keep");
        }

    private:
        using std::runtime_error::runtime_error;
    };

    explicit TagStorage(TagStorageSource source);

    // Each accessor of a stored field hands out the field itself, and on a temporary storage (a snapshot that
    // `TagEditor::storage()` gives) the field moved out of it, so that `for (auto& v : editor->storage()
    // .originalValues())` iterates a value that lives as long as the loop.

    const TagStorageSource& source() const& { return source_; }
    TagStorageSource source() && { return std::move(source_); }
    /// Another source: the file version goes with a file of another location.
    void setSource(TagStorageSource source);
    /// The working copy of the source: a path in the private temporary folder, with the source's extension, where
    /// no file is yet.
    const std::filesystem::path& temporaryURL() const& { return temporaryURL_; }
    std::filesystem::path temporaryURL() && { return std::move(temporaryURL_); }
    void setTemporaryURL(std::filesystem::path url) { temporaryURL_ = std::move(url); }
    const std::optional<bool>& recurseSubfolders() const& { return recurseSubfolders_; }
    std::optional<bool> recurseSubfolders() && { return recurseSubfolders_; }
    void setRecurseSubfolders(std::optional<bool> recurse) { recurseSubfolders_ = recurse; }
    const std::optional<ETPathFilter>& filePathFilter() const& { return filePathFilter_; }
    std::optional<ETPathFilter> filePathFilter() && { return std::move(filePathFilter_); }
    void setFilePathFilter(std::optional<ETPathFilter> filter) { filePathFilter_ = std::move(filter); }

    const std::unordered_set<TagStream>& originalStreams() const& { return originalStreams_; }
    std::unordered_set<TagStream> originalStreams() && { return std::move(originalStreams_); }
    const Values& originalValues() const& { return originalValues_; }
    Values originalValues() && { return std::move(originalValues_); }
    const Values& writtenValues() const& { return writtenValues_; }
    Values writtenValues() && { return std::move(writtenValues_); }

    /// For readers filling a new storage: records a stream the source showed.
    void addOriginalStream(const TagStream& stream) { originalStreams_.insert(stream); }
    /// For readers filling a new storage: stores a value read, unless the tag already has one (the first wins); a
    /// value of the main image replaces one read from another image's directory, with its groups.
    bool fillOriginalValue(const TagName& name, std::string text);
    /// For readers filling a new storage: stores a value read from the directory of another image than the main
    /// one, named as `ValueGroup` names it ("IFD1" for the EXIF thumbnail's, "Doc1:ExifIFD" in an embedded image),
    /// unless the tag already has a value.
    bool fillOtherImageValue(const TagName& name, std::string text, std::string directory);
    /// The directory of another image that the current value was read from; none for the main image's values and
    /// for edits.
    std::optional<std::string> imageDirectory(const TagName& name) const;
    /// For readers filling a new storage: records a group of the tool (its family 1 name, "IFD0", "XMP-aux") that
    /// holds a copy of the tag's value as read.
    void addOriginalGroup(const TagName& name, std::string group);
    /// The groups holding a copy of the tag's value as read, in the order read; empty when they are not known.
    const std::vector<std::string>& originalGroups(const TagName& name) const;
    /// For readers filling a new storage: records a group of the tool that holds the tag with another value than
    /// the one kept (XMP-xmp's RatingPercent beside XMP-microsoft's), which the file keeps as it is.
    void addOtherGroupValue(const TagName& name, const std::string& group, std::string value);
    /// The groups of the main image holding the tag as read, each with its value: those of `originalGroups` with
    /// the value kept (another image's directories left out), then those holding another.
    GroupValues originalGroupValues(const TagName& name) const;
    /// For readers filling a new storage: the group (as `ValueGroup` names it) held the tag as read, whatever its
    /// value.
    void addGroupHolding(const std::string& group, const TagName& name);
    /// Whether the group held the tag as read.
    bool groupHolds(const std::string& group, const TagName& name) const;
    /// The groups recorded as holding tags as read, in name order.
    std::vector<std::string> heldGroups() const;
    /// For an edit copied from another file or a sidecar: the groups the value came from, each with its value
    /// there. A save writes the edit into the groups holding it where the file holds no copy of the tag, and each
    /// other value into its own group. Nothing without a written value.
    void setSourceGroups(const TagName& name, GroupValues groups);
    /// The groups an edit was copied from; empty for the other edits and for values as read.
    GroupValues sourceGroups(const TagName& name) const;
    /// Where the current value sits, as a sidecar names it: another image's directory, the first group holding it
    /// as read or the first group an edit was copied from that holds it, or the stream alone.
    ValueGroup valueGroup(const TagName& name) const;
    /// The groups of the main image the current value sits in, each with its value, as they travel to another
    /// file: as read (`originalGroupValues`), or for an edit the groups a save writes it into and the other
    /// values beside it. Empty for another image's value and where no group is known.
    GroupValues groupValues(const TagName& name) const;
    /// The current value where it sits, as a sidecar or a table names it: once per group of `groupValues` with the
    /// value that group holds, else once with `valueGroup`; none without a current value.
    std::vector<std::pair<ValueGroup, std::string>> placedValues(const TagName& name) const;

    /// The XMP tags the file holds more than once, by name, as its read found them (`heldXMPCopies`): the value read
    /// is one of several, so a value typed or forced is an edit, even the one read, which writes that one value.
    std::set<TagName> xmpTagsHeldMoreThanOnce() const;
    /// Those of them whose value is not edited, by group and name ("XMP-microsoft:RatingPercent"): a write of any
    /// other XMP value has the tool keep one value of each.
    std::vector<std::string> uneditedXMPTagsHeldMoreThanOnce() const;

    bool isFolder() const { return source_.isFolder(); }
    bool isAsset() const { return source_.isAsset(); }
    /// The version of the file its values were read from (or last saved to); none when not known.
    const std::optional<platform::FileVersion>& fileVersion() const& { return fileVersion_; }
    void setFileVersion(std::optional<platform::FileVersion> version) { fileVersion_ = version; }
    /// The XMP tags the file held more than once when a reader read it; none where the reader did not look.
    const std::optional<HeldXMPCopies>& heldXMPCopies() const& { return heldXMPCopies_; }
    std::optional<HeldXMPCopies> heldXMPCopies() && { return std::move(heldXMPCopies_); }
    void setHeldXMPCopies(std::optional<HeldXMPCopies> copies) { heldXMPCopies_ = std::move(copies); }
    /// The row of the source's extension; the folder row for a folder; none for an extension no row has. Found
    /// once per source: every access rule reads it.
    const std::optional<MediaType>& mediaType() const& { return mediaType_; }
    std::optional<MediaType> mediaType() && { return std::move(mediaType_); }
    bool isEdited() const { return !writtenValues_.empty(); }
    bool hasWrittenValues() const { return isEdited(); }
    std::vector<TagName> originalTagNames() const;
    std::vector<TagName> writtenTagNames() const;
    std::vector<TagName> currentTagNames() const;
    /// The path with the home folder as "~"; a folder adds "/*" or "/**" and ".ext1|ext2" for a path filter.
    std::string pathDescription() const;
    /// As `pathDescription()` with the last path component instead of the path.
    std::string nameDescription() const;

    TagAccess access(const TagName& name) const;
    bool canReadValue(const TagName& name) const;
    /// A writable catalogue tag that the format lets this storage edit; never one the tool protects (it writes no
    /// value given for it).
    bool canEditValue(const TagName& name) const;
    bool isValueEdited(const TagName& name) const;
    std::optional<std::string> originalValue(const TagName& name) const;
    std::optional<std::string> writtenValue(const TagName& name) const;
    std::optional<std::string> currentValue(const TagName& name) const;
    /// Some written or original value of the stream is not empty.
    bool hasValues(const TagStream& stream) const;
    OptionalValue currentNativeValue(const TagItem& item) const;
    /// The files a save touches: the file (the working copy for a Photos item), or the supported files of a folder.
    std::vector<std::filesystem::path> listWriterFileURLs() const;
    /// Empty resources when no file date or tag was edited; else the current file tags, and each date only when it
    /// was edited (a creation date cannot be set here, so it makes the save report an error).
    FinderResources prepareFinderResourcesValues() const;
    /// One "stream:key:value" line per current value.
    std::string debugDescription() const;

    /// Takes an edit: a text, the empty text to clear, none to restore. False when the edit was not taken, which
    /// includes file tags of which one holds a comma (`FinderResources::unkeptTag`) and a position beyond the globe
    /// (`PositionTags::beyondTheGlobe`); throws `textHoldsNUL` for a text with a NUL character. The value read of an
    /// XMP tag the file holds more than once is an edit.
    bool setValue(const std::optional<std::string>& value, const TagName& name);
    /// Stores a value read from the source; false when it already matches the source.
    bool setOriginalValue(const std::optional<std::string>& value, const TagName& name);
    /// Sets or removes the written value without any test.
    bool unsafeSetValue(const std::optional<std::string>& value, const TagName& name);
    /// Writes the other storage's current values of its main image as this one's written values, each copied from
    /// the groups it sits in there.
    void unsafeSetValues(const TagStorage& storage);
    /// Removes the original and written values of the streams; returns the names removed.
    std::vector<TagName> cleanStorage(const std::vector<TagStream>& streams);
    /// Takes the other storage's original streams, values, held XMP copies and file version, keeping the edits;
    /// returns the old names, then the new.
    std::vector<TagName> reloadValues(const TagStorage& storage);
    /// Folds the written values into the original ones (a cleared one removes the value); returns their names.
    std::vector<TagName> flushChanges();
    /// Folds the given values (the written values of a snapshot that was saved) into the original ones, each the
    /// tag's one value; an edit still equal to its saved value is done, a later, different one stays pending.
    /// Returns the names.
    std::vector<TagName> flushChanges(const Values& saved);
    /// Stores the item's text of a typed value as the original value (the empty text when it has none).
    void store(const OptionalValue& value, const TagItem& item);
    void storeFinderResourcesValues(const FinderResources& resources);
    void completeFileResources(const std::filesystem::path& url);

private:
    void dropWrittenValue(const TagName& name);
    bool isOriginalValue(const std::optional<std::string>& value, const TagName& name) const;
    bool mayEdit(const TagName& name) const;
    std::string describe(const std::string& path) const;

    TagStorageSource source_;
    std::optional<MediaType> mediaType_;
    std::filesystem::path temporaryURL_;
    std::optional<bool> recurseSubfolders_;
    std::optional<ETPathFilter> filePathFilter_;
    std::unordered_set<TagStream> originalStreams_;
    Values originalValues_;
    Values writtenValues_;
    std::map<TagName, std::string> imageDirectories_;
    std::map<TagName, std::vector<std::string>> originalGroups_;
    std::map<std::string, std::set<TagName>> groupHoldings_;
    std::map<TagName, GroupValues> otherGroupValues_;
    std::map<TagName, GroupValues> sourceGroups_;
    std::optional<platform::FileVersion> fileVersion_;
    std::optional<HeldXMPCopies> heldXMPCopies_;
};
