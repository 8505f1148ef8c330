#pragma once

#include "Platform/PhotoLibrary.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The items of the identifiers, hidden ones included, by local identifier (a repeated identifier keeps the later
/// item); identifiers that match nothing are absent.
std::map<std::string, std::shared_ptr<const platform::PhotoAsset>>
fetchAssets(const platform::PhotoLibrary& library, const std::vector<std::string>& localIdentifiers);

/// The file of each item, by local identifier; items without one are absent. Asks for all items first, then
/// blocks until every answer has come: never call it on the thread that delivers the library's answers.
std::map<std::string, std::filesystem::path>
urls(platform::PhotoLibrary& library, const std::vector<std::shared_ptr<const platform::PhotoAsset>>& assets);
