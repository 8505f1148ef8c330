/*
 * Builds the input files for geotagging: a GPX track with evenly spaced points, and tiny JPEGs
 * that carry nothing but a capture time to match against it. The folder editor is the shared
 * fixture's own, cast to the type the folder tasks take.
 */
#include "GeotagFixtures.hpp"

#include "TaskFixtures.hpp"

#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include <cstdio>
#include <fstream>

namespace tasktest {

std::filesystem::path writeTrack(const testsupport::TempDir& dir, const std::string& name) {
    std::string points;
    for (int i = 0; i < 19; ++i) {
        char point[160];
        // Integer division carries the minutes into the hour: i = 7 gives 70 minutes, so 8 + 1 and
        // 10, that is 09:10; the last point, i = 18, is at 11:00.
        std::snprintf(point, sizeof point,
                      "<trkpt lat=\"%d.0\" lon=\"%d.0\"><ele>%d</ele><time>2026-03-01T%02d:%02d:00Z</time></trkpt>\n",
                      40 + i, 2 + i, 100 + i, 8 + i * 10 / 60, i * 10 % 60);
        points += point;
    }
    return dir.write(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                           "<trk><trkseg>\n" +
                               points + "</trkseg></trk></gpx>\n");
}

void writePhotos(const std::filesystem::path& folder, const std::vector<std::string>& names,
                 const std::string& dateTimeOriginal) {
    std::vector<std::string> arguments{"-q", "-overwrite_original", "-DateTimeOriginal=" + dateTimeOriginal};
    for (const auto& name : names) {
        const auto path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so each file is complete on
        // disk before the single exiftool run below.
        std::ofstream(path, std::ios::binary) << testsupport::tinyJpeg();
        arguments.push_back(path.string());
    }
    testsupport::exiftool(arguments);
}

std::shared_ptr<ETTagEditor> folderToolEditor(const std::filesystem::path& folder, bool recursive,
                                              std::optional<std::vector<std::string>> extensions,
                                              std::optional<std::string> password) {
    return std::static_pointer_cast<ETTagEditor>(
        folderEditor(folder, recursive, std::move(extensions), std::move(password)));
}

} // namespace tasktest
