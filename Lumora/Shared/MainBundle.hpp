#pragma once

#include "Platform/ResourceBundle.hpp"

#include <filesystem>

/// The application's resource folder: `Lumora.resources` beside the interface library, or $LUMORA_RESOURCES.
std::filesystem::path mainBundleFolder();

/// The application's own bundle (its localisation tables and images), found once, on first use.
const platform::ResourceBundle& mainBundle();
