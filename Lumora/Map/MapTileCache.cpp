/*
 * Answers from memory or starts a fetch. A miss in tile() goes to request(), the reply to
 * finished(), the decoded picture to arrived(), which stores it or notes the failure and then
 * calls the listeners. A key stays in `loading_` from the request until arrived(), so a tile is
 * not fetched twice at once. `recent_` and `index_` hold the same keys and must change together;
 * nothing is locked.
 */
#include "Lumora/Map/MapTileCache.hpp"

#include "Lumora/Kestrel/Core/ImageDecodingQueue.hpp"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtDebug>

namespace {

constexpr auto retryAfter = std::chrono::minutes(1);
constexpr int timeoutMilliseconds = 15000;

} // namespace

MapTileCache& MapTileCache::shared() {
    static MapTileCache* cache = new MapTileCache;
    return *cache;
}

// The application object is the network manager's parent and deletes it.
MapTileCache::MapTileCache()
    : network_(new QNetworkAccessManager(QCoreApplication::instance())) {
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    network_->setTransferTimeout(timeoutMilliseconds);
}

std::optional<QImage> MapTileCache::tile(const MapTileServer& server, const MapTile& tile) {
    const Key key{server.urlTemplate, tile};
    if (const auto found = index_.find(key); found != index_.end()) {
        // Moves the entry to the front as the most recently used; splice keeps list iterators
        // valid, so the index needs no change.
        recent_.splice(recent_.begin(), recent_, found->second);
        return found->second->second;
    }
    request(server, tile);
    return std::nullopt;
}

int MapTileCache::addListener(std::function<void()> listener) {
    listeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

void MapTileCache::removeListener(int id) {
    listeners_.erase(id);
}

void MapTileCache::request(const MapTileServer& server, const MapTile& tile) {
    const Key key{server.urlTemplate, tile};
    // A tile turned away here is not queued; it is fetched only if tile() is called for it again
    // later.
    if (loading_.count(key) || loading_.size() >= maximumRequests)
        return;
    if (const auto failed = failed_.find(key); failed != failed_.end()) {
        if (std::chrono::steady_clock::now() - failed->second < retryAfter)
            return;
        failed_.erase(failed);
    }
    QNetworkRequest request(server.url(tile));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Lumora"));
    QNetworkReply* reply = network_->get(request);
    loading_.insert(key);
    ++requestCount_;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // The total is -1 while the size is unknown, and then the bytes received decide. Aborting
        // leads to finished() with an error.
        if (received > maximumTileBytes || total > maximumTileBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, key, reply] { finished(key, reply); });
}

void MapTileCache::finished(const Key& key, QNetworkReply* reply) {
    // Deleted later because the reply is still emitting the signal that led here.
    reply->deleteLater();
    const QString url = reply->url().toDisplayString();
    if (reply->error() != QNetworkReply::NoError) {
        arrived(key, std::nullopt, url, reply->errorString());
        return;
    }
    const QByteArray bytes = reply->readAll();
    if (bytes.size() > maximumTileBytes) {
        arrived(key, std::nullopt, url, QStringLiteral("too large"));
        return;
    }
    // The tile stays loading while the decoder program reads it.
    ImageDecodingQueue::decode(bytes.toStdString(), [this, key, url](KestrelImage::Decoding decoded) {
        const bool timedOut = decoded.failure == platform::DecoderPool::Failure::timedOut;
        arrived(key, std::move(decoded.image), url,
                timedOut ? QStringLiteral("decoding took too long") : QStringLiteral("no picture"));
    });
}

void MapTileCache::arrived(const Key& key, std::optional<QImage> image, const QString& url, const QString& error) {
    // Done before the listeners run, so that a request slot is free when they ask for more tiles.
    loading_.erase(key);
    if (image && !image->isNull()) {
        store(key, std::move(*image));
    } else {
        qWarning("Map tiles: %s: %s", qPrintable(url), qPrintable(error));
        const auto now = std::chrono::steady_clock::now();
        // Clears out expired failures, or the map would keep tiles nobody asks for again.
        std::erase_if(failed_, [&](const auto& entry) { return now - entry.second >= retryAfter; });
        failed_[key] = now;
    }
    // A copy, so that a listener may add or remove listeners during the loop.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        listener();
}

void MapTileCache::store(const Key& key, QImage image) {
    recent_.emplace_front(key, std::move(image));
    index_[key] = recent_.begin();
    while (recent_.size() > capacity) {
        // The index goes first, since its key is read from the list entry about to be removed.
        index_.erase(recent_.back().first);
        recent_.pop_back();
    }
}
