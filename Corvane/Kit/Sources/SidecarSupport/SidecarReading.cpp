/*
 * Merges the values a reader takes one after another into one entry per tag, and lists each
 * unknown place once.
 */
#include "Corvane/Kit/Sources/SidecarSupport/SidecarReading.hpp"

#include <algorithm>

void SidecarReading::take(const TagName& name, std::string value, const std::optional<std::string>& group) {
    refused.erase(name);
    // IFD0 then ExifIFD keeps both groups and IFD0's value; a second IFD0 starts afresh with that
    // group alone.
    if (const auto known = groups.find(name);
        group && known != groups.end() && values.contains(name) && !known->second.value(*group)) {
        known->second.set(*group, std::move(value));
        return;
    }
    groups.erase(name);
    if (group)
        groups[name].set(*group, value);
    values.insert_or_assign(name, std::move(value));
}

void SidecarReading::leaveOutUnknown(const std::string& place) {
    if (std::find(unknown.begin(), unknown.end(), place) == unknown.end())
        unknown.push_back(place);
}
