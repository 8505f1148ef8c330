/*
 * Finds the installed data folder and reads its files into one BaseMap, layer by layer. Loader
 * does the reading: it prefers one source for a layer, falls back to another, and puts each
 * problem both in the log and in the map's own error list. No failure stops the load, so a caller
 * gets whatever could be read.
 */
#include "Lumora/Map/BaseMap.hpp"

#include "Lumora/Map/NaturalEarthFile.hpp"
#include "Lumora/Map/WorldDataBankFile.hpp"

#include <QImageReader>
#include <QtDebug>

#include <cstdlib>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The errors reference points into the BaseMap being filled, so a Loader must not outlive that
// map.
struct Loader {
    fs::path folder;
    std::vector<std::string>& errors;

    void report(const fs::path& file, const std::string& error) {
        const std::string line = file.filename().string() + ": " + error;
        qWarning("Base map: %s", line.c_str());
        errors.push_back(line);
    }

    // Natural Earth's files as areas or lines; in place of a missing or damaged one, the World Data Bank's.
    void fill(BaseMapLayer& layer, const std::vector<std::string>& naturalEarth,
              const std::vector<std::string>& worldDataBank) {
        BaseMapLayer natural;
        bool sound = true;
        for (const auto& name : naturalEarth) {
            const fs::path path = folder / "naturalearth" / name;
            const auto file = NaturalEarthFile::read(path);
            if (file.error) {
                report(path, *file.error);
                sound = false;
            }
            for (const auto& record : file.records)
                natural.add(record.shapes);
        }
        if (sound || worldDataBank.empty()) {
            layer = std::move(natural);
            return;
        }
        BaseMapLayer standIn = lines(worldDataBank);
        layer = standIn.isEmpty() ? std::move(natural) : std::move(standIn);
    }

    BaseMapLayer lines(const std::vector<std::string>& worldDataBank) {
        BaseMapLayer layer;
        for (const auto& name : worldDataBank) {
            const fs::path path = folder / "mwdbii" / name;
            const auto file = WorldDataBankFile::read(path);
            if (file.error)
                report(path, *file.error);
            for (const auto& line : file.lines)
                layer.add(line);
        }
        return layer;
    }

    QImage picture(const fs::path& path) {
        QImageReader reader(QString::fromStdString(path.string()));
        QImage image = reader.read();
        if (image.isNull()) {
            report(path, reader.errorString().toStdString());
            return {};
        }
        // BaseMapRenderer::reprojected reads the scan lines as 32-bit pixels, so the format must
        // be fixed here.
        return image.convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

std::optional<fs::path> BaseMap::dataFolder() {
    const char* variable = std::getenv("XDG_DATA_DIRS");
    // An empty variable counts like an unset one.
    std::string folders = variable && *variable ? variable : "/usr/local/share:/usr/share";
    std::stringstream stream(folders);
    for (std::string folder; std::getline(stream, folder, ':');) {
        if (folder.empty())
            continue;
        const fs::path candidate = fs::path(folder) / "marble" / "data";
        // With an error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        if (fs::is_directory(candidate / "naturalearth", error) || fs::is_directory(candidate / "mwdbii", error))
            return candidate;
    }
    return std::nullopt;
}

BaseMap BaseMap::load(const fs::path& folder) {
    BaseMap map;
    Loader loader{folder, map.errors};
    const std::vector<std::string> coast{"PCOAST.PNT", "PISLAND.PNT"};
    loader.fill(map.land, {"ne_50m_land.pn2"}, coast);
    loader.fill(map.lakes, {"ne_50m_lakes.pn2"}, {"PLAKE.PNT"});
    loader.fill(map.glaciers, {"ne_50m_glaciated_areas.pn2", "ne_50m_antarctic_ice_shelves_polys.pn2"},
                {"PGLACIER.PNT"});
    loader.fill(map.coastlines, {"ne_50m_coastline.pn2"}, coast);
    loader.fill(map.borders, {"ne_50m_admin_0_boundary_lines_land.pn2"}, {"PDIFFBORDER.PNT"});
    loader.fill(map.states, {"ne_50m_admin_1_states_provinces_lines.pn2"}, {"PUSA48.DIFF.PNT"});
    // Rivers have a single source, so they skip the fallback in fill.
    map.rivers = loader.lines({"RIVER.PNT"});
    map.satellite = loader.picture(folder / "maps" / "earth" / "bluemarble" / "bluemarble.jpg");
    return map;
}
