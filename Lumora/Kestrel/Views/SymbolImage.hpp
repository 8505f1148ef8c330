#pragma once

#include <QIcon>

#include <filesystem>
#include <string>

/// The image of a symbol name ("square.and.arrow.down"): the bundled SVG of that name in the program's symbol folder
/// (<folder>/<name>.svg), else the desktop theme's icon of that name, else an empty icon.
QIcon systemOrNamed(const std::string& name);

/// Where the program keeps its symbol images; until it says, only the theme's icons are found.
void setSymbolImageFolder(std::filesystem::path folder);
