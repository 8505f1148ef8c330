#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

#include <filesystem>
#include <string>

/// The image of a symbol name ("square.and.arrow.down"): the bundled SVG of that name in the program's symbol folder
/// (<folder>/<name>.svg), else the desktop theme's icon of that name, else an empty icon.
QIcon systemOrNamed(const std::string& name);

/// The shape of a symbol `side` pixels square in one colour; a null image when there is no such symbol.
QImage symbolSilhouette(const std::string& name, int side, const QColor& colour);
/// As `symbolSilhouette`, the shape a little smaller within a rim of `rim` around it, so that it stands out on any
/// picture below it, light or dark.
QImage outlinedSymbolSilhouette(const std::string& name, int side, const QColor& colour, const QColor& rim);

/// Where the program keeps its symbol images; until it says, only the theme's icons are found.
void setSymbolImageFolder(std::filesystem::path folder);
