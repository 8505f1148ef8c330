/*
 * Runs the tile path from the template in the settings, through the shared cache, to the pixels of
 * a shown map, against a server inside the test process. That server answers from the test's own
 * event loop, so tests must pump events for downloads to proceed. The cache outlives a single
 * test, so requests are counted as differences from a starting value, and the decoder tests use
 * paths of their own. Tile colours tell where a drawn picture came from.
 */
#include "Lumora/Map/MapTileCache.hpp"
#include "Lumora/Map/MapTileLayer.hpp"
#include "Lumora/Map/MapTileServer.hpp"
#include "Lumora/Map/MapView.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Support/StandInDecoder.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>

#include <cmath>
#include <numbers>
#include <set>
#include <unistd.h>

namespace {

// A tile server on the loopback interface that answers every GET with one magenta tile and keeps the paths asked.
class LoopbackTileServer {
public:
    LoopbackTileServer() {
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(QColor(255, 0, 255));
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
        // No port is given, so the system picks a free one; port() tells which.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    const QList<QByteArray> words = request.split(' ');
                    // The second word of a request line such as "GET /10/518/352.png HTTP/1.1" is
                    // the path.
                    if (words.size() > 1)
                        paths.insert(words[1].toStdString());
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                        QByteArray::number(png_.size()) + "\r\n\r\n" + png_);
                    // Closes after the written bytes have gone out, in keeping with the
                    // Connection: close header, so each connection carries one answer.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }

    // A set, so a path asked for twice counts once.
    std::set<std::string> paths;

private:
    QTcpServer server_;
    QByteArray png_;
};

// Compared for equality with drawn pixels, which works because PNG keeps colours without loss.
const QColor magenta(255, 0, 255);

std::unique_ptr<MapView> shownRegionMap(const MapRegion& region, QSize size = {512, 512}) {
    MapView::setAnimationDuration(std::chrono::milliseconds(0));
    auto map = std::make_unique<MapView>();
    map->resize(size);
    map->show();
    map->setRegion(region);
    testsupport::pumpEvents();
    return map;
}

TEST(MapTiles, OnlyAnHttpTemplateWithItsThreeFieldsNamesAServer) {
    EXPECT_FALSE(MapTileServer::fromSettings()) << "off by default";
    EXPECT_TRUE(MapTileServer::make("https://tiles.example/{z}/{x}/{y}.png", ""));
    // In turn: empty, a wrong scheme, no {y}, a file scheme, no host, no scheme.
    for (const char* bad : {"", "ftp://tiles.example/{z}/{x}/{y}.png", "https://tiles.example/{z}/{x}.png",
                            "file:///tmp/{z}/{x}/{y}.png", "https:///{z}/{x}/{y}", "tiles.example/{z}/{x}/{y}"})
        EXPECT_FALSE(MapTileServer::make(bad, "")) << bad;
    // The blanks at both ends are dropped and the query is kept. The three tile numbers fill {z},
    // {x} and {y} in that order.
    const auto server = MapTileServer::make(" http://127.0.0.1:8080/t/{z}/{x}/{y}.png?k=1 ", "© Tiles");
    ASSERT_TRUE(server);
    EXPECT_EQ(server->url({3, 4, 5}).toString(), "http://127.0.0.1:8080/t/3/4/5.png?k=1");
}

TEST(MapTiles, NoTileIsAskedForWithoutATemplate) {
    const std::size_t before = MapTileCache::shared().requestCount();
    const auto map = shownRegionMap({{48.8566, 2.3522}, {1, 1}});
    map->grab();
    // A template is present now but has a refused scheme. The region also moves, so that tiles not
    // needed before would be wanted.
    UserDefaultsKeys::mapTileServerURLTemplate().write("ftp://127.0.0.1/{z}/{x}/{y}");
    map->setRegion({{40, 2}, {1, 1}});
    map->grab();
    testsupport::pumpEvents();
    EXPECT_EQ(MapTileCache::shared().requestCount(), before);
}

TEST(MapTiles, TheTilesUnderTheViewComeFromTheServerAndCoverTheBaseMap) {
    LoopbackTileServer server;
    UserDefaultsKeys::mapTileServerURLTemplate().write("http://127.0.0.1:" + std::to_string(server.port()) +
                                                       "/{z}/{x}/{y}.png");
    UserDefaultsKeys::mapTileServerAttribution().write("Test tiles");
    // 512 pixels across 360 × 512 / 2^18 degrees: the square is 2^18 pixels wide, zoom level 10.
    const double longitudeDelta = 360.0 * 512 / std::ldexp(256.0, 10);
    // The latitude span is tiny, so the longitude span of 0.703125 degrees alone decides the zoom.
    const auto map = shownRegionMap({{48.8566, 2.3522}, {0.001, longitudeDelta}});
    map->grab();
    // A 512-pixel view over 256-pixel tiles touches at least two columns and two rows, so four
    // paths are the least to expect; off the tile grid it touches three of each, hence the limit
    // of nine below.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.paths.size() >= 4; }, std::chrono::seconds(20)));
    // The tile of Paris at level 10, by the usual tile formulas.
    const double n = 1024;
    // 182.3522 / 360 × 1024 is about 518.7, so the column is 518; the row comes out as 352 in the
    // same way.
    const int x = int(std::floor((2.3522 + 180) / 360 * n));
    const double phi = 48.8566 * std::numbers::pi / 180;
    const int y = int(std::floor((1 - std::asinh(std::tan(phi)) / std::numbers::pi) / 2 * n));
    EXPECT_TRUE(server.paths.count("/10/" + std::to_string(x) + "/" + std::to_string(y) + ".png"))
        << "asked for " << *server.paths.begin();
    for (const auto& path : server.paths)
        EXPECT_EQ(path.rfind("/10/", 0), 0u) << path;
    MapCamera camera;
    camera.setViewSize({512, 512});
    camera.setRegion({{48.8566, 2.3522}, {0.001, longitudeDelta}});
    EXPECT_EQ(MapTileLayer::zoomLevel(camera), 10);
    EXPECT_LE(MapTileLayer::visibleTiles(camera).size(), 9u);

    // Each try grabs the map anew, since a tile that arrives later shows only in a later drawing.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return map->grab().toImage().pixelColor(256, 256) == magenta; },
                                       std::chrono::seconds(20)))
        << "the tile is drawn over the base map";
    testsupport::Screenshot::write(*map, "map-tiles");
}

// Paris at zoom level 10 from a tile server whose template has its own path, so that no tile of another test is kept.
std::unique_ptr<MapView> shownTiles(const LoopbackTileServer& server, const std::string& path) {
    UserDefaultsKeys::mapTileServerURLTemplate().write("http://127.0.0.1:" + std::to_string(server.port()) + path +
                                                       "/{z}/{x}/{y}.png");
    auto map = shownRegionMap({{48.8566, 2.3522}, {0.001, 360.0 * 512 / std::ldexp(256.0, 10)}});
    map->grab();
    return map;
}

TEST(MapTiles, ADownloadedTileIsDecodedApartFromTheWindowWhoseMainThreadGoesOn) {
    LoopbackTileServer server;
    const QColor cyan(0, 255, 255);
    // Answers with cyan while the server sends magenta, so the colour drawn reveals who decoded
    // the tile. It is set up before the map exists, so that it gets the first download.
    const testsupport::StandInDecoder decoder({256, 256, {0, 255, 255}, true, true});
    const auto map = shownTiles(server, "/apart");
    // The wait ends when the decoder has a tile in hand. Its answer is held until release(), which
    // gives the checks in between a settled moment.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !decoder.received().empty(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(decoder.answered().empty()) << "the main thread ran on while the decoder held its answer";
    EXPECT_NE(map->grab().toImage().pixelColor(256, 256), cyan);
    decoder.release();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return map->grab().toImage().pixelColor(256, 256) == cyan; },
                                       std::chrono::seconds(20)))
        << "the decoder's picture is drawn, not the server's bytes decoded in the window";
    // The ids are compared with this process's own, so decoding must have happened in another
    // process.
    for (const int id : decoder.answered())
        EXPECT_NE(id, getpid());
}

TEST(MapTiles, ATileThatDoesNotDecodeIsLeftBlankAndNotAskedAgainAsAFailedDownload) {
    LoopbackTileServer server;
    const testsupport::StandInDecoder decoder({1, 1, {0, 0, 0}, false, false});
    // Read before the map is made, so that its very first requests are counted.
    const std::size_t before = MapTileCache::shared().requestCount();
    const auto map = shownTiles(server, "/undecodable");
    MapCamera camera;
    camera.setViewSize({512, 512});
    // Uses the region read back from the map, so this camera sees the same tiles as the map and
    // gives the number to expect.
    camera.setRegion(map->region());
    const std::size_t visible = MapTileLayer::visibleTiles(camera).size();
    // Every visible tile is asked for and answered, none drawn; the map asks for the later ones as the first fail.
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] {
            map->grab();
            const std::size_t asked = MapTileCache::shared().requestCount() - before;
            // Both counts must match: requests alone could be complete while some answers are
            // still outstanding.
            return asked == visible && decoder.answered().size() == asked;
        },
        std::chrono::seconds(20)));
    // Another round of events and drawing gives a repeated request the chance to appear; the count
    // must still equal the visible tiles afterwards.
    testsupport::pumpEvents();
    EXPECT_NE(map->grab().toImage().pixelColor(256, 256), magenta);
    testsupport::pumpEvents();
    EXPECT_EQ(MapTileCache::shared().requestCount() - before, visible);
}

} // namespace
