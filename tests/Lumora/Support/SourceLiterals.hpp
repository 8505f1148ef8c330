#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace testsupport {

/// Every text literal passed first to `call` in the C++ sources below the folder (the keys of TL, the names of symbol
/// images).
std::set<std::string> literalsPassedTo(const std::filesystem::path& folder, const std::string& call);

} // namespace testsupport
