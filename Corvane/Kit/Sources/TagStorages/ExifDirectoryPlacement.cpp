/*
 * Sorts the values a tag has in several EXIF directories by the directories its tag item names as
 * standard: one test finds a value belonging to a raw format's IFD0, the other function keeps the
 * entries in standard directories. Both start from item(name) and hold no state.
 */
#include "Corvane/Kit/Sources/TagStorages/ExifDirectoryPlacement.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <algorithm>
#include <string>
#include <vector>

bool ExifDirectoryPlacement::isRawDirectoryValue(const TagName& name, const GroupValues& groups) {
    const auto* tagItem = item(name);
    if (name.stream != TagStream::streamEXIF() || !tagItem || !tagItem->hasRawDirectoryNamesake() ||
        !groups.value("IFD0"))
        return false;
    const auto directories = tagItem->standardDirectories();
    // With ExifIFD as the standard directory, a value in IFD0 alone gives true and one in both
    // gives false.
    return std::none_of(directories.begin(), directories.end(),
                        [&](const std::string& group) { return groups.value(group).has_value(); });
}

GroupValues ExifDirectoryPlacement::standardGroups(const TagName& name, const GroupValues& groups) {
    const auto* tagItem = item(name);
    const auto directories = tagItem ? tagItem->standardDirectories() : std::vector<std::string>();
    // Without a standard directory there is nothing to filter by, so the groups come back whole
    // instead of emptied.
    if (name.stream != TagStream::streamEXIF() || directories.empty())
        return groups;
    GroupValues placed;
    for (const auto& entry : groups.entries())
        if (std::find(directories.begin(), directories.end(), entry.group) != directories.end())
            placed.set(entry.group, entry.value);
    return placed;
}
