#pragma once

#include "Lumora/Map/MapTile.hpp"
#include "Lumora/Map/MapTileServer.hpp"

#include <QImage>

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>

class QNetworkAccessManager;
class QNetworkReply;

/// The tiles of the maps, shared by every map view: fetched over Qt Network (certificates verified, no redirect to
/// a less safe address, a time limit, at most 2 MiB a tile, a few at a time), decoded in the decoder program off
/// the main thread, and kept in a cache of the most recently used. A tile that failed to arrive or to decode is not
/// asked again for a minute. Main thread only.
class MapTileCache {
public:
    static constexpr std::size_t capacity = 256;
    static constexpr std::size_t maximumRequests = 6;
    static constexpr qint64 maximumTileBytes = 2 * 1024 * 1024;

    /// Made on first use, after the application object; it lives as long as the process.
    static MapTileCache& shared();

    /// The tile when it is here; else asks for it (when there is room) and gives none.
    std::optional<QImage> tile(const MapTileServer& server, const MapTile& tile);

    /// Called on the main thread each time a tile arrives or fails; the id removes it.
    int addListener(std::function<void()> listener);
    void removeListener(int id);

    /// Requests made so far, for tests.
    std::size_t requestCount() const { return requestCount_; }

private:
    using Key = std::pair<QString, MapTile>;

    MapTileCache();
    void request(const MapTileServer& server, const MapTile& tile);
    void finished(const Key& key, QNetworkReply* reply);
    /// Ends the loading of a tile: kept when it decoded, else noted as failed with the reason.
    void arrived(const Key& key, std::optional<QImage> image, const QString& url, const QString& error);
    void store(const Key& key, QImage image);

    QNetworkAccessManager* network_;
    std::list<std::pair<Key, QImage>> recent_;
    std::map<Key, std::list<std::pair<Key, QImage>>::iterator> index_;
    std::set<Key> loading_;
    std::map<Key, std::chrono::steady_clock::time_point> failed_;
    std::map<int, std::function<void()>> listeners_;
    int nextListener_ = 0;
    std::size_t requestCount_ = 0;
};
