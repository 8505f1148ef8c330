#pragma once

#include <cstddef>
#include <string>
#include <vector>

class MetadataFileList;

namespace mapsectiontest {

/// The arguments followed by more.
std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more);
/// The IPTC city of the listed file's editor now ("" without one).
std::string iptcCity(const MetadataFileList& files, std::size_t index);
/// Waits for the tasks, then lets their flushes arrive; gives whether the tasks ended.
bool settle();

} // namespace mapsectiontest
