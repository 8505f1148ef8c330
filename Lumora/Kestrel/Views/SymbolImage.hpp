#pragma once

#include <QIcon>

#include <string>

/// The image of a symbol name ("square.and.arrow.down"): the application's bundled SVG of that name
/// (Lumora.resources/Icons/<name>.svg), else the desktop theme's icon of that name, else an empty icon.
QIcon systemOrNamed(const std::string& name);
