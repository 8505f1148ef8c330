#pragma once

#include "Platform/ResourceBundle.hpp"

#include <filesystem>

/// The application's resource folder: `Lumora.resources` beside the interface libraries, or $LUMORA_RESOURCES.
std::filesystem::path mainBundleFolder();

/// The application's own bundle (its localisation tables and images), found once, on first use.
const platform::ResourceBundle& mainBundle();

/// Hands the bundle to the platform views: the folder of their symbol images and the texts they show of their own
/// (an alert's default button, the save panel's replace question). The programs and the interface tests call it once, at start.
void installMainBundleInViews();
