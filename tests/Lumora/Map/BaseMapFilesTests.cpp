/*
 * Checks that the base map's two binary formats decode to known counts and coordinates, and that
 * damaged bytes give an error along with whatever was read before the damage. Small helpers put
 * together big-endian Natural Earth records and little-endian World Data Bank points byte by byte,
 * so a test can break one field at a time. Other tests read the installed data through
 * dataFolder() and need it to be there. The last two load a whole BaseMap, first from folders with
 * parts cut or absent, then from the installed one.
 */
#include "Lumora/Map/BaseMap.hpp"
#include "Lumora/Map/NaturalEarthFile.hpp"
#include "Lumora/Map/WorldDataBankFile.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace fs = std::filesystem;

// A missing data folder is reported as a failure here; the made-up path then takes its place, so
// that no caller reads an empty optional.
fs::path dataFolder() {
    const auto folder = BaseMap::dataFolder();
    EXPECT_TRUE(folder) << "marble-qt-data is installed by scripts/bootstrap";
    return folder.value_or("/nonexistent");
}

// Big-endian and little-endian pieces of hand-made files.
std::string be16(int v) {
    // Masking each byte keeps the two's complement pattern of a negative value: -240 becomes ff 10
    // and -1 becomes ff ff.
    return {char((v >> 8) & 0xff), char(v & 0xff)};
}
std::string be32(std::uint32_t v) {
    return {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
}
std::string le16(int v) {
    return {char(v & 0xff), char((v >> 8) & 0xff)};
}
std::string header(std::uint32_t count, bool coloured = false) {
    // Six bytes in all. The flag is built with a length of one, because a zero byte written as a
    // plain literal would be taken for the end of the string and vanish.
    return std::string(1, '\x02') + be32(count) + std::string(1, coloured ? '\x01' : '\x00');
}
// The count is in pairs, as a detail point takes one byte for latitude and one for longitude. Four
// offset bytes are therefore announced as 2.
std::string node(int latitude, int longitude, std::string offsets = {}) {
    return be16(latitude) + be16(longitude) + be16(int(offsets.size() / 2)) + offsets;
}
// The node count is passed apart from the nodes, so that a test can announce more of them than it
// supplies.
std::string line(std::uint32_t id, const std::string& nodes, std::uint32_t count) {
    return std::string(1, '\x00') + be32(id) + be32(count) + nodes;
}

TEST(BaseMapFiles, EveryNaturalEarthFileDecodesExactly) {
    const fs::path folder = dataFolder() / "naturalearth";
    // Counting the files keeps the loop from passing unnoticed when the folder holds too few of
    // them.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".pn2")
            continue;
        ++files;
        const auto file = NaturalEarthFile::read(entry.path());
        EXPECT_FALSE(file.error) << entry.path().filename() << ": " << file.error.value_or("");
        EXPECT_FALSE(file.records.empty()) << entry.path().filename();
        EXPECT_GE(file.declaredCount, file.records.size()) << "the count may exceed the records";
    }
    EXPECT_EQ(files, 16);
    const auto land = NaturalEarthFile::read(folder / "ne_50m_land.pn2");
    EXPECT_EQ(land.records.size(), 1421u);
    EXPECT_EQ(land.pointCount(), 60640u);
    const auto countries = NaturalEarthFile::read(folder / "ne_50m_admin_0_countries.pn2");
    EXPECT_TRUE(countries.coloured);
    // Fewer records than declared is no error by itself: the loop above already expects this file
    // to decode without one.
    EXPECT_LT(countries.records.size(), countries.declaredCount);
    EXPECT_TRUE(countries.records.front().colour);
}

TEST(BaseMapFiles, WorldDataBankFilesDecode) {
    const auto coast = WorldDataBankFile::read(dataFolder() / "mwdbii" / "PCOAST.PNT");
    EXPECT_FALSE(coast.error);
    EXPECT_EQ(coast.pointCount(), 58929u);
    EXPECT_EQ(coast.lines.size(), 8u);
    ASSERT_FALSE(coast.lines.empty());
    // The file counts in minutes of arc, so 1952 is 32.533° north and -7027 is 117.117° west.
    EXPECT_NEAR(coast.lines[0][0].latitude, 1952 / 60.0, 1e-9);
    EXPECT_NEAR(coast.lines[0][0].longitude, -7027 / 60.0, 1e-9);
    for (const char* name : {"RIVER.PNT", "PLAKE.PNT", "PDIFFBORDER.PNT", "PGLACIER.PNT", "PUSA48.DIFF.PNT"})
        EXPECT_FALSE(WorldDataBankFile::read(dataFolder() / "mwdbii" / name).error) << name;
}

// Coordinates are in 1/120 of a degree, and offsets are signed bytes counted from the node, not
// from the point before. Node (120, -240) is 1°, -2°; the bytes 01 ff give (121, -241) and 02 fe
// give (122, -242), where adding them up would have given 123. The second node sits on the limits,
// -10800 / 120 = -90 and 21600 / 120 = 180, which are still accepted.
TEST(BaseMapFiles, DetailPointsAreOffsetsFromTheirNode) {
    const std::string bytes = header(1) + line(7, node(120, -240, "\x01\xff\x02\xfe") + node(-10800, 21600), 2);
    const auto file = NaturalEarthFile::decode(bytes);
    ASSERT_FALSE(file.error) << *file.error;
    ASSERT_EQ(file.records.size(), 1u);
    const auto& points = file.records[0].shapes.at(0).points;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_DOUBLE_EQ(points[0].latitude, 1);
    EXPECT_DOUBLE_EQ(points[0].longitude, -2);
    EXPECT_DOUBLE_EQ(points[1].latitude, 121 / 120.0);
    EXPECT_DOUBLE_EQ(points[1].longitude, -241 / 120.0);
    EXPECT_DOUBLE_EQ(points[2].latitude, 122 / 120.0);
    EXPECT_DOUBLE_EQ(points[3].latitude, -90);
    EXPECT_DOUBLE_EQ(points[3].longitude, 180);
}

struct BadFile {
    const char* what;
    std::string bytes;
    // Not used for the real file cut in half, whose record count is checked against a range.
    std::size_t recordsKept;
};

// Damage ends the file with an error; the records before it stay.
TEST(BaseMapFiles, DamagedNaturalEarthBytesKeepWhatCameBefore) {
    // One whole record of two nodes. Put in front of the damage, it must be the one record kept.
    const std::string good = line(1, node(0, 0) + node(60, 60), 2);
    const std::string real = testsupport::readFile(dataFolder() / "naturalearth" / "ne_50m_land.pn2");
    ASSERT_GT(real.size(), 1000u);
    // The cut offsets announce 2 pairs but leave 3 of their 4 bytes, the oversized count promises
    // 0x7fffffff nodes with 6 bytes to read, and 10801 and -21601 lie one step outside 90° and
    // 180°. Where a good record comes before the damage, the header announces 2, so that the
    // decoder goes on to the broken one.
    const BadFile cases[] = {
        {"empty", "", 0},
        {"header cut", header(3).substr(0, 3), 0},
        {"version 3", std::string(1, '\x03') + be32(1) + std::string(1, '\0') + good, 0},
        {"record cut", header(2) + good + good.substr(0, good.size() - 3), 1},
        {"offsets cut", header(2) + good + line(2, node(0, 0, "\x01\x01\x01\x01").substr(0, 9), 1), 1},
        {"oversized node count", header(2) + good + line(2, node(0, 0), 0x7fffffff), 1},
        {"latitude out of range", header(2) + good + line(2, node(10801, 0), 1), 1},
        {"longitude out of range", header(2) + good + line(2, node(0, -21601), 1), 1},
        {"negative detail count", header(2) + good + line(2, be16(0) + be16(0) + be16(-1), 1), 1},
        {"unknown type", header(2) + good + std::string(1, '\x09') + be32(2) + be32(0), 1},
        {"unknown member type",
         header(2) + good + std::string(1, '\x04') + be32(2) + "\x01" + "\x07" + be32(2) + be32(0), 1},
        {"real file cut in half", real.substr(0, real.size() / 2), 0},
    };
    for (const auto& c : cases) {
        const auto file = NaturalEarthFile::decode(c.bytes);
        EXPECT_TRUE(file.error) << c.what;
        // The cut falls after a number of records that depends on the data, so the count need only
        // lie between 100 and the 1421 of the whole file.
        if (std::string(c.what) == "real file cut in half") {
            EXPECT_GT(file.records.size(), 100u);
            EXPECT_LT(file.records.size(), 1421u);
        } else {
            EXPECT_EQ(file.records.size(), c.recordsKept) << c.what;
        }
    }
}

TEST(BaseMapFiles, DamagedWorldDataBankBytesKeepWhatCameBefore) {
    // A point is three 16-bit values: a code, then latitude and longitude in minutes. Code 1001
    // starts a line and 2 continues it.
    const std::string start = le16(1001) + le16(60) + le16(120);
    const std::string next = le16(2) + le16(61) + le16(121);
    // With no line begun, a leading continuation ends the decoding, so even the valid start after
    // it is not counted. The limits are 90 × 60 = 5400 and 180 × 60 = 10800, and the last two
    // cases go one beyond.
    const struct {
        const char* what;
        std::string bytes;
        std::size_t points;
    } cases[] = {
        {"cut inside a point", start + next + next.substr(0, 4), 2},
        {"continuation first", next + start, 0},
        {"unknown code", start + le16(7) + le16(0) + le16(0), 1},
        {"latitude out of range", start + le16(2) + le16(5401) + le16(0), 1},
        {"longitude out of range", start + le16(2) + le16(0) + le16(-10801), 1},
    };
    for (const auto& c : cases) {
        const auto file = WorldDataBankFile::decode(c.bytes);
        EXPECT_TRUE(file.error) << c.what;
        EXPECT_EQ(file.pointCount(), c.points) << c.what;
    }
    // The same two points undamaged give no error, so the cases above fail for their damage alone.
    EXPECT_FALSE(WorldDataBankFile::decode(start + next).error);
}

TEST(BaseMapFiles, AMissingOrDamagedNaturalEarthFileFallsBackToTheWorldDataBank) {
    testsupport::TempDir folder;
    const fs::path data = dataFolder();
    const std::string land = testsupport::readFile(data / "naturalearth" / "ne_50m_land.pn2");
    // The cut file is present but damaged, and its partial records must not be used: the 8 shapes
    // expected below are the 8 lines of PCOAST.PNT.
    folder.write("naturalearth/ne_50m_land.pn2", land.substr(0, land.size() / 3));
    folder.write("naturalearth/ne_50m_coastline.pn2",
                 testsupport::readFile(data / "naturalearth" / "ne_50m_coastline.pn2"));
    folder.write("mwdbii/PCOAST.PNT", testsupport::readFile(data / "mwdbii" / "PCOAST.PNT"));
    const BaseMap map = BaseMap::load(folder.path());
    EXPECT_EQ(map.land.shapes.size(), 8u) << "the World Data Bank's coast in place of the damaged land";
    EXPECT_FALSE(map.coastlines.isEmpty());
    EXPECT_TRUE(map.lakes.isEmpty()) << "neither file there";
    EXPECT_TRUE(map.satellite.isNull());
    // rfind from position 0 matches only at the start, so the message must begin with the file's
    // name.
    EXPECT_TRUE(std::any_of(map.errors.begin(), map.errors.end(),
                            [](const std::string& e) { return e.rfind("ne_50m_land.pn2:", 0) == 0; }));

    // A folder that does not exist gives an empty map with errors, not an exception.
    const BaseMap nothing = BaseMap::load(folder / "nowhere");
    EXPECT_TRUE(nothing.land.isEmpty());
    EXPECT_FALSE(nothing.errors.empty());
}

TEST(BaseMapFiles, TheInstalledMapHasEveryLayerAndThePicture) {
    const BaseMap map = BaseMap::load(dataFolder());
    EXPECT_TRUE(map.errors.empty());
    for (const auto* layer :
         {&map.land, &map.lakes, &map.glaciers, &map.coastlines, &map.borders, &map.states, &map.rivers})
        EXPECT_FALSE(layer->isEmpty());
    EXPECT_EQ(map.satellite.size(), QSize(2700, 1350));
    // Shapes never jump across the 180th meridian.
    for (const auto& shape : map.land.shapes)
        for (qsizetype i = 1; i < shape.points.size(); ++i)
            ASSERT_LE(std::abs(shape.points[i].x() - shape.points[i - 1].x()), 0.5);
}

} // namespace
