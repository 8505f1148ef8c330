#pragma once

#include <filesystem>
#include <string>

/// The path the tool prints for a file given to it: absolute and normalised.
std::string toolPath(const std::filesystem::path& url);
