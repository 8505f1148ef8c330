/*
 * Decides by EXIF directory whether a value may go into another file and which of its groups go
 * along. One method finds values that belong to a raw format's own directory; the other filters a
 * value's groups down to the standard directories.
 */
#include "Corvane/Kit/Sources/TaskSupport/ExifDirectoryPlacement.hpp"

#include "Corvane/Kit/Sources/SidecarSupport/SidecarSignature.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// A Panasonic raw file's own TIFF header: its IFD0 is the raw format's directory.
bool isPanasonicRaw(const TagStorage& storage) {
    // The explicit length keeps the zero byte; from the literal alone the string would end after
    // "IIU" and could not equal four bytes.
    return !storage.isFolder() && SidecarSignature::header(storage.source().url(), 4) == std::string("IIU\0", 4);
}

} // namespace

bool ExifDirectoryPlacement::isRawDirectoryValue(const TagStorage& storage, const TagName& name) {
    const auto* tagItem = item(name);
    if (name.stream != TagStream::streamEXIF() || !tagItem || !tagItem->hasRawDirectoryNamesake())
        return false;
    const auto directories = tagItem->standardDirectories();
    const bool inStandardDirectory = std::any_of(directories.begin(), directories.end(), [&](const std::string& group) {
        // IFD0 is the directory in question, so it does not count as a standard place here.
        return group != "IFD0" && storage.groupHolds(group, name);
    });
    // The file's header is read last, only when the directories already point to a raw value.
    return storage.groupHolds("IFD0", name) && !inStandardDirectory && isPanasonicRaw(storage);
}

GroupValues ExifDirectoryPlacement::standardGroups(const TagName& name, const GroupValues& groups) {
    const auto* tagItem = item(name);
    const auto directories = tagItem ? tagItem->standardDirectories() : std::vector<std::string>();
    if (name.stream != TagStream::streamEXIF() || directories.empty())
        return groups;
    GroupValues placed;
    // With ExifIFD as the only standard directory, values in IFD0 and ExifIFD leave just the
    // latter; a value in IFD0 alone leaves no group.
    for (const auto& entry : groups.entries())
        if (std::find(directories.begin(), directories.end(), entry.group) != directories.end())
            placed.set(entry.group, entry.value);
    return placed;
}
