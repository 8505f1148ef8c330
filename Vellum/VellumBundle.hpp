#pragma once

#include <filesystem>

/// The viewer's resource folder: `Vellum.resources` beside its library, or $VELLUM_RESOURCES.
std::filesystem::path vellumBundleFolder();

/// Makes the viewer's bundle the running program's: its information (and with it the viewer's own settings, apart
/// from the application's) and its texts, looked up before the application's. Called once, at start.
void installVellumBundle();
