#pragma once

#include "Platform/PhotoContentEditingInput.hpp"

#include <filesystem>
#include <optional>

/// The file behind the input: a video's file, else the full-size image's, which may be absent.
std::optional<std::filesystem::path> sourceFileURL(const platform::PhotoContentEditingInput& input);
