#pragma once

#include "Lumora/Map/BaseMapLayer.hpp"

#include <QImage>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The offline map under every map view, from the data files of Debian's marble-qt-data: Natural Earth's land,
/// lakes, glaciers, coast, country and state lines at 1:50m, World Data Bank II's rivers (and its features in place
/// of a Natural Earth file that is missing or damaged), and NASA's Blue Marble picture of the Earth for the
/// satellite map. A damaged file gives the part before the damage and a logged error.
struct BaseMap {
    BaseMapLayer land;
    BaseMapLayer lakes;
    BaseMapLayer glaciers;
    BaseMapLayer coastlines;
    BaseMapLayer borders;
    BaseMapLayer states;
    BaseMapLayer rivers;
    /// Equirectangular, 180° W to 180° E and 90° N to 90° S; null when missing.
    QImage satellite;
    /// What was wrong with the files, one line per file.
    std::vector<std::string> errors;

    /// The installed "marble/data" folder: the first found below $XDG_DATA_DIRS (default /usr/local/share and
    /// /usr/share).
    static std::optional<std::filesystem::path> dataFolder();
    /// Reads the files of a data folder (slow: call it off the main thread).
    static BaseMap load(const std::filesystem::path& folder);
};
