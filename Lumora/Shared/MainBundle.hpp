#pragma once

#include "Platform/ResourceBundle.hpp"

#include <filesystem>

/// The application's resource folder: `Lumora.resources` beside the interface libraries, or $LUMORA_RESOURCES.
std::filesystem::path mainBundleFolder();

/// The application's own bundle (its localisation tables and images), found once, on first use.
const platform::ResourceBundle& mainBundle();

/// Makes a program's own bundle (the viewer's) the first the texts are looked up in: a key its tables lack is looked up
/// in the application's. Called once, at start, before any text is looked up.
void installProgramBundle(const std::filesystem::path& resourceFolder);

/// The bundle the texts are looked up in first: the program's own when one was installed, else the application's.
const platform::ResourceBundle& programBundle();

/// Hands the bundle to the platform views: the folder of their symbol images and the texts they show of their own
/// (an alert's default button, the save panel's replace question). The programs and the interface tests call it once, at start.
void installMainBundleInViews();
